/*
 * Turns an uncompressed bitmap file into a block of 24-bit rows without padding, in the order in
 * which the file has them. One reader walks through the header and the palette, then jumps to the
 * rows at the offset that the file head gives. Rows of 1, 4 or 8 bits are looked up in the
 * palette; true-colour rows are copied as they are.
 */
#include "graphics/decoders/decoders.h"
#include "graphics/decoders/dib.h"

namespace corl {
namespace {

constexpr int kDataOffsetField = 10, kFileHeadSize = 14;
constexpr int kTrueColour = 24;

DibHeader ReadHeader(ByteReader& reader) {
    const auto header = reader.Read<DibHeader>();
    const int bits = header.bitCount;
    // A height below zero would mean that the top row comes first; such files are refused.
    RequireIntact(header.size >= sizeof header && header.compression == 0 && header.width > 0 && header.height > 0);
    RequireIntact(bits == 1 || bits == 4 || bits == 8 || bits == kTrueColour);
    // The header's own size decides where the palette begins, so headers longer than the 40 bytes
    // read here work too.
    reader.Seek(std::uint64_t{kFileHeadSize} + header.size);
    return header;
}

DibPalette ReadPalette(ByteReader& reader, const DibHeader& header) {
    DibPalette palette{};
    if (header.bitCount == kTrueColour) return palette;
    // Zero stands for as many colours as the depth can address, so 4 bits give 16.
    const std::uint32_t count = header.coloursUsed ? header.coloursUsed : 1u << header.bitCount;
    RequireIntact(count <= palette.size());
    for (std::uint32_t i = 0; i < count; ++i) palette[i] = reader.Read<DibColour>();
    return palette;
}

void ExpandRow(const std::uint8_t* row, const DibHeader& header, const DibPalette& palette, std::uint8_t* out) {
    const unsigned bits = header.bitCount, mask = (1 << bits) - 1;
    std::uint64_t bit = 0;
    for (int x = 0; x < header.width; ++x, bit += bits, out += 3) {
        // The leftmost pixel has the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        // Three bytes are copied because the fourth of a palette entry is not part of the pixel.
        std::memcpy(out, &palette[row[bit / 8] >> (8 - bits - bit % 8) & mask], 3);
    }
}

}  // namespace

DecodedPicture DecodeBmp(ByteView file) {
    RequireIntact(DetectPicKind(file) == PicKind::Bmp);
    ByteReader reader(file);
    reader.Seek(kDataOffsetField);
    const auto dataOffset = reader.Read<std::uint32_t>();
    const DibHeader header = ReadHeader(reader);
    const DibPalette palette = ReadPalette(reader, header);
    RequireIntact(reader.Position() <= dataOffset);
    reader.Seek(dataOffset);

    const bool isTrueColour = header.bitCount == kTrueColour;
    // Three true-colour pixels take 9 bytes but a stride of 12, so the last row may lack 3 bytes.
    const std::int64_t stride = DibStride(header.width, header.bitCount), rowSize = std::int64_t{3} * header.width;
    // A true-colour file may end without the padding of its last row.
    const ByteView rows = reader.Take(BlockSize(stride, header.height, isTrueColour ? rowSize - stride : 0));
    Bytes block(BlockSize(rowSize, header.height));
    for (int y = 0; y < header.height; ++y) {
        if (isTrueColour) {
            std::memcpy(&block[y * rowSize], &rows[y * stride], rowSize);
        } else {
            ExpandRow(&rows[y * stride], header, palette, &block[y * rowSize]);
        }
    }
    return {PicKind::Bmp, header.width, header.height, std::move(block)};
}

}  // namespace corl
