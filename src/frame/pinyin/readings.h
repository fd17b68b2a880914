// The Mandarin readings of the GB2312 characters. Stored index keys are made of these codes, so none may ever change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corl {

// An initial or a final; 0 is neither.
using PinyinCode = std::uint8_t;

enum class PinyinKind {
    None,
    Initial,
    FreeFinal,   // also forms a syllable on its own
    BoundFinal,  // needs an initial
};

struct PinyinSpell {
    PinyinCode code;
    std::string_view spelling;
};

// A spelling stands before those of its kind that it begins with. ü is typed "v" and counts as u.
// clang-format off
inline constexpr PinyinSpell PinyinSpellTable[] = {
    {1, "zh"}, {2, "ch"}, {3, "sh"}, {4, "b"}, {5, "p"}, {6, "m"}, {7, "f"}, {8, "d"}, {9, "t"}, {10, "n"}, {11, "l"},
    {12, "g"}, {13, "k"}, {14, "h"}, {15, "j"}, {16, "q"}, {17, "x"}, {18, "r"}, {19, "z"}, {20, "c"}, {21, "s"},
    {22, "y"}, {23, "w"},
    {24, "ang"}, {25, "eng"}, {26, "an"}, {27, "ai"}, {28, "ao"}, {29, "ou"}, {30, "er"}, {31, "en"}, {32, "ei"},
    {33, "a"}, {34, "o"}, {35, "e"},
    {36, "uang"}, {37, "iang"}, {38, "iong"}, {39, "ing"}, {40, "ong"}, {41, "uai"}, {42, "uan"}, {43, "iao"},
    {44, "ian"}, {45, "ui"}, {46, "iu"}, {47, "ie"}, {48, "ue"}, {49, "in"}, {50, "un"}, {51, "ia"}, {52, "ua"},
    {53, "uo"}, {54, "i"}, {55, "u"}, {55, "v"},
};
// clang-format on

// The code of a spelling, or 0.
constexpr PinyinCode PinyinCodeOf(std::string_view spelling) {
    for (const PinyinSpell& row : PinyinSpellTable) {
        if (row.spelling == spelling) return row.code;
    }
    return 0;
}

consteval PinyinCode operator""_py(const char* spelling, std::size_t size) { return PinyinCodeOf({spelling, size}); }

constexpr PinyinKind PinyinCodeKind(PinyinCode code) {
    if (code == 0 || code > "u"_py) return PinyinKind::None;
    return code <= "w"_py ? PinyinKind::Initial : code <= "e"_py ? PinyinKind::FreeFinal : PinyinKind::BoundFinal;
}

// Empty for what is no code.
std::string_view PinyinSpelling(PinyinCode code);

// With fuzzy set, makes equal what a southern accent does not tell apart. A final depends on the code before it.
PinyinCode FoldFuzzyPinyin(PinyinCode code, PinyinCode previous, bool fuzzy);

// One syllable. Without an initial, its final stands first and the second code is 0.
struct PinyinReading {
    PinyinCode first = 0, second = 0;

    PinyinReading Folded(bool fuzzy) const;
    std::string Spelling() const { return std::string(PinyinSpelling(first)).append(PinyinSpelling(second)); }

    friend bool operator==(const PinyinReading&, const PinyinReading&) = default;
};

// The readings of one character, the common one first.
struct PinyinReadings {
    static constexpr int kMost = 3;

    bool empty() const { return count == 0; }
    const PinyinReading* begin() const { return items.data(); }
    const PinyinReading* end() const { return items.data() + count; }

    std::array<PinyinReading, kMost> items = {};  // those past the count are zero
    int count = 0;
};

// The readings of the character that a text begins with; none unless it is a Chinese character of GB2312.
PinyinReadings PinyinReadingsOf(std::string_view text);

}  // namespace corl
