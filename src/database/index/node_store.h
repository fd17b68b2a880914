// The index file as a store of nodes: its header, its free list, and the cache in which a tree is changed.
#pragma once

#include <unordered_map>

#include "database/files/db_file.h"
#include "database/index/key.h"
#include "database/index/node.h"
#include "platform/ole_date.h"

namespace corl {

inline constexpr int kIndexPageSize = 512, kMostIndexPages = 100;

// The words of the header that change with the tree. Node 0 is the header's.
struct DbTreeCounts {
    friend bool operator==(const DbTreeCounts&, const DbTreeCounts&) = default;

    std::int32_t nodes, free, firstFree, root;
};

struct DbIndexHeader {
    static constexpr std::uint32_t kMagic = 0x584E484B;  // "KHNX"

    bool IsValid() const;

    std::uint32_t magic, version;
    DateTime created;
    DbSortMode sortMode;
    std::uint32_t options;
    DbTreeCounts counts;
    std::int32_t nodeSize, keyLength, fieldCount;
    DbName fieldNames[kMostKeyFields];
    std::int32_t fieldTypes[kMostKeyFields];  // a text's is minus its length
    std::uint32_t reserved;
};
static_assert(sizeof(DbIndexHeader) == 224);

// Nothing reaches the file before Commit. References to nodes stay valid until MakeRoom or Forget.
// Failures are thrown; whatever is not as the format asks gives kDbIndexDamaged.
class DbNodeStore {
public:
    DbNodeStore(DbFile& file, const DbIndexDesc& desc) : file_(file), desc_(desc) {}

    int Root() { return Counts().root; }
    void SetRoot(int node) { Counts().root = node; }

    // A leaf or an inner node.
    const DbIndexNode& ReadNode(int node);
    DbIndexNode& ChangeNode(int node);

    // Answers a new node without a slot, and its number.
    DbIndexNode& AllocNode(DbIndexNode::Kind kind, int& node);
    void FreeNode(int node);

    // Makes the file end with a tree that was written past the cache.
    void Adopt(const DbTreeCounts& counts);

    // Commits and empties the cache when it has grown large.
    void MakeRoom();
    void Commit();
    // Drops the cache, and with it every change since the last Commit.
    void Forget();

private:
    struct Cached {
        DbIndexNode node;
        bool isChanged = false;
    };

    DbTreeCounts& Counts();
    Cached& Load(int node);
    std::pair<int, int> RunAround(int node);
    void Remember(int node, ByteView stored);
    Cached& Overwrite(int node);
    DbIndexNode& MarkChanged(int node, Cached& cached);
    DbIndexNode& ChangeFreeNode(int node);
    bool HasFree() { return Counts().free > 0 && Counts().firstFree != 0; }
    void Unlist(int node);

    DbFile& file_;
    const DbIndexDesc& desc_;
    std::optional<DbTreeCounts> counts_;
    DbTreeCounts storedCounts_{};
    std::unordered_map<int, Cached> cache_;
    std::vector<int> changed_;
};

}  // namespace corl
