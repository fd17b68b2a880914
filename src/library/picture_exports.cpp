// The exported picture functions, but for BeginDrawPic, DrawPic and EndDrawPic, which all drawing goes through.
#include <bit>
#include <type_traits>

#include "graphics/decoders/decoders.h"
#include "graphics/picture_view.h"
#include "platform/file.h"
#include "platform/scope.h"

namespace corl {
namespace {

// None when the file fails.
Bytes ReadUpTo(PicFile* file, std::size_t limit) {
    constexpr std::size_t kPieceSize = 0x10000;
    Bytes bytes;
    while (file && bytes.size() < limit) {
        const std::size_t size = bytes.size();
        const int wanted = std::min(kPieceSize, limit - size);
        bytes.resize(size + wanted);
        const int count = file->read(file, &bytes[size], wanted);
        if (count < 0 || count > wanted) return {};
        bytes.resize(size + count);
        if (count == 0) break;
    }
    return bytes;
}

Bytes Contents(PicFile* file) { return ReadUpTo(file, kMaxSize); }
Bytes Contents(const char* path) { return path ? LoadFile(path).value_or(Bytes()) : Bytes(); }

template <class Source>
PicInfo* LoadWith(PicKind decoder, Source source, bool largeIcon = true) {
    return Guarded<PicInfo*>(nullptr, [&] { return HandOutPicture(Picture(Contents(source), decoder, largeIcon)); });
}

// Answers 0 in place of the operation's result when the window is none of ours.
template <class Operation>
auto WithView(CPicWnd* address, Operation operation) {
    using Result = std::invoke_result_t<Operation, PictureView&>;
    auto* window = dynamic_cast<CPicWnd*>(Window::FromAddress(address));
    try {
        return window ? std::invoke(operation, window->View()) : Result();
    } catch (...) {
        return Result();
    }
}

}  // namespace

PicKind CORL_CALL GetPicDataType(const std::uint8_t* data, int size) { return DetectPicKind(ViewBytes(data, size)); }

PicKind CORL_CALL GetPicType(PicFile* file) {
    return Guarded(PicKind::None, [&] {
        const Bytes head = ReadUpTo(file, kPicSignatureSize);
        if (file) file->rewind(file);
        return DetectPicKind(head);
    });
}

PicKind CORL_CALL GetPicFileType(const char* path) {
    if (!path || !*path) return PicKind::None;
    return Guarded(PicKind::None, [&] {
        Bytes head(kPicSignatureSize);
        head.resize(OpenDiskFile(path, FileAccess::Read, FileShare::Exclusive)->Read(0, head));
        return DetectPicKind(head);
    });
}

PicInfo* CORL_CALL LoadPicData(const std::uint8_t* data, int size) {
    return HandOutPicture(Picture(ViewBytes(data, size)));
}

PicInfo* CORL_CALL LoadPic(PicFile* file) {
    const PicKind kind = GetPicType(file);
    return kind == PicKind::None ? nullptr : LoadWith(kind, file);
}

PicInfo* CORL_CALL LoadPicFile(const char* path) {
    const PicKind kind = GetPicFileType(path);
    return kind == PicKind::None ? nullptr : LoadWith(kind, path);
}

PicInfo* CORL_CALL LoadJPG(PicFile* file) { return LoadWith(PicKind::Jpeg, file); }
PicInfo* CORL_CALL LoadBMP(PicFile* file) { return LoadWith(PicKind::Bmp, file); }
PicInfo* CORL_CALL LoadIco(PicFile* file, int large) { return LoadWith(PicKind::Icon, file, large); }
PicInfo* CORL_CALL LoadGif(PicFile* file) { return LoadWith(PicKind::Gif, file); }
PicInfo* CORL_CALL LoadPcx(PicFile* file) { return LoadWith(PicKind::Pcx, file); }
PicInfo* CORL_CALL LoadJPGFile(const char* path) { return LoadWith(PicKind::Jpeg, path); }
PicInfo* CORL_CALL LoadBMPFile(const char* path) { return LoadWith(PicKind::Bmp, path); }
PicInfo* CORL_CALL LoadIcoFile(const char* path, int large) { return LoadWith(PicKind::Icon, path, large); }
PicInfo* CORL_CALL LoadGifFile(const char* path) { return LoadWith(PicKind::Gif, path); }
PicInfo* CORL_CALL LoadPcxFile(const char* path) { return LoadWith(PicKind::Pcx, path); }

HCURSOR CORL_CALL CreateCursorFromData(const std::uint8_t* data, int size, int index) {
    return CursorFromData(ViewBytes(data, size), index).Release();
}

const char* CORL_CALL GetFileFilterStr() {
    return "所有图片文件 (*.JPG;*.BMP;*.GIF;*.ICO;*.CUR)|*.JPG;*.BMP;*.GIF;*.ICO;*.CUR|"
           "JPG图片 (*.JPG)|*.JPG|BMP图片 (*.BMP)|*.BMP|GIF图片 (*.GIF)|*.GIF|"
           "图标 (*.ICO)|*.ICO|鼠标指针 (*.CUR)|*.CUR|所有文件 (*.*)|*.*||";
}

const char* CORL_CALL GetSupportPicNameStr() { return "JPG图片、BMP图片、GIF图片、图标、鼠标指针"; }

const char* CORL_CALL GetPicTypeStr(PicKind kind) {
    switch (kind) {
    case PicKind::Jpeg: return "JPG图片";
    case PicKind::Bmp: return "BMP图片";
    case PicKind::Icon: return "图标";
    case PicKind::Cursor: return "鼠标指针";
    case PicKind::Gif: return "GIF图片";
    case PicKind::Pcx: return "256色PCX图片";
    case PicKind::MonoPcx: return "单色PCX图片";
    default: return "无效图片";
    }
}

void CORL_CALL Draw(const PicInfo* picture, const PicDevice* device, int x, int y, int cx, int cy) {
    if (picture && device) DrawPicRop(*picture, device->dc, x, y, cx, cy);
}

HWND CORL_CALL CreatePicWnd(CPicWnd** out, std::uint32_t style, const RECT* rect, const PicParent* parent,
                            std::uint32_t id, std::uint32_t backColour) {
    CPicWnd* window = Guarded<CPicWnd*>(nullptr, [&] {
        auto made = std::make_unique<CPicWnd>();
        if (rect && parent) made->Create(style, *rect, parent->window, id, backColour);
        return Window::OwnedByWindow(std::move(made));
    });
    if (out) *out = window;
    return window ? window->Handle() : nullptr;
}

int CORL_CALL PutFileName(CPicWnd* window, const char* path) {
    return WithView(window, [&](PictureView& view) { return path && view.PutFileName(path); });
}

int CORL_CALL PutData(CPicWnd* window, const std::uint8_t* data, int size) {
    return WithView(window, [&](PictureView& view) { return view.PutData(ViewBytes(data, size)); });
}

void CORL_CALL SetDrawWay(CPicWnd* window, int way) {
    WithView(window, [&](PictureView& view) { view.SetDrawWay(way); });
}

void CORL_CALL EmptyData(CPicWnd* window) { WithView(window, &PictureView::EmptyData); }
void CORL_CALL Stop(CPicWnd* window) { WithView(window, &PictureView::Stop); }
void CORL_CALL Play(CPicWnd* window) { WithView(window, &PictureView::Play); }
int CORL_CALL IsGif(CPicWnd* window) { return WithView(window, &PictureView::IsGif); }
const PicInfo* CORL_CALL GetPicInfo(CPicWnd* window) { return WithView(window, &PictureView::GetPicInfo); }

std::uint64_t CORL_CALL GetPicSize(CPicWnd* window) {
    return std::bit_cast<std::uint64_t>(WithView(window, &PictureView::GetPicSize));
}

}  // namespace corl
