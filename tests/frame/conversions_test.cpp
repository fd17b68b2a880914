#include "frame/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/display.h"
#include "frame/gbk.h"
#include "frame/lib_ref.h"
#include "frame/types.h"

namespace corl {
namespace {

TEST(Conversions, NumbersPrintAsTheSystemLibraryPrintsThem) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {-0.0, "-0"},
                                                    {-7, "-7"},
                                                    {999999, "999999"},
                                                    {-1e6, "-1000000"},
                                                    {0.1, "0.1"},
                                                    {1e13, "1e+013"},
                                                    {1e12, "1000000000000"},
                                                    {0.0001, "0.0001"},
                                                    {0.00001, "1e-005"},
                                                    {-1.5e300, "-1.5e+300"},
                                                    {2.0 / 3, "0.6666666666667"},
                                                    {9999999999999.5, "1e+013"},
                                                    {1234567890122.5, "1234567890123"},
                                                    {HUGE_VAL, "1.#INF"},
                                                    {-HUGE_VAL, "-1.#INF"},
                                                    {-NAN, "-1.#IND"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(DoubleToText(value), text);
    EXPECT_EQ(FloatToText(0.1f), "0.1");
    EXPECT_EQ(FloatToText(1234567.f), "1.23457e+006");
    const std::pair<float, const char*> floats[] = {
        {1e-5f, "1e-005"}, {123456.7f, "123457"}, {0.3f, "0.3"}, {-3.4e38f, "-3.4e+038"}, {1.5e-38f, "1.5e-038"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(FloatToText(value), text);
    for (const double value : {0.1, 0.5, 1.5, 9.75, 15.5, 123.456, -0.002, 99999.9}) {
        EXPECT_DOUBLE_EQ(RoundFloatToDouble(value), value);
    }
    // Far from 1 the power of ten must be rounded once only, or the six digits miss their double by a bit.
    for (const double value : {3.4e38, -1.5e-38, 8.56507e30, 2.40536e27, 1.80926e-38, 1e-30, 7.5e-10, 0.1}) {
        EXPECT_EQ(RoundFloatToDouble(static_cast<float>(value)), value) << value;
    }
}

// What the system's library prints: the 17 digits that printf gives, rounded half up to the precision.
std::string SeventeenDigitsRounded(double value, int precision, bool allowsExponent) {
    if (!std::isfinite(value) || (std::fabs(value) < 1e6 && value == std::trunc(value))) return "";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.16e", std::fabs(value));
    std::string digits = std::string(1, printed[0]) + std::string(printed + 2, precision - 1);
    int exponent = std::atoi(std::strchr(printed, 'e') + 1);
    if (printed[2 + precision - 1] >= '5') {
        const std::string before = digits;
        digits = std::to_string(std::stoll(digits) + 1);
        exponent += digits.size() - before.size();
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const bool isScientific = allowsExponent && (exponent < -4 || exponent >= precision);
    std::string text = std::signbit(value) ? "-" : "";
    if (!isScientific && exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    const std::size_t whole = isScientific ? 1 : exponent + 1;
    if (digits.size() > whole)
        digits.insert(whole, 1, '.');
    else
        digits.resize(whole, '0');
    return text + digits + (isScientific ? Format("e%+04d", exponent) : "");
}

// Doubles of few digits take a shorter way to their text than those of many, which must not tell: across doubles of
// every magnitude, of short decimals, of halves at the last digit kept, and of the smallest below full precision.
TEST(Conversions, NumbersPrintTheirSeventeenDigitsRounded) {
    std::uint64_t seed = 88172645463325252u;
    const auto next = [&] { return seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17; };
    const auto power = [](std::uint64_t r, int range, int lowest) { return std::pow(10.0, int(r % range) + lowest); };
    for (int n = 0; n < 60'000; ++n) {
        const std::uint64_t r = next();
        const double kinds[] = {std::bit_cast<double>(r),
                                double(r % 100'000'000) / power(r >> 40, 12, 0),
                                (double(r % 10'000'000'000'000) + 0.5) * power(r >> 50, 30, -15),
                                (double(r % 1'000'000'000'000'000) + 0.5) * power(r >> 50, 30, -15),
                                (double(r % 10'000'000) + 0.5) * power(r >> 50, 20, -11),
                                std::ldexp(double(r >> 11), int(r >> 3 & 255) - 1200),
                                double(n) + 0.5};
        for (const double value : kinds) {
            const double number = r & 1 ? -value : value;
            const float single = static_cast<float>(number);
            const std::pair<std::string, std::string> texts[] = {
                {DoubleToText(number), SeventeenDigitsRounded(number, 13, true)},
                {DoubleToFixedText(number), SeventeenDigitsRounded(number, 15, false)},
                {FloatToText(single), SeventeenDigitsRounded(RoundFloatToDouble(single), 6, true)}};
            for (const auto& [text, expected] : texts) {
                if (!expected.empty()) {
                    ASSERT_EQ(text, expected) << std::bit_cast<std::uint64_t>(number);
                }
            }
        }
    }
    const std::pair<double, const char*> cases[] = {{5e-324, "4.940656458412e-324"},
                                                    {0.30000000000000004, "0.3"},
                                                    {1.0 / 3, "0.3333333333333"},
                                                    {2.98023223876953125e-08, "2.98023223877e-008"},
                                                    {999999.5, "999999.5"},
                                                    {1e22, "1e+022"},
                                                    {1.7976931348623157e308, "1.797693134862e+308"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(DoubleToText(value), text);
    EXPECT_EQ(DoubleToFixedText(9.99999999999995e-5), "0.0000999999999999995");
    EXPECT_EQ(DoubleToFixedText(1.7976931348623157e308).substr(0, 17), "17976931348623200");
}

// The short cut must give what the rounding gives: each float that it takes is one that the rounding keeps, and
// across floats of every magnitude and sign, and those beyond the numbers, it never differs.
TEST(Conversions, FloatsOfFewDigitsAreTakenAsTheyAre) {
    constexpr int kDigits = 6;
    for (int fraction = 0, whole = 1'000'000; fraction <= kDigits; ++fraction, whole /= 10) {
        const int scale = 1 << fraction;
        for (int units = 0; units < whole * scale; ++units) {
            for (const float value : {static_cast<float>(units) / scale, -static_cast<float>(units) / scale}) {
                ASSERT_TRUE(IsShortDecimal(value)) << value;
                ASSERT_EQ(RoundFloatToSixDigits(value), value) << value;
            }
        }
    }
    EXPECT_FALSE(IsShortDecimal(1e6f));
    EXPECT_FALSE(IsShortDecimal(0.0078125f));  // seven digits after the point
    constexpr std::uint64_t kStride = 4099;    // a prime, so that every field of the bits varies
    for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += kStride) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const double quick = RoundFloatToDouble(value), rounded = RoundFloatToSixDigits(value);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(quick), std::bit_cast<std::uint64_t>(rounded)) << bits;
    }
}

TEST(Conversions, NarrowingKeepsLowBitsAndNeverTraps) {
    const std::tuple<double, TypeCode, std::int64_t> cases[] = {
        {-2.7, kIntType, -2},        {300.9, kByteType, 44}, {4294967297.0, kIntType, 1},  {40000, kShortType, -25536},
        {NAN, kLongType, INT64_MIN}, {1e30, kIntType, 0},    {-1e30, kLongType, INT64_MIN}};
    for (const auto& [value, type, expected] : cases) {
        std::uint8_t converted[8];
        ConvertNumber(kDoubleType, type, &value, converted);
        EXPECT_EQ(NumberAsLong(type, converted), expected) << value;
    }
}

TEST(Conversions, TextsGiveTheirLeadingNumber) {
    EXPECT_EQ(ParseLong(" -12x"), -12);
    EXPECT_EQ(ParseInt("4294967297"), 1);
    const std::pair<const char*, double> cases[] = {{"1.5e2x", 150}, {" -.5", -0.5}, {"1d2", 100},
                                                    {"0x10", 0},     {"inf", 0},     {"2e", 2}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseDouble(text), value) << text;
}

// Short numbers are read apart from the runtime, which must give the same double, bit for bit, at every length and
// power on either side of where the two part.
TEST(Conversions, NumbersReadAsTheRuntimeReadsThem) {
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t below) { return (seed = seed * 1103515245 + 12345) / 65536 % below; };
    for (int n = 0; n < 20000; ++n) {
        std::string text = next(4) == 0 ? "-" : "";
        const std::uint32_t digits = next(19), point = next(digits + 2);
        for (std::uint32_t d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + (d == 0 && next(3) ? 1 + next(9) : next(10)));
        }
        if (next(2)) text += Format("e%d", static_cast<int>(next(61)) - 30);
        const double expected = std::strtod(text.c_str(), nullptr), read = ParseDouble(text);
        ASSERT_EQ(std::memcmp(&expected, &read, sizeof read), 0) << text << " " << expected << " " << read;
    }
}

TEST(Conversions, DatesGoToTextAndBack) {
    const std::pair<double, const char*> cases[] = {{38412.5, "2005年3月1日12时"},
                                                    {0, "1899年12月30日"},
                                                    {-1.25, "1899年12月29日6时"},
                                                    {-657434, "100年1月1日"},
                                                    {38046 + 785 / 1440.0, "2004年2月29日13时5分"},
                                                    {2 + 1 / 86400.0, "1900年1月1日0时0分1秒"}};
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(DateTimeToText({days}), text);
        EXPECT_DOUBLE_EQ(TextToDateTime(text).value().days, days);
    }
    EXPECT_EQ(DateTimeToText({38716.9999999}), "2005年12月31日");
    EXPECT_EQ(DayOfWeek({2005, 3, 1}), 3);
    // Each field takes its own separator or any of "/", "-" and ":". Full-width forms count as half-width ones, and
    // spaces for nothing but the end of a field's digits.
    const std::pair<const char*, double> texts[] = {{"２００５－０３－０１", 38412},
                                                    {"2005/03/01", 38412},
                                                    {"2005:3:1", 38412},
                                                    {"20050301", 38412},
                                                    {" 2005 - 3 - 1 ", 38412},
                                                    {"2005年3月1日12", 38412.5},
                                                    {"2005年3月1日12时30分15秒以后", 38412 + 45015 / 86400.0},
                                                    {"2005-03-01 12-30-15", 38412 + 45015 / 86400.0},
                                                    {"2004-2-29 13:05", 38046 + 785 / 1440.0},
                                                    {"2005-3-1 12:00", 38412.5},
                                                    {"2005-3-1　1:2:3", 38412 + 3723 / 86400.0},
                                                    {"1899/12/29 6", -1.25}};
    for (const auto& [text, days] : texts)
        EXPECT_DOUBLE_EQ(TextToDateTime(text).value_or(DateTime{-1e9}).days, days) << text;
    // A part out of range is refused, never clamped; after the second only 秒 may follow.
    for (const char* text :
         {"", "2005", "2005年3月", "2005-2-29", "2005-13-1", "2005-3-32", "99-1-1", "2005-3-01 24:00",
          "2005-03-01 12:60", "2005-3-1 1:2:3x", "2005-03-01 1:2:3:", "2005.3.1", "2005-3-1x", "99999"}) {
        EXPECT_FALSE(TextToDateTime(text)) << text;
    }
}

TEST(Conversions, TrailBytesAreNeverTakenForCharacters) {
    EXPECT_EQ(StripDirectory("a\\\x81\\b.c"), "\x81\\b.c");
    EXPECT_EQ(WithBackslash("a\x81\\"), "a\x81\\\\");
    EXPECT_FALSE(EqualsNoCase("\x81\x41", "\x81\x61"));
    EXPECT_TRUE(EqualsNoCase("\x81\x41Z", "\x81\x41z"));
    EXPECT_EQ(AddDefaultExtension("a.b\\c", "txt"), "a.b\\c.txt");
    EXPECT_EQ(AddDefaultExtension("c.", "txt"), "c.txt");
    EXPECT_EQ(AddDefaultExtension("c.d", "txt"), "c.d");
    EXPECT_EQ(ToFullWidth("a 1"), "\xA3\xE1\xA1\xA1\xA3\xB1");
    EXPECT_EQ(ToHalfWidth("ａ　中 \xD6", true), "a中");
    for (const char* name : {"_a1", "名称2", "Ａ１"}) EXPECT_TRUE(IsValidName(name));
    for (const char* name : {"", "1a", "１a", "a-b", "a。"}) EXPECT_FALSE(IsValidName(name));
}

// The pad's digits and signs become the main keys'; a modifier counts only when another key is pressed with it.
TEST(Conversions, KeysCarryTheModifiersHeldWithThem) {
    const std::tuple<UINT, std::vector<int>, WORD> cases[] = {{VK_NUMPAD5, {VK_CONTROL}, 0x2035},
                                                              {VK_NUMPAD0, {}, '0'},
                                                              {VK_SUBTRACT, {}, 189},
                                                              {VK_DECIMAL, {VK_SHIFT}, 0x40BE},
                                                              {VK_DIVIDE, {VK_MENU}, 0x80BF},
                                                              {'A', {VK_CONTROL, VK_SHIFT, VK_MENU}, 0xE041},
                                                              {VK_CONTROL, {VK_CONTROL}, VK_CONTROL},
                                                              {VK_SHIFT, {VK_CONTROL, VK_SHIFT}, 0x2000 | VK_SHIFT},
                                                              {VK_MENU, {VK_MENU, VK_SHIFT}, 0x4000 | VK_MENU}};
    BYTE saved[256];
    GetKeyboardState(saved);
    for (const auto& [key, held, code] : cases) {
        BYTE state[256] = {};
        for (const int modifier : held) state[modifier] = 0x80;
        SetKeyboardState(state);
        const auto message = [&](UINT id) { return MSG{nullptr, id, key, 0, 0, {}}; };
        EXPECT_EQ(KeyCodeWithModifiers(message(WM_KEYDOWN)), code) << key;
        EXPECT_EQ(KeyMessageCode(message(WM_SYSKEYDOWN)), code) << key;
        EXPECT_EQ(KeyMessageCode(message(WM_KEYUP)), 0) << key;
    }
    SetKeyboardState(saved);
}

TEST(Conversions, LibraryReferencesNeedFiveFields) {
    EXPECT_FALSE(ParseLibRef("a\rb\r1\r2"));
    const LibRef reference = ParseLibRef("D:\\libs\\Corl.hlb\rid\r1\r2\r库\rmore").value();
    EXPECT_EQ(reference.file, "Corl");
    EXPECT_EQ(reference.displayName, "库1.2版");
    EXPECT_TRUE(IsCoreLibRefText("x\r7B3E9C50A2F14D8896C0E5D17A4B2F63\r2\r0\r"));
}

}  // namespace
}  // namespace corl
