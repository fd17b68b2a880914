// How the views of a table hear of its changes.
#pragma once

namespace corl {

class CDataSource;

// A block of cells. Rows and columns count from 0.
struct CellRange {
    int row = 0, col = 0, rows = 1, cols = 1;

    // These suit a range that was clipped to a table.
    int EndRow() const { return row + rows; }
    int EndCol() const { return col + cols; }
    bool IsEmpty() const { return rows <= 0 || cols <= 0; }

    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Calls visit(row, col) row by row until it answers false; true when it never did.
template <class Visit>
bool EveryCell(const CellRange& range, Visit visit) {
    for (int row = range.row; row < range.EndRow(); ++row) {
        for (int col = range.col; col < range.EndCol(); ++col) {
            if (!visit(row, col)) return false;
        }
    }
    return true;
}

template <class Visit>
void ForEachCell(const CellRange& range, Visit visit) {
    EveryCell(range, [&](int row, int col) { return visit(row, col), true; });
}

struct Notice {
    enum Kind {
        Reset,  // anything may have changed
        FixedRowsChanged,
        FixedColumnsChanged,
        RowsInserted,     // range.row and range.rows say which
        ColumnsInserted,  // range.col and range.cols say which
        RowsRemoved,
        ColumnsRemoved,
        MergesChanged,  // over the range
        RowHeightsChanged,
        ColumnWidthsChanged,
        CellsChanged,  // content or formatting, over the range
        LinesChanged,  // over the range
        PrintSetupChanged,
        ReadOnlyChanged,
        ProviderAttached,   // or none
        CommitEdits,        // what the operator has typed must be stored now
        CurrentRowChanged,  // to range.row
        Refresh,
    };

    Kind kind;
    CellRange range = {};
};

// Ties one view to at most one data source. Whichever of the two ends first undoes the tie.
class CDataLink {
public:
    CDataLink() = default;
    CDataLink(const CDataLink&) = delete;
    virtual ~CDataLink() { SetSource(nullptr); }

    CDataSource* GetSource() const { return source_; }
    void SetSource(CDataSource* source);

    // Tells every other listener of the source.
    void Send(const Notice& notice);

    // An earlier listener may have changed the table again, so a notice's range need not lie inside it any more.
    virtual void OnNotify(const Notice&) {}

private:
    CDataSource* source_ = nullptr;
};

}  // namespace corl
