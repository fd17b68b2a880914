/*
 * Looks up the readings of a GB2312 character and folds codes that a fuzzy comparison takes as
 * equal. PinyinReadingsOf turns the two bytes of the character into a table entry and unpacks it,
 * by way of PolyphoneTable when the entry is flagged. The readings come out unfolded, and Folded
 * runs both codes of one through FoldFuzzyPinyin.
 */
#include "frame/pinyin/readings.h"

namespace corl {
namespace {

constexpr std::uint8_t kFirstLead = 0xB0, kLastLead = 0xF7, kFirstTrail = 0xA1, kLastTrail = 0xFE;

// An entry of GbPinyinTable is 0, or a reading with its first code in the low byte,
// or this flag with an index into PolyphoneTable.
constexpr std::uint16_t kPolyphoneFlag = 0x8000;

#include "frame/pinyin/tables.inc"

static_assert(std::size(GbPinyinTable) == kLastLead - kFirstLead + 1);
static_assert(std::size(GbPinyinTable[0]) == kLastTrail - kFirstTrail + 1);

void AddReading(PinyinReadings& readings, std::uint16_t entry) {
    // An entry of 0x1801 unpacks to the codes 1 and 24, "zhang". At most kMost entries other than
    // 0 may be added to one object.
    if (entry) readings.items[readings.count++] = {static_cast<PinyinCode>(entry), static_cast<PinyinCode>(entry >> 8)};
}

}  // namespace

std::string_view PinyinSpelling(PinyinCode code) {
    // This relies on the row of code n standing at index n - 1. Code 55 therefore comes out as
    // "u", never as "v".
    return PinyinCodeKind(code) == PinyinKind::None ? "" : PinyinSpellTable[code - 1].spelling;
}

PinyinCode FoldFuzzyPinyin(PinyinCode code, PinyinCode previous, bool fuzzy) {
    if (!fuzzy) return code;
    const bool followsPalatal = previous == "j"_py || previous == "q"_py || previous == "x"_py || previous == "y"_py;
    switch (code) {
    case "zh"_py: return "z"_py;
    case "ch"_py: return "c"_py;
    case "sh"_py: return "s"_py;
    case "l"_py: return "n"_py;
    case "ie"_py: return "ue"_py;
    case "in"_py: return "ing"_py;
    case "en"_py: return "eng"_py;
    case "un"_py: return followsPalatal ? "ing"_py : code;
    case "ian"_py: return followsPalatal ? "uan"_py : code;
    case "u"_py: return followsPalatal || previous == "n"_py ? "i"_py : code;
    case "an"_py: return previous == "y"_py ? "uan"_py : code;
    default: return code;
    }
}

PinyinReading PinyinReading::Folded(bool fuzzy) const {
    // The final must see the folded initial: in "lu" the l becomes n, and after n the u becomes i,
    // which it would not after l.
    const PinyinCode foldedFirst = FoldFuzzyPinyin(first, 0, fuzzy);
    return {foldedFirst, FoldFuzzyPinyin(second, foldedFirst, fuzzy)};
}

PinyinReadings PinyinReadingsOf(std::string_view text) {
    if (text.size() < 2) return {};
    // A plain char may be signed, and would then compare as less than 0xB0.
    const std::uint8_t lead = text[0], trail = text[1];
    if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail || trail > kLastTrail) return {};

    PinyinReadings readings;
    const std::uint16_t entry = GbPinyinTable[lead - kFirstLead][trail - kFirstTrail];
    if (entry & kPolyphoneFlag) {
        for (const std::uint16_t reading : PolyphoneTable[entry & ~kPolyphoneFlag]) AddReading(readings, reading);
    } else {
        AddReading(readings, entry);
    }
    return readings;
}

}  // namespace corl
