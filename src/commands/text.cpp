// 文本操作. Lengths and positions count bytes, so cutting by position may halve a character; scanning never does.
#include <cstring>

#include "commands/sequences.h"
#include "frame/command.h"
#include "frame/conversions.h"

namespace corl {
namespace {

using namespace sequence;

using Text = std::string_view;

constexpr Text kFullWidthSpace = "　";

// Finds a text that is not empty, at the start of a character. A byte is looked at once: only one that may start
// the text is compared further. Without case, a letter's two cases differ in one bit, which is set in both.
struct TextFinder {
    std::size_t operator()(Text text, std::size_t from = 0) const {
        if (sought.size() > text.size()) return kNotFound;
        const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        const std::size_t last = text.size() - sought.size();
        const std::uint8_t caseBit = matchCase || ToLowerAscii(sought[0]) == ToUpperAscii(sought[0]) ? 0 : 0x20;
        const std::uint8_t first = sought[0] | caseBit;
        for (std::size_t at = from; at <= last;) {
            const std::uint8_t byte = bytes[at];
            if ((byte | caseBit) == first && IsAt(text.data() + at)) return at;
            at += IsLeadByte(byte) && at + 1 < text.size() ? 2 : 1;
        }
        return kNotFound;
    }

    // Whether the text lies at `candidate`, whose first byte is known to match; past a lead byte the case never counts.
    bool IsAt(const char* candidate) const {
        if (matchCase) return std::memcmp(candidate + 1, sought.data() + 1, sought.size() - 1) == 0;
        bool isTrail = IsLeadByte(sought[0]);
        for (std::size_t i = 1; i < sought.size(); ++i) {
            const char a = candidate[i], b = sought[i];
            if (a != b && (isTrail || ToLowerAscii(a) != ToLowerAscii(b))) return false;
            isTrail = !isTrail && IsLeadByte(b);
        }
        return true;
    }

    Text sought;
    bool matchCase;
};

bool EndsInHalfCharacter(Text text) {
    std::size_t at = 0;
    while (at < text.size()) at += IsLeadByte(text[at]) ? 2 : 1;
    return at > text.size();
}

Text CharacterAt(Text text, std::size_t at) { return text.substr(at, CharSize(text, at)); }
bool IsSpace(Text character) { return character == " " || character == kFullWidthSpace; }

int Length(Text text) { return text.size(); }
std::string Character(int code) { return std::string(1, static_cast<char>(code)); }

int CodeAt(Text text, std::optional<int> position) {
    const Text byte = Middle(text, position.value_or(1), 1);
    return byte.empty() ? 0 : static_cast<std::uint8_t>(byte[0]);
}

int FindFirst(Text text, Text sought, std::optional<int> position, bool matchCase) {
    const std::size_t start = OffsetOf(position.value_or(1), text);
    if (start == text.size()) return -1;
    return sought.empty() ? 1 : PositionOf(TextFinder{sought, matchCase}(text, start));
}

int FindLast(Text text, Text sought, std::optional<int> position, bool matchCase) {
    if (position) text = text.substr(0, OffsetOf(*position, text));
    if (sought.empty()) return text.empty() ? -1 : 1;
    const TextFinder find{sought, matchCase};
    std::size_t last = kNotFound;
    for (std::size_t at = find(text); at != kNotFound; at = find(text, at + CharSize(text, at))) last = at;
    return PositionOf(last);
}

std::string HalfWidth(Text text) { return ToHalfWidth(text); }
DateTime TextToTime(Text text) { return TextToDateTime(text).value_or(DateTime{kFirstDate}); }
double TextToNumber(Text text) {
    // Only a double-byte character can be full width.
    const bool isNarrow = std::ranges::none_of(text, [](char c) { return IsLeadByte(c); });
    return isNarrow ? ParseDouble(text) : ParseDouble(ToHalfWidth(text));
}

Text TrimStart(Text text) {
    while (!text.empty() && IsSpace(CharacterAt(text, 0))) text.remove_prefix(CharSize(text, 0));
    return text;
}

// A half character at the end goes in place of the spaces before it.
Text TrimEnd(Text text) {
    if (EndsInHalfCharacter(text)) return text.substr(0, text.size() - 1);
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (!IsSpace(CharacterAt(text, at))) end = at + CharSize(text, at);
    }
    return text.substr(0, end);
}

Text Trim(Text text) { return TrimEnd(TrimStart(text)); }

std::string RemoveSpaces(Text text) {
    text = TrimEnd(text);
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (const Text character = CharacterAt(text, at); !IsSpace(character)) kept += character;
    }
    return kept;
}

