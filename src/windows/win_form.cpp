// The window's creation, and what its properties do to it.
#include "windows/win_form.h"

#include "runtime/run_context.h"
#include "windows/menu_bar/menu_bar.h"
#include "windows/menus.h"
#include "windows/window_shapes.h"

namespace corl {
namespace {

enum Border { kNoBorder, kSizable, kFixed, kToolSizable, kToolFixed, kSunkenSizable, kSunkenFixed };
enum PlayCount { kPlayInLoop, kPlayOnce, kPlayNever };

RECT CentredOnScreen(const RECT& rect) {
    return RectAt((GetSystemMetrics(SM_CXSCREEN) - Width(rect)) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height(rect)) / 2,
                  Width(rect), Height(rect));
}

}  // namespace

CWindowDef* CWinFormUnit::Definition() const {
    return theApp.run && !IsDesignMode() ? theApp.run->image.windows.Find(Ref().windowId) : nullptr;
}

DWORD CWinFormUnit::BorderStyle() const {
    if (props.border == kNoBorder || IsDesignMode()) return 0;
    const bool isSizable = props.border == kSizable || props.border == kToolSizable || props.border == kSunkenSizable;
    return WS_DLGFRAME | (isSizable ? WS_THICKFRAME : 0);
}

DWORD CWinFormUnit::BorderExStyle() const {
    return (props.border != kNoBorder && IsDesignMode() ? WS_EX_DLGMODALFRAME : 0) |
           (props.border == kToolSizable || props.border == kToolFixed ? WS_EX_TOOLWINDOW : 0) |
           (props.border == kSunkenSizable || props.border == kSunkenFixed ? WS_EX_CLIENTEDGE : 0);
}

DWORD CWinFormUnit::CaptionStyle() const {
    if (props.border == kNoBorder) return 0;
    return (!props.caption.empty() || props.controlButtons ? WS_CAPTION : 0) | (props.controlButtons ? WS_SYSMENU : 0) |
           (props.maxButton ? WS_MAXIMIZEBOX : 0) | (props.minButton ? WS_MINIMIZEBOX : 0) |
           (BorderStyle() & WS_DLGFRAME);
}

bool CWinFormUnit::CreateUnit(const UnitCreation& creation) {
    WindowShape shape{
        PlainWindowClass(), props.caption.c_str(), creation.style | WS_CLIPCHILDREN | BorderStyle() | CaptionStyle(),
        BorderExStyle(),    creation.rect,         creation.parent};
    if (IsDesignMode()) {
        shape.style = (shape.style & ~WS_THICKFRAME) | WS_CHILD;
        shape.idOrMenu = creation.ctrlId;
    } else {
        if (props.position == kPositionCentred) shape.rect = CentredOnScreen(shape.rect);
        shape.style |= props.position == kPositionMinimised   ? WS_MINIMIZE
                       : props.position == kPositionMaximised ? WS_MAXIMIZE
                                                              : 0;
        if (creation.parent) shape.style = (shape.style & ~WS_CHILD) | WS_POPUP;
        shape.idOrMenu = reinterpret_cast<UINT_PTR>(creation.menu);
    }
    if (!shape.parent && theApp.run && (isCreatingModal || !props.showInTaskbar))
        shape.parent = theApp.run->HiddenWindow();
    if (!Create(shape)) {
        if (creation.menu) CloseMenu(creation.menu);
        return false;
    }

    ApplyFrameStyles();
    ApplyIcons();
    if (props.shape != 0) ApplyShape();
    if (IsDesignMode()) menuBar_ = CMenuBar::CreateFor(Handle());
    SetUnitFont({});
    if (props.topmost) ApplyTopmost();
    if (!props.movable) ApplyMovable();
    StartBackMusic();
    return true;
}

void CWinFormUnit::ApplyCaption() {
    SetText(props.caption);
    ApplyFrameStyles();
}

void CWinFormUnit::ApplyBorder() {
    ModifyStyleEx(WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE, BorderExStyle());
    ModifyStyle(WS_DLGFRAME | WS_THICKFRAME, BorderStyle());
    ApplyFrameStyles();
}

