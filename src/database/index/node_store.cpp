/*
 * Serves nodes by number from a cache over the index file and writes the changed ones back in
 * Commit. A request goes through Load, which reads a missing node and perhaps its neighbours, and
 * through MarkChanged when the node is to be altered; changed_ lists what Commit must write. The
 * header's counts are read on first use and altered in memory beside the nodes, with storedCounts_
 * kept for comparison. AllocNode and FreeNode maintain a doubly linked list of free nodes whose
 * head is in those counts.
 */
#include "database/index/node_store.h"

#include <algorithm>

namespace corl {
namespace {

// Room for 6144 nodes of 512 bytes.
constexpr std::size_t kCacheSize = 3 << 20;
// A read of the file costs far more than the bytes that it carries, so a cache that can hold every node is filled in
// runs of this many bytes.
constexpr int kRunSize = 64 << 10;
constexpr int kFirstRoot = 1;

}  // namespace

bool DbIndexHeader::IsValid() const {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // More than one node is required because node 0 is the header and even an empty tree has a
    // root. A firstFree of 0 means an empty free list, whereas a root of 0 is refused.
    return magic == kMagic && counts.nodes > kFirstRoot && within(counts.free, 0, counts.nodes - 1) &&
           within(counts.firstFree, 0, counts.nodes - 1) && within(counts.root, kFirstRoot, counts.nodes - 1) &&
           within(nodeSize, kIndexPageSize, kIndexPageSize * kMostIndexPages) && within(keyLength, 1, kLongestKey) &&
           within(fieldCount, 1, kMostKeyFields);
}

DbTreeCounts& DbNodeStore::Counts() {
    if (!counts_) {
        const auto header = file_.ReadAs<DbIndexHeader>(0, kDbIndexAccessFailed);
        DbRequire(header.IsValid(), kDbIndexDamaged);
        counts_ = storedCounts_ = header.counts;
    }
    return *counts_;
}

DbNodeStore::Cached& DbNodeStore::Load(int node) {
    DbRequire(node >= kFirstRoot && node < Counts().nodes, kDbIndexDamaged);
    if (const auto found = cache_.find(node); found != cache_.end()) return found->second;
    const auto [first, end] = RunAround(node);
    const std::size_t size = desc_.nodeSize;
    Bytes run((end - first) * size);
    // A read at the end of the file may come back short. The division drops a partial node, and
    // the check below asks only that the wanted one arrived whole.
    const int read = static_cast<int>(file_.Read(first * std::int64_t{desc_.nodeSize}, run) / size);
    DbRequire(node - first < read, kDbIndexAccessFailed);
    for (int at = first; at < first + read; ++at) {
        // A neighbour that is damaged stays out, for its own reading to refuse.
        if (!cache_.contains(at)) Remember(at, ByteView(run).subspan((at - first) * size, size));
    }
    const auto loaded = cache_.find(node);
    DbRequire(loaded != cache_.end(), kDbIndexDamaged);
    return loaded->second;
}

// The node alone or, in a private index that fits in its cache, the run of neighbours that it lies in.
std::pair<int, int> DbNodeStore::RunAround(int node) {
    // With nodes of 512 bytes a run is 128 nodes: node 200 brings in 128 to 255, or fewer if the
    // tree ends sooner. Node 5 would start at 0, which is the header, so its run is 1 to 128.
    // Nodes above 32 KB are read singly.
    const int perRun = kRunSize / desc_.nodeSize;
    const bool fits = std::int64_t{Counts().nodes} * desc_.nodeSize <= std::int64_t{kCacheSize};
    if (perRun <= 1 || !fits || !file_.IsPrivate()) return {node, node + 1};
    const int first = std::max(node / perRun * perRun, kFirstRoot);
    return {first, std::min(first + perRun, Counts().nodes)};
}

// A count outside the limits is dropped silently here; Load notices when the wanted node is the
// one absent. The kind is left for ReadNode or ChangeFreeNode to check.
void DbNodeStore::Remember(int node, ByteView stored) {
    DbIndexNode read(desc_.nodeSize, desc_.keyLength);
    std::ranges::copy(stored, read.Stored().begin());
    if (read.KeyCount() >= 0 && read.KeyCount() <= desc_.MaxEntries()) cache_.emplace(node, Cached{std::move(read)});
}

// Reads nothing from the file, since the caller replaces the contents and a new node may lie past
// the file's end.
DbNodeStore::Cached& DbNodeStore::Overwrite(int node) {
    return cache_.try_emplace(node, Cached{{desc_.nodeSize, desc_.keyLength}}).first->second;
}

DbIndexNode& DbNodeStore::MarkChanged(int node, Cached& cached) {
    // The flag keeps a node from being listed twice, however often it is changed before a Commit.
    if (!std::exchange(cached.isChanged, true)) changed_.push_back(node);
    return cached.node;
}

const DbIndexNode& DbNodeStore::ReadNode(int node) {
    const DbIndexNode& read = Load(node).node;
    // A fresh inner node still counts -1, so it is refused here until it has its first slot.
    DbRequire(read.GetKind() <= DbIndexNode::kInner && read.KeyCount() >= 0, kDbIndexDamaged);
    return read;
}

DbIndexNode& DbNodeStore::ChangeNode(int node) {
    ReadNode(node);
    return MarkChanged(node, Load(node));
}

DbIndexNode& DbNodeStore::ChangeFreeNode(int node) {
    Cached& cached = Load(node);
    const int next = cached.node.GetLink(DbIndexNode::kNext);
    DbRequire(cached.node.GetKind() == DbIndexNode::kFree, kDbIndexDamaged);
    // 0 ends the list. A node that links to itself would be handed out again and again.
    DbRequire(next >= 0 && next < Counts().nodes && next != node, kDbIndexDamaged);
    return MarkChanged(node, cached);
}

DbIndexNode& DbNodeStore::AllocNode(DbIndexNode::Kind kind, int& node) {
    DbTreeCounts& counts = Counts();
    if (HasFree()) {
        node = counts.firstFree;
        // The new head keeps its old link back, which Unlist therefore ignores for the first free
        // node.
        counts.firstFree = ChangeFreeNode(node).GetLink(DbIndexNode::kNext);
        --counts.free;
    } else {
        DbRequire(counts.nodes < kMaxSize / desc_.nodeSize, kDbDiskFull);
        node = counts.nodes++;
    }
    DbIndexNode& fresh = MarkChanged(node, Overwrite(node));
    fresh.Reset(kind);
    return fresh;
}

void DbNodeStore::FreeNode(int node) {
    DbTreeCounts& counts = Counts();
    DbIndexNode& freed = MarkChanged(node, Load(node));
    freed.Reset(DbIndexNode::kFree);
    if (node == counts.nodes - 1) {
        --counts.nodes;
        // A last node is cut off, not listed, and free nodes before it go too. With 10 nodes and 8
        // free, freeing 9 leaves 8 nodes. Unlist comes before the decrement because Load refuses
        // numbers that are no longer counted.
        while (counts.nodes - 1 > kFirstRoot && Load(counts.nodes - 1).node.GetKind() == DbIndexNode::kFree) {
            Unlist(counts.nodes - 1);
            --counts.nodes;
        }
    } else {
        if (HasFree()) {
            ChangeFreeNode(counts.firstFree).SetLink(DbIndexNode::kPrevious, node);
            freed.SetLink(DbIndexNode::kNext, counts.firstFree);
        }
        counts.firstFree = node;
        ++counts.free;
    }
    // A root that still names a node just cut off fails here, so the root must be moved before its
    // old node is freed.
    DbRequire(std::max({counts.free, counts.firstFree, counts.root}) < counts.nodes, kDbIndexDamaged);
}

void DbNodeStore::Unlist(int node) {
    DbTreeCounts& counts = Counts();
    const DbIndexNode& listed = ChangeFreeNode(node);
    // The first free node's link back is stale.
    const int previous = node == counts.firstFree ? 0 : listed.GetLink(DbIndexNode::kPrevious);
    const int next = listed.GetLink(DbIndexNode::kNext);
    if (node == counts.firstFree) {
        counts.firstFree = next;
    } else {
        ChangeFreeNode(previous).SetLink(DbIndexNode::kNext, next);
    }
    if (next != 0) ChangeFreeNode(next).SetLink(DbIndexNode::kPrevious, previous);
    counts.free = std::max(counts.free - 1, 0);
}

void DbNodeStore::Adopt(const DbTreeCounts& counts) {
    // Cached nodes belong to the tree being replaced, and their changes are dropped unwritten.
    Forget();
    file_.Write(offsetof(DbIndexHeader, counts), BytesOf(counts));
    file_.SetLength(std::int64_t{counts.nodes} * desc_.nodeSize);
    counts_ = storedCounts_ = counts;
}

void DbNodeStore::MakeRoom() {
    if (cache_.size() * desc_.nodeSize <= kCacheSize) return;
    // Clearing would lose unwritten changes, so they are committed first. Node references held by
    // the caller end here.
    Commit();
    cache_.clear();
}

void DbNodeStore::Commit() {
    if (!counts_) return;
    // New nodes come first, then the nodes that link to them, then the header that counts them; the cut is last.
    std::sort(changed_.rbegin(), changed_.rend());
    for (const int node : changed_) {
        Cached& cached = cache_.at(node);
        // Nodes cut off since they were changed are still listed but no longer counted, and are
        // passed over.
        if (node < counts_->nodes) file_.Write(std::int64_t{node} * desc_.nodeSize, cached.node.Stored());
        cached.isChanged = false;
    }
    changed_.clear();
    if (*counts_ == storedCounts_) return;
    file_.Write(offsetof(DbIndexHeader, counts), BytesOf(*counts_));
    // If the tree went from 12 nodes to 10, the file is cut after node 9.
    if (counts_->nodes < storedCounts_.nodes) file_.SetLength(std::int64_t{counts_->nodes} * desc_.nodeSize);
    storedCounts_ = *counts_;
}

void DbNodeStore::Forget() {
    // The next use reads the header again and so sees counts that others have written.
    counts_.reset();
    cache_.clear();
    changed_.clear();
}

}  // namespace corl
