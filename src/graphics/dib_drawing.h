// Hands the decoders' kind of pixels to the system.
#pragma once

#include <bit>

#include "graphics/decoders/dib.h"
#include "platform/gdi.h"

namespace corl {

// For pixels that need no palette.
inline BITMAPINFO TrueColourInfo(int width, int height, std::uint16_t bitCount) {
    return {std::bit_cast<BITMAPINFOHEADER>(DibHeader{.width = width, .height = height, .bitCount = bitCount}), {}};
}

// Draws pixels whose top row comes first, stretched to the target.
inline bool DrawPixels(HDC dc, const RECT& target, const std::vector<DibColour>& pixels, SIZE size,
                       DWORD rop = SRCCOPY) {
    const BITMAPINFO info = TrueColourInfo(size.cx, -size.cy, 32);
    return StretchDIBits(dc, target.left, target.top, Width(target), Height(target), 0, 0, size.cx, size.cy,
                         pixels.data(), &info, DIB_RGB_COLORS, rop) != 0;
}

// Cuts a rectangle into tiles from its top left corner, and visits the corner of each that meets the clip.
template <class Visit>
void ForEachTile(const RECT& rect, SIZE tile, const RECT& clip, Visit visit) {
    RECT area;
    if (!IntersectRect(&area, &rect, &clip)) return;
    const auto tileStart = [](std::int64_t at, LONG origin, LONG size) { return at - (at - origin) % size; };
    for (auto y = tileStart(area.top, rect.top, tile.cy); y < area.bottom; y += tile.cy) {
        for (auto x = tileStart(area.left, rect.left, tile.cx); x < area.right; x += tile.cx) visit(x, y);
    }
}

}  // namespace corl
