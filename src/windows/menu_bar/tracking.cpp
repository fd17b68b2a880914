// How the menu bar follows the mouse and the keyboard, and opens its popups.
#include "platform/scope.h"
#include "windows/menu_bar/menu_bar.h"

namespace corl {
namespace {

constexpr UINT kHoverPeriod = 250;

// A hook procedure is passed no object, so it finds the bar here. It also keeps a second popup
// loop from starting inside the first.
CMenuBar* barWithPopup = nullptr;

// Virtual key codes of letters and digits equal their upper-case characters, so they compare
// directly with access keys.
bool IsLetterOrDigit(WPARAM key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

// The key that opens a popup has been translated already, and its character would choose in that popup.
void DropTypedCharacter(HWND window) {
    MSG typed;
    for (const UINT id : {WM_CHAR, WM_SYSCHAR}) PeekMessageA(&typed, window, id, id, PM_REMOVE | PM_QS_POSTMESSAGE);
}

}  // namespace

// The one place that changes tracking_ and current_, so that they agree: without an index the
// state becomes None, whatever was asked. `show` reads current_ when it is called, so it first
// restores the old item and then marks the new one.
void CMenuBar::UpdateTrackingState(Tracking state, std::optional<int> index) {
    const auto show = [&](CMenuBarItem::State look) {
        if (!current_) return;
        CMenuBarItem& item = *rows_.items[*current_];
        item.state = look;
        if (IsAlive() && item.IsVisible()) item.Draw(ClientDc(Handle()));
    };
    // Once a hover changes or ends, the next release of Alt may start a selection again.
    if (tracking_ == Tracking::Hover) altUsed_ = false;
    show(CMenuBarItem::State::Normal);
    current_ = index;
    tracking_ = index ? state : Tracking::None;
    show(state == Tracking::Popup ? CMenuBarItem::State::Pushed : CMenuBarItem::State::Raised);
}

void CMenuBar::OnMouse(UINT message, POINT point) {
    // While a popup is open, the message filter does this work instead.
    if (tracking_ == Tracking::Popup || mdiButtons_->OnMouse(Handle(), message, point)) return;
    if (message == WM_MOUSEMOVE) OnHover(point);
    if (const std::optional<int> hit = rows_.ItemAt(point); hit && message == WM_LBUTTONDOWN) TrackPopup(*hit);
}

void CMenuBar::OnHover(POINT point) {
    // Root owners are compared, so the bar also responds while another window of the same owner is
    // active.
    const bool isActive = GetAncestor(GetActiveWindow(), GA_ROOTOWNER) == GetAncestor(frame_, GA_ROOTOWNER);
    const std::optional<int> hit = rows_.ItemAt(point);
    // Moving within one item changes nothing, which also leaves a keyboard selection under the
    // mouse alone.
    if (!isActive || !IsWindowEnabled(frame_) || hit == current_) return;
    UpdateTrackingState(Tracking::Hover, hit);
    // Leaving the bar brings it no mouse message, so the cursor is looked up four times a second.
    if (hit) SetTimer(Handle(), kHoverTimer, kHoverPeriod, nullptr);
}

void CMenuBar::OnHoverTimer() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const RECT bar = WindowRect(Handle());
    if (tracking_ == Tracking::Hover && !PtInRect(&bar, cursor)) UpdateTrackingState(Tracking::None);
    // However the hover ended, the first tick after it stops the timer.
    if (tracking_ != Tracking::Hover) KillTimer(Handle(), kHoverTimer);
}

bool CMenuBar::TranslateFrameMessage(const Message& message) {
    if (!(Style() & WS_VISIBLE) || tracking_ == Tracking::Popup) return false;
    // OnKey may open a popup, during which the bar can be destroyed.
    const Hold hold(*this);
    // The range takes in presses, releases and double clicks of the left, right and middle
    // buttons, but not the wheel.
    if (message.id >= WM_LBUTTONDOWN && message.id <= WM_MBUTTONDBLCLK) UpdateTrackingState(Tracking::None);
    // Swallowed, because the system would otherwise enter its own menu mode on this release.
    if (message.id == WM_SYSKEYUP && message.wParam == VK_MENU) {
        OnAltReleased();
        return true;
    }
    if (message.id != WM_KEYDOWN && message.id != WM_SYSKEYDOWN) return false;
    const bool withAlt = HIWORD(message.lParam) & KF_ALTDOWN || GetKeyState(VK_MENU) < 0;
    return message.wParam == VK_MENU || OnKey(message.wParam, withAlt);
}

void CMenuBar::OnAltReleased() {
    if (tracking_ == Tracking::Keyboard) {
        UpdateTrackingState(Tracking::None);
    } else if (!std::exchange(altUsed_, false)) {
        // The search starts after index 0, so the first title is chosen and the MDI icon only if
        // nothing else can be.
        UpdateTrackingState(Tracking::Keyboard, rows_.Neighbour(0, 1));
    }
}

bool CMenuBar::OnKey(WPARAM key, bool withAlt) {
    const bool isSelecting = tracking_ == Tracking::Keyboard;
    std::optional<int> opened;
    if (isSelecting && (key == VK_SPACE || key == VK_UP || key == VK_DOWN)) opened = current_;
    if ((isSelecting || withAlt) && IsLetterOrDigit(key)) opened = rows_.ItemWithKey(key);
    if (opened) {
        DropTypedCharacter(frame_);
        TrackPopup(*opened);
        return true;
    }
    if (!isSelecting) return false;
    if (key == VK_LEFT || key == VK_RIGHT) {
        UpdateTrackingState(Tracking::Keyboard, rows_.Neighbour(*current_, key == VK_LEFT ? -1 : 1));
        return true;
    }
    // A letter that matches no title is kept from the frame while the bar has the selection.
    if (IsLetterOrDigit(key) && !withAlt) return true;
    // Other keys end the selection and go on to the frame, except Escape, which has done its work
    // here.
    UpdateTrackingState(Tracking::None);
    return key == VK_ESCAPE;
}

// While a popup is open the bar may be destroyed or given another menu, either of which ends the tracking.
void CMenuBar::TrackPopup(int index) {
    if (barWithPopup) return;
    const ScopedValue tracking(barWithPopup, this);
    // A popup runs a message loop of its own inside TrackPopupMenuEx; this hook sees its messages
    // before the menu does.
    const HHOOK filter = SetWindowsHookExA(WH_MSGFILTER, MessageFilter, nullptr, GetCurrentThreadId());
    const OnExit unhook([&] { UnhookWindowsHookEx(filter); });
    // Each turn shows one popup, and ClosePopup names the one to follow. If the menu was replaced
    // meanwhile, LoadItems has cleared popup_, so no index into the old items is used.
    for (std::optional<int> next = index; next && IsAlive(); next = popup_.next) {
        popup_ = {};
        // A popup that appears can cause a mouse move without any motion; the filter compares
        // positions to ignore it.
        GetCursorPos(&popup_.lastMouse);
        UpdateWindow(Handle());
        UpdateTrackingState(Tracking::Popup, next);
        RunPopup(*rows_.items[*next]);
    }
    UpdateTrackingState(Tracking::Keyboard, popup_.staysSelected ? current_ : std::nullopt);
}

void CMenuBar::RunPopup(const CMenuBarItem& item) {
    const HMENU popup = item.Popup();
    if (!popup) return;
    RECT title = item.rect;
    MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&title), 2);
    MONITORINFO screen{sizeof screen, {}, {}, 0};
    GetMonitorInfoA(MonitorFromRect(&title, MONITOR_DEFAULTTONEAREST), &screen);

    // Takes each entry to be as high as the title. Ten entries of 19 under a title that ends at
    // 900 reach 1090, so on a screen 1080 high the popup opens upwards.
    const bool fitsBelow = title.bottom + GetMenuItemCount(popup) * Height(title) <= screen.rcMonitor.bottom;
    // Begins as the whole monitor and loses the side where the popup is to go, so that the popup
    // does not cover the title.
    TPMPARAMS excluded{sizeof excluded, screen.rcMonitor};
    if (fitsBelow) {
        excluded.rcExclude.bottom = title.bottom;
    } else {
        excluded.rcExclude.top = title.top;
    }
    // The frame is the owner, so the popup's commands go there, as do the messages that
    // OnFrameMessage watches.
    TrackPopupMenuEx(popup, TPM_VERTICAL | (fitsBelow ? TPM_TOPALIGN : TPM_BOTTOMALIGN), title.left - 1,
                     fitsBelow ? title.bottom + 1 : title.top, frame_, &excluded);
}

