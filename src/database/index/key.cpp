#include "database/index/key.h"

#include <algorithm>

#include "database/index/node.h"
#include "frame/gbk.h"
#include "frame/pinyin/readings.h"

namespace corl {
namespace {

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";

// Added to both codes of a reading, so that it is a double-byte character above the full-width symbols.
constexpr std::uint8_t kReadingBase = 0xB0;

void NormalizeText(const DbIndexDesc& index, std::span<const std::uint8_t> field, std::span<std::uint8_t> into) {
    auto out = into.begin();
    for (std::size_t at = 0; at < field.size() && field[at] != 0; at += CharSize(AsChars(field), at)) {
        const std::string_view character = AsChars(field).substr(at, CharSize(AsChars(field), at));
        if (index.options & kIndexIgnoresSpaces && (character == " " || character == kFullWidthSpace)) continue;

        const auto readings = index.sortMode == DbSortMode::Plain ? PinyinReadings{} : PinyinReadingsOf(character);
        if (!readings.empty()) {
            const PinyinReading reading = readings.items[0].Folded(index.sortMode == DbSortMode::FuzzyPinyin);
            *out++ = kReadingBase + reading.first;
            *out++ = kReadingBase + reading.second;
        } else if (character.size() == 1 && index.options & kIndexIgnoresCase) {
            *out++ = ToUpperAscii(character[0]);
        } else {
            out = std::copy(character.begin(), character.end(), out);
        }
    }
    std::fill(out, into.end(), 0);
}

}  // namespace

void DbIndexDesc::AddField(int number, const DbFieldDesc& field) {
    fields.push_back({number, field.type, field.offset, field.GetSize()});
    keyLength += std::min(field.GetSize(), kLongestKey + 1);  // too long stays too long, without overflowing
}

bool DbIndexDesc::UsesField(int number) const {
    return std::any_of(fields.begin(), fields.end(), [&](const DbKeyField& field) { return field.number == number; });
}

int DbIndexDesc::MaxEntries() const { return DbIndexNode::Capacity(nodeSize, keyLength); }

DbKey DbIndexDesc::RawKey(ByteView record) const {
    DbKey key{};
    auto out = key.begin();
    for (const DbKeyField& field : fields) out = std::copy_n(&record[field.offset], field.size, out);
    return key;
}

DbKey DbIndexDesc::NormalizeKey(const DbKey& raw) const {
    DbKey key = raw;
    if (sortMode == DbSortMode::Plain && !(options & (kIndexIgnoresCase | kIndexIgnoresSpaces))) return key;
    int at = 0;
    for (const DbKeyField& field : fields) {
        if (field.type == DbFieldType::Text) {
            NormalizeText(*this, std::span(raw).subspan(at, field.size), std::span(key).subspan(at, field.size));
        }
        at += field.size;
    }
    return key;
}

}  // namespace corl
