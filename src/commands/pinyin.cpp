// 拼音处理: the readings of Chinese characters, and comparison by sound.
#include <algorithm>

#include "frame/command.h"
#include "frame/pinyin/matching.h"

namespace corl {
namespace {

enum InputKind { kFullInput = 1, kDoubleInput, kAutomaticInput };

std::vector<std::string> AllReadings(std::string_view text) {
    std::vector<std::string> spellings;
    for (const PinyinReading reading : PinyinReadingsOf(text)) spellings.push_back(reading.Spelling());
    return spellings;
}

int ReadingCount(std::string_view text) { return PinyinReadingsOf(text).count; }

PinyinReading ReadingAt(std::string_view text, int number) {
    return number > PinyinReadings::kMost ? PinyinReading{} : PinyinReadingsOf(text).items[std::max(number, 1) - 1];
}

std::string Syllable(std::string_view text, int number) { return ReadingAt(text, number).Spelling(); }
std::string_view Initial(std::string_view text, int number) { return PinyinSpelling(ReadingAt(text, number).first); }
std::string_view Final(std::string_view text, int number) { return PinyinSpelling(ReadingAt(text, number).second); }

bool CompareSound(std::string_view a, std::string_view b, bool southern, std::optional<bool> asPrefix) {
    return (asPrefix.value_or(false) || a.size() == b.size()) && SoundsLikeStartOf(a, b, southern);
}

bool CompareInput(std::string_view input, std::string_view text, bool southern, std::optional<int> inputKind) {
    const int kind = inputKind.value_or(kAutomaticInput);
    PinyinMode mode = kind == kDoubleInput ? PinyinMode::Double : PinyinMode::Full;
    if (kind >= kAutomaticInput && !input.empty()) {
        if (const PinyinMode named{input[0]}; named == PinyinMode::Full || named == PinyinMode::Double) {
            mode = named;
            input.remove_prefix(1);
        }
    }
    const PinyinQuery query = ParsePinyinQuery(input, mode, southern);
    const std::vector<ByteView> alternatives(query.alternatives.begin(), query.alternatives.end());
    return MatchesPinyinQuery(text, alternatives, southern);
}

constexpr ArgumentRow kCharacter{"欲取其发音的汉字", "只看文本的第一个字。"};
constexpr ArgumentRow kReadingNumber{"发音序号", "多音字的第几个发音，从 1 开始。", Default{1}};
constexpr ArgumentRow kSouthern{"是否支持南方音", "为真时不区分 zh 与 z、l 与 n、in 与 ing 等相近的音。",
                                Default{true}};

// clang-format off
const CommandSet kCommands{Category::Pinyin, {
    {69, "取所有发音", "GetAllPY", "返回汉字的全部拼音，常用的在前；不是国标汉字时返回空数组。",
     Implemented<AllReadings>, {kCharacter}},
    {70, "取发音数目", "GetPYCount", "返回汉字有几个发音；不是国标汉字时返回 0。", Implemented<ReadingCount>, {kCharacter}},
    {71, "取拼音", "GetPY", "返回汉字的一个拼音；没有该发音时返回空文本。", Implemented<Syllable>,
     {kCharacter, kReadingNumber}},
    {72, "取声母", "GetSM", "返回汉字一个发音的声母；没有声母的音节返回其韵母。", Implemented<Initial>,
     {kCharacter, kReadingNumber}},
    {73, "取韵母", "GetYM", "返回汉字一个发音中声母之后的韵母；没有声母的音节返回空文本。", Implemented<Final>,
     {kCharacter, kReadingNumber}},
    {74, "发音比较", "CompPY", "两段文本逐字同音时返回真，多音字有一个发音相同即可。", Implemented<CompareSound>,
     {{"待比较文本一", "汉字以外的字符必须完全相同。"},
      {"待比较文本二", "与文本一比较的文本。"},
      kSouthern,
      {"是否为模糊比较", "为真时文本一只需与文本二的开头同音。省略时为假。"}}},
    {75, "输入字比较", "CompPYCode", "按输入法的规则，输入字能够拼出该文本时返回真。", Implemented<CompareInput>,
     {{"输入字文本", "小写字母是拼音；大写字母、数字、下划线和汉字代表其自身。"},
      {"普通文本", "被比较的文本。"},
      kSouthern,
      {"输入字类别", "1 首拼及全拼，2 双拼，3 自动判别（以冒号开头为双拼，否则为首拼及全拼）。省略时为 3。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
