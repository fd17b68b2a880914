// Turns the window's messages into its events.
#include <windows.h>

#include <shellapi.h>

#include "runtime/run_context.h"
#include "tabledata/units/data_src_unit.h"
#include "windows/form_input.h"
#include "windows/menu_bar/menu_bar.h"
#include "windows/menus.h"

namespace corl {
namespace {

// Between a window and the development environment's designer.
constexpr UINT kMessageDesignPainted = 0x83E8, kMessageDesignMenuCommand = 0x83FC, kMessageDesignIconChanged = 0x8388;
constexpr UINT kMessageDesignMenuBarHeight = 0x8385, kMessageDesignSetMenu = 0x8386,
               kMessageDesignRaiseDockBar = 0x8387;

constexpr UINT kMessageTray = 0x8064, kTrayIconId = 100;
constexpr int kEndOfMenuCommands = 0xE100;

enum TrayAction { kTrayClick = 1, kTrayDoubleClick, kTrayRightClick };

void CloseOpenDropDown() {
    const HWND focus = GetFocus();
    for (const HWND window : {focus, GetParent(focus)}) {
        char className[sizeof "combobox" + 1] = "";
        GetClassNameA(window, className, sizeof className);
        if (lstrcmpiA(className, "combobox") == 0) SendMessageA(window, CB_SHOWDROPDOWN, FALSE, 0);
    }
}

}  // namespace

Answer CWinFormUnit::OfferToMenuBar(const Message& message) {
    if (!menuBar_) return std::nullopt;
    switch (message.id) {
    case kMenuBarGone: menuBar_ = nullptr; return 0;
    case kMessageDesignMenuBarHeight: return menuBar_->DockedHeight();
    case kMessageDesignSetMenu: menuBar_->ShowMenu(reinterpret_cast<HMENU>(message.wParam)); return 0;
    case kMessageDesignRaiseDockBar: menuBar_->RaiseDockBar(); return 0;
    default: return IsWindowEnabled(Handle()) && menuBar_->TranslateFrameMessage(message) ? Answer(0) : std::nullopt;
    }
}

LRESULT CWinFormUnit::OnMessage(const Message& message) {
    if (const Answer answer = OfferToMenuBar(message)) return *answer;
    switch (message.id) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_QUERYENDSESSION: return MayClose();
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_INITMENUPOPUP: CloseOpenDropDown(); return 0;
    case kMessageTray: OnTrayNotify(message.lParam); return 0;
    case kMessageDesignIconChanged: ApplyIcons(); return 0;
    case WM_SHOWWINDOW: Raise(message.wParam ? kWindowShown : kWindowHidden); break;
    case WM_COMMAND:
        if (OnMenuCommand(message)) return 0;
        break;
    case WM_SETCURSOR:
        if (SetUnitCursor(reinterpret_cast<HWND>(message.wParam))) return TRUE;
        break;
    }

    const LRESULT result = Default(message);
    if (!IsAlive()) return result;
    switch (message.id) {
    case WM_MOVE: Raise(kWindowMoved); break;
    case WM_SIZE:
        if (props.shape != 0) ApplyShape();
        Raise(kWindowSized);
        break;
    case WM_ACTIVATE: OnActivate(LOWORD(message.wParam) != WA_INACTIVE); break;
    case WM_SETFOCUS: OnSetFocus(); break;
    case WM_KILLFOCUS: Raise(kEventLostFocus); break;
    }
    return result;
}

void CWinFormUnit::OnPaint() {
    const PaintDc dc(Handle());
    RECT clip = dc.ClipBox();
    if (IsRectEmpty(&clip)) return;
    if (!backPicture_ && !props.backPicture.empty()) backPicture_ = Picture(props.backPicture);
    PaintPictureBackground(props.backPictureMode, dc, backPicture_, ClientRect(), clip, props.backColour);
    if (IsWindow(Designer())) {
        SendMessageA(Designer(), kMessageDesignPainted, reinterpret_cast<WPARAM>(&clip),
                     reinterpret_cast<LPARAM>(HDC{dc}));
    }
}

// A control names itself in its commands, so the IDs of a window with very many units are not taken for a menu's.
bool CWinFormUnit::OnMenuCommand(const Message& message) {
    const int id = LOWORD(message.wParam);
    if (message.lParam != 0 || id < kFirstMenuCommand) return false;
    if (id >= kEndOfMenuCommands) return true;
    if (IsDesignMode()) PostMessageA(GetParent(Handle()), kMessageDesignMenuCommand, id, 0);
    if (CWindowDef* definition = Definition()) {
        const std::span<UnitRecord> items = definition->units.GetMenuItemRun();
        if (id - kFirstMenuCommand < std::ssize(items))
            RaiseEvent({{definition->id, items[id - kFirstMenuCommand].id}});
    }
    return true;
}

