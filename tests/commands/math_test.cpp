#include "support/value_cases.h"

namespace corl::test::values {
namespace {

TEST(MathCommands, SignsAndWholeParts) {
    ExpectValues({
        {Do("取符号", Byte(200)), 1},
        {Do("取符号", -0.0), 0},
        {Do("取符号", Long(-(1LL << 32))), -1},
        {Do("取符号", Float(1e-45f)), 1},
        {Do("取绝对值", Short(-32768)), Short(-32768)},
        {Do("取绝对值", Byte(200)), Byte(200)},
        {Do("取绝对值", Long(-(1LL << 62) - 1)), Long((1LL << 62) + 1)},
        {Do("取绝对值", Float(-1.2345678f)), Float(1.2345678f)},
        {Do("取绝对值", -2.5), 2.5},
        {Do("取整", -3.1), -4.0},
        {Do("取整", 1e10 + 0.9), 1e10},
        {Do("绝对取整", -3.9), -3.0},
        {Do("到文本", Do("绝对取整", -0.5)), "0"},
    });
}

TEST(MathCommands, Rounding) {
    ExpectValues({
        {Do("四舍五入", 2.5), 3.0},
        {Do("四舍五入", -2.5), -3.0},
        {Do("四舍五入", 2.4999), 2.0},
        {Do("四舍五入", 1.005, 2), 1.01},
        {Do("四舍五入", 2.345, 2), 2.35},
        {Do("四舍五入", 1234.5, -2), 1200.0},
        {Do("四舍五入", 1.5, 400), 1.5},
        {Do("四舍五入", 1e300, 20), 1e300},
        {Do("四舍五入", 1.5, -400), 0.0},
        {Do("四舍五入", 1.5, INT_MIN), 0.0},
    });
}

TEST(MathCommands, FunctionsAndTheirInvalidResults) {
    ExpectValues({
        {Do("求平方根", 6.25), 2.5},
        {Do("到文本", Do("求正弦", 1.0)), "0.8414709848079"},
        {Do("到文本", Do("求余弦", 1.0)), "0.5403023058681"},
        {Do("到文本", Do("求正切", 1.0)), "1.557407724655"},
        {Do("到文本", Do("求反正切", 1.0)), "0.7853981633974"},
        {Do("到文本", Do("求自然对数", 2.0)), "0.6931471805599"},
        {Do("到文本", Do("求反对数", 1.0)), "2.718281828459"},
        {Do("到文本", Do("求平方根", -1.0)), "-1.#IND"},
        {Do("是否运算正确", Do("求自然对数", -1.0)), false},
        {Do("是否运算正确", Do("求自然对数", 0.0)), false},
        {Do("是否运算正确", 1e308), true},
        {Do("是否运算正确", Float(INFINITY)), true},
    });
}

TEST(MathCommands, RandomSequenceIsTheLibrarysOwn) {
    Do("置随机数种子", 1);
    ExpectValues({{Do("取随机数"), 41}, {Do("取随机数", 5, 5), 5}, {Do("取随机数"), 18467}});
    std::srand(99);
    ExpectValues({
        {Do("取随机数", 10, 1), 1 + 6334 % 10},
        {Do("取随机数", -3, 2), 26500 % 3},
        {Do("取随机数", 100000), 100000 + 19169},
    });

    const auto drawAfterSeedingFromClock = [] {
        Do("置随机数种子");
        return std::pair{Do("取随机数").bytes, Do("取随机数").bytes};
    };
    EXPECT_NE(drawAfterSeedingFromClock(), drawAfterSeedingFromClock());
}

}  // namespace
}  // namespace corl::test::values
