// How a grid follows the changes of its table, whoever makes them.
#include "tabledata/grid/grid_wnd.h"

namespace corl {

void CGridWnd::OnDataNotify(const Notice& notice) {
    const auto [row, col, rows, cols] = notice.range;
    switch (notice.kind) {
    case Notice::Reset:
    case Notice::FixedRowsChanged:
    case Notice::FixedColumnsChanged: return StartOver(false);
    // A newly attached provider sends view and caret to the first cell; the resets above keep both
    // as far as the table allows.
    case Notice::ProviderAttached: return StartOver(true);
    case Notice::RowsInserted: return FollowInsertion(Axis::Rows, row, rows);
    case Notice::ColumnsInserted: return FollowInsertion(Axis::Columns, col, cols);
    case Notice::RowsRemoved: return FollowRemoval(Axis::Rows, row, rows);
    case Notice::ColumnsRemoved: return FollowRemoval(Axis::Columns, col, cols);
    case Notice::MergesChanged:
    case Notice::CellsChanged:
    case Notice::LinesChanged: return OnBlockChanged(notice);
    case Notice::RowHeightsChanged:
    case Notice::ColumnWidthsChanged:
    case Notice::PrintSetupChanged:
    case Notice::Refresh: return RepaintWithoutErasing();
    case Notice::CommitEdits: return EndEdit(true);
    // The caret keeps its column, and a row outside the table is ignored.
    case Notice::CurrentRowChanged: return Table().IsValidRow(row) ? SetCaret({row, Caret().col}) : void();
    case Notice::ReadOnlyChanged: return;
    }
}

void CGridWnd::StartOver(bool fromFirstCell) {
    // The ranges come first because the repaint and the caret depend on a scroll position that
    // fits the changed table.
    UpdateScrollRanges(fromFirstCell);
    SetCaret(fromFirstCell ? CellIndex() : Caret());
    RepaintWithoutErasing();
}

void CGridWnd::FollowInsertion(Axis axis, int at, int count) {
    UpdateScrollRanges(false);
    // A count as large as the whole axis means that it was empty before, as when 3 rows are
    // inserted and the table now has 3. No earlier caret is worth following then, and the first
    // cell gets it.
    if (!Table().IsValidCell(0, 0) || count >= Table().GetCount(axis)) {
        SetCaret({0, 0});
        return RepaintWithoutErasing();
    }
    const int caret = selection_.anchor.Along(axis);
    // The caret stays with its cell. When 3 rows are inserted at row 2, a caret at row 5 goes to
    // 8; inserted at row 6, they leave it at 5.
    if (at <= caret) PlaceCaret(axis, caret + count);
    if (!IsSelectionValid(Table(), selection_)) PlaceCaret(axis, caret);  // the table had nothing but fixed cells
    RepaintFrom(axis, at);
}

void CGridWnd::FollowRemoval(Axis axis, int at, int count) {
    UpdateScrollRanges(false);
    // Without a cell there is nowhere to put the caret, so selection_ is left as it is.
    if (!Table().IsValidCell(0, 0)) return RepaintWithoutErasing();
    const int caret = selection_.anchor.Along(axis);
    // When rows 4 to 6 are removed, a caret at 9 goes to 6, one at 5 lands on row 4, and one at 3
    // stays.
    PlaceCaret(axis, at < caret ? std::max(at, caret - count) : caret);
    RepaintFrom(axis, at);
}

// Does not scroll.
void CGridWnd::PlaceCaret(Axis axis, int index) {
    CellIndex cell = selection_.anchor;
    cell.Along(axis) = index;
    // A selection of several cells shrinks to the block at its anchor. The old selection stays if
    // the table has no block there.
    ShowSelection(SelectionAt(Table(), cell).value_or(selection_));
}

// A merged block that reaches into the changed part is repainted whole, and so is one that has lost its end there.
void CGridWnd::RepaintFrom(Axis axis, int index) {
    const CDataSource& table = Table();
    // The line before the change is included. The clamp covers both ends: index 0 gives 0, and
    // index 10 in a table cut down to 10 rows gives 9.
    const int before = std::clamp(index - 1, 0, table.GetCount(axis) - 1);
    RECT rect = ClientRect();
    if (axis == Axis::Rows) {
        // Growing a whole row to its merges finds the topmost row concerned. With a merge over
        // rows 3 to 6 and a change at row 5, painting starts at row 3.
        rect.top = Layout(axis).ShownStart(table.GrowToMerges({before, 0, 1, table.GetColCount()}).row);
    } else {
        rect.left = Layout(axis).ShownStart(table.GrowToMerges({0, before, table.GetRowCount(), 1}).col);
    }
    if (!IsRectEmpty(&rect)) Invalidate(rect);
}

void CGridWnd::OnBlockChanged(const Notice& notice) {
    // A range wholly outside the table needs no painting, but the selection is still checked
    // below.
    if (CellRange range = notice.range; Table().ClipRange(range)) {
        RECT rect = RangeToClientRect(Table().GrowToMerges(range));
        InflateRect(&rect, 1, 1);  // its lines lie on its neighbours
        Invalidate(rect);
    }
    const CellRange selected = GetSelectedBlock();
    if (!IsSelectionValid(Table(), selection_)) {
        SetCaret({0, 0});
    } else if (notice.kind == Notice::MergesChanged && Table().GrowToMerges(selected) != selected) {
        SetCaret(Caret());
    }
}

}  // namespace corl
