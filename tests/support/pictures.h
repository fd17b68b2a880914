// Picture files written by hand, and a surface to draw on and read back.
#pragma once

#include <string>

#include "platform/gdi.h"

namespace corl::test {

inline constexpr COLORREF kBlack = 0, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Rows from the top, with a '/' between them and a letter for each pixel: K, R, G, B and W for the colours above,
// '.' for the grey that a surface starts with. Reading gives '?' for any other colour.
using Drawing = std::string;

// With 24 bits a pixel.
Bytes BmpFileOf(const Drawing& drawing);
Drawing ReadDrawing(HDC dc, const RECT& rect);

class Surface {
public:
    static constexpr COLORREF kBlank = 0x808080;

    Surface(int width, int height);

    operator HDC() const { return dc_; }
    Drawing Read() const { return ReadDrawing(dc_, rect_); }
    // Blue, green and red of each pixel, the top row first.
    Bytes Pixels() const;

private:
    RECT rect_;
    void* pixels_ = nullptr;
    Bitmap bitmap_;
    BitmapDc dc_;
};

// The pieces of a GIF file. Its global colours are black, red, green, and red again.
Bytes GifHead(int width, int height);
Bytes GifExtension(int disposal, int delay, int transparentIndex = -1);
// The codes are 8 bits wide: a colour's index, kGifClear, kGifEnd, or one that the table has gained.
inline constexpr std::uint8_t kGifClear = 128, kGifEnd = 129;
Bytes GifImage(const RECT& place, const Bytes& codes, bool interlaced = false);
inline const Bytes kGifTrailer{0x3B};

Bytes Join(std::initializer_list<Bytes> pieces);

template <class T>
Bytes Patched(Bytes bytes, std::size_t offset, T value) {
    StoreAs(&bytes.at(offset), value);
    return bytes;
}

inline Bytes Cut(Bytes bytes, std::size_t lost) {
    bytes.resize(bytes.size() - lost);
    return bytes;
}

}  // namespace corl::test
