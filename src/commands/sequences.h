// What the commands on texts and those on byte sets share. Positions count bytes from 1 and are brought into range;
// a negative count counts as 0.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "frame/gbk.h"
#include "platform/bytes.h"

namespace corl::sequence {

inline std::size_t OffsetOf(int position, std::string_view data) {
    return std::min<std::size_t>(std::max(position, 1) - 1, data.size());
}

// The answer of a search command.
inline int PositionOf(std::size_t offset) { return offset == kNotFound ? -1 : offset + 1; }

inline std::string_view Left(std::string_view data, int count) { return data.substr(0, std::max(count, 0)); }
inline std::string_view Right(std::string_view data, int count) {
    return data.substr(data.size() - Left(data, count).size());
}
inline std::string_view Middle(std::string_view data, int position, int count) {
    return Left(data.substr(OffsetOf(position, data)), count);
}

std::string ReplaceRange(std::string_view data, int position, int count, std::string_view replacement);

// Empty when the result is too large to be held.
std::string Repeat(int count, std::string_view unit);

// In what follows, find(rest) answers the offset of the next occurrence in what is left of the data, or kNotFound.

struct Replacement {
    std::string_view sought, substitute;
    std::optional<int> position;
    std::optional<int> times;  // a negative number sets no limit either
};

template <class Find>
std::string ReplaceOccurrences(std::string_view data, const Replacement& replacement, Find find) {
    std::string_view rest = data.substr(OffsetOf(replacement.position.value_or(1), data));
    std::string result;
    result.reserve(data.size());
    result += data.substr(0, data.size() - rest.size());
    for (std::int64_t left = replacement.times.value_or(-1); left != 0 && !replacement.sought.empty(); --left) {
        const std::size_t at = find(rest);
        if (at == kNotFound) break;
        result.append(rest.substr(0, at)).append(replacement.substitute);
        rest.remove_prefix(at + replacement.sought.size());
    }
    result += rest;
    return result;
}

// An empty last piece is dropped, and so is all that follows the most pieces wanted.
template <class Find>
std::vector<std::string_view> SplitAt(std::string_view data, std::size_t separatorSize, std::optional<int> most,
                                      Find find) {
    // Room for the few pieces that most texts are cut into, so that the vector does not grow piece by piece.
    constexpr std::size_t kFewPieces = 8;
    std::vector<std::string_view> pieces;
    pieces.reserve(std::min(kFewPieces, data.size()));
    for (int left = most.value_or(kMaxSize); left > 0 && !data.empty(); --left) {
        pieces.push_back(data.substr(0, separatorSize ? find(data) : kNotFound));
        data.remove_prefix(std::min(pieces.back().size() + separatorSize, data.size()));
    }
    return pieces;
}

}  // namespace corl::sequence
