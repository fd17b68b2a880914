#include "platform/thread.h"

#include <new>

#include "platform/scope.h"

namespace corl {

Signal::Signal(Kind kind) : handle_(CreateEventA(nullptr, kind == ManualReset, FALSE, nullptr)) {
    if (!handle_) throw std::bad_alloc();
}

Thread::Thread(std::function<void()> work, int priority)
    : work_(std::move(work)), handle_(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {
    if (!handle_) throw std::bad_alloc();
    SetThreadPriority(handle_, priority);
}

DWORD WINAPI Thread::Run(void* self) {
    Guarded(static_cast<Thread*>(self)->work_);
    return 0;
}

}  // namespace corl
