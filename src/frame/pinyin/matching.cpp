/*
 * Decides whether a text fits a pinyin query, and whether one text sounds like the start of
 * another. For a query the text becomes a key, one item per character with its folded readings,
 * and an encoded alternative is walked along that key item by item. An alternative carries the
 * byte size of the text it fits, so one for another size is passed over, and the key is built only
 * when a size agrees.
 */
#include "frame/pinyin/matching.h"

#include <algorithm>

#include "frame/gbk.h"

namespace corl {
namespace {

constexpr std::size_t kHeadSize = sizeof(PinyinUnit) + sizeof(std::uint32_t);

struct KeyItem {
    std::string_view character;
    PinyinReadings readings;
};
using PinyinKey = std::vector<KeyItem>;

PinyinReadings FoldedReadings(std::string_view character, bool fuzzy) {
    PinyinReadings readings = PinyinReadingsOf(character);
    // For a query only the text is folded here; the syllables in an alternative are compared as
    // they stand.
    for (PinyinReading& reading : readings.items) reading = reading.Folded(fuzzy);
    return readings;
}

bool Holds(const PinyinReadings& readings, PinyinReading wanted) {
    return std::ranges::find(readings, wanted) != readings.end();
}

// Empty when the text holds a double-byte character without a reading.
PinyinKey BuildPinyinKey(std::string_view text, bool fuzzy) {
    PinyinKey key;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const std::string_view character = text.substr(at, CharSize(text, at));
        key.push_back({character, FoldedReadings(character, fuzzy)});
        // Single-byte characters may lack readings, since they can match as literals.
        if (IsLeadByte(text[at]) && key.back().readings.empty()) return {};
    }
    return key;
}

// As first letters, zh, ch and sh count as z, c and s.
PinyinCode FirstLetter(PinyinCode initial) { return initial <= "sh"_py ? FoldFuzzyPinyin(initial, 0, true) : initial; }

// Answers the size of the first of the items when it matches the character, otherwise 0.
std::size_t MatchItem(ByteView items, PinyinUnit unit, const KeyItem& item) {
    const std::uint8_t first = items[0], second = items.size() > 1 ? items[1] : 0;
    // An item cut off by the end of the alternative does not match either.
    const auto sizeIf = [&](bool matches, std::size_t size) { return matches && size <= items.size() ? size : 0; };
    switch (PinyinCodeKind(first)) {
    case PinyinKind::None:
        // A literal holds its character and one more byte, which is not compared.
        if (IsLeadByte(first)) return sizeIf(AsChars(items).starts_with(item.character), 3);
        return sizeIf(first == PinyinLiteral(item.character[0]), 2);
    case PinyinKind::FreeFinal: return sizeIf(Holds(item.readings, {first, 0}), 1);
    case PinyinKind::Initial: {
        // A whole syllable needs both codes of one reading; otherwise the first letter of some
        // reading is enough.
        if (unit == PinyinUnit::Syllable) return sizeIf(Holds(item.readings, {first, second}), 2);
        const auto beginsAlike = [&](PinyinReading reading) {
            return FirstLetter(reading.first) == FirstLetter(first);
        };
        return sizeIf(std::ranges::any_of(item.readings, beginsAlike), 1);
    }
    default: return 0;
    }
}

bool MatchesKey(ByteView alternative, const PinyinKey& key) {
    const auto unit = static_cast<PinyinUnit>(alternative[0]);
    ByteView items = alternative.subspan(kHeadSize);
    for (const KeyItem& item : key) {
        const std::size_t size = items.empty() ? 0 : MatchItem(items, unit, item);
        if (size == 0) return false;
        items = items.subspan(size);
    }
    // The text must use up the items exactly; an alternative with items left over fails.
    return items.empty();
}

bool SoundAlike(std::string_view a, std::string_view b, bool fuzzy) {
    const PinyinReadings readings = FoldedReadings(a, fuzzy);
    // One shared reading is enough, so characters without readings are never alike.
    return std::ranges::any_of(FoldedReadings(b, fuzzy), [&](PinyinReading other) { return Holds(readings, other); });
}

}  // namespace

bool MatchesPinyinQuery(std::string_view text, std::span<const ByteView> alternatives, bool fuzzy) {
    PinyinKey key;
    for (const ByteView alternative : alternatives) {
        if (alternative.size() < kHeadSize || LoadAs<std::uint32_t>(&alternative[1]) != text.size()) continue;
        if (key.empty()) key = BuildPinyinKey(text, fuzzy);
        // The key depends only on the text, so when it stays empty no later alternative can
        // succeed.
        if (key.empty()) return false;
        if (MatchesKey(alternative, key)) return true;
    }
    return false;
}

bool SoundsLikeStartOf(std::string_view start, std::string_view text, bool fuzzy) {
    if (start.size() > text.size()) return false;
    for (std::size_t at = 0; at < start.size(); at += CharSize(start, at)) {
        // Not CharSize: a lead byte that ends start asks for two bytes, gets one and fails below.
        const std::size_t size = IsLeadByte(start[at]) ? 2 : 1;
        const std::string_view a = start.substr(at, size), b = text.substr(at, size);
        if (a.size() < size || (a != b && !SoundAlike(a, b, fuzzy))) return false;
    }
    return true;
}

}  // namespace corl
