// Rows that time a program of ours beside a Lua 5.4 script doing the same work.
#pragma once

#include <functional>
#include <string>

#include "support/program.h"

namespace corl::bench {

// The program and the script do the same work, whose loop body runs `turns` times, and both give `expected`.
struct Row {
    std::string work;
    int turns, expected;
    double target;
};

// Times the program that `make` builds beside the script and reports both, or under --profile counts one run of each.
// A row that is not chosen builds nothing.
void Beside(const Row& row, const char* script, const std::function<void(test::Program&)>& make);

}  // namespace corl::bench
