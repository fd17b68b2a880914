/*
 * Turns target cells into selections made of whole merged blocks. A target is first pulled towards
 * the non-fixed part of the table, then widened to the merge area around it, and the corners are
 * put in order last. Nothing is kept between calls.
 */
#include "tabledata/grid/selection.h"

#include <algorithm>

namespace corl {
namespace {

// Ends on a fixed row or column when there is no other.
CellIndex Clamped(const CDataSource& source, CellIndex cell) {
    // With 2 fixed rows of 10, row 0 becomes 2 and row 15 becomes 9. The upper limit is applied
    // last because it can lie below the lower one when every row is fixed, a case std::clamp does
    // not allow.
    return {std::min(std::max(cell.row, source.GetFixedRowCount()), source.GetRowCount() - 1),
            std::min(std::max(cell.col, source.GetFixedColCount()), source.GetColCount() - 1)};
}

bool IsSelectable(const CDataSource& source, CellIndex cell) {
    return source.IsValidCell(cell.row, cell.col) && cell.row >= source.GetFixedRowCount() &&
           cell.col >= source.GetFixedColCount();
}

CellRange Union(const CellRange& a, const CellRange& b) {
    const int row = std::min(a.row, b.row), col = std::min(a.col, b.col);
    return {row, col, std::max(a.EndRow(), b.EndRow()) - row, std::max(a.EndCol(), b.EndCol()) - col};
}

}  // namespace

CellRange GridRange::Block() const { return Union({anchor.row, anchor.col}, {corner.row, corner.col}); }

bool IsSelectionValid(const CDataSource& source, const GridRange& selection) {
    return IsSelectable(source, selection.anchor) && IsSelectable(source, selection.corner);
}

std::optional<GridRange> SelectionAt(const CDataSource& source, CellIndex target) {
    target = Clamped(source, target);
    const std::optional<CellRange> block = GetMergeArea(source, target.row, target.col);
    return block ? std::optional(GridRange::Of(*block)) : std::nullopt;
}

std::optional<GridRange> SelectionBetween(const CDataSource& source, CellIndex anchor, CellIndex target) {
    target = Clamped(source, target);
    const std::optional<CellRange> from = GetMergeArea(source, anchor.row, anchor.col);
    const std::optional<CellRange> to = GetMergeArea(source, target.row, target.col);
    if (!from || !to) return std::nullopt;
    // The union of the two areas may cut a third merged block, so it has to grow.
    GridRange selection = GridRange::Of(source.GrowToMerges(Union(*from, *to)));
    // Of() anchors at the top left. Extending from row 5 up to row 2 needs the anchor back on 5
    // and the corner on 2; each axis is decided by itself.
    if (target.row < anchor.row) std::swap(selection.anchor.row, selection.corner.row);
    if (target.col < anchor.col) std::swap(selection.anchor.col, selection.corner.col);
    return selection;
}

std::optional<GridRange> SelectionOfAll(const CDataSource& source) {
    // If every row is fixed, the corner lies past the last row and the validity test refuses it.
    const GridRange all{{source.GetRowCount() - 1, source.GetColCount() - 1},
                        {source.GetFixedRowCount(), source.GetFixedColCount()}};
    return IsSelectionValid(source, all) ? std::optional(all) : std::nullopt;
}

}  // namespace corl
