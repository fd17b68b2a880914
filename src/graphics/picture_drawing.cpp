/*
 * Draws picture records in three steps: BeginDrawPic makes a bitmap from the record's block or
 * borrows its icon, DrawPic paints that at any place and size, and EndDrawPic frees the bitmap.
 * PreparedPicture ties the steps to a scope, and the functions after it use it to place, tile and
 * centre pictures and to fill what they leave free. Damaged blocks throw inside BeginDrawPic,
 * which turns that into a plain failure.
 */
#include <climits>

#include "frame/display.h"
#include "graphics/dib_drawing.h"
#include "graphics/picture.h"
#include "platform/scope.h"

namespace corl {
namespace {

// A record may be a host's own, so each of these checks that its block holds what it is about to read.

Bytes PadRows24(ByteView rows, std::size_t rowSize, std::size_t stride, int height) {
    // The system wants each row to start at a multiple of four bytes. With 5 pixels a packed row
    // has 15 bytes and the stride is 16, so row 2 moves from byte 30 to byte 32.
    Bytes padded(BlockSize(stride, height));
    for (int y = 0; y < height; ++y) std::memcpy(&padded[y * stride], &rows[y * rowSize], rowSize);
    return padded;
}

Bitmap TrueColourBitmap(HDC dc, const PicInfo& picture, ByteReader block) {
    // In 64 bits, since three times a large width would overflow an int.
    const std::int64_t rowSize = std::int64_t{3} * picture.width, stride = DibStride(picture.width, 24);
    const ByteView rows = block.Take(BlockSize(rowSize, picture.height));
    const Bytes padded = rowSize == stride ? Bytes() : PadRows24(rows, rowSize, stride, picture.height);
    const BITMAPINFO info = TrueColourInfo(picture.width, picture.height, 24);
    return Bitmap(CreateDIBitmap(dc, &info.bmiHeader, CBM_INIT, padded.empty() ? rows.data() : padded.data(), &info,
                                 DIB_RGB_COLORS));
}

// The rows need not have the picture's size: a GIF's image is laid on its screen, and PCX lines may be longer.
Bitmap IndexedBitmap(HDC dc, const PicInfo& picture, ByteReader block) {
    const auto stored = block.Read<IndexedDibHead>();
    // A negative height means that the top row comes first. INT_MIN is refused because it cannot
    // be negated in the next step.
    RequireIntact(stored.header.height < 0 && stored.header.height != INT_MIN);
    const int height = -stored.header.height;
    // For PCX the line length follows from the data: 6400 bytes in 200 rows make lines of 32
    // pixels. A length of 33 would need a stride of 36, more than the block holds, and fails in
    // Take.
    const int width = picture.kind == PicKind::Pcx ? block.Remaining() / height : stored.header.width;
    const ByteView rows = block.Take(BlockSize(DibStride(width, 8), height));
    // Of the stored head only the palette is passed on; the header is built anew from the checked
    // sizes.
    const IndexedDibHead head{{.width = width, .height = -height, .bitCount = 8}, stored.palette};

    const BITMAPINFO shape = TrueColourInfo(picture.width, picture.height, 24);
    Bitmap bitmap(CreateDIBitmap(dc, &shape.bmiHeader, 0, nullptr, nullptr, DIB_RGB_COLORS));
    RequireIntact(bitmap && width > 0);
    const BitmapDc target(bitmap, dc);
    // The new bitmap's pixels are undefined, and the image may not cover them all.
    PatBlt(target, 0, 0, picture.width, picture.height, BLACKNESS);
    SetDIBitsToDevice(target, 0, 0, width, height, 0, 0, 0, height, rows.data(),
                      reinterpret_cast<const BITMAPINFO*>(&head), DIB_RGB_COLORS);
    return bitmap;
}

Bitmap MonoBitmap(const PicInfo& picture, ByteReader block) {
    // CreateBitmap reads rows of whole 16-bit words, so 20 pixels take 4 bytes rather than 3.
    const ByteView rows = block.Take(BlockSize(MonoStride(picture.width), picture.height));
    return Bitmap(CreateBitmap(picture.width, picture.height, 1, 1, rows.data()));
}

Bitmap MakeBitmap(HDC dc, const PicInfo& picture) {
    const ByteReader block(ViewBytes(picture.data, picture.size));
    switch (picture.kind) {
    case PicKind::Jpeg:
    case PicKind::Bmp: return TrueColourBitmap(dc, picture, block);
    case PicKind::Gif:
    case PicKind::Pcx: return IndexedBitmap(dc, picture, block);
    case PicKind::MonoPcx: return MonoBitmap(picture, block);
    default: return {};
    }
}

}  // namespace

// The context is cleared first and filled only on success, so after a failure DrawPic refuses it
// and EndDrawPic has nothing to free.
int CORL_CALL BeginDrawPic(const PicDevice* device, const PicInfo* picture, DrawPicContext* context) {
    if (!context) return FALSE;
    *context = {};
    if (!device || !device->dc || !picture || picture->width < 1 || picture->height < 1) return FALSE;
    DrawPicContext ready{device->dc, picture->kind, picture->width, picture->height};
    if (picture->HasIcon()) {
        // Borrowed, not copied: the icon must live until the drawing is over, and EndDrawPic
        // leaves it alone.
        ready.icon = picture->icon;
    } else {
        ready.bitmap = Guarded(Bitmap(), [&] { return MakeBitmap(device->dc, *picture); }).Release();
    }
    if (!ready.icon && !ready.bitmap) return FALSE;
    *context = ready;
    return TRUE;
}

int CORL_CALL DrawPic(const DrawPicContext* context, int x, int y, int cx, int cy, std::uint32_t rop) {
    if (!context || !context->dc) return FALSE;
    const HDC dc = context->dc;
    if (cx == kNaturalSize) cx = context->width;
    if (cy == kNaturalSize) cy = context->height;
    // When shrinking, this mode drops rows and columns instead of combining their bits, which
    // would spoil the colours.
    SetStretchBltMode(dc, COLORONCOLOR);
    if (context->icon) return DrawIconEx(dc, x, y, context->icon, cx, cy, 0, nullptr, DI_NORMAL);
    StretchBlt(dc, x, y, cx, cy, BitmapDc(context->bitmap, dc), 0, 0, context->width, context->height, rop);
    return TRUE;
}

void CORL_CALL EndDrawPic(DrawPicContext* context) {
    // The context is emptied as the bitmap is taken out, so a second call does nothing.
    if (context) Bitmap(std::exchange(*context, {}).bitmap).Reset();
}

PreparedPicture::PreparedPicture(HDC dc, const PicInfo& picture) {
    const PicDevice device{dc};
    BeginDrawPic(&device, &picture, &context_);
}

void DrawPicRop(const PicInfo& picture, HDC dc, int x, int y, int cx, int cy, DWORD rop) {
    PreparedPicture(dc, picture).Draw(x, y, cx, cy, rop);
}

// The temporary picture lives to the end of the statement, as the prepared one needs. Taking the
// bitmap out keeps EndDrawPic from deleting it.
Bitmap PicDataToBitmap(ByteView file) { return PreparedPicture(ClientDc(), Picture(file)).TakeBitmap(); }

RECT CentreAndShrink(SIZE picture, const RECT& box) {
    const int width = std::min<int>(picture.cx, Width(box)), height = std::min<int>(picture.cy, Height(box));
    const int left = box.left + (Width(box) - width) / 2, top = box.top + (Height(box) - height) / 2;
    // Also keeps an empty picture from causing a division by zero below.
    if (width <= 0 || height <= 0) return RectAt(left, top, 0, 0);
    // A picture of 400 by 100 in a box of 200 by 200 at the origin has the scale 0.5 and becomes
    // 200 by 50, with its top at 50 + 25 = 75. A picture that fits has the scale 1 and keeps its
    // size.
    const double scale = std::min(1.0 * width / picture.cx, 1.0 * height / picture.cy);
    const int cx = picture.cx * scale, cy = picture.cy * scale;
    return RectAt(left + (width - cx) / 2, top + (height - cy) / 2, cx, cy);
}

void DrawPictureByMode(int mode, HDC dc, const PicInfo& picture, const RECT& rect, const RECT& clip,
                       Region* unpainted) {
    const PreparedPicture prepared(dc, picture);
    if (!prepared) return;
    const SIZE size{picture.width, picture.height};
    if (mode == kPictureTiled) {
        ForEachTile(rect, size, clip, [&](int x, int y) { prepared.Draw(x, y); });
        if (unpainted) unpainted->Reset();
    } else if (mode == kPictureAtTopLeft || mode == kPictureCentred) {
        const RECT place =
            mode == kPictureCentred ? CentreAndShrink(size, rect) : RectAt(rect.left, rect.top, size.cx, size.cy);
        prepared.Draw(place.left, place.top, Width(place), Height(place));
        // The whole place counts as painted, even under the clear parts of an icon, so a caller
        // must fill behind an icon beforehand.
        if (unpainted) CombineRgn(*unpainted, *unpainted, Region(CreateRectRgnIndirect(&place)), RGN_DIFF);
    }
}

void PaintPictureBackground(int mode, HDC dc, const PicInfo& picture, const RECT& rect, const RECT& clip,
                            COLORREF colour) {
    RECT area;
    if (!IntersectRect(&area, &rect, &clip)) return;
    const SavedDc saved(dc);
    // DrawPictureByMode may draw beyond the clip, so the device context has to cut it off. The
    // saved state brings the old clip back at the end.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    const Brush brush(CreateSolidBrush(ResolveColour(colour)));
    if (picture.HasIcon()) FillRect(dc, &area, brush);  // it shows through
    Region unpainted(CreateRectRgnIndirect(&area));
    DrawPictureByMode(mode, dc, picture, rect, area, &unpainted);
    // If nothing could be drawn, the region is still the whole area, which then gets the plain
    // colour.
    if (unpainted) FillRgn(dc, unpainted, brush);
}

}  // namespace corl
