/*
 * Stores the cells by row, each row with its own height, and leaves the column widths to the base
 * class. Indices go straight into the vectors, so callers must pass valid ones.
 */
#pragma once

#include "tabledata/model/provider.h"

namespace corl {

// Keeps a whole table in memory. What there is no room for answers false and changes nothing.
class CMemTableProvider : public CTableProvider {
public:
    using CTableProvider::CTableProvider;

    bool SetSize(int rows, int cols) override;
    void Close() override;

    int GetRowCount() override { return static_cast<int>(rows_.size()); }
    int GetRowHeight(int row) override { return rows_[row].height; }
    void SetRowHeight(int first, int count, int height) override;

    std::optional<CTableCell> GetCell(int row, int col, bool withData) override;
    bool SetCell(int row, int col, const CTableCell& cell) override;
    bool SetText(int row, int col, std::string_view text) override { return rows_[row].cells[col].SetText(text); }
    bool SetData(int row, int col, ByteView bytes) override { return rows_[row].cells[col].SetData(bytes); }
    // The pointer leads into the row's own vector: inserting or removing rows or columns, or
    // setting the size, can leave it dangling.
    CTableCell* StoredCell(int row, int col) override { return &rows_[row].cells[col]; }

    bool InsertRows(int at, int count) override;
    bool RemoveRows(int at, int count) override;
    bool InsertColumns(int at, int count) override;
    bool RemoveColumns(int at, int count) override;

private:
    struct Row {
        int height;
        std::vector<CTableCell> cells;
    };

    std::vector<Row> MakeRows(int rows, int cols) const;

    // Between calls each row holds GetColCount() cells.
    std::vector<Row> rows_;
};

}  // namespace corl
