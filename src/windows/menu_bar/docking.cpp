#include "windows/menu_bar/docking.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/scope.h"

namespace corl {
namespace {

constexpr UINT kTopDockBarId = 0xE81B;
constexpr int kDockedIndent = 1;
constexpr DWORD kFloatingStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

const char* FaceColouredClass() { return PlainWindowClass(CS_DBLCLKS, GetSysColorBrush(COLOR_BTNFACE)); }

void Resize(HWND window, SIZE size) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE WithFloatingBorders(SIZE inside) {
    RECT rect{0, 0, inside.cx, inside.cy};
    AdjustWindowRectEx(&rect, kFloatingStyle, FALSE, WS_EX_TOOLWINDOW);
    return {Width(rect), Height(rect)};
}

RECT MovedToHold(RECT rect, POINT point) {
    OffsetRect(&rect, point.x - std::clamp(point.x, rect.left, rect.right),
               point.y - std::clamp(point.y, rect.top, rect.bottom));
    return rect;
}

class CMyDockBar : public Window {
    // Should it ever be given a border, that shows its background.
    LRESULT OnMessage(const Message& message) override {
        if (message.id != WM_NCPAINT) return Default(message);
        RECT client = ClientRect();
        const RECT whole = WindowRect(Handle());
        MapWindowRect(Handle(), nullptr, &client);
        OffsetRect(&client, -whole.left, -whole.top);
        const WindowDc dc(Handle());
        ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
        Send(WM_ERASEBKGND, static_cast<HDC>(dc));
        return 0;
    }
};

RECT Moved(RECT rect, POINT by) {
    OffsetRect(&rect, by.x, by.y);
    return rect;
}

// Inverts the screen, so that drawing it again takes it away.
class ShownOutline {
public:
    explicit ShownOutline(const RECT& rect) : rect_(rect) { DrawFocusRect(ClientDc(), &rect_); }
    ShownOutline(const ShownOutline&) = delete;
    ~ShownOutline() { DrawFocusRect(ClientDc(), &rect_); }

private:
    RECT rect_;
};

// Shows outlineFor(how far the mouse has moved) until the button is released, and answers that distance. Nothing when
// this was cancelled, or the mouse is where it started.
template <class OutlineFor>
std::optional<POINT> TrackMouse(HWND window, POINT start, OutlineFor outlineFor) {
    SetCapture(window);
    const OnExit release([&] {
        if (GetCapture() == window) ReleaseCapture();
    });
    POINT moved{};
    for (MSG message; GetCapture() == window;) {
        if (const ShownOutline shown(outlineFor(moved)); GetMessageA(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(message.wParam);
            break;
        }
        switch (message.message) {
        case WM_MOUSEMOVE: moved = {message.pt.x - start.x, message.pt.y - start.y}; break;
        case WM_LBUTTONUP: return moved.x != 0 || moved.y != 0 ? std::optional(moved) : std::nullopt;
        case WM_RBUTTONDOWN: return std::nullopt;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (message.wParam == VK_ESCAPE) return std::nullopt;
            break;
        default: DispatchMessageA(&message);
        }
    }
    return std::nullopt;
}

}  // namespace

class CMenuBarDockContext::CMiniDockFrameWnd : public Window {
public:
    explicit CMiniDockFrameWnd(CMenuBarDockContext& context) : context_(context), barHold_(context.bar_) {}

private:
    LRESULT OnMessage(const Message& message) override {
        switch (message.id) {
        case WM_NCLBUTTONDOWN: {
            const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
            if (message.wParam == HTCAPTION) context_.Drag(point);
            if (message.wParam >= HTSIZEFIRST && message.wParam <= HTSIZELAST) context_.Stretch(message.wParam, point);
            return 0;
        }
        case WM_NCLBUTTONDBLCLK:
            if (message.wParam != HTCAPTION) break;
            context_.ToggleDocking();
            return 0;
        case WM_SIZE:
            if (context_.isLayingOut_ || context_.floatingFrame_ != Handle()) break;
            context_.floatingWidth_ = LOWORD(message.lParam);
            context_.RecalcLayout();
            return 0;
        case WM_GETMINMAXINFO: message.Record<MINMAXINFO>().ptMinTrackSize = {}; return 0;
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;  // the keys stay with the frame
        case WM_CLOSE: return 0;
        }
        return Default(message);
    }

