// The store behind a table.
#pragma once

#include <optional>

#include "tabledata/model/cell.h"
#include "tabledata/model/print_setup.h"

namespace corl {

// In tenths of a millimetre.
struct CellSize {
    int width, height;
};

// Names what differs between rows and columns, so that what is alike is written once.
enum class Axis { Rows, Columns };

// Rows and columns count from 0. The data source checks every index and count before it calls a provider.
class CTableProvider {
public:
    // New rows and columns get the default size.
    explicit CTableProvider(CellSize defaultSize) : defaultSize_(defaultSize) {}
    CTableProvider(const CTableProvider&) = delete;
    virtual ~CTableProvider() = default;

    // Replaces the whole table by empty cells, with no fixed rows or columns.
    virtual bool SetSize(int rows, int cols) = 0;
    // Lets go of whatever is behind the table, which is empty afterwards.
    virtual void Close();

    virtual int GetRowCount() = 0;
    int GetColCount() const { return static_cast<int>(colWidths_.size()); }
    int GetCount(Axis axis) { return axis == Axis::Rows ? GetRowCount() : GetColCount(); }
    virtual std::string GetColumnName(int col);

    virtual int GetRowHeight(int /*row*/) { return defaultSize_.height; }
    virtual void SetRowHeight(int /*first*/, int /*count*/, int /*height*/) {}
    int GetColWidth(int col) const { return colWidths_[col]; }
    void SetColWidth(int first, int count, int width);

    // Without data a cell has its formatting only, which costs no visit to a database.
    virtual std::optional<CTableCell> GetCell(int row, int col, bool withData) = 0;
    virtual bool SetCell(int row, int col, const CTableCell& cell) = 0;
    virtual bool SetText(int row, int col, std::string_view text) = 0;
    virtual bool SetData(int row, int col, ByteView bytes) = 0;
    // The cell itself, for changing its formatting. Null when the provider keeps none.
    virtual CTableCell* StoredCell(int /*row*/, int /*col*/) { return nullptr; }

    std::uint32_t GetCellFlags(int row, int col);
    void ChangeCellFlags(int row, int col, std::uint32_t set, std::uint32_t clear);

    virtual bool InsertRows(int at, int count) = 0;
    virtual bool RemoveRows(int at, int count) = 0;
    virtual bool InsertColumns(int /*at*/, int /*count*/) { return false; }
    virtual bool RemoveColumns(int /*at*/, int /*count*/) { return false; }

    // As the four above, but merged blocks stay whole and borders stay where they belong.
    bool InsertKeepMerges(Axis axis, int at, int count);
    bool RemoveKeepMerges(Axis axis, int at, int count);

    int GetFixedCount(Axis axis) const { return fixedCounts_[static_cast<int>(axis)]; }
    // Clamps the count to the table.
    void SetFixedCount(Axis axis, int count);
    // Also raises it until the fixed area cuts no merged block. -1 stands for the present count.
    void AdjustFixedCount(Axis axis, int count);

    void SetDefaultCell(const CTableCell& cell) { defaultCell_ = cell.CloneFormat(); }
    const CPrintSetup& GetPrintSetup() const { return printSetup_; }
    void SetPrintSetup(CPrintSetup setup) { printSetup_ = std::move(setup); }

protected:
    CellSize DefaultSize() const { return defaultSize_; }
    const CTableCell& DefaultCell() const { return defaultCell_; }
    // Takes on columns of these widths, with nothing fixed.
    void ResetColumns(std::vector<int> widths);
    std::vector<int>& ColWidths() { return colWidths_; }

private:
    CellSize defaultSize_;
    CTableCell defaultCell_;
    CPrintSetup printSetup_;
    std::vector<int> colWidths_;
    std::array<int, 2> fixedCounts_{};
};

}  // namespace corl
