/*
 * Maps table operations onto a database's records: resizing empties the table and appends blank
 * records, and inserting is appending.
 */
#include "tabledata/model/record_provider.h"

#include <algorithm>

namespace corl {

int RecordProvider::WidthFor(int characters, int unit) {
    constexpr int kMostCharacters = 100, kPadding = 27;
    // With a unit of 16, 10 characters give 187; 500 count as 100 and give 1627.
    return std::min(characters, kMostCharacters) * unit + kPadding;
}

bool RecordProvider::AppendBlankRecords(int count) {
    for (; count > 0; --count) {
        if (!AppendBlankRecord()) return false;
    }
    return true;
}

bool RecordProvider::SetSize(int rows, int cols) {
    // The column check comes first, so a refused shape deletes no records.
    if (cols != GetColCount() || !RemoveAllRecords() || !AppendBlankRecords(rows)) return false;
    ResetColumns(std::vector<int>(cols, DefaultSize().width));
    return true;
}

bool RecordProvider::InsertRows(int at, int count) { return at == GetRowCount() && AppendBlankRecords(count); }

bool RecordProvider::SetCell(int row, int col, const CTableCell& cell) {
    return cell.HoldsData() ? SetData(row, col, cell.GetPictureData()) : SetText(row, col, cell.GetText());
}

}  // namespace corl
