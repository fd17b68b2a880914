// Drives a test program's windows with real keys and a real mouse, and looks at them.
#pragma once

#include "corl/units.h"
#include "support/form.h"

namespace corl::test {

// Each of these statements gives its input and then lets the program handle it (处理事件).
// A point is in the unit's client area; without one, its middle.
Block Click(const FormUnit& unit, std::optional<POINT> at = {});
Block DoubleClick(const FormUnit& unit, std::optional<POINT> at = {});
// Keys that go down together, as in Press({VK_SHIFT, VK_TAB}).
Block Press(std::vector<int> keys);
inline Block Press(int key) { return Press(std::vector{key}); }
Block Type(const std::string& text);
// Handles messages until a condition holds, for at most five seconds.
Block WaitUntil(const Expr& condition);
// Saves the window as screenshots/NAME.bmp beside the test program.
Block Screenshot(const FormUnit& unit, const std::string& name);

// The same for C++ code; whoever pumps next handles the input.
void MoveMouse(HWND window, POINT at);
void SendMouse(DWORD flags, int wheel = 0);
void SendClick(HWND window, std::optional<POINT> at = {}, int clicks = 1);
void SendKeys(const std::vector<int>& keys);
void SendText(const std::string& text);
void SaveScreenshot(HWND window, const std::string& name);
COLORREF PixelAt(HWND window, int x, int y);

// Runs once, from whichever message loop is running when the time is up: the way into a modal dialog or a menu.
void Later(std::function<void()> action, int milliseconds = 100);
// Forgets the actions that have not run yet, and answers how many there were.
std::size_t ForgetLater();

// A unit made the way the development environment makes it, on a window of its own.
class DesignedUnit {
public:
    explicit DesignedUnit(const char* type, const Bytes& block = {}, Place place = {0, 0, 120, 60});
    ~DesignedUnit();

    bool Exists() const { return object != nullptr; }
    HWND Handle() const { return GetDlgItem(designer, kControlId); }

    // Properties go by their Chinese names. Set answers whether the unit asks to be made anew.
    UnitPropertyValue Get(const char* property) const;
    bool Set(const char* property, UnitPropertyValue value);
    bool Set(const char* property, int number) { return Set(property, UnitPropertyValue{.number = number}); }
    bool Set(const char* property, const char* text) { return Set(property, UnitPropertyValue{.text = text}); }
    bool Set(const char* property, const Bytes& bytes);
    bool Applies(const char* property) const;
    Bytes Save() const;
    // The operations that the type answers, as in "12456".
    std::string Operations() const;
    int IndexOf(const char* property) const;

    const DataTypeDesc& description;
    HWND designer;
    void* object;

private:
    static constexpr int kControlId = 100;
};

}  // namespace corl::test
