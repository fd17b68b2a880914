// Moves a grid's selection and scrolls after it.
#include "tabledata/grid/grid_wnd.h"
#include "tabledata/grid/view_painter.h"

namespace corl {
namespace {

constexpr UINT_PTR kScrollBarTimer = 1;

// Drawing the bars costs far more than adding a row, so it waits until the program is done changing the table.
void CALLBACK RedrawScrollBars(HWND grid, UINT, UINT_PTR timer, DWORD) {
    constexpr WPARAM kWholeFrame = 1;
    // A timer repeats until it is killed, and the bars need drawing once only.
    KillTimer(grid, timer);
    SendMessageA(grid, WM_NCPAINT, kWholeFrame, 0);
}

}  // namespace

void CGridWnd::Select(CellIndex anchor, CellIndex corner) {
    // The anchor has to be set first, since ExtendSelection spans from the anchor it finds in
    // selection_.
    SetCaret(anchor);
    ExtendSelection(corner);
}

void CGridWnd::SelectAll() {
    if (!SelectionOfAll(Table())) return;
    ScrollTo({0, 0});
    // The table is asked again after the scroll. If it has nothing to select by then, the old
    // selection stays.
    ShowSelection(SelectionOfAll(Table()).value_or(selection_));
}

void CGridWnd::SetCaretCell(CellIndex cell, bool extend) {
    // Keys pressed at the first row or column lead to index -1, which ends here.
    if (cell.row < 0 || cell.col < 0) return;
    if (extend && HasStyle(kGridEnableSelection)) return ExtendSelection(cell);
    const std::optional<GridRange> block = SelectionAt(Table(), cell);
    // Choosing the block that is already selected neither scrolls nor closes an editor.
    if (!block || block == selection_) return;
    // The first cell wins when the block is larger than the window.
    CellIndex position = position_;
    // Both calls adjust a local copy, so the window scrolls once, to the final position.
    MakeCellVisible(block->corner, position);
    MakeCellVisible(block->anchor, position);
    ScrollTo(position);
    ShowSelection(*block);
}

void CGridWnd::ExtendSelection(CellIndex cell) {
    const std::optional<GridRange> extended = SelectionBetween(Table(), selection_.anchor, cell);
    if (!extended || extended == selection_) return;
    CellIndex position = position_;
    // Only the moving corner is brought into view; the anchor may scroll out of the window.
    MakeCellVisible(extended->corner, position);
    ScrollTo(position);
    ShowSelection(*extended);
}

void CGridWnd::ShowSelection(const GridRange& selection) {
    if (selection == selection_) return;
    // The frame is computed from selection_, so it is invalidated once for the old selection and
    // once for the new one. Callers scroll beforehand, so that both frames are measured at the
    // final position.
    InvalidateSelectionFrame();
    selection_ = selection;
    InvalidateSelectionFrame();
}

void CGridWnd::InvalidateSelectionFrame() {
    // Four strips are repainted and the inside is left alone. For a selection from 100 to 200 the
    // outer edges are 98 and 202, and the first strip covers 98 to 104.
    constexpr int kOutside = 2, kThickness = 6;
    RECT outer = SelectionRect(Layout(Axis::Rows), Layout(Axis::Columns), selection_);
    InflateRect(&outer, kOutside, kOutside);
    const auto [left, top, right, bottom] = outer;
    Invalidate({left, top, right, top + kThickness});
    Invalidate({left, bottom - kThickness, right, bottom});
    Invalidate({left, top, left + kThickness, bottom});
    Invalidate({right - kThickness, top, right, bottom});
}

void CGridWnd::MakeCellVisible(CellIndex cell, CellIndex& position) const {
    const GridAxis rows = Layout(Axis::Rows), cols = Layout(Axis::Columns);
    // A cell in a fixed row or column changes the position along neither axis, even if it is fixed
    // along one only.
    if (cell.row < rows.FixedCount() || cell.col < cols.FixedCount()) return;
    position = {rows.PositionShowing(cell.row, position.row), cols.PositionShowing(cell.col, position.col)};
}

void CGridWnd::ScrollTo(CellIndex position) {
    // Moving the selection discards what the editor holds, whereas CommitAndScroll stores it.
    EndEdit(false);
    ScrollAlong(Axis::Columns, position.col);
    ScrollAlong(Axis::Rows, position.row);
}

void CGridWnd::ScrollAlong(Axis axis, int position) {
    // The layout is taken before position_ changes, so that ShiftTo can measure from the old
    // position to the new one.
    const GridAxis layout = Layout(axis);
    position = std::clamp(position, 0, layout.LastPosition());
    if (std::exchange(position_.Along(axis), position) == position) return;
    SetScrollPos(Handle(), ScrollBarOf(axis), position, TRUE);

    // The first pixel shows the line of what is fixed over the background of what is scrolled: it is painted anew.
    RECT moving = ClientRect(), seam = moving;
    // If the fixed part ends at pixel 60, the seam is pixel 60 alone and the scrolled area starts
    // at 61.
    const bool down = axis == Axis::Rows;
    (down ? seam.top : seam.left) = layout.FixedEnd();
    (down ? seam.bottom : seam.right) = (down ? moving.top : moving.left) = layout.FixedEnd() + 1;
    const int shift = layout.ShiftTo(position);
    if (!IsRectEmpty(&moving)) {
        ScrollWindowEx(Handle(), down ? 0 : shift, down ? shift : 0, &moving, &moving, nullptr, nullptr, SW_INVALIDATE);
    }
    Invalidate(seam);
}

void CGridWnd::UpdateScrollRanges(bool reset) {
    EndEdit(false);
    for (const Axis axis : {Axis::Columns, Axis::Rows}) {
        const int last = Layout(axis).LastPosition();
        int& position = position_.Along(axis);
        // When a shrinking table lowers the last position from 40 to 25, a view at 40 goes back to
        // 25.
        position = reset ? 0 : std::min(position, last);
        const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, 0, last, 0, position, 0};
        // FALSE stores the range without drawing the bar; the timer set below draws it.
        SetScrollInfo(Handle(), ScrollBarOf(axis), &info, FALSE);
    }
    // Setting a timer with the same id replaces the pending one, so a run of changes ends in one
    // drawing of the bars.
    if (IsAlive()) SetTimer(Handle(), kScrollBarTimer, USER_TIMER_MINIMUM, RedrawScrollBars);
}

}  // namespace corl
