// A grid's settings, its layout and the routing of its messages.
#include "tabledata/grid/grid_wnd.h"

#include <windowsx.h>

#include "tabledata/grid/grid_edit.h"
#include "tabledata/grid/view_painter.h"

namespace corl {

// A change of size redraws the whole window, and WS_CLIPCHILDREN keeps that painting out of the
// cell editor, which is a child window.
bool CGridWnd::CreateUnit(const UnitCreation& creation) {
    const char* windowClass = PlainWindowClass(CS_HREDRAW | CS_VREDRAW);
    if (!CreateControl(creation, windowClass, WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL)) return false;
    UpdateScrollRanges(true);
    return true;
}

void CGridWnd::AttachDataSource(CDataSource* source) {
    link_.SetSource(source);
    StartOver(true);
}

const CDataSource& CGridWnd::Table() const {
    // One empty table serves the grids that have no source, so callers need no test for null.
    static const CDataSource none;
    return GetDataSource() ? *GetDataSource() : none;
}

void CGridWnd::SetLineColor(COLORREF colour) {
    if (std::exchange(lineColour_, colour) != colour) RepaintWithoutErasing();
}

void CGridWnd::SetBackColor(COLORREF colour) {
    colour = ResolveColour(colour);
    if (std::exchange(backColour_, colour) != colour) RepaintWithoutErasing();
}

void CGridWnd::SetStyle(GridStyle bit, bool on) {
    if (HasStyle(bit) == on) return;
    // The bit is known to differ from the wish here, so flipping it is enough: clearing
    // kGridShowRuler turns the initial 23 into 21.
    style_ ^= bit;
    if (bit == kGridShowRuler || bit == kGridShowHide) RepaintWithoutErasing();
}

void CGridWnd::SetZoom(int zoom) {
    if (std::exchange(zoom_, zoom) == zoom) return;
    scales_ = GetScreenScales(zoom);
    RepaintWithoutErasing();
}

void CGridWnd::ZoomToWidth() {
    constexpr int kLeastZoom = 200;
    // Measured at natural zoom, so the present zoom has no say. A client width of 1200 over 800
    // gives 1200 * 1000 / 800 = 1500; over 8000 it gives 150, which is raised to 200. A zero width
    // must not become the divisor.
    const int width = Layout(Axis::Columns, GetScreenScales(kNaturalZoom)).Reach();
    if (width > 0) SetZoom(std::max(Width(ClientRect()) * kNaturalZoom / width, kLeastZoom));
}

GridAxis CGridWnd::Layout(Axis axis, const PixelScales& scales) const {
    // Without the ruler style the size is zero, which is also how ViewPainter learns that there
    // are no rulers.
    const CellSize ruler = HasStyle(kGridShowRuler) ? GetRulerSize() : CellSize{};
    const RECT client = ClientRect();
    if (axis == Axis::Rows)
        return {Table(), axis, {scales.y, scales.y.ToPixels(ruler.height), Height(client), position_.row}};
    return {Table(), axis, {scales.x, scales.x.ToPixels(ruler.width), Width(client), position_.col}};
}

RECT CGridWnd::RangeToClientRect(const CellRange& range) const {
    const GridAxis rows = Layout(Axis::Rows), cols = Layout(Axis::Columns);
    return {cols.ShownStart(range.col), rows.ShownStart(range.row), cols.ShownStart(range.EndCol()),
            rows.ShownStart(range.EndRow())};
}

void CGridWnd::Invalidate(const RECT& rect) {
    if (IsAlive()) InvalidateRect(Handle(), &rect, FALSE);
}

void CGridWnd::OnPaint() {
    const PaintDc dc(Handle());
    const RECT clipBox = dc.ClipBox();
    if (Table().IsValidCell(0, 0)) {
        const SavedDc saved(dc);
        SetDcZoom(dc, zoom_, zoom_);
        return PaintTableView(
            dc, clipBox,
            {Table(), Layout(Axis::Rows), Layout(Axis::Columns), scales_, GetLook(DrawMode::Screen), selection_});
    }
    FillSolid(dc, clipBox, backColour_);
    if (IsDesignMode() && !GetDataSource()) {
        constexpr std::string_view kHint = "未连接数据源";
        constexpr int kInset = 10;
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, kInset, kInset, kHint.data(), kHint.size());
    }
}

LRESULT CGridWnd::OnMessage(const Message& message) {
    // These macros keep the sign. With the mouse captured, a point left of the window is -5, which
    // LOWORD would make 65531.
    const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    switch (message.id) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_KEYDOWN: OnKeyDown(message.wParam); return 0;
    case WM_CHAR: OnChar(static_cast<char>(message.wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(point, message.wParam & MK_SHIFT); return 0;
    case WM_MOUSEMOVE: OnMouseMove(point); return 0;
    case WM_LBUTTONUP: OnLButtonUp(point); return 0;
    // Windows sends this also when the grid itself releases the capture, so nothing may rely on
    // press_ after that.
    case WM_CAPTURECHANGED: press_.reset(); return 0;
    case WM_RBUTTONDOWN: SetFocus(Handle()); return 0;
    case WM_VSCROLL: OnScroll(Axis::Rows, message.wParam); return 0;
    case WM_HSCROLL: OnScroll(Axis::Columns, message.wParam); return 0;
    case WM_MOUSEWHEEL:
        if (message.wParam & (MK_SHIFT | MK_CONTROL)) return FALSE;
        // Turning the wheel towards the operator gives a negative delta: -240 is -2 steps and
        // moves 2 rows down. A delta below 120 gives 0 and scrolls nothing.
        if (const int steps = GET_WHEEL_DELTA_WPARAM(message.wParam) / WHEEL_DELTA) CommitAndScroll(Axis::Rows, -steps);
        return TRUE;
    case WM_SETCURSOR:
        // A child window's default handling offers this message to its parent first, so the handle
        // test leaves the editor its own cursor. The hit test does the same for the scroll bars.
        if (reinterpret_cast<HWND>(message.wParam) == Handle() && LOWORD(message.lParam) == HTCLIENT &&
            ShowResizeCursor())
            return TRUE;
        break;
    case WM_ACTIVATE:
        if (LOWORD(message.wParam) != WA_INACTIVE) SetFocus(Handle());
        break;
    case WM_NOTIFY:
        if (message.wParam != kGridEditId || message.Record<NMHDR>().code != GridEditNotify::kCode) break;
        OnEndEditNotify(message.Record<GridEditNotify>());
        return 0;
    case WM_PARENTNOTIFY:
        // The handle is forgotten however the editor came to its end, so it can't be used after
        // its window is gone.
        if (LOWORD(message.wParam) == WM_DESTROY && reinterpret_cast<HWND>(message.lParam) == editor_)
            editor_ = nullptr;
        break;
    // From here on GetDataSource() answers null, and the source has no link to a dead window.
    case WM_DESTROY: link_.SetSource(nullptr); break;
    }
    return Unit::OnMessage(message);
}

}  // namespace corl
