// A data source's cells: their content, formatting, merged blocks and lines.
#include "tabledata/model/data_source.h"

namespace corl {

// Relies on the cell's border flags following each other in the order of the LineTypes bits, so
// one multiplication shifts all four. The slanted lines are first brought down to 1, 2 and 4:
// kLineDoubleDiagonal is 128 / 64 = 2, hence twice kCellDiagonal. Inner lines have no cell flag
// and drop out.
std::uint32_t CellFlagsOfLines(unsigned lines) {
    constexpr unsigned kSlanted = kLineDiagonal | kLineDoubleDiagonal | kLineCross;
    return (lines & kLineBox) * kCellLeftBorder | (lines & kSlanted) / kLineDiagonal * kCellDiagonal;
}

std::optional<CTableCell> CDataSource::GetCell(int row, int col, bool withData) const {
    return IsValidCell(row, col) ? provider_->GetCell(row, col, withData) : std::nullopt;
}

std::uint32_t CDataSource::GetCellFlags(int row, int col) const {
    return IsValidCell(row, col) ? provider_->GetCellFlags(row, col) : 0;
}

std::string CDataSource::GetCellText(int row, int col) const {
    // The text is copied into the result while the temporary cell still exists.
    return std::string(GetCell(row, col).value_or(CTableCell()).GetText());
}

std::string CDataSource::GetCellDisplayText(int row, int col) const {
    return GetCell(row, col).value_or(CTableCell()).GetDisplayText();
}

bool CDataSource::SetCellText(int row, int col, std::string_view text) {
    if (!IsValidCell(row, col) || !provider_->SetText(row, col, text)) return false;
    Broadcast({Notice::CellsChanged, {row, col}});
    return true;
}

bool CDataSource::SetCellData(int row, int col, ByteView bytes) {
    if (!IsValidCell(row, col) || !provider_->SetData(row, col, bytes)) return false;
    Broadcast({Notice::CellsChanged, {row, col}});
    return true;
}

void CDataSource::ClearRange(CellRange range) {
    if (!ClipRange(range) || range.IsEmpty()) return;
    ForEachCell(range, [&](int row, int col) {
        // Each cell is emptied in the form it holds, data or text. Its content is not needed to
        // tell, so it is not requested.
        const bool holdsData = provider_->GetCell(row, col, false).value_or(CTableCell()).HoldsData();
        holdsData ? provider_->SetData(row, col, {}) : provider_->SetText(row, col, "");
    });
    Broadcast({Notice::CellsChanged, range});
}

void CDataSource::FormatRange(CellRange range, const std::function<void(CTableCell&)>& change) {
    if (!ClipRange(range)) return;
    ForEachCell(range, [&](int row, int col) {
        // A null pointer means there is no stored cell to format, and the cell is passed over.
        if (CTableCell* cell = provider_->StoredCell(row, col)) change(*cell);
    });
    Broadcast({Notice::CellsChanged, range});
}

CellRange CDataSource::GrowToMerges(CellRange range) const {
    if (!ClipRange(range) || range.IsEmpty()) return range;
    const int rowCount = GetRowCount(), colCount = GetColCount();
    // EveryCell stops at the first cell that has the join, so its negated answer says whether one
    // was found.
    const auto anyHas = [&](const CellRange& edge, std::uint32_t join) {
        return !EveryCell(edge, [&](int row, int col) { return !(provider_->GetCellFlags(row, col) & join); });
    };
    auto& [row, col, rows, cols] = range;
    // One pass may not be enough, since widening one side can expose a block that crosses another.
    // Take rows 0 to 1 of column 0, with (0,0) joined to (0,1) and (1,1) joined to (2,1). The
    // first pass adds column 1, the second finds (1,1) and adds row 2, the third changes nothing
    // and ends the loop. The starting row of -1 differs from any clipped range, so at least one
    // pass runs.
    for (CellRange before{-1}; before != range;) {
        before = range;
        while (row > 0 && anyHas({row, col, 1, cols}, kCellJoinedAbove)) --row, ++rows;
        while (row + rows < rowCount && anyHas({row + rows - 1, col, 1, cols}, kCellJoinedBelow)) ++rows;
        while (col > 0 && anyHas({row, col, rows, 1}, kCellJoinedLeft)) --col, ++cols;
        while (col + cols < colCount && anyHas({row, col + cols - 1, rows, 1}, kCellJoinedRight)) ++cols;
    }
    return range;
}

bool CDataSource::Merge(CellRange range) {
    if (!ClipRange(range)) return false;
    if (range.IsEmpty()) return true;
    const CellRange grown = GrowToMerges(range);
    // Joins are cleared over the grown range, because cells of an old block outside the new one
    // would otherwise stay joined to cells that have left it.
    ForEachCell(grown, [&](int row, int col) { provider_->ChangeCellFlags(row, col, 0, kCellJoins); });
    ForEachCell(range, [&](int row, int col) {
        // Each cell is joined to its neighbours inside the range only. In a 2 by 2 block the first
        // cell gets below and right, the last above and left. A single cell gets none, which is
        // how Unmerge works.
        std::uint32_t joins = 0;
        if (row > range.row) joins |= kCellJoinedAbove;
        if (row < range.EndRow() - 1) joins |= kCellJoinedBelow;
        if (col > range.col) joins |= kCellJoinedLeft;
        if (col < range.EndCol() - 1) joins |= kCellJoinedRight;
        provider_->ChangeCellFlags(row, col, joins, 0);
    });
    Broadcast({Notice::MergesChanged, grown});
    return true;
}

void CDataSource::SetBorders(CellRange range, unsigned lines, bool remove) {
    if (!ClipRange(range) || range.IsEmpty()) return;
    const auto mark = [&](CellRange cells, std::uint32_t flag) {
        // Drops a band that lies outside the table, such as the row above row 0 or the one below
        // the last.
        if (!ClipRange(cells)) return;
        ForEachCell(cells, [&](int row, int col) { provider_->ChangeCellFlags(row, col, remove ? 0 : flag, flag); });
    };
    // A line between two cells is a border of both.
    const auto linesAbove = [&](int row, int count) {
        mark({row - 1, range.col, count, range.cols}, kCellBottomBorder);
        mark({row, range.col, count, range.cols}, kCellTopBorder);
    };
    const auto linesLeftOf = [&](int col, int count) {
        mark({range.row, col - 1, range.rows, count}, kCellRightBorder);
        mark({range.row, col, range.rows, count}, kCellLeftBorder);
    };
    if (lines & kLineTop) linesAbove(range.row, 1);
    // Three rows from row 2 have two inner lines: rows 2 and 3 get a bottom border, rows 3 and 4 a
    // top border. A single row gives a count of 0 and marks nothing.
    if (lines & kLineInnerHorizontal) linesAbove(range.row + 1, range.rows - 1);
    if (lines & kLineBottom) linesAbove(range.EndRow(), 1);
    if (lines & kLineLeft) linesLeftOf(range.col, 1);
    if (lines & kLineInnerVertical) linesLeftOf(range.col + 1, range.cols - 1);
    if (lines & kLineRight) linesLeftOf(range.EndCol(), 1);
    // Slanted lines go on the first cell of the range only. Without any, the flag is 0 and no bit
    // is touched.
    mark({range.row, range.col}, CellFlagsOfLines(lines & ~kLineBox));
    Broadcast({Notice::LinesChanged, range});
}

}  // namespace corl
