// Arithmetic, comparison, logic and bit operators.
#include <algorithm>

#include "frame/command.h"
#include "frame/signed_numbers.h"
#include "runtime/value_order.h"

namespace corl {
namespace {

double Operand(const AnyValue& value) {
    if (!value.IsNumber()) throw CommandFailure(LibError::NotANumber);
    return value.AsDouble();
}

double Fold(BuiltIn operation, const AnyValue& first, const Rest<AnyValue>& rest) {
    double total = Operand(first);
    for (const AnyValue value : rest) {
        const double next = Operand(value);
        if (Divides(operation) && next == 0) throw CommandFailure(LibError::DivisionByZero);
        total = Calculate(operation, total, next);
    }
    return total;
}

template <BuiltIn kOperation>
double Arithmetic(AnyValue first, Rest<AnyValue> rest) {
    return Fold(kOperation, first, rest);
}

OwnedValue Concatenate(const AnyValue& first, const Rest<AnyValue>& rest) {
    const bool isText = first.type == kTextType;
    const auto content = [&](const AnyValue& value) {
        if (value.type != first.type)
            throw CommandFailure(isText ? LibError::TextAddedToOther : LibError::ByteSetAddedToOther);
        return isText ? AsBytes(value.AsText()) : value.AsBytes();
    };
    std::size_t size = first.size;
    for (const AnyValue value : rest) size += content(value).size();

    OwnedValue joined{first.type};
    joined.bytes.reserve(size);
    AppendBytes(joined.bytes, content(first));
    for (const AnyValue value : rest) AppendBytes(joined.bytes, content(value));
    if (isText) joined.bytes.push_back(0);
    return joined;
}

OwnedValue Add(AnyValue first, Rest<AnyValue> rest) {
    if (first.type == kTextType || first.type == kByteSetType) return Concatenate(first, rest);
    return OwnedValue::Of(kDoubleType, Fold(BuiltIn::Add, first, rest));
}

double Power(double base, double exponent) { return std::pow(base, exponent); }

LibError WhyUnordered(TypeCode type) {
    if (TypeCodeClass(type) != TypeClass::System) return LibError::RecordsOrdered;
    return type == kLogicalType      ? LibError::LogicalsOrdered
           : type == kSubPointerType ? LibError::SubPointersOrdered
           : type == kByteSetType    ? LibError::ByteSetsOrdered
                                     : LibError::OthersOrdered;
}

bool Satisfies(BuiltIn comparison, const AnyValue& a, const AnyValue& b) {
    if (a.IsNumber() && b.IsNumber()) return Holds(comparison, OrderOfNumbers(a, b));
    if (a.type != b.type) throw CommandFailure(LibError::ComparedTypesDiffer);
    if (a.type == kDateTimeType) return Holds(comparison, OrderOfDates(a.AsDate(), b.AsDate()));
    if (a.type == kTextType) return Holds(comparison, OrderOfTexts(a.AsText(), b.AsText()));
    if (comparison > BuiltIn::NotEqual) throw CommandFailure(WhyUnordered(a.type));
    const bool isEqual =
        a.type == kLogicalType ? a.AsBool() == b.AsBool() : std::ranges::equal(a.AsBytes(), b.AsBytes());
    return isEqual == (comparison == BuiltIn::Equal);
}

template <BuiltIn kComparison>
bool Compare(AnyValue a, AnyValue b) {
    return Satisfies(kComparison, a, b);
}

bool BeginsWith(std::string_view text, std::string_view beginning) { return text.starts_with(beginning); }

// 并且 is decided by a false, 或者 by a true.
template <bool kDeciding>
bool Logic(bool first, Rest<bool> rest) {
    for (const bool truth : rest) first = first == kDeciding ? first : truth;
    return first;
}

bool Not(bool truth) { return !truth; }

AnyNumber InvertBits(AnyNumber number) { return {IsRealType(number.type) ? kIntType : number.type, ~number.AsLong()}; }

template <class Operation>
AnyNumber CombineBits(AnyNumber first, Rest<AnyNumber> rest) {
    bool isLong = first.type == kLongType;
    std::int64_t bits = first.AsLong();
    for (const AnyNumber number : rest) {
        isLong |= number.type == kLongType;
        bits = Operation()(bits, number.AsLong());
    }
    return {isLong ? kLongType : kIntType, bits};
}

constexpr ArgumentRow Number(const char* name, const char* explanation) {
    return {name, explanation, Declared{kAnyNumberType}};
}
constexpr CommandTraits GivesNumber(BuiltIn kind) { return {.kind = kind, .declaredResult = kAnyNumberType}; }

constexpr ArgumentRow kDividend = Number("被除数", "被除的数。"), kDivisor = Number("除数", "不能为零；可以再加。");
constexpr ArgumentRow kLeft{"被比较值", "运算符左边的值。"}, kRight{"比较值", "与被比较值同类型，或同为数值。"};
constexpr ArgumentRow kFirstTruth{"逻辑值一", "第一个条件。"}, kNextTruth{"逻辑值二", "可以再加。"};
constexpr ArgumentRow kFirstBits{"位运算数值一", "有长整数时按 64 位运算，否则按 32 位。"},
    kNextBits{"位运算数值二", "可以再加。"};

// clang-format off
const CommandSet kArithmetic{Category::Arithmetic, {
    {15, "相乘", "mul", "求各数的积。", Implemented<Arithmetic<BuiltIn::Multiply>>,
     {Number("被乘数", "第一个因数。"), Number("乘数", "可以再加。")}, GivesNumber(BuiltIn::Multiply)},
    {16, "相除", "div", "求商。", Implemented<Arithmetic<BuiltIn::Divide>>, {kDividend, kDivisor}, GivesNumber(BuiltIn::Divide)},
    {17, "整除", "IDiv", "求商并舍去小数部分。", Implemented<Arithmetic<BuiltIn::DivideWhole>>, {kDividend, kDivisor},
     GivesNumber(BuiltIn::DivideWhole)},
    {18, "求余数", "mod", "求余数，其符号与被除数相同。", Implemented<Arithmetic<BuiltIn::Remainder>>, {kDividend, kDivisor},
     GivesNumber(BuiltIn::Remainder)},
    {19, "相加", "add", "求各数的和，或把文本、字节集依次连接。", Implemented<Add>,
     {{"被加数或文本或字节集", "它的类型决定是求和还是连接。"}, {"加数或文本或字节集", "可以再加。"}}, {.kind = BuiltIn::Add}},
    {20, "相减", "sub", "求差。", Implemented<Arithmetic<BuiltIn::Subtract>>,
     {Number("被减数", "被减的数。"), Number("减数", "可以再加。")}, GivesNumber(BuiltIn::Subtract)},
    {21, "负", "neg", "求相反数，类型不变。", Implemented<Negate>, {{"数值", "字节只翻转最高位。"}}, {.kind = BuiltIn::Negate}},
    {27, "求次方", "pow", "求一个数的若干次方。", Implemented<Power>, {{"欲求次方数值", "底数。"}, {"次方数", "指数。"}}},
}};

const CommandSet kComparisons{Category::Comparison, {
    {38, "等于", "", "两个值相等时为真。", Implemented<Compare<BuiltIn::Equal>>, {kLeft, kRight}, {.kind = BuiltIn::Equal}},
    {39, "不等于", "", "两个值不相等时为真。", Implemented<Compare<BuiltIn::NotEqual>>, {kLeft, kRight}, {.kind = BuiltIn::NotEqual}},
    {40, "小于", "", "前者较小时为真。", Implemented<Compare<BuiltIn::Less>>, {kLeft, kRight}, {.kind = BuiltIn::Less}},
    {41, "大于", "", "前者较大时为真。", Implemented<Compare<BuiltIn::Greater>>, {kLeft, kRight}, {.kind = BuiltIn::Greater}},
    {42, "小于或等于", "", "前者不大于后者时为真。", Implemented<Compare<BuiltIn::LessOrEqual>>, {kLeft, kRight},
     {.kind = BuiltIn::LessOrEqual}},
    {43, "大于或等于", "", "前者不小于后者时为真。", Implemented<Compare<BuiltIn::GreaterOrEqual>>, {kLeft, kRight},
     {.kind = BuiltIn::GreaterOrEqual}},
    {44, "近似等于", "", "前一文本以后一文本开头时为真。", Implemented<BeginsWith>,
     {{"被比较文本", "较长的文本。"}, {"比较文本", "区分大小写。"}}, {.kind = BuiltIn::Like}},
    {45, "并且", "and", "全部为真时为真。", Implemented<Logic<false>>, {kFirstTruth, kNextTruth}, {.kind = BuiltIn::And}},
    {46, "或者", "or", "有一个为真时为真。", Implemented<Logic<true>>, {kFirstTruth, kNextTruth}, {.kind = BuiltIn::Or}},
    {47, "取反", "not", "把真变假，把假变真。", Implemented<Not>, {{"被反转的逻辑值", "原来的值。"}}, {.kind = BuiltIn::Not}},
}};

const CommandSet kBits{Category::Bits, {
    {48, "位取反", "bnot", "翻转每一个二进制位。", Implemented<InvertBits>, {{"欲取反的数值", "小数先截为整数。"}}, {.level = 2}},
    {49, "位与", "band", "留下各数都为 1 的位。", Implemented<CombineBits<std::bit_and<>>>, {kFirstBits, kNextBits}, {.level = 2}},
    {50, "位或", "bor", "留下任一数为 1 的位。", Implemented<CombineBits<std::bit_or<>>>, {kFirstBits, kNextBits}, {.level = 2}},
    {51, "位异或", "bxor", "留下有奇数个 1 的位。", Implemented<CombineBits<std::bit_xor<>>>, {kFirstBits, kNextBits}, {.level = 2}},
}};
// clang-format on

}  // namespace
}  // namespace corl
