// Threads, and what they wait and lock with. A constructor throws when the system has no such object left.
#pragma once

#include <functional>

#include "platform/handles.h"

namespace corl {

// An unnamed event of the system.
class Signal {
public:
    enum Kind { AutoReset, ManualReset };

    explicit Signal(Kind kind = AutoReset);

    operator HANDLE() const { return handle_; }
    void Set() const { SetEvent(handle_); }
    void Reset() const { ResetEvent(handle_); }
    // False when the time ran out.
    bool Wait(DWORD milliseconds = INFINITE) const {
        return WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0;
    }

private:
    KernelHandle handle_;
};

// The thread that holds it may take it again.
class Mutex {
public:
    Mutex() { InitializeCriticalSection(&section_); }
    Mutex(const Mutex&) = delete;
    ~Mutex() { DeleteCriticalSection(&section_); }

private:
    friend class Lock;
    CRITICAL_SECTION section_;
};

class [[nodiscard]] Lock {
public:
    explicit Lock(Mutex& mutex) : section_(mutex.section_) { EnterCriticalSection(&section_); }
    Lock(const Lock&) = delete;
    ~Lock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION& section_;
};

// Starts at once; the destructor waits for the work to end. An exception only ends the work.
class Thread {
public:
    explicit Thread(std::function<void()> work, int priority = THREAD_PRIORITY_NORMAL);
    Thread(const Thread&) = delete;
    ~Thread() { WaitForSingleObject(handle_, INFINITE); }

private:
    static DWORD WINAPI Run(void* self);

    std::function<void()> work_;
    KernelHandle handle_;
};

}  // namespace corl
