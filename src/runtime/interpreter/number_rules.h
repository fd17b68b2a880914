// The rules of arithmetic and comparison, shared by the operator commands and the interpreter's steps.
#pragma once

#include <cmath>
#include <optional>

#include "corl/library.h"

namespace corl {

constexpr bool Divides(BuiltIn operation) { return operation >= BuiltIn::Divide && operation <= BuiltIn::Remainder; }

// The caller has refused a divisor of 0.
inline double Calculate(BuiltIn operation, double a, double b) {
    if (operation == BuiltIn::Add) return a + b;
    if (operation == BuiltIn::Subtract) return a - b;
    if (operation == BuiltIn::Multiply) return a * b;
    if (operation == BuiltIn::Divide) return a / b;
    return operation == BuiltIn::DivideWhole ? std::trunc(a / b) : std::fmod(a, b);
}

// The same on ints; false when an int cannot hold the very double that Calculate gives, as it cannot -0.
[[gnu::always_inline]] inline bool CalculateWhole(BuiltIn operation, int a, int b, int& result) {
    if (operation == BuiltIn::Add) return !__builtin_add_overflow(a, b, &result);
    if (operation == BuiltIn::Subtract) return !__builtin_sub_overflow(a, b, &result);
    if (operation == BuiltIn::Multiply) return !__builtin_mul_overflow(a, b, &result) && (result != 0 || (a | b) >= 0);
    if (a < 0 || b <= 0) return false;
    result = operation == BuiltIn::Remainder ? a % b : a / b;
    return operation != BuiltIn::Divide || result * b == a;
}

// How two values stand to each other. With a NaN none of the three holds.
struct Order {
    bool isEqual, isLess, isGreater;
};

template <class T>
constexpr Order OrderOf(const T& a, const T& b) {
    return {a == b, a < b, b < a};
}

inline Order OrderWithTolerance(double a, double b) {
    constexpr double kTolerance = 1e-12;
    const double difference = a - b;
    return {-kTolerance < difference && difference < kTolerance, difference < -kTolerance, kTolerance < difference};
}

[[gnu::always_inline]] constexpr bool Holds(BuiltIn comparison, Order order) {
    if (comparison <= BuiltIn::NotEqual) return order.isEqual == (comparison == BuiltIn::Equal);
    if (comparison == BuiltIn::Less) return order.isLess;
    if (comparison == BuiltIn::Greater) return order.isGreater;
    return comparison == BuiltIn::LessOrEqual ? !order.isGreater : !order.isLess;
}

}  // namespace corl
