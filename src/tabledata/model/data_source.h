// The document of one table: checks every change, has the provider carry it out, and tells the listeners.
#pragma once

#include <functional>

#include "tabledata/model/data_link.h"
#include "tabledata/model/provider.h"

namespace corl {

// The lines of a block of cells, as the language numbers them.
enum LineTypes : unsigned {
    kLineLeft = 1,
    kLineTop = 2,
    kLineRight = 4,
    kLineBottom = 8,
    kLineBox = 15,
    kLineInnerHorizontal = 16,
    kLineInnerVertical = 32,
    kLineDiagonal = 64,
    kLineDoubleDiagonal = 128,
    kLineCross = 256,
};

// The flags that draw these lines on one cell.
std::uint32_t CellFlagsOfLines(unsigned lines);

// What a range load did.
struct LoadedRange {
    CellRange range;
    bool resized;
};

// Any index may be passed. Without a provider, or for a first row or column outside the table, an operation changes
// nothing and answers false, 0 or the empty value; counts are cut to the table.
//
// A listener may run program code, which can change the table or destroy the source's unit. A source that is owned
// by a shared pointer outlives its running operations; a caller that goes on using it afterwards takes KeepAlive().
class CDataSource : public std::enable_shared_from_this<CDataSource> {
public:
    CDataSource() = default;
    CDataSource(const CDataSource&) = delete;
    ~CDataSource() { DetachListeners(); }

    [[nodiscard]] std::shared_ptr<CDataSource> KeepAlive() { return weak_from_this().lock(); }

    // Reaches the listeners in the order of their attachment, except the sender and those that leave meanwhile.
    void Broadcast(const Notice& notice, const CDataLink* sender = nullptr);
    void DetachListeners();
    void CommitEdits();
    void Refresh() { Broadcast({Notice::Refresh}); }

    const std::shared_ptr<CTableProvider>& GetProvider() const { return provider_; }
    void SetProvider(std::shared_ptr<CTableProvider> provider);

    // Binds the operator, not the program.
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // After rows were inserted or removed the current row may lie past the table: then there is no current record.
    int GetCurrentRow() const { return currentRow_; }
    // Clamps the row to the table. True when that moved the current row.
    bool SetCurrentRow(std::int64_t row, bool commitFirst = true);

    int GetRowCount() const { return GetCount(Axis::Rows); }
    int GetColCount() const { return GetCount(Axis::Columns); }
    int GetCount(Axis axis) const { return provider_ ? provider_->GetCount(axis) : 0; }
    bool IsValidRow(int row) const { return row >= 0 && row < GetRowCount(); }
    bool IsValidColumn(int col) const { return col >= 0 && col < GetColCount(); }
    bool IsValidCell(int row, int col) const { return IsValidRow(row) && IsValidColumn(col); }
    // False when the range begins outside the table.
    bool ClipRange(CellRange& range) const;

    int GetFixedRowCount() const { return provider_ ? provider_->GetFixedCount(Axis::Rows) : 0; }
    int GetFixedColCount() const { return provider_ ? provider_->GetFixedCount(Axis::Columns) : 0; }
    void SetFixedRowCount(int count) { SetFixedCount(Axis::Rows, count); }
    void SetFixedColCount(int count) { SetFixedCount(Axis::Columns, count); }

    // In tenths of a millimetre.
    int GetRowHeight(int row) const { return IsValidRow(row) ? provider_->GetRowHeight(row) : 0; }
    int GetColWidth(int col) const { return IsValidColumn(col) ? provider_->GetColWidth(col) : 0; }
    void SetRowHeights(int first, int count, int height);
    void SetColWidths(int first, int count, int width);

    std::string GetColumnName(int col) const { return IsValidColumn(col) ? provider_->GetColumnName(col) : ""; }
    // The column that a name, or a number from 1, designates; -1 for none.
    int FindColumn(std::string_view designator) const;

    bool SetSize(int rows, int cols);
    bool InsertRows(int at, int count);
    bool AppendRows(int count) { return InsertRows(GetRowCount(), count); }
    bool RemoveRows(int at, int count);
    bool InsertColumns(int at, int count) { return Insert(Axis::Columns, at, count); }
    bool RemoveColumns(int at, int count) { return Remove(Axis::Columns, at, count); }
    // Appends copies of another table's rows, and the columns that they need. A count of -1 takes all that follow.
    bool AppendFrom(std::shared_ptr<CTableProvider> from, int first, int count);
    void SetDefaultCell(const CTableCell& cell);

    std::optional<CTableCell> GetCell(int row, int col, bool withData = true) const;
    std::uint32_t GetCellFlags(int row, int col) const;
    std::string GetCellText(int row, int col) const;
    std::string GetCellDisplayText(int row, int col) const;

    bool SetCellText(int row, int col, std::string_view text);
    bool SetCellData(int row, int col, ByteView bytes);
    void ClearRange(CellRange range);
    // Applies a change of formatting to each cell, if the provider keeps formatting.
    void FormatRange(CellRange range, const std::function<void(CTableCell&)>& change);

    // The range, clipped and then widened until no merged block crosses its edges.
    CellRange GrowToMerges(CellRange range) const;
    // Dissolves every block that the range touches, then joins the range.
    bool Merge(CellRange range);
    bool Unmerge(int row, int col) { return Merge({row, col}); }
    // Adds or removes LineTypes; the cells around the range follow suit.
    void SetBorders(CellRange range, unsigned lines, bool remove);

    // The defaults without a provider.
    CPrintSetup GetPrintSetup() const { return provider_ ? provider_->GetPrintSetup() : CPrintSetup(); }
    bool SetPrintSetup(CPrintSetup setup);

    // The two saved forms. A failed save gives no bytes and leaves the file alone. Damaged input changes nothing.
    Bytes SaveTableToBytes() const;
    Bytes SaveRangeToBytes(CellRange range) const;
    bool LoadTableFromBytes(ByteView stored);
    // The first cell may lie just past the last row or column. The table keeps its own merged blocks.
    std::optional<LoadedRange> LoadRangeFromBytes(ByteView stored, int row, int col, bool mayGrow);

    bool SaveTableToFile(const std::string& path) const;
    bool SaveRangeToFile(const std::string& path, CellRange range) const;
    bool LoadTableFromFile(const std::string& path);
    std::optional<LoadedRange> LoadRangeFromFile(const std::string& path, int row, int col, bool mayGrow);

private:
    friend class CDataLink;

    bool Clip(Axis axis, int first, int& count) const;
    bool CanInsertAt(Axis axis, int at) const { return provider_ && at >= 0 && at <= GetCount(axis); }
    bool Insert(Axis axis, int at, int count);
    bool Remove(Axis axis, int at, int& count);
    void SetFixedCount(Axis axis, int count);
    void MoveCurrentRow(int row);
    // Announces a table of a new size, from its first row.
    void StartOver();
    // Grows the table to hold the range and stores cellAt(row, col) of the range's own coordinates into it.
    // When that fails after something has changed, the listeners are reset.
    bool Paste(const CellRange& range, const std::function<std::optional<CTableCell>(int, int)>& cellAt);

    std::shared_ptr<CTableProvider> provider_;
    std::vector<CDataLink*> listeners_;
    int currentRow_ = 0;
    bool readOnly_ = false;
};

}  // namespace corl
