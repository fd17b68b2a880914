// Rows that time a program of ours beside a Lua 5.4 script doing the same work.
#pragma once

#include <string>

#include "support/program.h"

namespace corl::bench {

// The program and the script do the same work, whose loop body runs `turns` times, and both give `expected`.
struct Row {
    std::string work;
    int turns, expected;
    double target;
};

// Times both and reports them, or under --profile counts one run of each.
void Beside(const Row& row, const test::Program& program, const char* script);

}  // namespace corl::bench
