/*
 * Turns the bytes of picture, icon and cursor files into objects that own their pixels or handles.
 * A Picture is filled either from a decoder, whose block its record then points into, or from an
 * icon, whose handle it owns. The record is written last, so a failure on the way leaves it empty.
 * Handed-out pictures are found again by number.
 */
#include "graphics/picture.h"

#include "frame/handouts.h"
#include "frame/host.h"
#include "graphics/decoders/decoders.h"
#include "graphics/decoders/icon_file.h"
#include "platform/file.h"
#include "platform/scope.h"

namespace corl {
namespace {

constexpr DWORD kIconFormatVersion = 0x00030000;
constexpr std::int32_t kOwnCursor = -1;

DecodedPicture Decode(ByteView file, PicKind decoder) {
    switch (decoder) {
    case PicKind::Jpeg: return DecodeJpeg(file);
    case PicKind::Bmp: return DecodeBmp(file);
    case PicKind::Gif: return DecodeGif(file);
    case PicKind::Pcx:
    case PicKind::MonoPcx: return DecodePcx(file);
    default: throw DamagedData();
    }
}

Icon MakeIcon(IconImage& image) {
    Bytes& bytes = image.bytes;
    Icon icon(
        CreateIconFromResourceEx(bytes.data(), bytes.size(), TRUE, kIconFormatVersion, image.width, image.height, 0));
    // The second try leaves the size to the system; 16-bit images do not get it.
    if (!icon && LoadAs<BITMAPINFOHEADER>(bytes.data()).biBitCount != 16) {
        icon.Reset(CreateIconFromResource(bytes.data(), bytes.size(), TRUE, kIconFormatVersion));
    }
    return icon;
}

SIZE SizeOfIcon(HICON icon) {
    ICONINFO parts{};
    RequireIntact(GetIconInfo(icon, &parts));
    // GetIconInfo makes both bitmaps for the caller, so they are owned here. An icon without a
    // colour bitmap has its two masks stacked in one: a mask of 32 by 64 means an icon of 32 by
    // 32.
    const Bitmap mask(parts.hbmMask), colours(parts.hbmColor);
    const SIZE size = BitmapSize(mask);
    return {size.cx, colours ? size.cy : size.cy / 2};
}

}  // namespace

Picture::Picture(ByteView file) : Picture(file, DetectPicKind(file)) {}

Picture::Picture(ByteView file, PicKind decoder, bool largeIcon) {
    const bool isIcon = decoder == PicKind::Icon || decoder == PicKind::Cursor;
    Guarded([&] { isIcon ? LoadIconFile(file, largeIcon) : LoadPixels(file, decoder); });
}

Picture Picture::FromFile(const std::string& path) {
    const std::optional<Bytes> file = path.empty() ? std::nullopt : LoadFile(path);
    return file ? Picture(*file) : Picture();
}

Picture& Picture::operator=(Picture&& other) noexcept {
    TakeIcon();
    // The other record is emptied, or both destructors would destroy the same icon. Its data
    // pointer comes along and stays right because the block moves too, buffer and all.
    static_cast<PicInfo&>(*this) = std::exchange<PicInfo>(other, {});
    block_ = std::move(other.block_);
    return *this;
}

void Picture::LoadIconFile(ByteView file, bool large) {
    IconImage image = ChooseIconImage(file, large);
    Icon made = MakeIcon(image);
    RequireIntact(made);
    const SIZE extent = image.width ? SIZE{image.width, image.height} : SizeOfIcon(made);
    // Released only now, since measuring the icon may throw and the handle needs an owner until
    // then.
    static_cast<PicInfo&>(*this) = {image.kind, extent.cx, extent.cy, made.Release()};
}

void Picture::LoadPixels(ByteView file, PicKind decoder) {
    DecodedPicture decoded = Decode(file, decoder);
    block_ = std::move(decoded.block);
    // The kind comes from the decoder's result, because PCX data may turn out to be either of two
    // kinds.
    static_cast<PicInfo&>(*this) = {decoded.kind, decoded.width, decoded.height, nullptr, block_.data(), block_.size()};
}

PicInfo* HandOutPicture(Picture picture) {
    if (!picture) return nullptr;
    // The record has no virtual destructor.
    using Deleter = decltype([](PicInfo* record) { std::default_delete<Picture>()(static_cast<Picture*>(record)); });
    return Guarded<PicInfo*>(nullptr, [&] {
        return HandOut(std::unique_ptr<PicInfo, Deleter>(std::make_unique<Picture>(std::move(picture)).release()));
    });
}

const PicInfo* PictureFromNumber(int number) {
    return NotifySys(SvcHasObject, number) ? FindHandout<PicInfo>(number) : nullptr;
}

Icon IconFromData(ByteView file, bool large) { return Picture(file, PicKind::Icon, large).TakeIcon(); }

Cursor CursorFromData(ByteView file, int index) {
    return Guarded(Cursor(), [&] {
        const IconImage image = CursorImageAt(file, index);
        Bytes resource;
        // For a cursor, which FALSE asks for, the system expects the hot spot before the image, x
        // first.
        AppendAs(resource, image.hotX);
        AppendAs(resource, image.hotY);
        AppendBytes(resource, image.bytes);
        return Cursor(CreateIconFromResourceEx(resource.data(), resource.size(), FALSE, kIconFormatVersion, image.width,
                                               image.height, 0));
    });
}

MousePointer CursorFromRecord(ByteView record) {
    if (record.size() < sizeof kOwnCursor) return {};
    const auto kind = LoadAs<std::int32_t>(record.data());
    // The cursor file starts after the four bytes of the number, and its first image is used.
    if (kind == kOwnCursor) return {.own = CursorFromData(record.subspan(sizeof kind), 0)};
    // The system would take a larger number for the address of a name.
    if (kind == 0 || !IS_INTRESOURCE(kind)) return {};
    // A system cursor is shared and must not be destroyed, so it is kept apart from an owned one.
    return {.shared = LoadCursorA(nullptr, MAKEINTRESOURCEA(kind))};
}

}  // namespace corl
