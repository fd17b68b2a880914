// Small conversions that windows and units share: colours, keys, fonts, drawing units, and the two message boxes.
#pragma once

#include "corl/units.h"
#include "platform/gdi.h"

namespace corl {

inline COLORREF ResolveColour(COLORREF colour) {
    return colour == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : colour;
}

// The high bits of a key code.
inline constexpr WORD kKeyCtrl = 0x2000, kKeyShift = 0x4000, kKeyAlt = 0x8000;
inline constexpr WORD kKeyModifiers = kKeyCtrl | kKeyShift | kKeyAlt;

inline bool IsKeyDown(int key) { return GetKeyState(key) < 0; }
// WM_KEYDOWN to the last key message of the first systems, one past WM_SYSDEADCHAR; the later WM_UNICHAR is no key
// message here.
inline bool IsKeyMessage(UINT message) {
    constexpr UINT kLastKeyMessage = 0x108;
    return message >= WM_KEYDOWN && message <= kLastKeyMessage;
}

// The message's key, with the numeric pad mapped to the main keys, and the modifiers that are held.
WORD KeyCodeWithModifiers(const MSG& message);
// The same for a key going down; 0 for every other message.
WORD KeyMessageCode(const MSG& message);

int PixelsToPoints(int pixels);
int PointsToPixels(int points);
inline int FontHeightToPoints(int height) { return PixelsToPoints(height); }
int PointsToFontHeight(int points);

// 0 pixels, 1 0.1 mm, 2 0.01 mm, 3 0.01 inch, 4 0.001 inch, 5 twips; y always grows downwards.
void SetDcUnits(HDC dc, int unit);

// A font property holds one LOGFONT; any other size means the default font.
std::optional<LOGFONTA> FontRecordOf(ByteView property);
LOGFONTA DefaultFontRecord();
Font CreateFontFromRecord(LOGFONTA record);

struct IconPair {
    Icon bigIcon, smallIcon;
};
IconPair LoadIconPair(HMODULE module, int resourceId);

// Answers WM_PAINT with the look of a unit that has no window of its own at run time.
void DrawUnitPlaceholder(HWND window, int bitmapId);

void ShowWarningBox(const std::string& text);
void ShowErrorBox(const std::string& text);

bool IsWaveData(ByteView data);

}  // namespace corl