std::string ReplacePart(Text text, int position, int count, std::optional<Text> replacement) {
    return ReplaceRange(text, position, count, replacement.value_or(""));
}

std::string ReplaceSubText(Text text, Text sought, std::optional<Text> substitute, std::optional<int> position,
                           std::optional<int> times, bool matchCase) {
    Text searchedInVain;
    std::string result = ReplaceOccurrences(text, {sought, substitute.value_or(""), position, times}, [&](Text rest) {
        const std::size_t at = TextFinder{sought, matchCase}(rest);
        if (at == kNotFound) searchedInVain = rest;
        return at;
    });
    // The scan drops a half character that it steps on, and only the scan for a single byte gets as far as the last.
    if (sought.size() == 1 && EndsInHalfCharacter(searchedInVain)) result.pop_back();
    return result;
}

std::string Spaces(int count) { return Repeat(count, " "); }

int Compare(Text a, Text b, bool matchCase) {
    return matchCase ? std::clamp(a.compare(b), -1, 1) : CompareNoCase(a, b);
}

std::vector<Text> Split(Text text, std::optional<Text> separator, std::optional<int> most) {
    const TextFinder find{separator.value_or(","), true};
    return SplitAt(text, find.sought.size(), most, find);
}

constexpr ArgumentRow kWhole{"欲取其部分的文本", "从中取出一部分的文本。"};
constexpr ArgumentRow kCount{"欲取出字符的数目", "以字节计，一个汉字占两个字节。"};
constexpr ArgumentRow kSearched{"被搜寻的文本", "在其中寻找的文本。"};
constexpr ArgumentRow kSought{"欲寻找的文本", "不会从汉字的后半个字节开始匹配。"};
constexpr ArgumentRow kMatchCase{"是否区分大小写", "为假时半角字母不分大小写。", Default{true}};
constexpr ArgumentRow kChanged{"欲变换的文本", "其余字符保持不变。"};
constexpr ArgumentRow kTrimmed{"欲删除空格的文本", "半角和全角空格都算空格，制表符不算。"};
constexpr ArgumentRow kReplaced{"欲被替换的文本", "原文本不会被改变。"};
constexpr ArgumentRow kTimes{"重复次数", "小于 1 或大到无法容纳时得到空文本。"};

