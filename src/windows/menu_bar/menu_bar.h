// The menu bar of a window in the designer, which is a child window and so cannot have one of the system's.
#pragma once

#include "platform/subclass_wnd.h"
#include "windows/menu_bar/docking.h"

namespace corl {

// What the bar sends to its frame once its own window has gone. The frame must then forget it.
inline constexpr UINT kMenuBarGone = 0x8384;

class CMenuBar : public Window {
public:
    explicit CMenuBar(HWND frame) : frame_(frame) {}

    // Makes a docked, hidden bar with a placeholder menu. It ends with its window; null when that cannot be made.
    static CMenuBar* CreateFor(HWND frame);

    // Takes the menu over and shows it; null hides the bar.
    void ShowMenu(HMENU menu);
    // How much of the frame's client area the bar takes from the top.
    int DockedHeight() const { return RectInParent(dock_.DockBar()).bottom; }
    void RaiseDockBar() { PlaceAfter(dock_.DockBar(), HWND_TOP); }

    // The frame offers each of its messages here first; true swallows it.
    bool TranslateFrameMessage(const Message& message);

private:
    enum class Tracking { None, Keyboard, Popup, Hover };

    class CMenuBarFrameHook : public CSubclassWnd {
    public:
        using Handler = Answer (CMenuBar::*)(const Message&);

        CMenuBarFrameHook(CMenuBar& bar, Handler handler) : bar_(bar), handler_(handler) {}

    private:
        LRESULT WindowProc(const Message& message) override;

        CMenuBar& bar_;
        Handler handler_;
    };

    // What the message filter knows of the open popup.
    struct OpenPopup {
        bool canGoLeft = true, canGoRight = true;
        POINT lastMouse{};
        std::optional<int> next;  // the item to open when this one has closed
        bool staysSelected = false;
    };

    // menu_bar.cpp
    LRESULT OnMessage(const Message& message) override;
    void OnFinalMessage() override;
    Answer OnFrameMessage(const Message& message);
    void SetMenu(HMENU menu);
    void LoadItems();
    void Paint();

    // tracking.cpp
    void UpdateTrackingState(Tracking state, std::optional<int> index = std::nullopt);
    void OnMouse(UINT message, POINT point);
    void OnHover(POINT point);
    void OnHoverTimer();
    void OnAltReleased();
    bool OnKey(WPARAM key, bool withAlt);
    void TrackPopup(int index);
    void RunPopup(const CMenuBarItem& item);
    void OnMenuSelect(const Message& message);
    static LRESULT CALLBACK MessageFilter(int code, WPARAM wParam, LPARAM lParam);
    bool FilterPopupMessage(const MSG& message);
    void ClosePopup(std::optional<int> next);

    // mdi.cpp
    Answer OnMdiClientMessage(const Message& message);
    HWND ActiveMdiChild(BOOL* isMaximised = nullptr) const;
    void FollowMaximisedChild();
    void PlaceMdiButtons();
    void RebuildWindowList();

    static constexpr UINT_PTR kHoverTimer = 1;

    HWND frame_;
    HMENU menu_ = nullptr;
    Menu ownedMenu_;  // an MDI frame keeps its menus
    MenuBarLook look_;
    MenuBarRows rows_;
    CMenuBarDockContext dock_{*this, rows_, frame_};
    CMenuBarFrameHook frameHook_{*this, &CMenuBar::OnFrameMessage};

    Tracking tracking_ = Tracking::None;
    std::optional<int> current_;  // whenever something is tracked
    bool altUsed_ = false;        // Alt has closed a popup, so its release starts no selection
    OpenPopup popup_;

    CMenuBarFrameHook clientHook_{*this, &CMenuBar::OnMdiClientMessage};  // idle unless the frame is an MDI frame
    CMenuBarMdiButtons* mdiButtons_ = nullptr;
    HWND maximisedChild_ = nullptr;
    HMENU windowMenu_ = nullptr;
};

}  // namespace corl
