// One node of an index file.
#pragma once

#include "platform/bytes.h"

namespace corl {

// After its kind and its count, a tree node is a row of slots: a 32-bit number and a key. In a leaf the number is a
// record's. In an inner node it is a child's and the key is an upper bound of that child's keys; there the last slot
// has no key and is not counted. Unused bytes are zero. In memory there is room for one slot too many.
class DbIndexNode {
public:
    enum Kind : std::uint16_t { kLeaf, kInner, kFree };

    static int Capacity(int nodeSize, int keyLength) {
        return (nodeSize - kHeadSize - kNumberSize) / (kNumberSize + keyLength);
    }

    DbIndexNode(int nodeSize, int keyLength)
        : size_(nodeSize), slotSize_(kNumberSize + keyLength), bytes_(nodeSize + 2 * slotSize_) {}

    std::span<std::uint8_t> Stored() { return std::span(bytes_).first(size_); }

    // Leaves the node without a slot.
    void Reset(Kind kind);

    Kind GetKind() const { return LoadAs<Kind>(&bytes_[0]); }
    bool IsLeaf() const { return GetKind() == kLeaf; }
    int KeyCount() const { return LoadAs<std::int16_t>(&bytes_[sizeof(Kind)]); }
    int SlotCount() const { return KeyCount() + !IsLeaf(); }

    std::int32_t Number(int slot) const { return LoadAs<std::int32_t>(Slot(slot)); }
    const std::uint8_t* Key(int slot) const { return Slot(slot) + kNumberSize; }
    void SetNumber(int slot, std::int32_t number) { StoreAs(Slot(slot), number); }
    void SetKey(int slot, const std::uint8_t* key) {
        std::memcpy(Slot(slot) + kNumberSize, key, slotSize_ - kNumberSize);
    }

    // Whichever slot ends up last in an inner node loses its key.
    void Insert(int slot, std::int32_t number, const std::uint8_t* key);
    void Remove(int slot, int count = 1);
    void MoveTo(DbIndexNode& other, int otherSlot, int slot, int count);

    // A free node holds the links of the free list in place of slots.
    enum Link { kPrevious, kNext };
    std::int32_t GetLink(Link link) const { return LoadAs<std::int32_t>(Slot(0) + link * kNumberSize); }
    void SetLink(Link link, std::int32_t node) { StoreAs(Slot(0) + link * kNumberSize, node); }

private:
    static constexpr int kHeadSize = 4, kNumberSize = 4;

    std::uint8_t* Slot(int slot) { return &bytes_[kHeadSize + slot * slotSize_]; }
    const std::uint8_t* Slot(int slot) const { return &bytes_[kHeadSize + slot * slotSize_]; }
    void Splice(int slot, int removed, const std::uint8_t* added, int addedCount);

    int size_, slotSize_;
    Bytes bytes_;
};

}  // namespace corl
