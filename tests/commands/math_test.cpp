#include "support/expression_cases.h"

namespace corl::test {
namespace {

TEST(MathCommands, SignsAndWholeParts) {
    ExpectValues({
        {Cmd("取符号", Byte(200)), 1},
        {Cmd("取符号", Double(-0.0)), 0},
        {Cmd("取符号", Long(-(1LL << 32))), -1},
        {Cmd("取符号", Float(1e-45f)), 1},
        {Cmd("取绝对值", Short(-32768)), Short(-32768)},
        {Cmd("取绝对值", Byte(200)), Byte(200)},
        {Cmd("取绝对值", Long(-(1LL << 62) - 1)), Long((1LL << 62) + 1)},
        {Cmd("取绝对值", Float(-1.2345678f)), Float(1.2345678f)},
        {Cmd("取绝对值", -2.5), 2.5},
        {Cmd("取整", -3.1), -4.0},
        {Cmd("取整", 1e10 + 0.9), 1e10},
        {Cmd("绝对取整", -3.9), -3.0},
        {Cmd("到文本", Cmd("绝对取整", -0.5)), "0"},
    });
}

TEST(MathCommands, Rounding) {
    ExpectValues({
        {Cmd("四舍五入", 2.5), 3.0},
        {Cmd("四舍五入", -2.5), -3.0},
        {Cmd("四舍五入", 2.4999), 2.0},
        {Cmd("四舍五入", 1.005, 2), 1.01},
        {Cmd("四舍五入", 2.345, 2), 2.35},
        {Cmd("四舍五入", 1234.5, -2), 1200.0},
        {Cmd("四舍五入", 1.5, 400), 1.5},
        {Cmd("四舍五入", 1e300, 20), 1e300},
        {Cmd("四舍五入", 1.5, -400), 0.0},
        {Cmd("四舍五入", 1.5, INT_MIN), 0.0},
    });
}

TEST(MathCommands, FunctionsAndTheirInvalidResults) {
    ExpectValues({
        {Cmd("求平方根", 6.25), 2.5},
        {Cmd("到文本", Cmd("求正弦", 1.0)), "0.8414709848079"},
        {Cmd("到文本", Cmd("求余弦", 1.0)), "0.5403023058681"},
        {Cmd("到文本", Cmd("求正切", 1.0)), "1.557407724655"},
        {Cmd("到文本", Cmd("求反正切", 1.0)), "0.7853981633974"},
        {Cmd("到文本", Cmd("求自然对数", 2.0)), "0.6931471805599"},
        {Cmd("到文本", Cmd("求反对数", 1.0)), "2.718281828459"},
        {Cmd("到文本", Cmd("求平方根", -1.0)), "-1.#IND"},
        {Cmd("是否运算正确", Cmd("求自然对数", -1.0)), false},
        {Cmd("是否运算正确", Cmd("求自然对数", 0.0)), false},
        {Cmd("是否运算正确", 1e308), true},
        {Cmd("是否运算正确", Float(INFINITY)), true},
    });
}

TEST(MathCommands, RandomSequenceIsTheLibrarysOwn) {
    ASSERT_EQ(Summary(Program().Run({Cmd("置随机数种子", 1)})), "");
    ExpectValues({{Cmd("取随机数"), 41}, {Cmd("取随机数", 5, 5), 5}, {Cmd("取随机数"), 18467}});
    std::srand(99);
    ExpectValues({
        {Cmd("取随机数", 10, 1), 1 + 6334 % 10},
        {Cmd("取随机数", -3, 2), 26500 % 3},
        {Cmd("取随机数", 100000), 100000 + 19169},
    });

    const Block reseed{Cmd("置随机数种子"), Print(Cmd("取随机数") * 32768 + Cmd("取随机数"))};
    const Lines draws = Program().Run({reseed, reseed}).printed;
    EXPECT_NE(draws.at(0), draws.at(1));
}

}  // namespace
}  // namespace corl::test
