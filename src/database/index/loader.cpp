#include "database/index/loader.h"

#include <algorithm>

namespace corl {
namespace {

constexpr std::size_t kMostMemory = 16 << 20;
constexpr std::size_t kWriteSize = 256 << 10;

struct Slot {
    std::int32_t number;
    const std::uint8_t* key;
};

// Writes consecutive nodes in large pieces.
class LevelWriter {
public:
    LevelWriter(DbFile& file, const DbIndexDesc& desc) : file_(file), desc_(desc) {}

    // Spreads the slots evenly over the fewest nodes that hold them, and answers the slots of the level above.
    std::vector<Slot> WriteLevel(const std::vector<Slot>& slots, DbIndexNode::Kind kind) {
        const std::int64_t total = slots.size(), capacity = desc_.MaxEntries() + (kind == DbIndexNode::kInner);
        const std::int64_t nodes = std::max<std::int64_t>(1, (total + capacity - 1) / capacity);
        std::vector<Slot> above;
        DbIndexNode node(desc_.nodeSize, desc_.keyLength);
        for (std::int64_t i = 0; i < nodes; ++i) {
            const int first = total * i / nodes, end = total * (i + 1) / nodes;
            node.Reset(kind);
            // Backwards would shift every slot; forwards, an inner node's slot gets its key once it has a successor.
            for (int at = first; at < end; ++at) {
                node.Insert(at - first, slots[at].number, slots[at].key);
                if (at > first && !node.IsLeaf()) node.SetKey(at - first - 1, slots[at - 1].key);
            }
            above.push_back({nodeCount_++, end > first ? slots[end - 1].key : nullptr});
            AppendBytes(pending_, node.Stored());
            if (pending_.size() >= kWriteSize) Flush();
        }
        return above;
    }

    DbTreeCounts Finish() {
        Flush();
        return {nodeCount_, 0, 0, nodeCount_ - 1};
    }

private:
    void Flush() {
        file_.Write(std::int64_t{nodeCount_} * desc_.nodeSize - pending_.size(), pending_);
        pending_.clear();
    }

    DbFile& file_;
    const DbIndexDesc& desc_;
    int nodeCount_ = 1;
    Bytes pending_;
};

}  // namespace

bool DbIndexLoader::IsFull() const {
    return keys_.size() + keys_.size() / desc_.keyLength * sizeof(Slot) > kMostMemory;
}

DbTreeCounts DbIndexLoader::WriteTree(DbFile& file) {
    const Bytes keys = std::move(keys_);
    std::vector<Slot> slots(keys.size() / desc_.keyLength);
    for (int record = 0; record < std::ssize(slots); ++record)
        slots[record] = {record, &keys[record * desc_.keyLength]};
    std::stable_sort(slots.begin(), slots.end(),
                     [&](const Slot& a, const Slot& b) { return desc_.CompareKey(a.key, b.key) < 0; });

    LevelWriter writer(file, desc_);
    slots = writer.WriteLevel(slots, DbIndexNode::kLeaf);
    while (slots.size() > 1) slots = writer.WriteLevel(slots, DbIndexNode::kInner);
    return writer.Finish();
}

}  // namespace corl
