// The image's collections: entries in stored order, found by ID in constant time. The first of equal IDs wins.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/image/value.h"

namespace corl {

// Entries stay where they are until the table is next changed.
template <class Entry>
class CObjectTable {
public:
    int Count() const { return entries_.size(); }
    Entry* GetAt(int index) { return index >= 0 && index < Count() ? &entries_[index] : nullptr; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // -1 when it is absent.
    int IndexOf(Id id) const {
        const auto found = indexes_.find(id);
        return found == indexes_.end() ? -1 : found->second;
    }
    Entry* FindObject(Id id) { return GetAt(IndexOf(id)); }
    Entry* Find(Id id) { return IsUsableId(id) ? FindObject(id) : nullptr; }

    void Append(Entry entry) {
        indexes_.emplace(entry.id, Count());
        entries_.push_back(std::move(entry));
    }

    void InsertAt(int index, Entry entry) {
        entries_.insert(entries_.begin() + index, std::move(entry));
        Reindex();
    }

    void RemoveId(Id id) {
        if (IndexOf(id) < 0) return;
        entries_.erase(entries_.begin() + IndexOf(id));
        Reindex();
    }

private:
    void Reindex() {
        indexes_.clear();
        for (int index = 0; index < Count(); ++index) indexes_.emplace(entries_[index].id, index);
    }

    std::vector<Entry> entries_;
    std::unordered_map<Id, int> indexes_;
};

// A variable, a parameter or a member of a record type.
struct VariableRecord {
    Id id = 0;
    TypeCode type = kNoType;
    std::uint16_t attributes = 0;
    Dimensions dimensions = {};
    Value value = {};  // of a global or module variable, once the run has started
};

using CVariableTable = CObjectTable<VariableRecord>;

// Reads the head that variable records and typed values share, up to their data.
VariableRecord ReadVariableHead(ByteReader& reader);

}  // namespace corl
