// How a run-time error travels from where it is met to where it is recorded or answered.
#pragma once

#include "corl/base.h"
#include "frame/run_errors.h"

namespace corl {

struct RunFailure {
    static constexpr int kRecorded = 0;  // the error list holds it already
    int code;
};

[[noreturn, gnu::cold, gnu::noinline]] inline void Fail(int code) { throw RunFailure{code}; }

inline void FailUnless(bool condition, int code) {
    if (!condition) [[unlikely]]
        Fail(code);
}

// Turns recursion that would overflow the native stack into a run-time error.
struct StackGuard {
    [[gnu::always_inline]] void Check() const {
        FailUnless(reinterpret_cast<Word>(__builtin_frame_address(0)) > lowestAddress, kErrUndefined);
    }

    Word lowestAddress = 0;
};

}  // namespace corl
