#include "graphics/snapshot.h"

#include <climits>

#include "graphics/dib_drawing.h"
#include "platform/scope.h"
#include "platform/window.h"

namespace corl {
namespace {

constexpr int kLeastPercent = 10;
constexpr WORD kBmpSignature = 'B' | 'M' << 8;
constexpr DWORD kRowsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

int OutputExtent(int natural, int wanted) {
    if (wanted >= 0) return wanted ? wanted : natural;
    return MulDiv(natural, std::max(-std::max(wanted, -INT_MAX), kLeastPercent), 100);
}

// What the pixels of a screen with a palette mean; null for any other screen.
Palette SystemPalette(HDC screen) {
    if (!(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE)) return {};
    struct {
        WORD version = 0x300, count = 0;
        PALETTEENTRY entries[255] = {};
    } palette;
    palette.count = GetSystemPaletteEntries(screen, 0, std::size(palette.entries), palette.entries);
    return Palette(CreatePalette(reinterpret_cast<LOGPALETTE*>(&palette)));
}

Bytes ToBmpFile(HBITMAP bitmap) {
    const SIZE size = BitmapSize(bitmap);
    Bytes file(BlockSize(DibStride(size.cx, 24), size.cy, kRowsOffset));
    const ClientDc screen;
    const Palette palette = SystemPalette(screen);
    const SavedDc saved(screen);
    if (palette) {
        SelectPalette(screen, palette, FALSE);
        RealizePalette(screen);
    }
    BITMAPINFO info = TrueColourInfo(size.cx, size.cy, 24);
    info.bmiHeader.biSizeImage = file.size() - kRowsOffset;
    StoreAs(file.data(), BITMAPFILEHEADER{kBmpSignature, file.size(), 0, 0, kRowsOffset});
    StoreAs(file.data() + sizeof(BITMAPFILEHEADER), info.bmiHeader);
    if (!GetDIBits(screen, bitmap, 0, size.cy, file.data() + kRowsOffset, &info, DIB_RGB_COLORS)) return {};
    return file;
}

// Null when the system has no room for it.
Bitmap CopyOf(HDC source, SIZE from, SIZE to, HDC like) {
    Bitmap copy(CreateCompatibleBitmap(like, to.cx, to.cy));
    const BitmapDc target(copy, like);
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, to.cx, to.cy, source, 0, 0, from.cx, from.cy, SRCCOPY);
    return copy;
}

}  // namespace

Bytes BitmapToBmpData(HBITMAP bitmap, int width, int height) {
    const SIZE natural = BitmapSize(bitmap);
    const SIZE size{OutputExtent(natural.cx, width), OutputExtent(natural.cy, height)};
    if (natural.cx < 1 || size.cx < 1 || size.cy < 1) return {};
    return Guarded(Bytes(), [&] {
        if (size.cx == natural.cx && size.cy == natural.cy) return ToBmpFile(bitmap);
        return ToBmpFile(CopyOf(BitmapDc(bitmap), natural, size, ClientDc()));
    });
}

Bytes CaptureDcToBmp(HDC dc, SIZE size, int width, int height) {
    if (!dc || size.cx < 1 || size.cy < 1) return {};
    return BitmapToBmpData(CopyOf(dc, size, size, dc), width, height);
}

Bytes CaptureWindowToBmp(HWND window, int width, int height) {
    const RECT rect = WindowRect(window);
    return CaptureDcToBmp(WindowDc(window), {Width(rect), Height(rect)}, width, height);
}

Bytes CaptureClientToBmp(HWND window, int width, int height) {
    RECT client{};
    GetClientRect(window, &client);
    return CaptureDcToBmp(ClientDc(window), {client.right, client.bottom}, width, height);
}

Bytes CaptureScreenToBmp(int width, int height) {
    return CaptureDcToBmp(ClientDc(), {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, width, height);
}

}  // namespace corl
