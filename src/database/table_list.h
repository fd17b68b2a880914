// The tables that a run has open, and which of them is current.
#pragma once

#include "database/table.h"

namespace corl {

// Closing a table closes its files at once. Whoever still shares the object finds it closed.
class CDbTableList {
public:
    using Table = std::shared_ptr<CDbTable>;

    explicit CDbTableList(DbStorage& storage = DiskStorage()) : storage_(storage) {}
    CDbTableList(const CDbTableList&) = delete;
    ~CDbTableList() { CloseAll(); }

    // The new table becomes current. Answers 0 or a DbError.
    int Open(const std::string& path, bool readOnly, FileShare share, const std::string& alias,
             std::span<const std::string> indexFiles);
    bool IsOpen(const std::string& path) const;

    // By alias, or else by name, or else by full path; the latest opened wins. Null when there is none.
    Table FindTable(std::string_view text) const;

    const Table& Current() const { return current_; }
    // Null, or a table that has been closed, leaves none current.
    void SetCurrent(const Table& table) { current_ = table && table->IsOpen() ? table : nullptr; }

    // Null closes nothing.
    void Close(Table table);
    void CloseAll();
    void FlushAll();

private:
    DbStorage& storage_;
    std::vector<Table> tables_;
    Table current_;
};

}  // namespace corl
