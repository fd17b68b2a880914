// Where a menu bar is: docked along the top of its frame, or floating in a small frame of its own.
#pragma once

#include "windows/menu_bar/rows.h"

namespace corl {

class CMenuBarDockContext {
public:
    CMenuBarDockContext(Window& bar, MenuBarRows& rows, HWND frame) : bar_(bar), rows_(rows), frame_(frame) {}

    // Makes the frame's dock bar, in which the bar is then created. Null when that fails.
    HWND EnableTopDocking();
    HWND DockBar() const { return dockBar_; }
    HWND FloatingFrame() const { return floatingFrame_; }

    // Gives the bar, the dock bar and the floating frame the sizes that the items and the frame now ask for.
    void RecalcLayout();
    void Show(bool show);
    void ToggleDocking();

private:
    class CMiniDockFrameWnd;

    void Dock();
    void Float(POINT corner);
    // Follows the mouse from a point of the screen until its button is released, and puts the bar there.
    void Drag(POINT start);
    // The same for an edge of the floating frame, named by its hit-test code. The frame always fits its rows.
    void Stretch(WPARAM edge, POINT start);

    Window& bar_;
    MenuBarRows& rows_;
    HWND frame_, dockBar_ = nullptr, floatingFrame_ = nullptr;
    std::optional<POINT> floatingCorner_;
    int floatingWidth_ = MenuBarRows::kOneRow;
    bool isLayingOut_ = false;
};

}  // namespace corl
