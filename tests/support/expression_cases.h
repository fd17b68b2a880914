// Tables of expressions and the values that they must give, type included.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <source_location>

#include "support/program.h"

namespace corl::test {

// In a program a whole literal is an int; here a double stays a double.
struct ExpectedValue : Expr {
    template <class T>
    ExpectedValue(const T& value) : Expr(value) {}
    ExpectedValue(double number) : Expr(Double(number)) {}
};

struct ExpressionCase {
    Expr actual;
    ExpectedValue expected;
    std::source_location where = std::source_location::current();
};

// Runs the cases in their order, as one program.
void ExpectValues(const std::vector<ExpressionCase>& cases);

}  // namespace corl::test