bool CWinFormUnit::MayClose() {
    return Raise(kWindowMayClose).value_or(TRUE) || !IsAlive() || IsDesignMode() || hosted;
}

void CWinFormUnit::OnClose() {
    if (hosted) NotifySys(SvcHostedWindowClosing);
    if (!MayClose()) return;
    ReenableOthers();  // before the window goes, so that one of them can take over the activation
    Destroy();
}

void CWinFormUnit::OnDestroy() {
    if (std::exchange(isBeingDestroyed_, true)) return;
    ReenableOthers();
    if (Definition() && !hosted) {
        ForEachDataSource(Ref().windowId, [](CDataSrcUnit& unit) { unit.Source()->CommitEdits(); });
    }
    Raise(kWindowDestroying);
    if (!IsAlive() || IsDesignMode()) return;
    if (std::exchange(helpOpen, false)) WinHelpA(Handle(), nullptr, HELP_QUIT, 0);
    if (hosted) NotifySys(SvcHostedWindowDestroyed);
    SetTrayIcon({}, "");
}

void CWinFormUnit::OnFinalMessage() {
    SetTrayIcon({}, "");
    music_.Stop();
    Unit::OnFinalMessage();
    if (Definition() && !hosted && !IsAnyWindowOpen(theApp.run->image)) theApp.OnLastWindowGone();
}

bool CWinFormUnit::PassActivationToModal() {
    if (!Definition() || hosted || !firstActivated_ || GetParent(Handle()) || IsWindowEnabled(Handle())) return false;
    for (CWindowDef& definition : theApp.run->image.windows) {
        const CWinFormUnit* other = Of(definition);
        if (!other || !other->disabledOthers_) continue;
        const HWND modal = other->Handle();
        if (GetParent(modal) || !IsWindowVisible(modal) || !IsWindowEnabled(modal)) continue;
        SetActiveWindow(modal);
        return true;
    }
    return false;
}

void CWinFormUnit::OnActivate(bool isActive) {
    if (isActive && PassActivationToModal()) return;
    UpdateWindow(Handle());
    if (IsAlive() && isActive && !std::exchange(firstActivated_, true)) Raise(kWindowFirstActivated);
    if (IsAlive()) Raise(isActive ? kWindowActivated : kWindowDeactivated);
    if (IsAlive() && !isActive && !IsDesignMode() && IsChild(Handle(), GetFocus())) savedFocus_ = GetFocus();
}

void CWinFormUnit::OnSetFocus() {
    if (IsDesignMode()) return;
    Raise(kEventGotFocus);
    const HWND saved = std::exchange(savedFocus_, nullptr);
    if (!IsAlive()) return;
    if (IsChild(Handle(), saved)) {
        SetFocus(saved);
    } else if (CWindowDef* definition = Definition()) {
        FormInput(*this, *definition).FocusFirstUnit();
    }
}

bool CWinFormUnit::SetUnitCursor(HWND window) {
    CWindowDef* definition = Definition();
    if (!definition) return false;
    const UnitRecord* unit = FindUnitByHwnd(theApp.run->image, *definition, window, true);
    if (window == Handle()) {
        POINT mouse{};
        GetCursorPos(&mouse);
        ScreenToClient(window, &mouse);
        const RECT client = ClientRect();
        if (PtInRect(&client, mouse)) unit = definition->units.GetAt(0);
    }
    if (!unit || !unit->cursor) return false;
    SetCursor(unit->cursor.get());
    return true;
}

void CWinFormUnit::SetTrayIcon(Icon icon, std::string_view tip) {
    constexpr std::size_t kMostTipBytes = 62;
    if (!icon && !trayIcon_) return;
    if (IsAlive()) trayOwner_ = Handle();
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = trayOwner_;
    data.uID = kTrayIconId;
    data.uFlags = icon ? NIF_MESSAGE | NIF_ICON | NIF_TIP : 0;
    data.uCallbackMessage = kMessageTray;
    data.hIcon = icon;
    tip.copy(data.szTip, kMostTipBytes);
    Shell_NotifyIconA(!icon ? NIM_DELETE : trayIcon_ ? NIM_MODIFY : NIM_ADD, &data);
    trayIcon_ = std::move(icon);
}

void CWinFormUnit::OnTrayNotify(UINT mouseMessage) {
    switch (mouseMessage) {
    case WM_LBUTTONUP: Raise(kWindowTray, kTrayClick); break;
    case WM_LBUTTONDBLCLK: Raise(kWindowTray, kTrayDoubleClick); break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: Raise(kWindowTray, kTrayRightClick); break;
    }
}

}  // namespace corl
