// Loading and drawing pictures. Nothing here throws: a failure gives an empty picture, a null handle or no drawing.
#pragma once

#include "corl/pictures.h"
#include "platform/gdi.h"

namespace corl {

// A picture record that owns its pixels or its icon.
class Picture : public PicInfo {
public:
    Picture() = default;
    // From the bytes of a picture file, which may go afterwards.
    explicit Picture(ByteView file);
    // With the decoder of one kind; those of icons and of PCX files read both of their kinds.
    Picture(ByteView file, PicKind decoder, bool largeIcon = true);
    static Picture FromFile(const std::string& path);

    Picture(Picture&& other) noexcept { *this = std::move(other); }
    Picture& operator=(Picture&& other) noexcept;
    ~Picture() { TakeIcon(); }

    explicit operator bool() const { return !IsEmpty(); }
    void Clear() { *this = Picture(); }
    Icon TakeIcon() { return Icon(std::exchange(icon, nullptr)); }

private:
    void LoadIconFile(ByteView file, bool large);
    void LoadPixels(ByteView file, PicKind decoder);

    Bytes block_;
};

// Gives a picture a lasting address, which is its number, until EndHandout. Null for an empty picture.
PicInfo* HandOutPicture(Picture picture);
// Null unless the number is that of a picture that is registered with the run.
const PicInfo* PictureFromNumber(int number);

// BeginDrawPic and EndDrawPic as a scope. The picture must outlive it.
class PreparedPicture {
public:
    PreparedPicture(HDC dc, const PicInfo& picture);
    PreparedPicture(const PreparedPicture&) = delete;
    ~PreparedPicture() { EndDrawPic(&context_); }

    explicit operator bool() const { return context_.dc != nullptr; }

    // Icons ignore the raster operation.
    void Draw(int x, int y, int cx = kNaturalSize, int cy = kNaturalSize, DWORD rop = SRCCOPY) const {
        DrawPic(&context_, x, y, cx, cy, rop);
    }

    // Null for an icon.
    Bitmap TakeBitmap() { return Bitmap(std::exchange(context_.bitmap, nullptr)); }

private:
    DrawPicContext context_;
};

void DrawPicRop(const PicInfo& picture, HDC dc, int x, int y, int cx = kNaturalSize, int cy = kNaturalSize,
                DWORD rop = SRCCOPY);

// Where a picture lies when it is centred in a box and, if it must be, shrunk in proportion.
RECT CentreAndShrink(SIZE picture, const RECT& box);

// How a background picture fills its rectangle.
enum PictureMode : int { kPictureAtTopLeft, kPictureTiled, kPictureCentred };

// Only tiles that meet the clip are drawn, but nothing is cut to it. What was painted is taken out of the region,
// which becomes null when that is the whole rectangle; an empty picture leaves it as it is.
void DrawPictureByMode(int mode, HDC dc, const PicInfo& picture, const RECT& rect, const RECT& clip,
                       Region* unpainted = nullptr);

// Paints all of the rectangle that lies in the clip, and nothing else: the picture, which may be empty, by its mode,
// and the rest in the colour, which may be the default colour.
void PaintPictureBackground(int mode, HDC dc, const PicInfo& picture, const RECT& rect, const RECT& clip,
                            COLORREF colour);

// For the screen. Icons and cursors give none.
Bitmap PicDataToBitmap(ByteView file);

// Every pixel that has not the transparent colour. The bitmap must not be selected into a device context.
Region CreateRegionFromBitmap(HBITMAP bitmap, COLORREF transparent);
Region PicDataToRegion(ByteView file, COLORREF transparent);

// From the bytes of an icon or cursor file.
Icon IconFromData(ByteView file, bool large);
Cursor CursorFromData(ByteView file, int index);

// A cursor of the system's, or one of our own.
struct MousePointer {
    operator HCURSOR() const { return own ? own.Get() : shared; }

    HCURSOR shared = nullptr;
    Cursor own = {};
};

// From a mouse-pointer property: 0 for none, the ID of a system cursor, or -1 and the bytes of a cursor file.
MousePointer CursorFromRecord(ByteView record);

}  // namespace corl
