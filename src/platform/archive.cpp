#include "platform/archive.h"

#include <algorithm>

namespace corl {

std::uint32_t Archive::Version(std::uint32_t current) {
    std::uint32_t version = current;
    Serialize(version);
    RequireIntact(version <= current);
    return version;
}

std::uint32_t Archive::Count(std::uint32_t count) {
    constexpr std::uint32_t kLongCountFollows = 0xFFFF;
    auto shortCount = static_cast<std::uint16_t>(std::min(count, kLongCountFollows));
    Serialize(shortCount);
    if (shortCount != kLongCountFollows) return shortCount;
    Serialize(count);
    return count;
}

void Archive::StoreBlock(ByteView block) {
    AppendAs<std::uint32_t>(stored_, block.size());
    AppendBytes(stored_, block);
}

void Archive::Serialize(Bytes& block) {
    if (loading_) {
        block = ToBytes(reader_.TakeBlock());
    } else {
        StoreBlock(block);
    }
}

void Archive::SerializeString(std::string& text) {
    if (loading_) {
        text = TextUpToNul(reader_.TakeBlock());
    } else {
        StoreBlock(AsBytes(text));
    }
}

void Archive::SerializeStringArray(std::vector<std::string>& texts) {
    const std::uint32_t count = Count(texts.size());
    if (loading_) {
        RequireIntact(count <= reader_.Remaining() / sizeof(std::uint32_t));
        texts.assign(count, {});
    }
    for (std::string& text : texts) SerializeString(text);
}

}  // namespace corl
