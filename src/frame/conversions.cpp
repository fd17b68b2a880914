#include "frame/conversions.h"

#include <algorithm>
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

// The significant digits of a finite double above 0, with no zeros at the end, and the power of ten of the first.
struct Decimal {
    static constexpr int kSystemDigits = 17;

    char digits[kSystemDigits];
    int count = 0, exponent = 0;
};

// The digits that to_chars writes in its scientific form, "d.ddde+xx": the fewest that read back as the double, or
// as many as asked for.
Decimal ScientificDigits(double magnitude, int digits = 0) {
    char text[32];
    constexpr auto kScientific = std::chars_format::scientific;
    const char* const end = digits > 0 ? std::to_chars(text, std::end(text), magnitude, kScientific, digits - 1).ptr
                                       : std::to_chars(text, std::end(text), magnitude, kScientific).ptr;
    Decimal decimal;
    const char* const e = std::find(static_cast<const char*>(text), end, 'e');
    for (const char* at = text; at != e; ++at) {
        if (*at != '.') decimal.digits[decimal.count++] = *at;
    }
    for (const char* at = e + 2; at != end; ++at) decimal.exponent = decimal.exponent * 10 + (*at - '0');
    if (e[1] == '-') decimal.exponent = -decimal.exponent;
    return decimal;
}

// The system's library takes 17 digits and rounds those half up to `precision`. Where the shortest digits that read
// back as a double of full precision are no more than `precision`, they are that answer: the 17 digits lie within a
// unit of the 16th of them, above them or as far below, where the nines round back up. Only the others need the 17.
Decimal DigitsOf(double magnitude, int precision) {
    Decimal decimal;
    if (std::isnormal(magnitude)) decimal = ScientificDigits(magnitude);
    if (decimal.count == 0 || decimal.count > precision) {
        decimal = ScientificDigits(magnitude, Decimal::kSystemDigits);
        const bool roundsUp = decimal.digits[precision] >= '5';
        decimal.count = precision;
        if (roundsUp) {
            int at = precision - 1;
            while (at >= 0 && decimal.digits[at] == '9') decimal.digits[at--] = '0';
            if (at < 0) {
                decimal.digits[0] = '1';
                ++decimal.exponent;
            } else {
                ++decimal.digits[at];
            }
        }
    }
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
    return decimal;
}

std::string GeneralForm(double value, int precision, bool allowsExponent = true) {
    const std::string_view sign = std::signbit(value) ? "-" : "";
    if (!std::isfinite(value)) return std::string(sign) + NonFiniteText(value);
    const double magnitude = std::fabs(value);
    if (magnitude < 1e6 && magnitude == std::trunc(magnitude)) {  // most often, made at once
        char digits[8] = {'-'};
        char* const end = std::to_chars(digits + 1, std::end(digits), static_cast<int>(magnitude)).ptr;
        return std::string(digits + 1 - sign.size(), end);
    }
    std::string text(sign);

    const Decimal decimal = DigitsOf(magnitude, precision);
    const std::string_view digits(decimal.digits, decimal.count);
    const int exponent = decimal.exponent;
    const bool isScientific = allowsExponent && (exponent < -4 || exponent >= precision);
    if (!isScientific && exponent < 0) return text.append("0.").append(-exponent - 1, '0').append(digits);
    const std::size_t wholeDigits = isScientific ? 1 : exponent + 1;
    if (digits.size() > wholeDigits) {
        text.append(digits.substr(0, wholeDigits)).append(1, '.').append(digits.substr(wholeDigits));
    } else {
        text.append(digits).append(wholeDigits - digits.size(), '0');
    }
    if (!isScientific) return text;
    // As "e%+04d" writes it.
    char power[8] = {'e', exponent < 0 ? '-' : '+'};
    const int size = std::abs(exponent);
    char* const end = std::to_chars(power + 2, std::end(power), size).ptr;
    const int padding = size < 10 ? 2 : size < 100 ? 1 : 0;
    return text.append(power, 2).append(padding, '0').append(power + 2, end);
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool Skip(std::string_view& text, char prefix) {
    if (text.empty() || text[0] != prefix) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most = kNotFound) {
    std::size_t count = 0;
    while (count < text.size() && count < most && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

std::string_view TakeSign(std::string_view& text) { return !Skip(text, '+') && Skip(text, '-') ? "-" : ""; }

// A space, or one of "\t\n\v\f\r", which lie together.
void SkipWhiteSpace(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && (text[count] == ' ' || (text[count] >= '\t' && text[count] <= '\r'))) ++count;
    text.remove_prefix(count);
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

namespace {

// A number of at most 15 digits times a power of ten of at most 22 is each exact as a double, so that one
// multiplication or division rounds it as the runtime's reading of its text would. Null where the number is not
// that small.
std::optional<double> ReadExactly(std::string_view whole, std::string_view fraction, bool isNegativeExponent,
                                  std::string_view exponentDigits) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    std::int64_t digits = 0;
    int count = 0, exponent = 0;
    for (const std::string_view part : {whole, fraction}) {
        for (const char digit : part) {
            if (count > 0 || digit != '0') ++count;
            digits = digits * 10 + (digit - '0');
            if (count > 15) return std::nullopt;
        }
    }
    if (exponentDigits.size() > 4) return std::nullopt;
    for (const char digit : exponentDigits) exponent = exponent * 10 + (digit - '0');
    exponent = (isNegativeExponent ? -exponent : exponent) - static_cast<int>(fraction.size());
    if (digits == 0) return 0.0;
    if (exponent < -22 || exponent > 22) return std::nullopt;
    const double number = static_cast<double>(digits);
    return exponent < 0 ? number / kPowers[-exponent] : number * kPowers[exponent];
}

// Any number, as ParseDouble reads it.
[[gnu::noinline]] double ParseDoubleGenerally(std::string_view text) {
    SkipWhiteSpace(text);
    const std::string_view sign = TakeSign(text), whole = TakeDigits(text);
    const bool hasPoint = Skip(text, '.');
    const std::string_view fraction = hasPoint ? TakeDigits(text) : "";
    std::string_view exponentSign, exponentDigits;
    const char marker = text.empty() ? '\0' : ToLowerAscii(text[0]);
    const bool hasExponent = marker == 'e' || marker == 'd';
    if (hasExponent) text.remove_prefix(1), exponentSign = TakeSign(text), exponentDigits = TakeDigits(text);
    if (!whole.empty() || !fraction.empty()) {
        if (const std::optional<double> exact = ReadExactly(whole, fraction, !exponentSign.empty(), exponentDigits))
            return sign.empty() ? *exact : -*exact;
    }
    std::string number(sign);
    number.append(whole);
    if (hasPoint) number.append(".").append(fraction);
    if (hasExponent) number.append("e").append(exponentSign).append(exponentDigits);
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

// Most numbers are whole and short: those that an int holds, with neither a point nor an exponent, are read here, as
// ReadExactly reads them, and any other apart.
double ParseDouble(std::string_view text) {
    constexpr std::size_t kIntDigits = 9;
    std::string_view rest = text;
    SkipWhiteSpace(rest);
    const bool isNegative = !TakeSign(rest).empty();
    const std::string_view whole = TakeDigits(rest);
    const char next = rest.empty() ? '\0' : ToLowerAscii(rest[0]);
    if (whole.empty() || whole.size() > kIntDigits || next == '.' || next == 'e' || next == 'd')
        return ParseDoubleGenerally(text);
    int number = 0;
    for (const char digit : whole) number = number * 10 + (digit - '0');
    return isNegative ? -static_cast<double>(number) : number;
}

}  // namespace corl
