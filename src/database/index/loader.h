// Building a tree from the bottom up.
#pragma once

#include "database/index/node_store.h"

namespace corl {

// Entries in the order of their records, to be sorted and written at once. Failures are thrown.
class DbIndexLoader {
public:
    explicit DbIndexLoader(const DbIndexDesc& desc) : desc_(desc) {}

    // True when no more entries should be held in memory.
    bool IsFull() const;
    // The key of the next record, counted from 0.
    void Add(const DbKey& key) { AppendBytes(keys_, std::span(key).first(desc_.keyLength)); }

    // Writes the nodes from node 1 on, and answers what the header has to say of them.
    DbTreeCounts WriteTree(DbFile& file);

private:
    const DbIndexDesc& desc_;
    Bytes keys_;
};

}  // namespace corl
