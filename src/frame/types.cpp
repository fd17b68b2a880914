/*
 * Maps property types to type codes, and reads or converts numbers that lie in raw memory.
 * NumberAsDouble leaves the integers to NumberAsLong, and ConvertNumber chooses between the two by
 * the target type. A float on its way to a double is rounded to six digits, for which PowerOfTen
 * gives the scale.
 */
#include "frame/types.h"

#include <array>
#include <cmath>

namespace corl {
namespace {

// 10 to the power n, rounded once: powers up to 10^22 are exact doubles, and so is the product of two of them until it
// is rounded. Multiplying by 10 again and again would round at each step past 10^22.
constexpr int kLargestExact = 22;
constexpr auto kExactPowers = [] {
    std::array<double, kLargestExact + 1> powers{1};
    for (int i = 1; i <= kLargestExact; ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// n indexes the table, so it must not be negative; the caller passes a magnitude. A finite float
// needs 38 at most, which is one step of recursion: 10^22 * 10^16.
double PowerOfTen(int n) {
    return n > kLargestExact ? kExactPowers[kLargestExact] * PowerOfTen(n - kLargestExact) : kExactPowers[n];
}

}  // namespace

TypeCode PropertyTypeToDataType(PropertyType type) {
    switch (type) {
    case PropertyType::Int:
    case PropertyType::Choice:
    case PropertyType::Colour:
    case PropertyType::ColourOrTransparent:
    case PropertyType::BackColour: return kIntType;
    case PropertyType::Double: return kDoubleType;
    case PropertyType::Logical: return kLogicalType;
    case PropertyType::DateTime: return kDateTimeType;
    case PropertyType::Font: return kFontType;
    case PropertyType::Picture:
    case PropertyType::Icon:
    case PropertyType::MousePointer:
    case PropertyType::Sound: return kByteSetType;
    // Relies on the order of the enumerators: what lies from Text to SqlText, and has no case
    // above, is text.
    default: return type >= PropertyType::Text && type <= PropertyType::SqlText ? kTextType : kNoType;
    }
}

double RoundFloatToSixDigits(float value) {
    if (value == 0 || !std::isfinite(value)) return value;
    constexpr double kLog10Of2 = 0.30102999566398120;
    const int binaryExponent = static_cast<int>(LoadAs<std::uint32_t>(&value) >> 23 & 0xFF) - 127;
    // The cast cuts towards zero, so the estimate is never too far from 0 and one correction by
    // ten away from it is enough for a normal float. 12.5 has binary exponent 3, which gives 0;
    // its digits, 12.5, are 10 or more, so the exponent becomes 1, the power 10 and the digits
    // 125000.
    int exponent = static_cast<int>(binaryExponent * kLog10Of2);
    double power = PowerOfTen(std::abs(exponent));

    double digits = exponent > 0 ? std::fabs(value) / power : std::fabs(value) * power;
    if (digits >= 10) {
        ++exponent, power *= 10, digits *= 10'000;
    } else if (digits >= 1) {
        digits *= 100'000;
    } else {
        --exponent, power *= 10, digits *= 1'000'000;
    }
    // Six or seven digits, which an int holds.
    double whole = static_cast<std::int32_t>(digits);
    if (digits - whole >= 0.5) ++whole;
    // A small number is divided by a whole power of ten instead of multiplied by an inexact
    // fraction: 0.1f gives 100000 / (10 * 100000), the double nearest to 0.1.
    return std::copysign(exponent < 1 ? whole / (power * 100'000) : power / 100'000 * whole, value);
}

double NumberAsDouble(TypeCode type, const void* source) {
    switch (type) {
    case kIntType: return LoadAs<std::int32_t>(source);
    case kFloatType: return RoundFloatToDouble(LoadAs<float>(source));
    case kDoubleType:
    case kAnyNumberType: return LoadAs<double>(source);
    default: return static_cast<double>(NumberAsLong(type, source));
    }
}

std::int64_t NumberAsLong(TypeCode type, const void* source) {
    switch (type) {
    case kByteType: return LoadAs<std::uint8_t>(source);
    case kShortType: return LoadAs<std::int16_t>(source);
    case kIntType: return LoadAs<std::int32_t>(source);
    case kLongType: return LoadAs<std::int64_t>(source);
    // Truncates the float as it is, without the rounding of NumberAsDouble: 2.9999998f gives 2
    // here but 3.0 there.
    case kFloatType: return TruncateToLong(LoadAs<float>(source));
    case kDoubleType:
    case kAnyNumberType: return TruncateToLong(LoadAs<double>(source));
    default: return 0;
    }
}

void ConvertNumber(TypeCode from, TypeCode to, const void* source, void* destination) {
    if (from == kAnyNumberType) from = kDoubleType;
    if (to == kAnyNumberType) to = kDoubleType;
    if (!IsNumericType(from) || !IsNumericType(to)) return;

    if (from == to) {
        std::memmove(destination, source, TypeDataSize(to));
    } else if (to == kDoubleType) {
        StoreAs(destination, NumberAsDouble(from, source));
    } else if (to == kFloatType) {
        StoreAs(destination, from == kDoubleType ? static_cast<float>(LoadAs<double>(source))
                                                 : static_cast<float>(NumberAsLong(from, source)));
    } else {
        const std::int64_t whole = NumberAsLong(from, source);
        // Copies the low bytes, which come first in memory: 300.7 to a byte is 300, or 0x12C, and
        // leaves 0x2C, which is 44.
        std::memcpy(destination, &whole, TypeDataSize(to));
    }
}

}  // namespace corl
