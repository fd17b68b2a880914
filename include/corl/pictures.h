// Pictures: their record, and the exported functions that load, draw and show them.
#pragma once

#include "corl/base.h"

struct HDC__;
struct HBITMAP__;
struct tagRECT;

namespace corl {

// What the data block of a picture holds.
enum class PicKind : std::uint32_t {
    None,
    Jpeg,     // blue, green, red; the bottom row first; no padding
    Bmp,      // the same
    Icon,     // no block, but an icon handle
    Cursor,   // the same, without the hot spot
    Gif,      // the first image: bitmap header, 256 colours, padded rows from the top, 24,576 spare bytes
    Pcx,      // bitmap header, 256 colours, rows from the top that share the rest of the block equally
    MonoPcx,  // one bit a pixel, rows from the top, each of an even number of bytes
};

// The address of a record that a loader answered is a picture number of the language. The record is freed by
// SvcRemoveObject, by the end of a run that it was registered with, or when the library is unloaded.
struct PicInfo {
    PicKind kind = PicKind::None;
    std::int32_t width = 0;  // of a GIF: its logical screen, which its first image need not fill
    std::int32_t height = 0;
    HICON__* icon = nullptr;  // whoever takes the handle sets this to null
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;

    bool IsEmpty() const { return kind == PicKind::None; }
    bool HasIcon() const { return kind == PicKind::Icon || kind == PicKind::Cursor; }
};
CORL_SIZE(PicInfo, 24);
CORL_OFFSET(PicInfo, icon, 12);

// One picture made ready for one device context.
struct DrawPicContext {
    HDC__* dc = nullptr;
    PicKind kind = PicKind::None;
    std::int32_t width = 0;
    std::int32_t height = 0;
    HICON__* icon = nullptr;      // the picture's own
    HBITMAP__* bitmap = nullptr;  // deleted by EndDrawPic
};
CORL_SIZE(DrawPicContext, 24);
CORL_OFFSET(DrawPicContext, bitmap, 20);

// The caller's file. A loader reads it from where it stands to its end.
struct PicFile {
    // Answers the number of bytes delivered: 0 at the end, -1 on failure.
    int(CORL_CALL* read)(PicFile* self, void* buffer, int count);
    void(CORL_CALL* rewind)(PicFile* self);
};
CORL_SIZE(PicFile, 8);

struct PicDevice {
    HDC__* dc;
};

struct PicParent {
    HWND__* window;
};

// Opaque. It ends with its window, which the owner destroys.
class CPicWnd;

// As a width or a height to draw in: the picture's own.
inline constexpr int kNaturalSize = -1;

// By the first six bytes. GetPicType leaves the file at its start.
CORL_EXPORT PicKind CORL_CALL GetPicDataType(const std::uint8_t* data, int size);
CORL_EXPORT PicKind CORL_CALL GetPicType(PicFile* file);
CORL_EXPORT PicKind CORL_CALL GetPicFileType(const char* path);

// Null on any failure. Of an icon file, "large" prefers the image 32 pixels wide to that of 16.
CORL_EXPORT PicInfo* CORL_CALL LoadPicData(const std::uint8_t* data, int size);
CORL_EXPORT PicInfo* CORL_CALL LoadPic(PicFile* file);
CORL_EXPORT PicInfo* CORL_CALL LoadJPG(PicFile* file);
CORL_EXPORT PicInfo* CORL_CALL LoadBMP(PicFile* file);
CORL_EXPORT PicInfo* CORL_CALL LoadIco(PicFile* file, int large);
CORL_EXPORT PicInfo* CORL_CALL LoadGif(PicFile* file);
CORL_EXPORT PicInfo* CORL_CALL LoadPcx(PicFile* file);
CORL_EXPORT PicInfo* CORL_CALL LoadPicFile(const char* path);
CORL_EXPORT PicInfo* CORL_CALL LoadJPGFile(const char* path);
CORL_EXPORT PicInfo* CORL_CALL LoadBMPFile(const char* path);
CORL_EXPORT PicInfo* CORL_CALL LoadIcoFile(const char* path, int large);
CORL_EXPORT PicInfo* CORL_CALL LoadGifFile(const char* path);
CORL_EXPORT PicInfo* CORL_CALL LoadPcxFile(const char* path);

// The caller owns the cursor. The index is clamped to the file's images.
CORL_EXPORT HICON__* CORL_CALL CreateCursorFromData(const std::uint8_t* data, int size, int index);

CORL_EXPORT const char* CORL_CALL GetFileFilterStr();
CORL_EXPORT const char* CORL_CALL GetSupportPicNameStr();
CORL_EXPORT const char* CORL_CALL GetPicTypeStr(PicKind kind);

// A context may be drawn any number of times before it is ended. A failure leaves it cleared.
CORL_EXPORT int CORL_CALL BeginDrawPic(const PicDevice* device, const PicInfo* picture, DrawPicContext* context);
CORL_EXPORT int CORL_CALL DrawPic(const DrawPicContext* context, int x, int y, int cx, int cy, std::uint32_t rop);
CORL_EXPORT void CORL_CALL EndDrawPic(DrawPicContext* context);
CORL_EXPORT void CORL_CALL Draw(const PicInfo* picture, const PicDevice* device, int x, int y, int cx, int cy);

// A window that shows a picture and animates a GIF. Each function answers 0 for a window that is null or gone.
CORL_EXPORT HWND__* CORL_CALL CreatePicWnd(CPicWnd** out, std::uint32_t style, const tagRECT* rect,
                                           const PicParent* parent, std::uint32_t id, std::uint32_t backColour);
CORL_EXPORT int CORL_CALL PutFileName(CPicWnd* window, const char* path);
CORL_EXPORT int CORL_CALL PutData(CPicWnd* window, const std::uint8_t* data, int size);
CORL_EXPORT void CORL_CALL EmptyData(CPicWnd* window);
// 0 at the top left, 1 stretched, 2 centred and shrunk to fit, 3 the window takes the picture's size.
CORL_EXPORT void CORL_CALL SetDrawWay(CPicWnd* window, int way);
CORL_EXPORT void CORL_CALL Stop(CPicWnd* window);
CORL_EXPORT void CORL_CALL Play(CPicWnd* window);
CORL_EXPORT int CORL_CALL IsGif(CPicWnd* window);
// The width in the low half, the height in the high half.
CORL_EXPORT std::uint64_t CORL_CALL GetPicSize(CPicWnd* window);
// The window's own record, which for a GIF holds nothing but the kind.
CORL_EXPORT const PicInfo* CORL_CALL GetPicInfo(CPicWnd* window);

}  // namespace corl
