#include <algorithm>
#include <new>

#include "platform/file.h"

namespace corl {

std::size_t MemoryFile::Read(std::int64_t position, std::span<std::uint8_t> into) {
    if (position < 0) throw FileError(FileCause::BadSeek);
    const std::size_t count = std::clamp<std::int64_t>(Length() - position, 0, into.size());
    if (count > 0) std::memcpy(into.data(), &contents_[position], count);
    return count;
}

void MemoryFile::Write(std::int64_t position, ByteView bytes) {
    if (position < 0) throw FileError(FileCause::BadSeek);
    if (bytes.empty()) return;
    SetLength(std::max<std::int64_t>(Length(), position + bytes.size()));
    std::memcpy(&contents_[position], bytes.data(), bytes.size());
}

void MemoryFile::SetLength(std::int64_t length) {
    if (length < 0) throw FileError(FileCause::BadSeek);
    if (length > kMaxSize) throw FileError(FileCause::DiskFull);
    try {
        contents_.resize(length);
    } catch (const std::bad_alloc&) {
        throw FileError(FileCause::DiskFull);
    }
}

}  // namespace corl
