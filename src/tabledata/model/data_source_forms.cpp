// The two saved forms of table data. Input is read and checked to its end before the table is touched.
//
//     whole table: "SDRK", rows, columns, fixed rows, fixed columns, heights, widths, cells, print settings
//     cell range:  "TSRK", rows, columns, cells
#include "platform/scope.h"
#include "tabledata/model/data_source.h"

namespace corl {
namespace {

constexpr std::string_view kTableMagic = "SDRK", kRangeMagic = "TSRK";

struct StoredRange {
    int rows = 0, cols = 0;
    std::vector<CTableCell> cells;

    // Cells lie row by row: with 3 columns, cell (2, 1) is number 7.
    const CTableCell& At(int row, int col) const { return cells[row * cols + col]; }
};

// After parsing there is one height for each row, one width for each column and rows times cols
// cells, so Fill can index them without checks.
struct StoredTable : StoredRange {
    int fixedRows = 0, fixedCols = 0;
    std::vector<int> heights, widths;
    CPrintSetup printSetup;
};

Archive BeginStoring(std::string_view magic, CellRange range) {
    Archive archive;
    AppendBytes(archive.Stored(), AsBytes(magic));
    archive(range.rows, range.cols);
    return archive;
}

void StoreCells(Archive& archive, CTableProvider& table, const CellRange& range) {
    // A cell that the provider cannot deliver makes value() throw. The whole save is then given up
    // rather than stored with a gap.
    ForEachCell(range, [&](int row, int col) { table.GetCell(row, col, true).value().Serialize(archive); });
}

// The order of the steps is the file format and must match ParseTable.
Bytes StoreTable(CTableProvider& table) {
    const CellRange all{0, 0, table.GetRowCount(), table.GetColCount()};
    Archive archive = BeginStoring(kTableMagic, all);
    for (const Axis axis : {Axis::Rows, Axis::Columns}) AppendAs(archive.Stored(), table.GetFixedCount(axis));
    for (int row = 0; row < all.rows; ++row) AppendAs(archive.Stored(), table.GetRowHeight(row));
    for (int col = 0; col < all.cols; ++col) AppendAs(archive.Stored(), table.GetColWidth(col));
    StoreCells(archive, table, all);
    // Serialize is used for loading as well and may write to its object, so it gets a copy of the
    // settings.
    CPrintSetup(table.GetPrintSetup()).Serialize(archive);
    // Stored() refers to a member of the archive; the move hands its buffer over instead of
    // copying it.
    return std::move(archive.Stored());
}

Bytes StoreRange(CTableProvider& table, const CellRange& range) {
    Archive archive = BeginStoring(kRangeMagic, range);
    StoreCells(archive, table, range);
    return std::move(archive.Stored());
}

Archive BeginLoading(ByteView stored, std::string_view magic, StoredRange& range) {
    Archive archive(stored);
    // The magic is compared before anything else is read, so a cell range is not taken for a whole
    // table or the reverse.
    RequireIntact(AsChars(archive.Reader().Take(magic.size())) == magic);
    // These sizes come straight from the input and are still unchecked, possibly negative or huge.
    // ListFor tests the counts made from them.
    archive(range.rows, range.cols);
    return archive;
}

// Allocates only as many elements as the rest of the input can hold.
template <class T>
std::vector<T> ListFor(Archive& archive, std::int64_t count, std::size_t leastStoredSize) {
    // With 40 bytes left and 4 bytes for each element, at most 10 are accepted; a stored count of
    // a million is refused before memory is requested for it.
    RequireIntact(count >= 0 && count <= static_cast<std::int64_t>(archive.Reader().Remaining() / leastStoredSize));
    return std::vector<T>(count);
}

std::vector<int> ParseSizes(Archive& archive, int count) {
    std::vector<int> sizes = ListFor<int>(archive, count, sizeof(int));
    for (int& size : sizes) archive(size);
    return sizes;
}

void ParseCells(Archive& archive, StoredRange& range) {
    // The product is formed in 64 bits, as 70000 by 70000 would overflow int. Two negative sizes
    // would give a positive product, so both must be known not to be negative: ParseSizes sees to
    // that for a table, ParseRange by setting empty ranges to 0 by 0.
    range.cells = ListFor<CTableCell>(archive, std::int64_t{range.rows} * range.cols, CTableCell::kLeastStoredSize);
    for (CTableCell& cell : range.cells) cell.Serialize(archive);
}

std::optional<StoredTable> ParseTable(ByteView stored) {
    return Guarded<std::optional<StoredTable>>({}, [&] {
        StoredTable table;
        Archive archive = BeginLoading(stored, kTableMagic, table);
        archive(table.fixedRows, table.fixedCols);
        // Heights and widths must be read before the cells, both for the format and because
        // reading them rejects negative sizes.
        table.heights = ParseSizes(archive, table.rows);
        table.widths = ParseSizes(archive, table.cols);
        ParseCells(archive, table);
        table.printSetup.Serialize(archive);
        return table;
    });
}

std::optional<StoredRange> ParseRange(ByteView stored) {
    return Guarded<std::optional<StoredRange>>({}, [&] {
        StoredRange range;
        Archive archive = BeginLoading(stored, kRangeMagic, range);
        if (range.rows <= 0 || range.cols <= 0) range.rows = range.cols = 0;
        ParseCells(archive, range);
        return range;
    });
}

// The provider already has the table's size.
bool Fill(CTableProvider& provider, const StoredTable& table) {
    provider.SetFixedCount(Axis::Rows, table.fixedRows);
    provider.SetFixedCount(Axis::Columns, table.fixedCols);
    for (int row = 0; row < table.rows; ++row) provider.SetRowHeight(row, 1, table.heights[row]);
    for (int col = 0; col < table.cols; ++col) provider.SetColWidth(col, 1, table.widths[col]);
    // The first cell that the provider refuses ends the filling, and the print settings are then
    // left as they were.
    const auto store = [&](int row, int col) { return provider.SetCell(row, col, table.At(row, col)); };
    if (!EveryCell({0, 0, table.rows, table.cols}, store)) return false;
    provider.SetPrintSetup(table.printSetup);
    return true;
}

}  // namespace

Bytes CDataSource::SaveTableToBytes() const {
    return provider_ ? Guarded(Bytes(), [&] { return StoreTable(*provider_); }) : Bytes();
}

Bytes CDataSource::SaveRangeToBytes(CellRange range) const {
    // A successful clip implies a provider, so it can be dereferenced here.
    return ClipRange(range) ? Guarded(Bytes(), [&] { return StoreRange(*provider_, range); }) : Bytes();
}

bool CDataSource::LoadTableFromBytes(ByteView stored) {
    // Parsing is complete before the provider is touched, so damaged input leaves the table as it
    // was.
    const std::optional<StoredTable> table = ParseTable(stored);
    if (!provider_ || !table) return false;
    const int oldRows = GetRowCount();
    const bool sized = provider_->SetSize(table->rows, table->cols);
    const bool filled = sized && Guarded(false, [&] { return Fill(*provider_, *table); });
    // Once the size was set the old content is gone, so the listeners start over even when filling
    // failed. The row count is compared as well, in case the provider refused the size after
    // changing its rows.
    if (sized || GetRowCount() != oldRows) StartOver();
    return filled;
}

std::optional<LoadedRange> CDataSource::LoadRangeFromBytes(ByteView stored, int row, int col, bool mayGrow) {
    // Accepts a start just past the last row or column, where the block is appended. Checked again
    // after the commit, which may have shrunk the table.
    const auto canStart = [&] { return CanInsertAt(Axis::Rows, row) && CanInsertAt(Axis::Columns, col); };
    const std::optional<StoredRange> block = ParseRange(stored);
    if (!block || !canStart()) return std::nullopt;
    const auto alive = KeepAlive();
    CommitEdits();
    if (!canStart()) return std::nullopt;

    const CellRange range{row, col, block->rows, block->cols};
    // Subtracting from the count avoids the overflow that row + rows could cause. Three rows at
    // row 8 of 10 exceed the 2 that are left, so the table has to grow.
    const bool grows = range.rows > GetRowCount() - row || range.cols > GetColCount() - col;
    const auto withOwnJoins = [&](int down, int across) {
        CTableCell cell = block->At(down, across);
        // Replaces the joins saved with the block by those of the target cell. Paste has added the
        // missing rows and columns by the time this runs, so the target cell exists.
        cell.ChangeFlags(provider_->GetCellFlags(row + down, col + across) & kCellJoins, kCellJoins);
        return cell;
    };
    // Growth that is not allowed is refused before Paste can change anything.
    if ((grows && !mayGrow) || !Paste(range, withOwnJoins)) return std::nullopt;
    // A grown table is announced as new and the current row returns to 0; otherwise only the
    // covered cells are reported and the current row stays.
    grows ? StartOver() : Broadcast({Notice::CellsChanged, range});
    return LoadedRange{range, grows};
}

}  // namespace corl
