/*
 * Decodes run-length encoded PCX pictures of one plane. DecodePcx checks the header, then
 * DecodeRows unpacks one line after another into a block whose rows have the stride that the
 * result needs. A monochrome picture is just these rows; an 8-bit one gets a header and a palette
 * in front. One reader serves the rows and then the palette, so the rows must come first.
 */
#include "graphics/decoders/decoders.h"
#include "graphics/decoders/dib.h"

namespace corl {
namespace {

constexpr int kManufacturer = 10, kNewestVersion = 5, kRunLengthEncoding = 1;
constexpr int kRunMark = 0xC0, kPaletteMark = 12;

struct PcxHeader {
    std::uint8_t manufacturer;
    std::int8_t version;
    std::uint8_t encoding, bitCount;
    std::int16_t left, top, right, bottom;
    std::uint8_t unused[53];
    std::uint8_t planes;
    std::int16_t lineSize;
    std::uint8_t filler[60];

    // Both edges belong to the picture: 0 to 319 is 320 pixels wide.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};
static_assert(sizeof(PcxHeader) == 128);

// Takes a whole line from the file, and keeps as much of it as the row holds.
void DecodeLine(ByteReader& reader, std::size_t lineSize, std::span<std::uint8_t> row) {
    // The file's line may be longer than the row, as when it has more padding.
    const std::size_t kept = std::min(lineSize, row.size());
    for (std::size_t x = 0; x < lineSize && !reader.AtEnd();) {
        std::size_t count = 1;
        auto value = reader.Read<std::uint8_t>();
        // A byte above 0xC0 holds a count, and the next byte the value: 0xC5 0x07 means five times
        // 7. The byte 0xC0 itself is a plain value.
        if (value > kRunMark) {
            if (reader.AtEnd()) return;
            count = value - kRunMark;
            value = reader.Read<std::uint8_t>();
        }
        // A run may go past the end of the line. What is too much is dropped, not carried into the
        // next line. The first test keeps the subtraction from wrapping around.
        if (x < kept) std::memset(&row[x], value, std::min(count, kept - x));
        x += count;
    }
}

Bytes DecodeRows(ByteReader& reader, const PcxHeader& header, std::size_t stride, std::size_t headSize) {
    // The block has headSize bytes free in front of the rows, for the caller to fill.
    Bytes block(BlockSize(stride, header.Height(), headSize));
    for (int y = 0; y < header.Height(); ++y) {
        DecodeLine(reader, header.lineSize, std::span(block).subspan(headSize + y * stride, stride));
    }
    return block;
}

DibPalette ReadPalette(ByteReader& reader) {
    // The mark is looked for right behind the rows. Without it, the picture gets a ramp of greys,
    // where index 100 is the colour 100, 100, 100.
    if (!reader.AtEnd() && reader.Read<std::uint8_t>() == kPaletteMark) return PaletteFromRgb(reader.Rest());
    DibPalette greys;
    for (int i = 0; i < kDibPaletteSize; ++i) greys[i] = MakeDibColour(i, i, i);
    return greys;
}

}  // namespace

DecodedPicture DecodePcx(ByteView file) {
    ByteReader reader(file);
    const auto header = reader.Read<PcxHeader>();
    const int width = header.Width(), height = header.Height();
    RequireIntact(!reader.AtEnd() && header.manufacturer == kManufacturer && header.version <= kNewestVersion);
    RequireIntact(header.encoding == kRunLengthEncoding && width > 0 && height > 0);
    RequireIntact(header.planes == 1 && (header.bitCount == 1 || header.bitCount == 8));
    // A line must hold all its pixels: ten of 1 bit need 2 bytes, as 16 >= 10. This refuses a zero
    // or negative line size too, since the right side is above 0.
    RequireIntact(header.lineSize * 8 >= width * header.bitCount);
    if (header.bitCount == 1)
        return {PicKind::MonoPcx, width, height, DecodeRows(reader, header, MonoStride(width), 0)};

    Bytes block = DecodeRows(reader, header, DibStride(header.lineSize, 8), sizeof(IndexedDibHead));
    // The rows were stored top row first, hence the negative height.
    StoreAs(block.data(), IndexedDibHead{{.width = width, .height = -height, .bitCount = 8}, ReadPalette(reader)});
    return {PicKind::Pcx, width, height, std::move(block)};
}

}  // namespace corl
