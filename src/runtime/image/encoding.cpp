#include "runtime/image/encoding.h"

#include <algorithm>

namespace corl {

Dimensions ReadArrayDesc(ByteReader& reader) {
    const int count = reader.Read<std::uint8_t>();
    Dimensions dimensions(count > kMaxDimensions ? 1 : count);
    for (std::uint32_t& size : dimensions) size = reader.Read<std::uint32_t>();
    return count > kMaxDimensions ? Dimensions() : dimensions;
}

Dimensions ReadArrayDescAt(const std::uint8_t* descriptor) {
    if (!descriptor || *descriptor > kMaxDimensions) return {};
    ByteReader reader(ViewBytes(descriptor, 1 + *descriptor * sizeof(std::uint32_t)));
    return ReadArrayDesc(reader);
}

void AppendArrayDesc(Bytes& out, const Dimensions& dimensions) {
    out.push_back(dimensions.size());
    for (const std::uint32_t size : dimensions) AppendAs(out, size);
}

std::int64_t ArrayDescElementCount(const Dimensions& dimensions) {
    std::uint64_t count = !dimensions.empty();
    for (const std::uint32_t size : dimensions) count = std::min<std::uint64_t>(count * size, kMaxSize + 1);
    return count;
}

ByteView ResolvedDesignationAt(const void* address, std::size_t limit) {
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    if (!bytes || limit == 0 || bytes[0] != kRoot) return {};
    for (std::size_t at = kItemsOffset; at < limit;) {
        if (bytes[at] == kEndOfItems) return {bytes, at + 1};
        const bool isIndex = bytes[at] == kIndexItem && at + 1 < limit && bytes[at + 1] == kConstantIndex;
        if (!isIndex && bytes[at] != kMemberItem) break;
        at += isIndex ? kIndexItemSize : kMemberItemSize;
    }
    return {};
}

}  // namespace corl
