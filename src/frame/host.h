// The one road from library code to the host that runs the program. GUI thread only.
#pragma once

#include <exception>

#include "corl/library.h"
#include "corl/services.h"

namespace corl {

void SetHostCallback(HostFunc callback);

// The reply to the latest NotifySys.
extern int LastSysReply;

// Answers 0 while no host has handed over its callback.
int NotifySysWords(int code, Word p1, Word p2);

template <class P1 = Word, class P2 = Word>
int NotifySys(RunServiceCode code, P1 p1 = {}, P2 p2 = {}) {
    return NotifySysWords(code, (Word)p1, (Word)p2);
}

// For a service that answers an address or a handle.
template <class Pointer, class... Arguments>
Pointer AskHostFor(RunServiceCode code, Arguments... arguments) {
    return reinterpret_cast<Pointer>(static_cast<Word>(NotifySys(code, arguments...)));
}

// The library's own error texts, numbered as they stand in its description.
enum class LibError {
    DivisionByZero = 1,
    TextAddedToOther,
    NotANumber,
    ByteSetAddedToOther,
    RecordsOrdered,
    ComparedTypesDiffer,
    LogicalsOrdered,
    SubPointersOrdered,
    ByteSetsOrdered,
    OthersOrdered,
    RecordNotAllowed,
    ByteSetTooShort,
    NoSuchChoice,
    NotInEvent,
    TooManyDimensions,
    BadInsertPosition,
    BadRemovePosition,
    NoCurrentTable,
    NoSuchField,
    NoUnitWithTag,
};

// Thrown to end a command with a run-time error (a positive code) or one of the library's own.
struct CommandFailure {
    explicit CommandFailure(int code) : status(code) {}
    explicit CommandFailure(LibError error) : status(-static_cast<int>(error)) {}
    int status;
};

// Calls a service, and ends the running command when it fails.
template <class... Arguments>
void RequireService(RunServiceCode code, Arguments... arguments) {
    if (NotifySys(code, arguments...) != 0) throw CommandFailure(LastSysReply);
}

}  // namespace corl
