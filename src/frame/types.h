// What a type code says about its values, and conversion between the number types.
#pragma once

#include <algorithm>
#include <bit>
#include <iterator>

#include "corl/library.h"
#include "platform/bytes.h"

namespace corl {

enum class TypeClass { None, System, Program, Library };

constexpr TypeClass TypeCodeClass(TypeCode type) {
    if (type == kNoType) return TypeClass::None;
    return type >> 30 == 2 ? TypeClass::System : type >> 30 == 1 ? TypeClass::Program : TypeClass::Library;
}

enum class ProgramType { None, Record, Window, Report };

constexpr ProgramType IdRefKind(TypeCode type) {
    return type >> 28 >= 4 && type >> 28 <= 6 ? static_cast<ProgramType>((type >> 28) - 3) : ProgramType::None;
}

// Completes a code by which a library names one of its own types.
constexpr TypeCode QualifyTypeCode(int library, TypeCode type) {
    return type != kNoType && type < 0x10000 ? type | (library + 1) << 16 : type;
}

// True for the types whose values differ in size, so that an array of them is a packed list.
constexpr bool IsReferenceType(TypeCode type) {
    return type == kTextType || type == kByteSetType || IdRefKind(type) == ProgramType::Record ||
           TypeCodeClass(type) == TypeClass::Library;
}

// True for the six number types; kAnyNumberType is not one of them.
constexpr bool IsNumericType(TypeCode type) {
    return (type & 0xFFFFF8FF) == kAnyNumberType && type >= kByteType && type <= kDoubleType;
}

// The size of a value, or 0 when the type has no fixed one.
constexpr int TypeDataSize(TypeCode type) {
    switch (type) {
    case kByteType: return 1;
    case kShortType:
    case kLogicalType: return 2;
    case kIntType:
    case kFloatType:
    case kSubPointerType: return 4;
    case kLongType:
    case kDoubleType:
    case kAnyNumberType:
    case kDateTimeType: return 8;
    default: return 0;
    }
}

TypeCode PropertyTypeToDataType(PropertyType type);

constexpr std::int16_t ToLogical(bool truth) { return truth ? -1 : 0; }

// Truncates; NaN and what lies beyond 64 bits count as -2^63. Narrower integers keep the low bits of this.
constexpr std::int64_t TruncateToLong(double value) {
    constexpr double kLimit = 9223372036854775808.0;
    return value > -kLimit && value < kLimit ? static_cast<std::int64_t>(value) : INT64_MIN;
}

// Keeps six significant digits, so that the float nearest to 0.1 becomes the double 0.1.
double RoundFloatToSixDigits(float value);

// The bits of the floats 10 to the power 6 less a count of digits after the point, which order as the floats do.
inline constexpr std::uint32_t kShortDecimalBounds[] = {
    std::bit_cast<std::uint32_t>(1e6f), std::bit_cast<std::uint32_t>(1e5f), std::bit_cast<std::uint32_t>(1e4f),
    std::bit_cast<std::uint32_t>(1e3f), std::bit_cast<std::uint32_t>(1e2f), std::bit_cast<std::uint32_t>(1e1f),
    std::bit_cast<std::uint32_t>(1e0f)};

// A float with at most six binary digits after its point, each of which gives one decimal digit, and fewer whole
// digits than six less those, as 12.25 or 100: its decimal digits are six at most, so that rounding to six keeps it
// as it is. Every float that passes has been checked against that rounding.
constexpr bool IsShortDecimal(float value) {
    constexpr int kBitsBelowPoint = 150;  // of the significand, less its biased exponent
    const std::uint32_t magnitude = std::bit_cast<std::uint32_t>(value) & 0x7FFF'FFFF;
    // The significand's lowest bit that is set, found with its leading bit set, so that the exponent above it changes
    // nothing. A subnormal's exponent of 0 leaves it more digits than any bound allows; 0 itself has none.
    const int exponent = static_cast<int>(magnitude >> 23);
    const int fractionDigits = std::max(0, kBitsBelowPoint - exponent - std::countr_zero(magnitude | 0x80'0000));
    return magnitude == 0 || (fractionDigits < static_cast<int>(std::size(kShortDecimalBounds)) &&
                              magnitude < kShortDecimalBounds[fractionDigits]);
}

// The rule by which the operator commands read a float: rounded to six significant digits.
inline double RoundFloatToDouble(float value) { return IsShortDecimal(value) ? value : RoundFloatToSixDigits(value); }

// Read a value of a number type; any other type gives 0.
double NumberAsDouble(TypeCode type, const void* source);
std::int64_t NumberAsLong(TypeCode type, const void* source);

// Does nothing unless both types are number types or kAnyNumberType.
void ConvertNumber(TypeCode from, TypeCode to, const void* source, void* destination);

}  // namespace corl
