#include "commands/sequences.h"

#include "platform/scope.h"

namespace corl::sequence {

std::string ReplaceRange(std::string_view data, int position, int count, std::string_view replacement) {
    const std::size_t start = OffsetOf(position, data), removed = Middle(data, position, count).size();
    std::string result;
    result.reserve(data.size() - removed + replacement.size());
    result.append(data.substr(0, start)).append(replacement).append(data.substr(start + removed));
    return result;
}

std::string Repeat(int count, std::string_view unit) {
    const std::int64_t size = static_cast<std::int64_t>(count) * unit.size();
    if (size <= 0 || size > kMaxSize) return {};
    return Guarded(std::string(), [&] {
        std::string result;
        result.reserve(size);
        result += unit;
        while (std::ssize(result) < size) result.append(result, 0, size - result.size());
        return result;
    });
}

}  // namespace corl::sequence