    CMenuBarDockContext& context_;
    Hold barHold_;  // the context is a part of the bar
};

HWND CMenuBarDockContext::EnableTopDocking() {
    auto dockBar = std::make_unique<CMyDockBar>();
    dockBar->Create({.className = FaceColouredClass(),
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                     .parent = frame_,
                     .idOrMenu = kTopDockBarId});
    dockBar_ = dockBar->Handle();
    Window::OwnedByWindow(std::move(dockBar));
    return dockBar_;
}

void CMenuBarDockContext::RecalcLayout() {
    const ScopedValue layingOut(isLayingOut_, true);
    const bool isShown = bar_.Style() & WS_VISIBLE;
    SIZE size;
    if (floatingFrame_) {
        size = rows_.WrapItems(floatingWidth_);
        Resize(floatingFrame_, WithFloatingBorders(size));
        ShowWindow(floatingFrame_, isShown ? SW_SHOWNA : SW_HIDE);
    } else {
        // The bar is as wide as the whole frame, so its end lies hidden beyond the frame's borders.
        const int width = Width(WindowRect(frame_)), border = 2 * GetSystemMetrics(SM_CXBORDER);
        size = {width, rows_.WrapItems(width - 2 * border - kDockedIndent).cy};
    }
    RECT client{};
    GetClientRect(frame_, &client);
    Resize(dockBar_, {client.right, isShown && !floatingFrame_ ? size.cy : 0});
    Resize(bar_.Handle(), size);
    bar_.Repaint();
}

void CMenuBarDockContext::Show(bool show) {
    ShowWindow(bar_.Handle(), show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CMenuBarDockContext::ToggleDocking() {
    const RECT rect = WindowRect(bar_.Handle());
    floatingFrame_ ? Dock() : Float(floatingCorner_.value_or(POINT{rect.left, rect.top}));
}

void CMenuBarDockContext::Dock() {
    SetParent(bar_.Handle(), dockBar_);
    DestroyWindow(std::exchange(floatingFrame_, nullptr));
    RecalcLayout();
}

void CMenuBarDockContext::Float(POINT corner) {
    if (!floatingFrame_) {
        auto floating = std::make_unique<CMiniDockFrameWnd>(*this);
        const std::string title = bar_.Text();
        if (!floating->Create({FaceColouredClass(), title.c_str(), kFloatingStyle, WS_EX_TOOLWINDOW, {}, frame_}))
            return;
        floatingFrame_ = Window::OwnedByWindow(std::move(floating))->Handle();
        EnableMenuItem(GetSystemMenu(floatingFrame_, FALSE), SC_CLOSE, MF_GRAYED);
        SetParent(bar_.Handle(), floatingFrame_);
    }
    floatingCorner_ = corner;
    const ScopedValue layingOut(isLayingOut_, true);
    SetWindowPos(floatingFrame_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
}

void CMenuBarDockContext::Drag(POINT start) {
    const RECT bar = WindowRect(bar_.Handle()), floating = WindowRect(floatingFrame_);
    RECT target = WindowRect(dockBar_);
    ++target.bottom;  // an empty dock bar is a line
    const RECT docked = MovedToHold(RectAt(bar.left, bar.top, Width(target), Height(bar)), start);
    const auto docks = [&](POINT by) {
        RECT outline = Moved(docked, by);
        return GetKeyState(VK_CONTROL) >= 0 && IntersectRect(&outline, &outline, &target);
    };
    const std::optional<POINT> moved =
        TrackMouse(bar_.Handle(), start, [&](POINT by) { return Moved(docks(by) ? docked : floating, by); });
    if (moved) docks(*moved) ? Dock() : Float({floating.left + moved->x, floating.top + moved->y});
}

void CMenuBarDockContext::Stretch(WPARAM edge, POINT start) {
    const bool movesLeft = edge == HTLEFT || edge == HTTOPLEFT || edge == HTBOTTOMLEFT;
    const bool movesTop = edge == HTTOP || edge == HTTOPLEFT || edge == HTTOPRIGHT;
    const RECT bar = WindowRect(bar_.Handle()), floating = WindowRect(floatingFrame_);
    const auto fitted = [&](POINT by) {
        const SIZE size = edge == HTTOP || edge == HTBOTTOM ? rows_.FitToHeight(Height(bar) + (movesTop ? -by.y : by.y))
                                                            : rows_.WrapItems(Width(bar) + (movesLeft ? -by.x : by.x));
        rows_.WrapItems(floatingWidth_);  // that was only a trial
        return size;
    };
    const auto outlineFor = [&](POINT by) {
        const SIZE size = WithFloatingBorders(fitted(by));
        return RectAt(movesLeft ? floating.right - size.cx : floating.left,
                      movesTop ? floating.bottom - size.cy : floating.top, size.cx, size.cy);
    };
    if (const std::optional<POINT> moved = TrackMouse(bar_.Handle(), start, outlineFor)) {
        const RECT outline = outlineFor(*moved);
        floatingWidth_ = fitted(*moved).cx;
        Float({outline.left, outline.top});
    }
}

}  // namespace corl
