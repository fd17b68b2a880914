// 算术运算, without the operators.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "commands/rounding.h"
#include "frame/command.h"
#include "frame/signed_numbers.h"

namespace corl {
namespace {

// The sequence of the system's run-time library, whose own state is shared with the host.
class RandomGenerator {
public:
    void Seed(std::uint32_t seed) { state_ = seed; }

    // Differs from the last such seed even within one tick of the clock.
    void SeedFromClock() {
        Seed(seedOffset_ + GetTickCount());
        seedOffset_ += (state_ & 0xFF) + 100;
    }

    std::uint32_t Draw() {
        state_ = state_ * 214013 + 2531011;
        return state_ >> 16 & 0x7FFF;
    }

private:
    std::uint32_t state_ = 1, seedOffset_ = 0;
};

RandomGenerator generator;

int Sign(AnyNumber number) {
    // AsDouble would round the smallest floats to zero.
    const double value = number.type == kFloatType ? LoadAs<float>(number.data) : number.AsDouble();
    return value == 0 ? 0 : value > 0 ? 1 : -1;
}

double Floor(double value) { return std::floor(value); }
double Truncate(double value) { return std::trunc(value) + 0.0; }  // never a negative zero
double Round(double value, std::optional<int> places) { return RoundToPlaces(value, places.value_or(0)); }

// Outside its domain a function gives the processor's own invalid result, whose text is "-1.#IND".
template <double (*Function)(double)>
double Calculate(double argument) {
    const double result = Function(argument);
    return std::isnan(result) && !std::isnan(argument) ? std::copysign(NAN, -1.0) : result;
}

bool IsValidResult(AnyNumber number) { return number.type != kDoubleType || std::isfinite(number.AsDouble()); }

void Randomize(std::optional<int> seed) { seed ? generator.Seed(*seed) : generator.SeedFromClock(); }

int Random(std::optional<int> least, std::optional<int> most) {
    const std::uint32_t a = std::max(least.value_or(0), 0), b = std::max<int>(most.value_or(kMaxSize), 0);
    const auto [low, high] = std::minmax(a, b);
    return low == high ? low : low + generator.Draw() % (high - low + 1);
}

constexpr ArgumentRow kFraction{"欲取整的小数", "任意数值。"};
constexpr ArgumentRow kAngle{"欲进行计算的角", "以弧度为单位。"};

// clang-format off
const CommandSet kCommands{Category::Arithmetic, {
    {22, "取符号", "sgn", "负数返回 -1，零返回 0，正数返回 1。", Implemented<Sign>, {{"欲取其符号的数值", "任意数值。"}}},
    {23, "取绝对值", "abs", "返回去掉符号的数值，类型不变。", Implemented<Absolute>, {{"欲取其绝对值的数值", "任意数值。"}}},
    {24, "取整", "int", "返回不大于该数的最大整数，如 -2.5 得 -3。", Implemented<Floor>, {kFraction},
     {.declaredResult = kIntType}},
    {25, "绝对取整", "fix", "舍去小数部分，如 -2.5 得 -2。", Implemented<Truncate>, {kFraction},
     {.declaredResult = kIntType}},
    {26, "四舍五入", "round", "把数值舍入到指定的位置，恰为一半时远离零。", Implemented<Round>,
     {{"欲被四舍五入的数值", "任意数值。"},
      {"被舍入的位置", "正数为保留的小数位数，负数舍入到十位、百位等。省略时为 0。"}}},
    {28, "求平方根", "sqr", "返回数值的平方根。", Implemented<Calculate<std::sqrt>>,
     {{"欲求其平方根的数值", "小于零时结果无效。"}}},
    {29, "求正弦", "sin", "返回角的正弦值。", Implemented<Calculate<std::sin>>, {kAngle}},
    {30, "求余弦", "cos", "返回角的余弦值。", Implemented<Calculate<std::cos>>, {kAngle}},
    {31, "求正切", "tan", "返回角的正切值。", Implemented<Calculate<std::tan>>, {kAngle}},
    {32, "求反正切", "atn", "返回正切为该值的角，以弧度为单位。", Implemented<Calculate<std::atan>>,
     {{"欲求其反正切值的数值", "任意数值。"}}},
    {33, "求自然对数", "log", "返回以 e 为底的对数。", Implemented<Calculate<std::log>>,
     {{"欲求其自然对数的数值", "不大于零时结果无效。"}}},
    {34, "求反对数", "exp", "返回 e 的若干次方。", Implemented<Calculate<std::exp>>,
     {{"欲求其反对数的数值", "e 的指数，过大时结果溢出。"}}},
    {35, "是否运算正确", "IsCalcOK", "双精度的计算结果溢出或无效时返回假。", Implemented<IsValidResult>,
     {{"欲校验的计算结果", "其它类型的数值总是正确的。"}}},
    {36, "置随机数种子", "randomize", "重新开始随机数序列，相同的种子产生相同的序列。", Implemented<Randomize>,
     {{"欲置入的种子数值", "省略时取自系统时钟。"}}},
    {37, "取随机数", "rnd", "返回范围之内（含两端）的随机整数，至多比最小值大 32767。", Implemented<Random>,
     {{"欲取随机数的最小值", "省略或小于零时为 0。"},
      {"欲取随机数的最大值", "小于零时为 0，省略时不限。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
