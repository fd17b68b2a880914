/*
 * Reads and writes packed lists. The readers build on VarBlobGetCount, which checks the head and
 * the room for the offsets before anything else is read; the writer gathers offsets and elements
 * apart, and Finish joins them.
 */
#include "frame/var_blob.h"

namespace corl {
namespace {

constexpr std::size_t kWord = sizeof(std::uint32_t), kHeadSize = 2 * kWord;

std::uint32_t WordAt(ByteView list, std::size_t index) { return LoadAs<std::uint32_t>(&list[index * kWord]); }

}  // namespace

std::uint32_t VarBlobGetCount(ByteView list) {
    if (list.empty()) return 0;
    // The size is checked first, as the subtraction would wrap below 8. Dividing avoids an
    // overflow of count * 4: 20 bytes have room for 3 offsets at most.
    RequireIntact(list.size() >= kHeadSize && WordAt(list, 0) <= (list.size() - kHeadSize) / kWord);
    return WordAt(list, 0);
}

ByteView VarBlobElementAt(ByteView list, std::uint32_t index) {
    const std::uint32_t count = VarBlobGetCount(list);
    RequireIntact(index < count);
    const std::uint32_t offset = WordAt(list, 2 + index);
    ByteReader elements(list.subspan(kHeadSize + count * kWord));
    elements.Seek(offset);
    // An element ends where the next begins; the last has its size in word 1. Elements of 3 and 5
    // bytes give the words 2, 5, 0, 3.
    return elements.Take(index + 1 == count ? WordAt(list, 1) : WordAt(list, 3 + index) - offset);
}

std::size_t VarBlobTotalSize(ByteView bytes) {
    RequireIntact(!bytes.empty());
    const std::uint32_t count = VarBlobGetCount(bytes);
    if (count == 0) return kHeadSize;
    const ByteView last = VarBlobElementAt(bytes, count - 1);
    return last.data() + last.size() - bytes.data();
}

// All elements share one buffer, so each must be complete before the next is started.
Bytes& VarBlobWriter::NewElement() {
    offsets_.push_back(elements_.size());
    return elements_;
}

void VarBlobWriter::AppendByteSet(ByteView bytes) {
    AppendAs<std::uint32_t>(NewElement(), bytes.size());
    AppendBytes(elements_, bytes);
}

Bytes VarBlobWriter::Finish() const {
    Bytes list;
    list.reserve(kHeadSize + offsets_.size() * kWord + elements_.size());
    AppendAs<std::uint32_t>(list, offsets_.size());
    AppendAs<std::uint32_t>(list, offsets_.empty() ? 0 : elements_.size() - offsets_.back());
    AppendBytes(list, ElementBytes(offsets_));
    AppendBytes(list, elements_);
    return list;
}

}  // namespace corl