// clang-format off
const CommandSet kCommands{Category::Text, {
    {76, "取文本长度", "len", "返回文本的字节数。", Implemented<Length>, {{"文本数据", "一个汉字占两个字节。"}},
     {.measuresText = true}},
    {77, "取文本左边", "left", "返回文本开头的一段。", Implemented<Left>, {kWhole, kCount}},
    {78, "取文本右边", "right", "返回文本末尾的一段。", Implemented<Right>, {kWhole, kCount}},
    {79, "取文本中间", "mid", "返回文本中从指定位置起的一段。", Implemented<Middle>,
     {kWhole, {"起始取出位置", "字节位置，从 1 开始。"}, kCount}},
    {80, "字符", "chr", "返回只含该字节的文本。", Implemented<Character>,
     {{"欲取其字符的字符代码", "为 0 时得到空文本。", Declared{kByteType}}}},
    {81, "取代码", "asc", "返回文本中一个字节的值；位置超出文本时返回 0。", Implemented<CodeAt>,
     {{"欲取字符代码的文本", "从中读取字节的文本。"},
      {"欲取其代码的字符位置", "字节位置，从 1 开始。省略时为 1。"}}},
    {82, "寻找文本", "InStr", "返回一段文本最先出现的字节位置，找不到时返回 -1。", Implemented<FindFirst>,
     {kSearched, kSought, {"起始搜寻位置", "从这个字节位置向后寻找。省略时为 1。"}, kMatchCase}},
    {83, "倒找文本", "InStrRev", "返回一段文本最后出现的字节位置，找不到时返回 -1。", Implemented<FindLast>,
     {kSearched, kSought, {"起始搜寻位置", "只寻找完全位于这个字节位置之前的文本。省略时寻找全部。"}, kMatchCase}},
    {84, "到大写", "UCase", "把半角小写字母变为大写。", Implemented<ToUpper>, {kChanged}},
    {85, "到小写", "LCase", "把半角大写字母变为小写。", Implemented<ToLower>, {kChanged}},
    {86, "到全角", "QJCase", "把半角的字母、数字、符号和空格变为全角。", Implemented<ToFullWidth>, {kChanged}},
    {87, "到半角", "BJCase", "把全角的字母、数字、符号和空格变为半角。", Implemented<HalfWidth>, {kChanged}},
    {88, "文本到时间", "TextToTime", "读出文本表示的时间，无法识别时返回 100年1月1日。", Implemented<TextToTime>,
     {{"欲转换的文本", "如“2005年3月1日8时30分”或“2005-03-01 08:30:00”，时分秒可以不写。"}}},
    {89, "文本到数值", "val", "读出文本开头的十进制数，没有时返回 0。", Implemented<TextToNumber>,
     {{"待转换的文本", "可以使用全角字符。"}}, {.declaredResult = kAnyNumberType}},
    {91, "删首空", "LTrim", "去掉文本开头的空格。", Implemented<TrimStart>, {kTrimmed}},
    {92, "删尾空", "RTrim", "去掉文本末尾的空格。", Implemented<TrimEnd>, {kTrimmed}},
    {93, "删首尾空", "trim", "去掉文本两端的空格。", Implemented<Trim>, {kTrimmed}},
    {94, "删全部空", "TrimAll", "去掉文本中所有的空格。", Implemented<RemoveSpaces>, {kTrimmed}},
    {95, "文本替换", "ReplaceText", "返回把指定位置的一段换掉之后的文本。", Implemented<ReplacePart>,
     {kReplaced,
      {"起始替换位置", "字节位置，从 1 开始。"},
      {"替换长度", "被换掉的字节数，为 0 时只插入。"},
      {"用作替换的文本", "省略时只删除。"}}},
    {96, "子文本替换", "RpSubText", "返回把各处子文本换掉之后的文本。", Implemented<ReplaceSubText>,
     {kReplaced,
      {"欲被替换的子文本", "为空时不作替换。"},
      {"用作替换的子文本", "省略时只删除。"},
      {"进行替换的起始位置", "字节位置，从 1 开始。省略时为 1。"},
      {"替换进行的次数", "省略或为负数时全部替换。"},
      kMatchCase}},
    {97, "取空白文本", "space", "返回由半角空格组成的文本。", Implemented<Spaces>, {kTimes}},
    {98, "取重复文本", "string", "返回把一段文本重复多次得到的文本。", Implemented<Repeat>,
     {kTimes, {"待重复文本", "被重复的文本。"}}},
    {99, "文本比较", "StrComp", "文本一小于、等于、大于文本二时分别返回 -1、0、1。", Implemented<Compare>,
     {{"待比较文本一", "按字符的编码比较。"}, {"待比较文本二", "与文本一比较的文本。"}, kMatchCase}},
    {100, "分割文本", "split", "在各分隔处切开文本，返回文本数组；末尾的空文本不计。", Implemented<Split>,
     {{"待分割文本", "为空时得到空数组。"},
      {"用作分割的文本", "省略时为半角逗号，为空时不分割。"},
      {"要返回的子文本数目", "多出的部分被舍弃。省略时返回全部。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
