// The palette that drops from a colour picker.
#pragma once

#include "platform/window.h"

namespace corl {

// What the palette tells its button, and the button its parent. wParam is a colour; to the parent, lParam is the
// button's control ID.
enum ColourPickerMessage : UINT {
    kColourChanging = 0x83E9,
    kColourPopupOpened,
    kColourPopupClosed,
    kColourChosen,
    kColourCancelled,
};

inline constexpr const char* kTransparentText = "透明";

// Opens the palette under the button; null when that fails. Unless its window is destroyed from outside, it ends with
// exactly one kColourChosen or kColourCancelled.
HWND OpenColourPopup(HWND button, COLORREF colour, bool offersTransparent);

}  // namespace corl
