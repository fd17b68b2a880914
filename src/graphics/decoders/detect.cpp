#include "graphics/decoders/decoders.h"

namespace corl {

PicKind DetectPicKind(ByteView file) {
    using namespace std::string_view_literals;
    if (file.size() < kPicSignatureSize) return PicKind::None;
    const std::string_view head = AsChars(file.first(kPicSignatureSize));
    const bool hasEntries = !head.ends_with("\0\0"sv);
    if (head.starts_with("BM")) return PicKind::Bmp;
    if (file[0] == 0xFF && file[1] == 0xD8) return PicKind::Jpeg;
    if (head.starts_with("\0\0\1\0"sv) && hasEntries) return PicKind::Icon;
    if (head.starts_with("\0\0\2\0"sv) && hasEntries) return PicKind::Cursor;
    if (head == "GIF87a" || head == "GIF89a") return PicKind::Gif;
    // A PCX file begins with the byte 10, its version, its encoding and its bits a pixel.
    if (file[0] == 10 && file[1] < 6 && file[2] == 1 && file[3] == 8) return PicKind::Pcx;
    if (file[0] == 10 && file[1] == 3 && file[2] == 1 && file[3] == 1) return PicKind::MonoPcx;
    return PicKind::None;
}

}  // namespace corl
