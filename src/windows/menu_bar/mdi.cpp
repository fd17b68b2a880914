// What the menu bar does in place of the system's for an MDI frame.
#include "frame/conversions.h"
#include "windows/menu_bar/menu_bar.h"

namespace corl {

Answer CMenuBar::OnMdiClientMessage(const Message& message) {
    switch (message.id) {
    case WM_MDISETMENU: {
        // Must be read before ShowMenu replaces it, since the message answers with the old menu.
        const HMENU previous = menu_;
        if (message.lParam) windowMenu_ = reinterpret_cast<HMENU>(message.lParam);
        if (message.wParam) ShowMenu(reinterpret_cast<HMENU>(message.wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_MDIREFRESHMENU: return reinterpret_cast<LRESULT>(menu_);
    // The client still paints itself, as no answer is given. Asking at each paint costs little,
    // because a layout follows only when the maximised child has changed.
    case WM_PAINT: FollowMaximisedChild(); break;
    }
    return std::nullopt;
}

HWND CMenuBar::ActiveMdiChild(BOOL* isMaximised) const {
    const HWND client = clientHook_.HookedWindow();
    const auto answer = reinterpret_cast<LPARAM>(isMaximised);
    return client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, answer)) : nullptr;
}

void CMenuBar::FollowMaximisedChild() {
    BOOL isMaximised = FALSE;
    const HWND active = ActiveMdiChild(&isMaximised), child = isMaximised ? active : nullptr;
    // The new child is stored before the layout runs, which asks the MDI items whether they are
    // visible.
    if (std::exchange(maximisedChild_, child) != child) dock_.RecalcLayout();
}

// At the far end of the part of the bar that can be seen.
void CMenuBar::PlaceMdiButtons() {
    constexpr int kEndGap = 3;
    RECT visible{};
    GetClientRect(GetParent(Handle()), &visible);
    // Moves by the distance still missing: with 400 visible and a right edge at 255 that is 142,
    // to end at 397. A second call then moves nothing.
    OffsetRect(&mdiButtons_->rect, visible.right - kEndGap - mdiButtons_->rect.right, 0);
}

void CMenuBar::RebuildWindowList() {
    constexpr int kFirstChildId = 0xFF00;
    const auto last = [&] { return GetMenuItemCount(windowMenu_) - 1; };
    // Backwards, so that a deletion does not shift the positions still to be visited.
    for (int position = last(); position >= 0; --position) {
        // A submenu's id is -1, which counts as below the first child and is kept.
        if (static_cast<int>(GetMenuItemID(windowMenu_, position)) < kFirstChildId) continue;
        DeleteMenu(windowMenu_, position, MF_BYPOSITION);
    }
    // A separator has the id 0. The one from the last rebuild goes, or they would pile up.
    if (last() >= 0 && GetMenuItemID(windowMenu_, last()) == 0) DeleteMenu(windowMenu_, last(), MF_BYPOSITION);

    // Stops at the first id without a child. The child with 0xFF02 is listed as number 3, under
    // that same id.
    for (int id = kFirstChildId; const HWND child = GetDlgItem(clientHook_.HookedWindow(), id); ++id) {
        if (id == kFirstChildId) AppendMenuA(windowMenu_, MF_SEPARATOR, 0, nullptr);
        const std::string text = Format("&%d  %s", id - kFirstChildId + 1, WindowText(child).c_str());
        AppendMenuA(windowMenu_, child == ActiveMdiChild() ? MF_CHECKED : MF_UNCHECKED, id, text.c_str());
    }
}

}  // namespace corl
