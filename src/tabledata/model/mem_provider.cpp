/*
 * Holds a table as a vector of rows and changes its shape. Operations that grow it first ask
 * CanHold, then make room inside Guarded before they alter anything, so that running out of memory
 * leaves the old table. The column count is the number of widths kept by the base class, so the
 * widths and the cells of each row have to change together.
 */
#include "tabledata/model/mem_provider.h"

#include <algorithm>

#include "platform/scope.h"

namespace corl {
namespace {

// Refuses at once what no 32-bit process could hold, in place of filling its memory to find that out.
bool CanHold(std::int64_t rows, std::int64_t cols) {
    constexpr std::int64_t kMostCells = kMaxSize / sizeof(CTableCell);
    // Each factor is bounded before the product is formed, so the product fits 64 bits.
    return rows <= kMostCells && cols <= kMostCells && rows * cols <= kMostCells;
}

// Grows by half at least, so that a run of small insertions stays linear.
template <class T>
void MakeRoom(std::vector<T>& elements, std::size_t more) {
    const std::size_t size = elements.size();
    // When the capacity is used up, 100 elements and one more ask for 150 places, and 100 and 80
    // more ask for 180.
    if (size + more > elements.capacity()) elements.reserve(size + std::max(more, size / 2));
}

template <class T>
void Erase(std::vector<T>& elements, int at, int count) {
    elements.erase(elements.begin() + at, elements.begin() + at + count);
}

}  // namespace

std::vector<CMemTableProvider::Row> CMemTableProvider::MakeRows(int rows, int cols) const {
    std::vector<Row> made(rows);
    for (Row& row : made) row = {DefaultSize().height, std::vector<CTableCell>(cols, DefaultCell())};
    return made;
}

bool CMemTableProvider::SetSize(int rows, int cols) {
    if (!CanHold(rows, cols)) return false;
    return Guarded(false, [&] {
        // Made before rows_ is replaced, since nothing may fail after that; ResetColumns only
        // moves it.
        std::vector<int> widths(cols, DefaultSize().width);
        rows_ = MakeRows(rows, cols);
        ResetColumns(std::move(widths));
        return true;
    });
}

void CMemTableProvider::Close() {
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    rows_ = std::vector<Row>();
    CTableProvider::Close();
}

void CMemTableProvider::SetRowHeight(int first, int count, int height) {
    for (int row = first; row < first + count; ++row) rows_[row].height = height;
}

std::optional<CTableCell> CMemTableProvider::GetCell(int row, int col, bool withData) {
    CTableCell cell = rows_[row].cells[col];
    if (!withData) cell.Clear();
    return cell;
}

bool CMemTableProvider::SetCell(int row, int col, const CTableCell& cell) {
    rows_[row].cells[col] = cell;
    return true;
}

bool CMemTableProvider::InsertRows(int at, int count) {
    // The sum is formed in 64 bits, as that of two ints could overflow.
    if (!CanHold(std::int64_t{GetRowCount()} + count, GetColCount())) return false;
    return Guarded(false, [&] {
        std::vector<Row> made = MakeRows(count, GetColCount());
        // Moving the rows takes over their cell vectors, so no cell is copied here.
        rows_.insert(rows_.begin() + at, std::move_iterator(made.begin()), std::move_iterator(made.end()));
        return true;
    });
}

bool CMemTableProvider::InsertColumns(int at, int count) {
    if (!CanHold(GetRowCount(), std::int64_t{GetColCount()} + count)) return false;
    return Guarded(false, [&] {
        // All that can fail comes before the first change.
        for (Row& row : rows_) MakeRoom(row.cells, count);
        ColWidths().insert(ColWidths().begin() + at, count, DefaultSize().width);
        for (Row& row : rows_) row.cells.insert(row.cells.begin() + at, count, DefaultCell());
        return true;
    });
}

bool CMemTableProvider::RemoveRows(int at, int count) {
    Erase(rows_, at, count);
    return true;
}

bool CMemTableProvider::RemoveColumns(int at, int count) {
    for (Row& row : rows_) Erase(row.cells, at, count);
    Erase(ColWidths(), at, count);
    return true;
}

}  // namespace corl
