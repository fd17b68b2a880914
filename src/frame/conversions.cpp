#include "frame/conversions.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "frame/gbk.h"
#include "frame/types.h"

namespace corl {
namespace {

std::string NonFiniteText(double value) {
    constexpr std::uint64_t kIndefinite = 0xFFF8'0000'0000'0000, kQuietBit = 1ull << 51;
    const auto bits = LoadAs<std::uint64_t>(&value);
    if (std::isinf(value)) return "1.#INF";
    return bits == kIndefinite ? "1.#IND" : bits & kQuietBit ? "1.#QNAN" : "1.#SNAN";
}

// The system's library takes 17 digits and rounds those half up.
std::string GeneralForm(double value, int precision, bool allowsExponent = true) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (!std::isfinite(value)) return sign + NonFiniteText(value);
    if (std::fabs(value) < 1e6 && value == std::trunc(value))
        return sign + IntToText(std::abs(static_cast<int>(value)));

    std::string digits = Format("%.16e", std::fabs(value)).erase(1, 1);
    int exponent = ParseInt(digits.substr(digits.find('e') + 1));
    const bool roundsUp = digits[precision] >= '5';
    digits = IntToText(ParseLong(digits.substr(0, precision)) + roundsUp);
    exponent += digits.size() - precision;
    digits.erase(digits.find_last_not_of('0') + 1);

    const bool isScientific = allowsExponent && (exponent < -4 || exponent >= precision);
    if (!isScientific && exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
    const std::size_t wholeDigits = isScientific ? 1 : exponent + 1;
    if (digits.size() > wholeDigits) {
        digits.insert(wholeDigits, 1, '.');
    } else {
        digits.resize(wholeDigits, '0');
    }
    return sign + digits + (isScientific ? Format("e%+04d", exponent) : "");
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most = kNotFound) {
    const std::string_view digits = text.substr(0, std::min(most, text.find_first_not_of("0123456789")));
    text.remove_prefix(digits.size());
    return digits;
}

std::string_view TakeSign(std::string_view& text) { return !Skip(text, "+") && Skip(text, "-") ? "-" : ""; }

void SkipWhiteSpace(std::string_view& text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\v\f\r")));
}

}  // namespace

std::string Format(const char* format, ...) {
    std::va_list arguments, again;
    va_start(arguments, format);
    va_copy(again, arguments);
    char shortText[64] = "";
    const std::size_t size = std::max(std::vsnprintf(shortText, sizeof shortText, format, arguments), 0);
    std::string text(shortText, std::min(size, sizeof shortText - 1));
    if (text.size() < size) {
        text.resize(size);
        std::vsnprintf(text.data(), size + 1, format, again);
    }
    va_end(again);
    va_end(arguments);
    return text;
}

std::string FloatToText(float value) { return GeneralForm(RoundFloatToDouble(value), 6); }
std::string DoubleToText(double value) { return GeneralForm(value, 13); }
std::string DoubleToFixedText(double value) { return GeneralForm(value, 15, false); }

std::string NumberToText(TypeCode type, const void* data) {
    if (type == kFloatType) return FloatToText(LoadAs<float>(data));
    if (type == kDoubleType || type == kAnyNumberType) return DoubleToText(LoadAs<double>(data));
    return IsNumericType(type) ? IntToText(NumberAsLong(type, data)) : "";
}

std::string DateTimeToText(DateTime date) {
    const DateParts parts = SplitDate(date);
    std::string text = Format("%d年%d月%d日", parts.year, parts.month, parts.day);
    if (parts.hour || parts.minute || parts.second) text += Format("%d时", parts.hour);
    if (parts.minute || parts.second) text += Format("%d分", parts.minute);
    if (parts.second) text += Format("%d秒", parts.second);
    return text;
}

// Spaces count for nothing, except that one ends a field's digits: 2005-3-1 12:00 is the first of the month at noon.
std::optional<DateTime> TextToDateTime(std::string_view original) {
    const std::string halfWidth = ToHalfWidth(original);
    std::string_view text = halfWidth;
    const auto skipSpaces = [&] { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); };
    const auto field = [&](std::size_t width, std::string_view unit) {
        skipSpaces();
        const int value = ParseInt(TakeDigits(text, width));
        skipSpaces();
        if (!unit.empty() && !Skip(text, "/") && !Skip(text, "-") && !Skip(text, ":")) Skip(text, unit);
        return value;
    };
    const DateParts parts{field(4, "年"), field(2, "月"), field(2, "日"), field(2, "时"), field(2, "分"), field(2, "")};
    if ((!text.empty() && !text.starts_with("秒")) || ClampDateParts(parts) != parts) return std::nullopt;
    return JoinDate(parts);
}

std::int64_t ParseLong(std::string_view text) {
    SkipWhiteSpace(text);
    const bool isNegative = !TakeSign(text).empty();
    std::uint64_t value = 0;
    for (const char digit : TakeDigits(text)) value = value * 10 + (digit - '0');
    return isNegative ? 0 - value : value;
}

double ParseDouble(std::string_view text) {
    SkipWhiteSpace(text);
    std::string number(TakeSign(text));
    number += TakeDigits(text);
    if (Skip(text, ".")) number.append(".").append(TakeDigits(text));
    if (Skip(text, "e") || Skip(text, "E") || Skip(text, "d") || Skip(text, "D")) {
        number.append("e").append(TakeSign(text));
        number += TakeDigits(text);
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace corl
