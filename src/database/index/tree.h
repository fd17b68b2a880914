// The B+ tree of an index: pairs of a normalised key and a record number, ordered by both.
#pragma once

#include "database/index/node_store.h"

namespace corl {

// Failures are thrown, and may leave the store's changes half made.
// Separators are kept equal to the largest key below them, but only trusted to be upper bounds.
class DbIndexTree {
public:
    DbIndexTree(DbNodeStore& store, const DbIndexDesc& desc) : store_(store), desc_(desc) {}

    // The first record from fromRecord on that has the key, or -1.
    int Find(const DbKey& key, int fromRecord);
    // A pair that is there already stays as it is.
    void Insert(const DbKey& key, int record);
    // False when the pair is not there.
    bool Delete(const DbKey& key, int record);

private:
    // Every inner node has two children or more, so only a path that runs in a circle gets deeper.
    static constexpr int kDeepest = 32;

    struct IndexPathEntry {
        int node, slot;
    };

    enum class End { First, Last };

    // Sets the path to where the pair is or belongs, which may be past a leaf's last entry. True when it is there.
    bool Locate(const DbKey& key, int record);
    int ChooseChild(const DbIndexNode& inner, const DbKey& key, int record);
    int CompareEntry(const DbIndexNode& leaf, int slot, const DbKey& key, int record) const;
    const DbIndexNode& OuterLeaf(int node, End end);
    const DbIndexNode* NextLeaf();
    DbKey KeyAt(const DbIndexNode& node, int slot) const;
    DbKey LargestKey(int node);

    void Split(int level);

    void FixSeparator(int level);
    void RemoveChild(int level);
    void RefillLoneChild(int level);
    void MoveChildren(int from, int to, End end, int count);

    DbNodeStore& store_;
    const DbIndexDesc& desc_;
    std::vector<IndexPathEntry> path_;  // from the root to a leaf
};

}  // namespace corl
