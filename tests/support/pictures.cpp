/*
 * Turns drawings made of letters into picture files, and pixels back into letters, so that a test
 * can compare pictures as strings. Both directions match kLetters and kColours by position. The
 * GIF functions each give one piece, which the caller joins in file order. A Surface can be read
 * through its device context or straight from its bitmap's memory.
 */
#include "support/pictures.h"

namespace corl::test {
namespace {

// '?' has no colour: a colour that is not found gives index 6, the end of kColours, which is the
// place of '?' here.
constexpr std::string_view kLetters = "KRGBW.?";
constexpr COLORREF kColours[] = {kBlack, kRed, kGreen, kBlue, kWhite, Surface::kBlank};

Bitmap MakeSection(int width, int height, void** pixels) {
    // The negative height puts the top row first in memory.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    return Bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0));
}

Bytes Words(std::initializer_list<long> words) {
    Bytes bytes;
    for (const long word : words) AppendAs<WORD>(bytes, word);
    return bytes;
}

}  // namespace

Bytes BmpFileOf(const Drawing& drawing) {
    // "KR/GB" has 5 characters: the width is 2 and the height (5 + 1) / 3 = 2. Without a '/' the
    // whole string is one row.
    const int width = std::min(drawing.find('/'), drawing.size()), height = (drawing.size() + 1) / (width + 1);
    Bytes rows;
    for (int y = height - 1; y >= 0; --y) {
        for (const char letter : drawing.substr(y * (width + 1), width)) {
            const COLORREF colour = kColours[kLetters.find(letter)];
            rows.insert(rows.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
        }
        // BMP rows take a multiple of 4 bytes: two pixels are 6 bytes, padded to 8.
        rows.resize((rows.size() + 3) / 4 * 4);
    }
    return Join({ToBytes(BytesOf(BITMAPFILEHEADER{0x4D42, 54 + rows.size(), 0, 0, 54})),
                 ToBytes(BytesOf(BITMAPINFOHEADER{40, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0})), rows});
}

Drawing ReadDrawing(HDC dc, const RECT& rect) {
    Drawing drawing;
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (y > rect.top) drawing += '/';
        for (int x = rect.left; x < rect.right; ++x) {
            drawing += kLetters[std::ranges::find(kColours, GetPixel(dc, x, y)) - kColours];
        }
    }
    return drawing;
}

Surface::Surface(int width, int height)
    : rect_{0, 0, width, height}, bitmap_(MakeSection(width, height, &pixels_)), dc_(bitmap_) {
    FillSolid(dc_, rect_, kBlank);
}

Bytes Surface::Pixels() const {
    // GDI may hold drawing calls back, and the memory would then lack the latest ones.
    GdiFlush();
    const ByteView all = ViewBytes(pixels_, rect_.right * rect_.bottom * 4);
    Bytes pixels;
    for (std::size_t at = 0; at < all.size(); at += 4) AppendBytes(pixels, all.subspan(at, 3));
    return pixels;
}

Bytes GifHead(int width, int height) {
    return Join(
        {ToBytes(AsBytes("GIF89a")), Words({width, height}), {0x81, 0, 0}, {0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0}});
}

Bytes GifExtension(int disposal, int delay, int transparentIndex) {
    const BYTE flags = disposal << 2 | (transparentIndex >= 0);
    return Join({{0x21, 0xF9, 4, flags}, Words({delay}), {static_cast<BYTE>(transparentIndex), 0}});
}

Bytes GifImage(const RECT& place, const Bytes& codes, bool interlaced) {
    const BYTE flags = interlaced ? 0x40 : 0, size = codes.size();
    // The codes form a single data block whose length is one byte, so there can be at most 255;
    // the 0 ends the data.
    return Join({{0x2C}, Words({place.left, place.top, Width(place), Height(place)}), {flags, 7, size}, codes, {0}});
}

Bytes Join(std::initializer_list<Bytes> pieces) {
    Bytes whole;
    for (const Bytes& piece : pieces) AppendBytes(whole, piece);
    return whole;
}

}  // namespace corl::test
