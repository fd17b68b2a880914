/*
 * Searches and changes the tree through the node store. Find, Insert and Delete begin with Locate,
 * which leaves in path_ the node and slot taken at each level, and the later steps climb that
 * path. Insert splits overfull nodes upwards. Delete frees a leaf once it is empty, then repairs
 * separators and refills or joins the inner nodes above. path_ is not updated as nodes split or
 * move, and lasts until the next Locate.
 */
#include "database/index/tree.h"

#include <algorithm>

namespace corl {
namespace {

// The first position of a range that is not before what is sought.
template <class IsBefore>
int Bisect(int first, int end, IsBefore isBefore) {
    // Positions before first are known to be before the target and those from end on are not, so
    // an empty range answers its own start.
    while (first < end) {
        const int middle = (first + end) / 2;
        if (isBefore(middle)) {
            first = middle + 1;
        } else {
            end = middle;
        }
    }
    return first;
}

}  // namespace

int DbIndexTree::Find(const DbKey& key, int fromRecord) {
    Locate(key, fromRecord);
    const DbIndexNode* leaf = &store_.ReadNode(path_.back().node);
    int slot = path_.back().slot;
    // A separator may be larger than every key still below it, so the descent can end past the
    // last entry; the match, if any, then opens the next leaf.
    if (slot == leaf->KeyCount()) leaf = NextLeaf(), slot = 0;
    if (!leaf || desc_.CompareKey(leaf->Key(slot), key.data()) != 0) return -1;
    DbRequire(leaf->Number(slot) >= fromRecord, kDbIndexDamaged);
    return leaf->Number(slot);
}

bool DbIndexTree::Locate(const DbKey& key, int record) {
    path_.clear();
    for (int number = store_.Root();;) {
        // Damaged links can form a circle, which would otherwise keep this loop running.
        DbRequire(path_.size() < kDeepest, kDbIndexDamaged);
        const DbIndexNode& node = store_.ReadNode(number);
        if (node.IsLeaf()) {
            const int slot = Bisect(0, node.KeyCount(), [&](int i) { return CompareEntry(node, i, key, record) < 0; });
            path_.push_back({number, slot});
            return slot < node.KeyCount() && CompareEntry(node, slot, key, record) == 0;
        }
        path_.push_back({number, ChooseChild(node, key, record)});
        number = node.Number(path_.back().slot);
    }
}

int DbIndexTree::ChooseChild(const DbIndexNode& inner, const DbKey& key, int record) {
    const auto order = [&](int slot) { return desc_.CompareKey(inner.Key(slot), key.data()); };
    const int first = Bisect(0, inner.KeyCount(), [&](int slot) { return order(slot) < 0; });
    // Separators hold no record numbers. Among children that may share the key, their first entries decide.
    const auto endsBefore = [&](int slot) {
        return order(slot) == 0 && CompareEntry(OuterLeaf(inner.Number(slot + 1), End::First), 0, key, record) <= 0;
    };
    // Take separators K, K, M and children that start at (A,1), (K,20), (K,40), (N,1). For (K,50)
    // the first bisection gives child 0, but child 1 starts no later than the pair, so the second
    // bisection moves on to child 2. Each such test reads down to a leaf.
    return first < inner.KeyCount() && endsBefore(first) ? Bisect(first + 1, inner.KeyCount(), endsBefore) : first;
}

int DbIndexTree::CompareEntry(const DbIndexNode& leaf, int slot, const DbKey& key, int record) const {
    if (const int order = desc_.CompareKey(leaf.Key(slot), key.data())) return order;
    // Comparing twice avoids the overflow that a subtraction could bring.
    return (leaf.Number(slot) > record) - (leaf.Number(slot) < record);
}

const DbIndexNode& DbIndexTree::OuterLeaf(int number, End end) {
    for (int depth = 0; depth < kDeepest; ++depth) {
        const DbIndexNode& node = store_.ReadNode(number);
        if (node.IsLeaf()) {
            DbRequire(node.KeyCount() > 0, kDbIndexDamaged);
            return node;
        }
        number = node.Number(end == End::First ? 0 : node.KeyCount());
    }
    throw DbFailure{kDbIndexDamaged};
}

const DbIndexNode* DbIndexTree::NextLeaf() {
    // Climbs from the leaf's parent to the nearest level with a child further right, then takes
    // that child's first leaf. path_ stays on the old leaf.
    for (int level = std::ssize(path_) - 2; level >= 0; --level) {
        const auto [number, slot] = path_[level];
        const DbIndexNode& inner = store_.ReadNode(number);
        if (slot < inner.KeyCount()) return &OuterLeaf(inner.Number(slot + 1), End::First);
    }
    return nullptr;
}

DbKey DbIndexTree::KeyAt(const DbIndexNode& node, int slot) const {
    // Bytes beyond keyLength stay zero, so two whole DbKey values can be compared.
    DbKey key{};
    std::copy_n(node.Key(slot), desc_.keyLength, key.begin());
    return key;
}

DbKey DbIndexTree::LargestKey(int node) {
    // Taken from the leaf itself, because separators are only upper bounds.
    const DbIndexNode& leaf = OuterLeaf(node, End::Last);
    return KeyAt(leaf, leaf.KeyCount() - 1);
}

void DbIndexTree::Insert(const DbKey& key, int record) {
    if (Locate(key, record)) return;
    // The leaf may briefly hold one entry too many. No separator needs raising, since the descent
    // chose a child whose bound is not below the key, or a last child without one.
    store_.ChangeNode(path_.back().node).Insert(path_.back().slot, record, key.data());
    for (int level = std::ssize(path_) - 1; level >= 0; --level) {
        if (store_.ReadNode(path_[level].node).KeyCount() <= desc_.MaxEntries()) break;
        Split(level);
    }
}

void DbIndexTree::Split(int level) {
    DbIndexNode& left = store_.ChangeNode(path_[level].node);
    const int kept = desc_.MinEntries() + !left.IsLeaf();
    // Must be read before the move: the last slot kept by an inner node loses its key. With
    // MinEntries at 5 and 11 keys, slots 0 to 5 stay, slot 5's key becomes the separator, and each
    // half has 5 keys.
    const DbKey separator = KeyAt(left, kept - 1);
    int right;
    left.MoveTo(store_.AllocNode(left.GetKind(), right), 0, kept, left.SlotCount() - kept);

    IndexPathEntry above{};
    if (level > 0) {
        above = path_[level - 1];
        // The right half takes over the old slot and its bound; the left half is then inserted
        // before it with the new separator.
        store_.ChangeNode(above.node).SetNumber(above.slot, right);
    } else {
        // As the only slot, this one drops the separator passed to it.
        store_.AllocNode(DbIndexNode::kInner, above.node).Insert(0, right, separator.data());
        store_.SetRoot(above.node);
    }
    store_.ChangeNode(above.node).Insert(above.slot, path_[level].node, separator.data());
}

bool DbIndexTree::Delete(const DbKey& key, int record) {
    if (!Locate(key, record)) return false;
    const int level = std::ssize(path_) - 1;
    const auto [number, slot] = path_[level];
    DbIndexNode& leaf = store_.ChangeNode(number);
    leaf.Remove(slot);
    // Leaves are not merged when they run low, only removed when empty. A root leaf may stay
    // empty.
    if (level > 0 && leaf.KeyCount() == 0) {
        store_.FreeNode(number);
        RemoveChild(level - 1);
    } else if (slot == leaf.KeyCount()) {
        FixSeparator(level);
    }
    return true;
}

// Sets the separator that bounds a node of the path. Last children have theirs further up, or none.
void DbIndexTree::FixSeparator(int level) {
    for (int above = level - 1; above >= 0; --above) {
        const auto [number, slot] = path_[above];
        const DbIndexNode& inner = store_.ReadNode(number);
        // The path runs through the last child here, so the bound lies further up.
        if (slot >= inner.KeyCount()) continue;
        const DbKey key = LargestKey(path_[level].node);
        if (key != KeyAt(inner, slot)) store_.ChangeNode(number).SetKey(slot, key.data());
        return;
    }
}

// Removes the child through which the path runs from an inner node.
void DbIndexTree::RemoveChild(int level) {
    const auto [number, slot] = path_[level];
    DbIndexNode& inner = store_.ChangeNode(number);
    DbRequire(inner.KeyCount() > 0, kDbIndexDamaged);
    inner.Remove(slot);
    // With 4 children, removing slot 3 leaves 2 keys, and 3 > 2 shows that the last child went.
    // This node's largest key is then smaller.
    if (slot > inner.KeyCount()) FixSeparator(level);
    if (inner.KeyCount() > 0) return;
    if (level > 0) return RefillLoneChild(level);
    // The root must change before the free, which wipes inner and refuses a root that is cut off.
    store_.SetRoot(inner.Number(0));
    store_.ReadNode(store_.Root());
    store_.FreeNode(number);
}

// An inner node with one child left joins a sibling that has room, or else borrows from one.
void DbIndexTree::RefillLoneChild(int level) {
    const int lone = path_[level].node, slot = path_[level - 1].slot;
    DbIndexNode& parent = store_.ChangeNode(path_[level - 1].node);
    const int left = slot > 0 ? parent.Number(slot - 1) : 0;
    const int right = slot < parent.KeyCount() ? parent.Number(slot + 1) : 0;
    const auto hasRoom = [&](int sibling) {
        return sibling && store_.ReadNode(sibling).KeyCount() < desc_.MaxEntries();
    };

    if (hasRoom(left)) {
        MoveChildren(lone, left, End::First, 1);
        // The left sibling now reaches further, so its bound rises before the lone node's slot is
        // removed. Joining on the right needs no such step, as that sibling's largest key is
        // unchanged.
        parent.SetKey(slot - 1, LargestKey(left).data());
    } else if (hasRoom(right)) {
        MoveChildren(lone, right, End::Last, 1);
    } else if (left) {
        // A full sibling gives MinEntries children, so the lone node ends with that many keys. The
        // number of children in the parent stays the same, and nothing further up changes.
        MoveChildren(left, lone, End::Last, desc_.MinEntries());
        return parent.SetKey(slot - 1, LargestKey(left).data());
    } else {
        MoveChildren(right, lone, End::First, desc_.MinEntries());
        return parent.SetKey(slot, LargestKey(lone).data());
    }
    store_.FreeNode(lone);
    RemoveChild(level - 1);
}

// Moves children from one end of an inner node to the sibling on that side.
void DbIndexTree::MoveChildren(int from, int to, End end, int count) {
    DbIndexNode &source = store_.ChangeNode(from), &target = store_.ChangeNode(to);
    DbRequire(!source.IsLeaf() && !target.IsLeaf(), kDbIndexDamaged);
    // The left one's last child is about to have a successor, so it needs a key.
    DbIndexNode& left = end == End::Last ? source : target;
    // KeyCount() is the index of the last, keyless slot. The key must be set before the move,
    // while that slot is still the last.
    left.SetKey(left.KeyCount(), LargestKey(end == End::Last ? from : to).data());
    if (end == End::Last) {
        source.MoveTo(target, 0, source.SlotCount() - count, count);
    } else {
        source.MoveTo(target, target.SlotCount(), 0, count);
    }
}

}  // namespace corl
