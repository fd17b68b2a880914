/*
 * Helps windows deal with keys, units of length, fonts, icons and painting. Keystrokes become one
 * word holding a key code and modifier flags. Lengths pass between points and pixels at the
 * vertical resolution of one shared DC, which is asked anew at each conversion. Stored font bytes
 * are checked before they become a record, and a font is made from a record in a separate step.
 */
#include "frame/display.h"

#include <algorithm>
#include <climits>

namespace corl {
namespace {

constexpr int kPointsPerInch = 72;

int PixelsPerInch() { return GetDeviceCaps(ClientDc(), LOGPIXELSY); }
// INT_MIN has no positive counterpart in an int, so std::abs would overflow on it.
int Magnitude(int value) { return value == INT_MIN ? INT_MAX : std::abs(value); }

}  // namespace

WORD KeyCodeWithModifiers(const MSG& message) {
    const BYTE key = LOBYTE(message.wParam);
    // Keypad keys take the codes of their main keyboard twins: VK_NUMPAD5 becomes '5'.
    WORD code = key >= VK_NUMPAD0 && key <= VK_NUMPAD9 ? key - VK_NUMPAD0 + '0'
                : key == VK_SUBTRACT                   ? VK_OEM_MINUS
                : key == VK_DECIMAL                    ? VK_OEM_PERIOD
                : key == VK_DIVIDE                     ? VK_OEM_2
                                                       : key;
    // A modifier pressed by itself is the key, so it does not also set its own flag.
    if (key != VK_CONTROL && IsKeyDown(VK_CONTROL)) code |= kKeyCtrl;
    if (key != VK_SHIFT && IsKeyDown(VK_SHIFT)) code |= kKeyShift;
    if (key != VK_MENU && IsKeyDown(VK_MENU)) code |= kKeyAlt;
    return code;
}

WORD KeyMessageCode(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN ? KeyCodeWithModifiers(message) : 0;
}

int PixelsToPoints(int pixels) { return MulDiv(Magnitude(pixels), kPointsPerInch, PixelsPerInch()); }
int PointsToPixels(int points) { return MulDiv(points, PixelsPerInch(), kPointsPerInch); }
// A negative height asks GDI for the character height without internal leading: at 96 pixels per
// inch, 9 points give -12.
int PointsToFontHeight(int points) { return -PointsToPixels(Magnitude(points)); }

void SetDcUnits(HDC dc, int unit) {
    constexpr int kModes[] = {MM_TEXT, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS};
    // A unit out of range takes the nearest end: -1 gives MM_TEXT, 9 gives MM_TWIPS.
    const int mode = kModes[std::clamp(unit, 0, 5)];
    SetMapMode(dc, mode);
    if (mode == MM_TEXT) return;
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    // The fixed modes have y growing upwards and ignore new extents. MM_ANISOTROPIC keeps their
    // scale but accepts the negated height, which turns y downwards.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, extent.cx, -extent.cy, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

std::optional<LOGFONTA> FontRecordOf(ByteView property) {
    if (property.size() != sizeof(LOGFONTA)) return std::nullopt;
    auto record = LoadAs<LOGFONTA>(property.data());
    // The stored name may fill its whole field, so its end is forced.
    record.lfFaceName[LF_FACESIZE - 1] = '\0';
    return record;
}

LOGFONTA DefaultFontRecord() {
    LOGFONTA record{};
    GetObjectA(DefaultGuiFont(), sizeof record, &record);
    return record;
}

Font CreateFontFromRecord(LOGFONTA record) {
    record.lfCharSet = DEFAULT_CHARSET;
    record.lfOutPrecision = OUT_DEFAULT_PRECIS;
    record.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    record.lfPitchAndFamily = DEFAULT_PITCH;
    record.lfQuality = PROOF_QUALITY;
    return Font(CreateFontIndirectA(&record));
}

IconPair LoadIconPair(HMODULE module, int resourceId) {
    const auto load = [&](int size) {
        return Icon(static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(resourceId), IMAGE_ICON, size, size, 0)));
    };
    return {load(32), load(16)};
}

void DrawUnitPlaceholder(HWND window, int bitmapId) {
    const PaintDc dc(window);
    FillSolid(dc, dc.ClipBox(), GetSysColor(COLOR_BTNFACE));
    const Bitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(ThisModule(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
    BITMAP size{};
    if (!GetObjectA(bitmap, sizeof size, &size)) return;
    RECT client{};
    GetClientRect(window, &client);
    // A bitmap larger than the window starts at its top left corner rather than at a negative
    // offset.
    BitBlt(dc, std::max(0L, (client.right - size.bmWidth) / 2), std::max(0L, (client.bottom - size.bmHeight) / 2),
           size.bmWidth, size.bmHeight, BitmapDc(bitmap, dc), 0, 0, SRCCOPY);
}

void ShowWarningBox(const std::string& text) { MessageBoxA(nullptr, text.c_str(), "警告", MB_ICONWARNING); }
void ShowErrorBox(const std::string& text) { MessageBoxA(nullptr, text.c_str(), "错误", MB_ICONERROR); }

bool IsWaveData(ByteView data) {
    // Bytes 4 to 7, the RIFF length, are not looked at.
    const std::string_view head = AsChars(data);
    return head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WAVE";
}

}  // namespace corl
