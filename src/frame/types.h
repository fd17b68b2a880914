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

// 64 times 10 to the power of each count of whole digits that a float may have beside 6 less them after its point.
inline constexpr std::uint32_t kSixtyFourthsBelowShortDecimals[] = {64,      640,       6'400,     64'000,
                                                                    640'000, 6'400'000, 64'000'000};

// A float with at most six binary digits after its point, each of which gives one decimal digit, and fewer whole
// digits than six less those, as 12.25 or 100: its decimal digits are six at most, so that rounding to six keeps it
// as it is. Every float that passes has been checked against that rounding.
inline bool IsShortDecimal(float value) {
    // In 64ths the float is whole where it has six binary digits after its point at most; the zeros below the lowest
    // digit that is set, 6 where it has none after its point, count the whole digits that it may have. A float of a
    // million or more lies at or above every limit in 64ths, and one beyond the ints, NaN or an infinity converts to
    // the int that the processor gives for none, 2 to the 31st, which lies above them too. The instruction converts
    // it, with no vector type that would have the caller realign its stack.
    const float sixtyFourths = __builtin_fabsf(value) * 64;
    std::uint32_t units;
    asm("cvttss2si %1, %0" : "=r"(units) : "x"(sixtyFourths));
    return !__builtin_islessgreater(static_cast<float>(static_cast<std::int32_t>(units)), sixtyFourths) &&
           units < kSixtyFourthsBelowShortDecimals[std::countr_zero(units | 64u)];
}

// The rule by which the operator commands read a float: rounded to six significant digits.
inline double RoundFloatToDouble(float value) { return IsShortDecimal(value) ? value : RoundFloatToSixDigits(value); }

// Read a value of a number type; any other type gives 0.
double NumberAsDouble(TypeCode type, const void* source);
std::int64_t NumberAsLong(TypeCode type, const void* source);

// Does nothing unless both types are number types or kAnyNumberType.
void ConvertNumber(TypeCode from, TypeCode to, const void* source, void* destination);

}  // namespace corl
