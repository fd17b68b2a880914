// The text forms of values, and the values of texts.
#pragma once

#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "corl/base.h"
#include "platform/ole_date.h"

namespace corl {

[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

// Most numbers fit 32 bits, whose digits are quicker to find than those of 64.
inline std::string IntToText(std::int64_t value) {
    char digits[24];
    const auto narrow = static_cast<std::int32_t>(value);
    char* end = narrow == value ? std::to_chars(digits, std::end(digits), narrow).ptr
                                : std::to_chars(digits, std::end(digits), value).ptr;
    return std::string(digits, static_cast<std::size_t>(end - digits));
}

// "%.6g" and "%.13g" in the forms of the system's run-time library: 1e+013, 1.#INF.
std::string FloatToText(float value);
std::string DoubleToText(double value);
// 15 significant digits, and never an exponent.
std::string DoubleToFixedText(double value);

// The decimal text of a value of any number type; empty for other types.
std::string NumberToText(TypeCode type, const void* data);

inline std::string BoolToText(bool truth) { return truth ? "真" : "假"; }

std::string DateTimeToText(DateTime date);
std::optional<DateTime> TextToDateTime(std::string_view text);

// Read the number that a text begins with, after any white space; 0 when there is none. Integers wrap.
std::int64_t ParseLong(std::string_view text);
inline std::int32_t ParseInt(std::string_view text) { return static_cast<std::int32_t>(ParseLong(text)); }
// Decimal only, with "e" or "d" before an exponent.
double ParseDouble(std::string_view text);

}  // namespace corl
