/*
 * Prints the actual and the expected value of each case in one program run, then compares them in
 * pairs: cases[3] owns printed entries 6 and 7.
 */
#include "support/expression_cases.h"

namespace corl::test {

void ExpectValues(const std::vector<ExpressionCase>& cases) {
    Block main;
    for (const ExpressionCase& c : cases) main += PrintAll({c.actual, c.expected});
    const Outcome outcome = Program().Run(main);
    // Ends the check here when the program stopped early, since the indexing below needs two
    // entries for each case.
    ASSERT_EQ(outcome.printed.size(), 2 * cases.size()) << Summary(outcome);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(outcome.printed[2 * i], outcome.printed[2 * i + 1]) << "line " << cases[i].where.line();
    }
}

}  // namespace corl::test
