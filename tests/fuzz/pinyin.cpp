// sources: src/frame/pinyin/*.cpp src/frame/gbk.cpp
// The input is a byte of options, a query, a NUL and a text.
#include <cstdlib>

#include "frame/gbk.h"
#include "frame/pinyin/matching.h"

using namespace corl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLongestInput = 400;
    if (size == 0 || size > kLongestInput) return -1;
    const bool fuzzy = data[0] & 1;
    const ByteView input(data + 1, size - 1);
    std::string_view text = AsChars(input);
    const std::string_view typed = SplitFirst(text, '\0');

    const PinyinQuery query = ParsePinyinQuery(typed, data[0] & 2 ? PinyinMode::Double : PinyinMode::Full, fuzzy);
    std::vector<ByteView> alternatives(query.alternatives.begin(), query.alternatives.end());
    MatchesPinyinQuery(text, alternatives, fuzzy);

    // The input as a damaged alternative, against a text of the size that it claims.
    if (input.size() > 1) MatchesPinyinQuery(text.substr(0, input[1]), {&input, 1}, fuzzy);
    if (SoundsLikeStartOf(typed, text, fuzzy) && typed.size() > text.size()) std::abort();
    return 0;
}
