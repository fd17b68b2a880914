// 数值转换, and 到文本.
#include <cmath>

#include "commands/rounding.h"
#include "frame/command.h"
#include "frame/conversions.h"
#include "frame/gbk.h"

namespace corl {
namespace {

constexpr double kLargestNumeral = 9999999999999.0, kMostCents = 999999999999999.0;
constexpr const char* kOverflow = "溢出";

struct ChineseDigits {
    std::string_view digits, units;  // the units begin with the tens
};

constexpr ChineseDigits ChineseDigitTables[] = {
    {"零壹贰叁肆伍陆柒捌玖", "拾佰仟万拾佰仟亿拾佰仟万"},
    {"零一二三四五六七八九", "十百千万十百千亿十百千万"},
};

// A Chinese numeral, written from its lowest digit to its highest.
class Numeral {
public:
    explicit Numeral(bool isSimple) : table_(ChineseDigitTables[isSimple]) {}

    const std::string& Text() const { return text_; }
    void Prepend(std::string_view characters) { text_.insert(0, characters); }
    void PrependDigit(int digit) { Prepend(CharacterOf(table_.digits, digit)); }

    // A run of zeros is one 零 without a unit, and nothing at the end of the numeral.
    void PrependPlace(int digit, std::string_view unit) {
        if (digit != 0) Prepend(unit);
        if (digit != 0 || followsDigit_) PrependDigit(digit);
        followsDigit_ = digit != 0;
    }

    // The closing word follows the lowest digit that is not zero, as 万 and 亿 do within their sections.
    void PrependInteger(std::int64_t value, std::string_view closing = "") {
        constexpr int kTenThousands = 4, kHundredMillions = 8;
        std::string_view section;
        for (int place = 0; value != 0; ++place, value /= 10) {
            std::string_view unit = place > 0 ? CharacterOf(table_.units, place - 1) : "";
            if (place == kTenThousands || place == kHundredMillions) section = std::exchange(unit, "");
            const int digit = value % 10;
            PrependPlace(digit, std::string(unit).append(section).append(closing));
            if (digit != 0) section = closing = "";
        }
    }

private:
    static std::string_view CharacterOf(std::string_view table, int index) { return table.substr(2 * index, 2); }

    const ChineseDigits& table_;
    std::string text_;
    bool followsDigit_ = false;
};

std::string ToNumeral(double value, bool isSimple) {
    if (!(std::fabs(value) <= kLargestNumeral)) return kOverflow;
    double whole;
    const int hundredths = RoundToPlaces(std::modf(std::fabs(value), &whole) * 100);
    const int carried = hundredths / 100;  // a fraction that rounds up to a whole one
    whole += carried;

    Numeral numeral(isSimple);
    if (hundredths % 100 != 0) {
        if (hundredths % 10 != 0) numeral.PrependDigit(hundredths % 10);
        numeral.PrependDigit(hundredths / 10);
        numeral.Prepend("点");
    }
    if (whole == 0) numeral.PrependDigit(0);
    numeral.PrependInteger(whole);
    if (value < 0) numeral.Prepend("负");
    return numeral.Text();
}

std::string ToMoney(double value, bool isSimple) {
    if (!(std::fabs(value) * 100 <= kMostCents)) return kOverflow;
    const std::int64_t cents = RoundToPlaces(std::fabs(value) * 100);
    if (cents == 0) return "零";

    Numeral numeral(isSimple);
    if (cents % 10 == 0) numeral.Prepend("整");
    numeral.PrependPlace(cents % 10, "分");
    if (cents >= 10) numeral.PrependPlace(cents / 10 % 10, "角");
    numeral.PrependInteger(cents / 100, "元");
    if (value < 0) numeral.Prepend("负");
    return numeral.Text();
}

std::string WithPlaces(double value, int places) {
    std::string text = DoubleToFixedText(RoundToPlaces(value, places));
    if (places < 1 || !std::isfinite(value)) return text;
    if (text.find('.') == kNotFound) text += '.';
    text.resize(std::max(text.size(), text.find('.') + 1 + places), '0');
    return text;
}

std::string WithThousands(std::string text) {
    const std::size_t firstDigit = text.starts_with('-');
    if (text.find_first_not_of("0123456789.", firstDigit) != kNotFound) return text;
    for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

std::string ToFormatted(double value, std::optional<int> places, bool separatesThousands) {
    std::string text = places ? WithPlaces(value, *places) : DoubleToText(value);
    return separatesThousands ? WithThousands(std::move(text)) : text;
}

std::string ToHexadecimal(int value) { return Format("%X", value); }
std::string ToOctal(int value) { return Format("%o", value); }

std::string ToText(AnyValue value) { return value.ToText().value_or(""); }

constexpr ArgumentRow kAmount{"欲转换形式的数值", "舍入到两位小数；整数部分超过十三位时得到“溢出”。"};
constexpr ArgumentRow kSimple{"是否转换为简体", "为真时写作“一二三”，为假时写作“壹贰叁”。", Default{false}};
constexpr ArgumentRow kInteger{"欲取进制文本的数值", "负数按 32 位补码处理。"};

// clang-format off
const CommandSet kTextCommands{Category::Text, {
    {90, "到文本", "str", "返回数值、逻辑值或日期时间的文本形式。", Implemented<ToText>,
     {{"待转换的数据", "文本原样返回，其它类型得到空文本。"}}},
}};

const CommandSet kCommands{Category::Numbers, {
    {114, "数值到大写", "UNum", "返回数值的汉字写法，如“壹佰点伍”。", Implemented<ToNumeral>, {kAmount, kSimple}},
    {115, "数值到人民币", "NumToRMB", "返回金额的汉字写法，如“壹佰元整”。", Implemented<ToMoney>, {kAmount, kSimple}},
    {116, "数值到格式文本", "NumToText", "返回具有固定小数位数或千分位逗号的文本。", Implemented<ToFormatted>,
     {{"欲转换为文本的数值", "任意数值。"},
      {"小数保留位数", "多则四舍五入，少则补零；负数舍入到十位、百位等。省略时保持原样。"},
      {"是否进行千分位分隔", "为真时整数部分每三位加一个逗号。", Default{false}}}},
    {117, "取十六进制文本", "hex", "返回整数的十六进制写法，字母为大写。", Implemented<ToHexadecimal>, {kInteger}},
    {118, "取八进制文本", "oct", "返回整数的八进制写法。", Implemented<ToOctal>, {kInteger}},
}};
// clang-format on

}  // namespace
}  // namespace corl
