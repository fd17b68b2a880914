// What the record editor does to its table.
#include <algorithm>

#include "database/editor/record_edit_dlg.h"
#include "frame/conversions.h"

namespace corl {

// Answers success as a bool, so that callers can chain table operations with &&.
bool CDbRecordEditDlg::Report(int code) {
    error_ = DbErrorText(code);
    UpdateCaption();
    return code == kDbOk;
}

// After a failure the cells still hold the record that they held before.
bool CDbRecordEditDlg::LoadRecord(int number) {
    // The count is read anew for each load, because the program's handlers may have changed the
    // table since.
    int code = table_.ReadRecordCount(recordCount_);
    const bool isMissing = code == kDbOk && (number < 0 || number >= recordCount_);
    if (isMissing) {
        error_ = Format("记录 %d 不存在", number + 1);
        UpdateCaption();
    } else {
        if (code == kDbOk) code = ReadRecord(number);
        Report(code);
    }
    // Needed after failures too: the old record may now lie beyond the new count, and its cells
    // must then be disabled.
    EnableCells();
    return !isMissing && code == kDbOk;
}

int CDbRecordEditDlg::ReadRecord(int number) {
    // Values are gathered here and shown only once the whole visit has succeeded, in the order of
    // cells_.
    std::vector<Bytes> values;
    LoadedRecord read{};
    const int code = table_.VisitRecord(number, [&](ByteView record) {
        // Both marks start out equal, and a later difference tells SaveRecord that the user has
        // toggled the mark.
        read = {number, BookmarkOf(record), IsMarkedDeleted(record), IsMarkedDeleted(record)};
        for (const auto& cell : cells_) {
            Bytes& value = values.emplace_back(ToBytes(cell->desc.In(record)));
            if (cell->desc.IsChained()) DbCheck(table_.ReadField(cell->field, value));
        }
    });
    if (code != kDbOk) return code;
    table_.SetCurrentRecord(number);
    loaded_ = read;
    for (int field = 0; field <= LastField(); ++field) cells_[field]->Show(std::move(values[field]));
    return kDbOk;
}

// Writes only what the user has changed, over the record as it is now, so that the changes of others survive.
bool CDbRecordEditDlg::SaveRecord() {
    // Having nothing to save counts as success, since a move goes ahead only after a successful
    // save.
    if (mode_ & kEditNoChange || !loaded_) return true;
    std::vector<std::pair<DbCell*, Bytes>> edits;
    for (const auto& cell : cells_) {
        if (std::optional<Bytes> value = cell->Edited()) edits.emplace_back(cell.get(), std::move(*value));
    }
    // Toggling the mark twice leaves no difference, and so nothing is written for it.
    const auto mark = loaded_->isDeleted != loaded_->wasDeleted ? std::optional(loaded_->isDeleted) : std::nullopt;
    if (edits.empty() && !mark) return true;

    std::vector<DbFieldValue> values;
    for (const auto& [cell, value] : edits) values.push_back({cell->field, value});
    const int code = table_.VisitRecord(loaded_->number, [&](ByteView record) {
        // Checked within the same visit as the write, so that edits don't land in another record
        // that now has this number.
        DbRequire(BookmarkOf(record) == loaded_->bookmark, kDbNoCurrentRecord);
        DbCheck(table_.ModifyRecord(values, mark));
    });
    if (code == kDbOk) {
        for (auto& [cell, value] : edits) cell->Show(std::move(value));
        // Only a successful save settles the mark; after a failure the next save tries it again.
        loaded_->wasDeleted = loaded_->isDeleted;
    }
    return Report(code);
}

bool CDbRecordEditDlg::GoToRecord(int number) {
    number = std::max(number, 0);
    if (loaded_ && number == loaded_->number) return false;
    recordCount_ = table_.GetRecordCount();
    // With 10 records, 500 becomes 9. An empty table keeps the old position, and LoadRecord then
    // reports that record as missing.
    number = recordCount_ > 0 ? std::min(number, recordCount_ - 1) : Position();
    if (loaded_ && number == loaded_->number && recordCount_ > 0) {
        UpdateCaption();
        return false;
    }
    // A failed save stops the move, so the user's edits stay in the cells.
    return SaveRecord() && LoadRecord(number);
}

bool CDbRecordEditDlg::AppendRecord() {
    // Each step runs only if the one before succeeded: pending edits are saved before the table
    // gets its blank record, which is then loaded as the current one.
    return MayAdd() && SaveRecord() && Report(table_.AppendBlank()) && LoadRecord(table_.CurrentRecord());
}

// Removes all records, or the marked ones.
void CDbRecordEditDlg::RemoveRecords(bool allOfThem) {
    // Packing saves first, so that a mark just toggled counts. Zapping doesn't, as every record is
    // going anyway.
    if (!MayDelete() || !Confirm("请问确定要进行此项操作吗？") || !(allOfThem || SaveRecord())) return;
    const int code = allOfThem ? table_.Zap() : table_.Pack();
    // Record numbers and bookmarks may no longer fit after this, so nothing may be saved under the
    // old ones.
    loaded_.reset();
    for (const auto& cell : cells_) cell->ShowNothing();
    table_.GoTop();
    LoadRecord(0);
    // Reported last, because LoadRecord puts its own result into the caption.
    if (code != kDbOk) Report(code);
}

void CDbRecordEditDlg::ToggleDeleteMark() {
    if (!MayDelete() || !loaded_) return;
    // Changes only the copy in memory; SaveRecord writes the mark when the record is left.
    loaded_->isDeleted = !loaded_->isDeleted;
    UpdateCaption();
}

}  // namespace corl
