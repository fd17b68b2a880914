// What an edit box is made of besides its control: the rules of its input modes, and its spin button.
#pragma once

#include <functional>

#include "platform/window.h"

namespace corl {

// clang-format off
enum class InputMode : int { Normal, ReadOnly, Password, IntegerText, DecimalText, Byte, Short, Int, Long, Float, Double, Date };
// clang-format on

bool AcceptsCharacter(InputMode mode, WPARAM character);

// What the text becomes when the edit box loses the focus.
std::string Normalised(InputMode mode, const std::string& text);

struct SelectedBytes {
    std::size_t offset = 0, size = 0;
};

// What is selected in an edit control, in whole characters, whether the control counts those or bytes.
SelectedBytes SelectedBytesOf(HWND edit);
std::string SelectedTextOf(HWND edit);

// Stands to the right of an edit box, as its sibling, and follows it. It ends with its own window, so the edit box
// finds it by its handle.
class CEditSpinButton : public Window {
public:
    // onClick is told whether the upper arrow was pressed.
    CEditSpinButton(Window& edit, std::function<void(bool)> onClick) : edit_(edit), onClick_(std::move(onClick)) {}

    bool CreateBesideEdit();
    void SetRange(int a, int b);
    // The number after or before one, wrapping round at the ends of the range.
    int Stepped(int number, bool up) const;
    // Sees each message of the edit box.
    void Follow(const Message& message);

private:
    void Place();
    Answer OnReflected(const Message& message) override;

    Window& edit_;
    std::function<void(bool)> onClick_;
};

}  // namespace corl
