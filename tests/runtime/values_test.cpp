#include <gtest/gtest.h>
#include <functional>
#include <span>

#include "support/agreement.h"
#include "support/program.h"

namespace corl::test {
namespace {

// A call of command `id` of two operands, of ours where `library` is 0 and of that library otherwise, by which a table
// of cases is written once for both.
auto CallOfTwo(Id id, std::uint16_t library) {
    return [id, library](const Expr& a, const Expr& b) { return CallRecord(id, library, {a, b}); };
}

// Runs a block that prints each result twice, once from each road, and expects at least `lines` lines, each pair
// alike.
void ExpectPairsAgree(Program& program, const Block& block, std::size_t lines) {
    const Outcome outcome = program.Run(block);
    ASSERT_EQ(outcome.exitValue, 0) << Summary(outcome);
    ASSERT_GT(outcome.printed.size(), lines);
    for (std::size_t i = 0; i < outcome.printed.size(); i += 2)
        ASSERT_EQ(outcome.printed[i], outcome.printed[i + 1]) << i / 2;
}

// Prints whether a condition holds on the flat road beside what the general road's command gives, as a branch decides
// it and then as a while loop's head does (`looped`, beside `commandedLoop`), its passes counted in `passes`.
Block DecidedBothWays(const Expr& passes, const Expr& quick, const Expr& commanded, const Expr& looped,
                      const Expr& commandedLoop) {
    return {IfElse(quick, Print(true), Print(false)),
            Print(commanded),
            Set(passes, 0),
            While(looped, {Set(passes, passes + 1), Cmd("跳出循环")}),
            Print(passes),
            IfElse(commandedLoop, Print(1), Print(0))};
}

// Runs the statements of each case after `setUp` and before `after`, and expects what they show or the error that they
// fail with.
template <class Cases>
void ExpectEachAfter(Program& program, const Block& setUp, const Cases& cases, const Block& after = {}) {
    for (const auto& [statements, shown] : cases) {
        Block block = setUp;
        block += statements;
        block += after;
        EXPECT_EQ(Summary(program.Run(block, {.mayFail = true})), shown) << shown;
    }
}

TEST(Operators, GiveTheirOwnTypesAndErrors) {
    const std::pair<Expr, const char*> cases[] = {
        {Cmd("相乘", 2, 3, 4), "24.0"},
        {Expr(7) / 2, "3.5"},
        {Cmd("整除", -7, 2), "-3.0"},
        {Expr(-7) % 2, "-1.0"},
        {Expr(0) * -5, "-0.0"},
        {Expr(2147483647) + 1, "2147483648.0"},
        {Float(0.1f) + 0, "0.1"},
        {Expr(1) / 0, "error: 被除数不能为零"},
        {Cmd("相加", "ab", "", "cd"), R"("abcd")"},
        {Expr(Bytes{1}) + ArrayOf({2, 259}), "<01 02 03>"},
        {Expr("a") + 1, "error: 文本数据不能与其它类型的数据相加"},
        {Expr(1) + "a", "error: 进行算术运算不能使用非数值型的数据"},
        {Expr(1) - "a", "error 20026"},
        {Cmd("负", Byte(1)), "129b"},
        {Cmd("负", Short(-32768)), "-32768s"},
        {Expr(1) == 1.0000000000001, "true"},
        {Float(1) == Float(1.0000001f), "false"},
        {Long(1LL << 60) < Long((1LL << 60) + 1), "true"},
        {Expr("B") < "a" && Expr("a") < "中", "true"},
        {Date(-1.25) < Date(-1.5), "true"},
        {Expr(true) < false, "error: 只能使用“等于”或“不等于”命令对逻辑值进行比较"},
        {Expr(1) == "1", "error: 待比较数据的数据类型不匹配"},
        {Cmd("取文本中间", "abcdef", 3, 2) == "cd", "true"},
        {Expr("CD") < Cmd("取文本中间", "abcdef", 3, 2), "true"},
        {Cmd("取文本右边", "ab", 1) >= Cmd("取文本左边", "ab", 1), "true"},
        {Cmd("取文本长度", "abc") == 3.0, "true"},
        {Expr(2.5) < Cmd("取文本长度", "abc"), "true"},
        {Cmd("取文本左边", "a", 1) == 1, "error: 待比较数据的数据类型不匹配"},
        {Expr("a") != Cmd("取文本长度", "a"), "error: 待比较数据的数据类型不匹配"},
        {Cmd("取文本中间", ArrayOf({"a"}), 1, 1) == 1, "error 20043"},
        {Expr("a") == Cmd("取文本中间", "a", "x", 1), "error 20026"},
        {Cmd("近似等于", "abcdef", "abc"), "true"},
        {Cmd("位与", -1, Long(6), 3.9), "2L"},
        {Cmd("位取反", 2.7), "-3"},
        {Cmd("位取反", Byte(1)), "254b"},
        {Cmd("选择", false, 1, ArrayOf({"a", "bc"})), R"(["a", "bc"])"},
        {Cmd("多项选择", 3, 1, 2), "error: “多项选择”命令的指定索引位置处未提供相应参数"},
        {Cmd("取颜色值", 256, 1, Const("红色")), "16711936"},
        {Expr(4294967296.0), "4294967296.0"},
        {Date(3e6), "date(2958465)"},
        {ArrayOf({}), "[]"},
        {ArrayOf({1, 2.5}), "error 20020"},
        {ArrayOf({1, Omitted()}), "error 20019"},
    };
    for (const auto& [expression, shown] : cases) EXPECT_EQ(Eval(expression), shown);
}

// A call compared as a condition fails in its own statement with its own error, before the comparison's, and what
// follows does not run.
TEST(Operators, CallsComparedAsConditionsFailInTheirStatement) {
    Program program;
    const Expr flag = program.Main().Local(kLogicalType), i = program.Main().Local(kIntType),
               text = program.Main().Local(kTextType);
    const Expr wrong = Cmd("取文本中间", "abc", "x", 1), array = Cmd("取文本中间", ArrayOf({"a"}), 1, 1);
    const std::pair<Block, const char*> cases[] = {
        // A local variable that the command does not take as it is fails as it is bound.
        {If(Cmd("取文本中间", text, i, flag) == "", Print(2)), "1 error 20026"},
        {For(1, Cmd("取文本长度", flag) - 2, 1, i, Print(2)), "1 error 20026"},
        {If(wrong == 1, Print(2)), "1 error 20026"},
        {IfElse(Expr("b") < array, Print(2), Print(3)), "1 error 20043"},
        {While(Cmd("取文本长度", "ab") > 1 && wrong != "b", Print(2)), "1 error 20026"},
        {DoWhile(Print(2), Cmd("取文本左边", "ab", 1) == Cmd("取文本长度", "a")),
         "1 2 error: 待比较数据的数据类型不匹配"},
        {Switch({{Cmd("取文本长度", "ab") == 3, Print(2)}, {array == "a", Print(3)}}), "1 error 20043"},
    };
    ExpectEachAfter(program, {Print(1)}, cases, {Print(4)});
}

// A text that a call gives is compared where it lies, short or long, on either side, beside a number, a variable or
// another call, in a branch, a loop's condition and a joined condition, as the general library compares it.
TEST(Texts, CallResultsComparedAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr text = main.Local(kTextType), passes = main.Local(kIntType);
    std::vector<Expr> texts = {text, "a"}, numbers = {32, 2.5, Cmd("取文本长度", text)};
    for (const int length : {0, 1, 31, 32, 33, 40}) {
        texts.push_back(Cmd("取文本左边", Cmd("取重复文本", length, "a") + "b", length + (length % 2)));
        numbers.push_back(Cmd("取文本长度", texts.back()));
    }
    Block block = {Set(text, Cmd("取重复文本", 32, "a"))};
    for (const std::vector<Expr>* operands : {&texts, &numbers}) {
        for (const int command : {38, 39, 40, 41, 42, 43}) {
            for (const Expr& a : *operands) {
                for (const Expr& b : *operands) {
                    const Expr compared = CallRecord(command, 0, {a, b}),
                               reference = CallRecord(command, general, {a, b});
                    block += {IfElse(compared, Print(true), Print(false)),
                              Print(reference),
                              Print(compared, reference),
                              Set(passes, 0),
                              While(compared || passes > 1, {Set(passes, 1), Cmd("跳出循环")}),
                              Print(passes == 1, reference)};
                }
            }
        }
    }
    ExpectPairsAgree(program, block, 1000);
}

// The core library under a second number is called like any other, never inline.
TEST(Operators, ShortCutAgreesWithTheCommands) {
    const Expr operands[] = {0,
                             -1,
                             7,
                             -2147483647 - 1,
                             2147483647,
                             2.5,
                             Double(-0.0),
                             Double(4),
                             Byte(200),
                             Short(-300),
                             Float(0.1f),
                             Long(1LL << 40),
                             Double(NAN),
                             Double(1e-13),
                             Cmd("取文本长度", "abc"),
                             Cmd("取绝对值", -2.5)};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Block block;
    for (const int command : {15, 16, 17, 18, 19, 20, 38, 39, 40, 41, 42, 43}) {
        for (const Expr& a : operands) {
            for (const Expr& b : operands) {
                const Block both = Print(CallRecord(command, 0, {a, b}), CallRecord(command, general, {a, b}));
                block += command >= 16 && command <= 18 ? If(b * 1e20 != 0, both) : both;
            }
        }
    }
    ExpectPairsAgree(program, block, 4000);
}

// A call of ours that gives a number or a logical, on either side of a calculation or comparison with a literal, a
// variable or another call, ints and doubles, is found in its order and agrees with the commands of the general
// library: assigned to a variable of each type, as a branch's, a while loop's and a do loop's condition, and as the
// start, end and step of counting heads, which find it again on every pass.
TEST(Operators, CallsOfOursCombinedAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr text = main.Local(kTextType), whole = main.Local(kIntType), real = main.Local(kDoubleType),
               passes = main.Local(kIntType), i = main.Local(kIntType), truth = main.Local(kLogicalType);
    const Expr targets[] = {main.Local(kIntType), main.Local(kDoubleType), main.Local(kShortType),
                            main.Local(kLongType), main.Local(kFloatType)};
    const Expr length = Cmd("取文本长度", text), absolute = Cmd("取绝对值", real);
    const std::pair<Expr, Expr> numbers[] = {{length, 2},      {3, length},        {length, -2.5},
                                             {real, length},   {absolute, whole},  {whole, absolute},
                                             {absolute, 0.25}, {length, absolute}, {length, Double(NAN)}};
    Block block = {Set(text, "abcdefg"), Set(whole, 4), Set(real, -1.5)};
    const auto both = [&](Id command, const Expr& a, const Expr& b, auto make) {
        block += make(CallRecord(command, 0, {a, b}));
        block += make(CallRecord(command, general, {a, b}));
    };
    const auto compared = [&](Id command, const Expr& a, const Expr& b) {
        both(command, a, b, [&](const Expr& x) { return Block{Set(truth, x), Print(truth)}; });
        both(command, a, b, [&](const Expr& x) { return IfElse(x, Print(1), Print(0)); });
        both(command, a, b, [&](const Expr& x) {
            return Block{Set(passes, 0), While(x, {Set(passes, passes + 1), If(passes > 2, Cmd("跳出循环"))}),
                         Print(passes)};
        });
        both(command, a, b, [&](const Expr& x) {
            return Block{Set(passes, 0), DoWhile({Set(passes, passes + 1)}, x && passes < 3), Print(passes)};
        });
    };
    for (const auto& [a, b] : numbers) {
        const bool isNumber = &a != &numbers[std::size(numbers) - 1].first;
        for (const Id command : {15, 16, 17, 18, 19, 20}) {
            for (const Expr& target : targets)
                both(command, a, b, [&](const Expr& x) { return Block{Set(target, x), Print(target)}; });
            if (!isNumber) continue;  // a NaN would count passes without end
            both(command, a, b, [&](const Expr& x) {
                return Block{Set(passes, 0), For(1, x, 1, i, Set(passes, passes + 1)), Print(passes * 1000 + i)};
            });
            both(command, a, b, [&](const Expr& x) {
                return Block{Set(passes, 0), For(x, 9, 2, i, Set(passes, passes + 1)), Print(passes * 1000 + i)};
            });
            both(command, a, b, [&](const Expr& x) {
                return Block{Set(passes, 0), For(9, -9, Cmd("取整", x) % 4 - 2, i, Set(passes, passes + 1)),
                             Print(passes * 1000 + i)};
            });
            both(command, a, b, [&](const Expr& x) {
                return Block{Set(passes, 0), Count(x, i, Set(passes, passes + 1)), Print(passes * 1000 + i)};
            });
        }
        for (const Id command : {38, 39, 40, 41, 42, 43}) compared(command, a, b);
    }
    for (const Id command : {38, 39}) {
        compared(command, Cmd("近似等于", text, "ab"), true);
        compared(command, false, Cmd("近似等于", text, "b"));
    }
    ExpectPairsAgree(program, block, 1000);
}

// Such a call fails in its statement with its own error, before the calculation's and before what comes after it;
// an operand that is no number, or a divisor of 0, goes to the command, which fails as it does.
TEST(Operators, CallsOfOursCombinedFailAsTheCommandsDo) {
    Program program;
    Sub& main = program.Main();
    const Expr whole = main.Local(kIntType), i = main.Local(kIntType), empty = main.Local(kTextType);
    const Expr wrong = Cmd("取文本长度", ArrayOf({"a"})), length = Cmd("取文本长度", empty);
    const std::pair<Block, const char*> cases[] = {
        {Set(whole, wrong + 1), "1 error 20043"},
        {Set(whole, Expr("a") + wrong), "1 error 20043"},
        {If(Expr("a") < wrong, Print(2)), "1 error 20043"},
        {Set(whole, 5 / length), "1 error: 被除数不能为零"},
        {Set(whole, Cmd("取文本长度", "ab") % length), "1 error: 被除数不能为零"},
        {Set(whole, length - "a"), "1 error 20026"},
        {If(length == "a", Print(2)), "1 error: 待比较数据的数据类型不匹配"},
        {For(1, wrong - 1, 1, i, Print(2)), "1 error 20043"},
        {For(1, 3, length + 1, i, Print(i)), "1 1 2 3 4"},
        {Count(length - 1, i, Print(i)), "1 4"},
        {While(length > 0 || wrong > 0, Print(2)), "1 error 20043"},
    };
    ExpectEachAfter(program, {Print(1)}, cases, {Print(4)});
}

// The commands by their numbers, for calculations written twice: with the operators and commands of ours, and through
// another library's copy of them, which the general road calls as it calls any library's.
constexpr Id kMultiply = 15, kDivide = 16, kRemainder = 18, kAdd = 19, kSubtract = 20, kNegate = 21, kSign = 22,
             kAbsolute = 23, kFloor = 24, kRound = 26, kPower = 27, kSquareRoot = 28, kChoose = 201;

// Calls of the commands of one library by their numbers.
struct CommandsOf {
    Expr operator()(Id command, const std::vector<Expr>& arguments) const {
        return CallRecord(command, library, arguments);
    }
    Expr operator()(Id operation, const Expr& a, const Expr& b) const { return CallRecord(operation, library, {a, b}); }

    std::uint16_t library;
};

// A program beside the copy.
struct BesideACopy {
    Program program;
    CommandsOf ours{0}, copied{static_cast<std::uint16_t>(program.AddLibrary(program.libraries[0].first))};
};

// A call of ours that calculates a number is a term of an assignment's calculation: first, last or between the
// others, beside an element or another call, its arguments calculations, elements and variables that the number road
// finds. Stored into each type, it agrees with the copy, type and all, where the terms leave the ints, where a call
// gives a long or a NaN and where it takes an int or gives a NaN.
TEST(Operators, CallsOfOursAsTermsAgreeWithTheCommands) {
    BesideACopy beside;
    Sub& main = beside.program.Main();
    const Expr x = main.Local(kDoubleType), k = main.Local(kIntType), wide = main.Local(kLongType),
               values = main.Local(kIntType, {3}), reals = main.Local(kDoubleType, {3});
    const Expr targets[] = {main.Local(kIntType), main.Local(kDoubleType), main.Local(kShortType),
                            main.Local(kByteType)};
    const auto calculations = [&](const CommandsOf& of) {
        const Expr rate = of(kAdd, 1, of(kMultiply, of(kRemainder, k, 7), 0.01));
        return std::vector<Expr>{
            of(kAdd, x, of(kMultiply, 1000, of(kPower, {rate, k}))),
            of(kSubtract, of(kSquareRoot, {of(kAdd, of(kMultiply, x, x), 2)}), k),
            of(kAdd, of(kMultiply, of(kAbsolute, {of(kSubtract, x, 3)}), 2), k),
            of(kAdd, of(kAbsolute, {x}), of(kAbsolute, {of(kSubtract, k, 9)})),
            of(kSubtract, of(kMultiply, k, of(kFloor, {of(kDivide, x, 2)})), 1),
            of(kAdd, values[2], of(kRound, {x, 1})),
            of(kAdd, of(kPower, {reals[3], 2}), x),
            of(kAdd, of(kAbsolute, {wide}), 1),
            of(kAdd, of(kFloor, {x}), 2147483647),
            of(kMultiply, of(kSign, {k}), of(kSquareRoot, {k})),
        };
    };
    const std::vector<Expr> ours = calculations(beside.ours), copied = calculations(beside.copied);
    Block block;
    for (const auto& [real, whole] : {std::pair{2.75, 12}, std::pair{-6.5, -3}}) {
        block +=
            Block{Set(x, real), Set(k, whole), Set(wide, Long(-5)), Set(values[2], whole * 3), Set(reals[3], real / 4)};
        for (std::size_t i = 0; i < ours.size(); ++i) {
            for (const Expr& target : targets)
                block += Block{Set(target, ours[i]), Print(target), Set(target, copied[i]), Print(target)};
        }
    }
    ExpectPairsAgree(beside.program, block, 150);
}

// Such a term fails as the copy does, in its statement and in the general road's order: where an element before the
// call or a divisor after it gives way, and where an argument is an element out of range, a calculation that divides
// by 0 or a variable that holds no number.
TEST(Operators, CallsOfOursAsTermsFailAsTheCommandsDo) {
    BesideACopy beside;
    Sub& main = beside.program.Main();
    const Expr x = main.Local(kDoubleType), zero = main.Local(kIntType), text = main.Local(kTextType),
               values = main.Local(kIntType, {3}), total = main.Local(kDoubleType);
    const auto calculations = [&](const CommandsOf& of) {
        return std::vector<Expr>{
            of(kAdd, values[5], of(kSquareRoot, {x})), of(kAdd, of(kSquareRoot, {x}), of(kDivide, x, zero)),
            of(kAdd, of(kPower, {values[5], 2}), x),   of(kAdd, of(kPower, {x, of(kDivide, x, zero)}), x),
            of(kAdd, of(kSquareRoot, {text}), 1),
        };
    };
    const std::vector<Expr> ours = calculations(beside.ours), copied = calculations(beside.copied);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const auto run = [&](const Expr& calculation) {
            return Summary(beside.program.Run(
                {Print(1), Set(x, 4), Set(text, "a"), Set(total, calculation), Print(total)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(ours[i]), run(copied[i])) << i;
        EXPECT_NE(run(ours[i]).find("error"), std::string::npos) << i;
    }
}

// A call of ours that calculates, alone as an assignment's source, is stored into each number type, in a variable, a
// global and a member, as the copy stores it, type and all: a double cut into an int, a short and a byte, a NaN, an
// int past a short's range and a choice of an int or a double; so is what a subroutine of each number type returns of
// it. Where an argument or the command fails, it fails as the copy does, after what was printed before it.
TEST(Operators, CallsOfOursAloneStoreAsTheCommandsDo) {
    BesideACopy beside;
    Program& program = beside.program;
    Sub& main = program.Main();
    RecordType& box = program.AddRecordType();
    const Id whole = box.Member(kIntType), real = box.Member(kDoubleType);
    const Expr x = program.Global(kDoubleType), k = program.Global(kIntType), flag = program.Global(kLogicalType),
               held = main.Local(box.type);
    const Expr targets[] = {main.Local(kIntType),     main.Local(kDoubleType),     main.Local(kShortType),
                            main.Local(kByteType),    main.Local(kLongType),       main.Local(kFloatType),
                            program.Global(kIntType), program.Global(kDoubleType), held.Member(whole),
                            held.Member(real)};
    const auto calls = [&](const CommandsOf& of) {
        return std::vector<Expr>{
            of(kAbsolute, {of(kSubtract, k, 1000)}),
            of(kFloor, {of(kMultiply, k, 0.7)}),
            of(kRound, {of(kMultiply, x, 0.013), 2}),
            of(kSquareRoot, {k}),
            of(kNegate, {k}),
            of(kAbsolute, {x}),
            of(kPower, {x, 3}),
            of(kSign, {k}),
            of(kChoose, {flag, k, x}),
        };
    };
    const std::vector<Expr> ours = calls(beside.ours), copied = calls(beside.copied);
    Block block;
    for (const auto& [number, count, chosen] :
         {std::tuple{2.75, 12, true}, std::tuple{-6.5, -3, false}, std::tuple{41234.5, 70000, true}}) {
        block += Block{Set(x, number), Set(k, count), Set(flag, chosen)};
        for (std::size_t i = 0; i < ours.size(); ++i) {
            for (const Expr& target : targets)
                block += Block{Set(target, ours[i]), Print(target), Set(target, copied[i]), Print(target)};
        }
    }
    // 返回 of each, from a subroutine of each number type, whose caller stores what it gives.
    for (const TypeCode type : {kIntType, kDoubleType, kByteType, kLongType}) {
        for (std::size_t i = 0; i < ours.size(); ++i) {
            Sub& mine = program.AddSub(type);
            Sub& copy = program.AddSub(type);
            const Expr m = mine.Param(kIntType), c = copy.Param(kIntType);
            mine.Body({Set(k, m), Return(calls(beside.ours)[i])});
            copy.Body({Set(k, c), Return(calls(beside.copied)[i])});
            for (const int count : {12, -3, 70000})
                block += Block{Set(targets[1], mine(count)), Print(targets[1]), Set(targets[1], copy(count)),
                               Print(targets[1])};
        }
    }
    ExpectPairsAgree(program, block, 600);

    const Expr zero = main.Local(kIntType), text = main.Local(kTextType), values = main.Local(kIntType, {3});
    const auto failing = [&](const CommandsOf& of) {
        return std::vector<Expr>{of(kSquareRoot, {text}), of(kAbsolute, {of(kDivide, x, zero)}),
                                 of(kPower, {values[5], 2})};
    };
    const std::vector<Expr> oursFailing = failing(beside.ours), copiedFailing = failing(beside.copied);
    for (std::size_t i = 0; i < oursFailing.size(); ++i) {
        for (const Expr& target : {targets[0], targets[1], targets[3], targets[9]}) {
            const auto run = [&](const Expr& call) {
                return Summary(
                    program.Run({Print(1), Set(x, 4), Set(text, "a"), Set(target, call), Print(2)}, {.mayFail = true}));
            };
            EXPECT_EQ(run(oursFailing[i]), run(copiedFailing[i])) << i;
            EXPECT_NE(run(oursFailing[i]).find("error"), std::string::npos) << i;
        }
    }
}

// A number of each type beside a call that gives each number type, 选择 of two variables of that type, 取绝对值 or
// 取整 of one, or a subroutine that returns it, combined by each operator either way round and stored into each number
// type, agrees with the copy, whose operator's command reads a float rounded to six digits; so do floats and longs
// chosen among elements, members and a global, a long past the doubles' exact ints among them: a float of many binary
// digits, one past the ints that a float holds exactly, whose sums round, and one near the most that a float holds,
// whose sums and products leave the floats. Floats are compared as floats, which print as six digits. A divisor of 0
// and an operand that is no number fail as the copy does, in the same statement.
TEST(Operators, NumbersBesideCallsOfEachTypeAgreeWithTheCommands) {
    BesideACopy beside;
    Program& program = beside.program;
    Sub& main = program.Main();
    const TypeCode types[] = {kByteType, kShortType, kIntType, kLongType, kFloatType, kDoubleType};
    const Expr flag = main.Local(kLogicalType);
    std::vector<Expr> held, other, targets, twins;
    std::vector<Sub*> giving;
    for (const TypeCode type : types) {
        held.push_back(main.Local(type));
        other.push_back(main.Local(type));
        targets.push_back(main.Local(type));
        twins.push_back(main.Local(type));
        Sub& gives = program.AddSub(type);
        const Expr given = gives.Param(type);
        gives.Body(Return(given));
        giving.push_back(&gives);
    }
    constexpr std::size_t kFloat = 4;
    // Floats and longs chosen among elements, by a constant and by a variable, members and a global.
    RecordType& gauge = program.AddRecordType();
    const Id level = gauge.Member(kFloatType), reach = gauge.Member(kLongType);
    const Expr meter = main.Local(gauge.type), floats = main.Local(kFloatType, {3}), longs = main.Local(kLongType, {3}),
               at = main.Local(kIntType), global = program.Global(kFloatType);
    const auto calls = [&](const CommandsOf& of) {
        std::vector<Expr> made;
        for (std::size_t t = 0; t < std::size(types); ++t) {
            made.push_back(of(kChoose, {flag, held[t], other[t]}));
            made.push_back((*giving[t])(other[t]));
        }
        made.push_back(of(kChoose, {flag, floats[at], meter.Member(level)}));
        made.push_back(of(kChoose, {flag, global, floats[1]}));
        made.push_back(of(kChoose, {flag, longs[at], meter.Member(reach)}));
        made.push_back(of(kChoose, {flag, meter.Member(reach), longs[3]}));
        for (const std::size_t t : {std::size_t{2}, kFloat, std::size_t{5}}) {
            made.push_back(of(kAbsolute, {held[t]}));
            made.push_back(of(kFloor, {other[t]}));
        }
        return made;
    };
    const std::vector<Expr> ours = calls(beside.ours), copied = calls(beside.copied);
    const Id operators[] = {kAdd, kSubtract, kMultiply, kDivide};
    Block block;
    const auto setUp = [&](bool truth, const Block& numbers) {
        block += Block{Set(flag, truth)};
        block += numbers;
    };
    const Block firstNumbers = {Set(held[0], Byte(200)),   Set(other[0], Byte(3)),
                                Set(held[1], Short(-300)), Set(other[1], Short(12)),
                                Set(held[2], 7),           Set(other[2], -4),
                                Set(held[3], Long(-5)),    Set(other[3], Long(1LL << 40)),
                                Set(held[4], Float(1.1f)), Set(other[4], Float(16'777'216.0f)),
                                Set(held[5], 2.75),        Set(other[5], -0.1)};
    const Block secondNumbers = {Set(held[0], Byte(1)),
                                 Set(other[0], Byte(255)),
                                 Set(held[1], Short(32767)),
                                 Set(other[1], Short(-1)),
                                 Set(held[2], -2147483647),
                                 Set(other[2], 3),
                                 Set(held[3], Long((1LL << 53) + 1)),
                                 Set(other[3], Long(9)),
                                 Set(held[4], Float(3.0e38f)),
                                 Set(other[4], Float(-0.3f)),
                                 Set(held[5], 1e300),
                                 Set(other[5], 2.5)};
    const Block firstPlaces = {Set(at, 2),
                               Set(floats[2], Float(0.3f)),
                               Set(floats[1], Float(2.5f)),
                               Set(meter.Member(level), Float(-1e-7f)),
                               Set(global, Float(123456.7f)),
                               Set(longs[2], Long(-(1LL << 53))),
                               Set(longs[3], Long(7)),
                               Set(meter.Member(reach), Long(1LL << 40))};
    const Block secondPlaces = {Set(at, 3),
                                Set(floats[3], Float(-3.0e38f)),
                                Set(floats[1], Float(16'777'217.0f)),
                                Set(meter.Member(level), Float(0.1f)),
                                Set(global, Float(-0.0f)),
                                Set(longs[3], Long((1LL << 53) + 1)),
                                Set(meter.Member(reach), Long(-9))};
    for (const auto& [truth, numbers] : {std::pair{true, firstNumbers}, std::pair{false, secondNumbers}}) {
        setUp(truth, numbers);
        block += truth ? firstPlaces : secondPlaces;
        std::size_t turn = 0;
        for (const Id operation : operators) {
            for (std::size_t c = 0; c < ours.size(); ++c) {
                for (const Expr& operand : held) {
                    for (const bool isCallFirst : {false, true}) {
                        const Expr quick = isCallFirst ? beside.ours(operation, ours[c], operand)
                                                       : beside.ours(operation, operand, ours[c]);
                        const Expr general = isCallFirst ? beside.copied(operation, copied[c], operand)
                                                         : beside.copied(operation, operand, copied[c]);
                        // Every target where the operator adds, and one in turn for the others.
                        const std::size_t inTurn = (turn++ + c) % targets.size();
                        for (std::size_t t = 0; t < targets.size(); ++t) {
                            if (operation != kAdd && t != inTurn) continue;
                            block += Block{Set(targets[t], quick), Set(twins[t], general), Print(targets[t]),
                                           Print(twins[t])};
                            if (t == kFloat) block += Block{Print(targets[t] == twins[t]), Print(true)};
                        }
                    }
                }
            }
        }
    }
    ExpectPairsAgree(program, block, 3000);

    const Expr texts[] = {main.Local(kTextType), main.Local(kTextType)}, zero = main.Local(kIntType);
    const auto failures = [&](const CommandsOf& of) {
        return std::vector<Block>{
            {Set(targets[kFloat], of(kDivide, held[kFloat], of(kChoose, {flag, zero, other[2]})))},
            {Set(targets[kFloat], of(kDivide, of(kAbsolute, {held[kFloat]}), zero))},
            {Set(targets[3], of(kAdd, held[kFloat], of(kChoose, {flag, texts[0], texts[1]})))},
            {Set(targets[5], of(kSubtract, of(kChoose, {flag, texts[0], other[kFloat]}), held[kFloat]))},
            {Set(targets[kFloat], of(kDivide, of(kChoose, {flag, other[kFloat], held[kFloat]}), of(kFloor, {zero})))},
        };
    };
    Block failing = {Set(flag, true),
                     Set(held[kFloat], Float(1.1f)),
                     Set(other[kFloat], Float(2.5f)),
                     Set(other[2], 3),
                     Set(texts[0], "a"),
                     Set(texts[1], "b"),
                     Print(1)};
    std::vector<Block> quick = failures(beside.ours), general = failures(beside.copied);
    for (Block& each : quick) each += Print(2);
    for (Block& each : general) each += Print(2);
    ExpectBlocksAgree(program, failing, quick, general);
    for (const Block& each : quick) {
        Block run = failing;
        run += each;
        EXPECT_NE(Summary(program.Run(run, {.mayFail = true})).find("error"), std::string::npos);
    }
}

int CommandIndex(const char* name);

// Floats and longs chosen by 选择 and 多项选择 among variables, elements, members, globals and parameters by value and
// by reference, as terms of calculations into each number type, agree with the copy: floats that are NaN, infinite or
// past the ints that a float holds exactly, longs at and past the doubles' exact ints and the least long; an element's
// index out of its array, and a choice's index of none, negative, past the last or a double.
TEST(Operators, FloatsAndLongsChosenAsTermsAgreeWithTheCommands) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& gauge = program.AddRecordType();
    const Id level = gauge.Member(kFloatType), reach = gauge.Member(kLongType);
    const Expr gf = program.Global(kFloatType), gl = program.Global(kLongType), flag = program.Global(kLogicalType),
               at = program.Global(kIntType), by = program.Global(kIntType), half = program.Global(kDoubleType),
               x = program.Global(kDoubleType), i = program.Global(kIntType), floats = program.Global(kFloatType, {2}),
               longs = program.Global(kLongType, {2}), meter = program.Global(gauge.type);
    const Id many = static_cast<Id>(CommandIndex("多项选择"));
    // The statements of each case, within a subroutine whose float is a parameter by value and whose long one by
    // reference, and whose targets are its own.
    const auto cases = [&](const CommandsOf& of) {
        std::vector<Block> made;
        const auto add = [&](const auto& choice) {
            for (const Id operation : {kAdd, kSubtract, kMultiply, kDivide}) {
                for (const bool isFirst : {true, false}) {
                    Sub& within = program.AddSub();
                    const Expr f = within.Param(kFloatType), l = within.Param(kLongType, kByRef);
                    const Expr targets[] = {within.Local(kFloatType), within.Local(kLongType),
                                            within.Local(kDoubleType), within.Local(kIntType),
                                            within.Local(kShortType)};
                    Block body;
                    for (const Expr& operand : {Expr(x), Expr(i), Expr(f), Expr(l), Expr(gl)}) {
                        const Expr chosen = choice(f, l);
                        const Expr calculated =
                            isFirst ? of(operation, chosen, operand) : of(operation, operand, chosen);
                        for (const Expr& target : targets) body += Block{Set(target, calculated), Print(target)};
                        body += Block{Set(targets[0], of(kAdd, of(kMultiply, chosen, 2), x)), Print(targets[0])};
                    }
                    within.Body(body);
                    made.push_back({within(gf, gl), Print(gl)});
                }
            }
        };
        add([&](const Expr& f, const Expr& l) { return of(kChoose, {flag, f, l}); });
        add([&](const Expr&, const Expr&) { return of(kChoose, {flag, floats[at], meter.Member(reach)}); });
        add([&](const Expr&, const Expr&) { return of(kChoose, {flag, gl, floats[2]}); });
        add([&](const Expr&, const Expr&) { return of(kChoose, {flag, gf, floats[2]}); });
        add([&](const Expr&, const Expr&) { return of(kChoose, {flag, floats[at], gf}); });
        add([&](const Expr&, const Expr& l) { return of(kChoose, {flag, longs[at], l}); });
        add([&](const Expr&, const Expr&) { return of(kChoose, {flag, meter.Member(level), gf}); });
        add([&](const Expr& f, const Expr&) { return of(many, {by, f, longs[1], 2.5, meter.Member(level), gl, i}); });
        add([&](const Expr&, const Expr&) { return of(many, {half, x, floats[at], longs[at]}); });
        return made;
    };
    const std::vector<Block> quick = cases(beside.ours), general = cases(beside.copied);
    const float kNaN = std::numeric_limits<float>::quiet_NaN(), kInfinity = std::numeric_limits<float>::infinity();
    const std::int64_t kExact = std::int64_t{1} << 53;
    const Block values[] = {
        {Set(flag, true), Set(at, 1), Set(by, 1), Set(half, 2.0), Set(gf, Float(kNaN)), Set(gl, Long(kExact)),
         Set(floats[1], Float(kInfinity)), Set(floats[2], Float(-0.0f)), Set(meter.Member(level), Float(1.1f)),
         Set(meter.Member(reach), Long(kExact + 1)), Set(longs[1], Long(std::numeric_limits<std::int64_t>::min())),
         Set(longs[2], Long(7)), Set(i, 0), Set(x, 1e300)},
        {Set(flag, false), Set(at, 2), Set(by, 2), Set(half, 3.0), Set(gf, Float(16'777'217.0f)),
         Set(gl, Long(-kExact - 1)), Set(floats[2], Float(-kInfinity)), Set(meter.Member(level), Float(3.0e38f)),
         Set(meter.Member(reach), Long(-kExact)), Set(longs[2], Long(kExact - 1)), Set(i, -2147483647), Set(x, -0.1)},
        {Set(flag, true), Set(at, 2), Set(by, 4), Set(half, 4.0), Set(gf, Float(0.3f)), Set(gl, Long(0)),
         Set(floats[2], Float(123456.7f)), Set(meter.Member(level), Float(-1e-7f)), Set(longs[2], Long(3)), Set(i, 2),
         Set(x, 0.0)},
        {Set(flag, false), Set(by, 6), Set(half, 1.5), Set(gf, Float(2.5f)), Set(gl, Long(9)), Set(i, 5), Set(x, 2.0),
         Set(at, 0)},
        {Set(flag, true), Set(by, 0), Set(half, -1.0), Set(gf, Float(2.5f)), Set(gl, Long(9)), Set(i, 5), Set(x, 2.0),
         Set(at, 3)},
        {Set(by, 8), Set(half, 9.0), Set(gf, Float(2.5f)), Set(gl, Long(9)), Set(at, -1)},
        {Set(by, -1), Set(half, 0.5), Set(gf, Float(2.5f)), Set(gl, Long(9)), Set(at, 1)},
    };
    for (const Block& setUp : values) ExpectBlocksAgree(program, setUp, quick, general);
}

// Calls of ours that give an int or a double, as terms of calculations into a float or a long, agree with the copy:
// of each number type, doubles with a fraction, past the ints, NaN and infinite, longs past 32 bits and past the
// doubles' exact ints, bit commands of them, and random numbers, whose sequence goes on as the copy's does; a divisor
// of 0 fails as the copy does.
TEST(Operators, CallsOfOursAsTermsIntoFloatsAndLongsAgreeWithTheCommands) {
    BesideACopy beside;
    Program& program = beside.program;
    Sub& main = program.Main();
    const Expr f = main.Local(kFloatType), l = main.Local(kLongType), zero = main.Local(kIntType);
    const Expr numbers[] = {main.Local(kIntType),   main.Local(kDoubleType), main.Local(kLongType),
                            main.Local(kFloatType), main.Local(kShortType),  main.Local(kByteType)};
    constexpr Id kTruncate = 25, kBitNot = 48, kBitAnd = 49, kBitOr = 50, kBitXor = 51;
    const Id kSeed = static_cast<Id>(CommandIndex("置随机数种子")), kRandom = static_cast<Id>(CommandIndex("取随机数"));
    const auto cases = [&](const CommandsOf& of) {
        std::vector<Block> made;
        for (const Expr& n : numbers) {
            const std::vector<Expr> calls = {
                of(kFloor, {n}),      of(kTruncate, {n}), of(kSign, {n}),        of(kSquareRoot, {n}),
                of(kRound, {n, 1}),   of(kPower, {n, 2}), of(kBitAnd, {n, 255}), of(kBitOr, {n, zero}),
                of(kBitXor, {n, -1}), of(kBitNot, {n}),   of(kRandom, {1, 100}), of(kAbsolute, {n}),
            };
            for (const Expr& call : calls) {
                for (const Expr& target : {f, l}) {
                    made.push_back({Set(target, of(kAdd, target, call)), Print(target),
                                    Set(target, of(kSubtract, of(kMultiply, call, 2), n)), Print(target),
                                    Set(target, of(kAdd, n, call)), Print(target), Print(of(kRandom, {1, 1000})),
                                    Set(target, of(kDivide, call, zero)), Print(target)});
                }
            }
        }
        for (Block& each : made) {
            Block seeded = {CallRecord(kSeed, 0, {7}), CallRecord(kSeed, of.library, {7})};
            seeded += each;
            each = seeded;
        }
        return made;
    };
    const std::vector<Block> quick = cases(beside.ours), general = cases(beside.copied);
    const double kNaN = std::numeric_limits<double>::quiet_NaN(), kInfinity = std::numeric_limits<double>::infinity();
    const auto set = [&](double real, std::int64_t wide, float single, int whole) {
        return Block{Set(numbers[0], whole),
                     Set(numbers[1], Double(real)),
                     Set(numbers[2], Long(wide)),
                     Set(numbers[3], Float(single)),
                     Set(numbers[4], Short(static_cast<std::int16_t>(whole))),
                     Set(numbers[5], Byte(static_cast<std::uint8_t>(whole))),
                     Set(f, Float(single)),
                     Set(l, Long(wide))};
    };
    const Block values[] = {
        set(2.75, (std::int64_t{1} << 40) + 5, 1.1f, 7),
        set(-2.5, (std::int64_t{1} << 53) + 1, -0.3f, -3),
        set(1e300, std::numeric_limits<std::int64_t>::min(), 3.0e38f, 2147483647),
        set(kNaN, -(std::int64_t{1} << 33), std::numeric_limits<float>::quiet_NaN(), 0),
        set(-kInfinity, 9, 16'777'217.0f, -2147483647),
    };
    for (Block setUp : values) {
        setUp += Set(zero, 0);
        ExpectBlocksAgree(program, setUp, quick, general);
        setUp += Set(zero, 2);
        ExpectBlocksAgree(program, setUp, quick, general);
    }
}

// 多项选择 of more arguments than a call binds where it runs, the last of them given by a call that chooses it, which
// the table binds; and 选择 and 多项选择 as they are written, each beside the same choice made by the table.
Expr TabledChoice(std::vector<Expr> arguments) {
    if (arguments.size() < 10) arguments.resize(10, Expr(0));
    arguments.back() = Cmd("多项选择", 1, arguments.back());
    return CallCommand("多项选择", arguments);
}
std::pair<Expr, Expr> ChoiceOfTwo(const Expr& truth, const Expr& a, const Expr& b) {
    return {Cmd("选择", truth, a, b), TabledChoice({2 - Cmd("选择", truth, 1, 0), a, b})};
}
std::pair<Expr, Expr> ChoiceAmong(const std::vector<Expr>& arguments) {
    return {CallCommand("多项选择", arguments), TabledChoice(arguments)};
}

// The commands that choose among arguments that may be arrays bind them where the call runs: numbers, logicals and
// texts that calculations, comparisons, variables of each type, elements and nested calls give, and arrays as they
// are, each result of its own type. Each choice is written beside one that 多项选择 makes of more arguments than a
// call binds where it runs, which the table binds, and the two agree, in what they give and in how they fail.
TEST(Operators, ChoicesAgreeWithTheTable) {
    Program program;
    Sub& main = program.Main();
    const Expr flag = main.Local(kLogicalType), i = main.Local(kIntType), x = main.Local(kDoubleType),
               wide = main.Local(kLongType), single = main.Local(kFloatType), small = main.Local(kShortType),
               tiny = main.Local(kByteType), text = main.Local(kTextType), day = main.Local(kDateTimeType),
               ints = main.Local(kIntType, {3}), texts = main.Local(kTextType, {2});
    const auto tabled = TabledChoice;
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const std::pair<Expr, Expr> choices[] = {
        two(i % 3 == 0, i % 10, 1),
        two(flag, x, i),
        two(i > 4, text, "else"),
        two(flag == false, wide, single),
        two(flag && i > 1, small, tiny),
        two(x > 1, day, 1.5),
        two(flag, ints, texts),
        two(flag, ints[1] + 0.5, texts[2]),
        two(i > 4, Cmd("选择", flag, "a", "b"), Cmd("多项选择", 2, i * 2.5, text)),
        choose({i % 4 + 1, 5, 7.5, "x", wide}),
        choose({x, ints, text, ints[2]}),
        choose({small, texts, flag, i + 0.25}),
        // Comparisons of ints, given as the logical and as a value of any type; a text that ends in a NUL, and a byte
        // set.
        two(i % 2 == 1, i > 4, i <= small),
        choose({i % 3 + 2, i != 3, Cmd("字符", 0), Bytes{1, 0, 2}}),
    };
    const auto setUp = [&](bool truth, int whole) {
        return Block{Set(flag, truth),         Set(i, whole),           Set(x, 2.75),         Set(wide, Long(-5)),
                     Set(single, Float(0.5f)), Set(small, Short(3)),    Set(tiny, Byte(200)), Set(text, "中文"),
                     Set(day, Date(2.5)),      Set(ints[2], whole * 3), Set(texts[2], "z")};
    };
    Block block, ours = setUp(true, 3);
    for (const auto& [truth, whole] : {std::pair{true, 3}, std::pair{false, 7}}) {
        block += setUp(truth, whole);
        for (const auto& [plain, table] : choices) block += Block{Print(plain), Print(table)};
    }
    // Within a sum and a comparison, where the choice is a number, the same.
    const Expr total = main.Local(kIntType), real = main.Local(kDoubleType), over = main.Local(kLogicalType);
    for (const auto& [truth, whole] : {std::pair{true, 3}, std::pair{false, 7}}) {
        block += setUp(truth, whole);
        for (const auto& [plain, table] :
             {choices[0], choices[1], choices[4], two(i < 5, x, ints[2]), choose({i % 3 + 1, 5, 7.5, small, wide})}) {
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, i), Set(total, total + choice), Print(total)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, choice - real), Print(real)};
            for (const Expr& choice : {plain, table}) block += Block{Set(over, choice > 2), Print(over)};
        }
    }
    // Of longs and floats, variables and members, and into a long and a float that are terms of their own sum.
    RecordType& gauge = program.AddRecordType();
    const Id level = gauge.Member(kFloatType), reach = gauge.Member(kLongType);
    const Expr meter = main.Local(gauge.type), floats = main.Local(kFloatType), longs = main.Local(kLongType);
    for (const auto& [truth, whole] : {std::pair{true, 3}, std::pair{false, 7}}) {
        block += setUp(truth, whole);
        block += Block{Set(meter.Member(level), Float(1.1f)), Set(meter.Member(reach), Long(1LL << 40))};
        for (const auto& [plain, table] :
             {two(flag, single, x), two(i > 4, meter.Member(level), wide), two(flag, wide, single),
              choose({i % 3 + 1, meter.Member(reach), single, 2}), choices[0], choices[1]}) {
            for (const Expr& choice : {plain, table})
                block += Block{Set(floats, Float(0.3f)), Set(floats, floats + choice), Print(floats)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(longs, Long(-3)), Set(longs, choice + longs), Print(longs)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, choice - real), Print(real)};
            for (const Expr& choice : {plain, table}) block += Block{Print(choice)};
        }
    }
    for (const auto& choice : choices) ours += Print(choice.first);
    ExpectPairsAgree(program, block, 40);
    EXPECT_EQ(Summary(program.Run(ours)),
              R"(3.0 2.75 "else" 0.5f 3s date(2.5) [0, 9, 0] 0.5 "中文" -5L "中文" 3.25 false "")");

    const Expr wrong = Cmd("取文本中间", "abc", "x", 1);
    const std::pair<Expr, Expr> failures[] = {
        choose({0, 1, 2}),   choose({i + 12, 1, 2}), choose({"2", 1, 2}),
        two(flag, 1, wrong), choose({19, wrong, 2}), two(i / 0 > 1, ints, 2),
    };
    for (const auto& [plain, table] : failures) {
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Print(1), Print(choice), Print(2)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table));
        EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
    }
    // A sum or a comparison with a choice that is no number fails as the operator's command does.
    for (const auto& [plain, table] : {two(flag, "a", 1), two(flag, ints, 1), choose({1, texts, 2})}) {
        for (const auto& statement : {+[](const Expr&n, const Expr&x) { return Block{Set(n, n + x)}; },
                                      +[](const Expr&n, const Expr&x) { return Block{If(x < n, Print(3))}; }}) {
            const auto run = [&](const Expr& choice) {
                return Summary(program.Run({Set(flag, true), Set(i, 1), Print(1), statement(i, choice), Print(2)},
                                           {.mayFail = true}));
            };
            EXPECT_EQ(run(plain), run(table));
            EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
        }
        for (const Expr& target : {floats, longs}) {
            const auto run = [&](const Expr& choice) {
                return Summary(program.Run({Set(flag, true), Print(1), Set(target, target + choice), Print(2)},
                                           {.mayFail = true}));
            };
            EXPECT_EQ(run(plain), run(table));
            EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
        }
    }
    EXPECT_EQ(Summary(program.Run({Set(text, "a"), Print(Cmd("选择", text, 1, 2))}, {.mayFail = true})),
              Summary(program.Run({Set(text, "a"), Print(tabled({text, 1, 2}))}, {.mayFail = true})));
}

// A choice among numbers of the program's own, all ints or all doubles, by an int or a calculation of ints, in sums,
// products and comparisons, into a target of each number type, as an index and as a loop's bound, each beside the
// same choice that the table binds; and one that leaves its numbers fails as the table's does, from within a loop.
TEST(Operators, ChoicesAmongNumbersOfTheirOwnAgreeWithTheTable) {
    Program program;
    Sub& main = program.Main();
    const Expr k = main.Local(kIntType), j = main.Local(kIntType), total = main.Local(kIntType),
               real = main.Local(kDoubleType), wide = main.Local(kLongType), single = main.Local(kFloatType),
               small = main.Local(kShortType), over = main.Local(kLogicalType), ints = main.Local(kIntType, {4});
    const auto ofInts = [](const Expr& by) { return ChoiceAmong({by, 31, -28, 30, 2147483647}); };
    const auto ofDoubles = [](const Expr& by) { return ChoiceAmong({by, 0.5, -2.25, 1e300}); };
    using Shape = std::function<Block(const Expr&)>;
    const Shape shapes[] = {
        [&](const Expr& c) {
            return Block{Set(total, 7), Set(total, total + c), Print(total)};
        },
        [&](const Expr& c) {
            return Block{Set(total, 7), Set(total, c - total * 2), Print(total)};
        },
        [&](const Expr& c) {
            return Block{Set(real, 0.5), Set(real, real * c), Print(real)};
        },
        [&](const Expr& c) {
            return Block{Set(real, 3), Set(real, (c + 1) * 0.5 - real), Print(real)};
        },
        [&](const Expr& c) {
            return Block{Set(wide, Long(-3)), Set(wide, c + wide), Print(wide)};
        },
        [&](const Expr& c) {
            return Block{Set(single, Float(0.3f)), Set(single, single + c), Print(single)};
        },
        [&](const Expr& c) {
            return Block{Set(small, Short(2)), Set(small, small - c), Print(small)};
        },
        [&](const Expr& c) {
            return Block{Set(over, c > 2), Print(over)};
        },
        [&](const Expr& c) { return Block{IfElse(c == 30 || c < 0, Print(1), Print(0))}; },
        [&](const Expr& c) { return Block{Print(c)}; },
    };
    Block block;
    for (int at = 1; at <= 3; ++at) {
        block += Set(k, at);
        for (const auto& [plain, table] :
             {ofInts(k), ofInts(k % 3 + 1), ofInts(5 - k), ofDoubles(k), ofDoubles(4 - k)}) {
            for (const Shape& shape : shapes) block += shape(plain), block += shape(table);
        }
        // An index and a loop's bound.
        for (const auto& [plain, table] : {ChoiceAmong({k, 2, 4, 1}), ChoiceAmong({k + 1, 2, 1, 3, 4})}) {
            for (const Expr& choice : {plain, table})
                block += Block{Set(ints[choice], k), Print(ints[choice] + ints[1])};
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, 0), Count(choice, j, Set(total, total + j)), Print(total)};
        }
    }
    ExpectPairsAgree(program, block, 100);

    // Past the last, negative, none, and beyond an int by a calculation of ints, each beside the same choice with
    // its last number held by a variable, which the table pads no further.
    const Expr most = main.Local(kIntType), largest = main.Local(kDoubleType);
    const auto held = [&](const Expr& by, bool isOfInts) {
        return isOfInts ? CallCommand("多项选择", {by, 31, -28, 30, most})
                        : CallCommand("多项选择", {by, 0.5, -2.25, largest});
    };
    for (const auto& [by, isOfInts] : {std::pair{k, true}, std::pair{k - 3, true}, std::pair{k - 1, true},
                                       std::pair{k + 1, false}, std::pair{k * 1073741824 + 2, false}}) {
        const Expr plain = isOfInts ? ofInts(by).first : ofDoubles(by).first, table = held(by, isOfInts);
        for (const Shape& shape : {shapes[0], shapes[3], shapes[7]}) {
            const auto run = [&](const Expr& choice) {
                Block block = {Set(most, 2147483647), Set(largest, 1e300)};
                block += For(1, 6, 1, k, shape(choice)), block += Print(2);
                return Summary(program.Run(block, {.mayFail = true}));
            };
            EXPECT_EQ(run(plain), run(table));
            EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
        }
    }
}

void ExpectBesideTheGeneralRoad(Program& program, const Block& setUp, const std::vector<Block>& quick,
                                const std::vector<Block>& general, std::span<const char* const> shown);

// 多项选择 of many arguments finds its choice where they lie, as one of few does: among numbers of each type, literals,
// variables of the frame and of the program, elements by a constant and by a variable, and members, and among texts,
// into a sum of ints, of doubles, of longs and of floats, a comparison, a text and its length, each beside the table.
// An index of none, past the last or of another type fails as the table's, and so does an element out of its array that
// is not chosen; an argument that a call gives is evaluated, chosen or not.
TEST(Operators, ChoicesOfManyArgumentsAgreeWithTheTable) {
    Program program;
    RecordType& pair = program.AddRecordType();
    const Id low = pair.Member(kIntType), high = pair.Member(kDoubleType);
    const Expr g = program.Global(kIntType), gx = program.Global(kDoubleType), gt = program.Global(kTextType);
    Sub& noisy = program.AddSub(kIntType);
    noisy.Body({Print("noisy"), Set(g, g + 1), Return(4)});
    Sub& main = program.Main();
    const Expr at = main.Local(kIntType), k = main.Local(kIntType), i = main.Local(kIntType),
               x = main.Local(kDoubleType), wide = main.Local(kLongType), single = main.Local(kFloatType),
               small = main.Local(kShortType), text = main.Local(kTextType), ints = main.Local(kIntType, {3}),
               reals = main.Local(kDoubleType, {2}), words = main.Local(kTextType, {2}), box = main.Local(pair.type),
               total = main.Local(kIntType), real = main.Local(kDoubleType), longs = main.Local(kLongType),
               floats = main.Local(kFloatType), word = main.Local(kTextType), half = main.Local(kDoubleType);
    const Block setUp = {Set(g, 40),
                         Set(gx, 0.125),
                         Set(gt, "global"),
                         Set(i, 6),
                         Set(x, 2.75),
                         Set(wide, Long(1LL << 40)),
                         Set(single, Float(0.5f)),
                         Set(small, Short(-3)),
                         Set(text, "中文"),
                         Set(ints[1], 11),
                         Set(ints[2], 12),
                         Set(reals[2], 1.5),
                         Set(words[1], "w1"),
                         Set(words[2], "w2"),
                         Set(box.Member(low), 8),
                         Set(box.Member(high), 0.75),
                         Set(half, 2.5),
                         Set(k, 2)};
    // Elements first and last among literals; members, globals and variables; numbers of other types and texts;
    // texts alone.
    const auto shapes = [&](const Expr& by) {
        return std::vector<std::vector<Expr>>{
            {by, ints[1], 31, 28, 31, 30, 31, 30, 31, 31, 30, 2.5, 31, ints[k]},
            {by, 1, box.Member(low), 2, i, x, g, gx, 3, reals[k], 4, box.Member(high), 5},
            {by, wide, single, small, 1, 2, 3, 4, 5, 6, x, "t", text},
            {by, "a", text, gt, words[1], "b", "c", "d", "e", "f", "g", words[k], "h"},
        };
    };
    const auto uses = [&](const Expr& choice) {
        return std::vector<Block>{
            {Print(choice)},
            {Set(total, 1), Set(total, total + choice), Print(total)},
            {Set(real, 0.5), Set(real, real + choice), Print(real)},
            {Set(longs, Long(-3)), Set(longs, choice + longs), Print(longs)},
            {Set(floats, Float(0.25f)), Set(floats, floats + choice), Print(floats)},
            {If(choice > 2, Print("over"))},
            {Set(word, choice), Print(word, Cmd("取文本长度", choice))},
        };
    };
    std::vector<Block> quick, general;
    for (const Expr& by : {Expr(at), at + 1}) {
        for (const int index : {0, 1, 2, 5, 11, 12, 13, -1}) {
            for (const int element : {2, 3}) {
                const std::vector<std::vector<Expr>> ours = shapes(by), tabled = shapes(by);
                for (std::size_t n = 0; n < ours.size(); ++n) {
                    const std::vector<Block> plain = uses(CallCommand("多项选择", ours[n])),
                                             table = uses(TabledChoice(tabled[n]));
                    for (std::size_t u = 0; u < plain.size(); ++u) {
                        quick.push_back({Set(at, index), Set(k, element)});
                        quick.back() += plain[u];
                        general.push_back({Set(at, index), Set(k, element)});
                        general.back() += table[u];
                    }
                }
            }
        }
    }
    ExpectBlocksAgree(program, setUp, quick, general);

    // What each gives, beside the table: an int chosen into a double sum, a long, a float, a text, a member; an index
    // of none, past the last, below the first, a double and a text; an element out of its array that is not chosen; a
    // call that is not chosen, and one that fails.
    const Expr wrong = Cmd("取文本中间", "abc", "x", 1);
    const auto cases = [&](const auto& choose) {
        return std::vector<Block>{
            {Set(real, 0.5), Set(real, real + choose({Expr(at), 1.5, 7, 3, 4, 5, 6, 7, 8, 9})), Print(real)},
            {Print(choose({at + 1, 1, wide, single, 2, 3, 4, 5, 6, 7, 8}))},
            {Print(choose({at + 2, 1, wide, single, 2, 3, 4, 5, 6, 7, 8}))},
            {Set(word, choose({at + 10, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", text})), Print(word)},
            {Print(choose({at * 8, 1, 2, 3, 4, 5, 6, 7, box.Member(high), 9, 10}))},
            {Print(choose({at - 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))},
            {Print(choose({at + 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))},
            {Print(choose({at - 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))},
            {Print(choose({half, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))},
            {Print(choose({"2", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))},
            {Set(k, 7), Print(choose({Expr(at), 1, 2, 3, 4, 5, 6, 7, 8, 9, ints[k]}))},
            {Print(choose({Expr(at), 1, 2, 3, noisy(), 5, 6, 7, 8, 9, 10}), g)},
            {Print(1), Print(choose({Expr(at), 1, 2, 3, 4, 5, 6, wrong, 8, 9, 10})), Print(2)},
        };
    };
    const char* const none = "error: “多项选择”命令的指定索引位置处未提供相应参数";
    const char* const shown[] = {
        "2.0", "1099511627776L", "0.5f",        R"("中文")",       "0.75",          none, none, none,
        "2",   "error 20026",    "error 20063", R"("noisy" 1 41)", "1 error 20026",
    };
    Block atOne = setUp;
    atOne += Set(at, 1);
    ExpectBesideTheGeneralRoad(
        program, atOne, cases([](const std::vector<Expr>& arguments) { return CallCommand("多项选择", arguments); }),
        cases(TabledChoice), shown);
}

// 多项选择 of many arguments beside the table where its index is a short, a byte, a long beyond the ints or below
// them, a float, a NaN, a double beyond the ints or with a fraction, and a parameter by reference; where what it
// chooses is a parameter by value or by reference, one left out, a member through a reference, or the last of 255 or
// 256; and in a recursion.
TEST(Operators, ChoicesOfManyArgumentsByAnyIndexAgreeWithTheTable) {
    Program program;
    RecordType& pair = program.AddRecordType();
    const Id low = pair.Member(kIntType);
    const Expr g = program.Global(kIntType), ints = program.Global(kIntType, {3});
    const auto cases = [&](const auto& choose) {
        const auto many = [&](const Expr& by, const Expr& last, std::size_t count = 12) {
            std::vector<Expr> arguments = {by};
            for (std::size_t i = 1; i + 1 < count; ++i) arguments.push_back(Expr(static_cast<int>(i * 3)));
            arguments.push_back(last);
            return choose(arguments);
        };
        Sub& within = program.AddSub(kIntType);
        const Expr at = within.Param(kIntType, kByRef), v = within.Param(kIntType), r = within.Param(kIntType, kByRef),
                   o = within.Param(kIntType, kOptional), held = within.Param(pair.type, kByRef);
        within.Body({Print(many(at, v), many(at + 10, r), many(at + 10, held.Member(low))), Print(many(at + 10, o)),
                     Return(many(at, o))});
        Sub& deep = program.AddSub(kIntType);
        const Expr n = deep.Param(kIntType);
        deep.Body({If(n < 1, Return(0)), Return(many(n, deep(n - 1)) + 1)});
        Sub& main = program.Main();
        const Expr small = main.Local(kShortType), tiny = main.Local(kByteType), wide = main.Local(kLongType),
                   single = main.Local(kFloatType), x = main.Local(kDoubleType), k = main.Local(kIntType),
                   box = main.Local(pair.type);
        std::vector<Block> blocks = {
            {Set(small, Short(3)), Print(many(small, 1)), Set(small, Short(-1)), Print(many(small, 1))},
            {Set(tiny, Byte(12)), Print(many(tiny, 1)), Set(tiny, Byte(255)), Print(many(tiny, 1))},
            {Set(wide, Long((1LL << 32) + 2)), Print(many(wide, 1))},
            {Set(wide, Long(-(1LL << 32) + 2)), Print(many(wide, 1))},
            {Set(wide, Long(11)), Print(many(wide, g))},
            {Set(single, Float(2.0f)), Print(many(single, 1))},
            {Set(x, Cmd("求平方根", -1)), Print(many(x, 1))},
            {Set(x, 1e10), Print(many(x, 1))},
            {Set(x, -1e10), Print(many(x, 1))},
            {Set(x, 11.99), Print(many(x, 1))},
            {Set(x, 0.5), Print(many(x, 1))},
            {Set(k, 1), Set(box.Member(low), 77), Print(within(k, 5, g, Omitted(), box))},
            {Set(k, 1), Set(ints[2], 12), Print(within(k, 5, ints[2], 6, box))},
            {Set(k, 255), Print(many(k, 99, 256))},
            {Set(k, 254), Print(many(k, 99, 255))},
            {Set(k, 255), Print(many(k, 99, 257))},
            {Print(deep(5))},
        };
        for (Block& block : blocks) {
            Block set = Set(g, 40);
            set += block;
            block = set;
        }
        return blocks;
    };
    const auto plain = [](const std::vector<Expr>& arguments) { return CallCommand("多项选择", arguments); };
    ExpectBlocksAgree(program, {}, cases(plain), cases(TabledChoice));
}

// Choices among members and parameters by reference, and two choices in a sum of three terms, which a flat statement
// takes as its terms, on ints and on doubles, each agree with the same choice that the table makes; a choice that
// gives what the ints do not take gives way to the general road. A sum with a term that fails fails as the table's
// does, in the order of its operands.
TEST(Operators, ChoicesOfPartsAndInSumsAgreeWithTheTable) {
    Program program;
    Sub& main = program.Main();
    RecordType& pair = program.AddRecordType();
    const Id low = pair.Member(kIntType), name = pair.Member(kTextType);
    const Expr box = main.Local(pair.type), i = main.Local(kIntType), x = main.Local(kDoubleType),
               small = main.Local(kShortType), text = main.Local(kTextType), ints = main.Local(kIntType, {3}),
               total = main.Local(kIntType), real = main.Local(kDoubleType), words = main.Local(kTextType, {2});
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    Sub& picks = program.AddSub();
    const Expr n = picks.Param(kIntType, kByRef), word = picks.Param(kTextType, kByRef), on = picks.Param(kLogicalType);
    Block picking;
    for (const auto& [plain, table] : {two(on, n, word), choose({n, word, n, 2.5}), two(on, word, "no")})
        picking += Block{Print(plain), Print(table)};
    picks.Body(picking);

    Block block;
    for (const int whole : {1, 2, 3}) {
        block += Block{Set(i, whole),
                       Set(x, whole * 1.5),
                       Set(small, Short(whole + 4)),
                       Set(text, "t"),
                       Set(ints[2], whole * 7),
                       Set(box.Member(low), whole - 9),
                       Set(box.Member(name), "oak")};
        for (const auto& [plain, table] :
             {two(i == 2, box.Member(low), box.Member(name)), choose({i, box.Member(low), ints[2], box.Member(name)})})
            block += Block{Print(plain), Print(table)};
        block += picks(i, text, i > 1);
        const std::pair<Expr, Expr> firsts[] = {two(i == 2, box.Member(low), i), choose({i, 5, small, ints[2]}),
                                                two(i > 1, x, 2)};
        const std::pair<Expr, Expr> seconds[] = {choose({4 - i, 7, box.Member(low), x}), two(i < 3, small, 1),
                                                 choose({i, 0.5, ints[2], Short(3)})};
        for (std::size_t k = 0; k < std::size(firsts); ++k) {
            const auto& [a, aTabled] = firsts[k];
            const auto& [b, bTabled] = seconds[k];
            for (const auto& [first, second] : {std::pair{a, b}, std::pair{aTabled, bTabled}})
                block += Block{Set(total, i), Set(total, total + first + second), Print(total)};
            for (const auto& [first, second] : {std::pair{a, b}, std::pair{aTabled, bTabled}})
                block += Block{Set(real, 0.25), Set(real, real + first + second), Print(real)};
        }
    }
    ExpectPairsAgree(program, block, 60);
    EXPECT_EQ(Summary(program.Run(
                  {Set(i, 2), Set(box.Member(low), 4), Set(ints[2], 10), Set(small, Short(6)), Set(total, 1),
                   Set(total, total + two(i == 2, box.Member(low), i).first + choose({i, 5, small, ints[2]}).first),
                   Print(total)})),
              "11");

    const auto [beyond, beyondTabled] = choose({i + 12, 1, 2});
    const auto [letter, letterTabled] = two(i > 0, "a", 1);
    const auto [past, pastTabled] = two(i > 0, 1, words[i + 5]);  // which is not chosen, but found
    const auto [undivided, undividedTabled] = two(i / 0 > 1, 1, 2);
    const std::pair<Expr, Expr> failures[] = {
        {ints[i + 5] + beyond + 1, ints[i + 5] + beyondTabled + 1},
        {total + beyond + ints[i + 5], total + beyondTabled + ints[i + 5]},
        {beyond + undivided * 3, beyondTabled + undividedTabled * 3},
        {total + letter + 1, total + letterTabled + 1},
        {total + past + 1, total + pastTabled + 1},
        {past, pastTabled},
    };
    std::vector<std::string> shown;
    for (const auto& [plain, table] : failures) {
        const auto run = [&](const Expr& sum) {
            return Summary(program.Run({Set(i, 1), Print(1), Set(total, sum), Print(2)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table));
        shown.push_back(run(plain));
    }
    EXPECT_EQ(shown[0].find("多项选择"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("error"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("多项选择"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("多项选择"), std::string::npos) << shown[2];
    for (std::size_t k = 3; k < shown.size(); ++k) EXPECT_NE(shown[k].find("error"), std::string::npos) << shown[k];
}

// Elements of arrays of numbers that a choice picks are read where they lie, each of its array's type, by one index or
// two, constant or calculated, and chosen by an element; texts that a choice picks are measured where they lie, a
// short one and one longer than a short text's room. Each agrees with the same choice that the table makes. An element
// out of range fails where it is chosen and where it is not, as the table's choice finds both.
TEST(Operators, ElementsAndTextsChosenWhereTheyLie) {
    Program program;
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), total = main.Local(kIntType), real = main.Local(kDoubleType),
               ints = main.Local(kIntType, {3}), doubles = main.Local(kDoubleType, {2}),
               shorts = main.Local(kShortType, {2}), floats = program.Global(kFloatType, {2}),
               longs = main.Local(kLongType, {2}), bytes = main.Local(kByteType, {2}),
               grid = main.Local(kIntType, {2, 3}), picks = main.Local(kIntType, {2}), word = main.Local(kTextType),
               wide = program.Global(kTextType), words = main.Local(kTextType, {2});
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const Block setUp{Set(ints[1], 4),
                      Set(ints[2], -9),
                      Set(ints[3], 30),
                      Set(doubles[1], 0.25),
                      Set(doubles[2], 6.5),
                      Set(shorts[2], Short(-300)),
                      Set(floats[1], Float(1.5f)),
                      Set(longs[2], Long(-7'000'000'000)),
                      Set(bytes[1], Byte(200)),
                      Set(grid[2][3], 11),
                      Set(grid[1][2], 5),
                      Set(grid[2][2], 8),
                      Set(picks[1], 3),
                      Set(picks[2], 1),
                      Set(word, "中文ab"),
                      Set(wide, Cmd("取空白文本", 40)),
                      Set(words[2], "yew")};
    const auto measured = [](const Expr& text) { return Cmd("取文本长度", text); };
    Block block = setUp;
    for (const int whole : {1, 2, 3}) {
        block += Set(i, whole);
        const std::pair<Expr, Expr> choices[] = {
            two(i == 2, ints[3], ints[1]),
            two(i > 1, ints[i], doubles[2]),
            two(i < 2, shorts[2], floats[1]),
            choose({i, longs[1], longs[2], bytes[1]}),
            choose({picks[1], floats[2], i, bytes[i % 2 + 1]}),
            two(i != 2, grid[i % 2 + 1][3], grid[1][2]),
            choose({picks[2], grid[5], grid[2][2]}),
            choose({i, ints[i], doubles[i % 2 + 1], ints[4 - i]}),
        };
        for (const auto& [plain, table] : choices) {
            block += Block{Print(plain), Print(table)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, real + choice), Print(real)};
        }
        for (const auto& [plain, table] :
             {two(i == 2, word, wide), choose({i, wide, words[2], word}), two(i > 1, words[2], words[1])})
            block += Block{Print(measured(plain)), Print(measured(table))};
    }
    ExpectPairsAgree(program, block, 100);
    Block fixed = setUp;
    fixed +=
        Block{Set(i, 2),
              Set(total, 1),
              Set(total, total + two(i == 2, ints[2], ints[3]).first),
              Set(real, 0.5),
              Set(real, real + choose({i, doubles[1], doubles[2]}).first),
              Print(two(i == 2, ints[3], ints[1]).first, two(i > 5, ints[3], doubles[2]).first,
                    two(i < 5, shorts[2], floats[1]).first, choose({i, longs[1], longs[2], bytes[1]}).first,
                    choose({i + 1, floats[2], floats[1], bytes[1]}).first, choose({picks[1], 1, 2, bytes[1]}).first,
                    two(i == 2, grid[i][3], grid[1][i]).first, total, real),
              Print(measured(two(i == 2, word, wide).first), measured(choose({i, word, wide}).first))};
    EXPECT_EQ(Summary(program.Run(fixed)), R"(30 6.5 -300s -7000000000L 200b 200b 11 -8 7.0 6 40)");

    const auto [past, pastTabled] = two(i > 0, word, words[i + 5]);  // which is not chosen, but found
    const std::pair<Expr, Expr> failures[] = {
        two(i == 1, ints[i + 5], 1),        two(i == 1, 1, ints[i + 5]),
        choose({i, doubles[0], shorts[1]}), choose({i + 1, floats[1], grid[3][1]}),
        choose({picks[i + 2], 1, 2}),       {measured(past), measured(pastTabled)},
    };
    for (const auto& [plain, table] : failures) {
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Print(1), Print(choice), Print(2)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table));
        EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
    }
}

// A choice compared as a branch's, a while loop's or a do loop's condition, among ints and doubles that locals,
// globals, parameters, elements, members and numbers of the program's own hold, with a variable, a number or another
// choice, on either side, agrees with the same choice that the table makes; and fails as its does where the first
// chooses none, or an element that is not chosen lies outside its array.
TEST(Operators, ChoicesComparedAsConditions) {
    Program program;
    RecordType& bounds = program.AddRecordType();
    const Id low = bounds.Member(kIntType), rate = bounds.Member(kDoubleType);
    const Expr count = program.Global(kIntType), level = program.Global(kDoubleType),
               steps = program.Global(kIntType, {3});
    Sub& compare = program.AddSub();
    const Expr n = compare.Param(kIntType), limit = compare.Param(kIntType, kByRef), box = compare.Local(bounds.type),
               ints = compare.Local(kIntType, {3}), doubles = compare.Local(kDoubleType, {2}),
               x = compare.Local(kDoubleType), small = compare.Local(kIntType), passes = compare.Local(kIntType);
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const std::pair<Expr, Expr> choices[] = {
        two(n % 3 == 0, small, limit),
        choose({n % 4 + 1, count, ints[2], box.Member(low), 7}),
        choose({n, steps[n], ints[4 - n], steps[1]}),
        two(n > 1, x, doubles[2]),
        two(n == 2, n, level),
        choose({n, box.Member(rate), 2.5, box.Member(low)}),
    };
    Block body{Set(ints[1], 4),       Set(ints[2], -9),        Set(ints[3], 30),
               Set(doubles[1], 0.25), Set(doubles[2], 6.5),    Set(x, n + 0.5),
               Set(small, n * 2),     Set(box.Member(low), 7), Set(box.Member(rate), -1.5)};
    for (const auto& [plain, table] : choices) {
        const std::pair<Expr, Expr> conditions[] = {
            {plain > limit, table > limit},
            {level <= plain, level <= table},
            {plain == 7, table == 7},
            {plain != choices[0].first, table != choices[0].second},
        };
        for (const auto& [quick, commanded] : conditions) {
            body += DecidedBothWays(passes, quick, commanded, quick, commanded);
            for (const Expr& condition : {quick, commanded}) {
                body += Block{Set(passes, 0),
                              DoWhile({Set(passes, passes + 1), If(passes == 2, Block{Cmd("跳出循环")})}, condition),
                              Print(passes)};
            }
        }
    }
    compare.Body(body);
    Sub& main = program.Main();
    const Expr mark = main.Local(kIntType);
    Block block{Set(steps[1], 3), Set(steps[2], 8), Set(steps[3], -1), Set(count, 5), Set(level, 2.75)};
    for (const int whole : {1, 2, 3}) block += Block{Set(mark, 2 * whole + 1), compare(whole, mark)};
    ExpectPairsAgree(program, block, 300);

    Sub& failing = program.AddSub();
    const Expr k = failing.Param(kIntType), grid = failing.Local(kIntType, {2});
    const std::pair<Expr, Expr> failures[] = {
        choose({k + 12, 1, 2}),
        choose({k - 1, level, 2}),
        two(k == 1, grid[k + 5], 1),
        choose({k, 3, grid[3]}),
    };
    for (const auto& [plain, table] : failures) {
        for (const auto& [quick, commanded] : {std::pair{plain > 0, table > 0}, std::pair{k < plain, k < table}}) {
            const auto run = [&](const Expr& condition) {
                failing.Body({Print(1), While(condition, {Cmd("跳出循环")}), If(condition, Print(2)), Print(3)});
                return Summary(program.Run({failing(1)}, {.mayFail = true}));
            };
            EXPECT_EQ(run(quick), run(commanded));
            EXPECT_NE(run(quick).find("error"), std::string::npos) << run(quick);
        }
    }
}

// Elements that a choice picks of a global array and of one that a parameter names, by an index that a constant, a
// global or a parameter by reference holds, agree with the same choice that the table makes, and fail as its do where
// the index leaves the array, chosen or not. A text chosen and given to a command of more arguments is read where it
// lies; where another argument is not taken as it lies, or the text holds a NUL, the call gives what the table's does.
TEST(Operators, ElementsOfEachRootAndTextsGivenOnChosenWhereTheyLie) {
    Program program;
    const Expr counts = program.Global(kIntType, {3}), at = program.Global(kIntType),
               level = program.Global(kDoubleType);
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), real = main.Local(kDoubleType), rates = main.Local(kDoubleType, {2}),
               word = main.Local(kTextType), words = main.Local(kTextType, {2}), nul = main.Local(kTextType);
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    Sub& picks = program.AddSub();
    const Expr given = picks.Param(kIntType, kByRef | kArray), k = picks.Param(kIntType, kByRef),
               on = picks.Param(kLogicalType);
    Block picking;
    for (const auto& [plain, table] : {two(on, given[k], given[1]), choose({k, given[2], given[k], 7})})
        picking += Block{Print(plain), Print(table)};
    picks.Body(picking);
    const Block setUp{Set(counts[1], 5),     Set(counts[2], -12),  Set(counts[3], 40),
                      Set(rates[1], 0.75),   Set(rates[2], -2.5),  Set(word, "maple"),
                      Set(words[1], "中文"), Set(words[2], "fir"), Set(nul, Cmd("字符", 0) + "z"),
                      Set(level, -0.125)};
    Block block = setUp;
    for (const int whole : {1, 2, 3}) {
        block += Block{Set(i, whole), Set(at, 4 - whole)};
        for (const auto& [plain, table] :
             {two(i == 2, counts[at], counts[3]), choose({at, counts[i], rates[2], counts[1]}),
              two(i > 1, rates[2], counts[at]), two(i != 2, at, level), choose({i, level, counts[3], at})}) {
            block += Block{Print(plain), Print(table)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, real + choice), Print(real)};
        }
        block += Block{picks(counts, at, i > 1), picks(counts, i, i == 2)};
        for (const auto& [plain, table] :
             {two(i == 2, word, words[1]), choose({i, words[2], word, words[1]}), two(i > 1, word, nul)}) {
            for (const auto& call : {+[](const Expr&t, const Expr&n) { return Cmd("取文本左边", t, n); },
                                     +[](const Expr&t, const Expr&n) { return Cmd("取文本中间", t, 2, n); }}) {
                block += Block{Set(real, i + 0.5), Print(call(plain, i)), Print(call(table, i)),
                               Print(call(plain, real)), Print(call(table, real))};
            }
        }
    }
    ExpectPairsAgree(program, block, 100);
    Block fixed = setUp;
    fixed += Block{Set(i, 2), Set(at, 2), Set(real, 0.5), Set(real, real + two(i == 2, rates[at], counts[at]).first),
                   Print(two(i == 2, counts[at], counts[3]).first, choose({at, counts[i], rates[2], counts[1]}).first,
                         real, Cmd("取文本左边", two(i == 2, word, words[1]).first, 3),
                         Cmd("取文本中间", choose({i, words[2], word}).first, 2, at))};
    EXPECT_EQ(Summary(program.Run(fixed)), R"(-12 -2.5 -2.0 "map" "ap")");

    const std::pair<Expr, Expr> failures[] = {
        two(i == 1, counts[4], 1),  two(i == 1, 1, counts[at]),    choose({i, rates[0], rates[1]}),
        two(i == 2, rates[3], 1.5), choose({i, counts[-1], 2, 3}), choose({2, word, counts[at]}),
    };
    for (const auto& [plain, table] : failures) {
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Set(at, 0), Print(1), Print(choice), Print(2)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table));
        EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
    }
}

// Numbers that a choice picks as a term of a sum, a difference, a product or a comparison, on ints and on doubles, or
// alone, into an int and a double of the frame and of the program: literals, locals and globals, and elements of int
// and double arrays, local and global, by a constant, a local and a global index, chosen by a comparison, a
// calculation, a local, a global and a logical. Each agrees with the same choice that the table makes, and keeps its
// type: a double chosen into a sum of ints gives what the table's gives. An element out of range, chosen or not, and a
// choice out of range, fail as the table's do.
TEST(Operators, NumbersChosenAsTermsAgreeWithTheTable) {
    Program program;
    const Expr counts = program.Global(kIntType, {3}), levels = program.Global(kDoubleType, {3}),
               at = program.Global(kIntType), level = program.Global(kDoubleType), kept = program.Global(kIntType),
               keptReal = program.Global(kDoubleType);
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), x = main.Local(kDoubleType), flag = main.Local(kLogicalType),
               ints = main.Local(kIntType, {3}), rates = main.Local(kDoubleType, {4}), total = main.Local(kIntType),
               real = main.Local(kDoubleType);
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const std::pair<Expr, Expr> choices[] = {
        two(i % 2 == 1, rates[4], rates[1]),
        two(i > 1, ints[i], ints[3]),
        choose({i % 3 + 1, counts[1], counts[2], counts[3]}),
        choose({i, rates[i], ints[at], 7}),
        choose({at, level, x, 2.5, i}),
        two(flag, x, 4),
        choose({i, -3, levels[at], counts[i]}),
        two(i != 2, counts[at], levels[1]),
    };
    const Block setUp{Set(counts[1], 11),  Set(counts[2], -4),  Set(counts[3], 30),  Set(levels[1], 0.375),
                      Set(levels[2], -6),  Set(levels[3], 4.5), Set(ints[1], 2),     Set(ints[2], 9),
                      Set(ints[3], -17),   Set(rates[1], 0.5),  Set(rates[2], 1.25), Set(rates[3], 2.0),
                      Set(rates[4], 3.75), Set(level, -1.5),    Set(x, 6.25)};
    Block block = setUp;
    for (const int whole : {1, 2, 3}) {
        block += Block{Set(i, whole), Set(at, 4 - whole), Set(flag, whole != 2)};
        for (const auto& [plain, table] : choices) {
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, i), Set(total, total + choice), Print(total)};
            for (const Expr& choice : {plain, table}) block += Block{Set(total, choice - i * 2), Print(total)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, real + choice), Print(real)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 1.5), Set(real, real * choice), Print(real)};
            for (const Expr& choice : {plain, table}) block += Block{Set(total, x + choice), Print(total)};
            for (const Expr& choice : {plain, table}) block += IfElse(choice > i, Print(1), Print(0));
            // Stored alone, into ints and doubles of the frame and of the program.
            for (const Expr& target : {total, real, kept, keptReal}) {
                for (const Expr& choice : {plain, table}) block += Block{Set(target, choice), Print(target)};
            }
        }
    }
    ExpectPairsAgree(program, block, 250);
    Block fixed = setUp;
    fixed += Block{
        Set(i, 2),
        Set(at, 3),
        Set(total, 1),
        Set(total, total + two(i == 2, ints[3], counts[at]).first),
        Set(real, 0.5),
        Set(real, real + choices[0].first),
        Print(total, real, choose({i, rates[i], ints[at], 7}).first, two(i > 1, counts[at], levels[2]).first + 0)};
    EXPECT_EQ(Summary(program.Run(fixed)), R"(-16 1.0 -17 30.0)");

    const std::pair<Expr, Expr> failures[] = {
        two(i == 1, 5, ints[i + 3]), two(i == 1, rates[at], 2.5), choose({i, counts[1], levels[4]}),
        choose({i + 12, 1, 2}),      choose({at - 1, 1, 2}),      two(i == 1, counts[i], ints[0]),
    };
    for (const auto& [plain, table] : failures) {
        for (const auto& statement : {+[](const Expr&n, const Expr&c) { return Block{Set(n, n + c)}; },
                                      +[](const Expr&n, const Expr&c) { return Block{Set(n, c)}; },
                                      +[](const Expr&n, const Expr&c) { return Block{If(c < n, Print(3))}; }}) {
            const auto run = [&](const Expr& choice) {
                return Summary(program.Run({Set(i, 1), Set(at, 0), Print(1), statement(total, choice), Print(2)},
                                           {.mayFail = true}));
            };
            EXPECT_EQ(run(plain), run(table));
            EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
        }
    }
}

// A text that a choice picks is stored into a local, a global, a member and an element, beside the same choice that the
// table makes: texts of locals, globals, members, elements and literals, one chosen into the variable that it came
// from, and the text that 字符 makes of a NUL. The texts not chosen are found all the same, and one out of range fails
// as the table's does.
TEST(Operators, TextsChosenIntoTargetsAgreeWithTheTable) {
    Program program;
    const Expr global = program.Global(kTextType);
    Sub& main = program.Main();
    RecordType& tag = program.AddRecordType();
    const Id label = tag.Member(kTextType);
    const Expr box = main.Local(tag.type), i = main.Local(kIntType), word = main.Local(kTextType),
               broken = main.Local(kTextType), words = main.Local(kTextType, {3});
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const Block setUp = {Set(word, "elm"),     Set(global, "fir"),   Set(box.Member(label), "yew"),
                         Set(words[1], "ash"), Set(words[3], "oak"), Set(broken, Cmd("字符", 0))};
    Block block;
    for (const int whole : {1, 2, 3, 4}) {
        for (const Expr& target : {word, global, box.Member(label), words[3]}) {
            block += setUp;
            block += Set(i, whole);
            for (const auto& [plain, table] : {choose({i, global, box.Member(label), words[1], "pine"}),
                                               two(i == 2, word, "oak"), choose({i % 3 + 1, broken, target, word})}) {
                block += Block{Set(target, plain), Print(target), Set(target, table), Print(target)};
            }
        }
    }
    ExpectPairsAgree(program, block, 90);
    Block fixed = setUp;
    fixed += Block{Set(i, 2),
                   Set(word, choose({i, global, words[1]}).first),
                   Set(global, two(i > 1, box.Member(label), word).first),
                   Set(words[2], choose({i + 1, word, word, words[3]}).first),
                   Set(box.Member(label), two(i < 1, "x", broken).first),
                   Print(word, global, words[2], box.Member(label) == "")};
    EXPECT_EQ(Summary(program.Run(fixed)), R"("ash" "yew" "oak" true)");

    const auto [past, pastTabled] = two(i > 0, global, words[i + 5]);  // which is not chosen, but found
    for (const Expr& target : {word, box.Member(label)}) {
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Print(1), Set(target, choice), Print(target)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(past), run(pastTabled));
        EXPECT_NE(run(past).find("error"), std::string::npos) << run(past);
    }
}

// Members that a choice picks, of a local record, a global, a record of a record, an element of records and a record
// that a parameter names, and texts of arrays of texts by a constant, an int, a double and a calculated index, of a
// local array, a global one and elements never set, agree with the same choice that the table makes, alone, stored
// into ints and doubles, summed and measured, and comparisons and calculations chosen keep their types. Texts of each
// length up to past two words, and with a NUL at their start, are measured as the table's choice measures them. A part
// out of range, or a remainder by zero, fails where it is chosen and where it is not.
TEST(Operators, MembersAndTextElementsChosenWhereTheyLie) {
    Program program;
    RecordType& pair = program.AddRecordType();
    const Id low = pair.Member(kIntType), rate = pair.Member(kDoubleType), name = pair.Member(kTextType);
    RecordType& holder = program.AddRecordType();
    const Id within = holder.Member(pair.type);
    const Expr global = program.Global(pair.type), names = program.Global(kTextType, {3}),
               kept = program.Global(kIntType);
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), x = main.Local(kDoubleType), box = main.Local(pair.type),
               outer = main.Local(holder.type), boxes = main.Local(pair.type, {2}), words = main.Local(kTextType, {3}),
               unset = main.Local(kTextType, {2}), total = main.Local(kIntType), real = main.Local(kDoubleType),
               text = main.Local(kTextType);
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const auto measured = [](const Expr& chosen) { return Cmd("取文本长度", chosen); };
    Sub& picks = program.AddSub();
    const Expr named = picks.Param(pair.type, kByRef), on = picks.Param(kLogicalType);
    Block picking;
    for (const auto& [plain, table] : {two(on, named.Member(low), named.Member(rate)),
                                       std::pair{measured(two(on, named.Member(name), "ab").first),
                                                 measured(two(on, named.Member(name), "ab").second)}})
        picking += Block{Print(plain), Print(table)};
    picks.Body(picking);
    const Block setUp{Set(box.Member(low), 4),
                      Set(box.Member(rate), 2.5),
                      Set(box.Member(name), "maple"),
                      Set(global.Member(low), -7),
                      Set(global.Member(name), "中文"),
                      Set(outer.Member(within).Member(low), 19),
                      Set(boxes[1].Member(low), 33),
                      Set(boxes[2].Member(rate), 0.125),
                      Set(words[1], "fir"),
                      Set(words[2], ""),
                      Set(words[3], "hornbeams"),
                      Set(names[1], "oak"),
                      Set(names[2], "sycamore"),
                      Set(names[3], "a")};
    Block block = setUp;
    for (const int whole : {1, 2, 3}) {
        block += Block{Set(i, whole), Set(x, whole + 0.25)};
        const std::pair<Expr, Expr> numbers[] = {
            two(i == 2, box.Member(low), global.Member(low)),
            choose({i, box.Member(rate), global.Member(low), outer.Member(within).Member(low)}),
            two(i > 1, boxes[i % 2 + 1].Member(low), box.Member(low)),
            choose({i, boxes[1].Member(low), boxes[2].Member(rate), outer.Member(within).Member(low)}),
            choose({i, global.Member(rate), box.Member(low), box.Member(rate)}),
            choose({i % 3 + 1, box.Member(low), i, 2.5}),
        };
        for (const auto& [plain, table] : numbers) {
            block += Block{Print(plain), Print(table)};
            for (const Expr& target : {total, real, kept}) {
                for (const Expr& choice : {plain, table}) block += Block{Set(target, choice), Print(target)};
            }
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, i), Set(total, total + choice), Print(total)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, real + choice), Print(real)};
        }
        // Comparisons and calculations chosen keep their types.
        for (const auto& [plain, table] :
             {two(i == 2, i > 1, x), two(i != 2, x * 2 > 3, i % 2), choose({i, x + 1 > 2, i * 3, x * i})})
            block += Block{Print(plain), Print(table)};
        const std::pair<Expr, Expr> texts[] = {
            two(i == 2, words[1], names[2]),     choose({i, words[i], names[i], unset[1]}),
            two(i != 2, words[x], words[4 - i]), choose({i, box.Member(name), global.Member(name), words[i + 0]}),
            two(i > 1, unset[2], names[3]),
        };
        for (const auto& [plain, table] : texts)
            block += Block{Print(measured(plain)), Print(measured(table)), Print(plain), Print(table)};
        block += Block{picks(box, i > 1), picks(global, i == 2)};
    }
    for (int length = 0; length <= 18; ++length) {
        const Expr run = Cmd("取重复文本", length, "a"), half = Cmd("取重复文本", length / 2, "b") + "c";
        for (const Expr& made : {run, Cmd("字符", 0) + run, Cmd("字符", 0) + half}) {
            block += Block{Set(text, made), Set(words[2], made), Set(i, 2)};
            for (const auto& [plain, table] : {two(i == 2, words[2], words[1]), choose({i - 1, text, names[1]})})
                block += Block{Print(measured(plain)), Print(measured(table))};
        }
    }
    ExpectPairsAgree(program, block, 300);
    Block fixed = setUp;
    fixed += Block{Set(i, 2), Set(total, 1),
                   Set(total, total + two(i == 2, box.Member(low), global.Member(low)).first +
                                  choose({i + 1, box.Member(rate), global.Member(low), boxes[1].Member(low)}).first),
                   Print(total, choose({i, boxes[1].Member(low), outer.Member(within).Member(low)}).first,
                         measured(two(i == 2, words[3], names[1]).first),
                         measured(choose({i, words[1], names[i], unset[1]}).first),
                         measured(two(i > 5, box.Member(name), global.Member(name)).first),
                         two(i == 2, boxes[2].Member(rate), box.Member(rate)).first)};
    EXPECT_EQ(Summary(program.Run(fixed)), R"(38 19 9 8 4 0.125)");

    const auto measuredPair = [&](const std::pair<Expr, Expr>& choices) {
        return std::pair{measured(choices.first), measured(choices.second)};
    };
    const std::pair<Expr, Expr> failures[] = {
        two(i == 1, boxes[i + 2].Member(low), 1),
        two(i == 1, 1, boxes[i + 2].Member(rate)),
        measuredPair(choose({i, words[0], words[1]})),
        measuredPair(two(i == 1, words[2], names[i + 3])),
        measuredPair(choose({i, box.Member(name), unset[i + 2]})),
        measuredPair(two(i > 0, words[1], words[x * 4])),
        two(i > 0, box.Member(low), i % (i - 1) == 0),
        choose({i, x, i % (i - 1) + 1}),
    };
    for (std::size_t k = 0; k < std::size(failures); ++k) {
        const auto& [plain, table] = failures[k];
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Set(x, 1.0), Print(1), Print(choice), Print(2)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table)) << k;
        EXPECT_NE(run(plain).find("error"), std::string::npos) << k << ": " << run(plain);
    }
}

// A text that a choice picks, measured within calculations of ints and of doubles and within comparisons, agrees with
// the same choice that the table makes: chosen by a comparison, a calculation, a local int, a logical and a global, of
// locals, globals, literals, elements by a constant and an int, a parameter by reference, an element passed by
// reference, and a text that holds a NUL. An element out of range that is not chosen, and a choice out of range, fail
// as the table's do.
TEST(Operators, TextsChosenAndMeasuredInCalculationsAgreeWithTheTable) {
    Program program;
    const Expr global = program.Global(kTextType), names = program.Global(kTextType, {2}),
               pick = program.Global(kIntType);
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), flag = main.Local(kLogicalType), total = main.Local(kIntType),
               real = main.Local(kDoubleType), word = main.Local(kTextType), words = main.Local(kTextType, {3}),
               nul = main.Local(kTextType), kept = main.Local(kTextType), at = main.Local(kIntType);
    const auto two = ChoiceOfTwo;
    const auto choose = ChoiceAmong;
    const auto measured = [](const Expr& chosen) { return Cmd("取文本长度", chosen); };
    Sub& measures = program.AddSub();
    const Expr named = measures.Param(kTextType, kByRef), k = measures.Param(kIntType);
    Block measuring;
    for (const auto& [plain, table] : {two(k == 2, named, "ab"), choose({k % 2 + 1, "xyz", named})})
        measuring += Block{Print(k + measured(plain)), Print(k + measured(table))};
    measures.Body(measuring);
    const Block setUp{
        Set(word, "maple"),   Set(words[1], "fir"),       Set(words[2], "中文"),         Set(global, "sycamore"),
        Set(names[1], "oak"), Set(names[2], "hornbeams"), Set(nul, Cmd("字符", 0) + "z")};
    Block block = setUp;
    for (const int whole : {1, 2, 3}) {
        block += Block{Set(i, whole), Set(flag, i != 2), Set(pick, i % 2 + 1)};
        const std::pair<Expr, Expr> choices[] = {
            two(i == 2, word, words[1]),
            choose({i, global, words[i], "pine"}),
            choose({i % 3 + 1, names[1], word, names[2]}),
            two(flag, nul, word),
            choose({pick, words[3], names[i % 2 + 1]}),
        };
        for (const auto& [plain, table] : choices) {
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, i), Set(total, total + measured(choice)), Print(total)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(total, i), Set(total, total * 2 + measured(choice) - i), Print(total)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.5), Set(real, real + measured(choice)), Print(real)};
            for (const Expr& choice : {plain, table})
                block += Block{Set(real, 0.25), Set(real, real * 2 + measured(choice)), Print(real)};
            block += Block{Print(measured(plain) > 3), Print(measured(table) > 3), Print(i < measured(plain)),
                           Print(i < measured(table))};
            for (const Expr& target : {kept, global})
                block += Block{Set(target, plain), Print(target), Set(target, table), Print(target)};
            block += setUp;
        }
        block += Block{measures(word, i), measures(words[2], i), measures(global, i)};
    }
    ExpectPairsAgree(program, block, 150);
    Block fixed = setUp;
    fixed += Block{Set(i, 2),
                   Set(flag, false),
                   Set(total, 1),
                   Set(total, total + measured(two(i == 2, word, words[1]).first)),
                   Set(real, 0.5),
                   Set(real, real + measured(choose({i, global, words[i], "pine"}).first)),
                   Print(total, real, measured(choose({i + 1, names[1], word, names[2]}).first) * 2,
                         measured(two(flag, nul, global).first) > 7)};
    EXPECT_EQ(Summary(program.Run(fixed)), R"(6 4.5 18.0 true)");
    // A text chosen into a variable is its own: the variable that it came from, changed afterwards, leaves it alone.
    fixed = setUp;
    fixed += Block{Set(i, 2),          Set(kept, two(i == 2, word, words[1]).first),
                   Set(word, "ash"),   Set(global, choose({i, global, words[i], "pine"}).first),
                   Set(words[2], "x"), Print(kept, global, word, words[2])};
    EXPECT_EQ(Summary(program.Run(fixed)), R"("maple" "中文" "ash" "x")");

    // An element out of range fails, chosen or not, by an index that a calculation, a variable or a constant gives; a
    // choice out of range fails as 多项选择 does where a joined text is among its arguments.
    const std::pair<Expr, Expr> failures[] = {
        two(i == 1, word, words[i + 5]),
        two(i == 1, word, words[at]),
        choose({i, names[1], names[at]}),
        two(i > 1, words[9], global),
        {choose({i + 5, word, global}).first, choose({i + 5, word, global + ""}).first},
        {choose({i - 1, word, global}).first, choose({i - 1, word, global + ""}).first},
    };
    for (const auto& [plain, table] : failures) {
        const auto run = [&](const Expr& choice) {
            return Summary(program.Run({Set(i, 1), Set(at, 4), Set(total, 1), Print(1),
                                        Set(total, total + measured(choice)), Print(total), Print(2)},
                                       {.mayFail = true}));
        };
        const auto store = [&](const Expr& choice) {
            return Summary(
                program.Run({Set(i, 1), Set(at, 4), Print(1), Set(kept, choice), Print(kept)}, {.mayFail = true}));
        };
        EXPECT_EQ(run(plain), run(table));
        EXPECT_NE(run(plain).find("error"), std::string::npos) << run(plain);
        EXPECT_EQ(store(plain), store(table));
        EXPECT_NE(store(plain).find("error"), std::string::npos) << store(plain);
    }
}

// An element or a member read alone keeps its type, an element by a constant, a variable and a calculated index, one
// index or two, and a member of a record and of an element of records, where a command gives back a number of its
// argument's type, on both roads: a byte negated has its top bit flipped, and an int 0 negated stays an int. A member
// of an element out of range fails as the copy's does.
TEST(Operators, ElementsAndMembersKeepTheirTypesAsArguments) {
    BesideACopy beside;
    Sub& main = beside.program.Main();
    RecordType& record = beside.program.AddRecordType();
    const Expr i = main.Local(kIntType);
    struct Kind {
        TypeCode type;
        Expr number;
        const char *negated, *absolute;
    };
    const Kind kinds[] = {{kByteType, 200, "72b", "200b"},
                          {kShortType, -300, "300s", "300s"},
                          {kIntType, 0, "0", "0"},
                          {kLongType, Long((1LL << 53) + 1), "-9007199254740993L", "9007199254740993L"},
                          {kFloatType, Float(0.5f), "-0.5f", "0.5f"},
                          {kDoubleType, 2.5, "-2.5", "2.5"}};
    std::vector<Id> members;
    for (const Kind& kind : kinds) members.push_back(record.Member(kind.type));
    const Expr one = main.Local(record.type), many = beside.program.Global(record.type, {3});
    Block block = {Set(i, 1)};
    Lines expected;
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const Kind& kind = kinds[k];
        const Expr row = main.Local(kind.type, {3}), grid = beside.program.Global(kind.type, {2, 2});
        const Expr member = one.Member(members[k]), inMany = many[2].Member(members[k]);
        block += {Set(row[2], kind.number), Set(grid[1][2], kind.number), Set(member, kind.number),
                  Set(inMany, kind.number)};
        for (const Expr& part : {row[2], row[i + 1], row[i - -1], grid[1][2], grid[i][i + 1], member, inMany,
                                 many[i + 1].Member(members[k])}) {
            for (const CommandsOf& of : {beside.ours, beside.copied}) {
                block += Print(of(kNegate, {part}), of(kAbsolute, {part}));
                expected.insert(expected.end(), {kind.negated, kind.absolute});
            }
        }
    }
    EXPECT_EQ(beside.program.Run(block).printed, expected);

    const auto run = [&](const CommandsOf& of) {
        return Summary(beside.program.Run({Set(i, 5), Print(1), Print(of(kAbsolute, {many[i].Member(members[2])}))},
                                          {.mayFail = true}));
    };
    EXPECT_EQ(run(beside.ours), run(beside.copied));
    EXPECT_NE(run(beside.ours).find("error"), std::string::npos) << run(beside.ours);
}

// 负, 取绝对值, 取整, 绝对取整 and the bit commands within calculations agree with the copy, as a value, stored into an
// int, as what a command of doubles is given and as a condition: 负 and 取绝对值 of an int at its least value and at
// 0, which stays an int where a double would be -0, of doubles, of a calculation and of the other types, which keep
// theirs (a byte negated has its top bit flipped); 取整 and 绝对取整 of negative halves and of other types; the bit
// commands of negatives, of doubles beyond the ints, beyond the longs and not a number, of a long, whose result is a
// long, of a byte inverted, which stays a byte, and of three numbers.
TEST(Operators, CommandsOfOneNumberAndBitsWithinCalculationsAgreeWithTheCommands) {
    constexpr Id kTruncate = 25, kInvertBits = 48, kAndBits = 49, kOrBits = 50, kXorBits = 51, kGreater = 41;
    BesideACopy beside;
    Sub& main = beside.program.Main();
    const Expr k = main.Local(kIntType), x = main.Local(kDoubleType), narrow = main.Local(kShortType),
               small = main.Local(kByteType), wide = main.Local(kLongType), single = main.Local(kFloatType),
               values = main.Local(kIntType, {3}), total = main.Local(kDoubleType), whole = main.Local(kIntType);
    const auto calculations = [&](const CommandsOf& of) {
        const auto negated = [&](const Expr& number) { return of(kNegate, {number}); };
        const auto absolute = [&](const Expr& number) { return of(kAbsolute, {number}); };
        return std::vector<Expr>{
            of(kAdd, negated(k), 1),
            of(kMultiply, negated(k), 1),
            of(kAdd, negated(x), k),
            of(kSubtract, negated(of(kSubtract, k, x)), 0.5),
            of(kAdd, negated(negated(k)), values[2]),
            of(kAdd, negated(narrow), 1),
            of(kAdd, negated(small), 1),
            of(kAdd, negated(wide), 1),
            of(kAdd, negated(single), 1),
            of(kAdd, negated(3), negated(-2.5)),
            of(kAdd, absolute(k), 1),
            of(kMultiply, absolute(x), k),
            of(kAdd, absolute(negated(k)), absolute(of(kSubtract, k, 9))),
            of(kAdd, absolute(small), absolute(narrow)),
            of(kAdd, of(kFloor, {of(kDivide, k, 2)}), 1),
            of(kMultiply, of(kTruncate, {of(kDivide, k, 2)}), 1),
            of(kSubtract, of(kFloor, {x}), of(kTruncate, {x})),
            of(kMultiply, of(kTruncate, {x}), 1),
            of(kAdd, of(kFloor, {single}), of(kTruncate, {wide})),
            of(kAdd, of(kFloor, {values[2]}), of(kTruncate, {narrow})),
            of(kAdd, of(kAndBits, {k, 255}), 1),
            of(kAdd, of(kOrBits, {x, k}), 1),
            of(kSubtract, of(kXorBits, {k, x, 7}), 1),
            of(kAdd, of(kAndBits, {of(kMultiply, x, 1e10), -1}), 0),
            of(kAdd, of(kXorBits, {of(kMultiply, x, 1e30), k}), 0),
            of(kAdd, of(kOrBits, {wide, k}), 0),
            of(kAdd, of(kAndBits, {small, narrow}), 0),
            of(kAdd, of(kInvertBits, {k}), 0),
            of(kAdd, of(kInvertBits, {x}), 0),
            of(kAdd, of(kInvertBits, {small}), 0),
            of(kAdd, of(kInvertBits, {of(kAndBits, {negated(k), 4095})}), k),
            of(kAdd, of(kOrBits, {single, 1}), 0),
            // Steps of ints of no shape of their own, which give way where an operation leaves the ints, at a
            // quotient that is no whole number and at a long that no int holds.
            of(kAdd, of(kAndBits, {of(kMultiply, k, 3), 1023}), of(kXorBits, {of(kAndBits, {k, 255}), 85})),
            of(kSubtract, of(kSubtract, of(kAdd, k, narrow), small), k),
            of(kAdd, of(kAndBits, {of(kInvertBits, {k}), 6}), negated(k)),
            of(kSubtract, of(kXorBits, {k, 5}), absolute(k)),
            of(kAdd, of(kDivide, of(kAndBits, {k, 7}), 2), 1),
            of(kAdd, of(kSubtract, wide, k), of(kAndBits, {k, 1})),
            of(kSubtract, of(kAdd, of(kOrBits, {k, 6}), 0.5), k),
            // Numbers of the call's own after its first operand, whole ones as they are and another as it is cut,
            // and before it.
            of(kAdd, of(kXorBits, {of(kAndBits, {k, 12}), 4.0}), of(kOrBits, {x, -8, k})),
            of(kSubtract, of(kAndBits, {x, 6.75}), of(kXorBits, {255, k})),
            of(kMultiply, of(kOrBits, {of(kInvertBits, {k}), 6, values[2]}), 2),
        };
    };
    const std::vector<Expr> ours = calculations(beside.ours), copied = calculations(beside.copied);
    struct Numbers {
        int k;
        Expr x;
    };
    const Numbers numbers[] = {{0, -2.5},
                               {std::numeric_limits<int>::min(), -0.5},
                               {-7, 3.75},
                               {std::numeric_limits<int>::max(), Cmd("求平方根", -1)}};
    Block block;
    for (const auto& [integer, real] : numbers) {
        block += Block{Set(k, integer),
                       Set(x, real),
                       Set(narrow, -32768),
                       Set(small, 200),
                       Set(wide, Long((1LL << 40) + 3)),
                       Set(single, Float(-2.5f)),
                       Set(values[2], integer)};
        for (std::size_t i = 0; i < ours.size(); ++i) {
            block += Block{Set(total, ours[i]),
                           Print(total),
                           Set(total, copied[i]),
                           Print(total),
                           Set(whole, ours[i]),
                           Print(whole),
                           Set(whole, copied[i]),
                           Print(whole),
                           Print(ours[i]),
                           Print(copied[i]),
                           Print(Cmd("求次方", ours[i], -1)),
                           Print(Cmd("求次方", copied[i], -1)),
                           IfElse(beside.ours(kGreater, ours[i], k), Print(true), Print(false)),
                           Print(beside.copied(kGreater, copied[i], k))};
        }
    }
    ExpectPairsAgree(beside.program, block, 500);
}

// The bit commands standing alone, of two operands or three, nested and within products, agree with the copy stored
// into each type of variable, element and member, compared in a condition and as a loop's bound, and returned: of
// ints, doubles with a fraction and beyond the ints, shorts, bytes, elements of one index and of three, members, and
// of a long and a float, whose results the command gives. An operand that fails fails as the copy's does.
TEST(Operators, BitCommandsAloneAgreeWithTheCommands) {
    constexpr Id kInvertBits = 48, kAndBits = 49, kOrBits = 50, kXorBits = 51, kEqual = 38, kGreater = 41;
    BesideACopy beside;
    Program& program = beside.program;
    Sub& main = program.Main();
    RecordType& record = program.AddRecordType();
    const Id ofInt = record.Member(kIntType), ofShort = record.Member(kShortType),
             ofDouble = record.Member(kDoubleType), ofLong = record.Member(kLongType);
    const Expr k = main.Local(kIntType), m = main.Local(kIntType), x = main.Local(kDoubleType),
               narrow = main.Local(kShortType), small = main.Local(kByteType), wide = main.Local(kLongType),
               single = main.Local(kFloatType), values = main.Local(kIntType, {3}),
               shorts = program.Global(kShortType, {2}), reals = main.Local(kDoubleType, {2}),
               cube = program.Global(kIntType, {2, 2, 2}), one = main.Local(record.type),
               many = program.Global(record.type, {2});
    const Expr targets[] = {main.Local(kIntType),
                            main.Local(kShortType),
                            main.Local(kByteType),
                            main.Local(kLongType),
                            main.Local(kDoubleType),
                            main.Local(kFloatType),
                            values[3],
                            shorts[1],
                            reals[1],
                            one.Member(ofInt),
                            many[2].Member(ofLong),
                            cube[2][1][2]};
    // Returned by a subroutine of ints and by one of doubles, beside the copy's.
    std::vector<Sub*> returning;
    for (const CommandsOf& of : {beside.ours, beside.copied}) {
        Sub& bits = program.AddSub(kIntType);
        const Expr p = bits.Param(kIntType), q = bits.Param(kShortType);
        bits.Body(Return(of(kXorBits, {of(kAndBits, {p, 255}), q})));
        Sub& real = program.AddSub(kDoubleType);
        const Expr r = real.Param(kIntType);
        real.Body(Return(of(kOrBits, {r, 1})));
        returning.insert(returning.end(), {&bits, &real});
    }
    const auto calculations = [&](const CommandsOf& of) {
        const auto andOf = [&](const Expr& a, const Expr& b) { return of(kAndBits, {a, b}); };
        return std::vector<Expr>{
            of(kOrBits, {of(kMultiply, andOf(k, 255), 256), andOf(of(kMultiply, k, 7), 255)}),
            of(kXorBits, {k, m}),
            of(kXorBits, {k, m, 0x5A5A}),
            andOf(k, 1),
            of(kInvertBits, {k}),
            of(kInvertBits, {of(kXorBits, {andOf(k, m), of(kOrBits, {m, 3})})}),
            of(kOrBits, {of(kMultiply, andOf(k, 15), andOf(m, 15)), 1}),
            of(kAndBits, {of(kMultiply, k, m), -1}),
            of(kXorBits, {x, k}),
            of(kAndBits, {x, 6.75}),
            of(kOrBits, {of(kMultiply, x, 1e10), 1}),
            of(kXorBits, {narrow, small, k}),
            andOf(narrow, 0xFF),
            of(kOrBits, {values[2], m}),
            of(kXorBits, {shorts[2], values[1]}),
            of(kAndBits, {reals[2], k}),
            of(kOrBits, {cube[1][2][2], k}),
            of(kXorBits, {one.Member(ofShort), many[1].Member(ofDouble), k}),
            of(kOrBits, {one.Member(ofInt), 1}),
            of(kAndBits, {wide, k}),
            of(kXorBits, {many[1].Member(ofLong), 7}),
            of(kOrBits, {single, k}),
            of(kInvertBits, {small}),
            of(kInvertBits, {shorts[2]}),
            of(kInvertBits, {one.Member(ofShort)}),
        };
    };
    const std::vector<Expr> ours = calculations(beside.ours), copied = calculations(beside.copied);
    const Expr passes = main.Local(kIntType), j = main.Local(kIntType);
    struct Numbers {
        int k, m;
        Expr x;
    };
    const Numbers numbers[] = {{0, 0, -2.5},
                               {std::numeric_limits<int>::min(), -1, 3.75},
                               {-7, 12345, 1e30},
                               {std::numeric_limits<int>::max(), 40000, Cmd("求平方根", -1)}};
    Block block;
    for (const auto& [first, second, number] : numbers) {
        block += Block{Set(k, first),
                       Set(m, second),
                       Set(x, number),
                       Set(narrow, -32768),
                       Set(small, 200),
                       Set(wide, Long((1LL << 40) + 3)),
                       Set(single, Float(-2.5f)),
                       Set(values[1], first),
                       Set(values[2], second),
                       Set(shorts[2], 1234),
                       Set(reals[2], number),
                       Set(cube[1][2][2], second),
                       Set(one.Member(ofShort), -5),
                       Set(one.Member(ofInt), first),
                       Set(many[1].Member(ofDouble), 2.5),
                       Set(many[1].Member(ofLong), Long((1LL << 36) + 1))};
        for (std::size_t i = 0; i < ours.size(); ++i) {
            for (const Expr& target : targets)
                block += Block{Set(target, ours[i]), Print(target), Set(target, copied[i]), Print(target)};
            block += Block{Print(ours[i]),
                           Print(copied[i]),
                           IfElse(ours[i] == 1, Print(true), Print(false)),
                           Print(beside.copied(kEqual, copied[i], 1)),
                           IfElse(ours[i] > k, Print(true), Print(false)),
                           Print(beside.copied(kGreater, copied[i], k)),
                           Set(passes, 0),
                           Count(beside.ours(kAndBits, {ours[i], 7}), j, Set(passes, passes + 1)),
                           Print(passes),
                           Set(passes, 0),
                           Count(beside.copied(kAndBits, {copied[i], 7}), j, Set(passes, passes + 1)),
                           Print(passes)};
        }
        block += Block{Print((*returning[0])(k, narrow)), Print((*returning[2])(k, narrow)), Print((*returning[1])(k)),
                       Print((*returning[3])(k))};
    }
    ExpectPairsAgree(program, block, 1000);

    // An element out of its array fails in the bit command as in the copy.
    const auto failing = [&](const CommandsOf& of) {
        return Summary(
            program.Run({Set(k, 5), Print(1), Set(m, of(kOrBits, {values[k], 1})), Print(m)}, {.mayFail = true}));
    };
    EXPECT_EQ(failing(beside.ours), failing(beside.copied));
    EXPECT_NE(failing(beside.ours).find("error"), std::string::npos) << failing(beside.ours);
}

// The bit commands standing alone of shorts and bytes that are globals, parameters by value and by reference, members
// of elements and elements that a parameter names, of a double beyond the ints inverted, and in a recursion, stored
// into ints and floats beside the copy's.
TEST(Operators, BitCommandsAloneOfAnyPlaceAgreeWithTheCommands) {
    constexpr Id kInvertBits = 48, kAndBits = 49, kOrBits = 50, kXorBits = 51;
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& record = program.AddRecordType();
    const Id ofShort = record.Member(kShortType), ofByte = record.Member(kByteType);
    const Expr gs = program.Global(kShortType), gb = program.Global(kByteType), gx = program.Global(kDoubleType),
               many = program.Global(record.type, {2}), shorts = program.Global(kShortType, {2}),
               at = program.Global(kIntType);
    const auto cases = [&](const CommandsOf& of) {
        Sub& bits = program.AddSub(kIntType);
        const Expr s = bits.Param(kShortType), b = bits.Param(kByteType), rs = bits.Param(kShortType, kByRef),
                   rb = bits.Param(kByteType, kByRef), array = bits.Param(kShortType, kByRef | kArray),
                   n = bits.Param(kIntType), box = bits.Param(record.type, kByRef), whole = bits.Local(kIntType),
                   single = bits.Local(kFloatType);
        bits.Body({Set(whole, of(kXorBits, {s, b, rs})), Print(whole), Set(single, of(kOrBits, {rb, array[2], n})),
                   Print(single), Set(whole, of(kAndBits, {array[1], s})), Print(whole),
                   Set(whole, of(kInvertBits, {rs})), Print(whole),
                   Set(single, of(kXorBits, {box.Member(ofShort), box.Member(ofByte), n})), Print(single),
                   If(n > 0, Print(bits(rs, rb, s, b, array, n - 1))), Return(of(kOrBits, {s, rb}))});
        Sub& any = program.AddSub();
        const Expr given = any.Param(kAnyType);
        any.Body(Print(given));
        Sub& main = program.Main();
        const Expr i = main.Local(kIntType), f = main.Local(kFloatType), truth = main.Local(kLogicalType),
                   text = main.Local(kTextType);
        return std::vector<Block>{
            {Set(truth, of(kAndBits, {gs, 1})), Print(truth)},
            {Set(truth, of(kAndBits, {gx, 1})), Print(truth)},
            {Set(text, of(kOrBits, {gs, gb})), Print(text)},
            {Set(text, of(kXorBits, {gx, 5})), Print(text)},
            {any(of(kOrBits, {gs, gb})), any(of(kAndBits, {gx, 7})), any(of(kInvertBits, {gb}))},
            {Print(Cmd("到文本", of(kOrBits, {gs, gb})), Cmd("到文本", of(kAndBits, {gx, 7})))},
            {Set(i, of(kAndBits, {gs, gb})), Print(i), Set(f, of(kXorBits, {gs, gb, 1})), Print(f)},
            {Set(i, of(kOrBits, {many[at].Member(ofShort), many[at + 1].Member(ofByte)})), Print(i),
             Set(f, of(kAndBits, {many[at + 1].Member(ofShort), -1})), Print(f)},
            {Set(i, of(kInvertBits, {gx})), Print(i), Set(f, of(kInvertBits, {gx})), Print(f),
             Set(i, of(kOrBits, {gx, 1})), Print(i)},
            {Print(bits(gs, gb, gs, gb, shorts, 2, many[2]), gs, gb)},
            {Print(
                bits(many[1].Member(ofShort), Byte(7), shorts[at], many[at + 1].Member(ofByte), shorts, 1, many[at]))},
            {Set(i, of(kOrBits, {shorts[at + 5], 1})), Print(i)},
        };
    };
    const Block setUp = {Set(gs, Short(-2)),
                         Set(gb, Byte(250)),
                         Set(gx, -3e9),
                         Set(many[1].Member(ofShort), Short(0x7ff0)),
                         Set(many[2].Member(ofByte), Byte(0x81)),
                         Set(many[2].Member(ofShort), Short(-32768)),
                         Set(shorts[1], Short(0x0f0f)),
                         Set(shorts[2], Short(-256)),
                         Set(at, 1)};
    ExpectBlocksAgree(program, setUp, cases(beside.ours), cases(beside.copied));
}

// Two reads, each with numbers of its own, combined (`1 + k % 7 * 0.01`, `(x - 1) * (k + 2)`), agree with the copy as
// a value stored into a double, a float and a long, as an argument and as a condition: of doubles, ints, a long and a
// float, where the ints leave their range, and where a number of a read divides by 0, which fails as the copy does.
TEST(Operators, TwoReadsWithNumbersOfTheirOwnAgreeWithTheCommands) {
    BesideACopy beside;
    Sub& main = beside.program.Main();
    const Expr x = main.Local(kDoubleType), k = main.Local(kIntType), wide = main.Local(kLongType),
               total = main.Local(kDoubleType), level = main.Local(kFloatType), into = main.Local(kFloatType),
               twin = main.Local(kFloatType), big = main.Local(kLongType);
    const auto calculations = [&](const CommandsOf& of) {
        return std::vector<Expr>{
            of(kAdd, 1, of(kMultiply, of(kRemainder, k, 7), 0.01)),
            of(kAdd, level, of(kMultiply, of(kRemainder, k, 4), 0.25)),
            of(kMultiply, of(kSubtract, level, 0.5), of(kAdd, x, 3)),
            of(kMultiply, of(kSubtract, x, 1), of(kAdd, k, 2)),
            of(kSubtract, of(kDivide, of(kAdd, x, 0.5), 4), of(kMultiply, of(kSubtract, k, 3), 2.5)),
            of(kAdd, of(kMultiply, wide, 3), of(kRemainder, of(kMultiply, k, 2147483647), 10)),
            of(kDivide, x, of(kSubtract, of(kMultiply, k, 2), 1)),
        };
    };
    const std::vector<Expr> ours = calculations(beside.ours), copied = calculations(beside.copied);
    Block block;
    // Floats whose six-digit reading shows, negative, large and tiny.
    const std::tuple<double, int, float> values[] = {
        {2.75, 12, 0.1000001f}, {-6.5, -3, -7.75f}, {1e6, 40'000, 3e38f}, {0.001, 1, -1e-30f}};
    for (const auto& [real, whole, fraction] : values) {
        block += Block{Set(x, real), Set(k, whole), Set(wide, Long((1LL << 40) + 1)), Set(level, Float(fraction))};
        for (std::size_t i = 0; i < ours.size(); ++i) {
            block += Block{Set(total, ours[i]), Print(total), Set(total, copied[i]), Print(total),
                           // Floats that show alike may differ, as floats compared with each other tell.
                           Set(into, ours[i]), Set(twin, copied[i]), Print(into), Print(twin),
                           Print(beside.copied(38, into, twin)), Print(true), Set(big, ours[i]), Print(big),
                           Set(big, copied[i]), Print(big), Print(ours[i]), Print(copied[i]),
                           Print(Cmd("求平方根", ours[i])), Print(Cmd("求平方根", copied[i])),
                           IfElse(beside.ours(41, ours[i], beside.ours(kSubtract, k, 1)), Print(true), Print(false)),
                           Print(beside.copied(41, copied[i], beside.copied(kSubtract, k, 1)))};
        }
    }
    ExpectPairsAgree(beside.program, block, 40);
    const auto divided = [&](const CommandsOf& of) {
        return Summary(beside.program.Run(
            {Print(1), Set(x, 2), Set(k, 0), Set(total, of(kAdd, x, of(kDivide, of(kAdd, k, 1), 0))), Print(total)},
            {.mayFail = true}));
    };
    EXPECT_EQ(divided(beside.ours), divided(beside.copied));
    EXPECT_NE(divided(beside.ours).find("error"), std::string::npos);
}

// The command that draws random numbers is no such term: a statement that gives way draws once, as the general road
// does.
TEST(Operators, ARandomNumberIsDrawnOnceInAStatementThatGivesWay) {
    Program program;
    Sub& main = program.Main();
    const Expr n = main.Local(kIntType);
    const Expr draw = Cmd("取随机数", 1, 1000);
    const Outcome drawn = program.Run({Cmd("置随机数种子", 7), Set(n, draw + 2147483647), Print(draw)});
    const Outcome sequence = program.Run({Cmd("置随机数种子", 7), draw, Print(draw)});
    EXPECT_EQ(drawn.printed, sequence.printed);
}

// A calculation or comparison of a read with a number, or of two reads, runs as steps made for its shape and
// operation: of variables of each number type, a member and parameters of each number type, in a value and in what a
// subroutine returns. Where a read holds no number that a double holds, it gives way; either way it agrees with the
// commands.
TEST(Operators, ReadsWithANumberOrEachOtherAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    RecordType& point = program.AddRecordType();
    const Expr member = main.Local(point.type).Member(point.Member(kDoubleType));
    const std::pair<Expr, Expr> held[] = {{main.Local(kIntType), 7},
                                          {program.Global(kDoubleType), -2.5},
                                          {main.Local(kLongType), Long((1LL << 40) + 3)},
                                          {main.Local(kFloatType), Float(0.1f)},
                                          {main.Local(kShortType), Short(-300)},
                                          {program.Global(kByteType), Byte(200)},
                                          {main.Local(kDoubleType), 0},
                                          {member, 1e300},
                                          {main.Local(kIntType), 2147483647},
                                          {main.Local(kLongType), Long((1LL << 62) + 1)}};
    Block block;
    std::vector<Expr> reads, operands = {2.5, 3, Double(-0.0)};
    for (const auto& [variable, value] : held) {
        block += Set(variable, value);
        reads.push_back(variable), operands.push_back(variable);
    }
    // Parameters of each number type, given a value of it, of which the last long is more than a double holds.
    const std::pair<TypeCode, const Expr&> passed[] = {{kIntType, held[0].first},   {kDoubleType, held[1].first},
                                                       {kIntType, held[8].first},   {kLongType, held[2].first},
                                                       {kFloatType, held[3].first}, {kShortType, held[4].first},
                                                       {kLongType, held[9].first}};
    for (const int command : {15, 16, 17, 18, 19, 20, 38, 39, 40, 41, 42, 43}) {
        // What a subroutine returns of its parameter with a number and with another.
        for (const auto& [type, given] : passed) {
            const TypeCode returned = command >= 38 ? kLogicalType : kDoubleType;
            Sub& withNumber = program.AddSub(returned);
            const Expr p = withNumber.Param(type);
            withNumber.Body(Return(CallRecord(command, 0, {p, 0.75})));
            Sub& withOther = program.AddSub(returned);
            const Expr a = withOther.Param(type), b = withOther.Param(kDoubleType);
            withOther.Body(Return(CallRecord(command, 0, {a, b})));
            Sub& numberFirst = program.AddSub(returned);
            const Expr q = numberFirst.Param(type);
            numberFirst.Body(Return(CallRecord(command, 0, {0.75, q})));
            block += {Print(withNumber(given), CallRecord(command, general, {given, 0.75})),
                      Print(withOther(given, held[1].first), CallRecord(command, general, {given, held[1].first})),
                      Print(numberFirst(given), CallRecord(command, general, {0.75, given}))};
        }
        for (const Expr& a : reads) {
            for (const Expr& b : operands) {
                const Block both = Print(CallRecord(command, 0, {a, b}), CallRecord(command, general, {a, b}));
                block += command >= 16 && command <= 18 ? If(b * 1e20 != 0, both) : both;
            }
        }
    }
    // Three reads, the first two combined first and the last two first, by each calculation and then by one that
    // divides by nothing, whose reads are no 0.
    const Expr three[] = {reads[0], reads[1], reads[2], reads[4], reads[3]};
    for (const int first : {15, 16, 17, 18, 19, 20}) {
        for (const int then : {15, 19, 20}) {
            for (std::size_t i = 0; i + 2 < std::size(three); ++i) {
                const Expr &a = three[i], &b = three[i + 1], &c = three[i + 2];
                block += {Print(CallRecord(then, 0, {CallRecord(first, 0, {a, b}), c}),
                                CallRecord(then, general, {CallRecord(first, general, {a, b}), c})),
                          Print(CallRecord(then, 0, {a, CallRecord(first, 0, {b, c})}),
                                CallRecord(then, general, {a, CallRecord(first, general, {b, c})}))};
            }
        }
    }
    ExpectPairsAgree(program, block, 1000);
}

// Statements on plain ints take the statement loop's own short cut, which gives way to the commands wherever a
// result leaves the ints. Either way every statement agrees with the commands of the general library.
TEST(Operators, StatementsOnIntsAgreeWithTheCommands) {
    const int numbers[] = {0, -1, 7, -2147483647 - 1, 2147483647, 46341, 3};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Block block;
    std::vector<Expr> variables;
    for (const int number : numbers) block += Set(variables.emplace_back(program.Global(kIntType)), number);
    const Expr fast = program.Global(kIntType), slow = program.Global(kIntType), cells = program.Global(kIntType, {2}),
               i = program.Global(kIntType), passes = program.Global(kIntType), grid = program.Global(kIntType, {2, 3}),
               j = program.Global(kIntType);
    RecordType& tally = program.AddRecordType();
    const Expr member = program.Global(tally.type).Member(tally.Member(kIntType));
    const auto both = [&](int command, const Expr& a, const Expr& b) {
        return std::pair{CallRecord(command, 0, {a, b}), CallRecord(command, general, {a, b})};
    };
    // Three ints with two operations, also as what a subroutine returns.
    Sub& quickly = program.AddSub(kIntType);
    Sub& generally = program.AddSub(kIntType);
    for (Sub* sub : {&quickly, &generally}) {
        const Expr p = sub->Param(kIntType), q = sub->Param(kIntType), r = sub->Param(kIntType);
        const int library = sub == &quickly ? 0 : general;
        sub->Body(Return(CallRecord(20, library, {CallRecord(15, library, {p, q}), r})));
    }
    // Each calculation is also bound to an int parameter, which binds calculations of ints on ints.
    Sub& echo = program.AddSub(kIntType);
    echo.Body(Return(echo.Param(kIntType)));
    for (std::size_t x = 0; x < std::size(numbers); ++x) {
        for (std::size_t y = 0; y < std::size(numbers); ++y) {
            const Expr a = variables[x], b = y % 2 ? Expr(numbers[y]) : variables[y];
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                if (command >= 16 && command <= 18 && numbers[y] == 0) continue;
                const auto [quick, commanded] = both(command, a, b);
                block += {Set(fast, quick),
                          Set(slow, commanded),
                          Print(fast, slow),
                          Print(echo(quick), echo(commanded)),
                          Set(cells[1], CallRecord(19, 0, {quick, b})),
                          Set(cells[2], CallRecord(19, 0, {commanded, b})),
                          Print(cells[1], cells[2])};
                // Elements by a calculated index, as terms and as targets.
                const Expr generalIndex = cells[CallRecord(19, general, {i, 1})];
                block += {Set(i, 1),
                          Set(cells[1], a),
                          Set(cells[2], b),
                          Set(fast, CallRecord(command, 0, {cells[i % 2 + 1], b})),
                          Set(slow, CallRecord(command, general, {generalIndex, b})),
                          Print(fast, slow),
                          Set(cells[i + 1], CallRecord(command, 0, {cells[i], b})),
                          Set(cells[1], CallRecord(command, general, {cells[1], b})),
                          Print(cells[1], cells[2])};
                // Elements by two indexes, as terms in each place and as targets, beside the same cells read and
                // stored by the commands.
                block += {Set(j, 3),
                          Set(grid[i + 1][j], quick),
                          Set(grid[1][j], commanded),
                          Print(grid[2][3], grid[1][3]),
                          Set(fast, CallRecord(command, 0, {grid[i + 1][j], b})),
                          Set(slow, CallRecord(command, general, {grid[2][3], b})),
                          Print(fast, slow),
                          Set(fast, CallRecord(20, 0, {b, grid[i + 1][3]})),
                          Set(slow, CallRecord(20, general, {b, grid[2][3]})),
                          Print(fast, slow),
                          Set(grid[i][2], CallRecord(19, 0, {quick, a})),
                          Set(grid[1][1], CallRecord(19, general, {commanded, a})),
                          Print(grid[1][2], grid[1][1]),
                          Set(grid[2][j], CallRecord(19, 0, {grid[i][2], 7})),
                          Set(grid[2][1], CallRecord(19, general, {grid[1][1], 7})),
                          Print(grid[2][3], grid[2][1]),
                          IfElse(CallRecord(41, 0, {grid[i][2], b}), Print(true), Print(false)),
                          Print(CallRecord(41, general, {grid[1][1], b}))};
            }
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                const auto [quick, commanded] = both(command, a, b);
                block += {IfElse(quick, Print(true), Print(false)), Print(commanded), Print(quick, commanded)};
            }
            const int third = numbers[(x + 2 * y) % std::size(numbers)];
            const Expr c = variables[(x + 2 * y) % std::size(numbers)];
            for (const int first : {15, 19, 20}) {
                for (const int second : {15, 18, 19, 20, 40}) {
                    if (second == 18 && third == 0) continue;
                    const auto [quick, commanded] = both(first, a, b);
                    const Expr thrice = CallRecord(second, 0, {quick, c}),
                               slowly = CallRecord(second, general, {commanded, c});
                    // The same with two numbers of its own.
                    const Expr withNumbers = CallRecord(second, 0, {CallRecord(first, 0, {a, numbers[y]}), third}),
                               numbered =
                                   CallRecord(second, general, {CallRecord(first, general, {a, numbers[y]}), third});
                    // Two terms combined, then with a number of its own.
                    const Expr withOne = CallRecord(second, 0, {quick, third}),
                               oneSlowly = CallRecord(second, general, {commanded, third});
                    if (second == 40) {
                        block += {IfElse(thrice, Print(true), Print(false)),
                                  Print(slowly),
                                  Print(thrice, slowly),
                                  Print(withNumbers, numbered),
                                  IfElse(withOne, Print(true), Print(false)),
                                  Print(oneSlowly),
                                  Print(withOne, oneSlowly)};
                    } else {
                        block += {Set(fast, thrice),
                                  Set(slow, slowly),
                                  Print(fast, slow),
                                  Print(echo(thrice), echo(slowly)),
                                  Print(echo(withNumbers), echo(numbered)),
                                  Set(fast, withOne),
                                  Set(slow, oneSlowly),
                                  Print(fast, slow),
                                  Print(echo(withOne), echo(oneSlowly))};
                    }
                    // The same with an element for each of the three terms in turn, also into a member, which
                    // is printed beside the variable.
                    block += {Set(i, 1), Set(cells[1], c)};
                    for (int where = 0; where < 3; ++where) {
                        for (int library : {0, general}) {
                            const Expr cell = library ? cells[1] : cells[i];
                            const Expr terms[] = {where == 0 ? cell : a, where == 1 ? cell : b, where == 2 ? cell : c};
                            const Expr three = CallRecord(second, library,
                                                          {CallRecord(first, library, {terms[0], terms[1]}), terms[2]});
                            block += second == 40 ? IfElse(three, Print(true), Print(false))
                                                  : Block{Set(fast, three), Print(fast), Set(member, three),
                                                          Print(member, fast)};
                        }
                    }
                }
            }
            block += Print(quickly(a, variables[y], c), generally(a, variables[y], c));
            if (x < 3 && y < 3) {
                const auto [quick, commanded] = both(19, a, b);
                for (const Expr& count : {quick, commanded}) {
                    block +=
                        {Set(passes, 0), Count(CallRecord(19, 0, {count, 3}), i, Set(passes, passes + 1)),
                         For(count, CallRecord(15, 0, {b, 2}), CallRecord(20, 0, {b, 1}), i, Set(passes, passes + 10)),
                         Print(CallRecord(15, 0, {i, 1000}) + passes)};
                }
            }
        }
    }

    // Shorts and bytes, as terms beside ints and numbers, and as targets, which keep the low bits of what they are
    // given: 32767 + 7 into a short, 200 * 2 into a byte.
    const int narrowNumbers[] = {0, -1, 7, -32768, 32767, 200, 3};
    Sub& main = program.Main();
    std::vector<Expr> narrow;
    std::vector<int> held;  // by each
    for (std::size_t n = 0; n < std::size(narrowNumbers); ++n) {
        const bool isByte = n % 3 == 2;
        const Expr variable = isByte  ? main.Local(kByteType)
                              : n % 2 ? program.Global(kShortType)
                                      : main.Local(kShortType);
        block += Set(narrow.emplace_back(variable), narrowNumbers[n]);
        held.push_back(isByte ? static_cast<std::uint8_t>(narrowNumbers[n])
                              : static_cast<std::int16_t>(narrowNumbers[n]));
    }
    const Expr shortFast = program.Global(kShortType), shortSlow = main.Local(kShortType),
               byteFast = main.Local(kByteType), byteSlow = program.Global(kByteType);
    for (std::size_t x = 0; x < std::size(narrowNumbers); ++x) {
        for (std::size_t y = 0; y < std::size(narrowNumbers); ++y) {
            const Expr a = narrow[x], b = y % 3 == 1 ? Expr(narrowNumbers[y]) : narrow[y], c = variables[(x + y) % 3];
            const int divisor = y % 3 == 1 ? narrowNumbers[y] : held[y];
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                if (command >= 16 && command <= 18 && divisor == 0) continue;
                const auto [quick, commanded] = both(command, a, b);
                const auto [thrice, slowly] =
                    std::pair{CallRecord(19, 0, {c, CallRecord(command, 0, {a, 2})}),
                              CallRecord(19, general, {c, CallRecord(command, general, {a, 2})})};
                block += {Set(fast, quick),       Set(slow, commanded),      Print(fast, slow),
                          Set(shortFast, quick),  Set(shortSlow, commanded), Print(shortFast, shortSlow),
                          Set(byteFast, quick),   Set(byteSlow, commanded),  Print(byteFast, byteSlow),
                          Set(shortFast, thrice), Set(shortSlow, slowly),    Print(shortFast, shortSlow),
                          Set(fast, thrice),      Set(slow, slowly),         Print(fast, slow)};
            }
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                const auto [quick, commanded] = both(command, a, b);
                const auto [withInt, withIntCommanded] = both(command, c, a);
                block += {IfElse(quick, Print(true), Print(false)), Print(commanded),
                          IfElse(withInt, Print(true), Print(false)), Print(withIntCommanded)};
            }
        }
    }

    // Elements of arrays of shorts and bytes, as terms and as targets, which keep the low bits of the ints stored into
    // them as their variables do.
    const Expr shortCells = program.Global(kShortType, {2}), byteCells = main.Local(kByteType, {2}),
               shortGrid = main.Local(kShortType, {3, 2}), byteGrid = program.Global(kByteType, {2, 2});
    for (const Expr& narrowGrid : {shortGrid, byteGrid}) {
        for (const int number : numbers) {
            block += {Set(i, 2),
                      Set(j, 2),
                      Set(narrowGrid[i][j], CallRecord(19, 0, {number, i})),
                      Set(narrowGrid[1][1], CallRecord(19, general, {number, i})),
                      Print(narrowGrid[2][2], narrowGrid[1][1]),
                      Set(fast, CallRecord(15, 0, {narrowGrid[i][j], 3})),
                      Set(slow, CallRecord(15, general, {narrowGrid[1][1], 3})),
                      Print(fast, slow)};
        }
    }
    for (const Expr& narrowCells : {shortCells, byteCells}) {
        for (std::size_t x = 0; x < std::size(numbers); ++x) {
            const Expr b = variables[(x + 1) % std::size(numbers)];
            block += {Set(i, 1), Set(narrowCells[i], variables[x]),
                      Set(narrowCells[2], CallRecord(19, general, {variables[x], 0})),
                      Print(narrowCells[1], narrowCells[2])};
            for (const int command : {15, 19, 20}) {
                block += {Set(fast, CallRecord(command, 0, {narrowCells[i], b})),
                          Set(slow, CallRecord(command, general, {narrowCells[1], b})),
                          Print(fast, slow),
                          Set(narrowCells[i + 1], CallRecord(command, 0, {b, narrowCells[i]})),
                          Set(narrowCells[1], CallRecord(command, general, {b, narrowCells[1]})),
                          Print(narrowCells[1], narrowCells[2])};
            }
            block += {IfElse(CallRecord(41, 0, {narrowCells[i], b}), Print(true), Print(false)),
                      Print(CallRecord(41, general, {narrowCells[1], b}))};
        }
    }

    // A loop whose variable is a short or a byte counts on from what the variable holds, which the body may change,
    // keeping the low bits, as the loop's command does with an element for its variable. The heads are flat, found by
    // steps, and general.
    const Expr shorts = program.Global(kShortType, {1}), bytes = main.Local(kByteType, {1}), sum = main.Local(kIntType),
               other = program.Global(kIntType), shortVariable = main.Local(kShortType),
               byteVariable = program.Global(kByteType);
    block += {Set(cells[1], 300), Set(cells[2], 32770)};
    const Expr counts[] = {300, cells[1], CallRecord(19, general, {300, 0})};
    const Expr tops[] = {32770, cells[2], CallRecord(19, general, {32770, 0})};
    for (const auto& [variable, element] : {std::pair{shortVariable, shorts[1]}, std::pair{byteVariable, bytes[1]}}) {
        for (std::size_t road = 0; road < std::size(counts); ++road) {
            const auto body = [&](const Expr& counted, const Expr& total) {
                return Block{Set(passes, passes + 1), Set(total, total + counted), If(passes == 5, Set(counted, 32767)),
                             If(passes == 9, Set(counted, -3))};
            };
            for (const auto& [counted, total] : {std::pair{variable, sum}, std::pair{element, other}}) {
                block += {Set(total, 0),
                          Set(passes, 0),
                          Count(counts[road], counted, body(counted, total)),
                          Set(passes, 0),
                          For(32760, tops[road], 3, counted, body(counted, total)),
                          Set(passes, 0),
                          For(tops[road], 250, -7, counted, body(counted, total))};
            }
            block += {Print(sum, other), Print(variable, element)};
        }
    }

    // Logicals compared by their truth, one of them not -1, as literals, variables and elements.
    const Expr truths = main.Local(kLogicalType, {3}), yes = program.Global(kLogicalType),
               no = main.Local(kLogicalType), odd = Embedded(kLogicalType, BytesOf(std::int16_t{1}));
    block += {Set(yes, true), Set(truths[1], true), Set(truths[3], odd), Set(i, 3)};
    const Expr logicals[] = {yes, no, truths[1], truths[2], truths[i], true, false, odd};
    const Expr copies = program.Global(kLogicalType, {3}), copy = main.Local(kLogicalType), at = narrow[6];
    for (const Expr& a : logicals) {
        for (const Expr& b : logicals) {
            for (const int command : {38, 39}) {
                const auto [quick, commanded] = both(command, a, b);
                block += {IfElse(quick, Print(true), Print(false)),
                          Print(commanded),
                          Print(quick),
                          Print(commanded),
                          Set(passes, 0),
                          While(quick, {Set(passes, passes + 1), Cmd("跳出循环")}),
                          Print(passes),
                          IfElse(commanded, Print(1), Print(0))};
            }
        }
        // Copied into an element, by a short index, and into a variable, then compared with what they came from.
        block += {Set(copies[at], a),
                  Set(copy, copies[at]),
                  Print(copies[3]),
                  Print(a),
                  Print(copy),
                  Print(a),
                  IfElse(CallRecord(38, 0, {copy, a}), Print(true), Print(false)),
                  Print(CallRecord(38, general, {copies[at], a}))};
        // Turned by 取反 on the way, into a variable and into an element.
        block += {Set(copy, CallRecord(47, 0, {a})),
                  Print(copy),
                  Set(copy, CallRecord(47, general, {a})),
                  Print(copy),
                  Set(copies[at], CallRecord(47, 0, {a})),
                  Print(copies[3]),
                  Set(copies[at], CallRecord(47, general, {a})),
                  Print(copies[3])};
    }
    ExpectPairsAgree(program, block, 1000);
}

// Where a calculated index leaves its array or the ints, a divisor is 0 or a variable holds another type than declared,
// the statements laid out flat fail as the commands of the general library do, in the same order.
TEST(Operators, CalculatedIndexesAndBoundsFailAsTheCommandsDo) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr cells = program.Global(kDoubleType, {3}), words = program.Global(kTextType, {4}),
               k = program.Global(kIntType), whole = program.Global(kIntType), real = program.Global(kDoubleType),
               zero = program.Global(kDoubleType), grid = program.Global(kDoubleType, {2, 3}),
               indexes = program.Global(kIntType, {2}), wide = program.Global(kLongType);
    // An element by an index that a parameter by reference gives, read and stored, by each road.
    Sub* byReference[2];
    for (int road = 0; road < 2; ++road) {
        Sub& sub = *(byReference[road] = &program.AddSub());
        const Expr at = sub.Param(kIntType, kByRef);
        const int library = road ? general : 0;
        sub.Body({Set(real, CallRecord(19, library, {cells[at], 1})),
                  Set(cells[at], CallRecord(19, library, {real, cells[at]})),
                  Set(real, CallRecord(15, library, {cells[at - 1], cells[at]})), Print(real),
                  Set(real, CallRecord(19, library, {cells[CallRecord(19, library, {at, at})], real})), Print(real)});
    }
    const auto cases = [&](int library) {
        const auto plus = CallOfTwo(19, library);
        const auto times = CallOfTwo(15, library);
        const auto over = CallOfTwo(16, library);
        const auto rest = CallOfTwo(18, library);
        const auto minus = CallOfTwo(20, library);
        const auto quotient = CallOfTwo(17, library);
        Sub& referring = *byReference[library ? 1 : 0];
        return std::vector<Block>{
            {Set(k, 3), Set(real, plus(cells[k + 1], 1))},
            {Set(k, 2147483647), Set(real, plus(cells[k + 1], 1))},
            {Set(k, -2), Set(cells[k % 4 + 1], plus(real, 1))},
            {Set(k, 3), Set(cells[k - 3], over(real, zero))},
            {Set(k, 2), Set(cells[k * 2 - 1], over(real, zero))},
            {Set(k, 1), Set(whole, over(cells[k + 1], zero))},
            {Set(real, 1e300), Set(whole, plus(real, real)), Print(whole), Set(whole, over(real, zero))},
            {Set(k, 5), If(CallRecord(38, library, {words[k % 4 + 1], words[k - 1]}), Print(1)), Set(k, -1),
             If(CallRecord(38, library, {words[k % 4 + 1], "a"}), Print(2))},
            {Set(k, 2147483647), For(1, plus(k, 1), 1, whole, Print(whole)), Print(whole)},
            {Set(k, 2), For(rest(k, 2), k - 1, over(k, 0), whole, Print(whole))},
            {Set(k, 3), Set(whole, 0), Count(k, whole, Set(real, plus(cells[whole + 1], 1))), Print(real)},
            {Set(k, 2), For(rest(k, 2), k - 1, over(k, 0), wide, Print(wide))},
            {Set(k, 3), Set(wide, 0), Count(k, wide, Set(real, plus(cells[wide + 1], 1))), Print(real)},
            // A number before the int that it is combined with, in a head's bounds and an element's index: at 0, at
            // the least int, which no int negates, and leaving the array.
            {Set(k, 1), For(1, minus(8, k), times(2, k), whole, Print(whole)), Print(whole)},
            {Set(k, 0), For(minus(3, k), minus(4, k), plus(1, k), whole, Print(whole)), Print(whole)},
            {Set(k, -2147483647 - 1), For(1, minus(-2, k), plus(5, k), whole, Print(whole)), Print(whole)},
            {Set(k, 0), Set(cells[minus(3, k)], plus(real, 1)), Print(cells[3])},
            {Set(k, 1), Set(cells[times(3, k)], plus(real, 1)), Set(cells[plus(1, k)], plus(real, 2)), Print(cells[2])},
            {Set(k, -1), Set(cells[minus(3, k)], plus(real, 1))},
            {Set(k, -2147483647 - 1), Set(cells[minus(-1, k)], plus(real, 1))},
            {Set(words[2], "pear"), Set(k, 4), Set(whole, 0),
             While(CallRecord(39, library, {words[rest(k, 3)], "pear"}), Set(k, k + 1)), Print(k)},
            // Two indexes, either out of its dimension, and two for an array of one.
            {Set(k, 3), Set(real, plus(grid[k][1], 1))},
            {Set(k, 4), Set(real, plus(grid[2][k], 1))},
            {Set(k, 0), Set(grid[2][k], plus(real, 1))},
            {Set(k, 2147483647), Set(grid[k + 1][3], plus(real, 1))},
            {Set(k, 3), Set(grid[k][1], over(real, zero))},
            {Set(k, 1), Set(grid[1][k], over(grid[2][3], zero))},
            {Set(k, -1), If(CallRecord(41, library, {grid[1][k], real}), Print(1))},
            {Set(k, 1), Set(real, plus(cells[1][k], 1))},
            {Set(k, 1), Set(cells[k][k], plus(real, 1))},
            // Two elements as terms, either out of range, beside a third term, combined with it first, or stored.
            {Set(k, 3), Set(real, plus(cells[k - 1], cells[k + 1]))},
            {Set(k, 0), Set(real, plus(cells[k], cells[k + 1]))},
            {Set(k, 1), Set(cells[k + 3], plus(cells[k], cells[k + 1]))},
            {Set(k, 3), Set(whole, plus(whole, times(cells[k], cells[k + 1])))},
            {Set(k, 2), Set(real, plus(times(cells[k], cells[k + 2]), real))},
            {Set(k, 1), Set(real, plus(cells[k], over(cells[k + 1], zero)))},
            {Set(k, 3), If(CallRecord(41, library, {cells[k], cells[k + 1]}), Print(1))},
            {Set(k, 2147483647), If(CallRecord(40, library, {cells[1], cells[k + 1]}), Print(1))},
            {Set(k, 1), While(CallRecord(42, library, {cells[k], cells[k + 1]}), Set(k, k + 1)), Print(k)},
            {Set(k, 2), Set(real, plus(grid[2][k], grid[k][4]))},
            {Set(k, 3), Set(real, plus(cells[k], grid[k][1]))},
            // An index that a parameter by reference gives, naming a variable or an element, in range or out.
            {Set(k, 2), referring(k), Print(cells[2])},
            {Set(k, 3), referring(k)},
            {Set(k, 1), referring(k)},
            {Set(indexes[2], 2), referring(indexes[2]), Print(cells[2])},
            {Set(indexes[2], 4), referring(indexes[2])},
            // An index that any other calculation gives, read alone, as a term or a text, stored into, by an element,
            // on doubles, and beyond the ints: in range first, then out of it.
            {Set(k, 3), Set(real, cells[quotient(plus(k, k), 2)]), Print(real), Set(k, 4),
             Set(real, cells[quotient(plus(k, k), 2)])},
            {Set(k, 1), Set(cells[2], 5), Set(whole, minus(cells[plus(k, k)], 1)), Print(whole), Set(k, 2),
             Set(whole, minus(cells[plus(k, k)], 1))},
            {Set(k, 1), Set(real, plus(cells[plus(k, k)], cells[rest(plus(k, k), 3)])), Print(real), Set(k, 0),
             Set(real, plus(cells[k + 1], cells[quotient(minus(k, 3), 2)]))},
            {Set(k, 1), Set(cells[times(k, plus(k, 2))], plus(real, 1)), Print(cells[3]), Set(k, 2),
             Set(cells[times(k, plus(k, 2))], plus(real, 1))},
            {Set(words[2], "pear"), Set(k, 1), If(CallRecord(38, library, {words[plus(k, k)], "pear"}), Print(1)),
             Set(k, 3), If(CallRecord(38, library, {words[plus(k, k)], "pear"}), Print(2))},
            {Set(indexes[1], 3), Set(k, 1), Set(real, plus(cells[indexes[k]], 1)), Print(real), Set(indexes[1], 4),
             Set(real, plus(cells[indexes[k]], 1))},
            {Set(real, 1.5), Set(whole, cells[times(real, 2)]), Print(whole), Set(real, 1.25),
             Set(whole, cells[times(real, 2)])},
            {Set(k, 2147483647), Set(real, plus(cells[quotient(plus(k, k), 2147483647)], 1)), Print(real),
             Set(real, cells[plus(k, k)])},
        };
    };
    const std::vector<Block> flat = cases(0), commanded = cases(general);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(Summary(program.Run(flat[i], {.mayFail = true})),
                  Summary(program.Run(commanded[i], {.mayFail = true})))
            << i;
    }
}

// Doubles and ints mixed, in globals and locals, with a NaN, -0 and results beyond the ints, through every statement
// that the steps of numbers run: assignments to variables and elements of both types, branches, while loops, counting
// heads and calls that bind both types. Each agrees with the commands of the general library.
TEST(Operators, StatementsOnNumbersAgreeWithTheCommands) {
    const double numbers[] = {0, -1, 7, -2147483648.0, 2147483647, 46341, 2.5, -0.0, 1e-13, NAN, 1e300, -7.75};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    Block block;
    std::vector<Expr> variables;
    for (const double number : numbers) {
        const bool isInt = number == static_cast<int>(number) && !std::signbit(number);
        const Expr variable = isInt ? program.Global(kIntType) : main.Local(kDoubleType);
        block += Set(variables.emplace_back(variable), Double(number));
    }
    const Expr real = main.Local(kDoubleType), other = main.Local(kDoubleType), whole = program.Global(kIntType),
               cells = main.Local(kDoubleType, {2}), ints = program.Global(kIntType, {2}), i = main.Local(kIntType),
               passes = main.Local(kIntType), plane = main.Local(kDoubleType, {2, 3}), j = program.Global(kIntType),
               pair = program.Global(kDoubleType, {2});
    RecordType& point = program.AddRecordType();
    const Expr member = main.Local(point.type).Member(point.Member(kDoubleType));
    Sub& quickly = program.AddSub(kDoubleType);
    Sub& generally = program.AddSub(kDoubleType);
    for (Sub* sub : {&quickly, &generally}) {
        const Expr p = sub->Param(kIntType), q = sub->Param(kDoubleType);
        sub->Body(Return(CallRecord(20, sub == &quickly ? 0 : general, {CallRecord(15, 0, {p, 2}), q})));
    }
    // The same statements on parameters by reference, bound to variables and to other parameters by reference: an int
    // and a double read and written, elements of whole arrays, and the variable of counting heads. Each result from
    // the commands is kept apart before the statement that reads its operands stores into one of them.
    Sub& through = program.AddSub();
    Sub& relay = program.AddSub();
    const auto referring = [](Sub& sub) {
        return std::array{sub.Param(kIntType, kByRef), sub.Param(kDoubleType, kByRef),
                          sub.Param(kDoubleType, kByRef | kArray), sub.Param(kIntType, kArray),
                          sub.Param(kIntType, kByRef)};
    };
    const auto [n, d, grid, counts, k] = referring(through);
    const auto passed = referring(relay);
    relay.Body(through(passed[0], passed[1], passed[2], passed[3], passed[4]));
    const Expr kept = through.Local(kDoubleType), held = through.Local(kIntType);
    Block onReferences = {Set(k, 2)};
    for (const int command : {15, 16, 17, 18, 19, 20}) {
        const std::pair<Expr, Expr> operands[] = {{n, d},
                                                  {d, n},
                                                  {d, 2.5},
                                                  {n, 3},
                                                  {grid[k], d},
                                                  {counts[k], n},
                                                  {grid[k], counts[k]},
                                                  {counts[k - 1], grid[k]}};
        for (const auto& [a, b] : operands) {
            const Expr quick = CallRecord(command, 0, {a, b}), commanded = CallRecord(command, general, {a, b});
            for (const auto& [target, apart] : {std::pair{d, kept}, {n, held}, {grid[k], kept}})
                onReferences += If(b * 1e20 != 0, {Set(apart, commanded), Set(target, quick), Print(target, apart)});
        }
    }
    for (const int command : {38, 39, 40, 41, 42, 43}) {
        for (const auto& [a, b] : {std::pair<Expr, Expr>{n, d}, {grid[k], n}, {grid[k - 1], counts[k]}}) {
            onReferences += {IfElse(CallRecord(command, 0, {a, b}), Print(true), Print(false)),
                             Print(CallRecord(command, general, {a, b}))};
        }
    }
    const auto counted = [&](int library) {
        const auto add = CallOfTwo(19, library);
        return Block{Set(held, 0), Count(CallRecord(15, library, {3, 1}), k, Set(held, add(held, k))),
                     For(CallRecord(15, library, {2, 1}), 7, 2, k, Set(held, add(held, k))), Print(add(held, k))};
    };
    onReferences += counted(0);
    onReferences += counted(general);
    through.Body(onReferences);
    for (std::size_t x = 0; x < std::size(numbers); ++x) {
        for (std::size_t y = 0; y < std::size(numbers); ++y) {
            const Expr a = variables[x], b = y % 3 == 1 ? Double(numbers[y]) : variables[y];
            const bool divides = numbers[y] != 0;
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                if (command >= 16 && command <= 18 && !divides) continue;
                const Expr quick = CallRecord(command, 0, {a, b}), commanded = CallRecord(command, general, {a, b});
                const Expr twice = CallRecord(command, 0, {quick, b});
                block += {Set(real, quick),
                          Set(other, commanded),
                          Print(real, other),
                          Set(whole, quick),
                          Print(whole),
                          Set(whole, commanded),
                          Print(whole),
                          Set(i, 1),
                          Set(cells[i], twice),
                          Set(cells[2], CallRecord(command, general, {commanded, b})),
                          Print(cells[1], cells[2]),
                          Set(ints[i], quick),
                          Set(ints[2], commanded),
                          Print(ints[1], ints[2])};
                // Elements read as terms, first, or second where they divide nothing.
                const Expr onDoubles = CallRecord(command, 0, {cells[i], b}),
                           onInts = CallRecord(command, 0, {ints[i], b});
                block += {Set(real, onDoubles), Set(other, CallRecord(command, general, {cells[i], b})),
                          Print(real, other),   Set(whole, onInts),
                          Print(whole),         Set(whole, CallRecord(command, general, {ints[i], b})),
                          Print(whole)};
                // Elements by a calculated index, as terms and as targets.
                const Expr second = cells[CallRecord(19, general, {i, 1})];
                block += {Set(cells[2], a),
                          Set(real, CallRecord(command, 0, {cells[i % 2 + 1], b})),
                          Set(other, CallRecord(command, general, {second, b})),
                          Print(real, other),
                          Set(cells[i * 2], CallRecord(command, 0, {cells[i], b})),
                          Set(cells[1], CallRecord(command, general, {cells[1], b})),
                          Print(cells[1], second),
                          Set(whole, CallRecord(command, 0, {ints[i + 1], b})),
                          Print(whole),
                          Set(whole, CallRecord(command, general, {ints[2], b})),
                          Print(whole)};
                // Elements by two indexes, as terms and as targets, beside the same cells read and stored by the
                // commands.
                block += {Set(j, 3),
                          Set(plane[i + 1][j], quick),
                          Set(plane[1][1], commanded),
                          Print(plane[2][3], plane[1][1]),
                          Set(real, CallRecord(command, 0, {plane[i + 1][j], b})),
                          Set(other, CallRecord(command, general, {plane[1][1], b})),
                          Print(real, other),
                          Set(whole, CallRecord(20, 0, {b, plane[i + 1][3]})),
                          Print(whole),
                          Set(whole, CallRecord(20, general, {b, plane[1][1]})),
                          Print(whole),
                          Set(plane[i + 1][j], CallRecord(19, 0, {a, CallRecord(15, 0, {b, 0.5})})),
                          Set(plane[1][1], CallRecord(19, general, {a, CallRecord(15, general, {b, 0.5})})),
                          Print(plane[2][3], plane[1][1]),
                          IfElse(CallRecord(41, 0, {plane[i + 1][j], b}), Print(true), Print(false)),
                          Print(CallRecord(41, general, {plane[1][1], b}))};
                // Three terms of which one or none is an element, into a double and a member, which is printed beside
                // it, into an int and compared.
                for (int where = 0; where < 4; ++where) {
                    if (where == 1 && !(command < 16 || command > 18)) continue;
                    for (int into = 0; into < 3; ++into) {
                        for (int library : {0, general}) {
                            const Expr cell = library ? cells[1] : cells[i];
                            const Expr terms[] = {where == 0 ? cell : a, where == 1 ? cell : b, where == 2 ? cell : a};
                            const Expr two = CallRecord(command, library, {terms[0], terms[1]});
                            const Expr sum = CallRecord(20, library, {two, terms[2]}),
                                       compared = CallRecord(41, library, {two, terms[2]});
                            block += into == 0
                                         ? Block{Set(real, sum), Print(real), Set(member, sum), Print(member, real)}
                                     : into == 1 ? Block{Set(whole, sum), Print(whole)}
                                                 : IfElse(compared, Print(true), Print(false));
                        }
                    }
                }
                // Two terms, one of them first combined with a number of its own.
                const auto withNumbers = [&](int library) {
                    return std::pair{CallRecord(command, library, {a, CallRecord(15, library, {b, 3})}),
                                     CallRecord(command, library, {CallRecord(20, library, {a, 0.5}), b})};
                };
                const auto [afterQuick, beforeQuick] = withNumbers(0);
                const auto [afterCommanded, beforeCommanded] = withNumbers(general);
                block += {Set(real, afterQuick),       Set(other, afterCommanded),
                          Print(real, other),          Set(real, beforeQuick),
                          Set(other, beforeCommanded), Print(real, other),
                          Set(whole, afterQuick),      Print(whole),
                          Set(whole, afterCommanded),  Print(whole)};
                if (command < 16 || command > 18) {
                    block += {Set(real, CallRecord(command, 0, {a, cells[i]})),
                              Set(other, CallRecord(command, general, {a, cells[i]})), Print(real, other)};
                    // Two elements as terms, alone, beside a third term or combined with it first, into a double,
                    // an int and an element, and compared; ints among doubles, and two indexes beside one.
                    const auto twoElements = [&](int library) {
                        const auto by = [&](int with, const Expr& x, const Expr& y) {
                            return CallRecord(with, library, {x, y});
                        };
                        const Expr first = library ? cells[1] : cells[i], second = library ? cells[2] : cells[i + 1],
                                   third = library ? ints[2] : ints[i + 1], two = by(command, first, second);
                        const Expr row = library ? plane[2][3] : plane[i + 1][j];
                        return std::vector<Block>{
                            {Set(real, two), Print(real)},
                            {Set(whole, two), Print(whole)},
                            {Set(real, by(20, two, b)), Print(real)},
                            {Set(whole, by(19, by(command, ints[library ? 1 : i], third), 3)), Print(whole)},
                            {Set(real, by(19, a, by(command, second, third))), Print(real)},
                            {Set(whole, by(20, b, by(command, first, 2))), Print(whole)},
                            {Set(real, by(command, row, first)), Print(real)},
                            {Set(pair[library ? 2 : i], by(19, by(command, first, third), b)),
                             Print(pair[library ? 2 : 1])},
                            {IfElse(by(42, first, second), Print(true), Print(false))},
                            {IfElse(by(41, by(command, first, third), a), Print(true), Print(false))},
                            {IfElse(by(40, b, by(command, second, first)), Print(true), Print(false))},
                        };
                    };
                    const std::vector<Block> quickly = twoElements(0), commanded = twoElements(general);
                    for (std::size_t c = 0; c < quickly.size(); ++c) block += {quickly[c], commanded[c]};
                }
            }
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                const Expr quick = CallRecord(command, 0, {a, b}), commanded = CallRecord(command, general, {a, b});
                block += {IfElse(quick, Print(true), Print(false)),
                          Print(commanded),
                          IfElse(CallRecord(command, 0, {ints[1], b}), Print(true), Print(false)),
                          Print(CallRecord(command, general, {ints[1], b})),
                          IfElse(CallRecord(command, 0, {a, cells[1]}), Print(true), Print(false)),
                          Print(CallRecord(command, general, {a, cells[1]})),
                          IfElse(CallRecord(command, 0, {a, CallRecord(15, 0, {b, 3})}), Print(true), Print(false)),
                          Print(CallRecord(command, general, {a, CallRecord(15, general, {b, 3})})),
                          Set(passes, 0),
                          While(quick, {Set(passes, passes + 1), Cmd("跳出循环")}),
                          Print(passes),
                          IfElse(commanded, Print(1), Print(0))};
                // Loops that come back to their conditions, and leave on the third pass if they hold.
                for (const Expr& condition : {quick, commanded}) {
                    const Block thrice = {Set(passes, passes + 1), If(passes == 3, Cmd("跳出循环"))};
                    block +=
                        {Set(passes, 0), While(condition, thrice),   Set(other, passes),
                         Set(passes, 0), DoWhile(thrice, condition), Print(CallRecord(15, 0, {other, 10}) + passes)};
                }
            }
            block += Print(quickly(a, b), generally(a, b));
            if (y % 3 != 1) {
                block += {Set(whole, a), Set(real, b), Set(cells[2], b), Set(ints[2], a),
                          (y % 3 ? through : relay)(whole, real, cells, ints, i)};
            }
            if (std::fabs(numbers[x]) < 10 && std::fabs(numbers[y]) < 10 && numbers[y] == numbers[y]) {
                const Expr quick = CallRecord(19, 0, {a, b}), commanded = CallRecord(19, general, {a, b});
                for (const Expr& count : {quick, commanded}) {
                    block += {Set(passes, 0), Count(count, i, Set(passes, passes + 1)),
                              For(count, CallRecord(15, 0, {b, 2}), 1, i, Set(passes, passes + 10)),
                              Print(CallRecord(15, 0, {i, 1000}) + passes)};
                }
                // Heads and assignments of plain variables.
                for (const Expr& start : {a, CallRecord(19, general, {a, 0})}) {
                    block += {Set(passes, 0),
                              Count(start, i, Set(passes, passes + 1)),
                              For(start, b, 1, i, Set(passes, passes + 10)),
                              For(start, b, -1, i, Set(passes, passes + 100)),
                              Set(whole, start),
                              Print(CallRecord(15, 0, {i, 1000}) + passes + CallRecord(15, 0, {whole, 100000}))};
                }
            }
        }
    }
    // A short and a byte beside doubles, and doubles into them.
    const Expr narrow[] = {program.Global(kShortType), main.Local(kByteType)}, narrowTarget = main.Local(kShortType);
    block += {Set(narrow[0], -300), Set(narrow[1], 200)};
    for (const Expr& a : narrow) {
        for (std::size_t y = 0; y < std::size(numbers); ++y) {
            const Expr b = y % 3 == 1 ? Double(numbers[y]) : variables[y];
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                if (command >= 16 && command <= 18 && numbers[y] == 0) continue;
                const Expr quick = CallRecord(command, 0, {a, b}), commanded = CallRecord(command, general, {a, b});
                block +=
                    {Set(real, quick),    Set(other, commanded),        Print(real, other), Set(narrowTarget, quick),
                     Print(narrowTarget), Set(narrowTarget, commanded), Print(narrowTarget)};
            }
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                block += {IfElse(CallRecord(command, 0, {b, a}), Print(true), Print(false)),
                          Print(CallRecord(command, general, {b, a}))};
            }
        }
    }
    ExpectPairsAgree(program, block, 4000);
}

// Longs and floats, in globals and locals, as terms of calculations and comparisons and as the targets of
// assignments, agree with the commands of the general library: longs inside and beyond those that a double holds
// exactly, floats that compare apart though they calculate alike, and results that neither holds. Each read alone into
// its own type, an int and a double, copied as it lies or cut, where it is named whole and through parameters by
// reference that name a whole variable or an element, is what the general road stores.
TEST(Operators, StatementsOnLongsAndFloatsAgreeWithTheCommands) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    const std::vector<std::pair<TypeCode, std::vector<Expr>>> tables = {
        {kLongType,
         {Long(0), Long(-7), Long(std::int64_t{1} << 31), Long(-kExact), Long(kExact), Long(kExact + 1),
          Long(-kExact - 3), Long(1LL << 62), Long(INT64_MIN), Long(123'456'789'012)}},
        {kFloatType,
         {Float(0), Float(-7.75f), Float(0.1000001f), Float(0.1000002f), Float(1.9999999f), Float(16777217),
          Float(3e38f), Float(-1e-30f), Float(NAN), Float(123456.789f)}},
    };
    for (const auto& [type, numbers] : tables) {
        Program program;
        const int general = program.AddLibrary(program.libraries[0].first);
        Sub& main = program.Main();
        Block block;
        std::vector<Expr> variables;
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            const Expr variable = n % 2 ? program.Global(type) : main.Local(type);
            block += Set(variables.emplace_back(variable), numbers[n]);
        }
        // An element of an array of three dimensions is read and stored by the general road.
        const Expr fast = main.Local(type), slow = program.Global(type, {1, 1, 1})[1][1][1],
                   whole = main.Local(kIntType), real = main.Local(kDoubleType), one = main.Local(kIntType),
                   cell = main.Local(type, {2})[one], other = program.Global(type), passes = main.Local(kIntType),
                   twin = program.Global(type, {2}), realSlow = program.Global(kDoubleType);
        RecordType& record = program.AddRecordType();
        const Expr member = main.Local(record.type).Member(record.Member(type));
        // Through parameters by reference: one calculated on, one by the general library.
        Sub& through = program.AddSub();
        const Expr p = through.Param(type, kByRef), q = through.Param(type, kByRef), r = through.Param(type, kByRef);
        // Compared through them too, which reads each where it names a whole variable.
        through.Body({Set(p, CallRecord(19, 0, {p, q})), Set(r, CallRecord(19, general, {r, q})),
                      If(CallRecord(41, 0, {q, p}), Set(p, CallRecord(15, 0, {p, 2}))),
                      If(CallRecord(41, general, {q, r}), Set(r, CallRecord(15, general, {r, 2})))});
        // Copied and read alone into an int and a double through parameters by reference, each naming a whole
        // variable or an element.
        Sub& copies = program.AddSub();
        const Expr to = copies.Param(type, kByRef), from = copies.Param(type, kByRef),
                   cut = copies.Param(kIntType, kByRef), widened = copies.Param(kDoubleType, kByRef);
        copies.Body({Set(to, from), Set(cut, from), Set(widened, from)});
        const Expr wholes = main.Local(kIntType, {1}), reals = main.Local(kDoubleType, {1});
        block += Set(one, 1);
        for (std::size_t x = 0; x < numbers.size(); ++x) {
            const Expr a = variables[x];
            const auto readBack = [&](const Expr& copied, const Expr& cutInto, const Expr& realInto) {
                // A float copied compares with its source as floats compare, which shows a bit that printing hides.
                return Block{Set(slow, a),
                             Print(copied, slow),
                             Print(CallRecord(38, 0, {copied, a}), CallRecord(38, general, {slow, a})),
                             Print(cutInto),
                             Set(whole, slow),
                             Print(whole),
                             Print(realInto),
                             Set(real, slow),
                             Print(real)};
            };
            block += copies(fast, a, whole, real);
            block += readBack(fast, whole, real);
            block += {Set(cell, a), copies(twin[one], cell, wholes[one], reals[one])};
            block += readBack(twin[1], wholes[1], reals[1]);
            for (std::size_t y = 0; y < numbers.size(); ++y) {
                for (const Expr& b : {variables[y], Expr(3), Expr(2.5)}) {
                    for (const int command : {15, 16, 17, 18, 19, 20}) {
                        const bool isZero = y == 0 && b.Code() == variables[y].Code();
                        if (command >= 16 && command <= 18 && isZero) continue;
                        const Expr quick = CallRecord(command, 0, {a, b}),
                                   commanded = CallRecord(command, general, {a, b});
                        block += {Set(fast, quick),     Set(slow, commanded),  Print(fast, slow), Set(whole, quick),
                                  Print(whole),         Set(whole, commanded), Print(whole),      Set(real, quick),
                                  Set(fast, real),      Set(slow, real),       Print(fast, slow), Set(cell, quick),
                                  Set(slow, commanded), Print(cell, slow)};
                        // Into a double, which takes the first term as the commands read it.
                        block += {Set(real, quick), Set(realSlow, commanded), Print(real, realSlow)};
                    }
                    for (const int command : {38, 39, 40, 41, 42, 43}) {
                        const Expr quick = CallRecord(command, 0, {a, b}),
                                   commanded = CallRecord(command, general, {a, b});
                        block += DecidedBothWays(passes, quick, commanded, quick, commanded);
                    }
                    // A member as target and term, and a calculation of three terms.
                    const Expr sum = CallRecord(20, 0, {CallRecord(19, 0, {a, member}), b}),
                               generalSum = CallRecord(20, general, {CallRecord(19, general, {a, slow}), b});
                    block += {Set(member, CallRecord(15, 0, {a, b})),
                              Set(slow, CallRecord(15, general, {a, b})),
                              Print(member, slow),
                              Set(fast, sum),
                              Set(slow, generalSum),
                              Print(fast, slow)};
                }
                // Read alone into other types, and through references.
                block += {Set(fast, a),      Set(slow, a),
                          Print(fast, slow), Set(whole, a),
                          Print(whole),      Set(whole, slow),
                          Print(whole),      Set(real, a),
                          Print(real),       Set(real, slow),
                          Print(real),       Set(fast, a),
                          Set(other, a),     through(fast, variables[y], other),
                          Print(fast, other)};
                // A member compared with a variable, either way round.
                block += Set(member, a);
                for (const int command : {38, 39, 40, 41, 42, 43}) {
                    const auto by = [&](int library, const Expr& x, const Expr& y) {
                        return CallRecord(command, library, {x, y});
                    };
                    block += DecidedBothWays(passes, by(0, member, variables[y]), by(general, a, variables[y]),
                                             by(0, variables[y], member), by(general, variables[y], a));
                }
                block += {Set(fast, a),
                          Set(slow, variables[y]),
                          Set(fast, slow),
                          Print(fast, variables[y]),
                          Set(cell, a),
                          Set(slow, a),
                          Print(cell, slow),
                          Print(CallRecord(19, 0, {cell, variables[y]}), CallRecord(19, general, {slow, variables[y]})),
                          IfElse(CallRecord(40, 0, {cell, variables[y]}), Print(true), Print(false)),
                          Print(CallRecord(40, general, {slow, variables[y]}))};
                // Two elements in one calculation, into a variable, an element and a double, and beside a third term.
                block += {Set(cell, a), Set(twin[2], variables[y])};
                for (const int command : {15, 19, 20}) {
                    const auto by = [&](int library, const Expr& x, const Expr& y) {
                        return CallRecord(command, library, {x, y});
                    };
                    block += {Set(fast, by(0, cell, twin[one + 1])),
                              Set(slow, by(general, cell, twin[2])),
                              Print(fast, slow),
                              Set(real, by(0, twin[one + 1], cell)),
                              Set(fast, real),
                              Set(real, by(general, twin[2], cell)),
                              Set(slow, real),
                              Print(fast, slow),
                              Set(slow, fast),
                              Set(fast, CallRecord(19, 0, {fast, by(0, cell, twin[one + 1])})),
                              Set(slow, CallRecord(19, general, {slow, by(general, cell, twin[2])})),
                              Print(fast, slow),
                              Set(twin[one], by(0, cell, twin[one + 1])),
                              Set(slow, by(general, cell, twin[2])),
                              Print(twin[1], slow),
                              IfElse(CallRecord(41, 0, {twin[one], twin[one + 1]}), Print(true), Print(false)),
                              Print(CallRecord(41, general, {twin[1], twin[2]})),
                              Set(twin[1], a)};
                }
            }
        }
        // An element read alone, here returned, keeps its type.
        Sub& element = program.AddSub(type);
        const Expr held = element.Local(type, {2}), at = element.Local(kIntType);
        element.Body({Set(at, 2), Set(held[2], variables[1]), Return(held[at])});
        block += Print(element(), variables[1]);
        if (type == kFloatType) {
            // An index is cut to a whole number, though 1.9999999 calculates as 2.
            RecordType& record = program.AddRecordType();
            const Id member = record.Member(kIntType);
            const Expr cells = main.Local(kIntType, {2}), records = main.Local(record.type, {2}), at = variables[4];
            block += {Set(cells[1], 10), Set(cells[2], 20), Set(records[1].Member(member), 10),
                      Print(cells[at] + 0, cells[1] + 0),
                      Print(records[at].Member(member) + 0, records[1].Member(member) + 0)};
        }
        ExpectPairsAgree(program, block, 4000);
    }
}

// A float variable read alone into a short, a byte, a long or an int, a local or a global or through a parameter by
// reference, is cut towards 0 as the general road cuts it as it is (a 3-D element, read alone and stored into, is
// read on that road): the low bits of the long that it is cut to, NaN and what lies beyond a long the least long, and
// a float of many digits not rounded first.
TEST(Operators, AFloatReadAloneIntoAWholeNumberIsCutAsTheGeneralRoadCutsIt) {
    const float floats[] = {0.0f,      -0.5f,    255.5f,         256.75f,        1.9999999f,
                            -32768.5f, 65535.9f, 2147483648.0f,  -2147483648.0f, -2147483904.0f,
                            1e10f,     9.3e18f,  -9.2233720e18f, 3e38f,          -3e38f,
                            NAN,       INFINITY, -INFINITY,      -1e-30f,        123456.789f};
    Program program;
    Sub& main = program.Main();
    const Expr source[] = {main.Local(kFloatType), program.Global(kFloatType)};
    const Expr slow = program.Global(kFloatType, {1, 1, 1})[1][1][1], one = main.Local(kIntType),
               cells = main.Local(kFloatType, {2});
    const TypeCode types[] = {kShortType, kByteType, kLongType, kIntType};
    // Each type twice, a local and a global, then its 3-D element that the general road stores.
    std::vector<Expr> targets, deep;
    for (const TypeCode type : types) {
        targets.push_back(main.Local(type));
        targets.push_back(program.Global(type));
        deep.push_back(program.Global(type, {1, 1, 1})[1][1][1]);
    }
    // Through parameters by reference, each naming a whole variable or an element.
    Sub& cuts = program.AddSub();
    const Expr from = cuts.Param(kFloatType, kByRef), intoShort = cuts.Param(kShortType, kByRef),
               intoByte = cuts.Param(kByteType, kByRef), intoLong = cuts.Param(kLongType, kByRef);
    cuts.Body({Set(intoShort, from), Set(intoByte, from), Set(intoLong, from)});
    const Expr shorts = main.Local(kShortType, {1}), longs = main.Local(kLongType, {1});
    Block block = {Set(one, 1)};
    for (const float number : floats) {
        for (const Expr& a : source) {
            block += {Set(a, Float(number)), Set(slow, a), Set(cells[one], a)};
            for (std::size_t t = 0; t < targets.size(); ++t) {
                const Expr& general = deep[t / 2];
                block += {Set(targets[t], a), Set(general, a), Print(targets[t], general), Set(targets[t], slow),
                          Print(targets[t], general)};
            }
            block += {cuts(a, targets[0], targets[3], targets[4]),
                      Set(deep[0], a),
                      Set(deep[1], a),
                      Set(deep[2], a),
                      Print(targets[0], deep[0]),
                      Print(targets[3], deep[1]),
                      Print(targets[4], deep[2]),
                      cuts(cells[one], shorts[one], targets[2], longs[one]),
                      Print(shorts[1], deep[0]),
                      Print(targets[2], deep[1]),
                      Print(longs[1], deep[2])};
        }
    }
    ExpectPairsAgree(program, block, 1000);
}

// An assignment whose first term is a float variable, a local or a global, with a number of the statement's own or a
// variable of each number type after it, into a float or a double local or global or a float parameter by reference,
// agrees with the commands of the general library: a float read as they round it, of few digits or many, a NaN and one
// beyond the ints among them, beside an int, a double, a float, a long within the ints and beyond them, a short and a
// byte, and a divisor of 0 failing as theirs fails.
TEST(Operators, AssignmentsOfAFloatAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr levels[] = {main.Local(kFloatType), program.Global(kFloatType)};
    const std::pair<Expr, Expr> seconds[] = {{main.Local(kIntType), -3},
                                             {main.Local(kDoubleType), 2.5},
                                             {main.Local(kFloatType), Float(0.25f)},
                                             {main.Local(kFloatType), Float(0.1f)},
                                             {main.Local(kLongType), Long(7)},
                                             {main.Local(kLongType), Long(1LL << 40)},
                                             {main.Local(kShortType), 300},
                                             {main.Local(kByteType), 200}};
    // Ours into each target, the general library's into an element of three dimensions, which the general road stores.
    const Expr targets[] = {main.Local(kFloatType), main.Local(kDoubleType), program.Global(kFloatType),
                            program.Global(kDoubleType)};
    const Expr twins[] = {program.Global(kFloatType, {1, 1, 1})[1][1][1],
                          program.Global(kDoubleType, {1, 1, 1})[1][1][1]};
    Sub& into = program.AddSub();
    const Expr referred = into.Param(kFloatType, kByRef), from = into.Param(kFloatType), by = into.Param(kIntType);
    into.Body(Set(referred, CallRecord(19, 0, {from, by})));
    const Expr held = main.Local(kFloatType);
    Block block;
    for (const auto& [second, value] : seconds) block += Set(second, value);
    for (const Expr& number : {Float(12.25f), Float(-7.75f), Float(0.1f), Float(1e6f), Float(3e38f), Float(NAN)}) {
        for (const Expr& level : levels) {
            block += Set(level, number);
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                std::vector<std::pair<Expr, Expr>> terms;
                for (const auto& [second, value] : seconds)
                    terms.emplace_back(CallRecord(command, 0, {level, second}),
                                       CallRecord(command, general, {level, second}));
                terms.emplace_back(CallRecord(command, 0, {level, 4}), CallRecord(command, general, {level, 4}));
                terms.emplace_back(CallRecord(19, 0, {CallRecord(command, 0, {level, 2}), 0.5}),
                                   CallRecord(19, general, {CallRecord(command, general, {level, 2}), 0.5}));
                for (const auto& [quick, commanded] : terms) {
                    for (std::size_t target = 0; target < std::size(targets); ++target)
                        block += {Set(targets[target], quick), Set(twins[target % 2], commanded),
                                  Print(targets[target], twins[target % 2])};
                }
            }
            block += {into(held, level, 3), Set(twins[0], CallRecord(19, general, {level, 3})), Print(held, twins[0])};
        }
    }
    ExpectPairsAgree(program, block, 1000);
    const auto byZero = [&](int library) {
        return Block{Set(levels[0], Float(2.5f)), Set(seconds[0].first, 0),
                     Set(targets[1], CallRecord(16, library, {levels[0], seconds[0].first})), Print(targets[1])};
    };
    ExpectBlocksAgree(program, {}, {byZero(0)}, {byZero(general)});
}

// A loop whose variable is a long, a double, a float, an int or a short, a local, a global, a member or an element by
// one or two indexes, counts on from what the variable holds, which the body may change, as the loop's command does
// with an element of three dimensions for its variable: a long wraps at the ends of its range, a float rounds the sum
// of what it holds and the step, a short keeps the low bits. The heads are flat, found by steps and general, with whole
// and fractional bounds and steps, bounds that a float or a long variable or a float member holds, a bound that the
// body changes, and passes that 到循环尾 and 跳出循环 cut short; the body reads the variable in calculations laid out
// flat and in one that only steps take.
TEST(Operators, LoopsOverLongsDoublesAndFloatsAgreeWithTheCommands) {
    // What the body sets the variable to on the third pass: near the top of a long's range, a fraction, and for a
    // float, where it stops holding each whole number, one whose reading to six digits shows, and negatives of tiny
    // and of huge magnitude, which a whole step leaves as they are; an int, and a short at the top of its range, which
    // the step takes past it.
    const std::pair<TypeCode, Expr> types[] = {{kLongType, Long(INT64_MAX - 1)}, {kDoubleType, 2.75},
                                               {kFloatType, Float(16777215)},    {kFloatType, Float(0.1f)},
                                               {kFloatType, Float(-1.25e-30f)},  {kFloatType, Float(-3e38f)},
                                               {kIntType, 1'000'000'001},        {kShortType, Short(32766)}};
    for (const auto& [type, distant] : types) {
        Program program;
        const int general = program.AddLibrary(program.libraries[0].first);
        Sub& main = program.Main();
        RecordType& record = program.AddRecordType();
        const Id member = record.Member(type), limit = record.Member(kFloatType), wide = record.Member(kDoubleType);
        const Expr holder = main.Local(record.type);
        const Expr variables[] = {main.Local(type), program.Global(type), holder.Member(member),
                                  main.Local(type, {3})[2], program.Global(type, {2, 3})[2][1]};
        const Expr element = main.Local(type, {1, 1, 1})[1][1][1], passes = main.Local(kIntType),
                   top = main.Local(kIntType), sum = main.Local(kDoubleType), other = main.Local(kDoubleType),
                   counted = main.Local(kIntType), floatBound = main.Local(kFloatType),
                   longBound = program.Global(kLongType), doubleBound = program.Global(kDoubleType),
                   shownBound = main.Local(kFloatType);
        // A float whose reading to six digits is whole is that whole number, and any other is cut; a double beyond
        // the ints keeps the low bits of its whole number.
        const Expr bounds[] = {7,
                               top,
                               CallRecord(19, general, {7, 0}),
                               6.6,
                               floatBound,
                               holder.Member(limit),
                               longBound,
                               doubleBound,
                               shownBound,
                               holder.Member(wide)};
        const auto body = [&](const Expr& variable, const Expr& total) {
            return Block{Set(passes, passes + 1),
                         Set(total, total + variable),
                         If(passes == 3, Set(variable, distant)),
                         If(passes == 5, {Set(top, top + 2), Cmd("到循环尾")}),
                         Set(total, total * 2 + variable),
                         Set(total, total + variable % 7 * 0.5),
                         If(passes == 6, Set(variable, -3)),
                         If(passes == 11, Cmd("跳出循环"))};
        };
        Block block;
        for (const Expr& variable : variables) {
            for (const Expr& bound : bounds) {
                const std::function<Block(const Expr&, const Expr&)> loops[] = {
                    [&](const Expr& v, const Expr& total) { return Count(bound, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(bound, 16, 2, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(9, Expr(1) - bound, -3, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(1.5, bound + 6.5, 1.5, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(bound, -4.5, -2.5, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(-2, bound, 1, v, body(v, total)); },
                    [&](const Expr& v, const Expr& total) { return For(-4.5, 30, bound, v, body(v, total)); },
                };
                for (const auto& loop : loops) {
                    block +=
                        {Set(floatBound, 6.75), Set(holder.Member(limit), -5.5), Set(holder.Member(wide), 4294967299.5),
                         Set(longBound, 7),     Set(doubleBound, 3.5),           Set(shownBound, Float(8.9999995f))};
                    block += {Set(top, 7),          Set(sum, 0),
                              Set(passes, 0),       loop(variable, sum),
                              Set(counted, passes), Set(top, 7),
                              Set(other, 0),        Set(passes, 0),
                              loop(element, other), Print(variable, element),
                              Print(sum, other),    Print(counted, passes)};
                }
            }
        }
        ExpectPairsAgree(program, block, 150);
    }
}

// A loop's variable that is a parameter by reference counts on in what it names, as the loop's command counts an
// element of three dimensions: a float, a double or an int variable, or an element of an array of them, which the
// parameter names apart. The bounds and the step are a double that a parameter by reference names: fractions, one
// beyond the ints, of which the loop keeps the low bits, one that is cut to the least int, and one just below it.
TEST(Operators, LoopsOverParametersByReferenceAgreeWithTheCommands) {
    for (const TypeCode type : {kFloatType, kDoubleType, kIntType}) {
        Program program;
        Sub& main = program.Main();
        Sub& through = program.AddSub();
        const Expr v = through.Param(type, kByRef), total = through.Param(kDoubleType, kByRef),
                   bound = through.Param(kDoubleType, kByRef), passes = through.Local(kIntType);
        const Expr local = main.Local(type), cells = main.Local(type, {2}),
                   element = main.Local(type, {1, 1, 1})[1][1][1], sum = main.Local(kDoubleType),
                   other = main.Local(kDoubleType), limit = main.Local(kDoubleType), count = main.Local(kIntType);
        // Six passes of each loop at most, the variable read in a calculation on each.
        const auto loops = [](const Expr& variable, const Expr& into, const Expr& by, const Expr& counted) {
            const Block body = {Set(counted, counted + 1), Set(into, into * 2 + variable),
                                If(counted == 6, Cmd("跳出循环"))};
            Block block;
            for (const auto& loop : {For(1, by, 2, variable, body), For(9, by, -3, variable, body),
                                     For(by, 20, 3, variable, body), For(-4, 30, by, variable, body)}) {
                block += {Set(counted, 0), loop};
            }
            return block;
        };
        through.Body(loops(v, total, bound, passes));
        Block block;
        for (const double at : {6.75, -5.5, 4294967299.5, -2147483648.5, -2147483649.5, 2147483647.75}) {
            block += {Set(limit, at), Set(other, 0), loops(element, other, limit, count)};
            block += {Set(sum, 0), through(local, sum, limit), Print(sum, other), Print(local, element)};
            block += {Set(sum, 0), through(cells[2], sum, limit), Print(sum, other), Print(cells[2], element)};
        }
        ExpectPairsAgree(program, block, 20);
    }
}

// Runs of a loop of each case, its target and what its body changes, that count its passes in `passes` and those of
// the loops nested in it in `inner`: after `setUp`, and again after `between` changes the target, with the variable
// `quick` and then with `general`, which the command counts. Each pair printed shows what both ways gave.
struct LoopRuns {
    Block operator()(std::span<const std::pair<Expr, Block>> cases, const Block& setUp, const Block& between,
                     const Expr& quick, const Expr& general) const {
        const Expr &sum = kept[0], &counted = kept[1], &total = kept[2], &other = kept[3];
        const auto loop = [&](const Expr& target, const Block& change, const Expr& variable, const Expr& into) {
            Block body = {Set(passes, passes + 1), Set(into, into * 2 + variable)};
            body += change;
            body += {If(passes == 20, Cmd("跳出循环"))};
            return For(1, target, 1, variable, body);
        };
        Block block;
        for (const auto& [target, change] : cases) {
            block += setUp;
            block += {Set(sum, 0), loop(target, change, quick, sum), Set(counted, passes)};
            block += between;
            block += {Set(passes, 0), loop(target, change, quick, sum),
                      Set(counted, counted * 100 + passes + inner * 10000)};
            block += setUp;
            block += {Set(total, 0), loop(target, change, general, total), Set(other, passes)};
            block += between;
            block += {Set(passes, 0), loop(target, change, general, total),
                      Set(other, other * 100 + passes + inner * 10000)};
            block += {Print(sum, total), Print(counted, other), Print(quick, general)};
        }
        return block;
    }

    Expr passes, inner;
    std::array<Expr, 4> kept;  // the sums and counts of the runs of each way
};

// The program of the tests of loops' targets: a record whose first member `limit` is of the loops' type, a subroutine
// that raises a variable of that type given it by reference by 3, one that raises `global` by 3, and the variables
// that the runs count and sum in (`sums` of that type), the loop's variable `v` beside an `element` of three
// dimensions, which the command counts, and `w` for loops nested. Each case's runs are held beside each other.
struct LoopTargetsProgram {
    LoopTargetsProgram(TypeCode type, TypeCode globalType, TypeCode sums)
        : main(program.Main()),
          record(program.AddRecordType()),
          limit(record.Member(type)),
          raise(program.AddSub()),
          raised(raise.Param(type, kByRef)),
          lift(program.AddSub()),
          global(program.Global(globalType)),
          v(main.Local(type)),
          w(main.Local(type)),
          element(main.Local(type, {1, 1, 1})[1][1][1]),
          passes(main.Local(kIntType)),
          inner(main.Local(kIntType)),
          sum(main.Local(sums)),
          counted(main.Local(kIntType)),
          total(main.Local(sums)),
          other(main.Local(kIntType)) {
        raise.Body({Set(raised, raised + 3)});
        lift.Body({Set(global, global + 3)});
    }

    void ExpectAgree(std::span<const std::pair<Expr, Block>> cases, const Block& setUp, const Block& between) {
        const LoopRuns runs{passes, inner, {sum, counted, total, other}};
        ExpectPairsAgree(program, runs(cases, setUp, between, v, element), 40);
    }

    Program program;
    Sub& main;
    RecordType& record;
    const Id limit;
    Sub& raise;
    const Expr raised;
    Sub& lift;
    const Expr global, v, w, element, passes, inner, sum, counted, total, other;
};

// A loop's target is read on every pass where anything that the loop runs may change it, as the loop's command reads
// it, and one that nothing in the loop names keeps what it read: a float or a double local, a float member of a local
// record, a double member of an element of local records by an index variable, and a global, changed on the second
// pass directly, as a whole record, through the index, by a subroutine given it by reference or one that changes the
// global, or changed only between two runs of the loop, with a loop of a target of its own nested in the body. The
// variable is a float, whose head reads the target where it lies, beside an element of three dimensions.
TEST(Operators, LoopTargetsThatTheLoopMayChangeAreReadOnEveryPass) {
    LoopTargetsProgram loops(kFloatType, kDoubleType, kDoubleType);
    auto& [program, main, record, limit, raise, raised, lift, global, v, w, element, passes, inner, sum, counted, total,
           other] = loops;
    const Id wide = record.Member(kDoubleType);
    const Expr f = main.Local(kFloatType), d = main.Local(kDoubleType), box = main.Local(record.type),
               spare = main.Local(record.type), boxes = main.Local(record.type, {3}), at = main.Local(kIntType),
               small = main.Local(kFloatType);
    const Expr boxLimit = box.Member(limit), cellWide = boxes[at].Member(wide);
    const Block none;
    const std::pair<Expr, Block> cases[] = {
        {f, none},
        {f, {If(passes == 2, Set(f, f + 3))}},
        {f, {If(passes == 2, raise(f))}},
        {d, none},
        {d, {If(passes == 2, Set(d, d - 4))}},
        {boxLimit, none},
        {boxLimit, {If(passes == 2, Set(boxLimit, 12.5))}},
        {boxLimit, {If(passes == 2, Set(box, spare))}},
        {boxLimit, {If(passes == 2, raise(boxLimit))}},
        {cellWide, none},
        {cellWide, {If(passes == 2, Set(at, 3))}},
        {global, none},
        {global, {If(passes == 2, lift())}},
        {f, {For(1, small, 1, w, Set(inner, inner + 1))}},
        {boxLimit, {For(1, small, 1, w, Set(inner, inner + 1)), For(1, d, 1, w, Set(inner, inner + 1))}},
    };
    const Block setUp = {Set(f, 9.5),
                         Set(d, 9.25),
                         Set(boxLimit, 9.5),
                         Set(spare.Member(limit), 12),
                         Set(at, 1),
                         Set(cellWide, 9.75),
                         Set(boxes[3].Member(wide), 13.5),
                         Set(global, 9.5),
                         Set(small, 3),
                         Set(passes, 0),
                         Set(inner, 0)};
    loops.ExpectAgree(cases, setUp, {Set(f, 5.5), Set(boxLimit, 4.5)});
}

// The same of loops of ints, whose target is calculated or read: of a local, of a member of a local record, of a
// global, changed on the second pass directly, as a whole record, by a subroutine given it by reference or one that
// changes the global, or changed only between two runs of the loop, with a loop of a calculated target of its own
// nested in the body, so that two heads that hold their targets take turns. The variable is an int, beside an element
// of three dimensions, whose head the command runs.
TEST(Operators, IntLoopTargetsThatTheLoopMayChangeAreReadOnEveryPass) {
    LoopTargetsProgram loops(kIntType, kIntType, kIntType);
    auto& [program, main, record, limit, raise, raised, lift, global, v, w, element, passes, inner, sum, counted, total,
           other] = loops;
    const Expr top = main.Local(kIntType), box = main.Local(record.type), spare = main.Local(record.type),
               low = main.Local(kIntType);
    const Expr boxLimit = box.Member(limit);
    const Block none;
    const std::pair<Expr, Block> cases[] = {
        {top - 1, none},
        {top, none},
        {top * 2 - 9, none},
        {top - 1, {If(passes == 2, Set(top, top + 3))}},
        {top - 1, {If(passes == 2, raise(top))}},
        {boxLimit - 1, none},
        {boxLimit - 1, {If(passes == 2, Set(box, spare))}},
        {global - 1, none},
        {global - 1, {If(passes == 2, lift())}},
        {top - 1, {For(1, low + 1, 1, w, Set(inner, inner + 1))}},
        {boxLimit - 1, {For(1, low - 1, 1, w, Set(inner, inner + 1)), For(1, top - 2, 1, w, Set(inner, inner + 1))}},
    };
    const Block setUp = {Set(top, 9),    Set(boxLimit, 8), Set(spare.Member(limit), 12), Set(global, 7), Set(low, 3),
                         Set(passes, 0), Set(inner, 0)};
    loops.ExpectAgree(cases, setUp, {Set(top, 6), Set(boxLimit, 5)});
}

// A loop whose variable is declared a float and whose body is one assignment of floats counts on as the loop's command
// does, its variable beside an element of three dimensions: the variable a local, a global, a member or a parameter by
// reference, up and down, to a target of its own, a float or a double that nothing in the loop names, a global, and a
// target or a step that the assignment itself changes; the assignment into a double, a float, the variable itself,
// and past the floats of few digits, or failing on a divisor of 0 on a later pass as the command fails.
TEST(Operators, FloatLoopsOfOneAssignmentAgreeWithTheCommands) {
    Program program;
    Sub& main = program.Main();
    RecordType& record = program.AddRecordType();
    const Id member = record.Member(kFloatType);
    const Expr box = main.Local(record.type);
    // The places that a case names, ours and the twins that the general road reads.
    struct Places {
        Expr v, last, half, top, floor, wide, limit, by, pace, other;
    };
    const auto places = [&](const Expr& v, bool isTwin) {
        const auto local = [&](TypeCode type) {
            return isTwin ? main.Local(type, {1, 1, 1})[1][1][1] : main.Local(type);
        };
        return Places{v,
                      local(kDoubleType),
                      local(kFloatType),
                      local(kFloatType),
                      local(kDoubleType),
                      isTwin ? main.Local(kDoubleType, {1, 1, 1})[1][1][1] : program.Global(kDoubleType),
                      local(kDoubleType),
                      local(kIntType),
                      local(kDoubleType),
                      local(kFloatType)};
    };
    const Expr twin = main.Local(kFloatType, {1, 1, 1})[1][1][1];
    using Case = std::function<Block(const Places&)>;
    const Case cases[] = {
        [](const Places& p) { return Block{For(1, 15, 2, p.v, Set(p.last, p.v + 1))}; },
        [](const Places& p) { return Block{For(9, -5, -3, p.v, Set(p.half, p.v / 2))}; },
        [](const Places& p) { return Block{For(1, p.top, 2, p.v, Set(p.last, p.v * 2))}; },
        [](const Places& p) { return Block{For(450, p.floor, -7, p.v, Set(p.last, p.v / 4 - 1))}; },
        [](const Places& p) { return Block{For(-3, p.wide, 4, p.v, Set(p.other, p.v * 0.5 + 1))}; },
        [](const Places& p) { return Block{For(1, 40, p.by, p.v, Set(p.last, p.v - p.half))}; },
        [](const Places& p) { return Block{For(1, 900, 1, p.v, Set(p.v, p.v * 3))}; },
        [](const Places& p) { return Block{For(1, p.limit, 2, p.v, Set(p.limit, p.v * 0.5 + 4))}; },
        [](const Places& p) { return Block{For(1, 60, p.pace, p.v, Set(p.pace, p.v * 0.25 + 1))}; },
        [](const Places& p) { return Block{For(999'990, 1'000'006, 3, p.v, Set(p.last, p.v + 0.5))}; },
        [](const Places& p) { return Block{For(2, p.top, 1, p.v, Set(p.other, p.v * p.v))}; },
        // Past the ints that a float holds, where each pass's sum rounds, by steps on either side of the most that a
        // float holds exactly.
        [](const Places& p) { return Block{For(16'777'200, 16'777'290, 7, p.v, Set(p.last, p.v + 1))}; },
        [](const Places& p) { return Block{For(-16'777'100, -16'777'300, -9, p.v, Set(p.other, p.v - 1))}; },
        [](const Places& p) { return Block{For(1, 200'000'000, 16'777'217, p.v, Set(p.last, p.v * 2))}; },
    };
    Sub& through = program.AddSub();
    const Expr referred = through.Param(kFloatType, kByRef), level = through.Local(kFloatType),
               into = program.Global(kDoubleType);
    through.Body(For(3, 11, 2, referred, Set(into, level - 2)));
    Block block;
    const auto setUp = [](const Places& p) {
        return Block{Set(p.last, 0),      Set(p.half, 0.5), Set(p.top, Float(12.75f)),
                     Set(p.floor, -20.5), Set(p.wide, 9.5), Set(p.limit, 6),
                     Set(p.by, 3),        Set(p.pace, 2.5), Set(p.other, 0)};
    };
    for (const Expr& v : {main.Local(kFloatType), program.Global(kFloatType), box.Member(member)}) {
        const Places quick = places(v, false), commanded = places(twin, true);
        for (const Case& loop : cases) {
            block += setUp(quick);
            block += setUp(commanded);
            block += loop(quick);
            block += loop(commanded);
            // A float prints, and reads in a calculation, as six digits, which hide its lowest bits; compared
            // with another float it is compared as it is.
            block += {Print(quick.v, commanded.v),        Print(quick.last, commanded.last),
                      Print(quick.half, commanded.half),  Print(quick.limit, commanded.limit),
                      Print(quick.pace, commanded.pace),  Print(quick.other, commanded.other),
                      Print(quick.v == commanded.v, true)};
        }
    }
    const Expr held = main.Local(kFloatType);
    block += {through(held), through(twin), Print(held, twin)};
    ExpectPairsAgree(program, block, 190);
    // Passes of -4 and -2, then a divisor of 0 on the third.
    const auto byZero = [&](const Expr& v) {
        const Expr last = main.Local(kDoubleType);
        return Block{For(-4, 4, 2, v, Set(last, v / v)), Print(last)};
    };
    ExpectBlocksAgree(program, {}, {byZero(main.Local(kFloatType))}, {byZero(twin)});
}

// Longs beside ints, shorts and elements of ints, shorts and bytes, and ints calculated into a long: two terms either
// way round, three of which the last two are combined first, and conditions of branches, while loops and do loops'
// tails on two or three terms either way, agree with the commands of the general library, inside and beyond what ints
// and doubles hold, remainders of negative numbers and by -1 among them.
TEST(Operators, LongsBesideIntsAgreeWithTheCommands) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    const std::int64_t longs[] = {0,          -7,         3,      -1, 2147483647, (1LL << 31) + 5, -(1LL << 40) - 1,
                                  kExact - 1, kExact + 1, -kExact};
    const int ints[] = {0, -3, 46341, 2147483647, -2147483647 - 1, 5, -1};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr a = main.Local(kLongType), total = program.Global(kLongType), i = main.Local(kIntType),
               j = program.Global(kIntType), small = main.Local(kShortType), fast = main.Local(kLongType),
               slow = program.Global(kLongType), one = main.Local(kIntType), passes = main.Local(kIntType),
               longCells = main.Local(kLongType, {2}), intCells = program.Global(kIntType, {2}),
               shortCells = main.Local(kShortType, {2}), byteCells = program.Global(kByteType, {2});
    const auto by = [&](int command, int library, const Expr& x, const Expr& y) {
        return CallRecord(command, library, {x, y});
    };
    Block block = {Set(one, 1), Set(small, Short(-2)), Set(shortCells[2], -300), Set(byteCells[1], 200)};
    for (std::size_t x = 0; x < std::size(longs); ++x) {
        for (std::size_t y = 0; y < std::size(ints); ++y) {
            block += {Set(a, Long(longs[x])),
                      Set(i, ints[y]),
                      Set(j, ints[(y + 2) % std::size(ints)]),
                      Set(total, Long(longs[(x + 3) % std::size(longs)])),
                      Set(longCells[2], a),
                      Set(intCells[1], i)};
            // An int and a short copied alone into a long.
            block += {Set(fast, i),     Set(slow, by(19, general, i, 0)),     Print(fast, slow),
                      Set(fast, small), Set(slow, by(19, general, small, 0)), Print(fast, slow)};
            const std::int64_t held = longs[x], whole = ints[y], last = longs[(x + 3) % std::size(longs)];
            // Each pair with what its right term holds, which a division may not be by.
            const std::tuple<Expr, Expr, std::int64_t> pairs[] = {{a, i, whole},
                                                                  {i, a, held},
                                                                  {a, small, -2},
                                                                  {a, 7, 7},
                                                                  {a, 3'000'000'000.0, 3'000'000'000},
                                                                  {longCells[one + 1], intCells[one], whole},
                                                                  {intCells[one], longCells[2], held},
                                                                  {a, shortCells[one + 1], -300},
                                                                  {byteCells[one], a, held},
                                                                  {i, j, ints[(y + 2) % std::size(ints)]},
                                                                  {a, total, last},
                                                                  {total, a, held}};
            for (const int command : {15, 16, 17, 18, 19, 20}) {
                const bool divides = command >= 16 && command <= 18;
                for (const auto& [left, right, divisor] : pairs) {
                    if (divides && divisor == 0) continue;
                    block += {Set(fast, by(command, 0, left, right)), Set(slow, by(command, general, left, right)),
                              Print(fast, slow)};
                    for (const int then : {15, 18, 19, 20}) {
                        if (then == 18 && last == 0) continue;
                        block +=
                            {Set(fast, by(then, 0, by(command, 0, left, right), total)),
                             Set(slow, by(then, general, by(command, general, left, right), total)), Print(fast, slow)};
                    }
                    if (!divides) {
                        block +=
                            {Set(fast, by(command, 0, total, by(15, 0, left, right))),
                             Set(slow, by(command, general, total, by(15, general, left, right))), Print(fast, slow)};
                    }
                }
            }
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                for (const auto& [left, right, divisor] : pairs) {
                    const Expr quick = by(command, 0, left, right), commanded = by(command, general, left, right);
                    const Expr three = by(command, 0, by(19, 0, left, right), total),
                               generalThree = by(command, general, by(19, general, left, right), total);
                    block += DecidedBothWays(passes, quick, commanded, three, generalThree);
                    // As a do loop's tail, which passes once more where it holds.
                    block +=
                        {Set(passes, 0), DoWhile({Set(passes, passes + 1), If(passes > 1, Cmd("跳出循环"))}, quick),
                         Print(passes), IfElse(commanded, Print(2), Print(1))};
                    // The last two combined first.
                    const Expr secondFirst = by(command, 0, total, by(20, 0, left, right)),
                               generalSecondFirst = by(command, general, total, by(20, general, left, right));
                    block += DecidedBothWays(passes, secondFirst, generalSecondFirst, secondFirst, generalSecondFirst);
                    // A whole quotient or a remainder compared, as `x % 2 == 0` is.
                    for (const int inner : {17, 18}) {
                        if (divisor == 0) continue;
                        const Expr part = by(command, 0, by(inner, 0, left, right), total),
                                   generalPart = by(command, general, by(inner, general, left, right), total);
                        block += DecidedBothWays(passes, part, generalPart, part, generalPart);
                    }
                }
            }
        }
    }
    ExpectPairsAgree(program, block, 20000);
}

// An int, a short and a byte copied alone into a long are widened, an int and a short by their sign and a byte as it
// is, and so are elements of shorts and bytes added to one or taken from it; a long that a sum or difference takes
// past an int's range stays exact, and one past what a double holds exactly is rounded as the commands round it.
TEST(Operators, NarrowNumbersWidenIntoLongs) {
    const std::tuple<int, std::int16_t, std::uint8_t, std::int64_t, const char*> cases[] = {
        {-5, -300, 200, 0, "-5L -5L -300L 295L 200L 495L -5L"},
        {-2147483647 - 1, 32767, 255, -3'000'000'000,
         "-2147483648L -5147483648L 32767L -5147516415L 255L -5147516160L -5147483648L"},
        {2147483647, -32768, 0, (1LL << 53) - 1,
         "2147483647L 9007201402224638L -32768L 9007201402257406L 0L 9007201402257406L 9007201402224638L"},
        {1, 0, 0, 1LL << 53, "1L 9007199254740992L 0L 9007199254740992L 0L 9007199254740992L 9007199254740992L"},
    };
    Program program;
    Sub& widen = program.AddSub();
    // Each copied into a local of its type first, then into the long.
    const Expr given[] = {widen.Param(kIntType), widen.Param(kShortType), widen.Param(kByteType)};
    const Expr narrow[] = {widen.Local(kIntType), widen.Local(kShortType), widen.Local(kByteType)};
    const Expr start = widen.Param(kLongType), w = widen.Local(kLongType), acc = widen.Local(kLongType);
    const Expr shorts = widen.Local(kShortType, {2}), bytes = widen.Local(kByteType, {2});
    Block body = {Set(acc, start)};
    for (std::size_t n = 0; n < std::size(given); ++n) {
        body += {Set(narrow[n], given[n]), Set(w, narrow[n]), Set(acc, n == 1 ? acc - w : acc + w), Print(w, acc)};
    }
    body += {Set(shorts[2], narrow[1]), Set(bytes[2], narrow[2]), Set(acc, acc + shorts[2]), Set(acc, acc - bytes[2]),
             Print(acc)};
    widen.Body(body);
    for (const auto& [whole, half, small, started, shown] : cases) {
        EXPECT_EQ(Summary(program.Run(widen(whole, Short(half), Byte(small), Long(started)))), shown) << whole;
    }
}

// A sum or difference of two longs, of a long and an int, or of a long and itself, each where it lies, into a long and
// onto the long itself as either term, local or global, agrees with the commands of the general library on each side of
// 2 to the 52nd, below which a double holds any sum of two exactly, and of 2 to the 53rd, beyond which it holds no odd
// one.
TEST(Operators, PlacedLongsAgreeWithTheCommandsWhereDoublesStopHoldingThem) {
    constexpr std::int64_t kHalf = std::int64_t{1} << 52;
    const std::int64_t longs[] = {kHalf - 1,     kHalf,      -kHalf, -kHalf - 1, 2 * kHalf - 1,
                                  2 * kHalf + 1, -2 * kHalf, 5,      INT64_MIN};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr a = main.Local(kLongType), b = main.Local(kLongType), i = main.Local(kIntType),
               fast = main.Local(kLongType), slow = main.Local(kLongType), kept = program.Global(kLongType);
    const auto by = [&](int command, int library, const Expr& x, const Expr& y) {
        return CallRecord(command, library, {x, y});
    };
    const std::pair<Expr, Expr> pairs[] = {{a, b}, {a, i}, {i, a}, {a, a}};
    Block block;
    for (const std::int64_t x : longs) {
        for (const std::int64_t y : longs) {
            block += {Set(a, Long(x)), Set(b, Long(y)), Set(i, y < 0 ? -2147483647 - 1 : 2147483647)};
            for (const int command : {19, 20}) {
                for (const auto& [left, right] : pairs) {
                    block += {Set(fast, by(command, 0, left, right)), Set(slow, by(command, general, left, right)),
                              Print(fast, slow)};
                }
                for (const Expr& onto : {fast, kept}) {
                    for (const Expr& other : {b, i}) {
                        block += {Set(onto, a), Set(onto, by(command, 0, onto, other)), Set(slow, a),
                                  Set(slow, by(command, general, slow, other)), Print(onto, slow)};
                        block += {Set(onto, a), Set(onto, by(command, 0, other, onto)), Set(slow, a),
                                  Set(slow, by(command, general, other, slow)), Print(onto, slow)};
                    }
                }
            }
        }
    }
    ExpectPairsAgree(program, block, 1000);
}

// Two elements or two members compared, of arrays and records of each number type, local and global, by indexes that
// are variables, numbers or calculated, decided by branches and while loops, and elements beside a double, an int and
// a number, compared and calculated with them, agree with the commands of the general library: doubles within the
// commands' tolerance of each other, a NaN and -0 among them, longs beyond what a double holds, and floats that six
// digits round to one another, which compare as floats with each other and as their rounding with anything else.
TEST(Operators, ElementsComparedAgreeWithTheCommands) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    const std::vector<std::pair<TypeCode, std::vector<Expr>>> tables = {
        {kIntType, {0, -1, 7, -2147483647 - 1, 2147483647}},
        {kShortType, {Short(0), Short(-32768), Short(32767), Short(7)}},
        {kByteType, {Byte(0), Byte(255), Byte(7)}},
        {kDoubleType, {0.0, -0.0, 1e-13, 7.0, 7.5, NAN, -1e300}},
        {kLongType, {Long(0), Long(-7), Long(kExact), Long(kExact + 1), Long(INT64_MIN)}},
        {kFloatType,
         {Float(0), Float(1), Float(1.0000001f), Float(0.1f), Float(-7.75f), Float(NAN), Float(123456.789f),
          Float(16777217)}},
    };
    for (const auto& [type, numbers] : tables) {
        Program program;
        const int general = program.AddLibrary(program.libraries[0].first);
        Sub& main = program.Main();
        const Expr cells = main.Local(type, {3}), others = program.Global(type, {3}), i = main.Local(kIntType),
                   passes = main.Local(kIntType), real = main.Local(kDoubleType), whole = main.Local(kIntType),
                   result = main.Local(kDoubleType);
        RecordType& pair = program.AddRecordType();
        const Id first = pair.Member(type), second = pair.Member(type);
        const Expr held = main.Local(pair.type);
        Block block = {Set(i, 1), Set(real, 0.1), Set(whole, 3)};
        for (const Expr& x : numbers) {
            for (const Expr& y : numbers) {
                block += {Set(cells[1], x), Set(cells[2], y), Set(others[3], x), Set(held.Member(first), x),
                          Set(held.Member(second), y)};
                for (const int command : {38, 39, 40, 41, 42, 43}) {
                    const auto by = [&](int library, const Expr& a, const Expr& b) {
                        return CallRecord(command, library, {a, b});
                    };
                    const Expr taken = cells[CallRecord(20, 0, {3, i})], times = others[CallRecord(15, 0, {i, 3})];
                    block += DecidedBothWays(passes, by(0, cells[i], cells[i + 1]), by(general, cells[1], cells[2]),
                                             by(0, times, taken), by(general, others[3], cells[2]));
                    block += {IfElse(by(0, taken, others[3]), Print(true), Print(false)),
                              Print(by(general, cells[2], others[3]))};
                    block += DecidedBothWays(
                        passes, by(0, held.Member(first), held.Member(second)), by(general, cells[1], cells[2]),
                        by(0, held.Member(second), held.Member(first)), by(general, cells[2], cells[1]));
                    for (const Expr& other : {real, whole, Expr(0.1)}) {
                        block += DecidedBothWays(passes, by(0, cells[i], other), by(general, cells[1], other),
                                                 by(0, other, held.Member(second)), by(general, other, cells[2]));
                    }
                }
                block += {Set(result, cells[i] + cells[i + 1] * real),
                          Print(result, CallRecord(19, general, {cells[1], CallRecord(15, general, {cells[2], real})})),
                          Set(result, cells[i + 1] - whole),
                          Print(result, CallRecord(20, general, {cells[2], whole})),
                          Set(result, held.Member(first) * 3 + real),
                          Print(result, CallRecord(19, general, {CallRecord(15, general, {cells[1], 3}), real}))};
            }
        }
        ExpectPairsAgree(program, block, 300);
    }
}

// An element of floats read as one term of a calculation or comparison on doubles, by an index with a number added,
// by one calculated, by two indexes and through an array parameter, into a double, a float and an int, reads as the
// commands read it: rounded to six digits, a NaN and floats beyond the ints among them. An index beyond the array
// fails as the commands' reading fails.
TEST(Operators, FloatElementsAsTermsAgreeWithTheCommands) {
    const Expr numbers[] = {Float(0),           Float(-7.75f),   Float(0.1f),  Float(1.0000001f),
                            Float(123456.789f), Float(16777217), Float(3e38f), Float(NAN)};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& through = program.AddSub(kDoubleType);
    const Expr cells = through.Param(kFloatType, kByRef | kArray), at = through.Param(kIntType),
               held = through.Local(kDoubleType);
    through.Body({Set(held, cells[at] - 0.5), Return(held)});
    Sub& main = program.Main();
    const Expr row = main.Local(kFloatType, {3}), grid = program.Global(kFloatType, {2, 3}), i = main.Local(kIntType),
               j = main.Local(kIntType), real = main.Local(kDoubleType), into = main.Local(kDoubleType),
               slow = program.Global(kDoubleType), single = main.Local(kFloatType),
               singleSlow = program.Global(kFloatType), whole = main.Local(kIntType),
               wholeSlow = program.Global(kIntType), passes = main.Local(kIntType);
    const auto by = [&](int command, int library, const Expr& a, const Expr& b) {
        return CallRecord(command, library, {a, b});
    };
    Block block = {Set(i, 1), Set(j, 3), Set(real, 2.5)};
    for (const Expr& x : numbers) {
        block += {Set(row[2], x), Set(grid[2][3], x)};
        for (const Expr& element : {row[i + 1], row[by(15, 0, i, 2)], grid[i + 1][j]}) {
            for (const int command : {15, 19, 20}) {
                block += {Set(into, by(command, 0, element, real)),
                          Set(slow, by(command, general, row[2], real)),
                          Print(into, slow),
                          Set(into, by(command, 0, real, element)),
                          Set(slow, by(command, general, real, row[2])),
                          Print(into, slow),
                          Set(single, by(command, 0, element, 3)),
                          Set(singleSlow, by(command, general, row[2], 3)),
                          Print(single, singleSlow)};
            }
            block += {Set(whole, element + 1), Set(wholeSlow, by(19, general, row[2], 1)), Print(whole, wholeSlow)};
            block += DecidedBothWays(passes, by(41, 0, element, real), by(41, general, row[2], real),
                                     by(38, 0, 3, element), by(38, general, 3, row[2]));
        }
        block += {Print(through(row, 2), by(20, general, row[2], 0.5))};
    }
    ExpectPairsAgree(program, block, 100);
    const Block beyond[] = {{Set(into, row[i + 3] + real), Print(into)},
                            {Set(into, grid[i + 2][j] + real), Print(into)}};
    const Block commanded[] = {{Set(into, by(19, general, row[4], real)), Print(into)},
                               {Set(into, by(19, general, grid[3][3], real)), Print(into)}};
    ExpectBlocksAgree(program, {Set(i, 1), Set(j, 3)}, {std::begin(beyond), std::end(beyond)},
                      {std::begin(commanded), std::end(commanded)});
}

// Two reads, each with numbers of its own, calculated into a float, a double and an int, the first read the target
// itself or another variable of each of those types, agree with the commands of the general library: a float read
// as they round it, what is stored converted as any number stored there is, and a divisor of 0 failing as theirs
// fails.
TEST(Operators, TwoReadsWithNumbersAgreeWithTheCommands) {
    const Expr floats[] = {Float(0.1f), Float(-7.75f), Float(1.0000001f), Float(16777217), Float(3e38f), Float(NAN)};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr level = main.Local(kFloatType), real = main.Local(kDoubleType), whole = main.Local(kIntType),
               k = main.Local(kIntType), x = program.Global(kFloatType);
    const Expr fast[] = {main.Local(kFloatType), main.Local(kDoubleType), main.Local(kIntType)};
    const Expr slow[] = {program.Global(kFloatType), program.Global(kDoubleType), program.Global(kIntType)};
    // By how many numbers the first read has: none, one, two and three.
    const auto shapes = [](const auto& by, const Expr& first, const Expr& second) {
        return std::vector<Expr>{
            by(19, first, by(15, by(18, second, 4), 0.25)), by(15, by(20, first, 1), by(19, second, 2)),
            by(20, by(19, by(15, first, 2), 1), second), by(16, by(18, by(19, by(15, first, 2), 1), 7), second)};
    };
    const auto quick = [](int command, const Expr& a, const Expr& b) { return CallRecord(command, 0, {a, b}); };
    const auto commanded = [&](int command, const Expr& a, const Expr& b) {
        return CallRecord(command, general, {a, b});
    };
    Block block = {Set(real, -2.5), Set(whole, 9)};
    for (const Expr& number : floats) {
        for (const int by : {3, -5}) {
            block += {Set(level, number), Set(k, by)};
            for (const Expr& first : {level, real, whole}) {
                for (const Expr& second : {k, real}) {
                    const std::vector<Expr> quickly = shapes(quick, first, second),
                                            generally = shapes(commanded, first, second);
                    for (std::size_t n = 0; n < quickly.size(); ++n) {
                        for (std::size_t target = 0; target < std::size(fast); ++target) {
                            block += {Set(fast[target], quickly[n]), Set(slow[target], generally[n]),
                                      Print(fast[target], slow[target])};
                        }
                    }
                }
            }
            // Onto the float itself.
            block += {Set(x, level), Set(level, shapes(quick, level, k)[0]), Set(x, shapes(commanded, x, k)[0]),
                      Print(level, x)};
        }
    }
    ExpectPairsAgree(program, block, 500);
    Block byZero[3], commandedByZero[3];
    for (std::size_t target = 0; target < std::size(fast); ++target) {
        byZero[target] = {Set(fast[target], shapes(quick, level, k)[3]), Print(fast[target])};
        commandedByZero[target] = {Set(fast[target], shapes(commanded, level, k)[3]), Print(fast[target])};
    }
    ExpectBlocksAgree(program, {Set(level, Float(2.5f)), Set(k, 0)}, {std::begin(byZero), std::end(byZero)},
                      {std::begin(commandedByZero), std::end(commandedByZero)});
}

// Sums and differences of elements of arrays of one and two dimensions by calculated indexes, two or three of them or
// many, beside variables, numbers, members, shorts and parameters, into ints, doubles, shorts and elements, agree with
// the commands of the general library: ints whose sum leaves the ints on the way or at its end, doubles among ints,
// and indexes that leave their dimension, where the first term to fail in the order written tells the error.
TEST(Operators, SumsOfManyTermsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    RecordType& tally = program.AddRecordType();
    const Id count = tally.Member(kIntType);
    Sub& main = program.Main();
    const Expr grid = main.Local(kIntType, {4, 5}), plane = program.Global(kDoubleType, {3, 3}),
               line = main.Local(kIntType, {6}), narrow = program.Global(kShortType, {3}), r = main.Local(kIntType),
               c = program.Global(kIntType), i = main.Local(kIntType), d = main.Local(kDoubleType),
               whole = main.Local(kIntType), real = program.Global(kDoubleType), small = main.Local(kShortType),
               big = main.Local(kIntType), record = main.Local(tally.type);
    // Terms combined from the left, each added or, where it says so, taken away.
    using Terms = std::vector<std::pair<Expr, bool>>;
    const auto combined = [](int library, const Terms& terms) {
        Expr result = terms[0].first;
        for (std::size_t n = 1; n < terms.size(); ++n)
            result = CallRecord(terms[n].second ? 20 : 19, library, {result, terms[n].first});
        return result;
    };
    const auto neighbours = [&](const Expr& row, const Expr& column) {
        return Terms{{grid[row - 1][column - 1], false}, {grid[row - 1][column], false},
                     {grid[row - 1][column + 1], false}, {grid[row][column - 1], false},
                     {grid[row][column + 1], false},     {grid[row + 1][column - 1], false},
                     {grid[row + 1][column], false},     {grid[row + 1][column + 1], false}};
    };
    const Terms ints[] = {
        neighbours(r, c),
        {{grid[r - 1][c], false},
         {grid[r][c + 1], true},
         {line[2 * r], false},
         {line[r + 1], false},
         {7, true},
         {i, false}},
        {{line[7 - c], false}, {narrow[i], false}, {record.Member(count), true}, {grid[i][1], false}, {c, false}},
        {{big, false}, {line[6], false}, {line[6], true}, {line[1], false}},
        {{big, false}, {big, false}, {big, true}, {big, true}, {line[i], false}},
        {{line[i], true}, {big, true}, {big, true}, {1, false}},
        {{grid[r][c - 1], false}, {grid[r + 1][c + 1], true}},
        {{grid[r][c * 2 - 4], false}, {i, false}, {grid[r - 1][c + 2], false}},
        {{grid[r][c * 2 - 4], false}, {line[r * 3 - 2], false}, {grid[r + 1][c + 2], true}, {narrow[i], false}},
    };
    const Terms doubles[] = {
        {{plane[r][c - 1], false}, {grid[r][c], false}, {0.5, false}, {d, false}, {line[r], true}},
        {{d, false}, {plane[i][i], false}, {plane[r - 1][c - 2], true}, {line[i], false}, {grid[1][c], false}},
    };
    // Each fails at an index beyond its dimension, the first at a column, after terms that are found.
    const Terms failing[] = {
        {{grid[r][c], false}, {line[i], false}, {grid[r][c + 3], false}, {grid[r + 3][c], false}},
        {{grid[r][c], false}, {line[i], false}, {grid[r + 3][c], false}, {grid[r][c + 3], false}},
        {{line[i], false}, {line[i + 1], false}, {line[i - 1], false}, {plane[r + 2][c], false}},
        {{d, false}, {d, false}, {line[i], false}, {plane[r][c - 3], false}},
    };
    // Sums then multiplied, divided, divided whole or taken the remainder of by a number of their own (commands 15 to
    // 18): a negative remainder, a product and a sum that leave the ints, a quotient that is no int, a divisor of 0,
    // and a second index beyond its dimension after a first that is not.
    struct Scaled {
        Terms terms;
        int command;
        Expr by;
    };
    const Scaled scaled[] = {
        {{{line[i], false}, {line[i + 1], false}, {grid[r - 1][c - 2], false}, {i, true}}, 18, 7},
        {neighbours(r, c), 18, -7},
        {neighbours(r, c), 15, 3},
        {neighbours(r + 1, c), 17, -3},
        {{{big, false}, {line[i], false}, {i, false}, {i, true}}, 15, 2},
        {{{big, false}, {line[6], false}, {i, false}, {i, true}}, 15, 1},
        {{{grid[r][c], false}, {grid[r][c + 1], false}, {line[i], false}, {i, false}}, 16, 4},
        {{{grid[r][c], false}, {grid[r][c + 1], false}, {line[i], false}, {i, false}}, 18, 0},
        {{{plane[r][c - 1], false}, {plane[r - 1][c], false}, {plane[r][c - 2], false}, {d, false}}, 15, 0.25},
        {{{plane[r][c - 1], false}, {plane[r - 1][c], false}, {d, true}, {grid[r][c], false}}, 18, 1.5},
        {{{grid[r][c], false}, {line[i], false}, {grid[r][c + 3], false}, {grid[r + 3][c], false}}, 15, 2},
    };
    Block setUp = {Set(r, 2),
                   Set(c, 3),
                   Set(i, 1),
                   Set(d, 0.25),
                   Set(big, 2147483647),
                   Set(narrow[1], -300),
                   Set(record.Member(count), 11)};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 5; ++column) setUp += Set(grid[row][column], row * 10 + column);
    }
    for (int n = 1; n <= 6; ++n) setUp += Set(line[n], n * n - 9);
    for (int n = 1; n <= 9; ++n) setUp += Set(plane[(n - 1) / 3 + 1][(n - 1) % 3 + 1], n * 1.5);
    const auto statements = [&](int library) {
        std::vector<Block> blocks;
        for (const Terms& terms : ints) {
            const Expr value = combined(library, terms);
            blocks.push_back({Set(whole, value), Set(real, value), Set(small, value), Set(line[i + 1], value),
                              Set(grid[r][c], value), Set(plane[r][c], value),
                              Print(whole, real, small, line[2], grid[2][3], plane[2][3])});
        }
        for (const Terms& terms : doubles) {
            const Expr value = combined(library, terms);
            blocks.push_back({Set(real, value), Set(whole, value), Set(plane[i][c], value), Set(line[i], value),
                              Print(real, whole, plane[1][3], line[1])});
        }
        for (const Terms& terms : failing) blocks.push_back({Print(1), Set(whole, combined(library, terms)), Print(2)});
        for (const Scaled& each : scaled) {
            const Expr value = CallRecord(each.command, library, {combined(library, each.terms), each.by});
            blocks.push_back({Print(1), Set(whole, value), Print(whole), Set(real, value), Set(small, value),
                              Set(line[i + 1], value), Set(grid[r][c], value), Set(plane[r][c], value),
                              Print(real, small, line[2], grid[2][3], plane[2][3])});
        }
        // Through parameters: an int by reference, and an array.
        Sub& through = program.AddSub();
        const Expr p = through.Param(kIntType, kByRef), cells = through.Param(kIntType, kArray),
                   sum = through.Local(kIntType);
        through.Body(
            {Set(sum, combined(library,
                               {{p, false}, {cells[p], false}, {cells[p + 1], true}, {cells[2], false}, {p, false}})),
             Set(cells[p], combined(library, {{cells[p - 1], false}, {sum, false}, {p, true}, {cells[1], false}})),
             Set(p, combined(library, {{sum, false}, {cells[p], false}, {p, false}, {p, false}})), Print(sum)});
        blocks.push_back({Set(i, 3), through(i, line), Print(i, line[3])});
        return blocks;
    };
    ExpectBlocksAgree(program, setUp, statements(0), statements(general));
}

// Elements of arrays of three and four dimensions, of ints, doubles, shorts and longs, by indexes that are variables,
// numbers or calculated, read within calculations and comparisons and stored from them, on ints where all are ints
// and on doubles where a product leaves them, and through parameters, the array by reference or by value and an
// index by reference, agree with the commands of
// the general library; and where an index is negative, 0 or beyond its dimension, the first, second or third, in a
// term or in the target, or the array has fewer dimensions than it had, the first to fail tells the error.
TEST(Operators, ElementsOfManyDimensionsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr cube = main.Local(kIntType, {2, 3, 4}), deep = program.Global(kDoubleType, {3, 2, 2}),
               narrow = main.Local(kShortType, {2, 2, 3}), wide = main.Local(kLongType, {2, 2, 2}),
               tower = program.Global(kIntType, {2, 2, 3, 2}), x = main.Local(kIntType), y = program.Global(kIntType),
               z = main.Local(kIntType), whole = main.Local(kIntType), real = main.Local(kDoubleType),
               small = main.Local(kShortType), big = main.Local(kLongType);
    Block setUp = {Set(x, 2), Set(y, 2), Set(z, 3)};
    for (int n = 0; n < 24; ++n) setUp += Set(cube[n / 12 + 1][n / 4 % 3 + 1][n % 4 + 1], n * 7 - 60);
    for (int n = 0; n < 12; ++n) setUp += Set(deep[n / 4 + 1][n / 2 % 2 + 1][n % 2 + 1], n * 1.25 - 3);
    for (int n = 0; n < 12; ++n) setUp += Set(narrow[n / 6 + 1][n / 3 % 2 + 1][n % 3 + 1], n * 3000 - 12000);
    for (int n = 0; n < 8; ++n) setUp += Set(wide[n / 4 + 1][n / 2 % 2 + 1][n % 2 + 1], n * 1'000'000'007.0 - 3);
    for (int n = 0; n < 24; ++n) setUp += Set(tower[n / 12 + 1][n / 6 % 2 + 1][n / 2 % 3 + 1][n % 2 + 1], 1000 - n * n);
    const auto statements = [&](int library) {
        const auto add = CallOfTwo(19, library), sub = CallOfTwo(20, library), mul = CallOfTwo(15, library),
                   over = CallOfTwo(16, library), greater = CallOfTwo(41, library);
        const Expr sum = add(add(add(cube[x][y][z], cube[x - 1][y + 1][z - 2]), cube[1][y - 1][z + 1]), whole);
        const Expr values[] = {
            add(whole, cube[x][y][z]),
            sub(mul(cube[x][y][z], 2), cube[x - 1][y + 1][z - 1]),
            add(cube[x][y][z], deep[x + 1][y][z - 2]),
            sum,
            over(add(add(deep[x][1][1], deep[x + 1][y][z - 1]), real), narrow[1][y][z]),
            add(narrow[x][y][z], narrow[x - 1][1][z - 2]),
            add(wide[x][y][1], whole),
            sub(tower[x][y - 1][z][1], mul(tower[1][1][z - 2][y], 3)),
            add(cube[x * 2 - 2][y][z], tower[x][x][x][x]),
            // Ints calculated alone and with elements, and a product that leaves the ints.
            add(x, 7),
            sub(mul(x, 3), z),
            mul(add(cube[x][y][z], tower[x][y][z][1]), 100000000),
        };
        std::vector<Block> blocks;
        for (const Expr& value : values) {
            blocks.push_back(
                {Set(whole, 5), Set(real, 0.5), Set(whole, value), Set(real, value), Set(small, value),
                 Set(cube[x][y][z], value), Set(deep[x][1][2], value), Set(narrow[x][2][z], value),
                 Set(tower[x][1][z - 1][y], value), If(greater(cube[x][y][z], add(deep[x][1][2], 1)), Set(whole, 11)),
                 Print(whole, real, small, cube[2][2][3], deep[2][1][2], narrow[2][2][3], tower[2][1][2][2])});
        }
        // Numbers and variables stored as they are, a double cut into an int.
        blocks.push_back({Set(real, -7.75), Set(cube[x][1][z], real), Set(cube[1][y][1], 123456), Set(deep[3][y][1], z),
                          Set(tower[2][2][3][2], -0.5),
                          Print(cube[2][1][3], cube[1][2][1], deep[3][2][1], tower[2][2][3][2])});
        // A target by calculated indexes, longs of elements of longs, and two elements compared.
        blocks.push_back({Set(cube[x][sub(mul(x, 2), 2)][sub(mul(z, 2), 3)], add(whole, cube[x][y][z])),
                          Set(big, add(wide[x][y][1], wide[1][y][x])), Set(big, sub(big, wide[x][1][1])),
                          If(greater(cube[x][y][z], cube[x][y][z - 1]), Set(big, add(big, 1))),
                          Print(cube[2][2][3], big)});
        // Through parameters: the array by reference, an index by reference, which the body moves, and an array by
        // value, whose copy the element stored into leaves the caller's as it was.
        Sub& through = program.AddSub();
        const Expr given = through.Param(kIntType, kByRef | kArray), at = through.Param(kIntType, kByRef),
                   copied = through.Param(kDoubleType, kArray), local = through.Local(kIntType);
        through.Body({Set(local, add(given[at][y][3], given[1][at][at + 1])),
                      Set(given[at][at][4], add(local, mul(given[1][1][at], 2))),
                      If(greater(given[at][y][3], given[at][1][1]), Set(at, sub(at, 1))),
                      Set(copied[at][y][1], add(copied[y][1][1], 0.5)),
                      Print(local, at, given[2][2][4], copied[1][2][1], copied[2][2][1])});
        blocks.push_back({Set(whole, 2), through(cube, whole, deep), Print(whole, cube[2][2][4], deep[1][2][1])});
        // Each fails at an index that leaves its dimension, after terms that are found.
        const Expr failing[] = {
            add(add(cube[x][y][z], cube[x][y + 2][z]), whole),
            add(add(cube[x][y][z], cube[x][y][z + 2]), whole),
            add(add(cube[x + 1][y][z], cube[x][y + 2][z]), whole),
            add(add(add(whole, cube[x][y][z - 3]), cube[x + 1][y][z]), whole),
            add(whole, cube[x - 3][y][z]),
            add(whole, deep[x][y + 1][z]),
            add(whole, tower[x][y][z][3]),
        };
        for (const Expr& value : failing) blocks.push_back({Print(1), Set(whole, value), Print(2)});
        blocks.push_back({Print(1), Set(cube[x][y][z + 2], add(whole, cube[x][y][z])), Print(2)});
        blocks.push_back({Print(1), Set(cube[x][y - 2][z], add(whole, cube[x + 1][y][z])), Print(2)});
        blocks.push_back({Print(1), Set(tower[x][y][0][1], add(whole, tower[x][y][z][1])), Print(2)});
        blocks.push_back({Print(1), Set(deep[x + 2][y][1], add(real, deep[x][y][1])), Print(2)});
        blocks.push_back({Print(1), Set(cube[x][y][mul(z, 2)], add(whole, 1)), Print(2)});
        blocks.push_back({Print(1), Set(big, add(big, wide[x][y][z])), Print(2)});
        blocks.push_back({Print(1), If(greater(cube[x][y][z + 3], whole), Print(3)), Print(2)});
        // The array made one of one dimension, which no element of three indexes names any longer.
        blocks.push_back(
            {Cmd("重定义数组", cube, false, 24), Print(1), Set(whole, add(whole, cube[1][1][1])), Print(2)});
        blocks.push_back(
            {Cmd("重定义数组", cube, false, 2, 12), Print(1), Set(cube[1][1][1], add(whole, 1)), Print(2)});
        return blocks;
    };
    ExpectBlocksAgree(program, setUp, statements(0), statements(general));
}

// Plain copies between numbers of each type, local and global, and of numbers of the statement's own, take the
// target's type: a short or a byte keeps the low bits, an int a double cut towards 0, a double the whole 8 bytes. So
// do copies into what a parameter by reference names, a whole variable or an element, and out of one.
TEST(Operators, CopiesOfNumbersTakeTheTypeOfTheirTarget) {
    Program program;
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), j = program.Global(kIntType), s = main.Local(kShortType),
               b = program.Global(kByteType), d = main.Local(kDoubleType), e = program.Global(kDoubleType);
    const Expr reals = main.Local(kDoubleType, {2}), wholes = program.Global(kIntType, {2});
    Sub& widen = program.AddSub();
    const Expr into = widen.Param(kDoubleType, kByRef), from = widen.Param(kIntType, kByRef),
               whole = widen.Local(kIntType);
    widen.Body({Set(whole, from), Set(into, whole), Set(from, whole), Print(into)});
    const Outcome outcome = program.Run({
        Set(i, 70000),       Set(j, i),
        Set(s, j),           Set(b, s),
        Print(i, j, s, b),   Set(d, -2.75),
        Set(e, d),           Set(i, e),
        Set(d, j),           Set(j, -1),
        Set(b, j),           Set(s, b),
        Print(d, e),         Print(i, j, b, s),
        Set(e, 3),           Set(d, e),
        Set(i, i),           Set(e, 1e300),
        Set(d, e),           Set(j, s),
        Print(d, e, i, j),   Set(wholes[2], -9),
        widen(d, i),         widen(reals[2], j),
        widen(e, wholes[2]), Print(reals, wholes),
    });
    EXPECT_EQ(Summary(outcome),
              "70000 70000 4464s 112b 70000.0 -2.75 -2 -1 255b 255s 1e+300 1e+300 -2 255 -2.0 255.0 "
              "-9.0 [0.0, 255.0] [0, -9]");
}

// A divisor of 0 fails the same way on both roads, whatever the types.
TEST(Operators, DivisionsByZeroFailAsTheCommandsDo) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr real = program.Main().Local(kDoubleType), zero = program.Main().Local(kDoubleType),
               whole = program.Global(kIntType), cells = program.Global(kDoubleType, {1}),
               big = program.Main().Local(kLongType), none = program.Global(kLongType),
               longs = program.Main().Local(kLongType, {1});
    for (const int command : {16, 17, 18}) {
        for (const Expr& divisor :
             {Expr(0), zero, Double(-0.0), Expr(whole) * 0, Expr(big) * 0, Expr(none), Expr(none) * 7 - 0}) {
            for (const Expr& target : {real, whole, cells[1], big, longs[1]}) {
                for (const Expr& dividend : {Expr(real), Expr(big), Expr(big) + whole}) {
                    const Block quick = {Set(target, 5), Set(target, CallRecord(command, 0, {dividend, divisor}))};
                    const Block commanded = {Set(target, 5),
                                             Set(target, CallRecord(command, general, {dividend, divisor}))};
                    EXPECT_EQ(Summary(program.Run(quick, {.mayFail = true})), "error: 被除数不能为零");
                    EXPECT_EQ(Summary(program.Run(commanded, {.mayFail = true})), "error: 被除数不能为零");
                }
            }
        }
    }
    // So does one that a double subroutine returns, of an int or a double parameter by a number or by another.
    Sub& byNumber = program.AddSub(kDoubleType);
    byNumber.Body(Return(byNumber.Param(kIntType) / 0));
    Sub& byInt = program.AddSub(kDoubleType);
    const Expr dividend = byInt.Param(kDoubleType), divisor = byInt.Param(kIntType);
    byInt.Body(Return(dividend / divisor));
    Sub& byDouble = program.AddSub(kDoubleType);
    const Expr ints = byDouble.Param(kIntType), doubles = byDouble.Param(kDoubleType);
    byDouble.Body(Return(ints / doubles));
    for (const Expr& call : {byNumber(5), byInt(2.5, 0), byDouble(5, 0), byDouble(5, Double(-0.0))})
        EXPECT_EQ(Summary(program.Run(Print(call), {.mayFail = true})), "error: 被除数不能为零");
}

// Logicals ordered or compared with a number, and an element beyond its array, fail in conditions as the commands do.
TEST(Operators, ComparedLogicalsFailAsTheCommandsDo) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr truths = program.Main().Local(kLogicalType, {2}), yes = program.Global(kLogicalType),
               i = program.Global(kIntType);
    const std::tuple<int, Expr, Expr> cases[] = {
        {38, yes, 1}, {38, 0, truths[1]}, {40, yes, truths[2]}, {39, truths[i], false}, {38, true, truths[i]}};
    for (const auto& [command, a, b] : cases) {
        for (const int library : {0, general}) {
            const Expr condition = CallRecord(command, library, {a, b});
            for (const Block& decided : {If(condition, Print(1)), While(condition, Cmd("跳出循环"))}) {
                const std::string failed = Summary(program.Run({Set(i, 3), decided}, {.mayFail = true}));
                EXPECT_EQ(failed, Summary(program.Run({Set(i, 3), Print(CallRecord(command, general, {a, b}))},
                                                      {.mayFail = true})));
                EXPECT_TRUE(failed.starts_with("error")) << failed;
            }
        }
    }
}

TEST(Operators, OperandsAreTakenInOrderAndOnlyComputedOnesCutShort) {
    Program program;
    const Expr x = program.Global(kIntType), no = program.Global(kLogicalType), text = program.Global(kTextType);
    Sub& bump = program.AddSub(kLogicalType).Body({Set(x, x + 1), Set(text, text + "!"), Return(true)});
    const Expr number = Cmd("选择", bump(), 10, 0);
    EXPECT_EQ(Summary(program.Run(
                  Print(x + number, text + Cmd("选择", bump(), "?", ""), Expr(false) && bump(), x, no && bump(), x))),
              R"(10.0 "!?" false 2 false 3)");
    EXPECT_EQ(
        Summary(program.Run(Print(Cmd("相乘", "a", program.AddSub().Body(Print("reached"))())), {.mayFail = true})),
        "error 20026");
}

int CommandIndex(const char* name) {
    for (int index = 0; index < Description().commandCount; ++index) {
        if (std::strcmp(Description().commands[index].name, name) == 0) return index;
    }
    return -1;
}

// A call of `command` of the library numbered `library`: 0 for ours, or another loaded as the general one, whose
// commands the general road calls.
Expr CommandOf(const char* command, int library, std::vector<Expr> parts) {
    return CallRecord(CommandIndex(command), library, std::move(parts));
}

// Commands of ours standing as statements, whatever they give dropped, in a loop and after other statements: each is
// called once, in its turn among the calls that its arguments make, an edit of an array among them, and one that fails
// ends the run with its own error after what came before it; the copy's commands show the same.
TEST(Statements, CommandsStandingAloneRunAsTheCommandsDo) {
    BesideACopy beside;
    Program& program = beside.program;
    const Expr pass = program.Global(kIntType), drawn = program.Global(kIntType), text = program.Global(kTextType),
               list = program.Global(kIntType, {0});
    Sub& noted = program.AddSub(kTextType);
    noted.Body({Print("noted"), Return("xyz")});
    const auto cases = [&](int l) {
        const auto of = [l](const char* command, std::vector<Expr> parts) {
            return CommandOf(command, l, std::move(parts));
        };
        return std::vector<std::pair<Block, const char*>>{
            {{of("置随机数种子", {7}), Set(drawn, of("取随机数", {1, 1000})), Count(3, pass, of("输出调试文本", {"x"})),
              of("置随机数种子", {7}), Print(of("等于", {of("取随机数", {1, 1000}), drawn}))},
             "true"},
            {Count(3, pass, {of("取文本长度", {of("到大写", {noted()})}), Print(pass)}),
             R"("noted" 1 "noted" 2 "noted" 3)"},
            {{Count(3, pass, of("加入成员", {list, pass})), of("删除成员", {list, 1, 1}), Print(list)}, "[2, 3]"},
            {{Set(text, "ab"), Count(2, pass, of("寻找文本", {text, noted(), pass, false})), Print(text)},
             R"("noted" "noted" "ab")"},
            {Count(3, pass, {Print(pass), of("多项选择", {pass, "a", "b"})}),
             "1 2 3 error: “多项选择”命令的指定索引位置处未提供相应参数"},
            {{Print(0), of("删除成员", {list, 5, 1}), Print(9)}, "0 error 20049"},
        };
    };
    const auto ours = cases(beside.ours.library), copied = cases(beside.copied.library);
    for (std::size_t n = 0; n < ours.size(); ++n) {
        const std::string shown = Summary(program.Run(ours[n].first, {.mayFail = true}));
        EXPECT_EQ(shown, ours[n].second) << n;
        EXPECT_EQ(Summary(program.Run(copied[n].first, {.mayFail = true})), shown) << n;
    }
}

// 并且, 或者 and 取反 of one library, to join conditions with.
struct Joiners {
    std::function<Expr(std::vector<Expr>)> both, either;
    std::function<Expr(const Expr&)> turned;
};

Joiners JoinersOf(int library) {
    return {[library](std::vector<Expr> parts) { return CommandOf("并且", library, std::move(parts)); },
            [library](std::vector<Expr> parts) { return CommandOf("或者", library, std::move(parts)); },
            [library](const Expr& part) { return CommandOf("取反", library, {part}); }};
}

// `condition` deciding a branch that prints it, a while loop and a do loop, each of which counts its passes in
// `passes` and ends at the second, then `more`, which stores or prints it.
Block DecidingEachWay(const Expr& condition, const Expr& passes, const Block& more) {
    const Block twice = {Set(passes, passes + 1), If(passes == 2, Cmd("跳出循环"))};
    Block block = {IfElse(condition, Print(true), Print(false)),
                   Set(passes, 0),
                   While(condition, twice),
                   Print(passes),
                   Set(passes, 0),
                   DoWhile(twice, condition),
                   Print(passes)};
    block += more;
    return block;
}

// Conditions joined by 或者 and 并且 or turned by 取反, nested and with a logical variable among them, of ints,
// elements, doubles, texts, text members of elements and logicals compared, decide branches, while loops and do loops'
// tails as the commands decide them when another library calls them.
TEST(Operators, JoinedConditionsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const auto both = [&](int library, const Expr& p, const Expr& q) {
        return CallRecord(CommandIndex("并且"), library, {p, q});
    };
    const auto either = [&](int library, const Expr& p, const Expr& q) {
        return CallRecord(CommandIndex("或者"), library, {p, q});
    };
    const auto isNot = [&](int library, const Expr& p) { return CallRecord(CommandIndex("取反"), library, {p}); };
    Sub& main = program.Main();
    const Expr a = program.Global(kIntType), b = main.Local(kIntType), flag = program.Global(kLogicalType),
               passes = main.Local(kIntType), ages = main.Local(kIntType, {4}), grid = program.Global(kIntType, {2, 4}),
               d = main.Local(kDoubleType), text = main.Local(kTextType), wide = main.Local(kLongType),
               other = main.Local(kLogicalType), truths = main.Local(kLogicalType, {4});
    RecordType& state = program.AddRecordType();
    const Expr ready = main.Local(state.type).Member(state.Member(kLogicalType));
    RecordType& resident = program.AddRecordType();
    const Id age = resident.Member(kIntType), city = resident.Member(kTextType);
    const Expr folk = program.Global(resident.type, {4});
    Block block;
    for (const int x : {-1, 0, 1, 2}) {
        for (const int y : {0, 1, 3}) {
            for (const bool f : {false, true}) {
                block += {Set(a, x), Set(b, y), Set(flag, f)};
                block += {Set(ages[1], x * 2), Set(ages[4], y), Set(grid[2][y + 1], x)};
                block += {Set(d, x * 0.75), Set(text, f ? "m" : "za"), Set(wide, y * 3)};
                block += {Set(other, x > 0), Set(truths[y + 1], x == 1 || f), Set(ready, x + y != 1)};
                block += {Set(folk[y + 1].Member(age), x * 2), Set(folk[y + 1].Member(city), f ? "oslo" : "lima")};
                for (const int library : {0, general}) {
                    const Expr first = both(library, either(library, a > b, a == 1), b < 3),
                               second =
                                   either(library, flag, either(library, both(library, a >= 0, b != 1), a + b == 2)),
                               third = either(library, both(library, ages[b + 1] >= a, ages[b + 1] < 3),
                                              isNot(library, d * 2 > a + 0.5)),
                               fourth = both(library, isNot(library, either(library, text < "n", grid[2][b + 1] == 1)),
                                             either(library, d + ages[1] <= 1.5, wide > a * 2)),
                               fifth = either(library, both(library, flag, isNot(library, other)),
                                              both(library, isNot(library, flag), isNot(library, truths[b + 1]))),
                               sixth = either(library, both(library, isNot(library, ready), other),
                                              both(library, ready, isNot(library, flag))),
                               seventh =
                                   both(library, folk[b + 1].Member(age) >= a, folk[b + 1].Member(city) == "oslo"),
                               eighth = either(library, isNot(library, text != folk[b + 1].Member(city)),
                                               both(library, text < "n", flag == other)),
                               ninth = either(library, both(library, folk[b + 1].Member(city) > text, d < 0.5),
                                              isNot(library, truths[b + 1] != flag));
                    for (const Expr& condition : {first, second, third, fourth, fifth, sixth, seventh, eighth, ninth}) {
                        block += DecidingEachWay(condition, passes, {});
                    }
                }
            }
        }
    }
    // For each set of values, the conditions print three lines each by this library, then the same by the other.
    constexpr std::size_t kLines = 9 * 3;
    const Outcome outcome = program.Run(block);
    ASSERT_EQ(outcome.exitValue, 0) << Summary(outcome);
    ASSERT_EQ(outcome.printed.size(), 4u * 3 * 2 * 2 * kLines);
    for (std::size_t i = 0; i < outcome.printed.size(); i += 2 * kLines) {
        for (std::size_t j = 0; j < kLines; ++j)
            ASSERT_EQ(outcome.printed[i + j], outcome.printed[i + kLines + j]) << i / kLines / 2 << " " << j;
    }
}

// A joined condition takes its parts in order: the first that decides it, unless it is a variable, leaves the rest
// unread, and an element out of range that is read fails the statement with its own error. So does one stored. The
// same holds where the parts compare texts, members and logicals, and a part that calls a subroutine is called only
// where it is reached.
TEST(Operators, JoinedConditionsReadTheirPartsInOrder) {
    Program program;
    Sub& main = program.Main();
    const Expr a = main.Local(kIntType), flag = main.Local(kLogicalType), ages = main.Local(kIntType, {3}),
               d = main.Local(kDoubleType), truths = main.Local(kLogicalType, {3});
    RecordType& state = program.AddRecordType();
    const Expr ready = program.Global(state.type).Member(state.Member(kLogicalType));
    RecordType& resident = program.AddRecordType();
    const Id age = resident.Member(kIntType), city = resident.Member(kTextType);
    const Expr folk = main.Local(resident.type, {2}), word = program.Global(kTextType);
    Sub& noted = program.AddSub(kIntType);
    noted.Body({Print("noted"), Return(0)});
    const std::pair<Block, const char*> cases[] = {
        {If(a > 0 || ages[9] > 0, Print(2)), "1 2 4"},
        {If(flag || ages[9] > 0, Print(2)), "1 error 20063"},
        {If(a > 5 || ages[9] > 0, Print(2)), "1 error 20063"},
        {If(!(a > 0) && ages[a + 8] > 0, Print(2)), "1 4"},
        {If(a >= 1 && (d < 1 || ages[0] == 0), Print(2)), "1 2 4"},
        {If(a >= 1 && !(d > 1 || ages[0] == 0), Print(2)), "1 error 20073"},
        {While(a == 1 && ages[a] != 7, {Set(ages[a + 2], 5), Set(a, a + 1)}), "1 4"},
        {If(!flag || ages[9] > 0, Print(2)), "1 error 20063"},
        {If(!flag && ages[9] > 0, Print(2)), "1 4"},
        {If(truths[2] || ages[9] > 0, Print(2)), "1 error 20063"},
        {If(!truths[1] || truths[a + 8], Print(2)), "1 2 4"},
        {If(!truths[2] || truths[a + 8], Print(2)), "1 error 20063"},
        {{Set(flag, ages[a + 8] > 0), Print(flag)}, "1 error 20063"},
        {{Set(truths[a + 1], a + 1 > 1), Print(truths[2], !truths[2])}, "1 true false 4"},
        {If(!ready || ages[9] > 0, Print(2)), "1 2 4"},
        {If(!ready && ages[9] > 0, Print(2)), "1 error 20063"},
        {If(ready || !truths[a + 8], Print(2)), "1 error 20063"},
        {{Set(ready, a > 0 || ages[9] > 0), Print(ready, !ready)}, "1 true false 4"},
        {{Set(flag, !truths[2] || ages[a + 8] > 0), Print(flag)}, "1 error 20063"},
        {{Set(truths[3], truths[2] || ages[9] > 0), Print(truths[3])}, "1 error 20063"},
        {{Set(truths[a], !(a > 5) && !truths[1]), Set(flag, !flag), Print(truths[1], flag)}, "1 true false 4"},
        {{Set(ready, !ready), Set(truths[3], ready && (flag || a == 0)), Print(truths[3])}, "1 true 4"},
        {If(word == "oslo" || ages[9] > 0, Print(2)), "1 2 4"},
        {If(word != "oslo" || ages[9] > 0, Print(2)), "1 error 20063"},
        {If(ages[a] >= 0 && folk[a + 8].Member(city) == word, Print(2)), "1 error 20063"},
        {If(!(folk[a].Member(city) < word) && ages[a + 8] > 0, Print(2)), "1 4"},
        {If(a > 0 && word == 1, Print(2)), "1 error: 待比较数据的数据类型不匹配"},
        {If(word > "a" && flag == truths[a], Print(2)), "1 4"},
        {If(flag == truths[a + 1] && word > folk[a].Member(city), Print(2)), "1 2 4"},
        {If(folk[a].Member(city) == "" || noted() > 0, Print(2)), "1 2 4"},
        {If(folk[a].Member(city) != "" || noted() > 0, Print(2)), "1 \"noted\" 4"},
        {{Set(flag, word == "oslo" && folk[a].Member(age) < 0), Print(flag)}, "1 false 4"},
    };
    ExpectEachAfter(program,
                    {Set(a, 1), Set(flag, true), Set(d, 0.5), Set(truths[2], true), Set(word, "oslo"), Print(1)}, cases,
                    {Print(4)});
}

// Comparisons of ints joined by 并且 and 或者, two or three in one call, nested and turned by 取反, of remainders and
// other calculations of locals, globals, parameters, members and elements, decide branches and loops of each kind and
// are stored as the general road's commands decide them: a remainder by 0 fails only where it is reached, and so does a
// text compared with an int, as the commands fail.
TEST(Operators, JoinedComparisonsOfIntsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    RecordType& date = program.AddRecordType();
    const Id day = date.Member(kIntType);
    const Expr g = program.Global(kIntType), when = program.Global(date.type), word = program.Global(kTextType),
               flag = program.Global(kLogicalType), passes = program.Global(kIntType),
               truths = program.Global(kLogicalType, {2}), z = program.Global(kIntType),
               marks = program.Global(kIntType, {3});
    Sub& main = program.Main();
    const Expr a = main.Local(kIntType), b = main.Local(kIntType);
    const auto conditions = [&](int library, const Expr& n, const Expr& r) {
        const auto [both, either, turned] = JoinersOf(library);
        return std::vector<Expr>{
            both({n == 2, either({both({r % 4 == 0, r % 100 != 0}), r % 400 == 0})}),
            either({n % 3 == 0, r % z == 1, g > 2}),
            either({turned(either({n > r, turned(both({g % 2 == 0, marks[z + 1] < 3}))})), when.Member(day) == n}),
            both({n >= 0, r < 3, g * 2 != z, n + r <= 4}),
            both({turned(n % z == 0), either({n - r == -3, word > n})}),
        };
    };
    const auto shown = [&](const Expr& condition) {
        return DecidingEachWay(condition, passes,
                               {Set(flag, condition), Set(truths[2], condition), Print(flag, truths[2])});
    };
    // Each condition of the frame's variables, then of a subroutine's parameters.
    const auto cases = [&](int library) {
        std::vector<Block> blocks;
        for (std::size_t n = 0; n < conditions(library, a, b).size(); ++n) {
            Sub& within = program.AddSub();
            const Expr given = within.Param(kIntType), named = within.Param(kIntType, kByRef);
            within.Body(shown(conditions(library, given, named)[n]));
            blocks.push_back(shown(conditions(library, a, b)[n]));
            blocks.back() += Block(within(a, b));
        }
        return blocks;
    };
    const std::vector<Block> quick = cases(0), commanded = cases(general);
    for (const int x : {-1, 2, 3}) {
        for (const int y : {0, 1, 2000, 1900}) {
            for (const int zero : {0, 2}) {
                const Block setUp = {Set(a, x),
                                     Set(b, y),
                                     Set(z, zero),
                                     Set(g, x + y % 5),
                                     Set(word, "t"),
                                     Set(when.Member(day), y % 3),
                                     Set(marks[zero + 1], x)};
                ExpectBlocksAgree(program, setUp, quick, commanded);
            }
        }
    }
}

// Conditions joined by 并且 and 或者 of comparisons of doubles, longs, floats, shorts and bytes, NaNs and infinities
// among them, of texts of 31 to 33 bytes and empty, of calculations that leave the ints or divide by 0, turned by 取反
// three deep, and of many parts, 254 and past them, decide branches and loops and are stored into logicals, elements
// and members, and into a variable of another type, as the general road's commands decide them.
TEST(Operators, JoinedComparisonsOfEachTypeAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const auto call = CommandOf;
    RecordType& box = program.AddRecordType();
    const Id truth = box.Member(kLogicalType);
    const Expr x = program.Global(kDoubleType), y = program.Global(kDoubleType), l = program.Global(kLongType),
               f = program.Global(kFloatType), s = program.Global(kShortType), b = program.Global(kByteType),
               n = program.Global(kIntType), z = program.Global(kIntType), t = program.Global(kTextType),
               u = program.Global(kTextType), passes = program.Global(kIntType), held = program.Global(box.type),
               truths = program.Global(kLogicalType, {2}), at = program.Global(kIntType),
               whole = program.Global(kIntType), word = program.Global(kTextType);
    const auto conditions = [&](int library) {
        const auto [both, either, turned] = JoinersOf(library);
        std::vector<Expr> many, most;
        for (int k = 0; k < 260; ++k) many.push_back(n == k * 3);
        for (int k = 0; k < 254; ++k) most.push_back(n != k - 200);
        return std::vector<Expr>{
            both({x < y, either({x == y, x > 0.5})}),
            either({turned(x >= y), turned(turned(turned(either({x != x, y == y}))))}),
            both({l > n, either({l == Long(9007199254740993LL), f < x})}),
            either({f == x, both({s<n, b> s}), l <= b}),
            both({t < u, either({t == u, t != "", u > t})}),
            either({both({t == word, n > 0}), turned(either({u == "", n % z == 1}))}),
            either({n * 65536 > 0, n + 2147483647 < 0, n - z * 2 == 3}),
            both({n % z == 0, x > y}),
            either({n / z > 1, x < y}),
            both({turned(n > 0), either({t > n, x < y})}),
            either(many),
            both(most),
            either({both({x > 1, either({y < 1, both({n > 0, either({z == 0, turned(l < 0)})})})}), f > 100}),
            either({x > y, held.Member(truth), n % z == 0}),
            both({turned(held.Member(truth)), truths[at], n / z > 1}),
            either({turned(either({x < y, t == u})), both({truths[2], n > 0})}),
            both({call("取随机数", library, {1, 100}) > 0, n * 65536 > 0, call("取随机数", library, {1, 100}) > 0}),
            either({call("取随机数", library, {1, 100}) < 0, n / z > 1}),
        };
    };
    // A statement that calls a subroutine or prints, given the conditions joined, makes its call.
    Sub& taking = program.AddSub();
    const Expr taken = taking.Param(kLogicalType);
    taking.Body(Print("taken", taken));
    const auto shown = [&](const Expr& condition) {
        return DecidingEachWay(condition, passes,
                               {taking(condition), Print(condition), Set(held.Member(truth), condition),
                                Set(truths[at], condition), Print(held.Member(truth), truths[2])});
    };
    const auto cases = [&](int library) {
        std::vector<Block> blocks;
        for (const Expr& condition : conditions(library)) {
            // The random numbers go on as each condition drew them.
            blocks.push_back({call("置随机数种子", 0, {5}), call("置随机数种子", general, {5})});
            blocks.back() += shown(condition);
            blocks.back() += Print(call("取随机数", library, {1, 1000}));
        }
        for (const Expr& target : {whole, word, x}) {
            blocks.push_back({Set(target, conditions(library)[0]), Print(target)});
            blocks.push_back({Set(target, conditions(library)[6]), Print(target)});
        }
        return blocks;
    };
    const std::vector<Block> quick = cases(0), commanded = cases(general);
    const double kNaN = std::numeric_limits<double>::quiet_NaN(), kInfinity = std::numeric_limits<double>::infinity();
    const Block values[] = {
        {Set(x, 0.25), Set(y, 0.75), Set(l, Long(9007199254740993LL)), Set(f, Float(0.1f)), Set(s, Short(-3)),
         Set(b, Byte(200)), Set(n, 3), Set(z, 2), Set(t, std::string(31, 'a')), Set(u, std::string(32, 'a')),
         Set(word, std::string(31, 'a')), Set(at, 2)},
        {Set(x, kNaN), Set(y, 1.0), Set(l, Long(-1)), Set(f, Float(1.0f)), Set(s, Short(32767)), Set(b, Byte(0)),
         Set(n, 40000), Set(z, 0), Set(t, std::string(33, 'b')), Set(u, std::string(33, 'b')), Set(at, 2)},
        {Set(x, kInfinity), Set(y, kInfinity), Set(l, Long(std::numeric_limits<std::int64_t>::min())),
         Set(f, Float(std::numeric_limits<float>::infinity())), Set(n, -2147483647), Set(z, -1), Set(t, ""), Set(u, ""),
         Set(at, 2)},
        {Set(x, 2.0), Set(y, kNaN), Set(n, 0), Set(z, 3), Set(t, "中文"), Set(u, std::string(32, 'z')), Set(at, 3)},
        {Set(x, -0.0), Set(y, 0.0), Set(n, 3 * 259), Set(z, 1), Set(at, 1)},
    };
    for (const Block& setUp : values) ExpectBlocksAgree(program, setUp, quick, commanded);
}

// Texts, byte sets and logicals compared among conditions joined by 并且 and 或者 agree with the copy's commands:
// texts of 31 to 33 bytes, empty and of two-byte letters, ordered and equal, byte sets, logicals of members and of a
// parameter by reference, and a text beside a number, which fails as the copy's comparison does.
TEST(Operators, TextsAndLogicalsComparedAmongJoinedConditionsAgreeWithTheCommands) {
    constexpr Id kEqual = 38, kNotEqual = 39, kLess = 40, kGreater = 41;
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& state = program.AddRecordType();
    const Id ready = state.Member(kLogicalType), label = state.Member(kTextType);
    const Expr texts = program.Global(kTextType, {4}), blob = program.Global(kByteSetType),
               spot = program.Global(state.type), flag = program.Global(kLogicalType), k = program.Global(kIntType);
    const auto cases = [&](const auto& both, const auto& either, const auto& compare) {
        Sub& within = program.AddSub();
        const Expr t = within.Param(kTextType, kByRef), f = within.Param(kLogicalType, kByRef);
        within.Body(
            {IfElse(both(compare(kEqual, t, texts[k]), compare(kEqual, f, spot.Member(ready))), Print(1), Print(0)),
             IfElse(either(compare(kLess, t, ""), compare(kNotEqual, f, flag)), Print(1), Print(0))});
        return std::vector<Block>{
            {IfElse(both(compare(kLess, texts[1], texts[2]), compare(kGreater, texts[3], texts[2])), Print(1),
                    Print(0))},
            {IfElse(either(compare(kEqual, texts[2], texts[k + 1]), compare(kEqual, texts[4], "")), Print(1),
                    Print(0))},
            {IfElse(both(compare(kEqual, texts[4], ""), compare(kLess, "甲", texts[k])), Print(1), Print(0))},
            {IfElse(either(compare(kEqual, blob, Bytes{1, 2}), compare(kGreater, k, 5)), Print(1), Print(0))},
            {IfElse(both(compare(kNotEqual, blob, Bytes{1, 2, 3}), compare(kEqual, spot.Member(label), "")), Print(1),
                    Print(0))},
            {IfElse(either(compare(kEqual, flag, spot.Member(ready)), compare(kEqual, k, 5)), Print(1), Print(0))},
            {within(texts[2], flag), within(spot.Member(label), spot.Member(ready))},
            {IfElse(both(compare(kGreater, k, 0), compare(kEqual, texts[1], 1)), Print(1), Print(0))},
            {IfElse(either(compare(kEqual, flag, k), compare(kEqual, k, 1)), Print(1), Print(0))},
        };
    };
    const Block setUp = {Set(k, 1),
                         Set(texts[1], "0123456789012345678901234567890"),
                         Set(texts[2], "01234567890123456789012345678901"),
                         Set(texts[3], "012345678901234567890123456789012"),
                         Set(blob, Bytes{1, 2}),
                         Set(spot.Member(ready), true),
                         Set(flag, false)};
    const auto ours = [](Id comparison, const Expr& a, const Expr& b) {
        switch (comparison) {
        case kEqual: return a == b;
        case kNotEqual: return a != b;
        case kLess: return a < b;
        default: return a > b;
        }
    };
    const auto copied = [&](Id comparison, const Expr& a, const Expr& b) { return beside.copied(comparison, a, b); };
    const std::vector<Block> quick = cases([](const Expr&a, const Expr&b) { return a && b; },
                                           [](const Expr&a, const Expr&b) { return a || b; }, ours),
                             general = cases(
                                 [&](const Expr&a, const Expr&b) { return beside.copied(CommandIndex("并且"), a, b); },
                                 [&](const Expr&a, const Expr&b) { return beside.copied(CommandIndex("或者"), a, b); },
                                 copied);
    ExpectBlocksAgree(program, setUp, quick, general);
}

// Logicals that locals, globals, elements and parameters by reference hold, turned by 取反 and joined, decide and are
// stored as their values say, and so do conditions joined and then turned, once or twice. A variable alone decides a
// branch and a loop of each kind by the logical that it holds, a parameter by reference, by value or of any type too;
// one of any type that holds a number fails as the general road fails. So does a logical of the statement's own, and
// a number of its own fails alike.
TEST(Operators, LogicalsWhereTheyLieDecideJoinedAndTurned) {
    Program program;
    Sub& check = program.AddSub();
    const Expr given = check.Param(kLogicalType, kByRef), plain = check.Param(kLogicalType);
    check.Body(
        {IfElse(!given && plain, Print("a"), Print("b")), IfElse(given || !(plain || given), Print("c"), Print("d"))});
    Sub& alone = program.AddSub();
    const Expr named = alone.Param(kLogicalType, kByRef), copied = alone.Param(kLogicalType),
               any = alone.Param(kAnyType);
    alone.Body({IfElse(named, Print("e"), Print("f")), IfElse(copied, Print("g"), Print("h")),
                IfElse(any, Print("i"), Print("j"))});
    Sub& main = program.Main();
    const Expr on = main.Local(kLogicalType), off = program.Global(kLogicalType), stored = main.Local(kLogicalType),
               truths = main.Local(kLogicalType, {3}), k = main.Local(kIntType);
    const auto shown = [](const Expr& condition) { return IfElse(condition, Print(1), Print(0)); };
    const std::pair<Block, const char*> cases[] = {
        {shown(on && !off), "1"},
        {shown(!on || off), "0"},
        {shown(!(on && off) && !(off || !on)), "1"},
        {shown(!(on || off) || !(!on && off)), "1"},
        {shown((on && !truths[k]) || (off && truths[1])), "1"},
        {shown((!on || truths[k]) && !truths[3]), "0"},
        {shown(!(!on) && !truths[1]), "0"},
        {shown(!(truths[k] || off)), "1"},
        {{Set(stored, !(on && truths[k]) && on), Print(stored)}, "true"},
        {{Set(truths[k + 1], !(off || !truths[1])), Print(truths[3])}, "true"},
        {{check(on, off), check(off, on), check(truths[k], truths[1])}, R"("b" "c" "a" "d" "a" "d")"},
        {{shown(on), shown(off), shown(truths[1]), shown(truths[k])}, "1 0 1 0"},
        {{Set(stored, true), While(stored, {Print(k), Set(stored, off)}), DoWhile(Print(stored), stored), Print(k)},
         "2 false 2"},
        {{alone(on, off, true), alone(truths[3], truths[1], off)}, R"("e" "h" "i" "f" "g" "j")"},
        {alone(on, on, 1), R"("e" "g" error 20026)"},
        {{While(true, {Print(k), Cmd("跳出循环")}), While(false, Print(0)), DoWhile(Print(1), false),
          IfElse(true, Print(2), Print(3)), IfElse(false, Print(4), Print(5))},
         "2 1 2 5"},
        {{Print(k), IfElse(1, Print(6), Print(7))}, "2 error 20026"},
    };
    ExpectEachAfter(program, {Set(on, true), Set(off, false), Set(truths[1], true), Set(truths[3], false), Set(k, 2)},
                    cases);
}

// Members of a global's records, of a local's and of an element of an array of records, given by value to plain
// parameters of their own types and of others, are converted as an assignment converts them: an int cut to a short's
// or a byte's low bytes, a float to the double that the operators read it as.
TEST(Subroutines, MembersGivenByValueTakeTheirParametersTypes) {
    Program program;
    RecordType& sample = program.AddRecordType();
    const Id count = sample.Member(kIntType), small = sample.Member(kShortType), ratio = sample.Member(kDoubleType),
             fraction = sample.Member(kFloatType), flag = sample.Member(kLogicalType);
    Sub& show = program.AddSub();
    const Expr half = show.Param(kShortType), low = show.Param(kByteType), whole = show.Param(kIntType),
               widened = show.Param(kDoubleType), real = show.Param(kDoubleType), truth = show.Param(kLogicalType);
    show.Body({Print(half, low, whole, widened, real, truth)});
    Sub& main = program.Main();
    const Expr shared = program.Global(sample.type), own = main.Local(sample.type),
               samples = main.Local(sample.type, {2}), k = main.Local(kIntType);
    const auto given = [&](const Expr& of) {
        return show(of.Member(count), of.Member(count), of.Member(small), of.Member(fraction), of.Member(ratio),
                    of.Member(flag));
    };
    const std::pair<Block, const char*> cases[] = {
        {{given(shared)}, "4464s 112b -5 0.1 1234.75 true"},
        {{given(own)}, "-4464s 144b 300 -0.375 -2.5 false"},
        {{given(samples[k])}, "7s 7b -32768 2.5 0.0 true"},
        {{show(own.Member(small), shared.Member(small), shared.Member(count), own.Member(count), own.Member(small),
               samples[k].Member(flag))},
         "300s 251b 70000 -70000.0 300.0 true"},
    };
    ExpectEachAfter(
        program,
        {Set(shared.Member(count), 70000), Set(shared.Member(small), Short(-5)), Set(shared.Member(ratio), 1234.75),
         Set(shared.Member(fraction), Float(0.1f)), Set(shared.Member(flag), true), Set(own.Member(count), -70000),
         Set(own.Member(small), Short(300)), Set(own.Member(ratio), -2.5), Set(own.Member(fraction), Float(-0.375f)),
         Set(k, 2), Set(samples[k].Member(count), 7), Set(samples[k].Member(small), Short(-32768)),
         Set(samples[k].Member(fraction), Float(2.5f)), Set(samples[k].Member(flag), true)},
        cases);
}

// A comparison of ints, doubles, a float, a long, texts or logicals stored into a logical local, global, element or
// member stores what the command stores when another library calls it, and fails as it fails.
TEST(Operators, ComparisonsStoredIntoLogicalsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    RecordType& state = program.AddRecordType();
    const Id ready = state.Member(kLogicalType);
    const Expr a = main.Local(kIntType), d = program.Global(kDoubleType), f = main.Local(kFloatType),
               wide = main.Local(kLongType), text = main.Local(kTextType), yes = program.Global(kLogicalType),
               flag = main.Local(kLogicalType), shared = program.Global(kLogicalType),
               truths = main.Local(kLogicalType, {4}), member = program.Global(state.type).Member(ready),
               ages = main.Local(kIntType, {4});
    const int greater = CommandIndex("大于"), equal = CommandIndex("等于");
    std::size_t lines = 0;
    Block block;
    for (const int x : {-1, 0, 1, 2}) {
        block += {Set(a, x), Set(d, x * 0.75 - 0.25), Set(f, x * 0.5), Set(wide, x == 1 ? 3 : 4)};
        block += {Set(text, x > 0 ? "m" : "za"), Set(yes, x % 2 == 0), Set(ages[3], x), Set(ages[4], -x)};
        for (const Expr& target : {flag, shared, truths[a + 2], member}) {
            const std::tuple<int, Expr, Expr> compared[] = {
                {greater, a, 1},
                {CommandIndex("小于或等于"), d, a + 0.5},
                {equal, wide, a * 3},
                {CommandIndex("大于或等于"), f, d},
                {CommandIndex("小于"), text, "n"},
                {CommandIndex("不等于"), yes, ages[a + 2] > 0},
                {equal, target, yes},
                {CommandIndex("或者"), !yes, a + d > 1},
                {CommandIndex("并且"), target, ages[a + 2] < 1 || text < "n"},
            };
            for (const auto& [command, left, right] : compared) {
                // Each road starts from the same target, which the last comparison reads.
                for (const int library : {0, general})
                    block +=
                        {Set(target, x > 0), Set(target, CallRecord(command, library, {left, right})), Print(target)};
                lines += 2;
            }
        }
    }
    ExpectPairsAgree(program, block, lines - 1);
    for (const Expr& target : {flag, truths[1], member}) {
        for (const auto& [left, right] : {std::pair<Expr, Expr>{ages[a + 5], 1}, {text, a}}) {
            const Block before = {Set(a, 1), Set(text, "m"), Set(target, true)};
            const auto failed = [&](int library) {
                const Expr comparison = CallRecord(greater, library, {left, right});
                return Summary(program.Run({before, Set(target, comparison), Print(target)}, {.mayFail = true}));
            };
            EXPECT_TRUE(failed(0).starts_with("error")) << failed(0);
            EXPECT_EQ(failed(0), failed(general));
        }
    }
}

// The command, called by another library through the host's services, as the test sees it. The probe adds an
// argument of its own at the end, which a command that repeats its last argument would take.
std::string ThroughHost(Program& program, const char* name, const std::vector<Expr>& arguments,
                        bool takesVariable = false, const Expr& shown = Omitted(), const Block& before = {}) {
    int status = 0;
    const auto command = [&, index = CommandIndex(name)](void* handle, void* result) {
        status = Description().execute(index, handle, result);
        return 0;
    };
    const Expr call = Serve(command, arguments, takesVariable);
    const Block body = {before, shown.Code().size() > 1 ? Block{call, Print(shown)} : Print(call)};
    const std::string seen = Summary(program.Run(body, {.mayFail = true}));
    if (status > 0) return "error " + std::to_string(status);
    const char* text = Description().errorTexts;
    for (int n = -status; status < 0 && n > 1; --n) text += std::strlen(text) + 1;
    return status < 0 ? std::string("error: ") + text : seen;
}

TEST(Commands, GiveTheSameWhenAnotherLibraryCallsThem) {
    const std::pair<const char*, std::vector<Expr>> cases[] = {
        {"取文本长度", {""}},
        {"取文本长度", {"中文ab"}},
        {"到文本", {12}},
        {"到文本", {-2147483647 - 1}},
        {"到文本", {Long(-(1LL << 40))}},
        {"到文本", {2.5}},
        {"到文本", {true}},
        {"取文本中间", {"中文ab", 2, 2}},
        {"取文本中间", {"abc", 0, 5}},
        {"取文本中间", {"abc", -3, -1}},
        {"取文本中间", {"abc", 2147483647, 2147483647}},
        {"取文本左边", {"中文", 3}},
        {"取文本左边", {"", 1}},
        {"取文本右边", {"中文", 3}},
        {"取文本右边", {"abc", -1}},
        {"取代码", {"中", 1}},
        {"取代码", {"a", 5}},
        {"字符", {0}},
        // Texts that the commands make.
        {"到小写", {"AbC 丄Z"}},
        {"到大写", {""}},
        {"取重复文本", {3, "中a"}},
        {"文本替换", {"abcdef", 2, 3, "中"}},
        {"子文本替换", {"a-B-c", "-", "+", 2, 1, false}},
        {"指定时间", {2005, 3, 1, 8, 30, 0}},
        {"增减时间", {Cmd("指定时间", 9999, 12, 31), 7, 1.5}},
        {"字符", {Cmd("取代码", "中", 1)}},
        // A text that a call in an argument gives, of up to the most that is left where it lies, and beyond.
        {"取文本长度", {Cmd("取文本左边", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ", 31)}},
        // Arrays, each element as the packed form holds it: a byte set with every byte.
        {"分割文本", {"12,7,,30,", ",", 10}},
        {"分割文本", {"", ",", 10}},
        {"分割字节集", {Bytes{1, 0, 2, 0, 0, 3}, 0, 10}},
        {"取文本长度", {Cmd("取文本左边", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ", 32)}},
        {"取文本中间", {Cmd("取文本左边", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ", 33), 30, 4}},
        {"取文本右边", {Cmd("到文本", 12345), Cmd("取文本长度", "ab")}},
        {"到文本", {Cmd("取文本长度", Cmd("取文本左边", "", 2))}},
        {"指定时间",
         {Cmd("取文本长度", Cmd("取重复文本", 2005, "a")), Cmd("文本到数值", Cmd("到文本", 3)), Cmd("取文本长度", "a"),
          Cmd("取代码", "\x08"), Cmd("文本到数值", "30"), Cmd("取绝对值", -1)}},
        {"文本比较", {"a", "B", false}},
        // A literal text measured in a calculation.
        {"等于", {Cmd("取文本长度", "中文ab"), 6}},
        {"求余数", {7, 0}},
        {"相加", {"a", 1}},
        {"等于", {"a", "a"}},
        {"小于", {"B", "a"}},
        {"小于", {true, false}},
        {"等于", {"a", 1}},
        {"取绝对值", {Short(-32768)}},
        {"四舍五入", {2.345, 2}},
        {"求平方根", {-1.0}},
        {"是否运算正确", {2.5}},
        {"是否运算正确", {Cmd("求平方根", -1.0)}},
        // A value of any type, of one of as many as are given.
        {"选择", {false, 1, Bytes{1, 0, 2}}},
        {"选择", {true, Cmd("字符", 0), 2}},
        {"多项选择", {3, 1, 2.5, "c"}},
        {"多项选择", {4, 1, 2}},
    };
    for (const auto& [name, arguments] : cases) {
        Program program;
        EXPECT_EQ(ThroughHost(program, name, arguments), Eval(CallCommand(name, arguments))) << name;
    }
    // A text result ends at its first NUL, as it does for the host.
    EXPECT_EQ(Eval(Cmd("取文本长度", Cmd("字符", 0))), "0");

    Program program;
    const Expr numbers = program.Global(kIntType, {2}), single = program.Global(kIntType);
    EXPECT_EQ(ThroughHost(program, "取数组成员数", {numbers}, true), "2");
    EXPECT_EQ(ThroughHost(program, "取数组成员数", {single}, true), "-1");
    EXPECT_EQ(ThroughHost(program, "加入成员", {numbers, 7.9}, true, numbers), "[0, 0, 7]");
    EXPECT_EQ(Summary(program.Run({Cmd("加入成员", numbers, 7.9), Print(numbers, Cmd("取数组成员数", single))})),
              "[0, 0, 7] -1");
}

// Arguments left out, between others or after them, are taken by the commands as left out where their arguments are
// read where they lie: beside a parameter, a local and literals, in a calculation that a subroutine returns. One that
// may not be left out fails as before.
TEST(Commands, TakeArgumentsLeftOutBesideOthers) {
    Program program;
    Sub& after = program.AddSub(kIntType);
    const Expr line = after.Param(kTextType);
    after.Body(Return(Cmd("寻找文本", line, ";", Omitted(), false) + 1));
    Sub& main = program.Main();
    const Expr record = main.Local(kTextType), number = main.Local(kDoubleType);
    const Block setUp = {Set(record, "ab;cD;ef"), Set(number, 2.5)};
    const std::pair<Block, const char*> cases[] = {
        {Print(after(record)), "4.0"},
        {Print(Cmd("寻找文本", record, "d")), "error 20003"},
        {Print(Cmd("寻找文本", record, "d", Omitted(), false)), "5"},
        {Print(Cmd("倒找文本", record, ";", Omitted(), true)), "6"},
        {Print(Cmd("子文本替换", "a-B-c", "-", Omitted(), 3)), "error 20003"},
        {Print(Cmd("取代码", record)), "97"},
        {Print(Cmd("四舍五入", number)), "3.0"},
        {{Print(1), Print(Cmd("取文本左边", record, Omitted()))}, "1 error 20003"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({setUp, body}, {.mayFail = true})), shown);
}

// Texts measured by 取文本长度 within calculations, conditions and a loop's head, where a variable, a global, an
// element by one index or two, a member of a record or of an element, or a parameter holds them, agree with the
// commands of the general library: double-byte characters, a byte set's text, an empty text and elements never set
// among them, and every operation of two on them. An index that leaves its array fails as the command fails.
TEST(Commands, MeasureTextsWhereTheyLieAsTheGeneralLibrary) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    RecordType& note = program.AddRecordType();
    const Id label = note.Member(kTextType);
    Sub& main = program.Main();
    const Expr word = main.Local(kTextType), shared = program.Global(kTextType), names = main.Local(kTextType, {4}),
               grid = program.Global(kTextType, {2, 3}), card = main.Local(note.type),
               cards = main.Local(note.type, {3}), i = main.Local(kIntType), total = main.Local(kIntType),
               real = main.Local(kDoubleType), k = main.Local(kIntType);
    const Block setUp = {Set(word, "中文ab"),
                         Set(shared, Cmd("到文本", Bytes{'a', 0, 'b'})),
                         Set(names[1], "oak"),
                         Set(names[2], "birch"),
                         Set(names[4], "long 中文 name"),
                         Set(grid[2][1], "yew"),
                         Set(grid[1][3], "中"),
                         Set(card.Member(label), "label"),
                         Set(cards[2].Member(label), "x"),
                         Set(i, 2),
                         Set(total, 10)};
    const auto statements = [&](int library) {
        const auto add = CallOfTwo(CommandIndex("相加"), library), times = CallOfTwo(CommandIndex("相乘"), library),
                   equal = CallOfTwo(CommandIndex("等于"), library), less = CallOfTwo(CommandIndex("小于"), library);
        const auto length = [&](const Expr& text) { return CallRecord(CommandIndex("取文本长度"), library, {text}); };
        Sub& measure = program.AddSub(kIntType);
        const Expr given = measure.Param(kTextType, kByRef), copy = measure.Param(kTextType);
        measure.Body({Return(add(length(given), times(length(copy), 10)))});
        const Expr places[] = {
            word,       shared,         names[i],           names[i + 2],           names[3],
            grid[i][1], grid[1][i + 1], card.Member(label), cards[i].Member(label), cards[i + 1].Member(label)};
        std::vector<Block> blocks;
        for (const Expr& text : places) {
            blocks.push_back({Set(total, add(total, length(text))), Set(real, add(times(length(text), 0.5), real)),
                              IfElse(equal(length(text), 3), Print("three"), Print("other")),
                              Print(total, real, add(length(text), length(names[i - 1])))});
        }
        blocks.push_back({Set(total, add(length(word), length(card.Member(label)))), Print(total)});
        blocks.push_back({While(less(length(word), 12), Set(word, word + "z")), Print(word)});
        blocks.push_back({Count(add(length(names[i]), -2), k, Set(total, add(total, k))), Print(total)});
        blocks.push_back({Set(word, ""), Print(add(length(word), 1), measure(word, word))});
        blocks.push_back({Print(measure(word, names[i]), measure(names[1], card.Member(label)),
                                measure(card.Member(label), grid[2][1]))});
        // Each operation of two on a length and an int variable, a number or another length, into an int and in a
        // condition; a sum that leaves the ints, and dividing by the length of an empty text.
        for (const char* name : {"相加", "相减", "相乘", "相除", "整除", "求余数"}) {
            const auto operation = CallOfTwo(CommandIndex(name), library);
            blocks.push_back({Set(total, operation(total, length(word))), Set(k, operation(length(word), 4)),
                              Set(i, operation(length(shared), length(word))), Print(total, k, i),
                              Set(total, 2147483647), Set(total, operation(total, length(word))), Print(total),
                              Set(word, ""), Print(1), Set(total, operation(total, length(word))), Print(total)});
        }
        for (const char* name : {"等于", "不等于", "小于", "大于", "小于或等于", "大于或等于"}) {
            const auto operation = CallOfTwo(CommandIndex(name), library);
            blocks.push_back({IfElse(operation(length(word), 6), Print("yes"), Print("no")),
                              IfElse(operation(total, length(shared)), Print("yes"), Print("no")),
                              Print(operation(length(card.Member(label)), length(word)), operation(5, length(word)))});
        }
        // Each fails at an index that leaves its array, or where a record on the way is missing.
        for (const Expr& text : {names[i + 3], grid[i + 1][1], grid[1][0], cards[i + 2].Member(label)})
            blocks.push_back({Print(1), Set(total, add(total, length(text))), Print(2)});
        return blocks;
    };
    ExpectBlocksAgree(program, setUp, statements(0), statements(general));
}

// The length of a text and an int variable, a number or another length, combined by each operation into an int and
// compared in conditions, on either side: a quotient that is no whole number goes on the doubles, and dividing by the
// length of an empty text fails as the command fails.
TEST(Commands, CombineLengthsWithIntsAsTheOperatorsDo) {
    Program program;
    RecordType& note = program.AddRecordType();
    const Id label = note.Member(kTextType);
    Sub& main = program.Main();
    const Expr word = main.Local(kTextType), card = main.Local(note.type), total = main.Local(kIntType),
               other = program.Global(kIntType), real = main.Local(kDoubleType);
    const auto length = [](const Expr& text) { return Cmd("取文本长度", text); };
    const Block setUp = {Set(word, "中文ab"), Set(card.Member(label), "label"), Set(total, 10), Set(other, 3)};
    const std::pair<Block, const char*> cases[] = {
        {{Set(total, total - length(word)), Set(other, length(word) - other), Print(total, other)}, "4 3"},
        {{Set(total, length(word) - 1), Set(other, 20 - length(card.Member(label))), Print(total, other)}, "5 15"},
        {{Set(total, length(card.Member(label)) - length(word)), Set(other, other * length(word)), Print(total, other)},
         "-1 18"},
        {{Set(total, total % length(word)), Set(other, length(word) % 4), Print(total, other)}, "4 2"},
        {{Set(total, Cmd("整除", total, length(word))), Set(other, Cmd("整除", length(word), other)),
          Print(total, other)},
         "1 2"},
        {{Set(total, 12), Set(total, total / length(word)), Set(real, length(word) / 4), Print(total, real)}, "2 1.5"},
        {{If(length(word) > total, Print(1)), If(total > length(word), Print(2)), If(length(word) >= 6, Print(3)),
          If(length(word) < 6, Print(4)), If(6 == length(word), Print(5)), If(length(word) != other, Print(6)),
          If(length(word) <= length(card.Member(label)), Print(7)), Print(0)},
         "2 3 5 6 0"},
        {{Set(word, ""), Print(1), Set(total, total % length(word)), Print(2)}, "1 error: 被除数不能为零"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({setUp, body}, {.mayFail = true})), shown);
}

// A calculation of ints given where a double is wanted is the double of the int that it comes to, and one that leaves
// the ints is calculated on doubles: as each would be stored into a double variable first.
TEST(Commands, TakeCalculationsOfIntsAsDoubles) {
    const std::pair<int, int> cases[] = {{3, 4}, {-7, 0}, {46341, 46341}, {-2147483647 - 1, 1}, {100, -2147483647}};
    for (const auto& [a, b] : cases) {
        const auto run = [&](bool storesFirst) {
            Program program;
            Sub& main = program.Main();
            const Expr x = main.Local(kIntType), y = main.Local(kIntType), sum = main.Local(kDoubleType),
                       power = main.Local(kDoubleType), difference = main.Local(kDoubleType);
            if (!storesFirst) {
                return Summary(program.Run(
                    {Set(x, a), Set(y, b),
                     Print(Cmd("求平方根", x * x + y * y), Cmd("求次方", 2, x % 9 - y % 5), Cmd("求反对数", x - y))}));
            }
            return Summary(program.Run(
                {Set(x, a), Set(y, b), Set(sum, x * x + y * y), Set(power, x % 9 - y % 5), Set(difference, x - y),
                 Print(Cmd("求平方根", sum), Cmd("求次方", 2, power), Cmd("求反对数", difference))}));
        };
        EXPECT_EQ(run(false), run(true)) << a << ' ' << b;
    }
}

// Variables, global and local, of each plain type are given to the commands as the host's road gives them, of the
// very type that a command declares and of another that it converts. One that it cannot take fails the call as a
// wrong argument, which the command, called by another library, reads as it can.
TEST(Commands, TakeVariablesOfEachTypeAsFromAnotherLibrary) {
    struct Case {
        const char* name;
        std::vector<std::pair<TypeCode, Expr>> arguments;  // a variable of the type holds the value
        bool isRefused = false;
    };
    const Case cases[] = {
        {"取文本中间", {{kTextType, "中文abc"}, {kIntType, 3}, {kIntType, 2}}},
        {"取文本中间", {{kTextType, "abcdef"}, {kDoubleType, 2.7}, {kShortType, Short(2)}}},
        {"取文本中间", {{kTextType, ""}, {kByteType, Byte(2)}, {kLongType, Long(1)}}},
        {"取文本中间", {{kTextType, "abc"}, {kLogicalType, true}, {kIntType, 1}}, true},
        {"取文本中间", {{kIntType, 12345}, {kIntType, 2}, {kIntType, 2}}, true},
        {"取文本左边", {{kTextType, "中文"}, {kFloatType, Float(3.5)}}},
        {"取文本长度", {{kTextType, std::string(40, 'x')}}},
        {"取文本左边", {{kTextType, std::string(40, 'x')}, {kIntType, 36}}},
        {"取文本长度", {{kDoubleType, 2.5}}, true},
        {"寻找文本", {{kTextType, "abcabc"}, {kTextType, "CA"}, {kIntType, 2}, {kLogicalType, false}}},
        {"寻找文本", {{kTextType, "abcabc"}, {kTextType, "ca"}, {kDoubleType, 4.0}, {kLogicalType, true}}},
        {"到文本", {{kDoubleType, 2.5}}},
        {"到文本", {{kLogicalType, true}}},
        {"到文本", {{kShortType, Short(-7)}}},
        {"四舍五入", {{kDoubleType, 2.345}, {kIntType, 2}}},
        {"四舍五入", {{kIntType, 7}, {kByteType, Byte(1)}}},
        {"求平方根", {{kIntType, 9}}},
        {"取绝对值", {{kShortType, Short(-32768)}}},
        {"取绝对值", {{kFloatType, Float(-1.2345678f)}}},
        {"取绝对值", {{kLongType, Long(-(1LL << 40) - 1)}}},
        {"取绝对值", {{kByteType, Byte(200)}}},
        {"取绝对值", {{kDoubleType, -0.0}}},
        {"求次方", {{kDoubleType, 1.07}, {kIntType, 30}}},
        {"求次方", {{kIntType, -3}, {kIntType, 2147483647}}},
        {"求次方", {{kIntType, 2}, {kDoubleType, -0.5}}},
        {"文本比较", {{kTextType, "a"}, {kTextType, "B"}, {kLogicalType, false}}},
        {"文本比较", {{kTextType, "a"}, {kTextType, "B"}, {kIntType, 1}}, true},
    };
    for (const auto& [name, given, isRefused] : cases) {
        for (const bool areLocal : {false, true}) {
            Program program;
            std::vector<Expr> variables;
            Block before;
            for (const auto& [type, value] : given) {
                variables.push_back(areLocal ? program.Main().Local(type) : program.Global(type));
                before = {before, Set(variables.back(), value)};
            }
            const std::string direct =
                Summary(program.Run({before, Print(CallCommand(name, variables))}, {.mayFail = true}));
            const std::string expected =
                isRefused ? "error 20026" : ThroughHost(program, name, variables, false, Omitted(), before);
            EXPECT_EQ(direct, expected) << name << areLocal;
        }
    }
}

// The slots of a command's arguments serve the next call at the same depth, which sees nothing of the call before: not
// the packed form of an array of texts, on either road.
TEST(Commands, SeeNothingOfTheCallBefore) {
    Program program;
    const Expr first = program.Global(kTextType, {2}), second = program.Global(kTextType, {3}),
               copy = program.Global(kTextType, {1});
    const Outcome outcome = program.Run({
        Set(first[1], "a"),
        Set(second[3], "z"),
        Cmd("复制数组", copy, first),
        Print(copy),
        Cmd("复制数组", copy, second),
        Print(copy),
        Print(Cmd("取数组成员数", copy), Cmd("取文本长度", second[3])),
    });
    EXPECT_EQ(Summary(outcome), R"(["a", ""] ["", "", "z"] 3 1)");
}

// A wrong argument fails the call as it is bound, before the arguments after it are evaluated.
TEST(Commands, FailOnTheFirstWrongArgument) {
    Program program;
    const Expr texts = program.Global(kTextType, {2}), numbers = program.Global(kIntType, {2});
    const Expr reached = program.AddSub(kIntType).Body({Print("reached"), Return(1)})();
    const std::pair<Expr, const char*> cases[] = {
        {Cmd("取文本长度", texts), "error 20043"},
        {Cmd("取文本中间", "abc", numbers, reached), "error 20043"},
        {Cmd("取文本中间", texts, reached, 1), "error 20043"},
        {Cmd("取文本中间", "abc", Omitted(), reached), "error 20003"},
        {Cmd("取文本长度", "a", reached), "error 20008"},
        {Cmd("取文本左边", "abc", reached), "\"reached\" \"a\""},
        {Cmd("取文本长度", numbers[1]), "error 20026"},
    };
    for (const auto& [call, seen] : cases) EXPECT_EQ(Summary(program.Run(Print(call), {.mayFail = true})), seen);
}

// A command that gives no value gives none, also right after a call at the same depth gave one.
TEST(Commands, GiveNoValueWhereTheyHaveNone) {
    Program program;
    const Expr length = program.Global(kIntType);
    const Outcome outcome =
        program.Run({Set(length, Cmd("取文本长度", "abc")), Print(Cmd("置随机数种子", 1))}, {.mayFail = true});
    EXPECT_EQ(Summary(outcome), "error 20014");
}

// A command's text argument is read where it lies, and keeps what it held when it was bound while a later argument
// joins onto its variable, stores another text there or takes its element away, also through a parameter by
// reference, and while the later argument calls the same command.
TEST(Commands, ArgumentsKeepTheirTextsWhileLaterOnesChangeThem) {
    Program program;
    const Expr text = program.Global(kTextType), texts = program.Global(kTextType, {3});
    const std::string longer(40, 'Z');
    Sub& grow = program.AddSub(kIntType);
    grow.Body({Set(text, text + longer.c_str()), Set(texts[1], texts[1] + longer.c_str()), Return(20)});
    Sub& replace = program.AddSub(kIntType);
    replace.Body({Set(text, "ZZ"), Set(texts[1], "ZZ"), Return(2)});
    Sub& shrink = program.AddSub(kIntType);
    shrink.Body({Cmd("重定义数组", texts, false, 1), Return(2)});
    Sub& again = program.AddSub(kIntType);
    again.Body({Set(text, text + "!"), Return(Cmd("取文本长度", Cmd("取文本中间", text, replace(), 3)))});
    Sub& named = program.AddSub(kTextType);
    const Expr name = named.Param(kTextType, kByRef);
    named.Body(Return(Cmd("取文本中间", name, replace(), 3)));
    const Block reset = {Set(text, "abcdefghijklmnopqrstuvwxyz"), Set(texts[1], text), Set(texts[3], text)};
    const Outcome outcome = program.Run({
        reset,
        Print(Cmd("取文本中间", text, grow(), 10), Cmd("取文本长度", text)),
        reset,
        Print(Cmd("取文本中间", texts[1], grow(), 10), Cmd("取文本长度", texts[1])),
        reset,
        Print(Cmd("取文本中间", text, replace(), 3), text),
        reset,
        Print(Cmd("取文本中间", texts[1], replace(), 3)),
        reset,
        Print(Cmd("取文本中间", text, again(), again()), text),
        reset,
        Print(named(text), text),
        reset,
        Print(Cmd("取文本中间", texts[3], shrink(), 3), Cmd("取数组成员数", texts)),
    });
    EXPECT_EQ(Summary(outcome), R"("tuvwxyz" 66 "tuvwxyz" 66 "bcd" "ZZ" "bcd" "cd" "ZZ" "bcd" "ZZ" "bcd" 1)");
}

// The commands of this library read a variable where it lies, and through a reference what that names.
TEST(Commands, ReadVariablesAndWhatReferencesName) {
    Program program;
    const Expr text = program.Global(kTextType), words = program.Global(kTextType, {2});
    Sub& show = program.AddSub();
    const Expr named = show.Param(kTextType, kByRef), own = show.Local(kTextType);
    show.Body(
        {Set(own, "abc"), Print(Cmd("取文本中间", named, 3, 2), Cmd("取文本长度", named), Cmd("取文本右边", own, 2))});
    EXPECT_EQ(Summary(program.Run({Set(text, "中文ab"), Set(words[2], "xyzw中"), show(text), show(words[2])})),
              R"("文" 6 "bc" "zw" 6 "bc")");
}

// Texts in elements and members, globals all: an array by one index and one by two, a record that has a text member
// and an int one, and an array of them, a record of another type, and an int and a double to index them by.
struct TextPlaces {
    explicit TextPlaces(Program& program)
        : person(program.AddRecordType()),
          name(person.Member(kTextType)),
          age(person.Member(kIntType)),
          words(program.Global(kTextType, {3})),
          grid(program.Global(kTextType, {2, 2})),
          who(program.Global(person.type)),
          people(program.Global(person.type, {2})),
          stranger(program.Global(Other(program).type)),
          k(program.Global(kIntType)),
          d(program.Global(kDoubleType)) {}

    // The second word, the grid's element (2, 1), who's name and the second person's, and both indexes 2.
    Block Filled(const char* word, const char* whose) const {
        return {Set(words[2], word),
                Set(grid[2][1], "xyz"),
                Set(who.Member(name), whose),
                Set(people[2].Member(name), "pq"),
                Set(k, 2),
                Set(d, 2)};
    }

    static RecordType& Other(Program& program) {
        RecordType& other = program.AddRecordType();
        other.Member(kIntType);
        return other;
    }

    RecordType& person;
    Id name, age;
    Expr words, grid, who, people, stranger, k, d;
};

// Elements and text members given to the commands of this library are read where they lie: by a number or an int
// index, by two indexes, along a record's path, of an element of records and through a parameter by reference. An
// index of another type, one out of range and a record that is not of its declared type take the general road, which
// tells its own errors.
TEST(Commands, ReadElementsAndMembersWhereTheyLie) {
    Program program;
    const TextPlaces places(program);
    const auto& [person, name, age, words, grid, who, people, stranger, k, d] = places;
    Sub& show = program.AddSub();
    const Expr named = show.Param(person.type, kByRef);
    show.Body(Print(Cmd("取文本长度", named.Member(name)), Cmd("取文本右边", named.Member(name), 2)));
    const Block set = places.Filled("abcdef", "中文ab");
    const std::pair<Block, const char*> cases[] = {
        {Print(Cmd("取文本长度", words[2]), Cmd("取文本中间", words[k], 2, 3), Cmd("取文本右边", grid[2][1], 2)),
         R"(6 "bcd" "yz")"},
        {Print(Cmd("取文本长度", who.Member(name)), Cmd("取文本左边", people[k].Member(name), 1)), R"(6 "p")"},
        {Print(Cmd("寻找文本", words[2], grid[k][1], 1, false), Cmd("寻找文本", grid[2][1], "z", 1, false)), "-1 3"},
        {{show(who), show(people[2])}, R"(6 "ab" 2 "pq")"},
        {Print(Cmd("取文本长度", words[d]), Cmd("取文本长度", people[d].Member(name))), "6 2"},
        {Print(Cmd("取文本长度", words[1]), Cmd("取文本长度", people[1].Member(name))), "0 0"},
        {Print(Cmd("取文本长度", words[4])), "error 20063"},
        {Print(Cmd("取文本长度", grid[3][1])), "error 20063"},
        {{Set(k, 0), Print(Cmd("取文本长度", people[k].Member(name)))}, "error 20073"},
        {Print(Cmd("取文本长度", who.Member(age))), "error 20026"},
        {{Set(people[1], stranger), Print(Cmd("取文本长度", people[1].Member(name)))}, "error 20026"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({set, body}, {.mayFail = true})), shown);
}

// Byte sets given to the commands of this library are read where they lie, a variable's, an element's, a member's and
// what a reference names, empty ones too, and what a command cuts from them is a byte set of its own; a later argument
// that changes the variable leaves what was bound as it was. Two byte sets are equal where their bytes are, whichever
// road compares them; ordering them, or comparing one with a text, fails as the command fails. A byte set is
// measured by all its bytes, and one given where a text is measured, or a text where a byte set is, fails.
TEST(Commands, ReadByteSetsWhereTheyLie) {
    Program program;
    RecordType& box = program.AddRecordType();
    const Id blob = box.Member(kByteSetType);
    const Expr bytes = program.Global(kByteSetType), sets = program.Global(kByteSetType, {3}),
               holder = program.Global(box.type), pair = program.Global(kByteSetType), k = program.Global(kIntType),
               word = program.Global(kTextType), gapped = program.Global(kByteSetType);
    Sub& show = program.AddSub();
    const Expr named = show.Param(kByteSetType, kByRef);
    show.Body(Print(Cmd("取字节集长度", named), Cmd("取字节集中间", named, 2, 2)));
    Sub& grow = program.AddSub(kIntType);
    grow.Body({Set(bytes, bytes + Bytes{6}), Return(2)});
    Sub& replace = program.AddSub(kIntType);
    replace.Body({Set(bytes, Bytes{7}), Return(3)});
    Sub& measure = program.AddSub(kIntType);
    const Expr empty = measure.Local(kByteSetType);
    measure.Body(
        {Print(Cmd("取字节集左边", empty, 3), Cmd("寻找字节集", empty, empty), empty == Cmd("取字节集左边", bytes, 0)),
         Return(Cmd("取字节集长度", empty))});
    const Block set = {Set(bytes, Bytes{1, 2, 3, 4, 5}),
                       Set(sets[2], Bytes{9, 8, 7}),
                       Set(holder.Member(blob), Bytes{5, 6}),
                       Set(pair, Bytes{2, 3}),
                       Set(k, 2),
                       Set(word, "汉a"),
                       Set(gapped, Bytes{1, 0, 2})};
    const std::pair<Block, const char*> cases[] = {
        {Print(Cmd("取字节集长度", bytes), Cmd("取字节集中间", bytes, 2, 3), Cmd("取字节集左边", bytes, 2),
               Cmd("取字节集右边", bytes, 9)),
         "5 <02 03 04> <01 02> <01 02 03 04 05>"},
        {Print(Cmd("取字节集中间", bytes, 4, 9), Cmd("取字节集中间", bytes, 2, -1), Cmd("取字节集中间", bytes, 9, 2)),
         "<04 05> <> <>"},
        {Print(Cmd("寻找字节集", bytes, sets[2]), Cmd("寻找字节集", bytes, Cmd("取字节集中间", bytes, 3, 2)),
               Cmd("倒找字节集", bytes, pair), Cmd("取字节集长度", sets[k]), Cmd("取字节集长度", sets[3])),
         "-1 3 2 3 0"},
        {{show(sets[2]), show(holder.Member(blob)), show(bytes)}, "3 <08 07> 2 <06> 5 <02 03>"},
        {Print(measure()), "<> 1 true 0"},
        {Print(Cmd("取字节集长度", gapped), Cmd("取文本长度", word)), "3 3"},
        {Print(Cmd("取字节集长度", word)), "error 20026"},
        {Print(Cmd("取文本长度", gapped)), "error 20026"},
        {Print(Cmd("取字节集中间", bytes, grow(), 9), Cmd("取字节集左边", bytes, replace()), bytes),
         "<02 03 04 05> <01 02 03> <07>"},
        {Print(Cmd("取字节集中间", bytes, 2, 2) == pair, Cmd("取字节集中间", bytes, 2, 2) != pair, sets[k] == pair,
               sets[k] != pair, bytes == bytes, holder.Member(blob) == Cmd("取字节集右边", bytes, 2),
               Cmd("取字节集右边", bytes, 2) == holder.Member(blob), sets[1] == Cmd("取字节集左边", pair, 0)),
         "true false false true true false false true"},
        {Print(Cmd("取字节集右边", bytes, 2) == Bytes{4, 5}, Cmd("转换为字节集", 258) == Bytes{2, 1, 0, 0}),
         "true true"},
        {Print(Cmd("取字节集中间", bytes, 2, 2) < pair), "error: 只能使用“等于”或“不等于”命令对字节集进行比较"},
        {Print(Cmd("取字节集中间", bytes, 2, 2) == "ab"), "error: 待比较数据的数据类型不匹配"},
        {Print(sets[k] >= bytes), "error: 只能使用“等于”或“不等于”命令对字节集进行比较"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({set, body}, {.mayFail = true})), shown);
}

// Byte sets compared in the conditions of branches, choices and loops and into logicals, an element, a member of a
// global's records or of an element of them, a variable, a local's element, a parameter by reference or a literal, are
// equal where their bytes are; ordering them, comparing one with a text or naming an element beyond the array fails
// as the command and the general road fail.
TEST(Commands, ByteSetsComparedInConditions) {
    Program program;
    RecordType& box = program.AddRecordType();
    const Id blob = box.Member(kByteSetType);
    const Expr sets = program.Global(kByteSetType, {3}), holder = program.Global(box.type),
               boxes = program.Global(box.type, {2}), wanted = program.Global(kByteSetType),
               same = program.Global(kLogicalType), k = program.Global(kIntType), hits = program.Global(kIntType),
               text = program.Global(kTextType), none = program.Global(kByteSetType);
    // A subroutine's own elements and a byte set that it takes by reference, compared with each other and with a
    // global's elements.
    Sub& matches = program.AddSub(kIntType);
    const Expr key = matches.Param(kByteSetType, kByRef), own = matches.Local(kByteSetType, {2}),
               j = matches.Local(kIntType), found = matches.Local(kIntType), alike = matches.Local(kLogicalType);
    matches.Body({Set(own[1], Bytes{7}), Set(own[2], Bytes{7, 9}),
                  Count(2, j, If(own[j] == key, Set(found, found + j))),
                  Count(3, j, {Set(alike, key != sets[j]), If(alike, Set(found, found + 10))}), Return(found)});
    const Block set = {Set(sets[1], Bytes{7, 9}),
                       Set(sets[2], Bytes{7}),
                       Set(sets[3], Bytes{7, 9}),
                       Set(holder.Member(blob), Bytes{7}),
                       Set(boxes[2].Member(blob), Bytes{7, 9}),
                       Set(wanted, Bytes{7, 9}),
                       Set(hits, 0)};
    const std::pair<Block, const char*> cases[] = {
        {{Count(3, k, If(sets[k] == wanted, Set(hits, hits + 1))), Print(hits)}, "2"},
        {{Count(3, k, If(sets[k] != Bytes{7}, Set(hits, hits + 1))), Print(hits)}, "2"},
        {{Count(3, k, If(holder.Member(blob) == sets[k], Set(hits, hits + 10))), Print(hits)}, "10"},
        {{Count(2, k, IfElse(boxes[k].Member(blob) == wanted, Set(hits, hits + 1), Set(hits, hits + 100))),
          Print(hits)},
         "101"},
        {{Count(3, k, Switch({{sets[k] == holder.Member(blob), Set(hits, hits + 1)}}, Set(hits, hits + 20))),
          Print(hits)},
         "41"},
        {{Set(k, 1), While(sets[k] != holder.Member(blob), Set(k, k + 1)), Print(k)}, "2"},
        {{Set(k, 0), DoWhile(Set(k, k + 1), sets[k] == wanted), Print(k)}, "2"},
        {{Count(3, k, {Set(same, sets[k] == boxes[2].Member(blob)), If(same, Set(hits, hits + k))}), Print(hits, same)},
         "4 true"},
        {{Set(same, boxes[1].Member(blob) != wanted), Print(same, sets[2] == holder.Member(blob))}, "true true"},
        {{Count(3, k, {Set(same, sets[k] == sets[1]), If(same, Set(hits, hits + k))}), Print(hits, same)}, "4 true"},
        {{Set(k, 1), Set(same, sets[k + 1] == wanted), While(sets[k] != sets[2], Set(k, k + 1)), Print(same, k)},
         "false 2"},
        {{Set(same, none != sets[2]), If(none == none, Set(hits, 5)), Print(same, hits)}, "true 5"},
        {Print(matches(wanted), matches(sets[2]), matches(holder.Member(blob))), "12 21 21"},
        {{Set(text, "ab"), If(text == wanted, Print(1))}, "error: 待比较数据的数据类型不匹配"},
        {{Set(text, "ab"), Set(same, sets[1] != text)}, "error: 待比较数据的数据类型不匹配"},
        {If(sets[1] < sets[3], Print(1)), "error: 只能使用“等于”或“不等于”命令对字节集进行比较"},
        {{Set(k, 4), If(sets[k] == wanted, Print(1))}, "error 20063"},
        {{Set(k, 3), If(boxes[k].Member(blob) == wanted, Print(1))}, "error 20063"},
        {If(sets[1] > wanted, Print(1)), "error: 只能使用“等于”或“不等于”命令对字节集进行比较"},
        {If(holder.Member(blob) == "ab", Print(1)), "error: 待比较数据的数据类型不匹配"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({set, body}, {.mayFail = true})), shown);
}

// A calculation of ints given to a command that wants an int is taken as the int that the calculation gives, and
// where it leaves the ints, divides by 0 or gives a fraction, as the number is converted; a global text and a text
// literal beside it are read where they lie.
TEST(Commands, TakeCalculatedIntsAsTheirNumbersConvert) {
    Program program;
    const Expr text = program.Global(kTextType), k = program.Global(kIntType), by = program.Global(kIntType);
    const std::pair<Expr, const char*> cases[] = {
        {Cmd("取文本中间", text, k + 1, k - 1), R"("de")"},
        {Cmd("寻找文本", text, "f", k * by, false), "6"},
        {Cmd("寻找文本", text, "c", k % 2 + 1, false), "3"},
        {Cmd("取文本左边", text, k / 2), R"("a")"},
        {Cmd("取文本左边", text, k + 2'147'483'647), R"("")"},
        {Cmd("取文本左边", text, 0 - k * 2'147'483'647), R"("")"},
        {Cmd("取文本左边", text, k % (by - 2)), "error: 被除数不能为零"},
    };
    for (const auto& [call, shown] : cases) {
        EXPECT_EQ(Summary(program.Run({Set(text, "abcdefgh"), Set(k, 3), Set(by, 2), Print(call)}, {.mayFail = true})),
                  shown);
    }
}

// A calculation with a call in it, given to an int or a double argument, is taken as the same number held in a double
// variable is: a whole one, a fraction, one beyond the ints and a negative one; its errors are the calculation's.
TEST(Commands, TakeCalculationsWithCallsAsTheirNumbersConvert) {
    Program program;
    const Expr text = program.Global(kTextType), by = program.Global(kIntType), held = program.Global(kDoubleType);
    const Expr length = Cmd("取文本长度", text);
    Block block = {Set(text, "abcdefgh"), Set(by, 3)};
    for (const Expr& calculation : {length - 1, length / by, length * 2'147'483'647, by - length, length % by + 0.5}) {
        block +=
            {Set(held, calculation), Print(Cmd("取文本左边", text, calculation)), Print(Cmd("取文本左边", text, held)),
             Print(Cmd("求次方", calculation, 2)), Print(Cmd("求次方", held, 2))};
    }
    ExpectPairsAgree(program, block, 19);
    EXPECT_EQ(Summary(program.Run({Set(text, "ab"), Set(by, 3), Print(Cmd("取文本左边", text, length % (by - 3)))},
                                  {.mayFail = true})),
              "error: 被除数不能为零");
}

// A text joined onto its own variable grows there, as though it had been joined anew and stored.
TEST(Texts, JoinedOntoTheirVariableLeaveCopiesAlone) {
    Program program;
    const Expr a = program.Global(kTextType), b = program.Global(kTextType), c = program.Global(kTextType);
    Sub& change = program.AddSub(kTextType);
    change.Body({Set(a, "x"), Return("!")});
    Sub& append = program.AddSub();
    const Expr text = append.Param(kTextType, kByRef);
    append.Body(Set(text, text + "z"));
    // A member of a record that may be in an array is found on the general road, and so is a join of several texts at
    // once, the variable among them again, that reads it.
    RecordType& named = program.AddRecordType();
    const Id name = named.Member(kTextType);
    Sub& appendName = program.AddSub();
    const Expr record = appendName.Param(named.type, kArrayOrNot);
    appendName.Body(Set(c, Cmd("相加", c, "y", record.Member(name), c)));
    const Expr held = program.Global(named.type);
    const Outcome outcome = program.Run(
        {
            Set(a, "中"),
            Set(b, a),
            Set(a, a + "文"),
            Print(a, b),
            Set(a, a + a),
            Print(a),
            Set(b, a),
            Set(a, a + change()),
            Print(a, b),
            Set(a, Cmd("取文本左边", "中文", 3)),
            Set(c, a),
            Set(a, a + "" + "b"),
            Print(a == c + "b", Cmd("取文本长度", a)),
            append(a),
            Print(a == c + "bz"),
            Set(a, ""),
            Set(a, a + ""),
            Print(a, Cmd("取文本长度", a)),
            Set(a, std::string(20, 'q')),
            Set(a, a + "r"),
            Set(b, a),
            Set(a, "s"),
            Print(a, b),
            Set(a, a + "t"),
            Set(a, "u"),
            Set(a, "v" + a + "w" + b + "x" + a),
            Print(a, b),
            Set(held.Member(name), "p"),
            Set(c, "k"),
            appendName(held),
            Print(c),
            Set(a, a + 1),
        },
        {.mayFail = true});
    EXPECT_EQ(Summary(outcome), R"("中文" "中" "中文中文" "中文中文!" "中文中文" true 4 true "" 0 "s" ")" +
                                    std::string(20, 'q') + R"(r" "vuw)" + std::string(20, 'q') + R"(rxu" ")" +
                                    std::string(20, 'q') +
                                    R"(r" "kypk" )"
                                    "error: 文本数据不能与其它类型的数据相加");
}

// A join of many terms that meets one it cannot read where it lies (an element by a double index) only after it has
// appended others gives way with its text as it was: held alone or shared, with the text itself among the terms before
// and after, and within a chain of joins. A join of more terms than a few is read whole.
TEST(Texts, JoinsThatGiveWayHalfwayLeaveTheirTextAsItWas) {
    Program program;
    const Expr t = program.Global(kTextType), copy = program.Global(kTextType), words = program.Global(kTextType, {3}),
               real = program.Global(kDoubleType), many = program.Global(kTextType);
    const auto join = [](const auto&... terms) { return Cmd("相加", terms...); };
    std::vector<Expr> terms(20, Expr("ab"));
    terms.insert(terms.begin(), many);
    const Outcome outcome = program.Run({
        Set(words[2], "w"),
        Set(real, 2),
        Set(t, "t"),
        Set(t, join(t, "a")),
        Set(t, join(t, "x", words[real])),
        Print(t),
        Set(t, join(t, t, "y", words[real], t)),
        Print(t),
        Set(copy, t),
        Set(t, join(t, "z", words[real])),
        Print(t, copy),
        Set(t, join(join(t, "n"), join(t, words[real]))),
        Print(t),
        Set(many, "m"),
        Set(many, CallCommand("相加", terms)),
        Print(many),
    });
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "ab";
    EXPECT_EQ(Summary(outcome), R"("taxw" "taxwtaxwywtaxw" "taxwtaxwywtaxwzw" "taxwtaxwywtaxw" )"
                                R"("taxwtaxwywtaxwzwntaxwtaxwywtaxwzww" "m)" +
                                    twenty + R"(")");
}

// A join that memory cannot hold fails as the command fails when it runs out: joined onto its target, into another
// variable, and of three texts one of which is an element by a double index; each grows a text twentyfold until it
// can grow no more, beside the same joins made by the copy's command.
TEST(Texts, JoinsThatMemoryCannotHoldFailAsTheCommandDoes) {
    BesideACopy beside;
    Program& program = beside.program;
    const Expr t = program.Global(kTextType), u = program.Global(kTextType), words = program.Global(kTextType, {2}),
               at = program.Global(kDoubleType);
    const auto cases = [&](const CommandsOf& of) {
        const Expr grown = Cmd("取重复文本", 19, t);
        const auto growing = [&](const Block& step) {
            return Block{Set(t, "abcdefgh"), Set(at, 1), Repeat(10, {step, Print(Cmd("取文本长度", t))})};
        };
        return std::vector<Block>{
            growing(Set(t, of(kAdd, t, grown))),
            growing({Set(u, of(kAdd, grown, t)), Set(t, u)}),
            growing(Set(t, of(kAdd, {t, grown, words[at]}))),
        };
    };
    // Where memory runs out depends on the process's room, so each road is held to the command's, and both to the
    // error that the command gives.
    const std::vector<Block> quick = cases(beside.ours), general = cases(beside.copied);
    for (std::size_t i = 0; i < quick.size(); ++i) {
        const std::string ours = Summary(program.Run(quick[i], {.mayFail = true}));
        EXPECT_EQ(ours, Summary(program.Run(general[i], {.mayFail = true}))) << i;
        EXPECT_TRUE(ours.starts_with("160 3200 64000 1280000 ") && ours.ends_with(" error 20000")) << i << ": " << ours;
    }
}

// A join onto a member reads the members that it names: its own where it comes first, another of the same record
// where that does, in a variable and in an element.
TEST(Texts, JoinsOntoAMemberReadTheMembersTheyName) {
    Program program;
    RecordType& pair = program.AddRecordType();
    const Id first = pair.Member(kTextType), second = pair.Member(kTextType);
    const Expr r = program.Global(pair.type), list = program.Global(pair.type, {2});
    Block block;
    for (const Expr& record : {r, list[2]}) {
        block += {Set(record.Member(first), "a"),
                  Set(record.Member(second), "b"),
                  Set(record.Member(first), record.Member(first) + "c"),
                  Set(record.Member(second), record.Member(first) + record.Member(second)),
                  Set(record.Member(first), record.Member(second) + "d"),
                  Print(record.Member(first), record.Member(second))};
    }
    EXPECT_EQ(Summary(program.Run(block)), R"("acbd" "acb" "acbd" "acb")");
}

// Texts made by commands, joined onto their variable while it shares its text and while it holds it alone (with
// itself among the texts joined on), and joined anew keep every byte, whether they are a few bytes or longer.
TEST(Texts, JoinsAndCommandResultsKeepEveryByteAtEachLength) {
    const std::string pattern = "中a文b字cd符efgh汉ijklmnopqrstuvwxyz0123456789";
    const std::pair<int, int> lengths[] = {{0, 17}, {1, 16}, {15, 2}, {16, 1}, {17, 17}, {3, 40}, {40, 0}};
    Program program;
    Sub& main = program.Main();
    const Expr a = main.Local(kTextType), b = main.Local(kTextType), c = main.Local(kTextType);
    Block block;
    std::string expected;
    const auto quoted = [](const std::string& text) { return '"' + text + "\" "; };
    for (const auto& [n, m] : lengths) {
        block += {Set(a, Cmd("取文本左边", pattern, n)),
                  Set(b, Cmd("取文本右边", pattern, m)),
                  Set(c, a),
                  Set(a, a + b),
                  Set(a, a + b + a),
                  Print(a, c, a + c, Cmd("取文本中间", a, 2, m))};
        const std::string left = pattern.substr(0, n), right = pattern.substr(pattern.size() - m);
        const std::string joined = left + right + right + left + right;
        expected += quoted(joined) + quoted(left) + quoted(joined + left) + quoted(joined.substr(1, m));
    }
    EXPECT_EQ(Summary(program.Run(block)) + " ", expected);
}

// A text that a subroutine returns, a literal, a local, a parameter by value or by reference, an element or a member,
// keeps every byte where its caller measures, cuts, compares or joins it at once: an empty one, one byte, GBK
// characters, a few bytes on each side of a word and of two, one short of what a short text holds, as many and one
// beyond.
TEST(Texts, ReturnedAndReadAtOnceKeepEveryByteAtEachLength) {
    const std::string texts[] = {"",
                                 "a",
                                 "a中",
                                 "中文",
                                 "abcde",
                                 "abc中文",
                                 "abcdefgh",
                                 "中文abcde",
                                 "abcdefghijklmnop",
                                 "abcdefghijklmnopq",
                                 "abcdefghijklmnopqrstuvwxyz01234",
                                 "中文abcdefghijklmnopqrstuvwxyz01",
                                 "abcdefghijklmnopqrstuvwxyz01234中"};
    constexpr int kTexts = static_cast<int>(std::size(texts));
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType);
    const Expr held = program.Global(kTextType, {kTexts}), spot = program.Global(card.type),
               k = program.Global(kIntType);
    Sub& literal = program.AddSub(kTextType);
    Block literals;
    for (int at = 0; at < kTexts; ++at) literals += If(k == at + 1, Return(texts[at]));
    literal.Body(literals);
    Sub& local = program.AddSub(kTextType);
    const Expr own = local.Local(kTextType);
    local.Body({Set(own, held[k]), Return(own)});
    Sub& byValue = program.AddSub(kTextType);
    byValue.Body(Return(byValue.Param(kTextType)));
    Sub& byReference = program.AddSub(kTextType);
    byReference.Body(Return(byReference.Param(kTextType, kByRef)));
    Sub& element = program.AddSub(kTextType);
    element.Body(Return(held[element.Param(kIntType)]));
    Sub& member = program.AddSub(kTextType);
    member.Body(Return(spot.Member(label)));
    const std::vector<Expr> calls = {literal(), local(), byValue(held[k]), byReference(held[k]), element(k), member()};
    Block block;
    for (int at = 0; at < kTexts; ++at) block += Set(held[at + 1], texts[at]);
    std::string expected;
    for (int at = 0; at < kTexts; ++at) {
        block += {Set(k, at + 1), Set(spot.Member(label), held[k])};
        const std::string& text = texts[at];
        const std::string right = text.size() < 2 ? text : text.substr(text.size() - 2);
        for (const Expr& call : calls) {
            block += Print(Cmd("取文本长度", call), Cmd("取文本右边", call, 2), call == held[k], "<" + call + ">");
            expected += std::to_string(text.size()) + " \"" + right + "\" true \"<" + text + ">\" ";
        }
    }
    EXPECT_EQ(Summary(program.Run(block)) + " ", expected);
}

// A text that a subroutine returns from a member found otherwise than one step along a global record, a local's, one
// through a record parameter, one of an element of records and one of a member, and from a parameter of any type,
// keeps every byte where its caller measures, cuts, compares or stores it, at lengths about what a short text holds;
// a number that the parameter holds instead is refused where it is measured, as no text subroutine returns one.
TEST(Texts, ReturnedFromEachKindOfPartKeepEveryByte) {
    const std::string texts[] = {"", "abcde", "abcdefghijklmnopqrstuvwxyz01234", "中文abcdefghijklmnopqrstuvwxyz01",
                                 "abcdefghijklmnopqrstuvwxyz01234中"};
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType);
    RecordType& box = program.AddRecordType();
    const Id inner = box.Member(card.type);
    const Expr given = program.Global(kTextType), spot = program.Global(card.type),
               cards = program.Global(card.type, {2}), crate = program.Global(box.type),
               copy = program.Global(kTextType);
    Sub& local = program.AddSub(kTextType);
    const Expr own = local.Local(card.type);
    local.Body({Set(own.Member(label), given), Return(own.Member(label))});
    Sub& through = program.AddSub(kTextType);
    through.Body(Return(through.Param(card.type, kByRef).Member(label)));
    Sub& ofElement = program.AddSub(kTextType);
    ofElement.Body(Return(cards[2].Member(label)));
    Sub& ofMember = program.AddSub(kTextType);
    ofMember.Body(Return(crate.Member(inner).Member(label)));
    Sub& anyOf = program.AddSub(kTextType);
    anyOf.Body(Return(anyOf.Param(kAnyType)));
    const std::vector<Expr> calls = {local(), through(spot), ofElement(), ofMember(), anyOf(given)};
    Block block;
    std::string expected;
    for (const std::string& text : texts) {
        block += {Set(given, text), Set(spot.Member(label), text), Set(cards[2].Member(label), text),
                  Set(crate.Member(inner).Member(label), text)};
        const std::string right = text.size() < 2 ? text : text.substr(text.size() - 2);
        for (const Expr& call : calls) {
            block += {Print(Cmd("取文本长度", call), Cmd("取文本右边", call, 2), call == given), Set(copy, call),
                      Print(copy)};
            expected += std::to_string(text.size()) + " \"" + right + "\" true \"" + text + "\" ";
        }
    }
    block += Print(Cmd("取文本长度", anyOf(1234)));
    expected += "error 20057 ";
    EXPECT_EQ(Summary(program.Run(block, {.mayFail = true})) + " ", expected);
}

// A text that a subroutine returns from a member one step along a record, an element or a member of an element is
// measured at once as a term of a sum into an int and into a long, of a product and of a comparison, at lengths about
// what a short text holds, by the length that the text has. A number returned where a text is measured fails as the
// command fails, and nothing returned fails as a call that gives no value does, in an assignment and in a condition.
TEST(Texts, ReturnedAndMeasuredInCalculationsKeepTheirLength) {
    Program program;
    const TextPlaces places(program);
    const auto& [person, name, age, words, grid, who, people, stranger, k, d] = places;
    const Expr total = program.Global(kIntType), wide = program.Global(kLongType);
    Sub& member = program.AddSub(kTextType);
    member.Body(Return(who.Member(name)));
    Sub& element = program.AddSub(kTextType);
    element.Body(Return(words[element.Param(kIntType) % 3 + 1]));
    Sub& ofElement = program.AddSub(kTextType);
    ofElement.Body(Return(people[k].Member(name)));
    Sub& anyOf = program.AddSub(kTextType);
    anyOf.Body(Return(anyOf.Param(kAnyType)));
    Sub& silent = program.AddSub(kTextType);
    silent.Body(Set(total, 5));
    const std::string texts[] = {"", "ab中", "abcdefghijklmnopqrstuvwxyz01234", "中文abcdefghijklmnopqrstuvwxyz01",
                                 "abcdefghijklmnopqrstuvwxyz01234中"};
    Block block;
    std::string expected;
    for (const std::string& text : texts) {
        block += {Set(words[2], text), Set(who.Member(name), text), Set(people[2].Member(name), text), Set(k, 2)};
        const int size = static_cast<int>(text.size());
        for (const Expr& call : {member(), element(k + 2), ofElement()}) {
            block += {Set(total, 0),
                      Set(total, total + Cmd("取文本长度", call)),
                      Set(total, Cmd("取文本长度", call) * 3 + total),
                      If(Cmd("取文本长度", call) == size, Set(total, total + 1000)),
                      Set(wide, 0),
                      Set(wide, wide + Cmd("取文本长度", call)),
                      Set(total, total + wide),
                      Print(total)};
            expected += std::to_string(size * 5 + 1000) + " ";
        }
    }
    EXPECT_EQ(Summary(program.Run(block)) + " ", expected);
    const Block set = places.Filled("abcdef", "中文ab");
    const std::pair<Block, const char*> failures[] = {
        {Set(total, total + Cmd("取文本长度", anyOf(1234))), "error 20057"},
        {Print(Cmd("取文本长度", anyOf(d)) + 1), "error 20057"},
        {Set(total, total + Cmd("取文本长度", silent())), "error 20014"},
        {If(Cmd("取文本长度", silent()) > 0, Print(1)), "error 20014"},
    };
    for (const auto& [body, shown] : failures) EXPECT_EQ(Summary(program.Run({set, body}, {.mayFail = true})), shown);
}

// A local, an element and a member of texts that joins are stored into, and a local for a copy of one of them.
struct JoinTargets {
    explicit JoinTargets(Program& program)
        : named(program.AddRecordType()),
          name(named.Member(kTextType)),
          local(program.Main().Local(kTextType)),
          copy(program.Main().Local(kTextType)),
          words(program.Global(kTextType, {2})),
          record(program.Global(named.type)) {}

    RecordType& named;
    const Id name;
    const Expr local, copy, words, record;
};

// What a value gives printed, then the value stored into a target that holds its text alone and printed, and again into
// one whose text a copy shares, printed with the copy and the text that the target started from: lines that agree in
// pairs.
Block StoredBothWays(const Expr& target, const Expr& copy, const char* start, const Expr& value) {
    return {Set(target, start), Print(value),      Set(target, start), Set(target, target + ""),
            Set(target, value), Print(target),     Set(target, start), Print(value),
            Set(target, start), Set(copy, target), Set(target, value), Print(target),
            Print(copy),        Print(start)};
}

// A command's text that ends a join onto a variable, an element or a member is appended there: none, a few bytes, as
// many as its short room holds and one beyond, after the target alone, after a literal and after another call, onto a
// target that shares its text, which keeps it. An empty result appends nothing; a number joined so fails as the join's
// command fails, and a call that fails stops the join with its own error.
TEST(Texts, CommandResultsJoinedOntoTheirTargetAreAppended) {
    Program program;
    const JoinTargets targets(program);
    const auto& [named, name, local, copy, words, record] = targets;
    Block block;
    std::string expected;
    for (const Expr& target : {local, words[2], record.Member(name)}) {
        for (const int n : {0, 1, 31, 32, 33}) {
            block += {Set(target, "ab"),
                      Set(copy, target),
                      Set(target, target + Cmd("取重复文本", n, "x")),
                      Set(target, target + "-" + Cmd("取文本右边", target, 2)),
                      Set(target, target + Cmd("到文本", n) + Cmd("取文本左边", "中文", 2)),
                      Set(target, target + Cmd("字符", 0) + Cmd("取文本中间", "bab", 2, 1)),
                      Print(target, copy)};
            const std::string grown = "ab" + std::string(n, 'x');
            expected += '"' + grown + "-" + grown.substr(grown.size() - 2) + std::to_string(n) + "中a\" \"ab\" ";
        }
    }
    EXPECT_EQ(Summary(program.Run(block)) + " ", expected);
    const std::pair<Block, const char*> failures[] = {
        {Set(local, local + Cmd("取文本长度", "abc")), "\"ab\" error: 文本数据不能与其它类型的数据相加"},
        {Set(words[2], words[2] + "c" + Cmd("取文本中间", "abc", "x", 1)), "\"ab\" error 20026"},
    };
    ExpectEachAfter(program, {Set(local, "ab"), Set(words[2], "ab"), Print(local)}, failures);
}

// A join of texts that calls of ours give, or a text that one call gives, stored into a text variable, element or
// member, is what the general road gives: whatever the calls read of the target, a first operand that is a text or
// gives a long one, at each length about what a short text's room holds, an empty text, and with a subroutine between
// that changes the target. A copy of the target keeps what it held. A later operand that is no text, and a call that
// fails, fail as the join does.
TEST(Texts, CommandResultsJoinedIntoATargetAgreeWithTheJoin) {
    Program program;
    const JoinTargets targets(program);
    const auto& [named, name, local, copy, words, record] = targets;
    Sub& grow = program.AddSub(kTextType);
    grow.Body({Set(words[2], words[2] + "!"), Return("?")});
    Block block;
    for (const Expr& target : {local, words[2], record.Member(name)}) {
        const Expr left = Cmd("取文本左边", target, 1), length = Cmd("取文本长度", target);
        std::vector<Expr> joins = {
            Cmd("取文本右边", target, length - 1) + left,
            Cmd("相加", "<", Cmd("取文本右边", target, 2), ">"),
            left + target,
            Cmd("取重复文本", 20, "ab") + left,
            Cmd("相加", Cmd("到文本", length), Cmd("取文本左边", "中文", 2), Cmd("字符", 0), left),
            left + grow(),
            Cmd("取文本右边", target, length - 1),
            Cmd("取文本左边", target, 0),
            Cmd("到小写", target),
            Cmd("取文本中间", target, 2, 3),
            Cmd("取文本左边", grow(), 1),
        };
        for (const int n : {30, 31, 32, 33}) {
            joins.push_back(Cmd("取文本左边", target, 2) + Cmd("取重复文本", n, "x"));
            joins.push_back(Cmd("取重复文本", n, "y"));
        }
        for (const char* start : {"abcdefgh", "", "一二三四五六七八九十一二三四五六七八九十"}) {
            for (const Expr& join : joins) block += StoredBothWays(target, copy, start, join);
        }
    }
    ExpectPairsAgree(program, block, 3 * 3 * 19 * 6 - 1);
    const std::pair<Block, const char*> failures[] = {
        {Set(local, Cmd("取文本左边", local, 1) + Cmd("取文本长度", "abc")),
         "\"ab\" error: 文本数据不能与其它类型的数据相加"},
        {Set(words[2], Cmd("相加", Cmd("取文本左边", words[2], 1), "c", Cmd("取文本中间", "abc", "x", 1))),
         "\"ab\" error 20026"},
        {Set(local, Cmd("取文本中间", local, "x", 1) + "c"), "\"ab\" error 20026"},
        {Set(record.Member(name), Cmd("取文本左边", local, "y")), "\"ab\" error 20026"},
        {Set(words[2], Cmd("取重复文本", 40, Cmd("取文本中间", local, 1, "z"))), "\"ab\" error 20026"},
    };
    ExpectEachAfter(program, {Set(local, "ab"), Set(words[2], "ab"), Print(local)}, failures);
}

// Elements of an array of texts are read, compared and stored where they lie; a copy of the array keeps its own.
TEST(Texts, ElementsAreReadAndStoredWhereTheyLie) {
    Program program;
    const Expr words = program.Global(kTextType, {2, 2}), copy = program.Global(kTextType, {2, 2});
    const Outcome outcome = program.Run(
        {
            Set(words[2], "b"),
            Set(words[2][1], "中"),
            Set(copy, words),
            Set(words[2], words[2] + "c"),
            Print(words[2], copy[2], words[2] == "bc", words[1]<words[2], words[2][1]> "a", words[3] == copy[3]),
            Print(words[5]),
        },
        {.mayFail = true});
    EXPECT_EQ(Summary(outcome), R"("bc" "b" true true true true error 20063)");
}

// A text copied from where it lies into an element of an array of texts, by a constant, a variable or a calculated
// index, into a new array or through a parameter by reference, is shared: a copy of the array keeps its own, and a
// change of one holder leaves the others. An index out of the array takes the general road, which tells its error.
TEST(Texts, CopiedIntoElementsWhereTheyLie) {
    Program program;
    const Expr copy = program.Global(kTextType, {4}), held = program.Global(kTextType), j = program.Global(kIntType);
    Sub& exchange = program.AddSub();
    const Expr list = exchange.Param(kTextType, kByRef | kArray), at = exchange.Param(kIntType);
    exchange.Body({Set(held, list[at]), Set(list[at], list[at + 1]), Set(list[at + 1], held)});
    Sub& main = program.Main();
    const Expr words = main.Local(kTextType, {4}), spare = main.Local(kTextType, {2}), top = main.Local(kIntType);
    const Block setUp = {
        Set(words[1], "pear"),
        Set(words[2], "fig"),
        Set(held, "apple"),
        Set(words[3], held),
        Set(words[4], words[1] + "s"),
        Set(copy, words),
        For(4, 2, -1, top,
            For(1, top - 1, 1, j,
                If(words[j] > words[j + 1],
                   {Set(held, words[j]), Set(words[j], words[j + 1]), Set(words[j + 1], held)}))),
        Print(words[1], words[2], words[3], words[4], copy[1], copy[3]),
        Set(copy, words),
        exchange(words, 1),
        Set(held, held + "!"),
        Print(words[1], words[2], copy[1], held),
        Set(j, 3),
    };
    const char* const sorted = R"("apple" "fig" "pear" "pears" "pear" "apple" "fig" "apple" "apple" "apple!" )";
    const std::pair<Block, std::string> cases[] = {
        {{Set(words[j + 1], held), Set(copy[4], words[j + 1]), Set(words[4], words[4] + "?"),
          Set(spare[j - 1], copy[4]), Print(words[4], copy[4], held, spare[1], spare[2])},
         std::string(sorted) + R"("apple!?" "apple!" "apple!" "" "apple!")"},
        {{Set(words[j], words[j]), Set(words[j], words[j - 2]), Print(words[3], words[1])},
         std::string(sorted) + R"("fig" "fig")"},
        {{Set(words[j + 2], held), Print(j)}, std::string(sorted) + "error 20063"},
        {{Set(words[j - 3], held), Print(j)}, std::string(sorted) + "error 20073"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// Texts that elements and members hold are ordered by the command where they lie, for a value, in a branch's condition
// and a while loop's head, case kept or not as a literal or a variable says; a subroutine hands back a member's text or
// an element's. An index out of range, and a record that is not of its declared type, take the general road, which
// tells its error where it did.
TEST(Texts, OrderedAndHandedBackWhereTheyLie) {
    Program program;
    RecordType &shelf = program.AddRecordType(), &other = program.AddRecordType();
    const Id count = shelf.Member(kIntType), label = shelf.Member(kTextType), note = shelf.Member(kTextType);
    other.Member(kIntType);
    const Expr box = program.Global(shelf.type), boxes = program.Global(shelf.type, {2}),
               names = program.Global(kTextType, {4}), k = program.Global(kIntType),
               stranger = program.Global(other.type);
    Sub& given = program.AddSub(kTextType);
    const Expr n = given.Param(kIntType);
    given.Body({If(n == 0, Return(box.Member(note))), If(n < 0, Return(boxes[k].Member(label))), Return(names[n])});
    Sub& main = program.Main();
    const Expr local = main.Local(shelf.type), matchesCase = main.Local(kLogicalType);
    const Block setUp = {Set(names[1], "Fig"),
                         Set(names[2], "fig"),
                         Set(names[3], "中"),
                         Set(box.Member(count), 7),
                         Set(box.Member(label), "oak"),
                         Set(box.Member(note), "Elm"),
                         Set(boxes[2].Member(label), "elm"),
                         Set(local.Member(note), "ash"),
                         Set(k, 2),
                         Set(matchesCase, false)};
    const auto order = [](const Expr& a, const Expr& b, const Expr& matching) {
        return Cmd("文本比较", a, b, matching);
    };
    const std::pair<Block, const char*> cases[] = {
        {Print(order(names[1], names[2], true), order(names[1], names[2], false), order(names[k + 1], names[k], true),
               order(names[4], names[1], true), order(box.Member(note), boxes[k].Member(label), matchesCase),
               order(local.Member(note), box.Member(label), true), order(box.Member(label), "oak", true)),
         "-1 0 1 -1 0 -1 0"},
        {{Set(k, 4), While(order(names[k - 1], names[k], true) > 0, Set(k, k - 1)), Print(k)}, "3"},
        {{If(order(boxes[k].Member(label), box.Member(note), true) > 0, Print(k)), Print(0)}, "2 0"},
        {{While(order(names[k - 1], names[k], false) <= 0, Set(k, k - 1)), Print(k)}, "error 20073"},
        {{If(order(names[5], names[1], true) < 0, Print(1)), Print(2)}, "error 20063"},
        {Print(given(0), Cmd("取文本长度", given(-1)), given(3) + "!", Cmd("取文本长度", given(1))),
         R"("Elm" 3 "中!" 3)"},
        // One too long to be left where it lies is measured as it is.
        {{Set(names[4], "a text of forty characters, none of them"), Print(Cmd("取文本长度", given(4)))}, "40"},
        {{Set(k, 3), Print(given(-1))}, "error 20063"},
        {{Set(boxes[1], stranger), Set(k, 1), Print(order(boxes[k].Member(label), "a", true))}, "error 20026"},
        {{Set(boxes[1], stranger), Set(k, 1), Print(given(-1))}, "error 20026"},
        // Compared with a number on either side, or with a variable; case kept as a variable says; a do loop's tail.
        {{Set(k, 1), If(0 == order(names[1], names[2], matchesCase), Print(1)),
          If(order(names[1], names[k + 1], false) != -1, Print(2)),
          If(order(box.Member(note), "Elm", true) >= 0.5, Print(3)),
          If(-0.5 < order(local.Member(note), "ash", true), Print(4)), Set(k, -1),
          If(order(names[1], names[2], true) == k, Print(5)), Set(matchesCase, true),
          If(order(names[2], names[1], matchesCase) == 1, Print(6)), Print(0)},
         "1 2 4 5 6 0"},
        {{Set(k, 0), DoWhile({Set(k, k + 1)}, order(names[k], "中", true) < 0), Print(k)}, "3"},
        // Where case does not matter, only letters of one byte are taken alike: the second byte of a double-byte
        // character stays as it is.
        {{If(order("\xd6\x41", "\xd6\x61", false) < 0, Print(1)), If(order("Ab", "aB", false) == 0, Print(2)),
          If(order("\xd6\x41", "\xd6\x61", true) < 0, Print(3)), Print(0)},
         "1 2 3 0"},
        // What holds no text goes to the command, which refuses it.
        {{Set(k, 2), Print(1), If(order(k, "2", true) == 0, Print(2)), Print(3)}, "1 error 20026"},
        // Long texts by their bytes, each read unsigned, one before the longer texts that begin with it.
        {{Set(names[1], "a long text of many bytes, x"), Set(names[2], "a long text of many bytes, y"),
          Set(names[3], "a long text of many bytes"), Set(names[4], "a long text of many bytes, \xb0\xa1"),
          Print(order(names[1], names[2], true), order(names[2], names[1], true), order(names[3], names[1], true),
                order(names[1], names[3], true), order(names[4], names[1], true), order(names[4], names[4], true)),
          If(order(names[3], names[2], true) < 0, Print(1)), If(order(names[4], names[2], true) > 0, Print(2)),
          Print(0)},
         "-1 1 -1 1 1 0 1 2 0"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run({setUp, body}, {.mayFail = true})), shown);
}

// Texts read where they lie (literals, globals, locals, members, and elements by a constant or a calculated index), or
// given by a call of a command, are compared (under a branch, a while loop's head and a do loop's tail as well as for
// a value), joined, also within joins, joined onto their own target and joined before it inline, once while the target
// shares its text and once while it holds it alone. Each result agrees with the commands of the general library, for
// GBK texts, empty ones, texts that stop at a NUL and texts that differ only in length or case.
TEST(Texts, ComparedAndJoinedWhereTheyLieAgreeWithTheCommands) {
    std::vector<Expr> values = {"",
                                "a",
                                "B",
                                "ab",
                                "\xd6\xd0",
                                "\xd6\xd0\xce\xc4",
                                "pear",
                                "pearl",
                                "PEAR",
                                Cmd("字符", 0),
                                Cmd("取文本左边", "abc", 0)};
    // and one more, a command that reads an element of the array below
    const int count = values.size() + 1;
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    RecordType &named = program.AddRecordType(), &holder = program.AddRecordType();
    const Id name = named.Member(kTextType), within = holder.Member(named.type);
    Sub& main = program.Main();
    const Expr words = main.Local(kTextType, {static_cast<std::uint32_t>(count)}),
               grid = program.Global(kTextType, {static_cast<std::uint32_t>(count), 2}), ja = main.Local(kIntType),
               jb = main.Local(kIntType), joined = main.Local(kTextType), mirror = main.Local(kTextType),
               passes = main.Local(kIntType);
    values.push_back(Cmd("取文本中间", words[ja % 6 + 1], 2, 3));
    std::vector<Expr> globals, locals, records;
    Block block;
    for (int k = 0; k < count; ++k) {
        globals.push_back(program.Global(kTextType));
        locals.push_back(main.Local(kTextType));
        records.push_back(program.Global(named.type));
        block += {Set(globals[k], values[k]), Set(locals[k], values[k]), Set(words[k + 1], values[k]),
                  Set(grid[k + 1][2], values[k]), Set(records[k].Member(name), values[k])};
    }
    // The places of a value; the last index is found by the steps of ints.
    const auto place = [&](int where, int k, const Expr& index) {
        const Expr places[] = {values[k],
                               globals[k],
                               locals[k],
                               words[k + 1],
                               grid[k + 1][2],
                               records[k].Member(name),
                               words[index % count + 1]};
        return places[where % std::size(places)];
    };
    // Places that hold none of the values.
    const Expr spare = main.Local(kTextType, {static_cast<std::uint32_t>(count)});
    const Expr people = program.Global(named.type, {3});
    const Expr targets[] = {joined,
                            program.Global(kTextType),
                            spare[ja % count + 1],
                            grid[jb % count + 1][1],
                            program.Global(named.type).Member(name),
                            spare[2],
                            main.Local(named.type).Member(name),
                            people[ja % 3 + 1].Member(name),
                            program.Global(holder.type).Member(within).Member(name)};
    for (int x = 0; x < count; ++x) {
        for (int y = 0; y < count; ++y) {
            const Expr a = place(x + y, x, ja), b = place(x + 2 * y + 1, y, jb);
            block += {Set(ja, x + count), Set(jb, y + 2 * count)};
            for (const int command : {38, 39, 40, 41, 42, 43}) {
                block += {
                    IfElse(CallRecord(command, 0, {a, b}), Print(true), Print(false)),
                    Print(CallRecord(command, general, {a, b})),
                    Set(passes, 0),
                    While(CallRecord(command, 0, {b, a}), {Set(passes, 1), Cmd("跳出循环")}),
                    DoWhile({Set(passes, passes + 2), If(passes > 3, Cmd("跳出循环"))}, CallRecord(command, 0, {a, b})),
                    Print(passes == Cmd("选择", CallRecord(command, general, {b, a}), 1, 0) +
                                        Cmd("选择", CallRecord(command, general, {a, b}), 4, 2)),
                    Print(true),
                    Print(CallRecord(command, 0, {b, a}), CallRecord(command, general, {b, a}))};
            }
            block += Print(CallRecord(19, 0, {a, b, a}), CallRecord(19, general, {a, b, a}));
            // Joins within joins, as far as the texts joined at once go and beyond.
            const Expr ab = CallRecord(19, 0, {a, b});
            block +=
                Print(CallRecord(19, 0, {ab, a}), CallRecord(19, general, {a, b, a}),
                      CallRecord(19, 0, {b, CallRecord(19, 0, {ab, a})}), CallRecord(19, general, {b, a, b, a}),
                      CallRecord(19, 0, {CallRecord(19, 0, {ab, ab}), a}), CallRecord(19, general, {a, b, a, b, a}));
            const Expr& target = targets[(x + y) % std::size(targets)];
            block += {Set(target, a), Set(target, CallRecord(19, 0, {target, b})), Set(mirror, a),
                      Set(mirror, CallRecord(19, general, {mirror, b})), Print(target, mirror),
                      Set(target, CallRecord(19, 0, {target, b, target, a})),
                      Set(mirror, CallRecord(19, general, {mirror, b, mirror, a})), Print(target, mirror),
                      Set(target, CallRecord(19, 0, {b, target})), Set(mirror, CallRecord(19, general, {b, mirror})),
                      Print(target, mirror), Set(target, CallRecord(19, 0, {target, a, b, target, a, b})),
                      Set(mirror, CallRecord(19, general, {mirror, a, b, mirror, a, b})), Print(target, mirror),
                      // Chains of joins onto the target, with the target again within a later one, and into it.
                      Set(target, CallRecord(19, 0, {CallRecord(19, 0, {target, b}), CallRecord(19, 0, {a, target})})),
                      Set(mirror, CallRecord(19, general, {mirror, b, a, mirror})), Print(target, mirror),
                      Set(target, CallRecord(19, 0, {CallRecord(19, 0, {CallRecord(19, 0, {a, b}), target}), a})),
                      Set(mirror, CallRecord(19, general, {a, b, mirror, a})), Print(target, mirror)};
        }
    }
    // A join onto the member of one element from the same member of another, by numbers and by variables.
    const Expr one = main.Local(kIntType), two = main.Local(kIntType);
    block += {Set(one, 1),
              Set(two, 2),
              Set(people[2].Member(name), "q"),
              Set(people[1].Member(name), CallRecord(19, 0, {people[2].Member(name), "x"})),
              Print(people[1].Member(name), CallRecord(19, general, {"q", "x"})),
              Set(people[one].Member(name), CallRecord(19, 0, {people[two].Member(name), "y"})),
              Print(people[one].Member(name), CallRecord(19, general, {"q", "y"}))};
    ExpectPairsAgree(program, block, 3000);
}

// Text and byte set members of records, of elements of arrays of them by an index of each kind (a variable, a number,
// one calculated) and of records within them, locals, globals and through parameters by reference, compared by each
// comparison under a branch, a while loop's head and into a logical, and copied into a text variable and an element of
// texts, agree with the copy's commands and 选择, which take the general road: GBK texts, texts that differ only in
// length or case, an element never written, a copy whose member changes afterwards, byte sets ordered, which the
// command refuses, and an index out of the array.
TEST(Texts, MembersOfElementsComparedAgreeWithTheGeneralRoad) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType &inner = program.AddRecordType(), &person = program.AddRecordType();
    const Id note = inner.Member(kTextType), name = person.Member(kTextType), tag = person.Member(kByteSetType),
             nested = person.Member(inner.type);
    const Expr people = program.Global(person.type, {4}), g = program.Global(person.type), k = program.Global(kIntType),
               flag = program.Global(kLogicalType), word = program.Global(kTextType),
               words = program.Global(kTextType, {2});
    const auto cases = [&](const CommandsOf& of, const auto& copied) {
        const auto compared = [&](const Expr& a, const Expr& b) {
            Block block;
            for (const Id comparison : {38, 39, 40, 41, 42, 43})
                block +=
                    {IfElse(of(comparison, a, b), Print(1), Print(0)), Set(flag, of(comparison, b, a)), Print(flag)};
            return block;
        };
        Sub& byReference = program.AddSub();
        const Expr r = byReference.Param(person.type, kByRef), many = byReference.Param(person.type, kByRef | kArray);
        byReference.Body({compared(r.Member(name), many[k + 1].Member(name)),
                          compared(many[k].Member(nested).Member(note), r.Member(nested).Member(note))});
        Sub& local = program.AddSub();
        const Expr mine = local.Local(person.type, {3}), i = local.Local(kIntType), passes = local.Local(kIntType);
        local.Body(
            {Set(i, 1), Set(mine[2].Member(name), "pearl"), Set(mine[3].Member(name), "pear"),
             compared(mine[i + 1].Member(name), mine[i * 2 + 1].Member(name)),
             compared(mine[i].Member(name), mine[3].Member(name)), Set(passes, 0),
             While(of(40, mine[i].Member(name), mine[i + 1].Member(name)), {Set(i, i + 1), Set(passes, passes + 1)}),
             Print(passes, i)});
        return std::vector<Block>{
            compared(people[k].Member(name), people[k + 1].Member(name)),
            compared(people[k + 2].Member(name), people[3].Member(name)),
            compared(g.Member(name), people[k * 2 - 1].Member(name)),
            compared(people[k].Member(nested).Member(note), g.Member(nested).Member(note)),
            compared(people[4].Member(name), people[k + 3].Member(name)),
            {local()},
            {byReference(people[2], people)},
            {Set(word, copied(people[k + 1].Member(name))),
             Set(words[k], copied(people[k].Member(nested).Member(note))), Set(people[k + 1].Member(name), "changed"),
             Set(people[k].Member(nested).Member(note), "moved"),
             Print(word, words[1], people[2].Member(name), people[1].Member(nested).Member(note))},
            {IfElse(of(38, people[k].Member(tag), people[k + 1].Member(tag)), Print(1), Print(0)),
             IfElse(of(39, people[k].Member(tag), g.Member(tag)), Print(1), Print(0))},
            compared(people[k].Member(tag), people[k + 1].Member(tag)),
            compared(people[k].Member(name), people[k + 4].Member(name)),
        };
    };
    const Block setUp = {Set(k, 1),
                         Set(people[1].Member(name), "pear"),
                         Set(people[2].Member(name), "pearl"),
                         Set(people[3].Member(name), "\xd6\xd0"),
                         Set(people[1].Member(nested).Member(note), "a"),
                         Set(people[1].Member(tag), Bytes{1, 2}),
                         Set(people[2].Member(tag), Bytes{1, 2}),
                         Set(g.Member(name), "PEAR"),
                         Set(g.Member(nested).Member(note), "\xb0\xa1"),
                         Set(g.Member(tag), Bytes{1})};
    const auto choose = [&](const Expr& text) { return beside.copied(CommandIndex("选择"), {true, text, text}); };
    const std::vector<Block> quick = cases(beside.ours, [](const Expr&text) { return text; }),
                             general = cases(beside.copied, choose);
    const char* const expected[] = {
        "0 false 1 true 1 false 0 true 1 false 0 true",
        "1 true 0 false 0 false 0 false 1 true 1 true",
        "0 false 1 true 1 false 0 true 1 false 0 true",
        "0 false 1 true 1 false 0 true 1 false 0 true",
        "1 true 0 false 0 false 0 false 1 true 1 true",
        "0 false 1 true 0 true 1 false 0 true 1 false 0 false 1 true 1 false 0 true 1 false 0 true 1 2",
        "1 true 0 false 0 false 0 false 1 true 1 true 0 false 1 true 0 true 1 false 0 true 1 false",
        "\"pearl\" \"a\" \"changed\" \"moved\"",
        "1 1",
        "1 true 0 false error: 只能使用“等于”或“不等于”命令对字节集进行比较",
        "error 20063",
    };
    ExpectBesideTheGeneralRoad(program, setUp, quick, general, expected);
}

// A text literal stored where a text lies: a local, a global, an element, a member, and what a parameter by reference
// names, into a text that another variable shares, which keeps it, and twice into the same.
TEST(Texts, LiteralsStoredWhereTheyLie) {
    Program program;
    RecordType& tag = program.AddRecordType();
    const Id name = tag.Member(kTextType);
    Sub& put = program.AddSub();
    const Expr into = put.Param(kTextType, kByRef);
    put.Body({Set(into, "put"), Print(into)});
    Sub& main = program.Main();
    const Expr word = main.Local(kTextType), copy = main.Local(kTextType), shared = program.Global(kTextType),
               words = main.Local(kTextType, {2}), card = main.Local(tag.type), k = main.Local(kIntType);
    const Outcome outcome =
        program.Run({Set(word, "first"), Set(copy, word), Set(word, "second"), Set(shared, "global"),
                     Set(words[2], "element"), Set(card.Member(name), "member"), put(words[1]), put(card.Member(name)),
                     Count(2, k, {Set(copy, "中文"), Set(shared, "")}),
                     Print(word, copy, shared, words[1], words[2], card.Member(name))});
    EXPECT_EQ(Summary(outcome), R"("put" "put" "second" "中文" "" "put" "element" "put")");
}

// A text stored from where it lies is shared until one of its holders changes it. A join onto a target that is changed,
// or whose later operands change what was read before them, gives what the general road gives.
TEST(Texts, SharedTextsStayApartWhenOneChanges) {
    Program program;
    RecordType& named = program.AddRecordType();
    const Id name = named.Member(kTextType);
    RecordType& holder = program.AddRecordType();
    const Id within = holder.Member(named.type);
    const Expr a = program.Global(kTextType), b = program.Global(kTextType), words = program.Global(kTextType, {3}),
               copy = program.Global(kTextType, {3}), p = program.Global(named.type), q = program.Global(named.type),
               i = program.Global(kIntType), people = program.Global(named.type, {2}),
               others = program.Global(named.type, {2}), h = program.Global(holder.type),
               g = program.Global(holder.type);
    Sub& change = program.AddSub(kTextType);
    change.Body({Set(b, "X"), Set(words[1], "Y"), Return("!")});
    Sub& shrink = program.AddSub(kTextType);
    shrink.Body({Cmd("重定义数组", words, false, 1), Return("?")});
    // Through parameters by reference: an array's element and a record's member.
    Sub& grow = program.AddSub();
    const Expr list = grow.Param(kTextType, kByRef | kArray), record = grow.Param(named.type, kByRef);
    grow.Body({Set(list[2], list[2] + "r"), Set(record.Member(name), record.Member(name) + list[2])});
    const Expr member = p.Member(name), nested = h.Member(within).Member(name);
    const auto run = [&](const Block& last) {
        return Summary(program.Run(
            {
                Count(2, i,
                      {Set(a, "lit"), Set(a, a + "x"), Set(words[i], "lit"), Set(words[i], words[i] + "y"),
                       Set(member, "lit"), Set(member, member + "z")}),
                Print(a, words[1], words[2], member),
                Set(b, a),
                Set(a, a + "1"),
                Print(a, b),
                Set(words[3], words[2]),
                Set(words[2], words[2] + words[2]),
                Print(words[2], words[3]),
                Set(copy, words),
                Set(words[1], words[1] + "2"),
                Print(words[1], copy[1]),
                Set(q, p),
                Set(member, member + q.Member(name)),
                Print(member, q.Member(name)),
                Set(people[2].Member(name), "o"),
                Set(others, people),
                Set(i, 2),
                Set(people[i].Member(name), people[i].Member(name) + "p"),
                Print(people[2].Member(name), others[2].Member(name)),
                Set(nested, "n"),
                Set(nested, nested + "o"),
                Set(g, h),
                Set(nested, nested + member + "s"),
                Print(nested, g.Member(within).Member(name)),
                Set(copy, words),
                Set(q, p),
                grow(words, p),
                Print(words[2], copy[2], member, q.Member(name)),
                Set(copy, words),
                Set(q, p),
                Set(words[1], a),
                Set(member, a),
                Set(a, a + "v"),
                Set(words[1], words[1] + "w"),
                Print(a, words[1], member, copy[1], q.Member(name)),
                Set(a, "1"),
                Set(b, "2"),
                Set(a, CallRecord(19, 0, {a, b, change()})),
                Print(a, b),
                Set(words[1], "w"),
                Set(a, words[1]),
                Set(words[1], CallRecord(19, 0, {words[1], words[1], change()})),
                Print(words[1], a),
                last,
            },
            {.mayFail = true}));
    };
    const std::string shown = R"("litx" "lity" "lity" "litz" "litx1" "litx" "litylity" "lity" "lity2" "lity" )"
                              R"("litzlitz" "litz" "op" "o" "nolitzlitzs" "no" "litylityr" "litylity" )"
                              R"("litzlitzlitylityr" "litzlitz" "litx1v" "litx1w" "litx1" "lity2" "litzlitzlitylityr" )"
                              R"("12!" "X" "ww!" "w" )";
    EXPECT_EQ(run(Set(words[3], words[3] + shrink())), shown + "error 20063");
    const int general = program.AddLibrary(program.libraries[0].first);
    EXPECT_EQ(run(Set(words[3], CallRecord(19, general, {words[3], shrink()}))), shown + "error 20063");
}

// A member is read and written where it lies; its copies keep their own.
TEST(Containers, MembersAreReadAndWrittenInPlace) {
    Program program;
    RecordType& point = program.AddRecordType();
    const Id x = point.Member(kDoubleType), name = point.Member(kTextType), count = point.Member(kIntType);
    const Expr p = program.Global(point.type), q = program.Global(point.type);
    const Outcome outcome = program.Run(
        {
            Set(p.Member(x), 1.5),
            Set(q, p),
            Set(p.Member(x), p.Member(x) + 1),
            Set(p.Member(count), 2.9),
            Set(p.Member(name), p.Member(name) + "ab"),
            Print(p.Member(x), q.Member(x), p.Member(count), p.Member(name)),
            Set(q.Member(name), p.Member(name)),
            Set(p.Member(name), p.Member(name) + "c"),
            Print(q.Member(name)),
            Set(p.Member(x), "text"),
        },
        {.mayFail = true});
    EXPECT_EQ(Summary(outcome), R"(2.5 1.5 2 "ab" "ab" error 20026)");
}

// Members of records take the number road where the records are those that their variable is declared with: in
// globals, locals, parameters by value and by reference, elements of arrays of records by an int or byte variable, a
// number or two indexes, and records within records, combined in either order and beside an element of numbers.
// Each statement agrees with the general road, which the same statements take through a parameter that may be an
// array or not, and so has no type known for its records. Every holder starts as a copy of one record, which the
// changes must leave alone.
TEST(Containers, MembersOnTheNumberRoadAgreeWithTheGeneralRoad) {
    Program program;
    RecordType &inner = program.AddRecordType(), &outer = program.AddRecordType();
    struct Pair {
        Id first, second;
    };
    const auto pairsOf = [](RecordType& type) {
        std::vector<Pair> pairs;
        for (const TypeCode member : {kIntType, kDoubleType, kShortType, kByteType, kFloatType, kLongType})
            pairs.push_back({type.Member(member), type.Member(member)});
        return pairs;
    };
    const std::vector<Pair> innerPairs = pairsOf(inner);
    const Id innerTruth = inner.Member(kLogicalType);
    const Id name = outer.Member(kTextType), within = outer.Member(inner.type);
    const std::vector<Pair> outerPairs = pairsOf(outer);
    const Id outerTruth = outer.Member(kLogicalType);

    Sub& main = program.Main();
    const Expr real = program.Global(kDoubleType), whole = program.Global(kIntType), k = main.Local(kIntType),
               pass = program.Global(kIntType), at = program.Global(kByteType), list = program.Global(kDoubleType, {3});
    const double numbers[] = {0,          -1,    7,   2.5,   -0.0, 1e300,     NAN, -2147483648.0,
                              2147483647, 40000, 300, -7.75, 0.1,  123456.789};
    std::vector<Expr> values;
    for (std::size_t n = 0; n < std::size(numbers); ++n) values.push_back(program.Global(kDoubleType));
    const auto statements = [&](const Expr& h, const std::vector<Pair>& pairs, Id truth) {
        Block block;
        for (const auto& [a, b] : pairs) {
            for (std::size_t n = 0; n < std::size(numbers); ++n) {
                const Expr v = n % 2 ? Expr(Double(numbers[n])) : values[n];
                block +=
                    {Set(h.Member(a), h.Member(a) + v), Set(h.Member(b), h.Member(a) * 2 + v),
                     Set(h.Member(a), h.Member(a) + h.Member(b)), Set(h.Member(b), v - h.Member(a) * 3),
                     Print(h.Member(a), h.Member(b)), Set(real, h.Member(a) - v), Set(whole, h.Member(b)),
                     Print(real, whole), IfElse(h.Member(a) > h.Member(b), Print(1), Print(0)),
                     Set(h.Member(truth), h.Member(a) < v), IfElse(h.Member(truth), Print(true), Print(false)),
                     Set(h.Member(a), 3), Set(h.Member(b), h.Member(b) / 4 - h.Member(a) % 2),
                     Print(h.Member(b), h.Member(truth)),
                     // Members beside an element, and as the second and third terms combined first.
                     Set(real, list[at] * h.Member(a) + h.Member(b)), Set(whole, whole + h.Member(b) * h.Member(a)),
                     Set(h.Member(b), h.Member(a) - v * h.Member(b)), Print(real, whole, h.Member(b)),
                     IfElse(real < h.Member(a) * list[at], Print(1), Print(0)),
                     IfElse(h.Member(a) > list[at], Print(1), Print(0)),
                     IfElse(list[at] <= h.Member(b), Print(1), Print(0)),
                     // Members as the terms and bounds of counting heads.
                     Set(whole, 0), Count(h.Member(a), pass, Set(whole, whole + pass)),
                     For(h.Member(a), h.Member(a) * 2 + 1, 1, pass, Set(whole, whole + 10 * pass)),
                     For(1, h.Member(a) * 3, h.Member(a), pass, Set(whole, whole + 1000)), Print(whole, pass)};
            }
        }
        return block;
    };

    const Expr seed = program.Global(outer.type), g = program.Global(outer.type),
               records = program.Global(outer.type, {3}), grid = main.Local(outer.type, {2, 2}),
               l = main.Local(outer.type);
    Sub &byValue = program.AddSub(), &byReference = program.AddSub(), &generally = program.AddSub(),
        &innerGenerally = program.AddSub();
    const Expr v = byValue.Param(outer.type), r = byReference.Param(outer.type, kByRef),
               either = generally.Param(outer.type, kByRef | kArrayOrNot),
               innerEither = innerGenerally.Param(inner.type, kByRef | kArrayOrNot);
    byValue.Body(statements(v, outerPairs, outerTruth));
    byReference.Body(statements(r, outerPairs, outerTruth));
    generally.Body(statements(either, outerPairs, outerTruth));
    innerGenerally.Body(statements(innerEither, innerPairs, innerTruth));

    Block block;
    for (std::size_t n = 0; n < std::size(numbers); ++n) block += Set(values[n], Double(numbers[n]));
    for (std::size_t i = 0; i < outerPairs.size(); ++i) {
        block += {Set(seed.Member(outerPairs[i].first), i + 0.25),
                  Set(seed.Member(within).Member(innerPairs[i].first), i + 9.5)};
    }
    block += {Set(seed.Member(name), "seed"), Set(k, 2), Set(at, 3), Set(list[3], -1.5), Print(seed)};
    for (const Expr& holder : {g, l, records[k], records[at], records[1], grid[2][1]}) {
        block += {Set(holder, seed), statements(holder, outerPairs, outerTruth), Set(holder, seed), generally(holder)};
    }
    for (const Expr& holder : {g, records[3]}) {
        block += {Set(holder, seed), byReference(holder), Set(holder, seed), generally(holder)};
    }
    block += {Set(g, seed), byValue(g), Set(g, seed), generally(g)};
    const Expr nested = g.Member(within);
    block += {Set(g, seed), statements(nested, innerPairs, innerTruth), Set(g, seed), innerGenerally(nested)};
    block += Print(seed, g.Member(name));

    const Outcome outcome = program.Run(block);
    ASSERT_EQ(outcome.exitValue, 0) << Summary(outcome);
    const std::size_t lines = std::size(numbers) * outerPairs.size() * 16, runs = 10;
    ASSERT_EQ(outcome.printed.size(), 1 + runs * 2 * lines + 2);
    for (std::size_t run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < lines; ++i) {
            const std::size_t at = 1 + run * 2 * lines + i;
            ASSERT_EQ(outcome.printed[at], outcome.printed[at + lines]) << "run " << run << ", line " << i;
        }
    }
    EXPECT_EQ(outcome.printed.front(), outcome.printed[1 + runs * 2 * lines]);
    EXPECT_EQ(outcome.printed.back(), R"("seed")");
}

// Where the number road cannot take a member, the general road fails with its own errors, in its own order.
TEST(Containers, MembersThatTheNumberRoadCannotTakeFailAsBefore) {
    Program program;
    RecordType &point = program.AddRecordType(), &other = program.AddRecordType(), &empty = program.AddRecordType();
    const Id x = point.Member(kDoubleType), n = point.Member(kIntType), elsewhere = other.Member(kDoubleType);
    const Expr p = program.Global(point.type), q = program.Global(point.type),
               records = program.Global(point.type, {3}), copies = program.Global(point.type, {3}),
               stranger = program.Global(other.type), none = program.Global(empty.type), k = program.Global(kIntType);
    Sub& reached = program.AddSub(kDoubleType);
    reached.Body({Print("reached"), Return(1)});
    Sub& leak = program.AddSub();
    leak.Body(Cmd("参考", p, leak.Local(point.type)));
    Sub& bump = program.AddSub();
    const Expr named = bump.Param(point.type, kByRef);
    bump.Body({Set(named.Member(x), named.Member(x) + 0.5), Set(named.Member(n), named.Member(n) + 1)});

    const std::pair<Block, const char*> cases[] = {
        {Set(p.Member(x), records[4].Member(x) * 2), "error 20063"},
        {Set(records[4].Member(x), 1), "error 20063"},
        {{Set(k, 0), Set(records[k].Member(n), records[k].Member(n) + 1)}, "error 20073"},
        {Set(records[4].Member(x), reached()), "error 20063"},
        {{Set(k, 9), Set(p.Member(n), records[k].Member(x) + 1)}, "error 20063"},
        {Set(p.Member(x), records[9].Member(x) + reached()), "error 20063"},
        {Set(p.Member(elsewhere), 1), "error 20031"},
        {Print(p.Member(elsewhere) + 1), "error 20031"},
        {Set(none.Member(x), none.Member(x) + 1), "error 20031"},
        {{leak(), Set(p.Member(x), 1)}, "error 20060"},
        {{leak(), Print(p.Member(x) * 2)}, "error 20060"},
        {{Set(stranger.Member(elsewhere), 2), bump(stranger), Print(stranger)}, "error 20026"},
        {{Cmd("参考", q, p), Set(q.Member(x), q.Member(x) + 2), Print(p.Member(x), q.Member(n))}, "2.0 0"},
        {{Set(records[2].Member(x), 1.5), bump(records[2]), bump(records[2]), Print(records[2].Member(x))}, "2.5"},
        {{Set(p.Member(n), 7), Set(q, p), Set(p.Member(n), p.Member(n) * 2), Print(p.Member(n), q.Member(n))}, "14 7"},
        {{Set(records[3].Member(x), 1), Set(copies, records), Set(records[3].Member(x), records[3].Member(x) - 3),
          Set(k, 3), Print(records[k].Member(x), copies[k].Member(x))},
         "-2.0 1.0"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown);
}

TEST(Containers, StoresConvertAndKeepTheirShape) {
    Program program;
    const Expr number = program.Global(kIntType), small = program.ModuleVariable(kByteType),
               bytes = program.Global(kByteSetType);
    const Expr grid = program.Global(kDoubleType, {2, 3}), texts = program.Global(kTextType, {3}),
               sets = program.Global(kByteSetType, {2});
    const Outcome outcome = program.Run({
        Cmd("连续赋值", 300.7, number, small),
        Print(number, small),
        Set(grid, ArrayOf({1, 2, 3, 4})),
        Set(grid[2][3], 9),
        Print(grid, grid[4], grid[Expr(1) + 1.9][1]),
        Set(texts[3], "c"),
        Set(texts, ArrayOf({"a"})),
        Print(texts),
        Set(bytes, ArrayOf({1, 2})),
        Set(sets[2], bytes),
        Set(bytes[1], 7),
        Set(sets[2][2], 8),
        Print(bytes, sets, sets[2][1]),
    });
    EXPECT_EQ(Summary(outcome),
              R"(300 44b [1.0, 2.0, 3.0, 4.0, 0.0, 9.0] 4.0 4.0 ["a", "", ""] <07 02> [<>, <01 08>] 1b)");

    const std::pair<Block, int> errors[] = {
        {Set(number, "12"), 20026},
        {Set(number, ArrayOf({1})), 20043},
        {Set(number, Omitted()), 20003},
        {Set(texts, ArrayOf({"", "", "", ""})), 20055},
        {Print(grid[0]), 20073},
        {Print(grid[7]), 20063},
        {Set(grid[1][4], 0), 20063},
        {Set(grid[7], 1), 20063},
        {Set(grid[0], grid[1] + 1), 20073},
        {Print(grid[1][1][1]), 20032},
        {Print(bytes[1]), 20033},
        {Print(number[1]), 20025},
        {Print(number.Member(1)), 20025},
        {Print(grid[texts[1]]), 20023},
        {Print(grid[grid]), 20024},
        {Print(Container(0x05FFFFFF, 0)), 20060},
        {Set(1, 1), 20050},
        {Print(Container(0x06000001, 0)), 20021},
        {Print(Container(0x52FFFFFF, 0)), 20028},
        {Set(grid[9], program.AddSub().Body(Print("reached"))()), 20063},
    };
    for (const auto& [body, error] : errors)
        EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), "error " + std::to_string(error));
}

TEST(Containers, RecordsNestAndCopiesStayApart) {
    Program program;
    RecordType &inner = program.AddRecordType(), &outer = program.AddRecordType();
    const Id name = inner.Member(kTextType), flag = inner.Member(kLogicalType);
    const Id items = outer.Member(inner.type, {2}), none = outer.Member(kTextType, {0}),
             last = outer.Member(kShortType);
    const Expr a = program.Global(outer.type), b = program.Global(outer.type), font = program.Global(kFontType);
    program.Main().Body({
        Set(a.Member(items)[2].Member(name), "x"),
        Set(a.Member(last), 5),
        Set(b, Cmd("选择", true, a, a)),
        Print(a == b),
        Set(b.Member(items)[2].Member(flag), true),
        Print(a == b, a.Member(items)[2], b.Member(items)[2], b.Member(none), b.Member(last)),
        Print(font["字体大小"], font["字体名称"]),
        Print(a.Member(name)),
    });
    const Outcome outcome = program.Run({.mayFail = true});
    EXPECT_EQ(Summary(outcome), R"(true false {78 00 00 00} {78 00 ff ff} [] 5s 9 "宋体" error 20031)");
    EXPECT_EQ(Summary(program.Run(Cmd("加入成员", a.Member(none), ""), {.mayFail = true})), "error 20061");
}

void ExpectBesideTheGeneralRoad(Program& program, const Block& setUp, const std::vector<Block>& quick,
                                const std::vector<Block>& general, std::span<const char* const> shown);

// A record copied whole between locals, globals, parameters and elements, of a type with a member of each kind, a
// record within it and an array, agrees with the same copy made through the copy's 选择 or an index that the copy
// calculates, which take the general road: changing either side afterwards, a text member joined onto among them,
// leaves the other as it was, and so does copying into an array that another variable shares; a record copied onto
// itself, an element that was never written, another type of record and an index out of the array do as the general
// road does.
TEST(Containers, WholeRecordsCopiedAgreeWithTheGeneralRoad) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType &inner = program.AddRecordType(), &person = program.AddRecordType(), &other = program.AddRecordType();
    const Id note = inner.Member(kTextType), name = person.Member(kTextType), score = person.Member(kIntType),
             weight = person.Member(kDoubleType), flag = person.Member(kLogicalType), big = person.Member(kLongType),
             blob = person.Member(kByteSetType), nested = person.Member(inner.type),
             marks = person.Member(kIntType, {2});
    other.Member(kTextType);
    const Expr g = program.Global(person.type), h = program.Global(person.type),
               people = program.Global(person.type, {3}), sharing = program.Global(person.type, {3}),
               stranger = program.Global(other.type), k = program.Global(kIntType);
    const auto shown = [&](const Expr& record) {
        return Print(record.Member(name), record.Member(score), record.Member(weight), record.Member(flag),
                     record.Member(big), record.Member(blob), record.Member(nested).Member(note),
                     record.Member(marks)[2]);
    };
    const auto cases = [&](const auto& at, const auto& copied) {
        Sub& byValue = program.AddSub();
        const Expr given = byValue.Param(person.type), mine = byValue.Local(person.type);
        byValue.Body({Set(mine, copied(given)), Set(given.Member(name), "given"), Set(mine.Member(score), 8),
                      shown(mine), shown(given)});
        Sub& fresh = program.AddSub();
        const Expr unwritten = fresh.Local(person.type, {2}), held = fresh.Local(person.type);
        fresh.Body({Set(held, copied(unwritten[at(0)])), Set(held.Member(name), "held"),
                    Set(unwritten[at(1)], copied(g)), Set(unwritten[at(1)].Member(score), 9), shown(held),
                    shown(unwritten[1]), shown(unwritten[2])});
        Sub& local = program.AddSub();
        const Expr mine2 = local.Local(person.type);
        local.Body({Set(mine2, copied(people[at(0)])), Set(mine2.Member(name), mine2.Member(name) + "!"),
                    Set(mine2.Member(nested).Member(note), "in"), Set(mine2.Member(marks)[1], 9), shown(mine2),
                    shown(people[1])});
        return std::vector<Block>{
            {local()},
            {Set(people[at(1)], copied(g)), Set(g.Member(name), "g"), Set(g.Member(blob), Bytes{9}),
             Set(g.Member(marks)[2], 4), shown(people[2]), shown(g)},
            {Set(h, copied(g)), Set(h.Member(name), h.Member(name) + "?"), Set(h.Member(flag), false),
             Set(g.Member(nested).Member(note), "moved"), shown(h), shown(g)},
            {Set(people[at(0)], copied(people[at(1)])), Set(people[at(1)].Member(weight), 0.5), shown(people[1]),
             shown(people[2])},
            {Set(people[at(0)], copied(people[at(0)])), Set(g, copied(g)), shown(people[1]), shown(g)},
            {Set(sharing, people), Set(people[at(1)], copied(g)), Set(people[at(0)], copied(sharing[3])),
             shown(sharing[2]), shown(sharing[1]), shown(people[2]), shown(people[1])},
            {byValue(people[1])},
            {fresh(), shown(g)},
            {Set(people[at(0)], copied(stranger)), shown(people[1])},
            {Set(g, copied(people[at(3)])), shown(g)},
            {Set(people[at(3)], copied(g)), shown(g)},
        };
    };
    const Block setUp = {Set(k, 1),
                         Set(people[1].Member(name), "ann"),
                         Set(people[1].Member(score), 3),
                         Set(people[1].Member(weight), 1.25),
                         Set(people[1].Member(flag), true),
                         Set(people[1].Member(big), Long(5'000'000'000)),
                         Set(people[1].Member(blob), Bytes{1, 2}),
                         Set(people[1].Member(nested).Member(note), "a"),
                         Set(people[1].Member(marks)[2], 7),
                         Set(g.Member(name), "gus"),
                         Set(g.Member(score), -4),
                         Set(g.Member(weight), 2.5),
                         Set(g.Member(blob), Bytes{3}),
                         Set(g.Member(nested).Member(note), "b"),
                         Set(g.Member(marks)[2], 6)};
    const auto choose = [&](const Expr& record) { return beside.copied(CommandIndex("选择"), {true, record, record}); };
    const std::vector<Block> quick = cases([&](int by) { return by ? k + by : k; },
                                           [](const Expr&record) { return record; }),
                             general = cases(
                                 [&](int by) {
                                     return beside.copied(kAdd, {k, by});
                                 },
                                 choose);
    const char* const expected[] = {
        "\"ann!\" 3 1.25 true 5000000000L <01 02> \"in\" 7 \"ann\" 3 1.25 true 5000000000L <01 02> \"a\" 7",
        "\"gus\" -4 2.5 false 0L <03> \"b\" 6 \"g\" -4 2.5 false 0L <09> \"b\" 4",
        "\"gus?\" -4 2.5 false 0L <03> \"b\" 6 \"gus\" -4 2.5 false 0L <03> \"moved\" 6",
        "\"\" 0 0.0 false 0L <> \"\" 0 \"\" 0 0.5 false 0L <> \"\" 0",
        "\"ann\" 3 1.25 true 5000000000L <01 02> \"a\" 7 \"gus\" -4 2.5 false 0L <03> \"b\" 6",
        "\"\" 0 0.0 false 0L <> \"\" 0 \"ann\" 3 1.25 true 5000000000L <01 02> \"a\" 7 \"gus\" -4 2.5 false 0L <03> \"b\" 6 \"\" 0 0.0 false 0L <> \"\" 0",
        "\"ann\" 8 1.25 true 5000000000L <01 02> \"a\" 7 \"given\" 3 1.25 true 5000000000L <01 02> \"a\" 7",
        "\"held\" 0 0.0 false 0L <> \"\" 0 \"\" 0 0.0 false 0L <> \"\" 0 \"gus\" 9 2.5 false 0L <03> \"b\" 6 \"gus\" -4 2.5 false 0L <03> \"b\" 6",
        "error 20026",
        "error 20063",
        "error 20063",
    };
    ExpectBesideTheGeneralRoad(program, setUp, quick, general, expected);
}

// Whole records copied into members, through parameters by reference, into optional parameters left out, into arrays
// of records that a member holds or a parameter names, and in a recursion, each beside the same copy that the general
// road makes: changing either side afterwards leaves the other as it was, and 是否为空 tells what the general road's
// copy tells.
TEST(Containers, RecordsCopiedThroughReferencesAndMembersAgreeWithTheGeneralRoad) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType &inner = program.AddRecordType(), &person = program.AddRecordType();
    const Id note = inner.Member(kTextType), count = inner.Member(kIntType), name = person.Member(kTextType),
             nested = person.Member(inner.type), kids = person.Member(inner.type, {2});
    const Expr g = program.Global(person.type), h = program.Global(person.type),
               people = program.Global(person.type, {3}), k = program.Global(kIntType);
    const auto shown = [&](const Expr& record) {
        return Print(record.Member(name), record.Member(nested).Member(note), record.Member(nested).Member(count),
                     record.Member(kids)[1].Member(note), record.Member(kids)[2].Member(note));
    };
    const auto cases = [&](const auto& copied) {
        Sub& intoReference = program.AddSub();
        const Expr r = intoReference.Param(person.type, kByRef);
        intoReference.Body({Set(r, copied(g)), Set(g.Member(name), "g2"), Set(r.Member(nested).Member(note), "r"),
                            shown(r), shown(g)});
        Sub& fromReference = program.AddSub();
        const Expr s = fromReference.Param(person.type, kByRef), mine = fromReference.Local(person.type);
        fromReference.Body({Set(mine, copied(s)), Set(s.Member(name), "s2"),
                            Set(mine.Member(kids)[1].Member(note), "m"), shown(mine), shown(s), Set(s, copied(s)),
                            Set(h, copied(s)), shown(h)});
        Sub& leftOut = program.AddSub();
        const Expr o = leftOut.Param(person.type, kOptional), q = leftOut.Param(person.type, kOptional | kByRef);
        leftOut.Body({Print(Cmd("是否为空", o), Cmd("是否为空", q)), Set(o, copied(g)), Print(Cmd("是否为空", o)),
                      shown(o), Set(q, copied(g)), Print(Cmd("是否为空", q)), shown(q)});
        Sub& ofArray = program.AddSub();
        const Expr many = ofArray.Param(person.type, kByRef | kArray);
        ofArray.Body({Set(many[k], copied(many[k + 1])), Set(many[k + 1].Member(name), "late"), shown(many[1]),
                      shown(many[2]), Set(many[k + 2], copied(g)), Set(g.Member(nested).Member(count), 5),
                      shown(many[3])});
        Sub& deep = program.AddSub();
        const Expr n = deep.Param(kIntType), held = deep.Local(person.type);
        deep.Body({Set(held, copied(g)), Set(held.Member(name), held.Member(name) + "."),
                   If(n > 0, {deep(n - 1), Set(g, copied(held))}), shown(held)});
        return std::vector<Block>{
            {Set(g.Member(nested), copied(h.Member(nested))), Set(h.Member(nested).Member(note), "h2"), shown(g),
             shown(h)},
            {Set(g.Member(kids)[k], copied(g.Member(nested))), Set(g.Member(nested).Member(count), 9),
             Set(g.Member(kids)[k + 1], copied(g.Member(kids)[k])), Set(g.Member(kids)[1].Member(note), "k1"),
             shown(g)},
            {Set(people[k].Member(nested), copied(people[k + 1].Member(kids)[k])), shown(people[1])},
            {intoReference(people[2]), shown(people[2]), intoReference(g), intoReference(h), shown(h)},
            {fromReference(people[1]), fromReference(g), shown(g), shown(people[1])},
            {leftOut(), leftOut(people[1], h), shown(h)},
            {ofArray(people), shown(people[1]), shown(people[3])},
            {deep(3), shown(g)},
            {Set(h, copied(people[k])), Set(people[k], copied(h)), Set(h.Member(name), "h3"), shown(people[1]),
             shown(h)},
        };
    };
    const Block setUp = {Set(k, 1),
                         Set(g.Member(name), "gus"),
                         Set(g.Member(nested).Member(note), "gn"),
                         Set(g.Member(nested).Member(count), 2),
                         Set(g.Member(kids)[2].Member(note), "gk"),
                         Set(h.Member(name), "hal"),
                         Set(h.Member(nested).Member(note), "hn"),
                         Set(people[1].Member(name), "ann"),
                         Set(people[1].Member(kids)[1].Member(note), "ak"),
                         Set(people[2].Member(name), "bob"),
                         Set(people[2].Member(kids)[1].Member(note), "bk"),
                         Set(people[2].Member(nested).Member(count), 7)};
    const auto choose = [&](const Expr& record) { return beside.copied(CommandIndex("选择"), {true, record, record}); };
    ExpectBlocksAgree(program, setUp, cases([](const Expr& record) { return record; }), cases(choose));
}

TEST(Containers, ImpossibleVariablesFailWhereTheyAreMade) {
    const std::tuple<TypeCode, Dims, int> cases[] = {{kIntType, {65537, 65537}, 20016},
                                                     {kLongType, {0x20000000}, 20016},
                                                     {kTextType, {0x7FFFFFFF}, 20016},
                                                     {0x41FFFFFF, {}, 20018},
                                                     {0x00090001, {}, 20056}};
    for (const auto& [type, dimensions, error] : cases) {
        Program program;
        program.Main().Local(type, dimensions);
        EXPECT_EQ(program.Run({.mayFail = true}).exitValue, error);
    }
    Program program;
    RecordType& endless = program.AddRecordType();
    endless.Member(endless.type);
    program.Global(endless.type);
    EXPECT_EQ(program.Run({.mayFail = true}).exitValue, 20066);
}

TEST(Containers, ArraysAreEditedAndFlattened) {
    Program program;
    const Expr numbers = program.Global(kIntType, {2, 2}), texts = program.Global(kTextType, {0});
    const Expr sets = program.Global(kByteSetType, {0}), reals = program.Global(kDoubleType, {0});
    const Outcome outcome = program.Run({
        Print(Cmd("取数组下标", numbers, 2), Cmd("取数组下标", numbers, 3), Cmd("取数组成员数", numbers[1])),
        Cmd("加入成员", numbers, Bytes{1, 2}),
        Cmd("插入成员", numbers, 5, 7.9),
        Print(numbers, Cmd("取数组下标", numbers)),
        Print(Cmd("删除成员", numbers, 6, 10), Cmd("删除成员", numbers, 1, -2)),
        Cmd("数组排序", numbers, false),
        Print(numbers),
        Cmd("加入成员", texts, ArrayOf({"a", "b"})),
        Cmd("插入成员", texts, 1, texts),
        Cmd("重定义数组", texts, true, 5),
        Print(texts),
        Cmd("重定义数组", texts, false, 3, -1),
        Print(texts),
        Cmd("加入成员", sets, Bytes{}),
        Cmd("加入成员", sets, Bytes{3}),
        Cmd("加入成员", numbers, Bytes{}),
        Print(sets),
        Cmd("复制数组", reals, ArrayOf({2, 1})),
        Cmd("插入成员", reals, 1, Double(NAN)),
        Cmd("数组排序", reals),
        Print(reals),
        Cmd("清除数组", reals),
        Print(reals),
    });
    EXPECT_EQ(Summary(outcome),
              R"(2 0 -1 [0, 0, 0, 0, 7, 1, 2] 7 2 0 [7, 0, 0, 0, 0] ["a", "b", "a", "b", ""] [] [<>, <03>] )"
              "[1.0, 2.0, 1.#QNAN] []");
    EXPECT_EQ(Summary(program.Run(Cmd("插入成员", numbers, 6, 1), {.mayFail = true})), "error 20049");
    EXPECT_EQ(Summary(program.Run(Cmd("加入成员", texts, 1), {.mayFail = true})), "error 20026");
    EXPECT_EQ(Summary(program.Run(Cmd("重定义数组", numbers, false, 65537, 65537), {.mayFail = true})), "error 20016");
}

// Each edit of a whole array variable, made where the array lies, leaves the array, the count that it gives and its
// errors as the host's road does when another library asks for the same edit. The probe of that road takes one more
// argument, so a count to remove is always given here.
TEST(Containers, ArraysEditedWhereTheyLieAgreeWithTheHost) {
    struct Case {
        const char* name;
        int array;  // ints of 3, texts of 2, doubles of none, or ints of 2 by 2
        std::vector<Expr> rest;
    };
    const Case cases[] = {
        {"加入成员", 0, {5}},
        {"加入成员", 0, {7.9}},
        {"加入成员", 0, {ArrayOf({1, 2})}},
        {"加入成员", 3, {4}},
        {"加入成员", 1, {"x"}},
        {"加入成员", 1, {1}},
        {"加入成员", 2, {Bytes{}}},
        {"插入成员", 0, {1, 9}},
        {"插入成员", 0, {4, 9}},
        {"插入成员", 0, {5, 9}},
        {"插入成员", 0, {0, 9}},
        {"插入成员", 1, {2, ArrayOf({"a", "b"})}},
        {"删除成员", 0, {1, 1}},
        {"删除成员", 0, {2, 5}},
        {"删除成员", 0, {1, -1}},
        {"删除成员", 0, {4}},
        {"删除成员", 3, {2, 2}},
        {"清除数组", 1, {}},
        {"复制数组", 2, {ArrayOf({2, 1})}},
        {"复制数组", 0, {ArrayOf({"a"})}},
        {"复制数组", 1, {ArrayOf({"a", "b"})}},
        // Arrays that commands give, which their target may take where it lies.
        {"复制数组", 1, {Cmd("分割文本", "p,q,r", ",")}},
        {"复制数组", 0, {Cmd("分割文本", "1,2", ",")}},
        {"复制数组", 1, {Cmd("分割字节集", Bytes{1, 0, 2})}},
        {"复制数组", 3, {Cmd("分割文本", "a", ",")}},
    };
    for (const auto& [name, array, rest] : cases) {
        Program program;
        const Expr arrays[] = {program.Global(kIntType, {3}), program.Global(kTextType, {2}),
                               program.Global(kDoubleType, {0}), program.Global(kIntType, {2, 2})};
        const Expr& edited = arrays[array];
        const Block before = {Set(arrays[0][2], 8), Set(arrays[1][1], "t")};
        std::vector<Expr> arguments = {edited};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        const Expr call = CallCommand(name, arguments);
        EXPECT_EQ(Summary(program.Run({before, call, Print(edited)}, {.mayFail = true})),
                  ThroughHost(program, name, arguments, true, edited, before))
            << name << " " << array;
        if (std::string_view(name) == "删除成员") {
            EXPECT_EQ(Summary(program.Run({before, Print(call)}, {.mayFail = true})),
                      ThroughHost(program, name, arguments, true, Omitted(), before))
                << name;
        }
    }
}

// The arguments after the array are bound as the table binds them, whatever gives them: numbers of other types,
// calculations on ints and beyond them, elements and counts of members, with the errors of adapting them
// before those of the edit, and a position's before a member's.
TEST(Containers, ArgumentsOfEditsWhereTheArrayLiesAgreeWithTheHost) {
    Program program;
    const Expr ints = program.Global(kIntType, {3}), reals = program.Global(kDoubleType, {0}),
               texts = program.Global(kTextType, {2}), n = program.Global(kIntType), d = program.Global(kDoubleType),
               s = program.Global(kShortType), flag = program.Global(kLogicalType);
    const Block before = {Set(ints[2], 8), Set(n, 2), Set(d, 2.5), Set(s, Short(1)), Set(flag, true)};
    const std::pair<const char*, std::vector<Expr>> cases[] = {
        {"删除成员", {ints, d, 1}},
        {"删除成员", {ints, n - 1, n}},
        {"删除成员", {ints, Cmd("取数组成员数", ints), 1}},
        {"删除成员", {ints, Cmd("取数组成员数", texts), Cmd("取数组成员数", ints)}},
        {"删除成员", {ints, Cmd("取数组成员数", n), 1}},
        {"删除成员", {ints, ints[2] - 7, 0.5 + n}},
        {"删除成员", {ints, s, Long(2)}},
        {"删除成员", {ints, n + 2147483647, 1}},
        {"删除成员", {ints, 1, Cmd("取数组成员数", reals) - 1}},
        {"插入成员", {ints, n, d}},
        {"插入成员", {ints, n - 1, n}},
        {"插入成员", {ints, 9, "x"}},
        {"插入成员", {reals, Cmd("取数组成员数", reals) + 1, n * 2}},
        {"加入成员", {ints, n}},
        {"加入成员", {ints, s}},
        {"加入成员", {ints, flag}},
        {"加入成员", {ints, ints[2] + 1}},
        {"加入成员", {reals, d / 2}},
        {"加入成员", {texts, d}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, arguments] = cases[i];
        const Expr call = CallCommand(name, arguments);
        EXPECT_EQ(Summary(program.Run({before, call, Print(arguments[0])}, {.mayFail = true})),
                  ThroughHost(program, name, arguments, true, arguments[0], before))
            << "case " << i;
    }
}

// A local array, and an array that a parameter refers to, are edited where they lie, on every call anew; the member
// that an argument's subroutine gives is added after the edits that the subroutine makes to the same array.
TEST(Containers, LocalAndReferredArraysAreEditedWhereTheyLie) {
    Program program;
    const Expr shared = program.Global(kIntType, {0});
    Sub& grow = program.AddSub(kIntType);
    grow.Body({Cmd("加入成员", shared, 1), Return(2)});
    Sub& edit = program.AddSub();
    const Expr given = edit.Param(kIntType, kByRef | kArray), local = edit.Local(kTextType, {1});
    edit.Body({Cmd("加入成员", local, "b"), Cmd("插入成员", local, 1, "a"), Cmd("加入成员", given, 7),
               Print(Cmd("删除成员", local, 1), local, given), Cmd("清除数组", local),
               Cmd("复制数组", given, ArrayOf({3, 4})), Print(Cmd("取数组成员数", local), given)});
    EXPECT_EQ(Summary(program.Run({edit(shared), edit(shared), Cmd("加入成员", shared, grow()), Print(shared)})),
              R"(1 ["", "b"] [7] 0 [3, 4] 1 ["", "b"] [3, 4, 7] 0 [3, 4] [3, 4, 1, 2])");
}

// An array that a command gives is copied into the array variable where that lies, growing and shrinking there, and
// reads as the copy of its packed form would: byte sets with every byte, of one dimension.
// An array that shares its body with a copy, a text read from an element and a text that the command is given from
// an element of the very array keep what they held.
TEST(Containers, ArraysThatCommandsGiveAreCopiedWhereTheyLie) {
    Program program;
    const Expr fields = program.Global(kTextType, {4}), kept = program.Global(kTextType, {4}),
               held = program.Global(kTextType), grid = program.Global(kTextType, {2, 2}),
               sets = program.Global(kByteSetType, {1});
    const std::string longText(1500, 'x');
    const auto copied = [&](const Expr& target, const Expr& text, const Expr& separator) {
        return Cmd("复制数组", target, Cmd("分割文本", text, separator));
    };
    const Outcome outcome = program.Run({
        copied(fields, "a,bb,ccc,dddd", ","),
        Print(fields),
        Set(kept, fields),
        copied(fields, "e,f,g,h", ","),
        Print(fields, kept),
        Set(held, fields[2]),
        copied(fields, "i,j,k", ","),
        Print(fields, held),
        copied(fields, longText + ",g,h", ","),
        copied(fields, "i," + longText, ","),
        Print(Cmd("取文本长度", fields[2]), fields[1]),
        copied(fields, "", ","),
        Print(fields, Cmd("取数组成员数", fields)),
        copied(fields, "s;t,u;v;w", ","),
        copied(fields, fields[2], ";"),
        Print(fields),
        copied(fields, fields[1], ";"),
        Print(fields),
        copied(grid, "1,2,3", ","),
        Cmd("复制数组", sets, Cmd("分割字节集", Bytes{1, 0, 0, 2})),
        Print(grid, Cmd("取数组成员数", grid), Cmd("取数组下标", grid, 2), sets),
    });
    EXPECT_EQ(Summary(outcome), R"(["a", "bb", "ccc", "dddd"] ["e", "f", "g", "h"] ["a", "bb", "ccc", "dddd"] )"
                                R"(["i", "j", "k"] "f" 1500 "i" [] 0 ["u", "v", "w"] ["u"] )"
                                R"(["1", "2", "3"] 3 0 [<01>, <>, <02>])");
}

// A new array of texts, byte sets or records reads as its initial elements on every road, counted and packed, until
// an element changes: then only that element holds something else, a copy made before keeps what the array held, and
// a text read before the change keeps what it held. Edits and local arrays made anew on each call see every element.
TEST(Containers, NewArraysOfPartsReadAsInitialElementsUntilOneChanges) {
    Program program;
    RecordType& point = program.AddRecordType();
    const Id x = point.Member(kIntType), name = point.Member(kTextType);
    const Expr texts = program.Global(kTextType, {3}), copy = program.Global(kTextType, {3}),
               grid = program.Global(kTextType, {2, 2}), sets = program.Global(kByteSetType, {2}),
               points = program.Global(point.type, {2}), others = program.Global(point.type, {2}),
               edited = program.Global(kTextType, {3}), read = program.Global(kTextType, {2}),
               referred = program.Global(kTextType, {2}), i = program.Global(kIntType);
    Sub& change = program.AddSub(kTextType);
    change.Body({Set(read[1], "Y"), Return("!")});
    // A reference to an element takes the general road.
    Sub& put = program.AddSub();
    const Expr into = put.Param(kTextType, kByRef);
    put.Body({Print(into), Set(into, into + "r")});
    Sub& fresh = program.AddSub();
    const Expr local = fresh.Local(kTextType, {2});
    fresh.Body({Print(local), Set(local[2], local[2] + "z"), Print(local)});
    const Outcome outcome = program.Run({
        Print(texts[2], texts[3] == "", Cmd("取数组成员数", texts), grid[2][1], sets[1], points[2].Member(x),
              points[1].Member(name)),
        IfElse(texts[1] == grid[2][2], Print("alike"), Print("apart")),
        Set(copy, texts),
        Set(others, points),
        Set(i, 2),
        Set(texts[i], texts[i] + "b"),
        Set(grid[1][2], "g"),
        Set(points[i].Member(x), 5),
        Set(sets[2], Bytes{7}),
        Print(texts, copy, grid, sets),
        Print(points[1].Member(x), points[2].Member(x), others[2].Member(x), Cmd("取数组成员数", points)),
        Print(CallRecord(19, 0, {read[1], read[2], change()}), read),
        Cmd("插入成员", edited, 2, "i"),
        Cmd("删除成员", edited, 1, 1),
        Cmd("重定义数组", edited, true, 4),
        Print(edited),
        put(referred[2]),
        Print(referred),
        fresh(),
        fresh(),
    });
    EXPECT_EQ(Summary(outcome), R"("" true 3 "" <> 0 "" "alike" ["", "b", ""] ["", "", ""] ["", "g", "", ""] )"
                                R"([<>, <07>] 0 5 0 2 "!" ["Y", ""] ["i", "", "", ""] "" ["", "r"] ["", ""] )"
                                R"(["", "z"] ["", ""] ["", "z"])");
}

// The members of a variable are counted where it lies, in every statement that reads the count, and anew on every
// turn; a member of a record, which a reference names by more than its variable, is counted on the table's road, and
// gives the same.
TEST(Containers, MembersCountedWhereTheyLieAgreeWithTheTableRoad) {
    Program program;
    RecordType& record = program.AddRecordType();
    const Id listed = record.Member(kIntType, {3}), gridded = record.Member(kIntType, {2, 3}),
             emptied = record.Member(kIntType, {0}), alone = record.Member(kIntType);
    const Expr held = program.Global(record.type);
    const Expr numbers = program.Global(kIntType, {3}), grid = program.Global(kIntType, {2, 3});
    const Expr none = program.Global(kIntType, {0}), single = program.Global(kIntType);
    Sub& shapes = program.AddSub();
    const Expr v = shapes.Param(kIntType, kByRef | kArrayOrNot), n = shapes.Local(kIntType), k = shapes.Local(kIntType),
               turns = shapes.Local(kIntType);
    const Expr count = Cmd("取数组成员数", v);
    shapes.Body({
        Set(n, count),
        Count(count, k, Set(turns, turns + 1)),
        Set(k, 0),
        While(k < count, Set(k, k + 1)),
        Print(n, turns, k),
        Set(turns, 0),
        For(1, count, 1, k, Set(turns, turns + 1)),
        IfElse(count > 0, Print("some", turns), Print("none", turns)),
    });
    const std::tuple<Expr, Id, const char*> cases[] = {
        {numbers, listed, R"(3 3 3 "some" 3)"},
        {grid, gridded, R"(6 6 6 "some" 6)"},
        {none, emptied, R"(0 0 0 "none" 0)"},
        {single, alone, R"(-1 0 0 "none" 0)"},
    };
    for (const auto& [variable, member, counted] : cases) {
        EXPECT_EQ(Summary(program.Run(shapes(variable))), counted);
        EXPECT_EQ(Summary(program.Run(shapes(held.Member(member)))), counted);
    }

    // A body that changes the array changes the number of turns.
    const Expr array = program.Global(kIntType, {2}), turn = program.Global(kIntType), at = program.Global(kIntType);
    const Block grows = If(turn < 4, Cmd("加入成员", array, turn));
    EXPECT_EQ(Summary(program.Run({Count(Cmd("取数组成员数", array), at, {Set(turn, turn + 1), grows}),
                                   Print(turn, Cmd("取数组成员数", array))})),
              "5 5");
    EXPECT_EQ(Summary(program.Run({Set(turn, 0), While(turn < Cmd("取数组成员数", array), Cmd("删除成员", array, 1)),
                                   Print(Cmd("取数组成员数", array))})),
              "0");
    // So does one that shrinks a local array, counted by a short.
    Sub& shrinking = program.AddSub();
    const Expr list = shrinking.Local(kIntType, {5}), s = shrinking.Local(kShortType),
               passes = shrinking.Local(kIntType);
    shrinking.Body({Count(Cmd("取数组成员数", list), s, {Set(passes, passes + 1), Cmd("删除成员", list, 1)}),
                    Print(passes, s, Cmd("取数组成员数", list))});
    EXPECT_EQ(Summary(program.Run(shrinking())), "3 4s 2");
}

// A count of an array's members as an element's index, as a term of a calculation or comparison and as a head's
// bound, of a global, a local and an array that a parameter names, agrees with the same commands of the general
// library, in range and out of it, and after the body edits the array.
TEST(Containers, CountsOfMembersInIndexesAndCalculationsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr ints = program.Global(kIntType, {3}), reals = program.Global(kDoubleType, {2}),
               words = program.Global(kTextType, {3}), grid = program.Global(kIntType, {2, 3}),
               none = program.Global(kIntType, {0}), k = program.Global(kIntType), whole = program.Global(kIntType),
               real = program.Global(kDoubleType), text = program.Global(kTextType);
    // By each road, a local array and one that a parameter names.
    Sub *onLocal[2], *onParameter[2];
    for (int road = 0; road < 2; ++road) {
        const int library = road ? general : 0;
        const auto count = [&](const Expr& array) { return CallRecord(56, library, {array}); };
        const auto plus = CallOfTwo(19, library);
        const auto minus = CallOfTwo(20, library);
        Sub& local = *(onLocal[road] = &program.AddSub(kIntType));
        const Expr list = local.Local(kIntType, {2});
        local.Body({Set(list[count(list)], 5), CallRecord(59, library, {list, plus(list[count(list)], 1)}),
                    Print(list, list[minus(count(list), 1)]), Return(minus(count(list), 1))});
        Sub& referring = *(onParameter[road] = &program.AddSub(kIntType));
        const Expr given = referring.Param(kIntType, kByRef | kArray);
        referring.Body({Set(given[count(given)], plus(given[count(given)], 1)),
                        Print(given[count(given)], plus(count(given), given[1])), Return(minus(count(given), 1))});
    }
    const auto cases = [&](int library) {
        const auto count = [&](const Expr& array) { return CallRecord(56, library, {array}); };
        const auto plus = CallOfTwo(19, library);
        const auto minus = CallOfTwo(20, library);
        const auto times = CallOfTwo(15, library);
        const auto over = CallOfTwo(16, library);
        const auto greater = CallOfTwo(41, library);
        const auto removed = [&](const Expr& array, const Expr& at) { return CallRecord(61, library, {array, at}); };
        const Block filled = {Set(ints[1], 9), Set(ints[2], 4), Set(ints[3], 2)};
        Sub &local = *onLocal[library ? 1 : 0], &referring = *onParameter[library ? 1 : 0];
        return std::vector<Block>{
            {filled, Set(whole, plus(whole, ints[count(ints)])), Print(whole, ints[minus(count(ints), 1)])},
            // Taken off the end while it is greater, until the count is 0 and its element none.
            {filled, Set(k, 1),
             While(greater(ints[count(ints)], k),
                   {Set(whole, plus(whole, ints[count(ints)])), removed(ints, count(ints))}),
             Print(whole, ints)},
            {filled, Set(k, 3),
             While(greater(ints[count(ints)], k),
                   {Set(whole, plus(whole, ints[count(ints)])), removed(ints, count(ints))}),
             Print(whole, ints)},
            {filled, Set(real, plus(ints[plus(count(ints), 1)], 1))},
            {filled, Set(ints[minus(times(count(ints), 2), 4)], 7), Print(ints, ints[minus(4, count(ints))])},
            {filled, Set(whole, plus(times(count(ints), 10), 1)), Set(real, over(count(ints), 2)),
             If(greater(count(ints), 2), Print(whole, real))},
            {filled, For(1, count(ints), 1, k, Set(whole, plus(whole, ints[k]))),
             For(count(ints), 1, -1, k, Print(ints[k])), Print(whole, k)},
            {Set(words[3], "c"), If(CallRecord(38, library, {words[count(words)], "c"}), Print("last")),
             Set(text, words[count(words)]), Print(text, words[minus(count(words), 2)])},
            {Set(reals[2], 1.5), Set(real, plus(reals[count(reals)], 0.25)), Print(real)},
            {Set(real, plus(grid[count(grid)], 1)), Print(real, count(grid))},
            {Print(count(none)), Set(whole, plus(none[count(none)], 1))},
            {Set(whole, none[plus(count(none), 1)])},
            {Print(local(), local())},
            {filled, Print(referring(ints), ints)},
            {Print(referring(none))},
        };
    };
    const std::vector<Block> flat = cases(0), commanded = cases(general);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(Summary(program.Run(flat[i], {.mayFail = true})),
                  Summary(program.Run(commanded[i], {.mayFail = true})))
            << i;
    }
}

TEST(Containers, ReferencesFollowTheirTargetWhileItLasts) {
    Program program;
    const Expr a = program.Global(kIntType), b = program.Global(kIntType), array = program.Global(kIntType, {3});
    const Outcome outcome = program.Run({
        Print(Cmd("参考", a, array[2]), Cmd("参考", b, a), Cmd("参考", a, program.Global(kTextType))),
        Set(b, 5),
        Count(2, a, {}),
        Print(array),
        Cmd("参考", a),
        Print(a, b),
    });
    EXPECT_EQ(Summary(outcome), "true true false [0, 3, 0] 0 3");
    EXPECT_EQ(Summary(program.Run({Cmd("参考", a, a), Print(a)}, {.mayFail = true})), "error 20030");

    Sub& leak = program.AddSub();
    leak.Body(Cmd("参考", a, leak.Local(kIntType)));
    // Read or written alone, in a calculation, or as the target of one.
    for (const Block& reading : {Print(a), Print(a + 1), Set(a, a + 1), Block{If(a > 0, Print(a))}})
        EXPECT_EQ(Summary(program.Run({leak(), reading}, {.mayFail = true})), "error 20060");

    const Expr declared = program.Global(kReferenceType, {0, kIntType}), untyped = program.Global(kReferenceType);
    EXPECT_EQ(Summary(program.Run({Set(a, 4), Print(Cmd("参考", declared, a), declared, Cmd("参考", untyped))})),
              "true 4 false");
    EXPECT_EQ(Summary(program.Run(Print(declared), {.mayFail = true})), "error 20027");
}

TEST(Containers, ConstantsAndResourcesAreValues) {
    Program program;
    const Expr list = program.AddConstant(program.AddConstant(ArrayOf({1, 2})));
    const Expr probeTruth = Expr::Encoded({28, 2, 0, 1, 0});
    EXPECT_EQ(Summary(program.Run(Print(list, program.AddResource({9, 8}), probeTruth, Const("换行符")))),
              "[1, 2] <09 08> true \"\r\n\"");

    const auto next = [&] { return Expr::Encoded({27, static_cast<std::uint8_t>(program.NewId(0) + 1), 0, 0, 0x18}); };
    EXPECT_EQ(Summary(program.Run(Print(program.AddConstant(next())), {.mayFail = true})), "error 20066");
    EXPECT_EQ(Summary(program.Run(Print(program.AddConstant(ArrayOf({next()}))), {.mayFail = true})), "error 20066");
    EXPECT_EQ(Summary(program.Run({Print(1), Print(next())}, {.mayFail = true})), "1 error 20011");
}

TEST(Subroutines, ParametersCopyOrReferByTheirType) {
    Program program;
    const Expr number = program.Global(kIntType), text = program.Global(kTextType),
               bytes = program.Global(kByteSetType);
    const Expr array = program.Global(kIntType, {1}), real = program.Global(kDoubleType);
    Sub& change = program.AddSub();
    const Expr p[] = {change.Param(kIntType, kByRef),
                      change.Param(kTextType),
                      change.Param(kByteSetType),
                      change.Param(kIntType, kArray),
                      change.Param(kIntType, kByRef),
                      change.Param(kShortType, kOptional),
                      change.Param(kTextType, kOptional | kArray)};
    change.Body({Set(p[0], 1), Set(p[1], "a"), Set(p[2], Bytes{2}), Cmd("加入成员", p[3], 3), Set(p[4], 4),
                 Print(Cmd("是否为空", p[5]), p[5], p[6], change.Local(kIntType, {1})), Set(p[5], 9)});
    const Outcome outcome =
        program.Run({change(number, text, bytes, array, real), Print(number, text, bytes, array, real),
                     change(number, text, bytes, array, real, 70000)});
    EXPECT_EQ(Summary(outcome), R"(true 0s [] [0] 1 "" <02> [0, 3] 0.0 false 4464s [] [0])");
}

// Frames are reused, so each call binds every parameter anew: from variables of its form and of others, literals,
// calculations and calls, or as omitted. Its locals start as declared, whatever the last call of the same subroutine
// left, and so do a recursion's.
TEST(Subroutines, EachCallBindsItsParametersAnew) {
    Program program;
    const Expr byte = program.Global(kByteType), half = program.Global(kShortType), whole = program.Global(kIntType),
               real = program.Global(kDoubleType), truth = program.Global(kLogicalType);
    Sub& show = program.AddSub(kIntType);
    const Expr p[] = {show.Param(kByteType),   show.Param(kShortType),   show.Param(kIntType),
                      show.Param(kDoubleType), show.Param(kLogicalType), show.Param(kIntType, kOptional)};
    const Expr local = show.Local(kIntType);
    show.Body({Print(p[0], p[1], p[2], p[3], p[4], Cmd("是否为空", p[5]), p[5], local), Set(local, p[2]), Set(p[5], 9),
               Cmd("参考", p[2], whole), Set(p[3], p[3] + 0.25), Return(local + p[5])});
    Sub& depth = program.AddSub(kIntType);
    const Expr n = depth.Param(kIntType), sum = depth.Local(kIntType);
    depth.Body({Set(sum, sum + n), If(n > 0, Set(sum, sum + depth(n - 1))), Return(sum)});
    const Outcome outcome = program.Run({
        Set(byte, 200),
        Set(half, -300),
        Set(whole, 7),
        Set(real, 2.5),
        Set(truth, true),
        Print(show(byte, half, whole, real, truth)),
        Print(show(whole, whole, real, whole, true, 4)),
        Print(show(1, 2.75, whole - 1, whole * 0.5, false)),
        Print(show(byte + 1, half * 2, whole + 2147483647, real - real, truth, show(1, 2, 3, 4, true, 5))),
        Print(depth(3), depth(4)),
        Set(real, depth(3)),
        Set(whole, depth(4) + 0),
        Set(half, depth(2)),
        Print(real, whole, half),
        Set(whole, real),
        Set(real, show(1, 2, whole, real, false)),
        Print(real, whole),
    });
    EXPECT_EQ(Summary(outcome),
              "200b -300s 7 2.5 true true 0 0 16.0 7b 7s 2 7.0 true false 4 0 11.0 1b 2s 6 3.5 false true 0 0 15.0 "
              "1b 2s 3 4.0 true false 5 0 201b -600s -2147483642 0.0 true false 12 0 -2147483633.0 6 10 6.0 10 3s "
              "1b 2s 6 6.0 false true 0 0 15.0 6");
}

// Whether a parameter was left out, and what it holds: for a parameter of each type, by value and by reference, left
// out at the end or between the given ones, given, and left out again after a call that changed what it held, which
// holds its type's first value anew.
TEST(Subroutines, OmittedParametersAreToldAndHoldTheirFirstValues) {
    Program program;
    struct Kind {
        TypeCode type;
        Expr given, changed;
        const char *omittedShown, *givenShown, *changedShown;
    };
    const Kind kinds[] = {
        {kByteType, Byte(200), Byte(5), "0b", "200b", "5b"},
        {kShortType, Short(-3), Short(6), "0s", "-3s", "6s"},
        {kIntType, 9, 7, "0", "9", "7"},
        {kLongType, Long(1LL << 40), Long(8), "0L", "1099511627776L", "8L"},
        {kFloatType, Float(0.25f), Float(0.5f), "0f", "0.25f", "0.5f"},
        {kDoubleType, 2.5, 1.5, "0.0", "2.5", "1.5"},
        {kLogicalType, true, true, "false", "true", "true"},
        {kTextType, "g", "t", R"("")", R"("g")", R"("t")"},
        {kByteSetType, Bytes{2}, Bytes{1}, "<>", "<02>", "<01>"},
    };
    Sub& show = program.AddSub();
    std::vector<Expr> parameters, byValue, byReference;
    Block body, setUp;
    for (const std::uint16_t how : {std::uint16_t{kOptional}, std::uint16_t{kOptional | kByRef}}) {
        for (const Kind& kind : kinds) {
            const Expr parameter = show.Param(kind.type, how);
            parameters.push_back(parameter);
            body += Print(Cmd("是否为空", parameter), parameter);
            body += Set(parameter, kind.changed);
            const Expr global = program.Global(kind.type);
            setUp += Set(global, kind.given);
            (how & kByRef ? byReference : byValue).push_back(global);
        }
    }
    show.Body(body);
    std::vector<Expr> all = byValue, between;
    all.insert(all.end(), byReference.begin(), byReference.end());
    for (std::size_t i = 0; i < all.size(); ++i) between.push_back(i % 2 ? all[i] : Omitted());
    // What each call shows: left out, given as set up, or given by reference after the call before changed it.
    enum Shown { Left, Given, Changed };
    const auto shown = [&](const std::vector<Shown>& each) {
        std::string text;
        for (std::size_t i = 0; i < each.size(); ++i) {
            const Kind& kind = kinds[i % std::size(kinds)];
            text += each[i] == Left    ? std::string("true ") + kind.omittedShown
                    : each[i] == Given ? std::string("false ") + kind.givenShown
                                       : std::string("false ") + kind.changedShown;
            text += ' ';
        }
        return text;
    };
    std::vector<Shown> left(all.size(), Left), given(all.size(), Given), alternate(all.size(), Left);
    for (std::size_t i = 1; i < all.size(); i += 2) alternate[i] = i < byValue.size() ? Given : Changed;
    const auto call = [&](const std::vector<Expr>& arguments) { return Block(CallRecord(show.id, 0xFFFE, arguments)); };
    Block run = setUp;
    run += {call({}), call(all), call(between), call({})};
    run += PrintAll(byReference);
    std::string expected = shown(left) + shown(given) + shown(alternate) + shown(left);
    for (const Kind& kind : kinds) expected += std::string(kind.changedShown) + ' ';
    expected.pop_back();
    EXPECT_EQ(Summary(program.Run(run)), expected);
}

// A condition that asks only whether a parameter was left out, in a branch, a while loop's head and a do loop's tail,
// tells what the command tells where it is printed: of a text, a double by reference and an int, left out or given,
// of a reference passed on to a parameter that was left out itself, and of a global and a local, which never are.
TEST(Subroutines, ConditionsTellWhetherAParameterWasLeftOut) {
    Program program;
    const Expr global = program.Global(kIntType);
    Sub& tell = program.AddSub(kIntType);
    const Expr t = tell.Param(kTextType, kOptional), d = tell.Param(kDoubleType, kOptional | kByRef),
               n = tell.Param(kIntType, kOptional), count = tell.Local(kIntType), local = tell.Local(kIntType);
    // Each adds `worth` four times where the variable was left out, and once where it was not.
    const auto told = [&](const Expr& tested, int worth) {
        return Block{Set(local, 0), If(Cmd("是否为空", tested), Set(count, count + worth)),
                     While(Cmd("是否为空", tested), {Set(count, count + worth), Cmd("跳出循环")}),
                     DoWhile({Set(local, local + 1), If(local > 1, Cmd("跳出循环"))}, Cmd("是否为空", tested)),
                     Set(count, count + local * worth)};
    };
    Block body = {Print(Cmd("是否为空", t), Cmd("是否为空", d), Cmd("是否为空", n))};
    body += told(t, 1), body += told(d, 10), body += told(n, 100), body += told(global, 1000),
        body += told(local, 10000);
    body += {IfElse(Cmd("是否为空", d), Set(count, count * -1), Set(d, d + count)), Return(count)};
    tell.Body(body);
    Sub& pass = program.AddSub(kIntType);
    const Expr onward = pass.Param(kDoubleType, kOptional | kByRef);
    pass.Body({Return(tell("a", onward))});
    Sub& main = program.Main();
    const Expr real = main.Local(kDoubleType);
    const Outcome outcome = program.Run({Set(real, 0.5), Print(tell()), Print(tell("a", real, 3), real),
                                         Print(tell(Omitted(), real), real), Print(pass(), pass(real), real)});
    EXPECT_EQ(Summary(outcome),
              "true true true -11444 false false false 11111 11111.5 true false true 11414 22525.5 "
              "false true true false false true -11441 11411 33936.5");
}

// A whole local given by reference to a parameter that the call before left out names the local again: a double, an
// array taken whole and an int, each written through where given and set on the call's own where left out, in a loop
// that leaves them out on every other call; after an element given by reference, left out, then a whole variable to
// another parameter and to the first; and a reference passed on after such a call names what it names.
TEST(Subroutines, WholeVariablesByReferenceAreNamedAfterACallThatLeftThemOut) {
    Program program;
    Sub& bump = program.AddSub();
    const Expr d = bump.Param(kDoubleType, kOptional | kByRef), list = bump.Param(kIntType, kOptional | kArray),
               n = bump.Param(kIntType, kOptional | kByRef);
    bump.Body({Print(Cmd("是否为空", d), Cmd("是否为空", list), Cmd("是否为空", n)),
               IfElse(Cmd("是否为空", d), Set(d, 9.5), Set(d, d + 1)),
               IfElse(Cmd("是否为空", list), {}, Set(list[1], list[1] + 1)),
               IfElse(Cmd("是否为空", n), Set(n, 100), Set(n, n * 2))});
    Sub& relay = program.AddSub();
    const Expr onward = relay.Param(kDoubleType, kByRef);
    relay.Body({bump(), bump(onward, Omitted(), Omitted()), bump(onward)});
    Sub& main = program.Main();
    const Expr real = main.Local(kDoubleType), reals = main.Local(kDoubleType, {2}), ints = main.Local(kIntType, {2}),
               whole = main.Local(kIntType), k = main.Local(kIntType);
    const Outcome outcome =
        program.Run({Set(real, 0.5), Set(whole, 3), Set(reals[2], 7.5),
                     Count(4, k, IfElse(k % 2 == 0, bump(real, ints, whole), bump())), Print(real, ints, whole),
                     bump(reals[2], ints, whole), bump(), bump(Omitted(), Omitted(), whole), bump(real),
                     Print(real, reals, ints, whole), relay(real), Print(real)});
    EXPECT_EQ(Summary(outcome),
              "true true true false false false true true true false false false 2.5 [2, 0] 12 "
              "false false false true true true true true false false true true 3.5 [0.0, 8.5] [3, 0] 48 "
              "true true true false true true false true true 5.5");
}

// A text parameter given a text variable shares its text, and a parameter left out the text of its type's first
// value: what the call then joins onto it changes neither the caller's variable, nor a global, nor what the next call
// that leaves it out holds, in a recursion too; a reference passed on and a literal are taken as before.
TEST(Subroutines, TextParametersShareWhatTheyAreGiven) {
    Program program;
    const Expr shared = program.Global(kTextType);
    Sub& grow = program.AddSub(kTextType);
    const Expr grown = grow.Param(kTextType, kOptional);
    grow.Body({Set(grown, grown + "x"), Return(grown)});
    Sub& down = program.AddSub(kTextType);
    const Expr n = down.Param(kIntType), t = down.Param(kTextType);
    down.Body({Set(t, t + "-"), If(n > 0, Print(down(n - 1, t), t)), Return(t)});
    Sub& via = program.AddSub();
    const Expr referred = via.Param(kTextType, kByRef);
    via.Body({Print(grow(referred), referred), Set(referred, referred + "r")});
    Sub& main = program.Main();
    const Expr word = main.Local(kTextType);
    const Outcome outcome =
        program.Run({Set(word, "ab"), Set(shared, "cd"), Print(grow(word), word, grow(shared), shared, grow(word)),
                     Print(grow(), grow(), grow("q"), grow()), Print(down(2, word), word), via(word), Print(word)});
    EXPECT_EQ(Summary(outcome), R"("abx" "ab" "cdx" "cd" "abx" "x" "x" "qx" "x" "ab---" "ab--" "ab--" "ab-" )"
                                R"("ab-" "ab" "abx" "ab" "abr")");
}

// Each call's locals start as their types' initial values, whatever the last call in the same frame left in them: a
// number of each type, a logical, a text that holds a body and a local array, in a recursion whose calls run in
// frames that earlier ones left.
TEST(Subroutines, EachCallStartsItsLocalsAnew) {
    Program program;
    Sub& fresh = program.AddSub(kIntType);
    const Expr n = fresh.Param(kIntType);
    const Expr whole = fresh.Local(kIntType), wide = fresh.Local(kLongType), real = fresh.Local(kDoubleType),
               single = fresh.Local(kFloatType), half = fresh.Local(kShortType), small = fresh.Local(kByteType),
               truth = fresh.Local(kLogicalType), text = fresh.Local(kTextType), cells = fresh.Local(kIntType, {2});
    fresh.Body({Print(whole, wide, real, single, half, small, truth, text, cells[2]), Set(wide, Long((1LL << 40) + 1)),
                Set(real, 2.5), Set(single, Float(1.5f)), Set(half, -3), Set(small, 7), Set(truth, true),
                Set(text, Cmd("到文本", n) + "-held"), Set(cells[2], n + 1), If(n > 0, Set(whole, fresh(n - 1))),
                Return(whole + n)});
    EXPECT_EQ(Summary(program.Run({Print(fresh(2)), Print(fresh(1))})),
              "0 0L 0.0 0f 0s 0b false \"\" 0 0 0L 0.0 0f 0s 0b false \"\" 0 0 0L 0.0 0f 0s 0b false \"\" 0 3.0 "
              "0 0L 0.0 0f 0s 0b false \"\" 0 0 0L 0.0 0f 0s 0b false \"\" 0 1.0");

    // The same where every local is a number or a logical, and a text parameter is given back.
    Program plain;
    Sub& numbers = plain.AddSub(kLongType);
    const Expr m = numbers.Param(kIntType), name = numbers.Param(kTextType);
    const Expr w = numbers.Local(kIntType), l = numbers.Local(kLongType), r = numbers.Local(kDoubleType),
               f = numbers.Local(kFloatType), h = numbers.Local(kShortType), b = numbers.Local(kByteType),
               t = numbers.Local(kLogicalType);
    numbers.Body({Print(name, w, l, r, f, h, b, t), Set(w, 5), Set(l, Long((1LL << 40) + 1)), Set(r, 2.5),
                  Set(f, Float(1.5f)), Set(h, -3), Set(b, 7), Set(t, true),
                  If(m > 0, Set(l, numbers(m - 1, name + "-"))), Return(l)});
    EXPECT_EQ(Summary(plain.Run({Print(numbers(2, "a")), Print(numbers(1, "b"))})),
              "\"a\" 0 0L 0.0 0f 0s 0b false \"a-\" 0 0L 0.0 0f 0s 0b false \"a--\" 0 0L 0.0 0f 0s 0b false "
              "1099511627777L \"b\" 0 0L 0.0 0f 0s 0b false \"b-\" 0 0L 0.0 0f 0s 0b false 1099511627777L");

    // The same where the one parameter that holds a body takes it by reference, given a member, a whole variable and
    // a literal in turn, beside locals that are set on entry and beside one that is given back.
    Program referring;
    RecordType& card = referring.AddRecordType();
    const Id label = card.Member(kTextType);
    Sub& onEntry = referring.AddSub();
    const Expr given = onEntry.Param(kTextType, kByRef), count = onEntry.Local(kIntType),
               flag = onEntry.Local(kLogicalType);
    onEntry.Body({Print(given, count, flag), Set(count, 4), Set(flag, true), Set(given, given + "+")});
    Sub& givenBack = referring.AddSub();
    const Expr held = givenBack.Param(kTextType, kByRef), kept = givenBack.Local(kTextType);
    givenBack.Body({Print(held, kept), Set(kept, held + "!"), Set(held, held + "*")});
    Sub& start = referring.Main();
    const Expr tag = start.Local(card.type), word = start.Local(kTextType);
    EXPECT_EQ(
        Summary(referring.Run({Set(tag.Member(label), "m"), Set(word, "w"), onEntry(tag.Member(label)), onEntry(word),
                               onEntry("l"), onEntry(tag.Member(label)), givenBack(tag.Member(label)), givenBack(word),
                               givenBack("l"), givenBack(word), Print(tag.Member(label), word)})),
        "\"m\" 0 false \"w\" 0 false \"l\" 0 false \"m+\" 0 false \"m++\" \"\" \"w+\" \"\" \"l\" \"\" "
        "\"w+*\" \"\" \"m++*\" \"w+**\"");
}

// A local that every run stores into before anything reads it keeps what the last call left until it is stored; one
// that a run may read first starts anew: past a store that a branch or a loop's head may lead past, in the value
// stored, before the store, or given by reference before it. Each subroutine is called once to leave a number in its
// frame, then so that it reads the local before any store.
TEST(Subroutines, LocalsThatARunMayReadFirstStartAnewBesideOnesStoredFirst) {
    Program program;
    Sub& peek = program.AddSub(kIntType);
    peek.Body(Return(peek.Param(kIntType, kByRef)));
    struct Case {
        const char* name;
        std::function<Block(const Expr& n, const Expr& v, Sub& sub)> body;
        int first, second;
    };
    const Case cases[] = {
        {"a branch past the store",
         [](const Expr& n, const Expr& v, Sub&) -> Block {
             return {If(n > 0, Set(v, n)), Return(v)};
         },
         5, 0},
        {"a loop's head past the store",
         [](const Expr& n, const Expr& v, Sub& sub) -> Block {
             const Expr i = sub.Local(kIntType);
             return {Count(n, i, Set(v, i)), Return(v)};
         },
         3, 0},
        {"the value stored",
         [](const Expr& n, const Expr& v, Sub&) -> Block {
             return {Set(v, v + n), Return(v)};
         },
         5, 1},
        {"a statement before the store",
         [](const Expr& n, const Expr& v, Sub&) -> Block {
             return {If(n < 0, Return(v)), Set(v, n), Return(v)};
         },
         5, -1},
        {"a reference before the store",
         [&](const Expr& n, const Expr& v, Sub& sub) -> Block {
             const Expr seen = sub.Local(kIntType);
             return {Set(seen, peek(v)), Set(v, n), Return(seen + v)};
         },
         5, 6},
    };
    // A local that kept the last call's number would give 5, 6, 5 and 11.0 in turn where these give 0, 1, 0 and 6.0.
    const std::pair<TypeCode, const char*> types[] = {
        {kIntType, "5 0 3 0 5 1 5 0 5.0 6.0"},
        {kLongType, "5L 0L 3L 0L 5L 1L 5L 0L 5.0 6.0"},
        {kDoubleType, "5.0 0.0 3.0 0.0 5.0 1.0 5.0 0.0 5.0 6.0"},
    };
    for (const auto& [type, expected] : types) {
        Block calls;
        for (const Case& each : cases) {
            Sub& sub = program.AddSub(kIntType);
            const Expr n = sub.Param(kIntType), v = sub.Local(type);
            sub.Body(each.body(n, v, sub));
            calls += Print(sub(each.first), sub(each.second));
        }
        EXPECT_EQ(Summary(program.Run(calls)), expected) << type;
    }

    // Locals of each type stored first, from a long past the doubles, a double, an int past a short and a byte, and a
    // logical, then from smaller ones; a long stored from a call as a recursion on longs stores it.
    Program stored;
    Sub& same = stored.AddSub(kLongType);
    same.Body(Return(same.Param(kLongType)));
    Sub& each = stored.AddSub(kLongType);
    const Expr wide = each.Param(kLongType), real = each.Param(kDoubleType), whole = each.Param(kIntType),
               truth = each.Param(kLogicalType);
    const Expr w = each.Local(kIntType), l = each.Local(kLongType), r = each.Local(kDoubleType),
               f = each.Local(kFloatType), h = each.Local(kShortType), b = each.Local(kByteType),
               t = each.Local(kLogicalType), c = each.Local(kLongType);
    each.Body({Set(w, whole), Set(l, wide), Set(r, real), Set(f, real), Set(h, whole), Set(b, whole), Set(t, truth),
               Set(c, same(wide)), Print(w, l, r, f, h, b, t, c), Return(c)});
    EXPECT_EQ(Summary(stored.Run({each(Long((1LL << 60) + 1), 2.5, 70000, true), each(Long(-3), -1.0, 7, false)})),
              "70000 1152921504606846977L 2.5 2.5f 4464s 112b true 1152921504606846977L "
              "7 -3L -1.0 -1f 7s 7b false -3L");
}

// A double parameter takes a double of the caller with a number added, and a calculation of ints as its double, one
// that leaves the ints as the doubles give it; a recursion on doubles adds what its calls give.
TEST(Subroutines, DoubleParametersTakeSumsAndCalculationsOfInts) {
    Program program;
    Sub& show = program.AddSub(kDoubleType);
    const Expr a = show.Param(kDoubleType), b = show.Param(kDoubleType);
    show.Body({Print(a, b), Return(a - b)});
    Sub& down = program.AddSub(kDoubleType);
    const Expr x = down.Param(kDoubleType);
    down.Body({If(x < 1, Return(x)), Return(x + down(x - 1))});
    Sub& caller = program.AddSub();
    const Expr real = caller.Local(kDoubleType), whole = caller.Local(kIntType);
    caller.Body({Set(real, 2.5), Set(whole, 7), Print(show(real - 1, whole % 3)),
                 Print(show(real + 0.25, whole + 2147483647)), Print(show(whole * -2, real * 2)),
                 Print(down(real), down(whole), down(real + 1), down(whole - 7))});
    EXPECT_EQ(Summary(program.Run(caller())),
              "1.5 1.0 0.5 2.75 2147483654.0 -2147483651.25 -14.0 5.0 -19.0 4.5 28.0 8.0 0.0");
}

// A logical parameter given a comparison takes its truth, as any comparison finds it: of ints, of ints whose sum
// leaves their range, of an int and a double, beside a comparison that an int parameter refuses as before.
TEST(Subroutines, LogicalParametersTakeTheTruthsOfComparisons) {
    Program program;
    const Expr big = program.Global(kIntType);
    Sub& tell = program.AddSub(kIntType);
    const Expr holds = tell.Param(kLogicalType), n = tell.Param(kIntType);
    tell.Body({Print(holds), Return(n)});
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), real = main.Local(kDoubleType);
    const Block setUp = {Set(i, 7), Set(real, 2.5), Set(big, 2147483647)};
    const std::pair<Expr, const char*> cases[] = {
        {tell(i % 2 == 0, i), "false 7"},        {tell(i % 2 != 0, i - 1), "true 6"},
        {tell(i * 3 >= big, 1), "false 1"},      {tell(i + big > 0, 2), "true 2"},
        {tell(big - i < i - big, 3), "false 3"}, {tell(i < real, 4), "false 4"},
        {tell(i > 6, i < 8), "error 20026"},
    };
    for (const auto& [call, shown] : cases) {
        Block body = setUp;
        body += Print(call);
        EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown) << shown;
    }
}

// A long or a float parameter takes what it is given as an assignment converts it: a variable of its own type or of
// another, a literal, a calculation, a call, a reference passed on; what is no number is refused as before.
TEST(Subroutines, LongAndFloatParametersConvertWhatTheyAreGiven) {
    Program program;
    const Expr wide = program.Global(kLongType), real = program.Global(kDoubleType), whole = program.Global(kIntType),
               single = program.Global(kFloatType), longs = program.Global(kLongType, {2});
    Sub& show = program.AddSub(kLongType);
    const Expr l = show.Param(kLongType), f = show.Param(kFloatType), o = show.Param(kLongType, kOptional);
    show.Body({Print(l, f, Cmd("是否为空", o), o), Set(l, l + 1), Set(f, f * 2), Set(o, 9), Return(l)});
    Sub& down = program.AddSub(kLongType);
    const Expr n = down.Param(kLongType);
    down.Body({If(n <= 0, Return(n)), Return(down(n - 1) + n)});
    Sub& pass = program.AddSub();
    const Expr r = pass.Param(kLongType, kByRef);
    pass.Body({Print(show(r, r, r)), Set(r, r * 3)});
    const Block setUp = {Set(wide, Long((1LL << 40) + 3)), Set(real, 2.75), Set(whole, -7), Set(single, Float(0.1f)),
                         Set(longs[2], Long(-12))};
    const std::pair<Expr, const char*> cases[] = {
        {show(wide, single), "1099511627779L 0.1f true 0L 1099511627780L"},
        {show(whole, whole, whole), "-7L -7f false -7L -6L"},
        {show(whole * 3, whole, whole - 2147483647), "-21L -7f false -2147483654L -20L"},
        {show(real, real, 0 - real), "2L 2.75f false -2L 3L"},
        {show(wide + 1, real * 3, whole - 0.5), "1099511627780L 8.25f false -7L 1099511627781L"},
        {show(Long(1LL << 62) * 4, 1e40, 1e300),
         "-9223372036854775808L 1.#INFf false -9223372036854775808L -9223372036854775808L"},
        {show(longs[2], longs[2] + 0.5, Long(5)), "-12L -11.5f false 5L -11L"},
        {show(show(1, 2), Long(3)), "1L 2f true 0L 2L 3f true 0L 3L"},
        {show(Byte(200), Short(-3), 2147483648.0), "200L -3f false 2147483648L 201L"},
        {show(single, wide), "0L 1.09951e+012f true 0L 1L"},
        {down(Long(30)) + down(20), "675.0"},
        {show("a", 1), "error 20026"},
        {show(1, "a"), "error 20026"},
        {show(longs, 1), "error 20043"},
        {show(1, Omitted()), "error 20003"},
        {show(true, 1), "error 20026"},
    };
    for (const auto& [call, shown] : cases) {
        Block body = setUp;
        body += Print(call);
        EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown) << shown;
    }
    Block body = setUp;
    body += {pass(wide), Print(wide, real, whole, single)};
    EXPECT_EQ(Summary(program.Run(body)),
              "1099511627779L 1.09951e+012f false 1099511627779L 1099511627780L "
              "3298534883337L 2.75 -7 0.1f");
    // Each call binds them anew, whatever the call before left in them.
    body = setUp;
    body += {Print(show(wide, 2, Long((1LL << 60) + 1))), Print(show(4, single)), Print(show(3, 0, Long(-1LL << 62)))};
    EXPECT_EQ(Summary(program.Run(body)),
              "1099511627779L 2f false 1152921504606846977L 1099511627780L 4L 0.1f true 0L 5L "
              "3L 0f false -4611686018427387904L 4L");
}

// A long parameter given a long of the caller's frame with a whole number added, or a calculation of ints, takes the
// long that the sum is, at the edges of an int's range and beyond them, where doubles hold it and where they do not.
TEST(Subroutines, LongParametersTakeSumsAtTheEdges) {
    Program program;
    Sub& held = program.AddSub(kLongType);
    held.Body(Return(held.Param(kLongType)));
    Sub& sums = program.AddSub();
    const Expr n = sums.Param(kLongType), m = sums.Local(kLongType), i = sums.Local(kIntType);
    sums.Body({Set(m, n), Set(i, 2147483647),
               Print(held(n - 1), held(n + 1), held(m + 2147483647), held(m - 2147483647), held(m), held(i + 1))});
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "-1L 1L 2147483647L -2147483647L 0L 2147483648L"},
        {-1, "-2L 0L 2147483646L -2147483648L -1L 2147483648L"},
        {2147483647, "2147483646L 2147483648L 4294967294L 0L 2147483647L 2147483648L"},
        {-2147483647 - 1, "-2147483649L -2147483647L -1L -4294967295L -2147483648L 2147483648L"},
        {1LL << 32, "4294967295L 4294967297L 6442450943L 2147483649L 4294967296L 2147483648L"},
        {(1LL << 53) - 1,
         "9007199254740990L 9007199254740992L 9007201402224638L 9007197107257344L 9007199254740991L "
         "2147483648L"},
        {(1LL << 53) + 1,
         "9007199254740991L 9007199254740992L 9007201402224640L 9007197107257345L 9007199254740993L "
         "2147483648L"},
        {-(1LL << 62) * 2,
         "-9223372036854775808L -9223372036854775808L -9223372034707292160L "
         "-9223372036854775808L -9223372036854775808L 2147483648L"},
    };
    for (const auto& [given, shown] : cases) EXPECT_EQ(Summary(program.Run(sums(Long(given)))), shown) << given;
}

// A call whose every argument is a copy binds each as any call binds it: numbers of each plain type and a logical, of
// the call's own and globals, literals, sums, longs beyond an int's range and the least long. Where a sum leaves what
// the copy holds, or a parameter holds the reference that the last call made of it, the call binds from its start
// again; its locals start as declared either way, and the caller's variables keep what they held.
TEST(Subroutines, CallsOfCopiesBindAsAnyCallBinds) {
    Program program;
    const Expr byte = program.Global(kByteType), half = program.Global(kShortType), whole = program.Global(kIntType),
               wide = program.Global(kLongType), real = program.Global(kDoubleType),
               single = program.Global(kFloatType), truth = program.Global(kLogicalType);
    Sub& show = program.AddSub(kIntType);
    const Expr p[] = {show.Param(kByteType),   show.Param(kShortType), show.Param(kIntType),    show.Param(kLongType),
                      show.Param(kDoubleType), show.Param(kFloatType), show.Param(kLogicalType)};
    const Expr count = show.Local(kIntType), note = show.Local(kTextType);
    show.Body({Print(p[0], p[1], p[2], p[3], p[4], p[5], p[6], count, note), Set(count, p[2] % 1000), Set(note, "held"),
               Set(p[3], p[3] + 1), Cmd("参考", p[2], whole), Return(count)});
    Sub& main = program.Main();
    const Expr w = main.Local(kIntType), l = main.Local(kLongType), t = main.Local(kLogicalType);
    const Block setUp = {Set(byte, 200),
                         Set(half, -300),
                         Set(whole, 7),
                         Set(wide, Long((1LL << 53) + 1)),
                         Set(real, 2.5),
                         Set(single, Float(1.5f)),
                         Set(truth, true),
                         Set(w, 2147483647),
                         Set(l, Long(-(1LL << 62) * 2)),
                         Set(t, false)};
    const std::pair<Expr, const char*> cases[] = {
        {show(byte, half, whole, wide, real, single, truth), "200b -300s 7 9007199254740993L 2.5 1.5f true 0 \"\" 7"},
        {show(200, -300, w, l, real, single, t),
         "200b -300s 2147483647 -9223372036854775808L 2.5 1.5f false 0 \"\" 647"},
        {show(byte, half, whole - 1, l + 1, real, single, truth),
         "200b -300s 6 -9223372036854775808L 2.5 1.5f true 0 \"\" 6"},
        {show(byte, half, whole, wide - 1, real, single, truth),
         "200b -300s 7 9007199254740991L 2.5 1.5f true 0 \"\" 7"},
        {show(byte, half, whole, w + 1, real, single, truth), "200b -300s 7 2147483648L 2.5 1.5f true 0 \"\" 7"},
        {show(byte, half, w + 1, wide, real, single, truth),
         "200b -300s -2147483648 9007199254740993L 2.5 1.5f true 0 \"\" -648"},
        {show(Byte(255), Short(-32768), -2147483647, 100, real, single, false),
         "255b -32768s -2147483647 100L 2.5 1.5f false 0 \"\" -647"},
    };
    for (const auto& [call, shown] : cases) {
        Block body = setUp;
        body += {Print(call), Print(call), Print(byte, half, whole, wide, w, l)};
        EXPECT_EQ(Summary(program.Run(body)),
                  std::string(shown) + " " + shown + " 200b -300s 7 9007199254740993L 2147483647 -9223372036854775808L")
            << shown;
    }
}

// A call whose arguments are calculations of ints, literals, members and copies binds each as the general binding binds
// what the copy of the commands gives: into each plain number type and a logical, a long made of ints, sums that leave
// the ints into an int, a double and a long, a narrow type's wrapping, in a recursion, and beside an argument that
// only the general binding takes, at either end; a call of one such argument, into an int, a double and a long,
// where it leaves the ints or its divisor is 0; and beside an element or a member by reference, where a calculation
// leaves the ints after the part is named, and where the element's index leaves its array.
TEST(Subroutines, CallsOfCalculationsBindAsTheGeneralBindingBinds) {
    constexpr Id kGreater = 41;
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& spot = program.AddRecordType();
    const Id level = spot.Member(kIntType);
    const Expr stride = program.Global(kIntType), tallies = program.Global(kIntType, {8});
    const auto cases = [&](const CommandsOf& of) {
        Sub& show = program.AddSub(kIntType);
        const Expr p[] = {show.Param(kByteType),   show.Param(kShortType),   show.Param(kIntType),
                          show.Param(kDoubleType), show.Param(kLogicalType), show.Param(kLongType)};
        const Expr count = show.Local(kIntType);
        show.Body({Print(p[0], p[1], p[2], p[3], p[4], p[5], count), Set(count, p[2] + 1), Return(count)});
        Sub& sum = program.AddSub(kIntType);
        const Expr n = sum.Param(kIntType), step = sum.Param(kShortType);
        sum.Body({If(n < 1, Return(0)), Return(n + sum(of(kSubtract, n, step), step))});
        // Of one argument each, into an int, a double and a long, the last in a recursion too.
        Sub& spin = program.AddSub(kIntType);
        const Expr turn = spin.Param(kIntType), twice = spin.Local(kIntType);
        spin.Body({Print(turn, twice), Set(twice, turn * 2), Return(twice)});
        Sub& share = program.AddSub(kDoubleType);
        const Expr part = share.Param(kDoubleType), given = share.Local(kDoubleType);
        share.Body({Print(part, given), Set(given, part), Return(given * 0.5)});
        Sub& grow = program.AddSub(kLongType);
        const Expr size = grow.Param(kLongType);
        grow.Body({Print(size), Return(size * 3)});
        Sub& down = program.AddSub(kLongType);
        const Expr rung = down.Param(kLongType);
        down.Body({If(rung < 1, Return(0)), Return(rung + down(of(kSubtract, rung, stride)))});
        // An element or a member by reference beside a calculation and a copy into a long.
        Sub& tally = program.AddSub(kIntType);
        const Expr slot = tally.Param(kIntType, kByRef), by = tally.Param(kIntType), span = tally.Param(kLongType);
        tally.Body({Print(slot, by, span), Set(slot, slot + by), Return(slot)});
        Sub& main = program.Main();
        const Expr k = main.Local(kIntType), big = main.Local(kIntType), small = main.Local(kShortType),
                   wide = main.Local(kLongType), truth = main.Local(kLogicalType), at = main.Local(spot.type);
        const Block setUp = {Set(k, 7),        Set(big, 2147483647),       Set(small, Short(-4)),
                             Set(truth, true), Set(wide, Long(1LL << 40)), Set(at.Member(level), 9),
                             Set(stride, 3)};
        std::vector<Block> blocks = {
            {Print(show(of(kAdd, k, 1), of(kMultiply, k, small), of(kRemainder, big, 1000), of(kAdd, k, 2),
                        of(kGreater, k, 3), of(kMultiply, k, 3)))},
            {Print(show(of(kAdd, k, 250), of(kMultiply, big, 2), of(kAdd, big, k), of(kAdd, big, 1),
                        of(kGreater, small, 0), of(kAdd, big, big)))},
            {Print(show(200, small, at.Member(level), 2.5, truth, wide),
                   show(of(kSubtract, k, 8), small, k, 0.5, of(kGreater, k, k), of(kSubtract, k, k)))},
            {Print(show(of(kAdd, at.Member(level), 1), -300, of(kSubtract, k, big), k, false, of(kMultiply, k, 1000)))},
            {Print(show(1, 2, 3, 4.0, true, of(kAdd, wide, 1)), show(of(kAdd, k, 1), 2, 3, 4.0, true, Long(5)))},
            {Print(show(Cmd("取绝对值", small), 2, of(kAdd, k, 1), 1.5, true, 6),
                   show(of(kAdd, k, 1), 2, 3, 1.5, true, Cmd("取绝对值", small)))},
            {Print(sum(of(kAdd, k, 3), Short(3)), sum(of(kMultiply, k, 10), of(kAdd, small, 5)))},
            {Print(spin(of(kRemainder, k, 4)), spin(of(kMultiply, k, small)), spin(of(kAdd, big, 1)))},
            {Print(spin(of(kMultiply, big, k)))},
            {Print(spin(of(kRemainder, k, 0)))},
            {Print(share(of(kMultiply, k, small)), share(of(kAdd, big, big)), share(of(kRemainder, k, 0)))},
            {Print(grow(of(kMultiply, k, 3)), grow(of(kSubtract, small, k)), down(of(kMultiply, k, k)),
                   grow(of(kAdd, big, 1)), grow(of(kMultiply, big, big)))},
            {Print(tally(tallies[k], of(kAdd, k, 1), of(kMultiply, k, 3)), tallies[k],
                   tally(at.Member(level), of(kRemainder, big, 10), wide), at.Member(level))},
            {Print(tally(tallies[k], of(kAdd, big, 1), wide), tallies[k])},
            {Print(tally(tallies[k], 1, wide), tally(tallies[of(kAdd, k, 2)], of(kAdd, k, -6), wide))},
        };
        for (Block& block : blocks) {
            Block whole = setUp;
            whole += block;
            block = whole;
        }
        return blocks;
    };
    const std::vector<Block> quick = cases(beside.ours), general = cases(beside.copied);
    ExpectBlocksAgree(program, {}, quick, general);
}

// Calls that bind copies, comparisons for logicals and texts found where they lie agree with the same calls given
// what the copy's 选择 and comparisons give, which the general binding takes: a comparison of a long beyond the ints, a
// short, a double, a NaN and a sum that leaves the ints; an element of texts of each length about a short text's, out
// of its array, by an index of a double, of numbers, a member of an element, changed by the callee while it holds it;
// copies from parameters by reference and in a recursion.
TEST(Subroutines, CallsBindAsTheGeneralBindingOfWhatTheCopyGives) {
    constexpr Id kEqual = 38, kGreater = 41;
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& resident = program.AddRecordType();
    const Id city = resident.Member(kTextType);
    const Expr words = program.Global(kTextType, {3}), numbers = program.Global(kIntType, {2}),
               folk = program.Global(resident.type, {2}), gi = program.Global(kIntType);
    const auto cases = [&](const auto& as, const auto& greater, const auto& equal) {
        Sub& tell = program.AddSub(kIntType);
        const Expr b = tell.Param(kLogicalType), t = tell.Param(kTextType), n = tell.Param(kIntType);
        tell.Body({Set(words[1], "moved"), Print(b, t, n, Cmd("取文本长度", t)), Set(t, t + "!"), Print(t), Return(n)});
        Sub& show = program.AddSub(kIntType);
        const Expr p[] = {show.Param(kShortType), show.Param(kIntType), show.Param(kLongType),
                          show.Param(kLogicalType)};
        show.Body({Print(p[0], p[1], p[2], p[3]), Set(p[1], p[1] + 1), Return(p[1])});
        Sub& relay = program.AddSub(kIntType);
        const Expr rs = relay.Param(kShortType, kByRef), ri = relay.Param(kIntType, kByRef),
                   rl = relay.Param(kLongType, kByRef), rb = relay.Param(kLogicalType, kByRef);
        relay.Body({Print(show(as(rs), as(ri), as(rl), as(rb))), Return(ri)});
        Sub& fib = program.AddSub(kIntType);
        const Expr m = fib.Param(kIntType), s = fib.Param(kShortType), l = fib.Param(kLongType);
        fib.Body({If(m < 2, Return(m)), Return(fib(as(m) - 1, as(s), as(l)) + fib(as(m) - 2, as(s), as(l)))});
        Sub& main = program.Main();
        const Expr k = main.Local(kIntType), x = main.Local(kDoubleType), wide = main.Local(kLongType),
                   small = main.Local(kShortType), truth = main.Local(kLogicalType), big = main.Local(kIntType),
                   half = main.Local(kDoubleType);
        const Block setUp = {Set(k, 1),
                             Set(x, Cmd("求平方根", -1)),
                             Set(wide, Long((1LL << 32) + 1)),
                             Set(small, Short(-4)),
                             Set(truth, true),
                             Set(big, 2147483647),
                             Set(half, 1.5),
                             Set(gi, 3),
                             Set(words[1], "甲"),
                             Set(words[2], "0123456789012345678901234567890"),
                             Set(words[3], "01234567890123456789012345678901"),
                             Set(numbers[2], 42),
                             Set(folk[2].Member(city), "012345678901234567890123456789012")};
        std::vector<Block> blocks = {
            {Print(tell(greater(wide, 3), as(words[k]), 1), tell(equal(wide, 1), as(words[k + 1]), 2))},
            {Print(tell(greater(small, -5), as(words[k + 2]), 3),
                   tell(greater(k, 0.5), as(folk[k + 1].Member(city)), 4))},
            {Print(tell(equal(x, x), as(words[half]), 5), tell(greater(big + 1, big), as(words[k]), 6))},
            {Print(tell(greater(k + gi, gi), as(numbers[k + 1]), 7))},
            {Print(tell(equal(k, gi), as(words[k + 3]), 8))},
            {Print(tell(greater(k, k), as(folk[k].Member(city)), 9), words[1])},
            {Print(show(as(small), as(big), as(wide), as(truth)), show(as(small), as(big), as(wide), as(truth)))},
            {Print(relay(small, big, wide, truth), small, big, wide, truth)},
            {Print(fib(as(Expr(12)), as(small), as(wide)))},
        };
        for (Block& block : blocks) {
            Block whole = setUp;
            whole += block;
            block = whole;
        }
        return blocks;
    };
    const auto choose = [&](const Expr& value) { return beside.copied(CommandIndex("选择"), {true, value, value}); };
    const auto same = [](const Expr& value) { return value; };
    const std::vector<Block> quick = cases(
                                 same, [](const Expr&a, const Expr&b) { return a > b; },
                                 [](const Expr&a, const Expr&b) { return a == b; }),
                             general = cases(
                                 choose, [&](const Expr&a, const Expr&b) { return beside.copied(kGreater, a, b); },
                                 [&](const Expr&a, const Expr&b) { return beside.copied(kEqual, a, b); });
    ExpectBlocksAgree(program, {}, quick, general);
}

// A parameter of each plain number type takes a number of the call's own, a global and a global with a number added as
// an assignment of the same to a global of its type converts it: at the edges of each type, and of an int's range
// where the sum leaves it.
TEST(Subroutines, NumbersOfTheCallsOwnAndGlobalsBindAsTheyAreAssigned) {
    Program program;
    const Expr whole = program.Global(kIntType), half = program.Global(kShortType), small = program.Global(kByteType),
               real = program.Global(kDoubleType);
    const Expr given[] = {0,
                          -1,
                          200,
                          255,
                          256,
                          -32768,
                          32767,
                          70000,
                          2147483647,
                          -2147483647,
                          2.5,
                          -2.75,
                          Double(-0.0),
                          Short(-3),
                          Byte(7),
                          whole,
                          half,
                          small,
                          real,
                          whole + 1,
                          whole - 1,
                          whole - 2147483647,
                          whole + 2147483647,
                          half + 1,
                          real - 1};
    for (const TypeCode type : {kByteType, kShortType, kIntType, kLongType, kDoubleType}) {
        Sub& show = program.AddSub();
        show.Body(Print(show.Param(type)));
        const Expr assigned = program.Global(type);
        for (const int start : {7, -7, 2147483647, -2147483647}) {
            Block block = {Set(whole, start), Set(half, -300), Set(small, 200), Set(real, 2.5)};
            for (const Expr& each : given) block += {show(each), Set(assigned, each), Print(assigned)};
            ExpectPairsAgree(program, block, std::size(given));
        }
    }
}

// An element of an array that a parameter takes is the element of the array that it names, read, compared and stored
// where it lies: the caller sees each store and a copy that shared the array keeps its elements. An array given
// converted is the parameter's own, and an index beyond the array fails as before.
TEST(Subroutines, ElementsOfArrayParametersAreTheCallersElements) {
    Program program;
    Sub& scale = program.AddSub(kDoubleType);
    const Expr into = scale.Param(kDoubleType, kByRef | kArray), from = scale.Param(kIntType, kArray),
               at = scale.Param(kIntType), n = scale.Local(kIntType), sum = scale.Local(kDoubleType);
    scale.Body({Count(Cmd("取数组成员数", from), n,
                      {Set(into[n], from[n] * 0.5 + 1), Set(sum, sum + into[n]),
                       If(into[n] > 2, Set(from[n], from[n] - 1)), Set(sum, sum + from[n % 3 + 1])}),
                Set(into[at], at), Set(from[at - 1], into[at] + 10), Return(sum)});
    Sub& relay = program.AddSub(kDoubleType);
    const Expr ri = relay.Param(kDoubleType, kByRef | kArray), rf = relay.Param(kIntType, kArray);
    relay.Body(Return(scale(ri, rf, 2)));
    const Expr reals = program.Global(kDoubleType, {3}), ints = program.Global(kIntType, {3}),
               copy = program.Global(kDoubleType, {3}), intsCopy = program.Global(kIntType, {3});
    Sub& main = program.Main();
    const Expr localReals = main.Local(kDoubleType, {3}), localInts = main.Local(kIntType, {3});
    const Block setUp = {Set(ints[1], 2), Set(ints[2], 4), Set(ints[3], 7), Set(localInts[2], 9)};
    const std::pair<Block, const char*> cases[] = {
        {Print(scale(reals, ints, 3), reals, ints), "22.5 [2.0, 3.0, 3.0] [2, 13, 6]"},
        {{Set(copy, reals), Set(intsCopy, ints), Print(relay(reals, ints), reals, ints, copy, intsCopy)},
         "22.5 [2.0, 2.0, 4.5] [12, 3, 6] [0.0, 0.0, 0.0] [2, 4, 7]"},
        {Print(scale(ints, ints, 2), ints), "22.5 [12, 3, 6]"},
        {Print(scale(localReals, localInts, 3), localReals, localInts), "16.5 [1.0, 5.5, 3.0] [0, 13, 0]"},
        {Print(relay(localReals, ints), localReals, ints), "22.5 [2.0, 2.0, 4.5] [12, 3, 6]"},
        {Print(scale(reals, ints, 4)), "error 20063"},
        {Print(scale(reals, ints, 1)), "error 20073"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// A 返回 of nothing ends its call wherever it stands, in a branch or a loop, leaving the statements after it unrun; a
// subroutine with a type that returns nothing so gives no value to a caller that wants one.
TEST(Subroutines, AReturnOfNothingEndsItsCall) {
    Program program;
    Sub& early = program.AddSub();
    const Expr p = early.Param(kIntType), k = early.Local(kIntType);
    early.Body({Print(p), If(p == 0, Return()), Count(3, k, {If(p == k, Return()), Print(k)}), Print(-1)});
    Sub& typed = program.AddSub(kIntType);
    const Expr q = typed.Param(kIntType);
    typed.Body({If(q > 0, Return()), Return(q - 1)});
    const Outcome outcome =
        program.Run({early(0), early(2), early(5), typed(1), Print(typed(0)), Print(typed(1))}, {.mayFail = true});
    EXPECT_EQ(Summary(outcome), "0 2 1 5 1 2 3 -1 -1.0 error 20014");
}

// A parameter by reference names a whole variable of its type, or what a parameter by reference that is passed on
// names, and is as quick to read and write as a variable; an element or a member is named by its designation, which
// follows the array when it is redimensioned; anything else is copied, converted or refused. Arrays and records are
// named whatever their parameters say, and an any-type parameter names what it is given.
TEST(Subroutines, EachCallBindsItsReferencesAnew) {
    Program program;
    RecordType& pair = program.AddRecordType();
    const Id first = pair.Member(kIntType), second = pair.Member(kDoubleType);
    const Expr count = program.Global(kIntType), rate = program.Global(kDoubleType),
               list = program.Global(kDoubleType, {2}), ints = program.Global(kIntType, {3}),
               spot = program.Global(pair.type), word = program.Global(kTextType);
    Sub& change = program.AddSub();
    const Expr n = change.Param(kIntType, kByRef), d = change.Param(kDoubleType, kByRef),
               a = change.Param(kDoubleType, kByRef | kArray), r = change.Param(pair.type),
               any = change.Param(kAnyType, kByRef), i = change.Local(kIntType);
    change.Body({Cmd("重定义数组", a, true, 3), Set(n, n + 1), Set(d, d * 2 + n), Set(r.Member(first), n + 1),
                 Set(r.Member(second), r.Member(second) + d), Count(Cmd("取数组成员数", a), i, Set(a[i], a[i] + d + i)),
                 Set(any, any + any), Print(n, d, a, any)});
    Sub& relay = program.AddSub();
    const Expr rn = relay.Param(kIntType, kByRef), rd = relay.Param(kDoubleType, kByRef),
               ra = relay.Param(kDoubleType, kByRef | kArray), rr = relay.Param(pair.type, kByRef),
               rany = relay.Param(kAnyType, kByRef);
    relay.Body({change(rn, rd, ra, rr, rany), Set(rn, rn * 10), Set(rd, rd + rn)});
    Sub& counter = program.AddSub(kIntType);
    const Expr passes = counter.Param(kIntType, kByRef), k = counter.Param(kIntType, kByRef);
    counter.Body({Count(3, k, Set(passes, passes + k)), For(k, 9, 4, k, Set(passes, passes * 2)), Return(k)});
    const Block shown = Print(count, rate, list, spot.Member(first), spot.Member(second), ints, word);
    const Outcome outcome = program.Run({
        Set(word, "ab"),
        change(count, rate, list, spot, word),
        shown,
        relay(count, rate, list, spot, count),
        shown,
        change(count + 1, 2.5, list, spot, 7),
        shown,
        change(rate, count, list, spot, rate),
        shown,
        change(ints[2], list[1], list, spot, ints[3]),
        shown,
        change(spot.Member(first), spot.Member(second), list, spot, word),
        shown,
        Print(counter(count, count), counter(ints[1], ints[2])),
        shown,
    });
    EXPECT_EQ(Summary(outcome),
              R"(1 1.0 [2.0, 3.0, 4.0] "abab" 1 1.0 [2.0, 3.0, 4.0] 2 1.0 [0, 0, 0] "abab" )"
              R"(4 4.0 [7.0, 9.0, 11.0] 4 40 44.0 [7.0, 9.0, 11.0] 3 5.0 [0, 0, 0] "abab" )"
              R"(42 47.0 [55.0, 58.0, 61.0] 14 40 44.0 [55.0, 58.0, 61.0] 43 52.0 [0, 0, 0] "abab" )"
              R"(45 125.0 [181.0, 185.0, 189.0] 88.0 40 88.0 [181.0, 185.0, 189.0] 46 177.0 [0, 0, 0] "abab" )"
              R"(1 727.0 [727.0, 914.0, 919.0] 0 40 88.0 [727.0, 914.0, 919.0] 2 540.0 [0, 1, 0] "abab" )"
              R"(4 2166.0 [2894.0, 3082.0, 3088.0] "abababab" 40 88.0 [2894.0, 3082.0, 3088.0] 4 2166.0 [0, 1, 0] )"
              R"("abababab" 15 12 15 88.0 [2894.0, 3082.0, 3088.0] 4 2166.0 [24, 12, 0] "abababab")");
    const std::pair<Block, const char*> failing[] = {
        {change(count, rate, rate, count, word), "error 20043"},
        {change(count, rate, list, count, word), "error 20026"},
        {change(count, word, list, spot, word), "error 20026"},
        {change(ints, rate, list, spot, word), "error 20043"},
    };
    for (const auto& [call, shown] : failing) EXPECT_EQ(Summary(program.Run(call, {.mayFail = true})), shown);
}

// A parameter by reference that its last call left bound names what each call gives it: a variable given twice or
// thrice, a reference passed on, in either order, and an element, by the index that it had as the call was made.
TEST(Subroutines, ReferencesBoundAgainNameWhatEachCallGives) {
    Program program;
    const Expr g = program.Global(kIntType), h = program.Global(kIntType), list = program.Global(kIntType, {3}),
               at = program.Global(kIntType);
    Sub& both = program.AddSub();
    const Expr p = both.Param(kIntType, kByRef), q = both.Param(kIntType, kByRef), step = both.Param(kIntType),
               e = both.Param(kIntType, kByRef);
    both.Body({Set(p, p + step), Set(q, q * 2), Set(at, at + 1), Set(e, e + 10), Print(p, q, e)});
    Sub& relay = program.AddSub();
    const Expr rp = relay.Param(kIntType, kByRef), rq = relay.Param(kIntType, kByRef);
    relay.Body({both(rp, rq, 1, rq), both(rq, rp, 2, rp)});
    EXPECT_EQ(
        Summary(program.Run({Set(g, 1), Set(h, 5), Set(at, 1), both(g, h, 3, list[at]), both(g, g, 3, g), relay(g, h),
                             relay(h, h), Set(at, 2), both(list[at], list[at], 1, h), Print(g, h, list, at)})),
        "4 10 10 24 24 24 25 30 30 32 60 60 76 76 76 166 166 166 2 2 176 60 176 [10, 2, 0] 3");
}

// Arguments by reference that follow each other are each named in their turn where one of them is not named as the
// last call left it: a parameter that the last call left out, or leaves out now, a variable given twice, whole
// variables and elements swapped with each other, a local and a global, a reference passed on, and an index that has
// left the array after the run's first arguments.
TEST(Subroutines, RunsOfReferencesNameEachArgumentInItsTurn) {
    Program program;
    const Expr g = program.Global(kIntType), x = program.Global(kDoubleType), y = program.Global(kDoubleType),
               list = program.Global(kIntType, {3}), at = program.Global(kIntType);
    Sub& four = program.AddSub();
    const Expr p = four.Param(kIntType, kByRef), q = four.Param(kDoubleType, kOptional | kByRef),
               e = four.Param(kIntType, kByRef), r = four.Param(kDoubleType, kByRef);
    four.Body({Set(p, p + 1), IfElse(Cmd("是否为空", q), Print(-1), Set(q, q * 2)), Set(e, e + 10), Set(r, r + 0.5),
               Print(p, e, r)});
    Sub& relay = program.AddSub();
    const Expr rp = relay.Param(kIntType, kByRef), rq = relay.Param(kDoubleType, kByRef);
    relay.Body({four(rp, rq, list[1], rq)});
    Sub& main = program.Main();
    const Expr h = main.Local(kIntType), w = main.Local(kDoubleType);
    EXPECT_EQ(Summary(program.Run({Set(g, 1), Set(x, 1.5), Set(y, 10.0), Set(at, 2), Set(h, 5), Set(w, 0.25),
                                   four(g, x, list[at], y), four(g, x, list[at], y), four(g, Omitted(), list[at], y),
                                   four(h, w, list[at], x), four(g, x, list[1], x), relay(h, y), Set(at, 3),
                                   four(h, w, list[at], w), Print(g, h, x, y, w, list), four(g, x, list[at + 1], y)},
                                  {.mayFail = true})),
              "2 10 10.5 3 20 11.0 -1 4 30 11.5 6 40 6.5 5 10 13.5 7 20 23.5 8 10 1.5 5 8 13.5 23.5 1.5 "
              "[20, 40, 10] error 20063");
}

// A call whose every argument is a whole variable by reference renames each in its turn: a global and a local, a
// double, an int and an array taken whole, after calls that gave an element, left a parameter out or gave other
// variables, into a subroutine whose local starts anew on each call; and references passed on down a recursion, whose
// deeper calls run in frames of their own.
TEST(Subroutines, CallsOfWholeVariablesByReferenceRenameEachInItsTurn) {
    Program program;
    const Expr g = program.Global(kDoubleType), list = program.Global(kIntType, {2});
    Sub& step = program.AddSub();
    const Expr d = step.Param(kDoubleType, kOptional | kByRef), n = step.Param(kIntType, kByRef),
               cells = step.Param(kIntType, kByRef | kArray), seen = step.Local(kIntType);
    step.Body({Print(seen), Set(seen, n), IfElse(Cmd("是否为空", d), Set(n, n + 100), Set(d, d * 2)),
               Set(cells[1], cells[1] + n), Set(n, n + 1)});
    Sub& down = program.AddSub();
    const Expr depth = down.Param(kIntType, kByRef), x = down.Param(kDoubleType, kByRef);
    down.Body({If(depth > 0, {Set(depth, depth - 1), Set(x, x + 0.5), down(depth, x)})});
    Sub& main = program.Main();
    const Expr real = main.Local(kDoubleType), k = main.Local(kIntType), mine = main.Local(kIntType, {2});
    EXPECT_EQ(Summary(program.Run({Set(g, 1.5), Set(real, 0.25), Set(k, 2), step(g, k, list), step(real, k, mine),
                                   step(g, list[2], list), step(g, k, list), step(Omitted(), k, mine),
                                   step(real, k, mine), Print(g, real, k, list, mine), Set(k, 3), down(k, real),
                                   Print(k, real), Set(k, 2), down(k, g), Print(k, g)})),
              "0 0 0 0 0 0 12.0 1.0 107 [6, 1] [214, 0] 0 2.5 0 13.0");
}

// Copies and sums through one parameter by reference follow what each call names, whatever the call before named: a
// local, an element, a member, a global, nothing, a reference passed on to a whole variable and to an element, and an
// element by an index that the copy calculates, which the general binding takes.
TEST(Subroutines, CopiesThroughAReferenceFollowWhatEachCallNames) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& point = program.AddRecordType();
    const Id across = point.Member(kDoubleType);
    const Expr g = program.Global(kDoubleType), reals = program.Global(kDoubleType, {3}),
               spot = program.Global(point.type), at = program.Global(kIntType);
    Sub& twice = program.AddSub();
    const Expr d = twice.Param(kDoubleType, kOptional | kByRef), held = twice.Local(kDoubleType);
    twice.Body({IfElse(Cmd("是否为空", d), Print(-1), {Set(held, d), Set(d, held + held), Set(held, d), Print(held)})});
    Sub& relay = program.AddSub();
    const Expr onward = relay.Param(kDoubleType, kByRef);
    relay.Body({twice(onward), twice(reals[at]), twice(onward)});
    Sub& main = program.Main();
    const Expr real = main.Local(kDoubleType);
    const Outcome outcome = program.Run(
        {Set(g, 1.0), Set(real, 0.5), Set(reals[1], 0.25), Set(reals[2], 3.0), Set(at, 2),
         Set(spot.Member(across), 5.0), twice(real), twice(reals[at]), twice(real), twice(spot.Member(across)),
         twice(g), twice(Omitted()), twice(real), relay(g), relay(reals[1]), twice(reals[beside.copied(kAdd, {at, 0})]),
         twice(real), Print(real, g, reals, spot.Member(across))});
    EXPECT_EQ(Summary(outcome),
              "1.0 6.0 2.0 10.0 2.0 -1 4.0 4.0 12.0 8.0 0.5 24.0 1.0 48.0 8.0 8.0 8.0 [1.0, 48.0, 0.0] 10.0");
}

// A whole variable given by reference again by the same call of its caller, as a loop gives it, and given in a frame
// that an earlier call of the caller left, whose local lies where the last call's did: what the reference names is
// read and written through the variable's address, through a command and by 是否为空 alike, a global's too, in a
// recursion of the caller and after it.
TEST(Subroutines, ReferencesGivenAgainByTheSameCallNameTheVariableOfThatCall) {
    Program program;
    const Expr g = program.Global(kDoubleType);
    Sub& twice = program.AddSub();
    const Expr d = twice.Param(kDoubleType, kByRef), held = twice.Local(kDoubleType);
    twice.Body({Set(held, d), Set(d, held + held), Print(Cmd("到文本", d), Cmd("是否为空", d))});
    Sub& outer = program.AddSub();
    const Expr n = outer.Param(kIntType), x = outer.Local(kDoubleType), k = outer.Local(kIntType);
    outer.Body(
        {Set(x, n + 0.5), Count(2, k, twice(x)), twice(g), twice(g), If(n > 0, outer(n - 1)), twice(x), Print(x)});
    EXPECT_EQ(
        Summary(program.Run({Set(g, 0.25), outer(1), outer(2), Print(g)})),
        R"("3" false "6" false "0.5" false "1" false "1" false "2" false "2" false "4" false "4" false 4.0 "12" false 12.0 "5" false "10" false "8" false "16" false "3" false "6" false "32" false "64" false "1" false "2" false "128" false "256" false "4" false 4.0 "12" false 12.0 "20" false 20.0 256.0)");
}

// Calls of whole variables by reference, some of whose arguments are those that the last call from the same call of
// the caller gave and some not, as a loop alternates them: each is named in its turn, a double, an int, a text and an
// array, locals, globals and the caller's own references given on, whether the first, a middle or the last is the
// one that changes; and a text left out by a call between, after which the next call is bound from its start. Each
// agrees with the same calls of elements, which the general binding takes.
TEST(Subroutines, CallsOfWholesRenameThoseThatChangeBesideThoseKept) {
    BesideACopy beside;
    Program& program = beside.program;
    const Expr g = program.Global(kDoubleType), gt = program.Global(kTextType), cells = program.Global(kIntType, {2});
    const auto cases = [&](const auto& local) {
        Sub& each = program.AddSub();
        const Expr d = each.Param(kDoubleType, kByRef), n = each.Param(kIntType, kByRef),
                   t = each.Param(kTextType, kByRef | kOptional), c = each.Param(kIntType, kByRef | kArray);
        each.Body({Set(d, d + n + 0.5), Set(n, n + 1), Set(c[1], c[1] + n),
                   IfElse(Cmd("是否为空", t), Print(d, n, -1), {Set(t, t + "x"), Print(d, n, t)})});
        Sub& relay = program.AddSub();
        const Expr x = relay.Param(kDoubleType, kByRef), s = relay.Param(kTextType, kByRef), k = relay.Local(kIntType);
        const Expr m = local(relay, kIntType), m2 = local(relay, kIntType);
        relay.Body({Count(3, k, {each(x, m, s, cells), each(x, m2, s, cells), each(g, m, s, cells)}), Print(m, m2)});
        Sub& main = program.Main();
        const Expr a = local(main, kDoubleType), b = local(main, kDoubleType), i = local(main, kIntType),
                   j = local(main, kIntType), u = local(main, kTextType), v = local(main, kTextType),
                   k2 = main.Local(kIntType);
        return std::vector<Block>{
            {Count(3, k2, {each(a, i, u, cells), each(a, i, v, cells), each(b, i, v, cells), each(b, j, v, cells)}),
             Print(a, b, i, j, u, v, cells)},
            {Count(2, k2,
                   {each(a, i, u, cells), each(a, i, Omitted(), cells), each(a, i, u, cells), each(g, j, gt, cells)}),
             Print(a, g, i, j, u, gt, cells)},
            {Set(u, "p"), relay(a, u), relay(g, gt), relay(a, gt), relay(a, gt), Print(a, g, u, gt, cells)},
        };
    };
    const std::vector<Block> quick = cases([](Sub&sub, TypeCode type) { return sub.Local(type); }),
                             general = cases([&](Sub&sub, TypeCode type) {
                                 return sub.Local(type, {2})[beside.copied(kAdd, {1, 0})];
                             });
    for (std::size_t n = 0; n < quick.size(); ++n) {
        const std::string outcome = Summary(program.Run(quick[n], {.mayFail = true}));
        EXPECT_EQ(outcome.find("error"), std::string::npos) << n << outcome;
        EXPECT_EQ(outcome, Summary(program.Run(general[n], {.mayFail = true}))) << n;
    }
}

// References to whole variables made at each depth of a recursion, passed on, given a variable of another type or a
// member, read and written by calculations of doubles and of ints, agree with the same references made to elements,
// which the general binding takes.
TEST(Subroutines, ReferencesInARecursionAgreeWithReferencesToElements) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& point = program.AddRecordType();
    const Id across = point.Member(kDoubleType), steps = point.Member(kIntType);
    const Expr g = program.Global(kDoubleType), gi = program.Global(kIntType), spot = program.Global(point.type);
    const auto cases = [&](const auto& local) {
        Sub& deep = program.AddSub();
        const Expr d = deep.Param(kDoubleType, kByRef), c = deep.Param(kIntType, kByRef), n = deep.Param(kIntType);
        const Expr x = local(deep, kDoubleType), i = local(deep, kIntType);
        deep.Body({Set(x, n), Set(i, n * 10), If(n > 0, {deep(x, i, n - 1), deep(d, c, n - 1)}), Set(d, d + x),
                   Set(c, c + i + 1), If(d > 20, Set(d, d - 20)), Print(n, x, i, d, c)});
        Sub& main = program.Main();
        const Expr real = local(main, kDoubleType), whole = local(main, kIntType), small = local(main, kShortType),
                   wide = local(main, kLongType);
        return std::vector<Block>{
            {Set(real, 0.5), deep(real, whole, 2), deep(g, gi, 2), deep(real, gi, 1), Print(real, whole, g, gi)},
            {deep(spot.Member(across), spot.Member(steps), 2), deep(g, spot.Member(steps), 1),
             Print(spot.Member(across), spot.Member(steps), g)},
            {deep(whole, small, 1), Print(whole, small)},
            {Set(wide, Long((1LL << 40) + 5)), deep(real, wide, 1), Print(real, wide)},
        };
    };
    const std::vector<Block> quick = cases([](Sub&sub, TypeCode type) { return sub.Local(type); }),
                             general = cases([&](Sub&sub, TypeCode type) {
                                 return sub.Local(type, {2})[beside.copied(kAdd, {1, 0})];
                             });
    ExpectBlocksAgree(program, {}, quick, general);
}

// Each case run after `setUp` on the roads that the quick cases take and on the general road that the same cases
// take through the copy: both show the same, which is what `shown` holds.
void ExpectBesideTheGeneralRoad(Program& program, const Block& setUp, const std::vector<Block>& quick,
                                const std::vector<Block>& general, std::span<const char* const> shown) {
    ASSERT_EQ(quick.size(), shown.size());
    for (std::size_t i = 0; i < quick.size(); ++i) {
        Block block = setUp;
        block += quick[i];
        const std::string outcome = Summary(program.Run(block, {.mayFail = true}));
        block = setUp;
        block += general[i];
        EXPECT_EQ(outcome, Summary(program.Run(block, {.mayFail = true}))) << i;
        EXPECT_EQ(outcome, shown[i]) << i;
    }
}

// An element of an array of numbers by reference, of each type and by one index or two, is read and written where it
// lies: given twice to one call, named by an index that the call then changes, its array assigned, grown or shrunk
// while the call runs, and the reference passed on; an index out of the array fails, and an element of another type
// is converted into the parameter, which leaves the element as it is; an element by three indexes, given again, names
// what each call gives. Each case shows the same with an index found on the ints and with one that the copy
// calculates, which takes the general road.
TEST(Subroutines, NumberElementsByReferenceAreWrittenWhereTheyLie) {
    BesideACopy beside;
    Program& program = beside.program;
    const Expr ints = program.Global(kIntType, {4}), spare = program.Global(kIntType, {4}),
               grid = program.Global(kDoubleType, {2, 3}), shorts = program.Global(kShortType, {2}),
               bytes = program.Global(kByteType, {2}), longs = program.Global(kLongType, {2}),
               floats = program.Global(kFloatType, {2}), at = program.Global(kIntType),
               cube = program.Global(kIntType, {2, 2, 2});
    Sub& pair = program.AddSub();
    const Expr p = pair.Param(kIntType, kByRef), q = pair.Param(kIntType, kByRef);
    pair.Body({Set(p, p + 1), Set(at, at + 1), Set(q, q * 10), If(p > 20, Print(p, q))});
    Sub& reassigned = program.AddSub();
    const Expr e = reassigned.Param(kIntType, kByRef);
    reassigned.Body({Set(e, e + 1), Set(ints, spare), Print(e), Set(e, e + 1)});
    Sub& resized = program.AddSub();
    const Expr r = resized.Param(kIntType, kByRef), count = resized.Param(kIntType);
    resized.Body({Cmd("重定义数组", ints, true, count), Set(r, r * 3), Print(ints), Print(r)});
    Sub& scaled = program.AddSub();
    const Expr d = scaled.Param(kDoubleType, kByRef);
    scaled.Body({Set(d, d * 2 + 0.25), Print(d)});
    Sub& narrow = program.AddSub();
    const Expr s = narrow.Param(kShortType, kByRef), b = narrow.Param(kByteType, kByRef);
    narrow.Body({Set(s, s + 30000), Set(b, b + 200), Print(s, b)});
    Sub& wide = program.AddSub();
    const Expr l = wide.Param(kLongType, kByRef), f = wide.Param(kFloatType, kByRef);
    wide.Body({Set(l, l * 3000000), Set(f, f + 0.5), Print(l, f)});
    Sub& relay = program.AddSub();
    const Expr onward = relay.Param(kIntType, kByRef);
    relay.Body({Set(onward, onward + 100), pair(onward, onward), Print(onward)});
    const Block setUp = {Set(ints[1], 1),   Set(ints[2], 2),      Set(ints[3], 3),   Set(ints[4], 4),
                         Set(spare[2], 20), Set(grid[2][3], 1.5), Set(shorts[2], 1), Set(bytes[2], 100),
                         Set(longs[2], 5),  Set(floats[2], 1.5),  Set(at, 2),        Set(cube[2][2][2], 7)};
    const auto cases = [&](const auto& index) {
        return std::vector<Block>{
            {pair(ints[index(0)], ints[index(0)]), Print(ints, at)},
            {pair(ints[index(0)], ints[index(1)]), pair(ints[index(-1)], ints[index(-1)]), Print(ints, at)},
            {reassigned(ints[index(0)]), Print(ints, spare)},
            {resized(ints[index(0)], 6), Print(ints)},
            {resized(ints[index(-1)], 1), Print(ints)},
            {resized(ints[index(1)], 2), Print(ints)},
            {scaled(grid[index(0)][index(1)]), scaled(grid[index(-1)][index(1)]), Print(grid)},
            {narrow(shorts[index(0)], bytes[index(0)]), narrow(shorts[index(0)], bytes[index(0)]),
             Print(shorts, bytes)},
            {wide(longs[index(0)], floats[index(0)]), wide(longs[index(0)], floats[index(0)]), Print(longs, floats)},
            {relay(ints[index(0)]), Print(ints, at)},
            {pair(ints[index(3)], ints[1])},
            {pair(ints[1], ints[index(-2)])},
            {scaled(grid[index(0)][index(2)])},
            {scaled(ints[index(0)]), Print(ints)},
            {pair(cube[index(0)][1][2], cube[1][2][index(-1)]), pair(cube[index(-1)][1][2], cube[2][2][2]),
             Print(cube, at)},
        };
    };
    const std::vector<Block> quick = cases([&](int by) { return by ? at + by : at; }),
                             general = cases([&](int by) {
                                 return beside.copied(kAdd, {at, by});
                             });
    const char* const shown[] = {
        "30 30 [1, 30, 3, 4] 3",
        "40 40 [1, 40, 30, 4] 4",
        "20 [0, 21, 0, 0] [0, 20, 0, 0]",
        "[1, 6, 3, 4, 0, 0] 6 [1, 6, 3, 4, 0, 0]",
        "[3] 3 [3]",
        "error 20063",
        "3.25 0.25 [0.0, 0.0, 0.25, 0.0, 0.0, 3.25]",
        "30001s 44b -5535s 244b [0s, -5535s] [0b, 244b]",
        "15000000L 2f 45000000000000L 2.5f [0L, 45000000000000L] [0f, 2.5f]",
        "1030 1030 1030 [1, 1030, 3, 4] 3",
        "error 20063",
        "error 20073",
        "error 20063",
        "4.25 [1, 2, 3, 4]",
        "[0, 0, 0, 0, 0, 2, 0, 70] 4",
    };
    ExpectBesideTheGeneralRoad(program, setUp, quick, general, shown);
}

// Assignments of numbers into parameters by reference agree with the same calculated by the copy, which takes the
// general road: an element of each type of numbers by one index or two, read where the statement reads its target, by
// a later term or not at all, with a call of ours as a term and in a sum; a whole variable and a record's member; an
// index that has left the array, an element whose type takes the result only as a conversion, and ints that leave
// the ints, and an element of an array that another variable shares, which keeps what it held. Copies through
// references, which the copy makes by adding nothing, swap elements, whole variables and members, one of them given
// twice, of doubles, ints, shorts and bytes, between parameters, locals and globals, and where the variable given is
// of another type than the parameter's.
TEST(Subroutines, AssignmentsThroughReferencesAgreeWithTheGeneralRoad) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& point = program.AddRecordType();
    const Id across = point.Member(kDoubleType), count = point.Member(kIntType);
    const Expr ints = program.Global(kIntType, {3}), shorts = program.Global(kShortType, {2}),
               bytes = program.Global(kByteType, {2}), grid = program.Global(kDoubleType, {2, 2}),
               floats = program.Global(kFloatType, {2}), longs = program.Global(kLongType, {2}),
               x = program.Global(kDoubleType), y = program.Global(kDoubleType), i = program.Global(kIntType),
               j = program.Global(kIntType), spot = program.Global(point.type), shared = program.Global(kIntType, {3}),
               sharedShorts = program.Global(kShortType, {2}), sa = program.Global(kShortType),
               sb = program.Global(kShortType), ba = program.Global(kByteType), bb = program.Global(kByteType);
    const auto cases = [&](const CommandsOf& of, bool isOurs) {
        const auto copied = [&](const Expr& from) { return isOurs ? from : of(kAdd, from, 0); };
        Sub& onto = program.AddSub();
        const Expr e = onto.Param(kIntType, kByRef), by = onto.Param(kIntType);
        onto.Body({Set(e, of(kAdd, e, by)), Print(e), Set(e, of(kSubtract, of(kMultiply, by, 3), e)), Print(e)});
        Sub& narrow = program.AddSub();
        const Expr s = narrow.Param(kShortType, kByRef), b = narrow.Param(kByteType, kByRef),
                   down = narrow.Param(kIntType);
        narrow.Body({Set(s, of(kSubtract, s, down)), Set(b, of(kAdd, b, down)), Print(s, b)});
        Sub& damp = program.AddSub();
        const Expr c = damp.Param(kDoubleType, kByRef), f = damp.Param(kDoubleType);
        damp.Body(
            {Set(c, of(kAdd, of(kMultiply, c, f), 1.0)), Print(c), Set(c, of(kAdd, c, of(kAbsolute, {f}))), Print(c)});
        Sub& summed = program.AddSub();
        const Expr t = summed.Param(kIntType, kByRef), u = summed.Param(kIntType);
        summed.Body({Set(t, of(kAdd, of(kSubtract, of(kAdd, t, u), 1), u)), Print(t)});
        Sub& resized = program.AddSub();
        const Expr r = resized.Param(kIntType, kByRef);
        resized.Body({Cmd("重定义数组", ints, false, 1), Set(r, of(kAdd, r, 1)), Print(r)});
        Sub& swap = program.AddSub();
        const Expr a = swap.Param(kDoubleType, kByRef), z = swap.Param(kDoubleType, kByRef),
                   held = swap.Local(kDoubleType);
        swap.Body({Set(held, copied(a)), Set(a, copied(z)), Set(z, copied(held)), Print(a, z)});
        Sub& swapInts = program.AddSub();
        const Expr m = swapInts.Param(kIntType, kByRef), n = swapInts.Param(kIntType, kByRef),
                   kept = swapInts.Local(kIntType);
        swapInts.Body({Set(kept, copied(m)), Set(m, copied(n)), Set(n, copied(kept)), Print(m, n)});
        const auto swapOf = [&](TypeCode type) -> Sub& {
            Sub& swapping = program.AddSub();
            const Expr p = swapping.Param(type, kByRef), q = swapping.Param(type, kByRef), spare = swapping.Local(type);
            swapping.Body({Set(spare, copied(p)), Set(p, copied(q)), Set(q, copied(spare)), Print(p, q)});
            return swapping;
        };
        Sub &swapShorts = swapOf(kShortType), &swapBytes = swapOf(kByteType);
        return std::vector<Block>{
            {onto(ints[2], 3), onto(ints[2], ints[2]), Print(ints)},
            {onto(i, 2), onto(spot.Member(count), 2), Print(i, spot.Member(count))},
            {onto(ints[1], 2147483647), Print(ints)},
            {narrow(shorts[1], bytes[1], 40000), narrow(shorts[2], bytes[2], 7), Print(shorts, bytes)},
            {damp(grid[2][1], 0.5), damp(floats[2], -2), damp(longs[1], 3), damp(ints[3], 0.5),
             Print(grid, floats, longs, ints)},
            {damp(x, 2), damp(spot.Member(across), 4), Print(x, spot.Member(across))},
            {summed(ints[3], 4), summed(j, 4), Print(ints, j)},
            {resized(ints[3]), Print(ints)},
            {Set(shared, ints), Set(sharedShorts, shorts), onto(ints[3], 1), narrow(shorts[2], bytes[1], 3),
             Print(ints, shared, shorts, sharedShorts)},
            {swap(x, y), swap(grid[2][1], x), swap(x, x), swap(spot.Member(across), y), Print(x, y, grid)},
            {swapInts(i, j), swapInts(ints[1], ints[3]), swapInts(i, ints[2]), swapInts(shorts[1], j),
             Print(i, j, ints, shorts)},
            {swapShorts(sa, sb), swapBytes(ba, bb), Set(sa, copied(sb)), Set(bb, copied(ba)), swapShorts(sb, sb),
             Print(sa, sb, ba, bb)},
            {swapShorts(shorts[1], sa), swapBytes(bytes[1], ba), swap(i, y), swap(x, j), swapShorts(i, sb),
             swapBytes(sb, bb), swapShorts(ba, shorts[2]), Print(i, j, x, y, sa, sb, ba, bb, shorts, bytes)},
        };
    };
    const Block setUp = {Set(ints[1], 5),
                         Set(ints[2], 7),
                         Set(ints[3], 9),
                         Set(shorts[1], 30000),
                         Set(bytes[1], 250),
                         Set(grid[2][1], 1.5),
                         Set(floats[2], 2.5),
                         Set(longs[1], 10),
                         Set(x, 1.5),
                         Set(y, -2.25),
                         Set(i, 4),
                         Set(j, 6),
                         Set(spot.Member(across), 0.5),
                         Set(spot.Member(count), 3),
                         Set(sa, -300),
                         Set(sb, 1234),
                         Set(ba, 7),
                         Set(bb, 200)};
    const std::vector<Block> quick = cases(beside.ours, true), general = cases(beside.copied, false);
    const char* const shown[] = {
        "10 -1 -2 -1 [5, -1, 9]",
        "6 0 5 1 0 1",
        "-2147483644 -7 [-7, 7, 9]",
        "-10000s 58b -7s 7b [-10000s, -7s] [58b, 7b]",
        "1.75 2.25 -4.0 -2.0 31.0 34.0 5.5 6.0 [0.0, 0.0, 2.25, 0.0] [0f, 2.5f] [10L, 0L] [5, 7, 9]",
        "4.0 6.0 3.0 7.0 6.0 7.0",
        "16 13 [5, 7, 16] 13",
        "error 20063",
        "10 -7 -3s 253b [5, 7, -7] [5, 7, 9] [30000s, -3s] [30000s, 0s]",
        "-2.25 1.5 -2.25 1.5 1.5 1.5 1.5 0.5 1.5 0.5 [0.0, 0.0, -2.25, 0.0]",
        "6 4 9 5 7 6 4 30000 7 30000 [9, 6, 5] [30000s, 0s]",
        "1234s -300s 200b 7b -300s -300s -300s -300s 200b 200b",
        "-300s 30000s 7b 250b -2.25 4.0 6.0 1.5 1234s 4s 200b 4b 0s 250s 4 6 6.0 4.0 30000s 4s 250b 4b [-300s, 250s] "
        "[7b, 0b]",
    };
    ExpectBesideTheGeneralRoad(program, setUp, quick, general, shown);
}

// The same of doubles and a text by reference among a text and a long by value: each call names the variables that it
// gives, one of them twice at once, whatever the last call named.
TEST(Subroutines, ReferencesAmongWideValuesNameWhatEachCallGives) {
    Program program;
    const Expr x = program.Global(kDoubleType), y = program.Global(kDoubleType), s = program.Global(kTextType),
               r = program.Global(kTextType), big = program.Global(kLongType);
    Sub& mix = program.AddSub();
    const Expr tail = mix.Param(kTextType), a = mix.Param(kDoubleType, kByRef), n = mix.Param(kLongType),
               b = mix.Param(kDoubleType, kByRef), w = mix.Param(kTextType, kByRef);
    mix.Body({Set(a, a + n), Set(b, b * 2), Set(w, w + tail), Print(a, b, w)});
    EXPECT_EQ(
        Summary(program.Run({Set(x, 1.5), Set(y, 10.0), Set(s, "a"), Set(r, "b"), Set(big, 3), mix("x", x, big, y, s),
                             mix(s, y, big, x, r), mix(r, x, big, x, s), mix("", y, 7, y, r), Print(x, y, s, r)})),
        R"(4.5 20.0 "ax" 23.0 9.0 "bax" 24.0 24.0 "axbax" 60.0 60.0 "bax" 24.0 60.0 "axbax" "bax")");
}

// An element or a member that a parameter takes by reference is bound as the general road binds it, and commands of
// ours read through the reference what the copy of them reads: each case runs with an index found on the ints and
// with one that the copy calculates, which takes the general road, and shows the same, reads, writes, a part that the
// parameter converts instead and an index out of the array alike, an element of records given to a parameter of their
// type, and one parameter given an element, a member and an element by two indexes in turn. So do members given to
// plain number parameters, and texts and byte sets that the steps of numbers measure through the reference, of
// globals, locals, elements and nested records, whose records the callee changes and replaces, and in a loop whose
// calls bind the same part again while the caller replaces its records between them.
// The copy's commands read as ours do, so what a reference names is also shown by the host beside what ours read.
// Members of every type, of a global's records and of a local's, given by value and by reference, show what the same
// calls show made from a subroutine that has the records by reference, whose members take the general road.
TEST(Subroutines, PartsByReferenceAndMembersBindAsTheGeneralRoadBindsThem) {
    BesideACopy beside;
    Program& program = beside.program;
    constexpr Id kLength = 76, kRight = 78, kBytesLength = 101, kBytesLeft = 104, kYear = 124;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), weight = card.Member(kIntType), ratio = card.Member(kDoubleType);
    const Id stamp = card.Member(kDateTimeType), blob = card.Member(kByteSetType), flag = card.Member(kLogicalType);
    const Expr names = program.Global(kTextType, {3}), grid = program.Global(kTextType, {2, 2}),
               counts = program.Global(kIntType, {3}), cards = program.Global(card.type, {2}),
               single = program.Global(card.type), total = program.Global(kIntType), pass = program.Global(kIntType);
    // Each line that a case shows is shown twice, by ours and by the copy or by the same twice.
    const auto twice = [](const Expr& shown) { return Block{Print(shown), Print(shown)}; };
    const auto bothRead = [&](Id command, const std::vector<Expr>& arguments) {
        return Block{Print(beside.ours(command, arguments)), Print(beside.copied(command, arguments))};
    };
    Sub& weigh = program.AddSub(kIntType);
    const Expr word = weigh.Param(kTextType, kByRef);
    Block weighing = bothRead(kLength, {word});
    weighing += Block{Print(word), Print(beside.ours(kRight, {word, 100}))};
    weighing += bothRead(kRight, {word, 2});
    weighing += Block{Set(names[1], "moss"), Set(single.Member(label), "elm")};
    weighing += bothRead(kLength, {word});
    weighing += Block{Set(word, word + "!"), Return(Cmd("取文本长度", word))};
    weigh.Body(weighing);
    Sub& bump = program.AddSub();
    const Expr n = bump.Param(kIntType, kByRef);
    Block bumping = bothRead(kAdd, {n, 1});
    bumping += Block{Set(n, n * 2 + 1)};
    bump.Body(bumping);
    Sub& mix = program.AddSub();
    const Expr real = mix.Param(kDoubleType), whole = mix.Param(kIntType), half = mix.Param(kShortType),
               wide = mix.Param(kDoubleType);
    mix.Body({twice(real), twice(whole), twice(half), twice(wide)});
    Sub& dated = program.AddSub(kIntType);
    const Expr when = dated.Param(kDateTimeType, kByRef), then = dated.Param(kDateTimeType);
    Block dating = bothRead(kYear, {when});
    dating += bothRead(kYear, {then});
    dating +=
        Block{Set(then, Date(400)), Set(when, Date(800.5)), twice(when), twice(then), Return(Cmd("取年份", then))};
    dated.Body(dating);
    Sub& measured = program.AddSub(kIntType);
    const Expr set = measured.Param(kByteSetType, kByRef), plain = measured.Param(kByteSetType);
    Block measuring = bothRead(kBytesLength, {set});
    measuring += bothRead(kBytesLeft, {plain, 2});
    measuring += Block{Set(plain, Bytes{4, 5}), twice(set), Return(Cmd("取字节集长度", set))};
    measured.Body(measuring);
    Sub& flagged = program.AddSub();
    const Expr on = flagged.Param(kLogicalType), onward = flagged.Param(kLogicalType, kByRef);
    flagged.Body({twice(on), Set(onward, !on), twice(on), twice(onward)});
    // Parts by reference among numbers, before them and after, written through and measured.
    Sub& scaled = program.AddSub(kIntType);
    const Expr scaledWord = scaled.Param(kTextType, kByRef), factor = scaled.Param(kIntType);
    scaled.Body({Set(scaledWord, scaledWord + "."), Return(Cmd("取文本长度", scaledWord) * factor)});
    Sub& lengthened = program.AddSub(kIntType);
    const Expr times = lengthened.Param(kIntType), lengthenedSet = lengthened.Param(kByteSetType, kByRef),
               more = lengthened.Param(kDoubleType);
    Block lengthening = bothRead(kBytesLength, {lengthenedSet});
    lengthening += Block{Return(Cmd("取字节集长度", lengthenedSet) * times + more)};
    lengthened.Body(lengthening);
    // A text and a byte set by reference measured by the steps of numbers, on ints, on doubles and in conditions,
    // each beside the copy's command, before and after the records that may hold them are changed or replaced.
    RecordType& deck = program.AddRecordType();
    const Id top = deck.Member(card.type);
    const Expr pile = program.Global(deck.type);
    Sub& gauged = program.AddSub(kIntType);
    const Expr gaugedWord = gauged.Param(kTextType, kByRef), gaugedSet = gauged.Param(kByteSetType, kByRef);
    const auto gauges = [&] {
        const Expr length = Cmd("取文本长度", gaugedWord), copiedLength = beside.copied(kLength, {gaugedWord});
        const Expr size = Cmd("取字节集长度", gaugedSet), copiedSize = beside.copied(kBytesLength, {gaugedSet});
        return Block{Print(length * 2),
                     Print(copiedLength * 2),
                     Print(length + 0.25),
                     Print(copiedLength + 0.25),
                     Print(size - length),
                     Print(copiedSize - copiedLength),
                     IfElse(length > 3, Print(1), Print(0)),
                     IfElse(copiedLength > 3, Print(1), Print(0)),
                     IfElse(size == 0, Print(1), Print(0)),
                     IfElse(copiedSize == 0, Print(1), Print(0))};
    };
    Block gauging = gauges();
    gauging += Block{Set(single.Member(label), "changed"), Set(cards[2], single),
                     Set(single.Member(blob), Bytes{8, 9, 10, 11}), Set(pile.Member(top), single)};
    gauging += gauges();
    gauging += Block{Return(Cmd("取文本长度", gaugedWord) * 3 + Cmd("取字节集长度", gaugedSet))};
    gauged.Body(gauging);
    // Records are taken by reference, as the parameter need not say.
    Sub& renamed = program.AddSub();
    const Expr entry = renamed.Param(card.type);
    renamed.Body({Set(entry.Member(weight), entry.Member(weight) * 3 + 1),
                  Set(entry.Member(label), entry.Member(label) + "+"), twice(entry.Member(label))});
    const auto memberCases = [&](const Expr& of) {
        return std::vector<Block>{
            {Set(total, weigh(of.Member(label))), twice(total), twice(of.Member(label))},
            {Set(total, dated(of.Member(stamp), of.Member(stamp))), twice(total), twice(of.Member(stamp))},
            {Set(total, measured(of.Member(blob), of.Member(blob))), twice(total), twice(of.Member(blob))},
            {flagged(of.Member(flag), of.Member(flag)), twice(of.Member(flag))},
            {mix(of.Member(weight), of.Member(ratio), of.Member(ratio), of.Member(weight))},
            {bump(of.Member(weight)), twice(of.Member(weight))},
            {Set(total, scaled(of.Member(label), 2) + lengthened(of.Member(weight), of.Member(blob), of.Member(ratio))),
             twice(total), twice(of.Member(label))},
        };
    };
    Sub& through = program.AddSub();
    const Expr records = through.Param(card.type, kByRef), which = through.Param(kIntType);
    const std::vector<Block> routed = memberCases(records);
    Block routing;
    for (std::size_t i = 0; i < routed.size(); ++i) routing += If(which == static_cast<int>(i), routed[i]);
    through.Body(routing);
    Sub& main = program.Main();
    const Expr k = main.Local(kIntType), own = main.Local(card.type);
    const Block setUp = {Set(names[1], "pine"),
                         Set(names[2], "oak"),
                         Set(names[3], "spruce"),
                         Set(grid[1][2], "ab"),
                         Set(grid[2][2], "cde"),
                         Set(counts[1], 5),
                         Set(counts[2], 6),
                         Set(counts[3], 7),
                         Set(cards[2].Member(label), "fir"),
                         Set(cards[2].Member(weight), 9),
                         Set(cards[2].Member(ratio), 2.5),
                         Set(single.Member(label), "birch"),
                         Set(single.Member(weight), -3),
                         Set(single.Member(ratio), -0.75),
                         Set(single.Member(stamp), Date(36525.25)),
                         Set(single.Member(blob), Bytes{1, 2, 3}),
                         Set(single.Member(flag), true),
                         Set(own.Member(label), "larch"),
                         Set(own.Member(weight), 70000),
                         Set(own.Member(ratio), 1234.75),
                         Set(own.Member(stamp), Date(-2.5)),
                         Set(own.Member(blob), Bytes{9}),
                         Set(pile.Member(top).Member(label), "yew"),
                         Set(pile.Member(top).Member(blob), Bytes{5, 6}),
                         Set(k, 2)};
    const auto cases = [&](const Expr& at) {
        return std::vector<Block>{
            {Set(total, weigh(names[at])), twice(total), twice(names[1]), twice(names[2])},
            {Set(total, weigh(names[at - 1])), twice(total), twice(names[1])},
            {Set(total, weigh(grid[at][2])), twice(total), twice(grid[at][2]), twice(grid[1][2])},
            {Set(total, weigh(grid[at])), twice(total), twice(grid[1][2])},
            {bump(counts[at]), bump(counts[at - 1]), twice(counts[1]), twice(counts[2])},
            {Set(total, weigh(counts[at])), twice(total), twice(counts[2])},
            {Set(total, weigh(cards[at].Member(label))), twice(total), twice(cards[2].Member(label))},
            {Set(total, weigh(single.Member(label)) + at), twice(total), twice(single.Member(label))},
            {bump(single.Member(weight)), bump(cards[at].Member(weight)), twice(single.Member(weight)),
             twice(cards[2].Member(weight))},
            {mix(cards[at].Member(ratio), cards[at].Member(weight), cards[at].Member(weight), cards[at].Member(weight)),
             mix(single.Member(ratio), single.Member(ratio), single.Member(ratio), single.Member(weight))},
            {Set(total, weigh(names[at + 2])), twice(total)},
            {Set(total, weigh(names[at - 2])), twice(total)},
            {Set(total, weigh(grid[at][3])), twice(total)},
            {renamed(cards[at]), renamed(cards[at - 1]), renamed(cards[at]), twice(cards[1].Member(weight)),
             twice(cards[2].Member(weight)), twice(cards[2].Member(label))},
            {renamed(cards[at + 1])},
            {Set(total, weigh(cards[at])), twice(total)},
            {Set(total, weigh(names[at])), Set(total, weigh(cards[at])), twice(total)},
            {Set(total, weigh(single.Member(label))), Set(total, weigh(single.Member(weight))), twice(total)},
            {Set(total, weigh(names[at])), bump(counts[at]), Set(total, total + weigh(single.Member(label))),
             bump(single.Member(weight)), Set(total, total + weigh(grid[at][at])), twice(total), twice(grid[2][2]),
             twice(names[2]), twice(single.Member(label)), twice(counts[2]), twice(single.Member(weight))},
            {Set(total, scaled(single.Member(label), at + 1)), Set(total, total + scaled(single.Member(label), at)),
             twice(total), twice(single.Member(label))},
            {Set(total, scaled(cards[at].Member(label), at * 2) + lengthened(at, single.Member(blob), at)),
             twice(total), twice(cards[2].Member(label))},
            {Set(total, scaled(cards[at + 1].Member(label), 3)), twice(total)},
            {Set(total, scaled(cards[at].Member(label), 2.5) + scaled(cards[at].Member(label), at > 1)), twice(total),
             twice(cards[2].Member(label))},
            {Set(total, 0),
             Count(
                 3, pass,
                 {Set(total, total + scaled(cards[at].Member(label), pass) + lengthened(pass, single.Member(blob), 0)),
                  Set(cards[2], own), Set(single.Member(blob), Bytes{7})}),
             twice(total), twice(cards[2].Member(label)), twice(own.Member(label))},
            {Set(total, scaled(names[at], at) + scaled(grid[at][2], 1)), twice(total), twice(names[2]),
             twice(grid[2][2])},
            {Set(total, gauged(single.Member(label), single.Member(blob))), twice(total), twice(single.Member(label))},
            {Set(total, gauged(cards[at].Member(label), cards[at].Member(blob))), twice(total),
             twice(cards[2].Member(label))},
            {Set(total, gauged(names[at], cards[at].Member(blob)) + gauged(grid[at][2], own.Member(blob))),
             twice(total)},
            {Set(total, gauged(own.Member(label), single.Member(blob))), twice(total), twice(own.Member(label))},
            {Set(total, gauged(pile.Member(top).Member(label), pile.Member(top).Member(blob))), twice(total),
             twice(pile.Member(top).Member(label))},
            {Set(total, gauged("literal", Bytes{1, 2})), twice(total)},
            {Set(total, 0),
             Count(3, pass,
                   {Set(total, total + gauged(cards[at].Member(label), single.Member(blob))),
                    Set(cards[2].Member(label), cards[2].Member(label) + "+"), Set(cards[2], own)}),
             twice(total), twice(cards[2].Member(label))},
            {Set(total, gauged(cards[at + 1].Member(label), single.Member(blob))), twice(total)},
        };
    };
    const std::vector<Block> quick = cases(k), general = cases(beside.copied(kAdd, {k, 0}));
    for (std::size_t i = 0; i < quick.size(); ++i) {
        Block block = setUp;
        block += quick[i];
        const Outcome outcome = program.Run(block, {.mayFail = true});
        block = setUp;
        block += general[i];
        EXPECT_EQ(Summary(outcome), Summary(program.Run(block, {.mayFail = true}))) << i;
        EXPECT_TRUE(outcome.printed.size() > 1 || Summary(outcome).find("error") != std::string::npos) << i;
        for (std::size_t line = 0; line + 1 < outcome.printed.size(); line += 2)
            EXPECT_EQ(outcome.printed[line], outcome.printed[line + 1]) << i << " " << line / 2;
    }
    for (const Expr& holder : {single, own}) {
        const std::vector<Block> direct = memberCases(holder);
        for (std::size_t i = 0; i < direct.size(); ++i) {
            Block block = setUp;
            block += direct[i];
            const Outcome outcome = program.Run(block, {.mayFail = true});
            block = setUp;
            block += through(holder, static_cast<int>(i));
            EXPECT_EQ(Summary(outcome), Summary(program.Run(block, {.mayFail = true}))) << i;
            EXPECT_TRUE(outcome.printed.size() > 1) << i;
            for (std::size_t line = 0; line + 1 < outcome.printed.size(); line += 2)
                EXPECT_EQ(outcome.printed[line], outcome.printed[line + 1]) << i << " " << line / 2;
        }
    }
}

// Elements and members of a recursive subroutine's own locals named by reference among arguments of numbers, as each
// depth and the call after the recursion give them, agree with the same named through an index that the copy
// calculates: a number argument whose int calculation leaves the ints, an optional parameter left out and seen by
// 是否为空, a part passed on by the callee, one whose index is out of its array, texts of 31 to 33 bytes joined onto.
TEST(Subroutines, PartsOfLocalsByReferenceInARecursionBindAsTheGeneralRoadBindsThem) {
    BesideACopy beside;
    Program& program = beside.program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), weight = card.Member(kIntType);
    const Expr total = program.Global(kIntType);
    Sub& scaled = program.AddSub(kIntType);
    const Expr word = scaled.Param(kTextType, kByRef), factor = scaled.Param(kIntType);
    scaled.Body({Set(word, word + "."), Print(factor), Return(Cmd("取文本长度", word))});
    Sub& tagged = program.AddSub(kIntType);
    const Expr tag = tagged.Param(kTextType, kByRef), count = tagged.Param(kIntType, kOptional),
               weighed = tagged.Param(kIntType, kByRef);
    tagged.Body({Set(tag, tag + "#"), Set(weighed, weighed + 1), Print(Cmd("是否为空", count), count),
                 Return(Cmd("取文本长度", tag) + count)});
    Sub& relay = program.AddSub(kIntType);
    const Expr relayed = relay.Param(kTextType, kByRef), relayedWeight = relay.Param(kIntType, kByRef);
    relay.Body({Return(tagged(relayed, 2, relayedWeight) + scaled(relayed, 1))});
    const auto walking = [&](const auto& index) {
        Sub& walk = program.AddSub();
        const Expr depth = walk.Param(kIntType), at = walk.Param(kIntType), mine = walk.Local(kTextType, {2}),
                   rec = walk.Local(card.type), recs = walk.Local(card.type, {2});
        walk.Body({Set(mine[1], std::string(31, 'm')), Set(mine[2], std::string(33, 'w')),
                   Set(rec.Member(label), std::string(32, 'r')), Set(recs[2].Member(label), ""),
                   Set(total, total + scaled(mine[index(at)], depth * 1073741824)),
                   Set(total, total + tagged(mine[index(at)], Omitted(), rec.Member(weight))),
                   Set(total, total + tagged(rec.Member(label), depth, recs[index(at)].Member(weight))),
                   Set(total, total + tagged(recs[index(at)].Member(label), depth + 0.5, rec.Member(weight))),
                   If(depth > 0, walk(depth - 1, at)),
                   Set(total, total + relay(mine[index(at)], recs[index(at)].Member(weight))),
                   Set(total, total + scaled(mine[index(at)], depth)),
                   Print(mine[1], mine[2], rec.Member(label), rec.Member(weight), recs[2].Member(label),
                         recs[2].Member(weight), total)});
        return &walk;
    };
    Sub& quick = *walking([](const Expr& at) { return at; });
    Sub& general = *walking([&](const Expr& at) { return beside.copied(kAdd, {at, 0}); });
    for (const int at : {1, 2, 3, 0}) {
        const Outcome outcome = program.Run({quick(2, at)}, {.mayFail = true});
        EXPECT_EQ(Summary(outcome), Summary(program.Run({general(2, at)}, {.mayFail = true}))) << at;
        if (at == 1 || at == 2) {
            EXPECT_GT(outcome.printed.size(), 10u) << Summary(outcome);
        } else {
            EXPECT_NE(Summary(outcome).find("error"), std::string::npos) << Summary(outcome);
        }
    }
}

// A 返回 of a calculation whose first or last operand measures a text or a byte set that a parameter by reference
// names gives what the command gives: of a member, an element, an element's member and a whole variable, of what the
// callee wrote through the parameter, of a part that holds what the command converts, and of a member whose record
// was replaced before the 返回, which the reference then names in the record that took its place; beside a call of
// a subroutine too. So does one that measures a local that holds a copy of the part.
TEST(Subroutines, PartsByReferenceMeasuredInAReturnAsTheCommandsMeasureThem) {
    BesideACopy beside;
    Program& program = beside.program;
    constexpr Id kLength = 76, kBytesLength = 101;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), weight = card.Member(kIntType), blob = card.Member(kByteSetType);
    const Expr names = program.Global(kTextType, {3}), cards = program.Global(card.type, {2}),
               single = program.Global(card.type), spare = program.Global(card.type);
    Sub& same = program.AddSub(kIntType);
    same.Body({Return(same.Param(kIntType))});
    // A subroutine of ints whose 返回 measures `given` by `of`, in the shape that `how` picks; where `isCopied`, a
    // local that holds a copy of it is measured in its place.
    const auto measuring = [&](const CommandsOf& of, Id command, TypeCode type, bool isCopied = false) -> Sub& {
        Sub& sub = program.AddSub(kIntType);
        const Expr given = sub.Param(type, kByRef), how = sub.Param(kIntType);
        const Expr measured = isCopied ? sub.Local(type) : given;
        Block body = isCopied ? Block{Set(measured, given)} : Block{};
        body += {If(how == 1, Return(of(command, {measured}) * 3)), If(how == 2, Return(how - of(command, {measured}))),
                 If(how == 3, Block{Set(single, spare), Return(of(command, {measured}) + how)})};
        if (type == kTextType)
            body += If(how == 4, Block{Set(measured, measured + "!"), Return(of(command, {measured}) * 2)});
        // Beside a call of a subroutine, which leaves the calculation no steps.
        body += If(how == 6, Return(of(command, {measured}) + same(how)));
        body += Return(of(command, {measured}) + of(command, {measured}));
        sub.Body(body);
        return sub;
    };
    Sub &texts = measuring(beside.ours, kLength, kTextType),
        &textsCopied = measuring(beside.copied, kLength, kTextType);
    Sub &bytes = measuring(beside.ours, kBytesLength, kByteSetType),
        &bytesCopied = measuring(beside.copied, kBytesLength, kByteSetType);
    Sub &textsOfALocal = measuring(beside.ours, kLength, kTextType, true),
        &bytesOfALocal = measuring(beside.ours, kBytesLength, kByteSetType, true);
    Sub& main = program.Main();
    const Expr k = main.Local(kIntType), own = main.Local(kTextType), data = main.Local(kByteSetType);
    const Block setUp = {Set(names[2], "oak"),
                         Set(cards[2].Member(label), "cedar 树"),
                         Set(single.Member(label), "birch"),
                         Set(single.Member(weight), 70000),
                         Set(single.Member(blob), Bytes{1, 2, 3}),
                         Set(spare.Member(label), "aspen grove"),
                         Set(spare.Member(blob), Bytes{4, 5, 6, 7, 0}),
                         Set(own, "larch"),
                         Set(data, Bytes{9, 0, 9}),
                         Set(k, 2)};
    const std::vector<Expr> textParts = {single.Member(label),  names[k],    cards[k].Member(label), own,
                                         single.Member(weight), names[k + 2]};
    const std::vector<Expr> byteParts = {single.Member(blob), data, single.Member(label)};
    const auto agree = [&](Sub& ours, Sub& copied, const Expr& part, int how) {
        const Block shown = {Print(part), Print(single.Member(label))};
        Block quickly = setUp, generally = setUp;
        quickly += Print(ours(part, how));
        quickly += shown;
        generally += Print(copied(part, how));
        generally += shown;
        const Outcome outcome = program.Run(quickly, {.mayFail = true});
        EXPECT_EQ(Summary(outcome), Summary(program.Run(generally, {.mayFail = true}))) << how;
        EXPECT_TRUE(!outcome.printed.empty() || Summary(outcome).find("error") != std::string::npos) << how;
    };
    // And what the same calculation gives in the caller, on the part itself, where the part holds what is measured.
    const auto direct = [&](Id command, const Expr& part, int how) {
        const Expr length = beside.ours(command, {part});
        if (how == 1) return Block{Print(length * 3)};
        if (how == 2) return Block{Print(2 - length)};
        if (how == 3) return Block{Set(single, spare), Print(length + 3)};
        if (how == 4 && command == kLength) return Block{Set(part, part + "!"), Print(length * 2)};
        if (how == 6) return Block{Print(length + 6)};
        return Block{Print(length + length)};
    };
    const auto agreeDirectly = [&](Sub& ours, Id command, const Expr& part, int how) {
        Block quickly = setUp, directly = setUp;
        quickly += {Print(ours(part, how)), Print(part)};
        directly += direct(command, part, how);
        directly += Print(part);
        EXPECT_EQ(Summary(program.Run(quickly)), Summary(program.Run(directly))) << how;
    };
    for (int how = 1; how <= 6; ++how) {
        for (const Expr& part : textParts) agree(texts, textsCopied, part, how);
        for (const Expr& part : byteParts) agree(bytes, bytesCopied, part, how);
        for (std::size_t i = 0; i < 4; ++i) agreeDirectly(texts, kLength, textParts[i], how);
        for (std::size_t i = 0; i < 2; ++i) agreeDirectly(bytes, kBytesLength, byteParts[i], how);
        // A copy measures as its part did, where the 返回 changes neither.
        if (how == 3 || how == 4) continue;
        for (std::size_t i = 0; i < 4; ++i) agreeDirectly(textsOfALocal, kLength, textParts[i], how);
        for (std::size_t i = 0; i < 2; ++i) agreeDirectly(bytesOfALocal, kBytesLength, byteParts[i], how);
    }
}

// A text parameter by reference given an element or a member on call after call, from one place and from others in
// turn, names each call's own part: another index, another array, another member, another record's or one along two
// members, and what the call appends there lands in that part alone. An index out of the array fails as it does on a
// first call.
TEST(Subroutines, TextPartsByReferenceNameEachCallsOwnPart) {
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), note = card.Member(kTextType);
    RecordType& shelf = program.AddRecordType();
    const Id top = shelf.Member(card.type);
    const Expr globals = program.Global(kTextType, {2}), spare = program.Global(card.type);
    Sub& mark = program.AddSub(kIntType);
    const Expr word = mark.Param(kTextType, kByRef), tag = mark.Param(kTextType);
    mark.Body({Set(word, word + tag), Return(Cmd("取文本长度", word))});
    Sub& main = program.Main();
    const Expr words = main.Local(kTextType, {3}), own = main.Local(card.type), stack = main.Local(shelf.type),
               i = main.Local(kIntType), total = main.Local(kIntType);
    const Block setUp = {Set(words[2], "a"),           Set(words[3], "中文"),         Set(globals[1], "x"),
                         Set(own.Member(label), "汉"), Set(spare.Member(label), "q"), Set(total, 0)};
    const auto sum = [&](const Expr& call) { return Set(total, total % 100003 * 7 + call); };
    const std::pair<Block, std::string> cases[] = {
        {{Count(6, i,
                {sum(mark(words[i % 3 + 1], "b")), sum(mark(own.Member(label), "c")), sum(mark(own.Member(note), "字")),
                 sum(mark(globals[i % 2 + 1], "")), sum(mark(spare.Member(label), "d")),
                 sum(mark(stack.Member(top).Member(label), "e")), sum(mark(words[2], "f"))}),
          Print(total, words[1], words[2], words[3], own.Member(label), own.Member(note), globals[1], globals[2],
                spare.Member(label), stack.Member(top).Member(label))},
         R"(635777 "bb" "abfffbfff" "中文bb" "汉cccccc" "字字字字字字" "x" "" "qdddddd" "eeeeee")"},
        {Count(2, i, sum(mark(words[i + 2], "z"))), "error 20063"},
        {sum(mark(words[4], "z")), "error 20063"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// Byte set elements and members, and text and byte set members of elements of records, by reference: each call names
// its own part, found anew where the index changes, and what it changes there stays; the same member given twice is
// one part, and an element beyond the array fails as the general road fails.
TEST(Subroutines, ByteSetPartsAndMembersOfElementsByReferenceNameEachCallsOwnPart) {
    Program program;
    RecordType& card = program.AddRecordType();
    const Id label = card.Member(kTextType), blob = card.Member(kByteSetType);
    const Expr cards = program.Global(card.type, {3}), spare = program.Global(card.type),
               sets = program.Global(kByteSetType, {2});
    Sub& grow = program.AddSub(kIntType);
    const Expr bytes = grow.Param(kByteSetType, kByRef), extra = grow.Param(kByteSetType);
    grow.Body({Set(bytes, bytes + extra), Return(Cmd("取字节集长度", bytes))});
    Sub& mark = program.AddSub(kIntType);
    const Expr word = mark.Param(kTextType, kByRef), tag = mark.Param(kTextType);
    mark.Body({Set(word, word + tag), Return(Cmd("取文本长度", word))});
    Sub& pair = program.AddSub(kIntType);
    const Expr first = pair.Param(kTextType, kByRef), second = pair.Param(kTextType, kByRef);
    pair.Body({Set(first, first + "<"), Set(second, second + ">"),
               Return(Cmd("取文本长度", first) * 10 + Cmd("取文本长度", second))});
    Sub& main = program.Main();
    const Expr i = main.Local(kIntType), total = main.Local(kIntType), own = main.Local(card.type, {2});
    const Block setUp = {Set(cards[1].Member(label), "a"),      Set(cards[2].Member(label), "bc"),
                         Set(spare.Member(blob), Bytes{1}),     Set(sets[1], Bytes{2}),
                         Set(own[2].Member(blob), Bytes{3, 3}), Set(total, 0)};
    const auto sum = [&](const Expr& call) { return Set(total, total * 7 % 100003 + call); };
    const std::pair<Block, std::string> cases[] = {
        {{Count(3, i,
                {sum(mark(cards[i % 3 + 1].Member(label), "x")), sum(grow(spare.Member(blob), Bytes{4})),
                 sum(grow(sets[i % 2 + 1], Bytes{9})), sum(grow(own[i % 2 + 1].Member(blob), Bytes{5})),
                 sum(grow(cards[i].Member(blob), Bytes{6}))}),
          Print(total, cards[1].Member(label), cards[2].Member(label), cards[3].Member(label), spare.Member(blob),
                sets[1], sets[2], own[1].Member(blob), own[2].Member(blob), cards[1].Member(blob),
                cards[3].Member(blob))},
         R"(63046 "ax" "bcx" "x" <01 04 04 04> <02 09> <09 09> <05> <03 03 05 05> <06> <06>)"},
        {{Count(2, i, sum(pair(cards[i].Member(label), cards[i].Member(label)))),
          Print(total, cards[1].Member(label), cards[2].Member(label))},
         R"(275 "a<>" "bc<>")"},
        {Count(2, i, sum(mark(cards[i + 2].Member(label), "z"))), "error 20063"},
        {Count(2, i, sum(grow(own[i + 1].Member(blob), Bytes{1}))), "error 20063"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// A plain parameter that 参考 made a reference, or that was passed on by reference, is bound anew by the next call,
// from a variable, a literal, a calculation or a call of the same subroutine, and what it named keeps its value.
TEST(Subroutines, PlainParametersMadeReferencesAreBoundAnew) {
    Program program;
    const Expr number = program.Global(kIntType), text = program.Global(kTextType);
    Sub& refer = program.AddSub(kIntType);
    const Expr p = refer.Param(kIntType), q = refer.Param(kTextType), k = refer.Param(kIntType);
    refer.Body({Print(p, q), If(k == 1, {Cmd("参考", p, number), Cmd("参考", q, text)}), Set(p, p + 10),
                Set(q, q + "+"), Print(p, q, number, text), Return(p)});
    Sub& twice = program.AddSub();
    const Expr r = twice.Param(kIntType, kByRef), rt = twice.Param(kTextType, kByRef);
    twice.Body({Set(r, r * 2), Set(rt, rt + rt)});
    Sub& passOn = program.AddSub(kIntType);
    const Expr a = passOn.Param(kIntType), at = passOn.Param(kTextType), c = passOn.Param(kDoubleType);
    passOn.Body({twice(a, at), Print(a, at, c), Return(a)});
    const Outcome outcome = program.Run({
        Set(number, 1),
        Set(text, "h"),
        Print(refer(5, "a", 1)),
        Print(refer(6, "b", 0)),
        Print(refer(number, text, 1)),
        Print(refer(number + 1, text, 0)),
        Print(refer(refer(2, "x", 1), text, 1)),
        Set(number, 3),
        Set(text, "z"),
        Print(passOn(number, text, 1), passOn(7, "y", number), passOn(passOn(1, "w", 0), text, 0), number, text),
    });
    EXPECT_EQ(
        Summary(outcome),
        R"(5 "a" 11 "h+" 11 "h+" 11 6 "b" 16 "b+" 11 "h+" 16 11 "h+" 21 "h++" 21 "h++" 21 22 "h++" 32 "h+++" 21 "h++" 32 2 "x" 31 "h+++" 31 "h+++" 31 "h+++" 41 "h++++" 41 "h++++" 41 6 "zz" 1.0 14 "yy" 3.0 2 "ww" 0.0 4 "zz" 0.0 6 14 4 3 "z")");
}

// A variable of the caller's frame is passed as it holds its value when its argument comes: by value to a plain
// parameter of its type, converted to one of another type, and read through where it is a reference, whether a
// parameter by reference or one that 参考 made one. So is an int one with a number added or subtracted, whose sum
// beyond the ints is cut to an int as any number given to an int parameter is.
TEST(Subroutines, VariablesOfTheFrameArePassedAsTheyHoldThem) {
    Program program;
    const Expr number = program.Global(kIntType);
    Sub& show = program.AddSub(kIntType);
    const Expr a = show.Param(kIntType), b = show.Param(kIntType), c = show.Param(kDoubleType);
    show.Body({Print(a, b, c), Set(a, a + 100), Set(b, 0), Set(c, 0), Return(a)});
    Sub& bump = program.AddSub(kIntType);
    const Expr r = bump.Param(kIntType, kByRef);
    bump.Body({Set(r, r + 1), Return(r * 10)});
    Sub& caller = program.AddSub();
    const Expr n = caller.Param(kIntType, kByRef), p = caller.Param(kIntType), own = caller.Local(kIntType),
               real = caller.Local(kDoubleType), half = caller.Local(kShortType);
    caller.Body({Set(own, 5), Set(real, 2.75), Set(half, 3), Print(show(n, p, real)), Print(show(own, own, own)),
                 Print(show(half, own, half)), Print(show(own, bump(own), own)), Print(show(own - 1, n + 1, own + 1)),
                 Print(show(own + 2147483647, own - -3, p - 1)), Print(show(bump(own) - 1, own - 1, half + 1)),
                 Cmd("参考", p, number), Print(show(p, n, p)), Print(show(p - 1, n - 1, own)),
                 Print(n, p, own, real, half)});
    EXPECT_EQ(Summary(program.Run({Set(number, 40), caller(number, 7), Print(number)})),
              "40 7 2.75 140 5 5 5.0 105 3 5 3.0 103 5 60 6.0 105 5 41 7.0 105 -2147483643 9 6.0 -2147483543 "
              "69 6 4.0 169 40 40 40.0 140 39 39 7.0 139 40 40 7 2.75 3s 40");
}

// A long, float or double variable of the caller's frame, and a long or double one with a number added or subtracted,
// are passed as the general binding calculates them: a long on doubles, which hold no sum beyond 2^53 exactly, a
// fraction added to a long cut off, and a parameter by reference read through. A double parameter takes a calculation
// of ints as its double, also where it leaves the ints.
TEST(Subroutines, WideNumbersOfTheFrameArePassedAsTheyHoldThem) {
    Program program;
    const Expr number = program.Global(kLongType);
    Sub& show = program.AddSub(kIntType);
    const Expr a = show.Param(kLongType), b = show.Param(kDoubleType), c = show.Param(kLongType),
               f = show.Param(kFloatType);
    show.Body({Print(a, b, c, f), Set(a, 0), Set(b, 0), Set(c, 0), Set(f, 0), Return(0)});
    Sub& caller = program.AddSub();
    const Expr r = caller.Param(kLongType, kByRef), x = caller.Param(kDoubleType), n = caller.Local(kLongType),
               big = caller.Local(kLongType), g = caller.Local(kFloatType), i = caller.Local(kIntType);
    caller.Body({Set(n, 5), Set(big, 9007199254740992.0), Set(g, 1.5), Set(i, 7), show(n - 1, x + 0.5, n + 3, g),
                 show(big + 1, x - 0.25, big - 1, g), show(n + 0.5, i * 3, r - 2, n), show(r, x, n - -2, g),
                 show(n, i * 2147483647, n, g), Print(n, big, x, g, r)});
    EXPECT_EQ(Summary(program.Run({Set(number, 12), caller(number, 2.25), Print(number)})),
              "4L 2.75 8L 1.5f 9007199254740992L 2.0 9007199254740991L 1.5f 5L 21.0 10L 5f 12L 2.25 7L 1.5f "
              "5L 15032385529.0 5L 1.5f 5L 9007199254740992L 2.25 1.5f 12L 12L");
}

// A logical subroutine gives its logical as a condition, a value or nothing, each as the general road does: in a
// branch, a loop's head, a join of conditions, a store into a logical, a number or a variable of any type. A logical
// returned by a subroutine of numbers, a number by a logical one, and none where one is wanted fail as before.
TEST(Subroutines, LogicalsAreReturnedAsConditionsAndValues) {
    Program program;
    Sub& divisible = program.AddSub(kLogicalType);
    const Expr n = divisible.Param(kIntType), by = divisible.Param(kIntType);
    divisible.Body(Return(n % by == 0));
    Sub& echo = program.AddSub(kLogicalType);
    const Expr truth = echo.Param(kLogicalType);
    echo.Body(Return(truth));
    Sub& wrong = program.AddSub(kLogicalType);
    wrong.Body(Return(wrong.Param(kIntType) + 1));
    Sub& asked = program.AddSub(kIntType);
    asked.Body(Return(asked.Param(kIntType) > 2));
    Sub& silent = program.AddSub(kLogicalType);
    silent.Body(Set(silent.Local(kIntType), 1));
    const Expr i = program.Global(kIntType), count = program.Global(kIntType), flag = program.Global(kLogicalType),
               number = program.Global(kIntType);
    const std::pair<Block, const char*> cases[] = {
        {{Count(30, i, If(divisible(i, 3), Set(count, count + 1))), Print(count)}, "10"},
        {{Count(30, i, If(divisible(i, 3) && !divisible(i, 5), Set(count, count + 1))), Print(count)}, "8"},
        {{Set(i, 1), While(!divisible(i, 7), Set(i, i + 1)), Print(i)}, "7"},
        {{Set(i, 0), DoWhile(Set(i, i + 2), echo(i < 9)), Print(i)}, "10"},
        {{Set(flag, divisible(12, 4)), Print(flag, echo(true), echo(flag), divisible(12, 5))}, "true true true false"},
        {Print(Cmd("到文本", divisible(3, 3)), divisible(3, 3) == echo(true), echo(false) != divisible(6, 4)),
         "\"真\" true false"},
        {{divisible(4, 2), echo(false), Print(1)}, "1"},
        {Print(divisible(1, 0)), "error: 被除数不能为零"},
        {If(divisible(1, 0), Print(1)), "error: 被除数不能为零"},
        {Print(wrong(1)), "error 20057"},
        {If(wrong(1), Print(1)), "error 20057"},
        {Print(asked(3)), "error 20057"},
        {Set(number, asked(3)), "error 20057"},
        {If(silent(), Print(1)), "error 20014"},
        {Set(flag, silent()), "error 20014"},
        {Set(number, divisible(4, 2)), "error 20026"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown) << shown;
}

// A call's number is stored into a variable of every number type as an assignment converts it: into a long or a
// float, a long is taken as it is, however large, and a double cut or rounded; a short or a byte keeps the low bits of
// a whole number. What is no number fails as before, and a long target that a parameter names by reference is the
// caller's.
TEST(Subroutines, CallsAreStoredIntoEveryNumberType) {
    Program program;
    Sub& wide = program.AddSub(kLongType);
    const Expr held = wide.Param(kLongType);
    wide.Body(Return(held));
    Sub& sum = program.AddSub(kLongType);
    const Expr a = sum.Param(kLongType), b = sum.Param(kLongType);
    sum.Body(Return(a + b));
    Sub& real = program.AddSub(kDoubleType);
    real.Body(Return(real.Param(kDoubleType)));
    Sub& single = program.AddSub(kFloatType);
    single.Body(Return(single.Param(kFloatType)));
    Sub& text = program.AddSub(kTextType);
    text.Body(Return("7"));
    Sub& none = program.AddSub(kLongType);
    none.Body(Set(none.Local(kIntType), 1));
    Sub& relay = program.AddSub();
    const Expr into = relay.Param(kLongType, kByRef);
    relay.Body({Set(into, wide(Long(-5))), Set(into, sum(into, 1))});
    const Expr l = program.Global(kLongType), f = program.Global(kFloatType), s = program.Global(kShortType),
               y = program.Global(kByteType), d = program.Global(kDoubleType), w = program.Global(kIntType);
    const Block stores = {Set(l, wide(Long((1LL << 60) + 1))),
                          Set(f, wide(Long(-3))),
                          Print(l, f),
                          Set(l, sum(Long(1LL << 40), 2)),
                          Set(f, sum(2, 3)),
                          Print(l, f),
                          Set(l, real(-2.75)),
                          Set(f, real(1e40)),
                          Print(l, f),
                          Set(l, single(Float(2.5f))),
                          Set(f, single(Float(-0.1f))),
                          Print(l, f),
                          Set(s, sum(32767, 1)),
                          Set(y, sum(255, 2)),
                          Set(d, wide(Long(1LL << 60))),
                          Print(s, y, d),
                          Set(s, real(2.5)),
                          Set(y, single(Float(7.0f))),
                          Set(w, wide(Long((1LL << 32) + 9))),
                          Print(s, y, w),
                          relay(l),
                          Print(l)};
    EXPECT_EQ(Summary(program.Run(stores)),
              "1152921504606846977L -3f 1099511627778L 5f -2L 1.#INFf 2L -0.1f -32768s 1b "
              "1.152921504607e+018 2s 7b 9 -4L");
    const std::pair<Block, const char*> failing[] = {
        {Set(l, text()), "error 20026"},
        {Set(f, text()), "error 20026"},
        {Set(l, none()), "error 20014"},
        {Set(s, none()), "error 20014"},
    };
    for (const auto& [body, shown] : failing) EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown) << shown;
}

// A call assigned to a number variable stores what it returns over what the call itself wrote there, through a
// parameter by reference and directly: into a global, a local and a parameter by reference of each number type.
TEST(Subroutines, ACallStoresOverWhatItWroteIntoItsTarget) {
    const std::pair<TypeCode, const char*> cases[] = {
        {kIntType, "5 5 5"},      {kLongType, "5L 5L 5L"},  {kDoubleType, "5.0 5.0 5.0"},
        {kFloatType, "5f 5f 5f"}, {kShortType, "5s 5s 5s"}, {kByteType, "5b 5b 5b"},
    };
    for (const auto& [type, shown] : cases) {
        Program program;
        const Expr g = program.Global(type);
        Sub& writer = program.AddSub(type);
        const Expr written = writer.Param(type, kByRef), n = writer.Param(kIntType);
        writer.Body({Set(written, 9), Set(g, 8), Return(n + 2)});
        Sub& local = program.AddSub();
        const Expr x = local.Local(type);
        local.Body({Set(x, writer(x, 3)), Print(x)});
        Sub& relay = program.AddSub();
        const Expr into = relay.Param(type, kByRef);
        relay.Body(Set(into, writer(into, 3)));
        EXPECT_EQ(Summary(program.Run({Set(g, writer(g, 3)), Print(g), local(), Set(g, 1), relay(g), Print(g)})), shown)
            << shown;
    }
}

// A recursion whose long locals are given its calls, and which returns one of them, keeps each long as it is, at the
// edges of an int's range and beyond them, where the sums stay on longs and where doubles take them.
TEST(Subroutines, LongLocalsTakeTheirCallsAtTheEdges) {
    Program program;
    Sub& grow = program.AddSub(kLongType);
    const Expr n = grow.Param(kLongType), base = grow.Param(kLongType), a = grow.Local(kLongType),
               b = grow.Local(kLongType);
    grow.Body(
        {If(n <= 1, Return(base)), Set(a, grow(n - 1, base)), Set(b, grow(n - 2, base)), Set(a, a + b), Return(a)});
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "1L 8L 13L"},
        {0, "0L 0L 0L"},
        {2147483647, "2147483647L 17179869176L 27917287411L"},
        {-2147483647 - 1, "-2147483648L -17179869184L -27917287424L"},
        {1LL << 32, "4294967296L 34359738368L 55834574848L"},
        {1LL << 53, "9007199254740992L 72057594037927936L 117093590311632896L"},
    };
    for (const auto& [given, shown] : cases) {
        EXPECT_EQ(Summary(program.Run(Print(grow(1, Long(given)), grow(5, Long(given)), grow(6, Long(given))))), shown)
            << given;
    }
}

// A long returned into a long variable that its call is assigned to is the same long, at the edges of an int's range
// and beyond; returned anywhere else, a call made while binding that call's arguments or a later one of the same
// statement's frame, it is still a long.
TEST(Subroutines, ALongReturnedKeepsItsTypeWhereverItGoes) {
    Program program;
    Sub& same = program.AddSub(kLongType);
    same.Body(Return(same.Param(kLongType)));
    Sub& show = program.AddSub();
    show.Body(Print(show.Param(kAnyType)));
    Sub& pass = program.AddSub(kLongType);
    const Expr given = pass.Param(kAnyType);
    pass.Body({Print(given), Return(given)});
    Sub& outer = program.AddSub();
    const Expr v = outer.Param(kLongType), a = outer.Local(kLongType), b = outer.Local(kLongType);
    outer.Body({Set(a, same(v)), show(same(v)), Set(b, pass(same(v))), Print(a, b)});
    const std::pair<std::int64_t, const char*> cases[] = {
        {5, "5L 5L 5L 5L"},
        {-1, "-1L -1L -1L -1L"},
        {2147483647, "2147483647L 2147483647L 2147483647L 2147483647L"},
        {-2147483647 - 1, "-2147483648L -2147483648L -2147483648L -2147483648L"},
        {1LL << 31, "2147483648L 2147483648L 2147483648L 2147483648L"},
        {-(1LL << 31) - 1, "-2147483649L -2147483649L -2147483649L -2147483649L"},
        {(1LL << 53) + 1, "9007199254740993L 9007199254740993L 9007199254740993L 9007199254740993L"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(Summary(program.Run(outer(Long(value)))), shown) << value;
}

// A call given as an argument converts as it does stored into a variable of the parameter's type, the calls made in
// their order among the other arguments, so that the first argument that fails gives its error; one returned by a 返回
// is returned as it is where the subroutine's type takes it. Both fail as before.
TEST(Subroutines, CallsGivenOrReturnedConvertAsTheyDoStored) {
    Program program;
    const Expr order = program.Global(kIntType);
    Sub& wide = program.AddSub(kLongType);
    const Expr held = wide.Param(kLongType);
    wide.Body({Set(order, order * 10 + 1), Return(held)});
    Sub& half = program.AddSub(kDoubleType);
    const Expr n = half.Param(kIntType);
    half.Body({Set(order, order * 10 + 2), Return(n * 0.5)});
    Sub& positive = program.AddSub(kLogicalType);
    positive.Body(Return(positive.Param(kIntType) > 0));
    Sub& word = program.AddSub(kTextType);
    word.Body(Return("7"));
    Sub& none = program.AddSub(kIntType);
    none.Body(Set(none.Local(kIntType), 1));
    Sub& show = program.AddSub();
    const Expr i = show.Param(kIntType), s = show.Param(kShortType), d = show.Param(kDoubleType),
               b = show.Param(kLogicalType);
    show.Body(Print(i, s, d, b, order));
    const auto returning = [&](TypeCode type, auto call) -> Sub& {
        Sub& sub = program.AddSub(type);
        sub.Body(Return(call(sub.Param(kIntType))));
        return sub;
    };
    Sub& intOfDouble = returning(kIntType, [&](Expr k) { return half(k); });
    Sub& intOfLong = returning(kIntType, [&](Expr k) { return wide(k); });
    Sub& longOfLong = returning(kLongType, [&](Expr k) { return wide(k); });
    Sub& doubleOfLong = returning(kDoubleType, [&](Expr k) { return wide(k); });
    Sub& textOfText = returning(kTextType, [&](Expr) { return word(); });
    Sub& intOfText = returning(kIntType, [&](Expr) { return word(); });
    Sub& intOfNone = returning(kIntType, [&](Expr) { return none(); });
    const Expr vi = program.Global(kIntType), vs = program.Global(kShortType), vd = program.Global(kDoubleType),
               vb = program.Global(kLogicalType);
    const Block setUp = {Set(order, 0)};
    const std::pair<Block, const char*> cases[] = {
        {show(half(3), wide(Long(98304)), wide(Long((1LL << 40) + 3)), positive(2)),
         "1 -32768s 1099511627779.0 true 211"},
        {{Set(vi, half(3)), Set(vs, wide(Long(98304))), Set(vd, wide(Long((1LL << 40) + 3))), Set(vb, positive(2)),
          show(vi, vs, vd, vb)},
         "1 -32768s 1099511627779.0 true 211"},
        {show(wide(Long(-7)), half(-5), half(1), positive(-1)), "-7 -2s 0.5 false 122"},
        {Print(intOfDouble(5), intOfLong(-9), longOfLong(-9), doubleOfLong(4), textOfText(0)), R"(2.5 -9L -9L 4L "7")"},
        {show(word(), 1, 1, true), "error 20026"},
        {show(1, 1, 1, none()), "error 20014"},
        {show("a", 1, 1, none()), "error 20026"},
        {show(none(), 1, 1, "a"), "error 20014"},
        {show(1, none(), word(), true), "error 20014"},
        {Print(intOfText(0)), "error 20057"},
        {Print(intOfNone(0)), "error 20014"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// Calls within a condition joined by 并且 or 或者, each comparison of which is laid out apart, bind their arguments as
// any call binds them: variables, sums, members and calls given for numbers, and whole variables by reference, each
// call naming what it is given; a text that a call gives to a number fails as it does elsewhere.
TEST(Subroutines, CallsWithinJoinedConditionsBindAsAnyCallBinds) {
    Program program;
    Sub& weigh = program.AddSub(kIntType);
    const Expr a = weigh.Param(kIntType), d = weigh.Param(kDoubleType), w = weigh.Param(kLongType),
               tally = weigh.Param(kIntType, kByRef);
    weigh.Body({Set(tally, tally + 1), Return(a * 100 + d * 10 + w)});
    Sub& three = program.AddSub(kIntType);
    three.Body(Return(3));
    Sub& word = program.AddSub(kTextType);
    word.Body(Return("7"));
    RecordType& cell = program.AddRecordType();
    const Id whole = cell.Member(kIntType), real = cell.Member(kDoubleType);
    Sub& main = program.Main();
    const Expr n = main.Local(kIntType), x = main.Local(kDoubleType), count = main.Local(kIntType),
               other = program.Global(kIntType), own = main.Local(cell.type);
    const std::pair<Block, const char*> cases[] = {
        {If(n > 0 && weigh(n, x + 0.5, three(), count) == 218, Print(count)), "1"},
        {If(n < 0 || weigh(three(), x, n + 1, other) == 313, Print(count, other)), "0 1"},
        {If(weigh(n, x, 1, count) > 0 && weigh(n, x, 1, other) == 211, Print(count, other)), "1 1"},
        {If(weigh(n, x, 1, other) > 0 && weigh(three(), x, 1, other) == 311, Print(count, other)), "0 2"},
        {If(n > 0 && weigh(own.Member(whole), own.Member(real), n, count) == 422, Print(count)), "1"},
        {{While(n < 5 && weigh(n, x, 0, count) < 500, Set(n, n + 1)), Print(count, n)}, "3 5"},
        {If(n > 0 && weigh(word(), x, 1, count) > 0, Print(count)), "error 20026"},
    };
    ExpectEachAfter(
        program,
        {Set(n, 2), Set(x, 1.0), Set(count, 0), Set(other, 0), Set(own.Member(whole), 4), Set(own.Member(real), 2.0)},
        cases);
}

// A call combined with another operand and stored into a number variable: the operands are taken in their order, so
// that a variable read before the call holds what it held then; the result is converted into its target, and what is
// no number, or a division by 0, goes to the command as before.
TEST(Subroutines, CallsCombinedInAnAssignmentTakeTheirOperandsInOrder) {
    Program program;
    const Expr g = program.Global(kIntType), d = program.Global(kDoubleType), s = program.Global(kShortType),
               y = program.Global(kByteType), l = program.Global(kLongType), t = program.Global(kTextType),
               f = program.Global(kFloatType);
    Sub& bump = program.AddSub(kIntType);
    bump.Body({Set(g, 100), Set(d, 0.25), Return(1)});
    Sub& wide = program.AddSub(kLongType);
    wide.Body({Set(l, 5), Return(Long((1LL << 40) + 3))});
    Sub& shrink = program.AddSub(kIntType);
    shrink.Body({Set(f, Float(4.5f)), Return(3)});
    Sub& half = program.AddSub(kDoubleType);
    const Expr n = half.Param(kIntType);
    half.Body(Return(n * 0.5));
    Sub& word = program.AddSub(kTextType);
    word.Body(Return("ab"));
    Sub& zero = program.AddSub(kIntType);
    zero.Body(Return(0));
    Sub& negated = program.AddSub(kDoubleType);
    const Expr m = negated.Param(kIntType);
    negated.Body(Return(m * -0.5));
    Sub& none = program.AddSub();
    none.Body(Set(g, 3));
    const Block setUp = {Set(g, 7),   Set(d, 1.5),        Set(s, 32767), Set(y, 255), Set(l, Long((1LL << 40) + 1)),
                         Set(t, "x"), Set(f, Float(1.5f))};
    const std::pair<Block, const char*> cases[] = {
        {{Set(g, g + bump()), Print(g, d)}, "8 0.25"},
        {{Set(d, d * bump()), Print(g, d)}, "100 1.5"},
        {{Set(g, bump() + g), Set(d, bump() - d), Print(g, d)}, "100 0.75"},
        {{Set(d, d + half(3)), Set(g, g + half(3)), Set(s, s + half(2)), Set(y, half(4) + y), Print(d, g, s, y)},
         "3.0 8 -32768s 1b"},
        {{Set(g, g + half(2147483647)), Set(d, l + half(2)), Print(g, d)}, "1073741830 1099511627778.0"},
        {{Set(g, 2147483647), Set(g, g + bump()), Print(g)}, "-2147483648"},
        {{Set(d, t + bump()), Print(d)}, "error: 文本数据不能与其它类型的数据相加"},
        {{Set(g, g + word()), Print(g)}, "error: 进行算术运算不能使用非数值型的数据"},
        {{Set(g, g / zero()), Print(g)}, "error: 被除数不能为零"},
        {{Set(d, half(1) % zero()), Print(d)}, "error: 被除数不能为零"},
        {{Set(d, d / half(1)), Set(g, g / half(4)), Set(s, half(5) / d), Print(d, g, s)}, "3.0 3 0s"},
        {{Set(d, d / half(0)), Print(d)}, "error: 被除数不能为零"},
        {{Set(d, d / negated(0)), Print(d)}, "error: 被除数不能为零"},
        // A subroutine that gives nothing fails where its value is to be calculated with.
        {{Set(g, g + none()), Print(g)}, "error 20014"},
        {{Set(d, none() * d), Print(d)}, "error 20014"},
        {{Set(s, 1), Set(s, s - none()), Print(s)}, "error 20014"},
        // Among more than two operands, and inside a calculation that is one of two.
        {{Set(g, g + bump() - g), Print(g), Set(d, bump() * d + d), Set(s, s + half(2) + 1), Print(d, s)},
         "-92 0.5 -32767s"},
        {{Set(g, d + bump() + g), Print(g)}, "102"},
        {{Set(g, CallRecord(19, 0, {g, bump(), g})), Print(g), Set(d, CallRecord(19, 0, {half(3), g, bump()})),
          Print(g, d)},
         "108 100 110.5"},
        {{Set(d, CallRecord(20, 0, {d, half(1), bump(), d})), Set(y, CallRecord(15, 0, {y, half(2), zero()})),
          Print(d, y)},
         "-0.25 0b"},
        {{Set(g, CallRecord(19, 0, {g, word(), bump()})), Print(g)}, "error: 进行算术运算不能使用非数值型的数据"},
        {{Set(g, CallRecord(17, 0, {g, zero(), bump()})), Print(g)}, "error: 被除数不能为零"},
        // Into a long and a float, which the callee may change before it is stored, each operand read in its turn.
        {{Set(l, l + bump()), Set(f, bump() - f), Print(l, f, g)}, "1099511627778L -0.5f 100"},
        {{Set(l, wide() - l), Set(f, f * shrink()), Print(l, f), Set(f, shrink() * f), Print(f)},
         "1099511627774L 4.5f 13.5f"},
        {{Set(l, l + (wide() - s)), Set(f, half(4) + d), Print(l, f)}, "2199023222789L 3.5f"},
        {{Set(l, Long(-(1LL << 62) * 2)), Set(l, l + zero()), Set(f, Float(3.0f)), Set(f, f / half(4)), Print(l, f)},
         "-9223372036854775808L 1.5f"},
        {{Set(l, t + bump()), Print(l)}, "error: 文本数据不能与其它类型的数据相加"},
        {{Set(f, f + word()), Print(f)}, "error: 进行算术运算不能使用非数值型的数据"},
        {{Set(l, l / zero()), Print(l)}, "error: 被除数不能为零"},
        {{Set(f, none() * f), Print(f)}, "error 20014"},
        // A long beside a whole number, on either side, exact where the doubles are, and rounded as they round beyond
        // 2 to the 53rd.
        {{Set(l, shrink() - l), Print(l), Set(l, l * shrink()), Print(l)}, "-1099511627774L -3298534883322L"},
        {{Set(l, Long((1LL << 53) - 2)), Set(l, l + shrink()), Print(l), Set(l, Long(-(1LL << 53))),
          Set(l, l - shrink()), Print(l), Set(l, Long((1LL << 53) - 1)), Set(l, shrink() * l), Print(l)},
         "9007199254740992L -9007199254740996L 27021597764222972L"},
        // A calculation with a call within, whose operands are read in their turn around the call.
        {{Set(f, (bump() - g) * f), Print(f, g)}, "-148.5f 100"},
        {{Set(l, (g - bump()) + l), Set(f, g * shrink() + f), Print(l, f)}, "1099511627783L 304.5f"},
        {{Set(l, (wide() + 1) - l), Set(g, d - (half(3) * s)), Print(l, g)}, "1099511627775L -49149"},
        {{Set(f, (t + bump()) * f), Print(f)}, "error: 文本数据不能与其它类型的数据相加"},
        {{Set(l, l + (g + word())), Print(l)}, "error: 进行算术运算不能使用非数值型的数据"},
        {{Set(f, f * (g / zero())), Print(f)}, "error: 被除数不能为零"},
        {{Set(l, l - (none() - 1)), Print(l)}, "error 20014"},
    };
    ExpectEachAfter(program, setUp, cases);
}

// A call combined with a variable, either first, stored into a variable of each number type or returned by a
// subroutine of ints or doubles, agrees with the operator commands of the general library: for each operation and
// each number type on either side, with -0, infinities, a NaN, results beyond the ints and the narrow types' wrapping.
// A divisor of 0 fails as the test above tells.
TEST(Subroutines, CallsCombinedAgreeWithTheCommands) {
    const std::pair<TypeCode, std::vector<double>> kinds[] = {
        {kIntType, {0, 7, -3, 2147483647}},
        {kDoubleType, {-0.0, 1.5, INFINITY, NAN, 1e308, 4294967296.0}},
        {kShortType, {-300}},
        {kByteType, {200}},
        {kLongType, {1099511627776.0, -9223372036854775808.0}},
        {kFloatType, {0.1}},
    };
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    std::vector<Expr> targets;
    for (const TypeCode type : {kIntType, kDoubleType, kShortType, kByteType, kLongType, kFloatType})
        targets.push_back(program.Global(type));
    Block block;
    for (const auto& [type, numbers] : kinds) {
        const Expr given = program.Global(type);
        Sub& giving = program.AddSub(type);
        giving.Body(Return(given));
        for (const auto& [otherType, others] : kinds) {
            const Expr other = program.Global(otherType);
            for (const Id command : {15, 16, 17, 18, 19, 20}) {
                for (const bool isCallFirst : {true, false}) {
                    const auto calculated = [&](std::uint16_t library) {
                        return CallRecord(command, library,
                                          isCallFirst ? std::vector{giving(), other} : std::vector{other, giving()});
                    };
                    Block shown;
                    for (const Expr& target : targets) {
                        shown += {Set(target, calculated(0)), Print(target), Set(target, calculated(general)),
                                  Print(target)};
                    }
                    for (const TypeCode returned : {kIntType, kDoubleType}) {
                        shown += {Print(program.AddSub(returned).Body(Return(calculated(0)))()),
                                  Print(program.AddSub(returned).Body(Return(calculated(general)))())};
                    }
                    const bool divides = command >= 16 && command <= 18;
                    for (const double number : numbers) {
                        for (const double otherNumber : others) {
                            if (divides && (isCallFirst ? otherNumber : number) == 0) continue;
                            block += {Set(given, Double(number)), Set(other, Double(otherNumber))};
                            block += shown;
                        }
                    }
                }
            }
        }
    }
    ExpectPairsAgree(program, block, 10000);
}

// A call of a subroutine combined with another number into a long or a float that is a local, a parameter by value or
// one by reference that names a local, a global or an element, which the call changes before it is stored, agrees with
// the commands: longs past the doubles' exact ints on both sides, past the longs, floats that are NaN or leave the
// floats, and a divisor of 0.
TEST(Subroutines, CallsCombinedIntoLongsAndFloatsAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr gl = program.Global(kLongType), gf = program.Global(kFloatType), longs = program.Global(kLongType, {2}),
               floats = program.Global(kFloatType, {2}), given = program.Global(kLongType),
               real = program.Global(kFloatType);
    Sub& wide = program.AddSub(kLongType);
    wide.Body({Set(gl, gl + 1), Set(longs[1], Long(-2)), Return(given)});
    Sub& single = program.AddSub(kFloatType);
    single.Body({Set(gf, gf * 2), Set(floats[1], Float(0.5f)), Return(real)});
    Sub& whole = program.AddSub(kIntType);
    whole.Body({Set(gl, Long(3)), Set(gf, Float(-1.5f)), Return(0)});
    std::vector<Block> quick, commanded;
    for (const Id command : {15, 16, 17, 18, 19, 20}) {
        for (const bool isCallFirst : {true, false}) {
            const auto make = [&](int library) {
                Sub& by = program.AddSub();
                const Expr l = by.Param(kLongType, kByRef), f = by.Param(kFloatType, kByRef),
                           kept = by.Param(kLongType), floated = by.Param(kFloatType), own = by.Local(kLongType),
                           mine = by.Local(kFloatType);
                Block body = {Set(own, kept), Set(mine, floated)};
                const auto combined = [&](const Expr& target, const Expr& call) {
                    const Expr calculated =
                        CallRecord(command, static_cast<std::uint16_t>(library),
                                   isCallFirst ? std::vector{call, target} : std::vector{target, call});
                    body += Block{Set(target, calculated), Print(target)};
                };
                for (const Expr& target : {l, f, kept, floated, own, mine}) {
                    for (Sub* sub : {&wide, &single, &whole}) combined(target, (*sub)());
                }
                body += Block{Print(gl, gf, longs[1], floats[1])};
                by.Body(body);
                return Block{by(gl, gf, gl, gf), by(longs[1], floats[1], longs[1], floats[1]), Print(gl, gf)};
            };
            quick.push_back(make(0));
            commanded.push_back(make(general));
        }
    }
    const std::int64_t kExact = std::int64_t{1} << 53;
    const Block values[] = {
        {Set(gl, Long(kExact + 1)), Set(given, Long(kExact + 3)), Set(gf, Float(3.0e38f)),
         Set(real, Float(16'777'217.0f)), Set(longs[1], Long(kExact)), Set(floats[1], Float(0.1f))},
        {Set(gl, Long(std::numeric_limits<std::int64_t>::max())), Set(given, Long(2)),
         Set(gf, Float(std::numeric_limits<float>::quiet_NaN())), Set(real, Float(-0.0f)),
         Set(longs[1], Long(std::numeric_limits<std::int64_t>::min())), Set(floats[1], Float(1e-45f))},
        {Set(gl, Long(-7)), Set(given, Long(0)), Set(gf, Float(2.5f)), Set(real, Float(0.0f)), Set(longs[1], Long(5)),
         Set(floats[1], Float(-3.0e38f))},
    };
    for (const Block& setUp : values) ExpectBlocksAgree(program, setUp, quick, commanded);
}

// A calculation of two that holds a call of a subroutine, combined with another operand and stored into a number
// variable (`sum + (rate(k) - fee)`, `count * share(k) - base`), agrees with the operator commands: each
// operation outside it and within it, the call and the calculation on either side, beside locals, an element and
// members of each number type, into globals of each number type, with results beyond the ints and the longs, floats
// rounded and the narrow types' wrapping.
TEST(Subroutines, CalculationsWithACallCombinedAgreeWithTheCommands) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    RecordType& gauge = program.AddRecordType();
    const Id level = gauge.Member(kFloatType), reach = gauge.Member(kLongType);
    const TypeCode types[] = {kIntType, kDoubleType, kLongType, kFloatType, kShortType, kByteType};
    std::vector<Expr> targets, locals;
    for (const TypeCode type : types) targets.push_back(program.Global(type)), locals.push_back(main.Local(type));
    const Expr meter = main.Local(gauge.type), longs = main.Local(kLongType, {2});
    std::vector<Expr> operands = locals;
    operands.insert(operands.end(), {longs[2], meter.Member(level), meter.Member(reach)});
    std::vector<Expr> given;
    std::vector<Sub*> giving;
    for (const TypeCode type : {kIntType, kDoubleType, kLongType, kFloatType}) {
        given.push_back(program.Global(type));
        giving.push_back(&program.AddSub(type).Body(Return(given.back())));
    }
    Block block;
    for (Sub* call : giving) {
        for (std::size_t o = 0; o < operands.size(); ++o) {
            const Expr &beside = operands[o], &within = operands[(o + 4) % operands.size()];
            for (const Id outer : {15, 16, 19, 20}) {
                for (const Id inner : {15, 17, 19, 20}) {
                    for (const bool isCallFirst : {true, false}) {
                        for (const bool isInnerFirst : {true, false}) {
                            // A whole quotient may be 0, which no calculation divides by.
                            if (outer == 16 && inner == 17 && !isInnerFirst) continue;
                            const auto calculated = [&](std::uint16_t library) {
                                const Expr calculation = CallRecord(
                                    inner, library,
                                    isCallFirst ? std::vector{(*call)(), within} : std::vector{within, (*call)()});
                                return CallRecord(
                                    outer, library,
                                    isInnerFirst ? std::vector{calculation, beside} : std::vector{beside, calculation});
                            };
                            for (const Expr& target : targets) {
                                block += {Set(target, calculated(0)), Print(target),
                                          Set(target, calculated(static_cast<std::uint16_t>(general))), Print(target)};
                            }
                        }
                    }
                }
            }
        }
    }
    // No divisor is 0, nor a sum or a difference of a call's number and an operand; each set gives the calls'
    // numbers, then the locals', the element's and the members'.
    const auto values = [&](int i, double r, std::int64_t l, float f, std::vector<Expr> numbers) {
        Block made = {Set(given[0], i), Set(given[1], Double(r)), Set(given[2], Long(l)), Set(given[3], Float(f))};
        for (std::size_t n = 0; n < numbers.size(); ++n) made += Set(operands[n], numbers[n]);
        return made;
    };
    const std::int64_t kExact = std::int64_t{1} << 53;
    const Block sets[] = {
        values(3, 0.25, -(std::int64_t{1} << 62), 0.1f,
               {7, Double(1.5), Long(std::int64_t{1} << 40), Float(0.3f), Short(-300), Byte(200), Long(kExact + 1),
                Float(2.5f), Long(-7)}),
        values(2147483647, NAN, 3, 3.0e38f,
               {-5, Double(1e308), Long(kExact + 1), Float(16'777'217.0f), Short(32767), Byte(1), Long(-4),
                Float(-1.5f), Long(std::numeric_limits<std::int64_t>::max())}),
        values(
            -3, 4294967296.0, kExact + 3, -1.5f,
            {2147483647, Double(-0.5), Long(5), Float(-3.0e38f), Short(1), Byte(255), Long(2), Float(1e-30f), Long(9)}),
    };
    for (const Block& setUp : sets) {
        Block run = setUp;
        run += block;
        ExpectPairsAgree(program, run, 1000);
    }
}

// A call combined in an assignment finds its target and its other operand where they lie in the running call's frame,
// locals and parameters alike, each apart from the other; a parameter by reference is the caller's variable, which the
// call may change before the operand is read or the target stored.
TEST(Subroutines, CallsCombinedFindLocalsAndParametersWhereTheyLie) {
    Program program;
    const Expr g = program.Global(kIntType), d = program.Global(kDoubleType);
    Sub& shift = program.AddSub(kIntType);
    shift.Body({Set(g, g + 100), Set(d, d * 2), Return(1)});
    Sub& half = program.AddSub(kDoubleType);
    const Expr n = half.Param(kIntType);
    half.Body(Return(n * 0.5));
    Sub& sum = program.AddSub();
    const Expr total = sum.Param(kIntType, kByRef), scale = sum.Param(kDoubleType, kByRef), step = sum.Param(kIntType);
    const Expr k = sum.Local(kIntType), x = sum.Local(kDoubleType), s = sum.Local(kShortType);
    sum.Body({Set(total, total + shift()), Set(scale, shift() - scale), Print(total, scale), Set(k, 7), Set(x, 1.5),
              Set(s, 3), Set(k, k + shift()), Set(x, half(3) * x), Set(s, step - half(1)), Set(x, k - half(5)),
              Set(k, half(4) / x), Set(step, step * shift()), Print(k, x, s, step)});
    EXPECT_EQ(Summary(program.Run({Set(g, 5), Set(d, 2.0), sum(g, d, 4), Print(g, d)})),
              "106 -7.0 0 5.5 3s 4 306 -28.0");
}

// A text parameter taken by value holds the text that it is given, from a literal, a variable of the caller, a
// parameter by reference or an element, and its changes stay its own; one by reference changes the caller's. A number
// is refused as before.
TEST(Subroutines, TextParametersTakeTheirTextsAsCopies) {
    Program program;
    const Expr log = program.Global(kTextType), number = program.Global(kIntType);
    Sub& note = program.AddSub(kIntType);
    const Expr piece = note.Param(kTextType);
    note.Body({Set(log, log + piece), Set(piece, piece + "!"), Print(piece), Return(Cmd("取文本长度", log))});
    Sub& onto = program.AddSub();
    const Expr into = onto.Param(kTextType, kByRef);
    onto.Body(Set(into, into + "?"));
    Sub& caller = program.AddSub();
    const Expr held = caller.Param(kTextType, kByRef), own = caller.Local(kTextType),
               texts = caller.Local(kTextType, {2});
    caller.Body({Set(own, "own"), Set(texts[2], "two"), Print(note("abc"), note(own), note(held), note(texts[2])),
                 Print(note(log)), onto(own), onto(held), Print(own, held, texts[2])});
    EXPECT_EQ(Summary(program.Run({Set(log, ""), caller(log), Print(log)})),
              R"("abc!" "own!" "abcown!" "two!" 3 6 12 15 "abcownabcowntwo!" 30 "own?" )"
              R"("abcownabcowntwoabcownabcowntwo?" "two" "abcownabcowntwoabcownabcowntwo?")");
    EXPECT_EQ(Summary(program.Run({Set(number, 42), Print(note(number))}, {.mayFail = true})), "error 20026");
}

// A text parameter taken by value given an element or a text member holds the text found there, by a number or an int
// index, by two indexes, along a record's path or of an element of records, and neither its changes nor the callee's
// changes of what it was given reach the other. An index out of range, a record that is not of its declared type and a
// number take the general road, which tells its own errors.
TEST(Subroutines, TextParametersTakeElementsAndMembersAsCopies) {
    Program program;
    const TextPlaces places(program);
    const auto& [person, name, age, words, grid, who, people, stranger, k, d] = places;
    Sub& mark = program.AddSub(kIntType);
    const Expr piece = mark.Param(kTextType);
    mark.Body({Set(words[2], words[2] + "?"), Set(grid[2][1], grid[2][1] + "?"), Set(who.Member(name), "changed"),
               Set(people[2].Member(name), people[2].Member(name) + "?"), Set(piece, piece + "!"), Print(piece),
               Return(Cmd("取文本长度", piece))});
    const Block set = places.Filled("abc", "中文");
    const Block after = Print(words[2], grid[2][1], who.Member(name), people[2].Member(name));
    const std::pair<Expr, const char*> cases[] = {
        {mark(words[k]), R"("abc!" 4 "abc?" "xyz?" "changed" "pq?")"},
        {mark(words[d]), R"("abc!" 4 "abc?" "xyz?" "changed" "pq?")"},
        {mark(grid[k][1]), R"("xyz!" 4 "abc?" "xyz?" "changed" "pq?")"},
        {mark(who.Member(name)), R"("中文!" 5 "abc?" "xyz?" "changed" "pq?")"},
        {mark(people[k].Member(name)), R"("pq!" 3 "abc?" "xyz?" "changed" "pq?")"},
        {mark(words[1]), R"("!" 1 "abc?" "xyz?" "changed" "pq?")"},
        {mark(words[4]), "error 20063"},
        {mark(people[k - 2].Member(name)), "error 20073"},
        {mark(who.Member(age)), "error 20026"},
    };
    for (const auto& [call, shown] : cases)
        EXPECT_EQ(Summary(program.Run({set, Print(call), after}, {.mayFail = true})), shown) << shown;
    EXPECT_EQ(
        Summary(program.Run({set, Set(people[1], stranger), Print(mark(people[1].Member(name)))}, {.mayFail = true})),
        "error 20026");
    // The same among arguments of other kinds, each into its own parameter.
    Sub& among = program.AddSub(kIntType);
    const Expr first = among.Param(kTextType), count = among.Param(kIntType), second = among.Param(kTextType),
               truth = among.Param(kLogicalType);
    among.Body({Print(first, count, second, truth), Return(count)});
    EXPECT_EQ(Summary(program.Run({set, Print(among(grid[k][1], k, words[k], k > 1)),
                                   Print(among(who.Member(name), k + 1, people[k].Member(name), k < 1))})),
              R"("xyz" 2 "abc" true 2 "中文" 3 "pq" false 3)");
}

// A text that a subroutine's 返回 joins, read at once by a command, is what the same join gives there: at each length
// about what a short text's room holds, of characters of one byte and of two, from a 返回 whose join holds a call, and
// given on to another such call. The call is made once where the command's next argument takes the general road. One
// of another type refuses it, and one that returns nothing fails.
TEST(Subroutines, ReturnedJoinsReadByCommandsAgreeWithTheJoins) {
    Program program;
    Sub& bracket = program.AddSub(kTextType);
    const Expr word = bracket.Param(kTextType);
    bracket.Body(Return("<" + word + ">"));
    Sub& around = program.AddSub(kTextType);
    const Expr inner = around.Param(kTextType);
    around.Body(Return(bracket(inner) + "!"));
    Sub& main = program.Main();
    const Expr text = main.Local(kTextType);
    Block block;
    std::string expected;
    const std::pair<int, const char*> lengths[] = {{0, "a"}, {29, "a"}, {30, "a"}, {31, "a"}, {15, "中"}, {14, "中"}};
    for (const auto& [count, piece] : lengths) {
        block +=
            {Set(text, Cmd("取重复文本", count, piece)),
             Print(Cmd("取文本长度", bracket(text)), Cmd("取文本右边", bracket(text), 3),
                   Cmd("取文本长度", around(text)), Cmd("取文本长度", bracket(Cmd("取文本左边", bracket(text), 3))),
                   Cmd("取文本中间", bracket(text), 2, 2) == Cmd("取文本中间", "<" + text + ">", 2, 2))};
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += piece;
        const std::string joined = "<" + repeated + ">";
        const std::size_t size = joined.size(), right = std::min<std::size_t>(size, 3);
        expected += std::to_string(size) + " \"" + joined.substr(size - right) + "\" " + std::to_string(size + 1) +
                    " " + std::to_string(right + 2) + " true ";
    }
    EXPECT_EQ(Summary(program.Run(block)) + " ", expected);

    const Expr calls = program.Global(kIntType), real = main.Local(kDoubleType);
    Sub& counted = program.AddSub(kTextType);
    const Expr seen = counted.Param(kTextType);
    counted.Body({Set(calls, calls + 1), Return("<" + seen + ">")});
    EXPECT_EQ(Summary(program.Run({Set(real, 2), Print(Cmd("取文本右边", counted("ab"), real), calls),
                                   Print(Cmd("取文本右边", counted(Cmd("取重复文本", 40, "a")), real), calls)})),
              R"("b>" 1 "a>" 2)");

    Sub& wrong = program.AddSub(kIntType);
    const Expr given = wrong.Param(kTextType);
    wrong.Body(Return(given + "x"));
    Sub& none = program.AddSub(kTextType);
    const Expr ignored = none.Param(kTextType);
    none.Body(Set(ignored, ignored + "x"));
    EXPECT_EQ(Summary(program.Run(Print(Cmd("取文本长度", wrong("a"))), {.mayFail = true})), "error 20057");
    EXPECT_EQ(Summary(program.Run(Print(Cmd("取文本长度", none("a"))), {.mayFail = true})), "error 20014");
}

// A text that a command makes, returned by a subroutine from a parameter or a member and read at once or stored, is
// what the command makes: about what a short text's room holds, of characters of one byte and of two (whose second
// byte no change of case touches), an empty one, and one that ends at a NUL. One of another type refuses it.
TEST(Subroutines, ReturnedTextsOfCommandsAreWhatTheCommandsMake) {
    Program program;
    RecordType& label = program.AddRecordType();
    const Id caption = label.Member(kTextType);
    Sub& lowered = program.AddSub(kTextType);
    const Expr word = lowered.Param(kTextType);
    lowered.Body(Return(Cmd("到小写", word)));
    Sub& raised = program.AddSub(kTextType);
    const Expr given = raised.Param(kTextType), sign = raised.Local(label.type);
    raised.Body({Set(sign.Member(caption), given), Return(Cmd("到大写", sign.Member(caption)))});
    Sub& repeated = program.AddSub(kTextType);
    const Expr times = repeated.Param(kIntType), piece = repeated.Param(kTextType);
    repeated.Body(Return(Cmd("取重复文本", times, piece)));
    Sub& main = program.Main();
    const Expr text = main.Local(kTextType), kept = main.Local(kTextType);
    const struct {
        int count;
        const char* piece;
        std::string lower, upper;
    } cases[] = {
        {0, "a", "", ""},
        {1, "MiXed 丄Z", "mixed 丄z", "MIXED 丄Z"},
        {31, "Q", std::string(31, 'q'), std::string(31, 'Q')},
        {32, "Q", std::string(32, 'q'), std::string(32, 'Q')},
        {33, "Q", std::string(33, 'q'), std::string(33, 'Q')},
        {16, "中", "", ""},
        {3, "aB丄", "ab丄ab丄ab丄", "AB丄AB丄AB丄"},
    };
    for (const auto& [count, piece, lower, upper] : cases) {
        std::string same;
        for (int i = 0; i < count; ++i) same += piece;
        const std::string small = lower.empty() ? same : lower, large = upper.empty() ? same : upper;
        const Block block = {Set(text, repeated(count, piece)),
                             Print(lowered(text), Cmd("取文本长度", lowered(text)), raised(text) == large.c_str(),
                                   Cmd("取文本右边", raised(text), 2)),
                             Set(kept, lowered(text)), Print(kept == small.c_str())};
        const std::string right = large.substr(large.size() - std::min<std::size_t>(large.size(), 2));
        EXPECT_EQ(Summary(program.Run(block)),
                  "\"" + small + "\" " + std::to_string(small.size()) + " true \"" + right + "\" true")
            << count << piece;
    }

    Sub& character = program.AddSub(kTextType);
    const Expr code = character.Param(kIntType);
    character.Body(Return(Cmd("字符", code)));
    Sub& wrong = program.AddSub(kIntType);
    const Expr refused = wrong.Param(kTextType);
    wrong.Body(Return(Cmd("到小写", refused)));
    EXPECT_EQ(Summary(program.Run({Set(kept, character(0)), Print(Cmd("取文本长度", character(0)), kept == "",
                                                                  character(66), Cmd("取文本长度", character(66)))})),
              R"(0 true "B" 1)");
    EXPECT_EQ(Summary(program.Run(Print(Cmd("取文本长度", wrong("A"))), {.mayFail = true})), "error 20057");
}

// A change of case that a subroutine returns from an element or a parameter and that is read at once, as a
// comparison's first operand or second or as a command's first argument, is the text that the command makes, stored
// as it is: texts that fit a short text's room and that do not, characters whose second byte is a letter, and one that
// holds a NUL.
TEST(Subroutines, ChangesOfCaseReturnedAndReadAtOnceAreWhatTheCommandsMake) {
    Program program;
    const Expr words = program.Global(kTextType, {1});
    Sub& main = program.Main();
    const Expr kept = main.Local(kTextType);
    const Expr texts[] = {"MiXed 丄Z",
                          "",
                          "丄a中B",
                          Cmd("取重复文本", 16, "Qa"),
                          Cmd("取重复文本", 33, "a"),
                          Cmd("取重复文本", 11, "aB丄"),
                          Cmd("到文本", Bytes{'A', 0, 'b'})};
    for (const char* name : {"到小写", "到大写"}) {
        Sub& fromElement = program.AddSub(kTextType);
        const Expr k = fromElement.Param(kIntType);
        fromElement.Body(Return(Cmd(name, words[k])));
        Sub& fromParameter = program.AddSub(kTextType);
        const Expr given = fromParameter.Param(kTextType);
        fromParameter.Body(Return(Cmd(name, given)));
        Block block;
        std::string expected;
        for (const Expr& text : texts) {
            // A call's result stored into a variable is made by the command.
            block += {Set(words[1], text), Set(kept, fromElement(1)),
                      Print(fromElement(1) == kept, kept == fromParameter(words[1]),
                            Cmd("取文本左边", fromParameter(words[1]), 50) == kept,
                            Cmd("取文本长度", fromElement(1)) == Cmd("取文本长度", kept), fromParameter(kept) != kept)};
            expected += std::string(expected.empty() ? "" : " ") + "true true true true false";
        }
        block += {Set(words[1], "MiXed 丄Z"), Print(fromElement(1) == "mixed 丄z", fromElement(1) == "MIXED 丄Z")};
        const bool lowers = name == std::string("到小写");
        EXPECT_EQ(Summary(program.Run(block)), expected + (lowers ? " true false" : " false true")) << name;
    }
}

// A 返回 of a calculation whose first or last operand is a call gives what the same calculation gives where it is
// printed: whatever the types, operations and number of operands, calls made in order, and the same errors; what the
// subroutine's type refuses fails.
TEST(Subroutines, ReturnedCalculationsOfCallsAgreeWithTheCalculations) {
    Program program;
    const Expr order = program.Global(kIntType), word = program.Global(kTextType);
    Sub& fib = program.AddSub(kIntType);
    const Expr n = fib.Param(kIntType);
    fib.Body({If(n < 2, Return(n)), Return(fib(n - 1) + fib(n - 2))});
    Sub& factorial = program.AddSub(kDoubleType);
    const Expr k = factorial.Param(kDoubleType);
    factorial.Body({If(k <= 1, Return(1)), Return(k * factorial(k - 1))});
    // Each call leaves its digit in `order`.
    Sub& mark = program.AddSub(kIntType);
    const Expr m = mark.Param(kIntType);
    mark.Body({Set(order, order * 10 + m), Return(m)});
    Sub& half = program.AddSub(kDoubleType);
    const Expr h = half.Param(kDoubleType);
    half.Body({Set(order, order * 10 + 9), Return(h / 2)});
    Sub& named = program.AddSub(kTextType);
    named.Body(Return(word));
    Sub& nothing = program.AddSub();
    nothing.Body(Set(order, order + 1));

    struct Case {
        Expr calculation;
        TypeCode type;
        const char* refused = nullptr;
    };
    const Case cases[] = {
        {fib(15) + 0, kIntType},
        {factorial(10) * 1, kDoubleType},
        {mark(3) - mark(5), kIntType},
        {Cmd("相加", mark(1), 2, mark(3)), kIntType},
        {Cmd("相乘", 4, order, mark(2)), kIntType},
        {mark(2) * 3 - mark(4), kIntType},
        {mark(7) / mark(2), kIntType},
        {mark(7) % mark(2), kDoubleType},
        {Cmd("整除", mark(7), mark(2)), kIntType},
        {mark(7) / mark(0), kIntType},
        {half(3) + mark(1), kDoubleType},
        {half(3) * half(1), kIntType},
        {mark(1) + half(0.5), kShortType},
        {Byte(200) + mark(100), kByteType},
        {mark(2147483647 % 10) + 2147483647, kIntType},
        {named() + mark(1), kIntType},
        {mark(1) + named(), kIntType},
        {named() + named(), kTextType},
        {named() + named(), kIntType, "error 20057"},
        {mark(1) + 1, kTextType, "error 20057"},
        {nothing() + mark(1), kIntType},
        {mark(1) + nothing(), kIntType},
        {mark(1) + true, kIntType},
        {Cmd("取文本长度", word) + 1, kIntType},
        {mark(4) * Cmd("取文本长度", word), kIntType},
        {Cmd("寻找文本", word, "w", Omitted(), false) + 2147483647, kIntType},
        {Cmd("取文本长度", named()) - mark(6), kShortType},
        {Cmd("求平方根", 6.25) * mark(3), kDoubleType},
        {Cmd("取文本长度", word) + 1, kTextType, "error 20057"},
        {Cmd("取文本长度", Cmd("取文本中间", word, "x", 1)) + mark(1), kIntType},
    };
    for (const auto& [calculation, type, refused] : cases) {
        const Block setUp = {Set(order, 0), Set(word, "w")};
        Block returned = setUp, printed = setUp;
        returned += {Print(program.AddSub(type).Body(Return(calculation))()), Print(order)};
        printed += {Print(calculation), Print(order)};
        const std::string expected = refused ? refused : Summary(program.Run(printed, {.mayFail = true}));
        EXPECT_EQ(Summary(program.Run(returned, {.mayFail = true})), expected) << expected;
    }
    EXPECT_EQ(Summary(program.Run(Print(fib(20), factorial(20)))), "6765.0 2.432902008177e+018");
}

// Longs that calls give are calculated with as the commands of the general library calculate them, on their doubles:
// two calls returned, printed and stored, a call beside a long variable and beside a double, either way round, at the
// ends of what ints, doubles and longs hold.
TEST(Subroutines, LongsThatCallsGiveAgreeWithTheCommands) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    const std::int64_t longs[] = {0, -7, 46341, 2147483647, 2147483648, -2147483649, kExact + 1, INT64_MAX, INT64_MIN};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& main = program.Main();
    const Expr a = main.Local(kLongType), b = program.Global(kLongType), stored = main.Local(kDoubleType);
    Sub& given = program.AddSub(kLongType);
    const Expr x = given.Param(kLongType);
    given.Body(Return(x));
    Block block;
    for (const int command : {15, 16, 17, 18, 19, 20}) {
        Sub& returning = program.AddSub(kLongType);
        const Expr p = returning.Param(kLongType), q = returning.Param(kLongType);
        returning.Body(Return(CallRecord(command, 0, {given(p), given(q)})));
        const auto both = [&](const Expr& left, const Expr& right, const Expr& generalLeft, const Expr& generalRight) {
            const Expr commanded = CallRecord(command, general, {generalLeft, generalRight});
            return Block{Print(CallRecord(command, 0, {left, right}), commanded),
                         Set(stored, CallRecord(command, 0, {left, right})), Print(stored, commanded)};
        };
        for (std::size_t i = 0; i < std::size(longs); ++i) {
            const std::int64_t divisor = longs[(i + 4) % std::size(longs)];
            if (command >= 16 && command <= 18 && (divisor == 0 || longs[i] == 0)) continue;
            block += {Set(a, Long(longs[i])), Set(b, Long(divisor)),
                      Print(returning(a, b), CallRecord(command, general, {a, b}))};
            block += both(given(a), given(b), a, b);
            block += both(given(a), b, a, b);
            block += both(b, given(a), b, a);
            block += both(given(a), 2.5, a, 2.5);
        }
    }
    ExpectPairsAgree(program, block, 400);
}

// A 返回 of three reads combined by two operations, the first two first (`a * b - c`) or the last two (`a - b * c`),
// gives what the same calculation gives where it is printed, and so does a number variable that stores it: for each
// pair of operations, with an int among the doubles, whole results, and a division by 0 that goes to the command.
TEST(Subroutines, ReturnedThreeReadsAgreeWithTheCalculation) {
    Program program;
    const Expr stored = program.Global(kDoubleType);
    const char* const operations[] = {"相乘", "相除", "相加", "相减"};
    for (const char* first : operations) {
        for (const char* second : operations) {
            for (const bool isLastTwoFirst : {false, true}) {
                const auto combined = [&](const Expr& a, const Expr& b, const Expr& c) {
                    return isLastTwoFirst ? Cmd(second, a, Cmd(first, b, c)) : Cmd(second, Cmd(first, a, b), c);
                };
                Sub& returning = program.AddSub(kDoubleType);
                const Expr ra = returning.Param(kDoubleType), rb = returning.Param(kIntType),
                           rc = returning.Param(kDoubleType);
                returning.Body(Return(combined(ra, rb, rc)));
                Sub& printing = program.AddSub();
                const Expr pa = printing.Param(kDoubleType), pb = printing.Param(kIntType),
                           pc = printing.Param(kDoubleType);
                printing.Body({Print(combined(pa, pb, pc)), Set(stored, combined(pa, pb, pc)), Print(stored)});
                for (const auto& [a, b, c] : {std::tuple{7.5, 2, 0.25}, {3.0, 4, 2.0}, {-1.5, 0, 2.5}, {6.0, 3, 0.0}}) {
                    const std::string expected = Summary(program.Run({printing(a, b, c)}, {.mayFail = true}));
                    const Block returned = {Print(returning(a, b, c)), Set(stored, returning(a, b, c)), Print(stored)};
                    EXPECT_EQ(Summary(program.Run(returned, {.mayFail = true})), expected)
                        << first << " " << second << " " << isLastTwoFirst << " " << a << " " << b << " " << c;
                }
            }
        }
    }
}

// A 返回 of a calculation of ints of no shape of its own, four parameters combined and bit commands combined, agrees
// with the copy returned the same way, where the ints hold what it gives and where a sum leaves them.
TEST(Subroutines, ReturnedStepsOfIntsAgreeWithTheCommands) {
    constexpr Id kAndBits = 49, kXorBits = 51;
    BesideACopy beside;
    const auto shapes = [&](const CommandsOf& of, const Expr& a, const Expr& b, const Expr& c, const Expr& d) {
        return std::vector<Expr>{of(kSubtract, of(kSubtract, of(kAdd, a, b), c), d),
                                 of(kSubtract, of(kXorBits, {of(kAndBits, {a, b}), c}), d)};
    };
    const auto returning = [&](const CommandsOf& of, std::size_t shape) -> Sub& {
        Sub& sub = beside.program.AddSub(kDoubleType);
        const Expr a = sub.Param(kIntType), b = sub.Param(kIntType), c = sub.Param(kIntType), d = sub.Param(kIntType);
        return sub.Body(Return(shapes(of, a, b, c, d)[shape]));
    };
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const int numbers[][4] = {{7, 12, 3, -2}, {kMost, 1, 0, 0}, {kLeast, 0, 1, 5}, {kMost, kMost, kLeast, kLeast}};
    Block block;
    for (std::size_t shape = 0; shape < 2; ++shape) {
        Sub &ours = returning(beside.ours, shape), &copied = returning(beside.copied, shape);
        for (const auto& [a, b, c, d] : numbers) block += Print(ours(a, b, c, d), copied(a, b, c, d));
    }
    ExpectPairsAgree(beside.program, block, 15);
}

// A 返回 of a calculation on doubles of each shape that has a run of its own (`a * 0.5`, `a - b`, `k / a`,
// `a + b * k`, `k * 0.5`, `a - k`, `k + k`, `2.5 / b`), from a subroutine of each number type, and of a comparison of
// them from a logical one, agrees with the general library's command returned the same way, printed and stored into a
// variable of each number type: with -0, infinities, a NaN, whole results and results beyond the ints. A comparison
// returned as a number fails as the command's does.
TEST(Subroutines, ReturnedCalculationsOnDoublesAgreeWithTheCommands) {
    struct Shape {
        Expr (*calculated)(Id command, std::uint16_t library, const Expr& a, const Expr& b, const Expr& k);
        double (*divisor)(double a, double b, int k);
    };
    const Shape shapes[] = {
        {[](Id command, std::uint16_t library, const Expr& a, const Expr&, const Expr&) {
             return CallRecord(command, library, {a, 0.5});
         },
         [](double, double, int) { return 0.5; }},
        {[](Id command, std::uint16_t library, const Expr& a, const Expr& b, const Expr&) {
             return CallRecord(command, library, {a, b});
         },
         [](double, double b, int) { return b; }},
        {[](Id command, std::uint16_t library, const Expr& a, const Expr&, const Expr& k) {
             return CallRecord(command, library, {k, a});
         },
         [](double a, double, int) { return a; }},
        {[](Id command, std::uint16_t library, const Expr& a, const Expr& b, const Expr& k) {
             return CallRecord(19, library, {a, CallRecord(command, library, {b, k})});
         },
         [](double, double, int k) { return double(k); }},
        {[](Id command, std::uint16_t library, const Expr&, const Expr&, const Expr& k) {
             return CallRecord(command, library, {k, 0.5});
         },
         [](double, double, int) { return 0.5; }},
        {[](Id command, std::uint16_t library, const Expr& a, const Expr&, const Expr& k) {
             return CallRecord(command, library, {a, k});
         },
         [](double, double, int k) { return double(k); }},
        {[](Id command, std::uint16_t library, const Expr&, const Expr&, const Expr& k) {
             return CallRecord(command, library, {k, k});
         },
         [](double, double, int k) { return double(k); }},
        {[](Id command, std::uint16_t library, const Expr&, const Expr& b, const Expr&) {
             return CallRecord(command, library, {2.5, b});
         },
         [](double, double b, int) { return b; }},
    };
    const std::tuple<double, double, int> numbers[] = {{-0.0, 1.5, 3},  {2.5, -0.0, -7}, {INFINITY, 0.25, 2},
                                                       {NAN, 2.0, 1},   {3e9, 1.5, 3},   {6.0, -INFINITY, 4},
                                                       {-1e10, 4.0, -2}};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr x = program.Global(kDoubleType), y = program.Global(kDoubleType), n = program.Global(kIntType);
    std::vector<Expr> targets;
    for (const TypeCode type : {kIntType, kLongType, kFloatType, kDoubleType, kShortType, kByteType})
        targets.push_back(program.Global(type));
    const auto returning = [&](TypeCode type, const Shape& shape, Id command, int library) {
        Sub& sub = program.AddSub(type);
        const Expr a = sub.Param(kDoubleType), b = sub.Param(kDoubleType), k = sub.Param(kIntType);
        return sub.Body(Return(shape.calculated(command, library, a, b, k)))(x, y, n);
    };
    Block block;
    for (const Shape& shape : shapes) {
        for (const Id command : {15, 16, 17, 18, 19, 20, 38, 39, 40, 41, 42, 43}) {
            const bool compares = command >= 38;
            if (compares && &shape == &shapes[3]) continue;  // a logical added to a number
            Block shown;
            for (const TypeCode type : {kIntType, kLongType, kFloatType, kDoubleType, kShortType, kByteType}) {
                if (compares && type != kIntType) continue;
                const TypeCode returned = compares ? kLogicalType : type;
                const Expr ours = returning(returned, shape, command, 0),
                           theirs = returning(returned, shape, command, general);
                shown += {Print(ours), Print(theirs)};
                if (compares) continue;
                for (const Expr& target : targets)
                    shown += {Set(target, ours), Print(target), Set(target, theirs), Print(target)};
            }
            const bool divides = command >= 16 && command <= 18;
            for (const auto& [a, b, k] : numbers) {
                if (divides && shape.divisor(a, b, k) == 0) continue;
                block += {Set(x, Double(a)), Set(y, Double(b)), Set(n, k)};
                block += shown;
            }
        }
    }
    ExpectPairsAgree(program, block, 5000);
    const Expr truth = returning(kDoubleType, shapes[1], 40, 0),
               commanded = returning(kDoubleType, shapes[1], 40, general);
    const std::string failure = Summary(program.Run({Set(x, 1), Set(y, 2), Print(commanded)}, {.mayFail = true}));
    EXPECT_EQ(Summary(program.Run({Set(x, 1), Set(y, 2), Print(truth)}, {.mayFail = true})), failure);
    EXPECT_EQ(failure, "error 20057");
}

// A calculation or comparison of a long, a short or a byte beside an int or another of them, returned by a subroutine,
// agrees with the general library's command returned the same way: inside an int's range and beyond it.
TEST(Subroutines, ReturnedCalculationsOfWholeTypesAgreeWithTheCommands) {
    const std::pair<TypeCode, std::vector<std::int64_t>> kinds[] = {
        {kLongType, {0, -7, 2147483647, -2147483647 - 1, 1LL << 31, -(1LL << 40) - 3}},
        {kShortType, {0, -7, 32767, -32768}},
        {kByteType, {0, 7, 255}},
        {kIntType, {0, -7, 2147483647, -2147483647 - 1}},
    };
    const auto given = [](TypeCode type, std::int64_t value) {
        return type == kLongType ? Long(value) : Expr(static_cast<int>(value));
    };
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Block block;
    std::size_t lines = 0;
    for (const auto& [left, lefts] : kinds) {
        for (const auto& [right, rights] : kinds) {
            if (left == kIntType && right == kIntType) continue;
            for (const Id command : {15, 16, 17, 18, 19, 20, 38, 40, 42}) {
                const auto returning = [&](int library) -> Sub& {
                    Sub& sub = program.AddSub(command >= 38 ? kLogicalType : kLongType);
                    const Expr a = sub.Param(left), b = sub.Param(right);
                    return sub.Body(Return(CallRecord(command, library, {a, b})));
                };
                Sub &ours = returning(0), &theirs = returning(general);
                for (const std::int64_t a : lefts) {
                    for (const std::int64_t b : rights) {
                        if (command >= 16 && command <= 18 && b == 0) continue;
                        block += Print(ours(given(left, a), given(right, b)), theirs(given(left, a), given(right, b)));
                        lines += 2;
                    }
                }
            }
        }
    }
    ExpectPairsAgree(program, block, lines - 1);
}

// A calculation or comparison of a variable declared a long with a whole number of the call's own, returned, and one of
// two such variables given to a long parameter, give what the command gives: where ints hold the longs and what they
// give, and where they do not, at the edges of the ints and beyond.
TEST(Subroutines, CalculationsOfLongVariablesAgreeWithTheCommands) {
    const std::int64_t longs[] = {0, -7, 46341, 2147483647, -2147483647 - 1, 1LL << 31, -(1LL << 40) - 3};
    const int numbers[] = {3, -1, 2147483647, -2147483647 - 1};
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    Sub& held = program.AddSub(kLongType);
    held.Body(Return(held.Param(kLongType)));
    Sub& main = program.Main();
    const Expr a = main.Local(kLongType), b = program.Global(kLongType);
    Block block;
    std::size_t lines = 0;
    for (const Id command : {15, 16, 17, 18, 19, 20, 38, 40, 42}) {
        for (const int number : numbers) {
            const auto returning = [&](int library) -> Sub& {
                Sub& sub = program.AddSub(command >= 38 ? kLogicalType : kLongType);
                return sub.Body(Return(CallRecord(command, library, {sub.Param(kLongType), number})));
            };
            Sub &ours = returning(0), &theirs = returning(general);
            for (const std::int64_t x : longs) {
                block += Print(ours(Long(x)), theirs(Long(x)));
                lines += 2;
            }
        }
        if (command >= 38) continue;
        for (const std::int64_t x : longs) {
            for (const std::int64_t y : longs) {
                if (command >= 16 && command <= 18 && y == 0) continue;
                block += {Set(a, Long(x)), Set(b, Long(y)),
                          Print(held(CallRecord(command, 0, {a, b})), held(CallRecord(command, general, {a, b})))};
                lines += 2;
            }
        }
    }
    ExpectPairsAgree(program, block, lines - 1);
}

// A 返回 of a variable, a number or a calculation of ints ends the call with what it gives, however it is reached: a
// parameter by reference gives what it names, a double or a short what it holds, a sum beyond the ints its double, and
// a 返回 inside a loop ends the loop with the call, whose next call counts anew. A later call of the same subroutine
// that ends with no 返回 gives no value, whatever the last call of its frame returned.
TEST(Subroutines, ReturnedVariablesAndIntsEndTheCall) {
    Program program;
    Sub& named = program.AddSub(kIntType);
    named.Body(Return(named.Param(kIntType, kByRef)));
    Sub& held = program.AddSub(kDoubleType);
    const Expr real = held.Param(kDoubleType), half = held.Param(kShortType), pick = held.Param(kIntType);
    held.Body({If(pick == 1, Return(real)), If(pick == 2, Return(half)), Return(2.5)});
    Sub& sum = program.AddSub(kDoubleType);
    const Expr a = sum.Param(kIntType), b = sum.Param(kIntType);
    sum.Body(Return(a + b));
    Sub& root = program.AddSub(kIntType);
    const Expr limit = root.Param(kIntType), k = root.Local(kIntType);
    root.Body({Count(100, k, If(k * k > limit, Return(k))), Return(-1)});
    const Expr number = program.Global(kIntType);
    EXPECT_EQ(
        Summary(program.Run({Set(number, 41), Print(named(number), held(0.75, 3, 1), held(0.75, -3, 2), held(0, 3, 0)),
                             Print(sum(2147483647, 1), sum(-5, 2)),
                             Print(root(50), root(10), root(20000), Cmd("到文本", root(50)))})),
        "41 0.75 -3s 2.5 2147483648.0 -3.0 8 4 -1 \"8\"");
    Sub& maybe = program.AddSub(kIntType);
    const Expr given = maybe.Param(kIntType), kept = maybe.Local(kIntType);
    maybe.Body({Set(kept, given), If(given > 0, Return(kept)), If(given > -5, Return(given * 2))});
    EXPECT_EQ(Summary(program.Run({Print(maybe(3), maybe(-2)), Print(maybe(-9))}, {.mayFail = true})),
              "3 -4.0 error 20014");
}

TEST(Subroutines, AReferenceKeepsNamingTheCallThatMadeIt) {
    Program program;
    Sub& count = program.AddSub();
    const Expr out = count.Param(kIntType, kByRef), depth = count.Param(kIntType), own = count.Local(kIntType);
    count.Body({If(depth > 0, count(own, depth - 1)), Cmd("连续赋值", own + 1, out)});
    const Expr total = program.Global(kIntType);
    EXPECT_EQ(Summary(program.Run({count(total, 999), Print(total)})), "1000");
}

// A reference parameter whose last call named another variable names the one that this call gives: a local of each
// call of a recursion, a global after a local, and a value of another type than the parameter's as the general road
// binds it, converted or refused, from one call of each place in the body.
TEST(Subroutines, AReferenceBoundAgainNamesTheVariableOfItsCall) {
    Program program;
    const Expr total = program.Global(kIntType);
    Sub& bump = program.AddSub();
    const Expr r = bump.Param(kIntType, kByRef);
    bump.Body(Set(r, r + 1));
    Sub& walk = program.AddSub();
    const Expr depth = walk.Param(kIntType), own = walk.Local(kIntType);
    walk.Body({Set(own, depth * 10), bump(own), If(depth > 0, walk(depth - 1)), bump(own), bump(total), Print(own)});
    Sub& relay = program.AddSub();
    const Expr any = relay.Param(kAnyType);
    relay.Body({bump(any), Print(any)});
    const Outcome outcome =
        program.Run({Set(total, 100), walk(2), walk(1), Print(total), relay(5), relay(2.5), relay(8), relay("7")},
                    {.mayFail = true});
    EXPECT_EQ(Summary(outcome), "2 12 22 2 12 105 6 2.5 9 error 20026");
}

// An array that a parameter names, passed on to another parameter that takes an array, by reference or not, names the
// caller's array on each call, whether each call binds a local, a global or a parameter, and the commands that another
// library edits it by see the same array. A number passed on by reference names the caller's number too.
TEST(Subroutines, ArraysPassedOnNameTheArrayOfTheirCaller) {
    Program program;
    const int general = program.AddLibrary(program.libraries[0].first);
    const Expr shared = program.Global(kIntType, {0});
    Sub& sum = program.AddSub(kIntType);
    const Expr counted = sum.Param(kIntType, kArray), k = sum.Local(kIntType), total = sum.Local(kIntType);
    sum.Body({Count(Cmd("取数组成员数", counted), k, Set(total, total + counted[k])), Return(total)});
    Sub& grow = program.AddSub();
    const Expr into = grow.Param(kIntType, kByRef | kArray), n = grow.Param(kIntType),
               seen = grow.Param(kIntType, kByRef);
    grow.Body({If(n > 0, {CallRecord(59, general, {into, n}), Cmd("加入成员", into, n * 10), Set(seen, seen + 1),
                          grow(into, n - 1, seen)}),
               Print(sum(into))});
    Sub& outer = program.AddSub();
    const Expr first = outer.Local(kIntType, {0}), second = outer.Local(kIntType, {1}), turns = outer.Local(kIntType);
    outer.Body({grow(first, 2, turns), grow(second, 1, turns), grow(shared, 1, turns), grow(first, 1, turns),
                Print(first, second, shared, turns)});
    EXPECT_EQ(Summary(program.Run(outer())), "33 33 33 11 11 11 11 44 44 [2, 20, 1, 10, 1, 10] [0, 1, 10] [1, 10] 5");
    // An array of another type is bound as the first call of all binds it, after one of the parameter's type too.
    const Expr reals = program.Global(kDoubleType, {1}), number = program.Global(kIntType);
    const std::string alone = Summary(program.Run({grow(reals, 1, number)}, {.mayFail = true}));
    EXPECT_EQ(Summary(program.Run({grow(shared, 1, number), grow(reals, 1, number)}, {.mayFail = true})),
              "11 11 " + alone);
}

TEST(Subroutines, CallsFailWithTheirOwnErrors) {
    Program program;
    const Expr pointer = program.Global(kSubPointerType), number = program.Global(kIntType),
               text = program.Global(kTextType), wide = program.Global(kLongType);
    Sub &twice = program.AddSub(kDoubleType), &endless = program.AddSub();
    twice.Body(Return(twice.Param(kIntType)));
    endless.Body(endless());
    const auto giving = [&](TypeCode type, const Expr& value) { return program.AddSub(type).Body(Return(value))(); };
    const auto through = [](const Expr& object) { return CallRecord(0, 0xFFFC, {4}, &object); };
    Expr deep = 1;
    for (int i = 0; i < 300; ++i) deep = Cmd("负", deep);
    Bytes bottomless(200'000, 31);

    const std::pair<Block, const char*> cases[] = {
        {{Set(pointer, twice.Pointer()), Print(through(pointer), Cmd("指针是否有效", pointer), deep)}, "4 true 1"},
        {Print(giving(kByteSetType, Embedded(kByteType, Bytes{1}, {1}))), "[1b]"},
        {{giving(kIntType, "unchecked"), giving(kIntType, Omitted())}, ""},
        {Print(giving(kIntType, "a")), "error 20057"},
        {{Set(wide, Long(5)), Print(giving(kDoubleType, wide)), giving(kTextType, wide)}, "5L"},
        {{Set(wide, Long(5)), Print(giving(kTextType, wide))}, "error 20057"},
        {Print(giving(kByteSetType, ArrayOf({1}))), "error 20057"},
        {Print(giving(kIntType, Omitted())), "error 20014"},
        {twice(1, 2), "error 20008"},
        {twice(), "error 20003"},
        {twice("a"), "error 20026"},
        {CallRecord(0x04FFFFFF, 0xFFFE, {}), "error 20004"},
        {CallRecord(twice.id, 0xFFFE, {1}, &number), "error 20006"},
        {CallRecord(0, 0xFFFC, {}), "error 20013"},
        {through(number), "error 20035"},
        {through(text), "error 20037"},
        {endless(), "error 20066"},
        {Print(Expr::Encoded(bottomless)), "error 20066"},
    };
    for (const auto& [body, shown] : cases) EXPECT_EQ(Summary(program.Run(body, {.mayFail = true})), shown);
}

}  // namespace
}  // namespace corl::test
