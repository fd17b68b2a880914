/*
 * Edits the row of slots inside one node's byte buffer. Insert, Remove and MoveTo all end in
 * Splice, which shifts the tail, stores the new count and zeroes what falls free. Count and
 * contents therefore change together.
 */
#include "database/index/node.h"

#include <algorithm>

#include "database/errors.h"
#include "database/index/key.h"

namespace corl {

void DbIndexNode::Reset(Kind kind) {
    std::fill(bytes_.begin(), bytes_.end(), 0);
    StoreAs(&bytes_[0], kind);
    // An inner node counts one less than its slots, so -1 makes SlotCount() answer 0.
    if (kind == kInner) StoreAs<std::int16_t>(&bytes_[sizeof(Kind)], -1);
}

void DbIndexNode::Insert(int slot, std::int32_t number, const std::uint8_t* key) {
    std::uint8_t added[kNumberSize + kLongestKey];
    StoreAs(added, number);
    std::memcpy(added + kNumberSize, key, slotSize_ - kNumberSize);
    Splice(slot, 0, added, 1);
}

void DbIndexNode::Remove(int slot, int count) { Splice(slot, count, nullptr, 0); }

void DbIndexNode::MoveTo(DbIndexNode& other, int otherSlot, int slot, int count) {
    DbRequire(&other != this && slot >= 0 && slot + count <= SlotCount(), kDbIndexDamaged);
    // The copy must come first, because removal shifts or zeroes the bytes it reads.
    other.Splice(otherSlot, 0, Slot(slot), count);
    Remove(slot, count);
}

void DbIndexNode::Splice(int slot, int removed, const std::uint8_t* added, int addedCount) {
    const int oldCount = SlotCount(), newCount = oldCount - removed + addedCount;
    DbRequire(slot + removed <= oldCount && kHeadSize + newCount * slotSize_ < std::ssize(bytes_), kDbIndexDamaged);
    std::memmove(Slot(slot + addedCount), Slot(slot + removed), (oldCount - slot - removed) * slotSize_);
    std::copy_n(added, addedCount * slotSize_, Slot(slot));
    StoreAs<std::int16_t>(&bytes_[sizeof(Kind)], newCount - !IsLeaf());
    // In an inner node zeroing starts right after the last number: with 3 slots left, slot 2 loses
    // its key too.
    std::uint8_t* const end = IsLeaf() || newCount == 0 ? Slot(newCount) : Slot(newCount - 1) + kNumberSize;
    std::fill(end, Slot(std::max(oldCount, newCount)), 0);
}

}  // namespace corl
