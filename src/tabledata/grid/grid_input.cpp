// What a grid makes of keys, the mouse and its scroll bars.
#include "tabledata/grid/grid_wnd.h"

namespace corl {
namespace {

constexpr int kPageRows = 10, kPageColumns = 5;

// Where a key leads from a merged block. The cell may lie outside the table.
std::optional<CellIndex> TargetOfKey(const CDataSource& table, const CellRange& from, WPARAM key, bool control) {
    // Fixed rows and columns come first, so their counts are also the indexes of the first cell
    // that is not fixed.
    const CellIndex first{table.GetFixedRowCount(), table.GetFixedColCount()};
    const CellIndex last{table.GetRowCount() - 1, table.GetColCount() - 1};
    switch (key) {
    // With one fixed row, a page up from row 7 gives max(1, -3), which is row 1.
    case VK_PRIOR: return CellIndex{control ? first.row : std::max(first.row, from.row - kPageRows), from.col};
    // The page is counted from the last row of the block: a block over rows 3 to 5 leads to row
    // 15, whether or not the table has one.
    case VK_NEXT: return CellIndex{control ? last.row : from.EndRow() - 1 + kPageRows, from.col};
    case VK_HOME: return CellIndex{control ? first.row : from.row, first.col};
    case VK_END: return CellIndex{control ? last.row : from.row, last.col};
    case VK_LEFT: return CellIndex{from.row, from.col - 1};
    case VK_UP: return CellIndex{from.row - 1, from.col};
    // EndCol lies just past the block, so one key press leaves a merged cell however wide it is.
    case VK_RIGHT: return CellIndex{from.row, from.EndCol()};
    case VK_DOWN: return CellIndex{from.EndRow(), from.col};
    default: return std::nullopt;
    }
}

// A scroll message has room for the low half of the position only.
int ThumbPosition(HWND window, int bar, WORD lowHalf) {
    SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    // The full track position is used only if its low half agrees with the message. Position 70000
    // arrives as 4464 and is restored to 70000; if the two disagree, the value from the message
    // stands.
    return GetScrollInfo(window, bar, &info) && LOWORD(info.nTrackPos) == lowHalf ? info.nTrackPos : lowHalf;
}

}  // namespace

void CGridWnd::OnKeyDown(WPARAM key) {
    const bool control = IsKeyDown(VK_CONTROL);
    const GridRange before = selection_;
    // Without Ctrl the switch sees 0, which matches no case, and the key goes on to move the
    // selection. Ctrl with an arrow scrolls one line and leaves the selection where it is.
    switch (control ? key : 0) {
    case VK_LEFT: return CommitAndScroll(Axis::Columns, -1);
    case VK_RIGHT: return CommitAndScroll(Axis::Columns, 1);
    case VK_UP: return CommitAndScroll(Axis::Rows, -1);
    case VK_DOWN: return CommitAndScroll(Axis::Rows, 1);
    case 'C': return CopyAll();
    case 'V': return PasteAtCaret(true);
    case 'A':
        if (HasStyle(kGridEnableSelection)) SelectAll();
        return RaiseSelectionEvents(before);
    }
    // The step starts at the corner, not at the anchor, so repeated keys with Shift go on from the
    // end that moves.
    const std::optional<CellRange> from = GetMergeArea(Table(), before.corner.row, before.corner.col);
    const std::optional<CellIndex> target = from ? TargetOfKey(Table(), *from, key, control) : std::nullopt;
    if (!target) return;
    SetCaretCell(*target, IsKeyDown(VK_SHIFT));
    RaiseSelectionEvents(before);
}

// The handlers find the move already on the screen.
void CGridWnd::RaiseSelectionEvents(GridRange before) {
    // Painting and each handler may run code that destroys the grid, so IsAlive is asked anew at
    // every step. Anchor and corner are compared separately with the state before the action, and
    // an action that changes neither raises nothing.
    if (IsAlive()) UpdateWindow(Handle());
    if (IsAlive() && selection_.anchor != before.anchor) Raise(kGridCaretMoved);
    if (IsAlive() && selection_.corner != before.corner) Raise(kGridSelectionSizeChanged);
}

std::optional<CellIndex> CGridWnd::HitTestCell(POINT point) const {
    const GridAxis rows = Layout(Axis::Rows), cols = Layout(Axis::Columns);
    // Points over the rulers or the fixed cells hit nothing, so the mouse cannot put the caret
    // there.
    if (point.y < rows.FixedEnd() || point.x < cols.FixedEnd()) return std::nullopt;
    const std::optional<Band> row = rows.BandAt(point.y), col = cols.BandAt(point.x);
    return row && col ? std::optional(CellIndex{row->index, col->index}) : std::nullopt;
}

bool CGridWnd::SelectByRuler(POINT point) {
    if (!HasStyle(kGridShowRuler) || !HasStyle(kGridEnableSelection)) return false;
    const GridAxis rows = Layout(Axis::Rows), cols = Layout(Axis::Columns);
    const bool inRowRuler = point.x < cols.RulerEnd(), inColumnRuler = point.y < rows.RulerEnd();
    const std::optional<Band> row = rows.BandAt(point.y), col = cols.BandAt(point.x);
    // Where the two rulers cross, the whole table is selected.
    if (inRowRuler && inColumnRuler) {
        SelectAll();
    } else if (inRowRuler && row) {
        // The anchor is the far end and the corner is column 0. With 8 columns, row 3 runs from
        // {3, 7} back to {3, 0}.
        Select({row->index, cols.Count() - 1}, {row->index, 0});
    } else if (inColumnRuler && col) {
        Select({rows.Count() - 1, col->index}, {0, col->index});
    }
    // True means that the point was in a ruler, even if no row or column was hit there. The caller
    // then looks for no cell.
    return inRowRuler || inColumnRuler;
}

void CGridWnd::OnLButtonDown(POINT point, bool shift) {
    SetFocus(Handle());
    // Edges are tried first because they lie inside the rulers, where the press would otherwise
    // select a row or column.
    if (const std::optional<ResizeEdge> edge = HitTestResizeEdge(point)) return TrackResize(*edge, point);
    const std::optional<CellIndex> cell = SelectByRuler(point) ? std::nullopt : HitTestCell(point);
    if (!cell) return;
    const GridRange before = selection_;
    SetCaretCell(*cell, shift);
    SetCapture(Handle());
    // The selection from before the press is kept so that the release can raise the events once
    // for the whole drag. The press counts as on the caret only without Shift and when the anchor
    // has not moved.
    press_ = Press{point, before, !shift && selection_.anchor == before.anchor};
}

void CGridWnd::OnMouseMove(POINT point) {
    // The system also reports moves to the point it reported last; they are no drag.
    if (!press_ || (point.x == press_->point.x && point.y == press_->point.y)) return;
    press_->point = point;
    press_->isDragged = true;
    // A drag over no cell leaves the selection as it was last extended.
    if (const std::optional<CellIndex> cell = HitTestCell(point)) SetCaretCell(*cell, true);
}

// A release reached without a move is no drag, even on another cell.
void CGridWnd::OnLButtonUp(POINT point) {
    // The press is taken out before ReleaseCapture, which sends WM_CAPTURECHANGED at once; code
    // run by that message finds no press.
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    if (!press) return;
    ReleaseCapture();
    // A plain click on the cell that already had the caret opens the editor.
    if (press->isOnCaret && !press->isDragged) return BeginEdit();
    if (const std::optional<CellIndex> cell = HitTestCell(point)) SetCaretCell(*cell, true);
    RaiseSelectionEvents(press->savedSelection);
}

void CGridWnd::OnScroll(Axis axis, WPARAM request) {
    const int page = axis == Axis::Rows ? kPageRows : kPageColumns;
    switch (LOWORD(request)) {
    case SB_LINEUP: return CommitAndScroll(axis, -1);
    case SB_LINEDOWN: return CommitAndScroll(axis, 1);
    case SB_PAGEUP: return CommitAndScroll(axis, -page);
    case SB_PAGEDOWN: return CommitAndScroll(axis, page);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The thumb gives an absolute position, and CommitAndScroll wants steps. At position 12
        // with the thumb at 40, it gets 28 and arrives at 40 again.
        return CommitAndScroll(axis,
                               ThumbPosition(Handle(), ScrollBarOf(axis), HIWORD(request)) - position_.Along(axis));
    // Other requests, such as the end of scrolling, move by 0 but still commit an open editor.
    default: return CommitAndScroll(axis, 0);
    }
}

void CGridWnd::CommitAndScroll(Axis axis, int steps) {
    // The target is worked out before the commit, which can run code that changes the table.
    // ScrollAlong then clamps it to the table as it is by that time.
    const int position = position_.Along(axis) + steps;
    EndEdit(true);
    ScrollAlong(axis, position);
}

}  // namespace corl
