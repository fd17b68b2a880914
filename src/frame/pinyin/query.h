// What is typed at an input method, and the texts that it selects.
#pragma once

#include <optional>

#include "frame/pinyin/readings.h"
#include "platform/bytes.h"

namespace corl {

enum class PinyinMode : char {
    Full = ';',  // whole syllables, or first letters
    Double = ':',
};

// One way of reading a query. Callers outside the library see these bytes:
// a PinyinUnit, the 32-bit size of the texts that it can match, and then the items, each of which is
//   a pinyin code,
//   a single-byte character in the form of PinyinLiteral, and 0, or
//   a double-byte character and 0.
using PinyinQueryAlternative = Bytes;

// What stands for one Chinese character in an alternative.
enum class PinyinUnit : std::uint8_t { Syllable = 1, FirstLetter = 2 };

// Lowers letters, and moves digits clear of the pinyin codes.
std::uint8_t PinyinLiteral(char character);

struct PinyinQuery {
    std::vector<PinyinQueryAlternative> alternatives;
    int selection = -1;  // which of the matching texts is wanted, counted from 0
};

// The parse stops branching at a hundred alternatives, counting those that the caller holds already.
PinyinQuery ParsePinyinQuery(std::string_view query, PinyinMode mode, bool fuzzy, std::size_t alreadyHeld = 0);

// The truth whose name the text spells.
std::optional<bool> PinyinToBool(std::string_view text, PinyinMode mode, bool fuzzy);

}  // namespace corl