void CWinFormUnit::ApplyFrameStyles() {
    ModifyStyle(WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, CaptionStyle());
}

void CWinFormUnit::ApplyBackPicture() {
    backPicture_.Clear();
    RepaintWithoutErasing();
}

void CWinFormUnit::ApplyBackPictureMode() {
    if (HasBackPicture()) RepaintWithoutErasing();
}

void CWinFormUnit::ApplyPosition() {
    if (IsDesignMode()) return;
    if (props.position != kPositionCentred) {
        ShowWindow(Handle(), props.position == kPositionMinimised   ? SW_MINIMIZE
                             : props.position == kPositionMaximised ? SW_MAXIMIZE
                                                                    : SW_SHOWNORMAL);
        return;
    }
    const RECT now = WindowRect(Handle()), centred = CentredOnScreen(now);
    if (EqualRect(&now, &centred)) return;
    SetWindowPos(Handle(), nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWinFormUnit::Position() const {
    if (IsDesignMode()) return props.position;
    return IsIconic(Handle()) ? kPositionMinimised : IsZoomed(Handle()) ? kPositionMaximised : kPositionAsGiven;
}

void CWinFormUnit::ApplyMovable() {
    if (IsDesignMode()) return;
    if (const HMENU menu = GetSystemMenu(Handle(), props.movable != FALSE)) DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

void CWinFormUnit::ApplyIcons() {
    IconPair own{IconFromData(props.icon, true), IconFromData(props.icon, false)};
    ProgramIcons shown{own.bigIcon, own.smallIcon};
    if (!shown.bigIcon && !shown.smallIcon) NotifySys(SvcGetProgramIcons, &shown);
    if (!shown.bigIcon && !shown.smallIcon)
        shown = {theApp.GetDefaultIcons().bigIcon, theApp.GetDefaultIcons().smallIcon};
    Send(WM_SETICON, ICON_BIG, shown.bigIcon);
    Send(WM_SETICON, ICON_SMALL, shown.smallIcon);
    icons_ = std::move(own);
}

void CWinFormUnit::ApplyShape() {
    const RECT rect = WindowRect(Handle());
    SetShapeRegion(WindowShapeRegion(props.shape, Width(rect), Height(rect)));
}

bool CWinFormUnit::SetShapeRegion(Region region) {
    if (!SetWindowRgn(Handle(), region, TRUE)) return false;
    region.Release();  // it is the system's now
    return true;
}

void CWinFormUnit::ApplyTopmost() {
    if (!IsDesignMode()) PlaceAfter(Handle(), props.topmost == TRUE ? HWND_TOPMOST : HWND_NOTOPMOST);
}

void CWinFormUnit::StartBackMusic() {
    music_.Stop();
    if (IsDesignMode() || props.music.empty() || props.playCount == kPlayNever) return;
    music_.Start(props.music, props.playCount == kPlayInLoop);
}

void CWinFormUnit::RebuildMenu(CUnitTable& units) {
    MenuBar bar = BuildMenuBar(units);
    accelerators = std::move(bar.accelerators);
    const Hold hold(*this);
    const Menu old(GetMenu(Handle()));
    SetMenu(Handle(), bar.menu.Release());
}

void CWinFormUnit::DisableOthers() {
    disabledOthers_.emplace();
    for (CWindowDef& definition : CurrentRun().image.windows) {
        const HWND other = LiveWindowOf(definition.units.GetAt(0));
        if (!IsAlive() || !disabledOthers_) return;
        if (!other || other == Handle() || GetParent(other) || !IsWindowEnabled(other)) continue;
        disabledOthers_->push_back(other);
        EnableWindow(other, FALSE);
    }
}

void CWinFormUnit::ReenableOthers() {
    for (const HWND other : std::exchange(disabledOthers_, std::nullopt).value_or(std::vector<HWND>()))
        EnableWindow(other, TRUE);
}

}  // namespace corl
