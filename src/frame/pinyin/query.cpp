/*
 * Turns typed pinyin into byte-coded alternatives. ParsePinyinQuery cuts off the selection key,
 * then runs one Parser per grammar over what stands before it. The grammar's step function lists
 * the codes or literals that may come next, Parser tries them depth first, and readings that reach
 * the end with no initial left open become alternatives. The parsers of one call share a count of
 * finished readings, so what the first uses up limits the branching of the next. PinyinToBool
 * stands apart and looks only in a fixed table.
 */
#include "frame/pinyin/query.h"

#include <algorithm>
#include <array>

#include "frame/gbk.h"

namespace corl {
namespace {

constexpr std::size_t kBranchingLimit = 100;
constexpr char kSelectionMark = '\'';

// What a key of the double-pinyin keyboard gives in each place.
struct DoublePinyinKey {
    char key;
    PinyinCode initial, syllable, finals[2];
};

// clang-format off
constexpr DoublePinyinKey DoublePinyinKeyMap[] = {
    {'a', 0,       "a"_py,   {"a"_py}},
    {'b', "b"_py,  "ou"_py,  {"ou"_py}},
    {'c', "c"_py,  0,        {"iao"_py}},
    {'d', "d"_py,  0,        {"uang"_py, "iang"_py}},
    {'e', 0,       "e"_py,   {"e"_py}},
    {'f', "f"_py,  "en"_py,  {"en"_py}},
    {'g', "g"_py,  "eng"_py, {"eng"_py}},
    {'h', "h"_py,  "ang"_py, {"ang"_py}},
    {'i', "ch"_py, 0,        {"i"_py}},
    {'j', "j"_py,  "an"_py,  {"an"_py}},
    {'k', "k"_py,  "ao"_py,  {"ao"_py}},
    {'l', "l"_py,  "ai"_py,  {"ai"_py}},
    {'m', "m"_py,  0,        {"ian"_py}},
    {'n', "n"_py,  0,        {"in"_py}},
    {'o', 0,       "o"_py,   {"o"_py, "uo"_py}},
    {'p', "p"_py,  0,        {"un"_py}},
    {'q', "q"_py,  0,        {"iu"_py}},
    {'r', "r"_py,  "er"_py,  {"uan"_py, "er"_py}},
    {'s', "s"_py,  0,        {"ong"_py, "iong"_py}},
    {'t', "t"_py,  0,        {"ue"_py}},
    {'u', "sh"_py, 0,        {"u"_py}},
    {'v', "zh"_py, 0,        {"ui"_py, "ue"_py}},
    {'w', "w"_py,  0,        {"ia"_py, "ua"_py}},
    {'x', "x"_py,  0,        {"ie"_py}},
    {'y', "y"_py,  0,        {"uai"_py, "v"_py}},
    {'z', "z"_py,  "ei"_py,  {"ei"_py}},
    {';', 0,       0,        {"ing"_py}},
};
// clang-format on

// One way of reading the next keys of a query: as a code, or else literally.
struct Step {
    std::size_t length;
    PinyinCode code = 0;
};
using Steps = std::vector<Step>;

bool IsInitial(PinyinCode code) { return PinyinCodeKind(code) == PinyinKind::Initial; }

// A capital is a literal letter, never pinyin.
Steps LiteralSteps(std::string_view rest) {
    const char first = rest[0];
    if (IsDigit(first) || first == '_' || ToLowerAscii(first) != first) return {{1}};
    if (IsLeadByte(first) && rest.size() > 1 && IsLeadByte(rest[1])) return {{2}};
    return {};
}

// The rows of PinyinSpellTable by the letter that they begin with, each list in table order. A long query asks
// for the spellings at every place, many times over, so the table is not searched whole each time.
const auto& SpellingsByFirstLetter() {
    static const auto lists = [] {
        std::array<std::vector<PinyinSpell>, 26> lists;
        for (const PinyinSpell& row : PinyinSpellTable) lists[row.spelling[0] - 'a'].push_back(row);
        return lists;
    }();
    return lists;
}

Steps ParseFullPinyin(std::string_view rest, bool followsInitial) {
    // An initial cannot follow an initial, and a bound final cannot open a syllable; free finals
    // fit both places. So after x, "ian" gives the steps ian, ia and i, while a query that begins
    // with i has none.
    const PinyinKind unwanted = followsInitial ? PinyinKind::Initial : PinyinKind::BoundFinal;
    Steps steps = LiteralSteps(rest);
    if (rest[0] < 'a' || rest[0] > 'z') return steps;
    for (const auto& [code, spelling] : SpellingsByFirstLetter()[rest[0] - 'a']) {
        if (rest.starts_with(spelling) && PinyinCodeKind(code) != unwanted) steps.push_back({spelling.size(), code});
    }
    return steps;
}

Steps ParseDoublePinyin(std::string_view rest, bool followsInitial) {
    const DoublePinyinKey* key = std::ranges::find(DoublePinyinKeyMap, rest[0], &DoublePinyinKey::key);
    if (key == std::end(DoublePinyinKeyMap)) return followsInitial ? Steps{} : LiteralSteps(rest);
    Steps steps =
        followsInitial ? Steps{{1, key->finals[0]}, {1, key->finals[1]}} : Steps{{1, key->initial}, {1, key->syllable}};
    std::erase_if(steps, [](Step step) { return step.code == 0; });
    return steps;
}

struct Grammar {
    Steps (*steps)(std::string_view rest, bool followsInitial);
    PinyinUnit unit;
    // A lone double-pinyin key gives one byte and is refused, while a lone digit gives two, itself
    // and a 0, and passes.
    std::size_t leastItemBytes;
};

constexpr Grammar kWholeSyllables{ParseFullPinyin, PinyinUnit::Syllable, 1};
constexpr Grammar kFirstLetters{ParseFullPinyin, PinyinUnit::FirstLetter, 1};
constexpr Grammar kDoublePinyin{ParseDoublePinyin, PinyinUnit::Syllable, 2};

// Walks every way of reading a query, depth first. It keeps a stack of its own, since a query may be of any length.
class Parser {
public:
    // Every finished reading counts towards the branching limit, even one that is then found invalid.
    Parser(std::string_view query, const Grammar& grammar, bool fuzzy, std::size_t& finished)
        : query_(query),
          grammar_(grammar),
          fuzzy_(fuzzy),
          finished_(finished),
          deadEnds_(2 * query.size()),
          stepsAt_(2 * query.size()) {}

