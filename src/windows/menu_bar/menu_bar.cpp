/*
 * Creates the menu bar in its dock bar, turns a menu into items, and answers the messages of the
 * bar's own window. Two hooks also bring it the messages of the frame and of the MDI client, which
 * go on to their usual handling unless a handler gives an answer. A new menu and a change of
 * system settings both end in LoadItems, which stops any tracking, rebuilds the items and lays
 * them out.
 */
#include "windows/menu_bar/menu_bar.h"

#include <windowsx.h>

namespace corl {
namespace {

constexpr UINT kMenuBarId = 0xE804;
constexpr int kPlaceholderMenuId = 127;
constexpr UINT kRemoveOwnMenu = 0x84C;  // of the window in wParam

}  // namespace

CMenuBar* CMenuBar::CreateFor(HWND frame) {
    auto bar = std::make_unique<CMenuBar>(frame);
    // CS_DBLCLKS is needed for the double click that docks or floats the bar.
    const char* className = PlainWindowClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, GetSysColorBrush(COLOR_BTNFACE));
    const HWND dockBar = bar->dock_.EnableTopDocking();
    if (!dockBar || !bar->Create({className, "菜单条", WS_CHILD, 0, {}, dockBar, kMenuBarId})) return nullptr;
    // Comes before the client is hooked, so that SetMenu takes ownership of the placeholder even
    // in an MDI frame.
    bar->SetMenu(LoadMenuA(ThisModule(), MAKEINTRESOURCEA(kPlaceholderMenuId)));
    bar->frameHook_.HookWindow(frame);
    bar->clientHook_.HookWindow(FindWindowExA(frame, nullptr, "MDIClient", nullptr));
    return OwnedByWindow(std::move(bar));
}

void CMenuBar::ShowMenu(HMENU menu) {
    if (menu) {
        SetMenu(menu);
        RaiseDockBar();
    }
    dock_.Show(menu != nullptr);
}

void CMenuBar::SetMenu(HMENU menu) {
    // The open popup belongs to the old menu, which the next line may give up.
    if (tracking_ == Tracking::Popup) EndMenu();
    if (menu != menu_) ownedMenu_.Reset(clientHook_.HookedWindow() ? nullptr : menu);
    menu_ = menu;
    // GetMenu has no defined result for a child window, so the style is looked at first.
    const bool isChild = GetWindowLongA(frame_, GWL_STYLE) & WS_CHILD;
    if (!isChild && GetMenu(frame_)) PostMessageA(Handle(), kRemoveOwnMenu, reinterpret_cast<WPARAM>(frame_), 0);
    LoadItems();
}

void CMenuBar::LoadItems() {
    // Must come before the items are replaced, because current_ is an index into the old ones.
    UpdateTrackingState(Tracking::None);
    popup_ = {};
    // Renewed before the items are made, as they take their sizes from it and the titles keep a
    // reference to it.
    look_ = MenuBarLook();
    decltype(rows_.items) items;
    items.push_back(std::make_unique<CMenuBarMdiIcon>(maximisedChild_));
    // A null menu counts -1 items, which leaves just the two MDI items. Three titles would get the
    // indexes 1 to 3, between the icon at 0 and the buttons at 4.
    for (int position = 0; position < GetMenuItemCount(menu_); ++position) {
        items.push_back(std::make_unique<CMenuBarTextItem>(look_, menu_, position));
    }
    items.push_back(std::make_unique<CMenuBarMdiButtons>(maximisedChild_, look_.ItemHeight()));
    // Stays valid when the list is moved, since that moves the pointers and not the items.
    mdiButtons_ = static_cast<CMenuBarMdiButtons*>(items.back().get());
    rows_.items = std::move(items);
    FollowMaximisedChild();
    dock_.RecalcLayout();
}

void CMenuBar::Paint() {
    const PaintDc dc(Handle());
    // The layout puts the buttons straight after the last title, so they are moved to the end
    // before anything is drawn.
    PlaceMdiButtons();
    for (const auto& item : rows_.items) {
        if (item->IsVisible()) item->Draw(dc);
    }
}

LRESULT CMenuBar::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: Paint(); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: OnMouse(message.id, {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)}); return 0;
    case WM_LBUTTONDBLCLK:
        UpdateTrackingState(Tracking::None);
        dock_.ToggleDocking();
        return 0;
    case WM_TIMER:
        if (message.wParam == kHoverTimer) OnHoverTimer();
        return 0;
    case WM_KILLFOCUS: UpdateTrackingState(Tracking::None); break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE: LoadItems(); break;
    case WM_DESTROY:
        if (tracking_ == Tracking::Popup) EndMenu();
        break;
    case kRemoveOwnMenu: ::SetMenu(reinterpret_cast<HWND>(message.wParam), nullptr); return 0;
    }
    return Default(message);
}

void CMenuBar::OnFinalMessage() { SendMessageA(frame_, kMenuBarGone, 0, 0); }

Answer CMenuBar::OnFrameMessage(const Message& message) {
    switch (message.id) {
    case WM_SIZE: dock_.RecalcLayout(); break;
    case WM_MENUSELECT: OnMenuSelect(message); break;
    case WM_INITMENUPOPUP:
        // The list is made afresh just before the menu opens, so it needs no upkeep as children
        // come and go.
        if (windowMenu_ && reinterpret_cast<HMENU>(message.wParam) == windowMenu_) RebuildWindowList();
        break;
    case WM_KILLFOCUS:
        if (tracking_ == Tracking::Keyboard) UpdateTrackingState(Tracking::None);
        break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE: LoadItems(); break;
    case WM_DESTROY: DestroyWindow(dock_.FloatingFrame()); break;  // which is no child of the frame
    }
    return std::nullopt;
}

LRESULT CMenuBar::CMenuBarFrameHook::WindowProc(const Message& message) {
    // The hook is a member of the bar, and the handler may destroy the bar's window; the bar has
    // to last until Default has returned.
    const Hold hold(bar_);
    const Answer answer = bar_.IsAlive() ? (bar_.*handler_)(message) : std::nullopt;
    return answer ? *answer : Default(message);
}

}  // namespace corl
