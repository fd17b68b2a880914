/*
 * Builds a view window with the sheet as its child, and scrolls by moving the sheet's origin,
 * which is zero or negative in view coordinates. Create makes the view first, because the sheet
 * needs it as parent. Dragging and EnsureVisible each work out a wished origin and pass it to
 * MoveTo, which clamps it, so neither keeps the limits itself.
 */
#include "database/editor/sheet.h"

#include <windowsx.h>

#include <algorithm>

namespace corl {
namespace {

constexpr UINT kViewId = 1126, kSheetId = 1127;
constexpr int kDragCursor = 1033;

// The origin nearest to the present one at which as much of a span shows as can, its start above all.
LONG OriginShowing(LONG origin, LONG start, LONG end, LONG viewSize) {
    // With a view 100 wide and a child from 150 to 180, origin 0 becomes -80, which puts the
    // child's end at the view's edge. For a child wider than the view, the outer max wins and its
    // start stays visible.
    return std::max(std::min(origin, viewSize - end), -start);
}

}  // namespace

const char* SheetWindowClass(HCURSOR cursor) {
    return PlainWindowClass(0, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), cursor);
}

bool CDbEditDragWnd::Create(HWND dialog, const RECT& view, SIZE size) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    canDrag_ = size.cx > Width(view) || size.cy > Height(view);
    const HCURSOR cursor = canDrag_ ? LoadCursorA(ThisModule(), MAKEINTRESOURCEA(kDragCursor)) : nullptr;
    if (!view_.Create({SheetWindowClass(), "", kStyle, 0, view, dialog, kViewId})) return false;
    PlaceAfter(view_.Handle(), HWND_TOP);
    return Window::Create(
        {SheetWindowClass(cursor), "", kStyle, 0, {0, 0, size.cx, size.cy}, view_.Handle(), kSheetId});
}

POINT CDbEditDragWnd::Origin() const {
    const RECT place = RectInParent(Handle());
    return {place.left, place.top};
}

void CDbEditDragWnd::MoveTo(POINT origin) {
    const RECT view = view_.ClientRect(), sheet = ClientRect();
    // A sheet of 300 in a view of 100 may lie from -200 to 0. When the sheet is the smaller one,
    // the lower bound is positive and the outer min gives 0.
    SetWindowPos(Handle(), nullptr, std::min(std::max(origin.x, view.right - sheet.right), 0L),
                 std::min(std::max(origin.y, view.bottom - sheet.bottom), 0L), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDbEditDragWnd::EnsureVisible(HWND child) {
    const RECT view = view_.ClientRect(), place = RectInParent(child);
    const POINT origin = Origin();
    MoveTo({OriginShowing(origin.x, place.left, place.right, view.right),
            OriginShowing(origin.y, place.top, place.bottom, view.bottom)});
}

LRESULT CDbEditDragWnd::OnMessage(const Message& message) {
    const POINT mouse{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (message.id == WM_LBUTTONDOWN && canDrag_) {
        grip_ = mouse;
        SetCapture(Handle());
    } else if (message.id == WM_MOUSEMOVE && GetCapture() == Handle()) {
        const POINT origin = Origin();
        // Mouse positions are relative to the sheet, which itself moves, so the distance from the
        // grip is added to the present origin and grip_ stays unchanged during a drag.
        MoveTo({origin.x + mouse.x - grip_.x, origin.y + mouse.y - grip_.y});
    } else if (message.id == WM_LBUTTONUP && GetCapture() == Handle()) {
        ReleaseCapture();
    }
    return Default(message);
}

}  // namespace corl