void CMenuBar::OnMenuSelect(const Message& message) {
    // A null menu handle comes when the menu closes and says nothing about a selection.
    if (tracking_ != Tracking::Popup || !message.lParam) return;
    // Right must open a submenu if the selected entry has one, and Left must leave a submenu; only
    // otherwise do they change to another title.
    popup_.canGoRight = !(HIWORD(message.wParam) & MF_POPUP);
    popup_.canGoLeft = reinterpret_cast<HMENU>(message.lParam) == rows_.items[*current_]->Popup();
}

LRESULT CALLBACK CMenuBar::MessageFilter(int code, WPARAM wParam, LPARAM lParam) {
    // The hook also sees messages of dialogs and message boxes, which have other codes and are
    // passed on.
    const bool isOurs = code == MSGF_MENU && barWithPopup && barWithPopup->tracking_ == Tracking::Popup;
    if (isOurs && barWithPopup->FilterPopupMessage(*reinterpret_cast<MSG*>(lParam))) return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CMenuBar::ClosePopup(std::optional<int> next) {
    // Only the first call posts the cancel. Until the popup has gone, further calls merely change
    // what follows, as when the mouse sweeps over several titles.
    if (!popup_.next && !popup_.staysSelected) PostMessageA(frame_, WM_CANCELMODE, 0, 0);
    popup_.next = next;
    popup_.staysSelected = !next;
}

bool CMenuBar::FilterPopupMessage(const MSG& message) {
    POINT point = message.pt;
    ScreenToClient(Handle(), &point);
    // The popup may cover the titles of a lower row.
    const auto titleUnderMouse = [&] {
        return WindowFromPoint(message.pt) == Handle() ? rows_.ItemAt(point) : std::nullopt;
    };
    switch (message.message) {
    case WM_MOUSEMOVE: {
        const POINT last = std::exchange(popup_.lastMouse, message.pt);
        if (last.x == message.pt.x && last.y == message.pt.y) return false;
        if (const std::optional<int> hit = titleUnderMouse(); hit && hit != current_) ClosePopup(hit);
        return false;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // current_ has a value here, so a press away from the titles differs from it and is left
        // to the menu. A press on the open title closes the popup and keeps the title selected.
        if (titleUnderMouse() != current_) return false;
        ClosePopup(std::nullopt);
        return true;
    case WM_KEYDOWN:
        // Keys other than Left and Right make this false and stay with the menu.
        if (!(message.wParam == VK_LEFT ? popup_.canGoLeft : message.wParam == VK_RIGHT && popup_.canGoRight)) break;
        ClosePopup(rows_.Neighbour(*current_, message.wParam == VK_LEFT ? -1 : 1));
        return true;
    case WM_SYSKEYDOWN: altUsed_ = true; break;
    }
    return false;
}

}  // namespace corl
