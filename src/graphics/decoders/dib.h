// Device-independent bitmaps, as files and picture blocks hold them.
#pragma once

#include <algorithm>
#include <array>

#include "platform/bytes.h"

namespace corl {

// The system's BITMAPINFOHEADER.
struct DibHeader {
    std::uint32_t size = sizeof(DibHeader);
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative when the top row comes first
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xResolution = 0, yResolution = 0;
    std::uint32_t coloursUsed = 0, coloursImportant = 0;
};
static_assert(sizeof(DibHeader) == 40);

// 0x00RRGGBB, which lies in memory as blue, green, red, 0.
using DibColour = std::uint32_t;

constexpr DibColour MakeDibColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red << 16 | green << 8 | blue;
}

// From the system's COLORREF, which has red lowest.
constexpr DibColour ToDibColour(std::uint32_t colour) { return MakeDibColour(colour, colour >> 8, colour >> 16); }

inline constexpr int kDibPaletteSize = 256;
using DibPalette = std::array<DibColour, kDibPaletteSize>;

// From entries of red, green and blue; those that are missing are black.
inline DibPalette PaletteFromRgb(ByteView entries) {
    DibPalette palette{};
    for (std::size_t i = 0; i < std::min(palette.size(), entries.size() / 3); ++i) {
        palette[i] = MakeDibColour(entries[3 * i], entries[3 * i + 1], entries[3 * i + 2]);
    }
    return palette;
}

// What lies in front of the rows of an 8-bit picture block.
struct IndexedDibHead {
    DibHeader header;
    DibPalette palette;
};
static_assert(sizeof(IndexedDibHead) == 1064);

// Rows are padded to a multiple of four bytes.
constexpr std::int64_t DibStride(std::int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

// The rows of a monochrome device bitmap are padded to a multiple of two.
constexpr std::int64_t MonoStride(std::int64_t width) { return (width + 15) / 16 * 2; }

// The size of a block of rows and some extra bytes. Throws DamagedData when no picture record can hold it.
inline std::size_t BlockSize(std::int64_t stride, std::int32_t rows, std::int64_t extra = 0) {
    RequireIntact(stride >= 0 && stride <= kMaxSize && rows >= 0 && stride * rows + extra <= kMaxSize);
    return stride * rows + extra;
}

}  // namespace corl
