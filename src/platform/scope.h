// Work that must happen however a scope is left.
#pragma once

#include <type_traits>
#include <utility>

namespace corl {

template <class Action>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Action action) : action_(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    ~OnExit() { action_(); }

private:
    Action action_;
};

// Gives a variable a value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

// For a boundary that no exception may cross: answers what the work does, or else the fallback.
template <class Result, class Work>
Result Guarded(Result fallback, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        // The caller has no way to hear of a failure.
    }
}

}  // namespace corl
