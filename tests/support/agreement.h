#pragma once
// Programs written twice, once with the commands of ours and once with another library's copy of them.
#include <gtest/gtest.h>

#include <vector>

#include "support/program.h"

namespace corl::test {

// Runs each of the blocks written for our commands, and the one written the same for the general library's, after
// `setUp`, and expects both to show the same, or to fail with the same error.
inline void ExpectBlocksAgree(Program& program, const Block& setUp, const std::vector<Block>& quick,
                              const std::vector<Block>& commanded) {
    for (std::size_t n = 0; n < quick.size(); ++n) {
        Block quickly = setUp, generally = setUp;
        quickly += quick[n];
        generally += commanded[n];
        EXPECT_EQ(Summary(program.Run(quickly, {.mayFail = true})), Summary(program.Run(generally, {.mayFail = true})))
            << n;
    }
}

}  // namespace corl::test
