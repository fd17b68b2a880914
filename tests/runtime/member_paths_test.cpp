// Members along ways of any length through records within records, with elements of arrays of records on the way,
// read, written, combined, bound and failing as the general road does: each block runs once on holders whose types
// are known when the body is decoded and once through parameters that may be arrays or not, whose types are not.
#include <gtest/gtest.h>

#include <array>

#include "support/program.h"

namespace corl::test {
namespace {

// Levels of records: each holds an int, a double, a long and a text, and each above the lowest one of the level below
// (`down`) and an array of three of them (`many`).
struct Levels {
    explicit Levels(Program& program) {
        for (int level = 0; level < 6; ++level) {
            RecordType& type = program.AddRecordType();
            leaves.push_back(
                {type.Member(kIntType), type.Member(kDoubleType), type.Member(kLongType), type.Member(kTextType)});
            if (level > 0) {
                down.push_back(type.Member(types.back()));
                many.push_back(type.Member(types.back(), {3}));
            }
            types.push_back(type.type);
        }
    }

    std::vector<std::array<Id, 4>> leaves;  // by level, of each type
    std::vector<TypeCode> types;            // by level
    std::vector<Id> down, many;             // by the level that they lead to
};

// The ways of one to six members from a holder of the highest level to its member of the type `leaf` counts, and
// those from it or from an element of an array of records of the level below with an element on the way at the
// start, in the middle, at the end and at every member, the longest of which lie in more than one descriptor.
constexpr std::size_t kFirstWithElements = 6;
std::vector<Expr> WaysFrom(const Levels& levels, const Expr& top, const Expr& rows, const Expr& i, const Expr& j,
                           std::size_t leaf) {
    const auto down = [&](Expr from, int level, int steps) {
        for (int n = 0; n < steps; ++n) from = from.Member(levels.down[--level]);
        return from;
    };
    const auto many = [&](const Expr& from, int level, const Expr& index) {
        return from.Member(levels.many[level - 1])[index];
    };
    const auto at = [&](const Expr& from, int level) { return from.Member(levels.leaves[level][leaf]); };
    std::vector<Expr> ways;
    for (int members = 1; members <= 6; ++members) ways.push_back(at(down(top, 5, members - 1), 6 - members));
    ways.push_back(at(down(rows[i], 4, 4), 0));                                              // an element at the start
    ways.push_back(at(down(many(down(top, 5, 2), 3, j), 2, 2), 0));                          // in the middle
    ways.push_back(at(many(down(top, 5, 4), 1, i), 0));                                      // at the end
    ways.push_back(at(many(many(many(many(many(top, 5, i), 4, j), 3, 2), 2, i), 1, j), 0));  // at each member
    ways.push_back(at(many(many(many(many(rows[j], 4, i), 3, j), 2, i), 1, 3), 0));
    return ways;
}

// Each way read, written, combined with another and with numbers, compared, counted on, and given to parameters by
// value and by reference, the values shown.
Block Statements(const std::vector<Expr>& ways, const std::vector<Expr>& reals, const Expr& total, const Expr& pass,
                 const Sub& byValue, const Sub& byReference, const Sub& realByReference) {
    Block block;
    for (std::size_t n = 0; n < ways.size(); ++n) {
        const Expr& way = ways[n];
        const Expr& other = ways[(n + 3) % ways.size()];
        const Expr& real = reals[n % reals.size()];
        block += {Set(way, way + 7),
                  Set(way, way * 2 - other),
                  Set(real, real * 0.5 + way),
                  Set(total, total + way * other),
                  Set(other, way % 5 + other),
                  Print(way, other, real, total),
                  IfElse(way > other, Print(1), Print(0)),
                  Count(way % 4, pass, Set(total, total + pass)),
                  byValue(way),
                  byReference(way),
                  realByReference(real),
                  Print(way, real, total)};
    }
    return block;
}

// Each way to a text joined onto, measured and given by reference, the texts shown.
Block TextStatements(const std::vector<Expr>& ways, const Sub& byReference) {
    Block block;
    for (std::size_t n = 0; n < ways.size(); ++n) {
        const Expr& way = ways[n];
        const Expr& other = ways[(n + 4) % ways.size()];
        block += {Set(way, way + "ab"), Set(other, way + other), byReference(way),
                  Print(way, other, Cmd("取文本长度", way))};
    }
    return block;
}

TEST(MemberPaths, WaysOfAnyLengthAndElementsOnTheWayAgreeWithTheGeneralRoad) {
    Program program;
    const Levels levels(program);
    const Expr top = program.Global(levels.types[5]), rows = program.Global(levels.types[4], {3}),
               seed = program.Global(levels.types[5]), copy = program.Global(levels.types[5]),
               total = program.Global(kIntType), pass = program.Global(kIntType), i = program.Global(kIntType);
    Sub& main = program.Main();
    const Expr j = main.Local(kByteType);

    Sub& byValue = program.AddSub();
    const Expr given = byValue.Param(kIntType);
    byValue.Body({Set(given, given * 3), Print(given)});
    std::vector<Sub*> byReference;  // of each type of the numbers
    for (const TypeCode type : {kIntType, kDoubleType, kLongType}) {
        Sub& sub = program.AddSub();
        const Expr named = sub.Param(type, kByRef);
        sub.Body(Set(named, named - 1));
        byReference.push_back(&sub);
    }
    Sub& textByReference = program.AddSub();
    const Expr text = textByReference.Param(kTextType, kByRef);
    textByReference.Body(Set(text, text + "c"));

    // The same statements along the same ways, once where the types are known and once where they are not.
    const auto run = [&](Sub& sub, const Expr& from, const Expr& over, const Expr& first, const Expr& second) {
        Block block;
        for (std::size_t leaf = 0; leaf < 3; ++leaf) {
            const std::vector<Expr> reals = {sub.Local(kDoubleType), sub.Local(kDoubleType)};
            block += {Set(reals[0], 1.5), Set(reals[1], -2)};
            block += Statements(WaysFrom(levels, from, over, first, second, leaf), reals, total, pass, byValue,
                                *byReference[leaf], *byReference[1]);
        }
        return block += TextStatements(WaysFrom(levels, from, over, first, second, 3), textByReference);
    };
    Sub& known = program.AddSub();
    const Expr knownTop = known.Param(levels.types[5], kByRef), knownI = known.Local(kIntType),
               knownJ = known.Local(kShortType);
    Block knownly = {Set(knownI, i), Set(knownJ, 1)};
    known.Body(knownly += run(known, knownTop, rows, knownI, knownJ));
    Sub& generally = program.AddSub();
    const Expr anyTop = generally.Param(levels.types[5], kByRef | kArrayOrNot),
               anyRows = generally.Param(levels.types[4], kByRef | kArrayOrNot), anyI = generally.Local(kIntType),
               anyJ = generally.Local(kShortType);
    Block generalBlock = {Set(anyI, i), Set(anyJ, 1)};
    generally.Body(generalBlock += run(generally, anyTop, anyRows, anyI, anyJ));

    const Block fresh = {Set(top, seed), Set(rows[1], seed.Member(levels.down[4])), Set(rows[2], rows[1]),
                         Set(rows[3], rows[1]), Set(total, 0)};
    Block block = {
        Set(seed.Member(levels.leaves[5][0]), 4),
        Set(seed.Member(levels.down[4]).Member(levels.down[3]).Member(levels.leaves[3][1]), 2.5),
        Set(seed.Member(levels.down[4]).Member(levels.leaves[4][2]), Long(1) + 8),
        Set(seed.Member(levels.down[4]).Member(levels.down[3]).Member(levels.down[2]).Member(levels.leaves[2][3]),
            "seed"),
        Set(j, 1)};
    // The members of a record of the highest level along the ways that start at it.
    const auto shown = [&](const Expr& holder) {
        std::vector<Expr> members;
        for (std::size_t leaf = 0; leaf < 4; ++leaf) {
            const std::vector<Expr> ways = WaysFrom(levels, holder, rows, 1, 2, leaf);
            for (std::size_t n = 0; n < ways.size(); ++n) {
                if (n != kFirstWithElements && n + 1 != ways.size()) members.push_back(ways[n]);
            }
        }
        return PrintAll(members);
    };
    block += {fresh, Set(copy, top), shown(copy)};
    for (const int first : {2, 1}) {
        block += {Set(i, first), fresh};
        block += run(main, top, rows, i, j);  // globals and a local, known
        block += {fresh, known(top)};         // through a reference, known
        block += {fresh, generally(top, rows)};
    }
    block += {shown(copy), shown(seed)};

    const Outcome outcome = program.Run(block);
    ASSERT_EQ(outcome.exitValue, 0) << Summary(outcome);
    // The copy taken first, then the three runs of each first index, then the copy and the seed, left alone. Each
    // value printed is a line of its own.
    const std::vector<std::string>& printed = outcome.printed;
    const std::size_t shownLines = 4 * 9, runs = 6, lines = 3 * 11 * 9 + 11 * 3, first = shownLines;
    ASSERT_EQ(printed.size(), 3 * shownLines + runs * lines);
    for (std::size_t at = first; at < first + lines; ++at) {
        for (std::size_t run = 1; run < 3; ++run) {
            ASSERT_EQ(printed[at], printed[at + run * lines]) << "line " << at << ", run " << run;
            ASSERT_EQ(printed[at + 3 * lines], printed[at + (3 + run) * lines]) << "line " << at << ", run " << run;
        }
    }
    const auto end = printed.begin() + first + runs * lines;
    EXPECT_TRUE(std::equal(printed.begin(), printed.begin() + shownLines, end));
    EXPECT_TRUE(std::equal(printed.begin(), printed.begin() + shownLines, end + shownLines));
}

// An index out of range or under 1 on the way, read, written and bound, fails as the general road fails, with nothing
// changed before it; as do the statements before it.
TEST(MemberPaths, ElementsOutOfRangeOnTheWayFailAsTheGeneralRoadFails) {
    Program program;
    const Levels levels(program);
    const Expr top = program.Global(levels.types[5]), rows = program.Global(levels.types[4], {3}),
               total = program.Global(kIntType), i = program.Global(kIntType);
    Sub& byReference = program.AddSub();
    const Expr named = byReference.Param(kIntType, kByRef);
    byReference.Body(Set(named, named + 1));
    Sub& byValue = program.AddSub();
    const Expr given = byValue.Param(kIntType);
    byValue.Body(Print(given));

    const auto uses = [&](const Expr& way) {
        return std::vector<Block>{Set(total, total + way * 2),
                                  Set(way, total + 1),
                                  Print(way),
                                  byValue(way),
                                  byReference(way),
                                  Set(way, way + 1),
                                  IfElse(way < 3, Print(1), Print(0))};
    };
    Sub& generally = program.AddSub();
    const Expr anyTop = generally.Param(levels.types[5], kByRef | kArrayOrNot),
               anyRows = generally.Param(levels.types[4], kByRef | kArrayOrNot);
    const Expr two = 2;
    std::vector<std::pair<Expr, Expr>> ways;  // known, and through the parameters
    const std::vector<Expr> knownWays = WaysFrom(levels, top, rows, i, two, 0),
                            anyWays = WaysFrom(levels, anyTop, anyRows, i, two, 0);
    for (std::size_t n = kFirstWithElements; n < knownWays.size(); ++n) ways.emplace_back(knownWays[n], anyWays[n]);
    for (const int index : {4, 0, -1}) {
        for (const auto& [way, anyWay] : ways) {
            for (std::size_t use = 0; use < uses(way).size(); ++use) {
                const Block setUp = {Set(total, 5), Set(i, 1), Set(way, 3), Set(i, index)};
                Block quickly = setUp;
                quickly += uses(way)[use];
                generally.Body(uses(anyWay)[use]);
                Block slowly = setUp;
                slowly += generally(top, rows);
                const Outcome ours = program.Run(quickly += Print(total), {.mayFail = true});
                const Outcome theirs = program.Run(slowly += Print(total), {.mayFail = true});
                EXPECT_EQ(Summary(ours), Summary(theirs)) << "index " << index << ", use " << use;
            }
        }
    }
}

}  // namespace
}  // namespace corl::test