    // In whole syllables "xian" finishes four readings: two that leave an n open are counted but
    // dropped, then xi-an is added, and xian comes last because the first step listed is tried
    // last.
    void AddAlternativesTo(std::vector<PinyinQueryAlternative>& alternatives) {
        Enter({}, alternatives);
        while (!forks_.empty()) {
            Fork& fork = forks_.back();
            if (fork.tried == fork.steps.size()) {
                // Nothing has finished since this fork was entered, so later readings that arrive
                // in the same state can turn back at once. Without this, an unreadable tail would
                // be walked again for each way of splitting what precedes it.
                deadEnds_[fork.place.State()] = finished_ == fork.finishedBefore;
                forks_.pop_back();
                continue;
            }
            // The branches go first, in their order, and the first step last.
            const Step step = fork.steps[++fork.tried % fork.steps.size()];
            // Enter may grow forks_ and move its elements, so the fork must not be touched after
            // this call.
            Enter(Take(step, fork.place), alternatives);
        }
    }

private:
    struct Place {
        // All on which it depends whether the rest of the query can be read.
        std::size_t State() const { return 2 * position + (openInitial != 0); }

        std::size_t position = 0, itemBytes = 0;
        std::uint32_t covered = 0;
        PinyinCode openInitial = 0;  // waits for its final
        bool isValid = true;
    };

    struct Fork {
        Place place;
        // Points into stepsAt_, whose size is fixed in the constructor and whose lists are made
        // once, so it stays good while forks_ grows.
        std::span<const Step> steps;
        std::size_t tried = 0;
        std::size_t finishedBefore;
    };

    void Enter(const Place& place, std::vector<PinyinQueryAlternative>& alternatives) {
        // This test must come first: the tables hold two entries for each position before the end,
        // and none for the end itself.
        if (place.position == query_.size()) return Finish(place, alternatives);
        if (deadEnds_[place.State()]) return;
        std::span<const Step> steps = StepsAt(place);
        if (steps.empty()) return;
        // Past the limit a new fork goes one way only. Forks already open still try their other
        // steps, so the count can end above a hundred.
        if (finished_ >= kBranchingLimit) steps = steps.first(1);
        forks_.push_back({place, steps, 0, finished_});
    }

    // Each reading walks the places again from where it forks off; the ways on from each are found once.
    const Steps& StepsAt(const Place& place) {
        std::optional<Steps>& steps = stepsAt_[place.State()];
        if (!steps) steps = grammar_.steps(query_.substr(place.position), place.openInitial);
        return *steps;
    }

