/*
 * Passes calls on to the one callback set and keeps each reply for later reading.
 */
#include "frame/host.h"

namespace corl {
namespace {

HostFunc hostCallback = nullptr;

}  // namespace

int LastSysReply = 0;

void SetHostCallback(HostFunc callback) { hostCallback = callback; }

int NotifySysWords(int code, Word p1, Word p2) { return LastSysReply = hostCallback ? hostCallback(code, p1, p2) : 0; }

}  // namespace corl
