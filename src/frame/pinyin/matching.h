// Comparing texts by their sound.
#pragma once

#include "frame/pinyin/query.h"

namespace corl {

// True when the text is what one of the alternatives of a query spells. These may be damaged, and then match nothing.
bool MatchesPinyinQuery(std::string_view text, std::span<const ByteView> alternatives, bool fuzzy);

// True when each character of the first text is, or shares a reading with, the one at its place in the second.
bool SoundsLikeStartOf(std::string_view start, std::string_view text, bool fuzzy);

}  // namespace corl
