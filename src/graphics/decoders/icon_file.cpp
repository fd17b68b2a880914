/*
 * Picks one image out of an icon or cursor file and copies its bytes. The directory of entries
 * says where each image lies; the choice is made from the entries alone, and only the chosen image
 * is read. A bitmap is then checked against its header and lengthened if its mask is cut, while a
 * PNG image is passed on as it is.
 */
#include "graphics/decoders/icon_file.h"

#include "graphics/decoders/decoders.h"
#include "graphics/decoders/dib.h"

namespace corl {
namespace {

constexpr int kCountField = 4;
constexpr int kLargeWidth = 32, kSmallWidth = 16, kFewestColours = 16;
// The first four bytes of a PNG file, 89 50 4E 47, read as a little-endian number.
constexpr std::uint32_t kPngSignature = 0x474E5089;
constexpr std::uint32_t kBitFields = 3, kBitFieldsSize = 12;

struct Entry {
    std::uint8_t width, height, colours, reserved;
    std::uint16_t hotX, hotY;
    std::uint32_t size, offset;
};
static_assert(sizeof(Entry) == 16);

// DetectPicKind must have accepted the file: it makes sure that these bytes exist and that the
// count is not 0.
int EntryCount(ByteView file) { return LoadAs<std::uint16_t>(&file[kCountField]); }

Entry EntryAt(ByteView file, int index) {
    ByteReader reader(file);
    // The entries follow the six bytes at the start, so entry 2 begins at 6 + 2 * 16 = 38.
    reader.Seek(kPicSignatureSize + index * sizeof(Entry));
    return reader.Read<Entry>();
}

// The system reads as far as an image's header says, whatever size it is told.
void CompleteBitmap(IconImage& image, const DibHeader& header) {
    image.width = header.width;
    image.height = header.height / 2;  // it counts the rows of the mask too
    RequireIntact(header.size >= sizeof header && image.width > 0 && image.height > 0 && header.bitCount <= 32);
    const bool isIndexed = header.bitCount <= 8;
    const std::int64_t colours = header.coloursUsed || !isIndexed ? header.coloursUsed : 1 << header.bitCount;
    // The three colour masks follow a header of the basic size only; a longer one has them inside.
    const std::int64_t headSize =
        header.size + colours * sizeof(DibColour) +
        (header.compression == kBitFields && header.size == sizeof header ? kBitFieldsSize : 0);
    // For 16 by 16 pixels of 32 bits behind a 40-byte header, the mask starts at 40 + 16 * 64 =
    // 1064.
    const std::size_t maskOffset = BlockSize(DibStride(image.width, header.bitCount), image.height, headSize);
    // The colour rows must be there in full; only the mask may be missing.
    RequireIntact(header.bitCount > 0 && maskOffset <= image.bytes.size());
    // An image with an alpha channel may come without its mask.
    image.bytes.resize(std::max(image.bytes.size(), BlockSize(DibStride(image.width, 1), image.height, maskOffset)));
}

IconImage ImageAt(ByteView file, int index) {
    const Entry entry = EntryAt(file, index);
    ByteReader reader(file);
    reader.Seek(entry.offset);
    IconImage image{DetectPicKind(file), 0, 0, entry.hotX, entry.hotY, ToBytes(reader.Take(entry.size))};
    const auto header = ByteReader(image.bytes).Read<DibHeader>();
    if (header.size != kPngSignature) CompleteBitmap(image, header);
    return image;
}

}  // namespace

IconImage ChooseIconImage(ByteView file, bool large) {
    const PicKind kind = DetectPicKind(file);
    RequireIntact(kind == PicKind::Icon || kind == PicKind::Cursor);
    int index = 0;
    // The loop stops before the last entry, which is taken without a test when no other fits.
    for (; index < EntryCount(file) - 1; ++index) {
        const Entry entry = EntryAt(file, index);
        if (entry.colours >= kFewestColours && entry.width == (large ? kLargeWidth : kSmallWidth)) break;
    }
    return ImageAt(file, index);
}

IconImage CursorImageAt(ByteView file, int index) {
    RequireIntact(DetectPicKind(file) == PicKind::Cursor);
    // The count is at least 1 here, so the upper bound is not below the lower.
    return ImageAt(file, std::clamp(index, 0, EntryCount(file) - 1));
}

}  // namespace corl