    Place Take(Step step, Place place) {
        // The readings share items_. Cutting it back to this place's length drops what a sibling
        // branch appended; the part before that is still right, since deeper readings never cut
        // below it.
        items_.resize(place.itemBytes);
        if (step.code) {
            // The open initial is already folded here, as it is in PinyinReading::Folded, so
            // queries and readings fold alike.
            const PinyinCode code = FoldFuzzyPinyin(step.code, place.openInitial, fuzzy_);
            items_.push_back(code);
            // A Chinese character takes two bytes of text, counted at its first code; a final
            // after an open initial adds none. With first letters no initial stays open, so z and
            // h cover 4 bytes where zh covers 2.
            place.covered += place.openInitial ? 0 : 2;
            place.openInitial = grammar_.unit == PinyinUnit::Syllable && IsInitial(code) ? code : 0;
        } else {
            const std::string_view literal = query_.substr(place.position, step.length);
            items_.push_back(PinyinLiteral(literal[0]));
            AppendTextWithNul(items_, literal.substr(1));
            place.covered += literal.size();
            place.isValid &= !place.openInitial;
            place.openInitial = 0;
        }
        place.position += step.length;
        place.itemBytes = items_.size();
        return place;
    }

    void Finish(const Place& place, std::vector<PinyinQueryAlternative>& alternatives) {
        if (items_.size() < grammar_.leastItemBytes) return;
        ++finished_;
        // "zh" ends on an open initial and is no whole syllable; only the first-letter grammar,
        // which leaves none open, accepts it.
        if (!place.isValid || place.openInitial) return;
        PinyinQueryAlternative& alternative = alternatives.emplace_back();
        // Without fuzzy, "zhang" becomes the unit 1, then 2 as 32 bits, then the codes 1 and 24.
        AppendAs(alternative, grammar_.unit);
        AppendAs(alternative, place.covered);
        AppendBytes(alternative, items_);
    }

    const std::string_view query_;
    const Grammar& grammar_;
    const bool fuzzy_;
    std::size_t& finished_;
    std::vector<bool> deadEnds_;  // by Place::State
    std::vector<std::optional<Steps>> stepsAt_;
    std::vector<Fork> forks_;
    Bytes items_;
};

int SelectionNumber(std::string_view afterMark) {
    constexpr std::string_view kKeys = "123456789abcdefghijklmnopqrstuvwxyz";
    const std::size_t number = afterMark.empty() ? kNotFound : kKeys.find(ToLowerAscii(afterMark[0]));
    // '1' gives 0, '9' gives 8 and 'a' gives 9. A mark with no usable key after it, '0' included,
    // picks the first text, whereas a query without a mark keeps the -1.
    return number == kNotFound ? 0 : number;
}

}  // namespace

std::uint8_t PinyinLiteral(char character) {
    // The pinyin codes run from 1 to 55, where '0' to '7' also lie. Adding 17 turns '0' into 'A'
    // and '9' into 'J', which no letter takes, since letters are lowered.
    return IsDigit(character) ? character + ('A' - '0') : ToLowerAscii(character);
}

PinyinQuery ParsePinyinQuery(std::string_view query, PinyinMode mode, bool fuzzy, std::size_t alreadyHeld) {
    PinyinQuery parsed;
    if (mode != PinyinMode::Full && mode != PinyinMode::Double) return parsed;
    if (const std::size_t mark = query.find(kSelectionMark); mark != kNotFound) {
        parsed.selection = SelectionNumber(query.substr(mark + 1));
        query = query.substr(0, mark);
    }

    std::size_t finished = alreadyHeld;
    const auto parse = [&](const Grammar& grammar) {
        Parser(query, grammar, fuzzy, finished).AddAlternativesTo(parsed.alternatives);
    };
    if (mode == PinyinMode::Full) {
        parse(kWholeSyllables);
        parse(kFirstLetters);
    } else {
        parse(kDoublePinyin);
    }
    return parsed;
}

std::optional<bool> PinyinToBool(std::string_view text, PinyinMode mode, bool fuzzy) {
    using enum PinyinMode;
    static constexpr struct {
        PinyinMode mode;
        std::string_view spelling;
        bool truth, isAccented;
    } kSpellings[] = {
        {Full, "jia", false, false}, {Full, "zhen", true, false}, {Full, "zen", true, true},
        {Full, "zeng", true, true},  {Full, "zheng", true, true}, {Double, "jw", false, false},
        {Double, "vf", true, false}, {Double, "zf", true, true},  {Double, "zg", true, true},
        {Double, "vg", true, true},
    };
    for (const auto& row : kSpellings) {
        // The whole text must match. "zen" names true only with fuzzy set; without it the search
        // runs on and ends with no value.
        if (row.mode == mode && row.spelling == text && (fuzzy || !row.isAccented)) return row.truth;
    }
    return std::nullopt;
}

}  // namespace corl
