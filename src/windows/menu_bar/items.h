// What a menu bar shows: the titles of its menu and, for a maximised MDI child, that child's icon and buttons.
#pragma once

#include "platform/window.h"

namespace corl {

// The system's menu font, and the sizes that follow from it.
struct MenuBarLook {
    MenuBarLook();

    int ItemHeight() const { return fontHeight + 2 * textMargin; }

    Font font;
    int fontHeight = 0, textMargin = 0;
};

class CMenuBarItem {
public:
    enum class State { Normal, Pushed, Raised };

    virtual ~CMenuBarItem() = default;

    virtual void Draw(HDC dc) const = 0;
    // Null when there is nothing to open.
    virtual HMENU Popup() const { return nullptr; }
    virtual bool CanTrack() const { return true; }
    virtual bool CanWrap() const { return true; }
    virtual bool IsVisible() const { return true; }
    // In upper case; 0 when there is none.
    virtual char GetAccessKey() const { return 0; }

    State state = State::Normal;
    RECT rect{};  // the layout moves it and keeps its size
};

class CMenuBarTextItem : public CMenuBarItem {
public:
    CMenuBarTextItem(const MenuBarLook& look, HMENU menu, int position);

    void Draw(HDC dc) const override;
    HMENU Popup() const override { return popup_; }
    char GetAccessKey() const override;

private:
    const MenuBarLook& look_;
    std::string text_;
    HMENU popup_;
};

// Hidden while there is no maximised child.
class CMenuBarMdiItem : public CMenuBarItem {
public:
    explicit CMenuBarMdiItem(const HWND& maximisedChild) : child_(maximisedChild) {}

    bool IsVisible() const override { return child_ != nullptr; }

protected:
    const HWND& child_;
};

class CMenuBarMdiIcon : public CMenuBarMdiItem {
public:
    explicit CMenuBarMdiIcon(const HWND& maximisedChild);

    void Draw(HDC dc) const override;
    HMENU Popup() const override { return GetSystemMenu(child_, FALSE); }
    bool CanWrap() const override { return false; }
};

class CMenuBarMdiButtons : public CMenuBarMdiItem {
public:
    CMenuBarMdiButtons(const HWND& maximisedChild, int height);

    void Draw(HDC dc) const override;
    bool CanTrack() const override { return false; }

    // Sees the bar's presses, moves and releases first; true when one was meant for a button.
    bool OnMouse(HWND bar, UINT message, POINT point);

private:
    RECT RectOfButton(int index) const;
    std::optional<int> ButtonAt(POINT point) const;

    std::optional<int> pressed_;  // shown pushed while `state` says that the mouse is still on it
};

}  // namespace corl
