/*
 * Keeps the open tables in the order of their opening, together with the current one. Opening adds
 * a table and makes it current; closing removes it and may leave none current. Paths and names are
 * compared without regard to case.
 */
#include "database/table_list.h"

#include <algorithm>

#include "frame/gbk.h"

namespace corl {

int CDbTableList::Open(const std::string& path, bool readOnly, FileShare share, const std::string& alias,
                       std::span<const std::string> indexFiles) {
    return DbAttempt(kDbOpenFailed, [&] {
        DbRequire(!IsOpen(path), kDbAlreadyOpen);
        const Table table = std::make_shared<CDbTable>(storage_);
        // A failure throws here, before the list or the current table has changed.
        DbCheck(table->Open(path, readOnly, share, alias, indexFiles));
        tables_.push_back(table);
        current_ = table;
    });
}

bool CDbTableList::IsOpen(const std::string& path) const {
    // The extension is added first, so a path given without it still matches the open table.
    const std::string fullPath = storage_.FullPath(AddDefaultExtension(path, kTableExtension));
    return std::any_of(tables_.begin(), tables_.end(),
                       [&](const Table& table) { return EqualsNoCase(table->FullPath(), fullPath); });
}

CDbTableList::Table CDbTableList::FindTable(std::string_view text) const {
    if (text.empty()) return nullptr;
    const auto findBy = [&](auto key) -> Table {
        const auto found = std::find_if(tables_.rbegin(), tables_.rend(),
                                        [&](const Table& table) { return EqualsNoCase((*table.*key)(), text); });
        return found != tables_.rend() ? *found : nullptr;
    };
    if (const Table table = findBy(&CDbTable::Alias)) return table;
    if (const Table table = findBy(&CDbTable::Name)) return table;
    return findBy(&CDbTable::FullPath);
}

// Taken by value, because CloseAll passes an element of the very list from which the table is
// erased.
void CDbTableList::Close(Table table) {
    if (!table) return;
    table->Close();
    std::erase(tables_, table);
    if (current_ == table) current_ = nullptr;
}

void CDbTableList::CloseAll() {
    while (!tables_.empty()) Close(tables_.front());
}

void CDbTableList::FlushAll() {
    for (const Table& table : tables_) table->Flush();
}

}  // namespace corl
