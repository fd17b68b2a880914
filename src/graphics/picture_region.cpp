#include "graphics/dib_drawing.h"
#include "graphics/picture.h"
#include "platform/scope.h"

namespace corl {
namespace {

// No system is sure to take more than 2000 rectangles in one call, and some pay for the square of their number.
constexpr std::size_t kBatchSize = 100;
constexpr DibColour kColourBits = 0xFFFFFF;

// In the order of a region's own: by rows, then from the left. Equal rows share their rectangles.
std::vector<RECT> OpaqueRuns(std::span<const DibColour> pixels, SIZE size, DibColour transparent) {
    const auto isClear = [&](DibColour pixel) { return (pixel & kColourBits) == transparent; };
    const auto isSameRun = [](const RECT& a, const RECT& b) { return a.left == b.left && a.right == b.right; };
    std::vector<RECT> runs, row;
    std::size_t lastRowCount = 0;
    for (int y = 0; y < size.cy; ++y) {
        row.clear();
        const auto begin = pixels.begin() + y * size.cx, end = begin + size.cx;
        for (auto left = std::find_if_not(begin, end, isClear); left != end;) {
            const auto right = std::find_if(left, end, isClear);
            row.push_back({left - begin, y, right - begin, y + 1});
            left = std::find_if_not(right, end, isClear);
        }
        if (const auto lastRow = std::span(runs).last(lastRowCount); std::ranges::equal(lastRow, row, isSameRun)) {
            for (RECT& run : lastRow) ++run.bottom;
        } else {
            runs.insert(runs.end(), row.begin(), row.end());
            lastRowCount = row.size();
        }
    }
    return runs;
}

Region RegionOfBatch(std::span<const RECT> runs) {
    RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, runs.size(), 0, {}};
    for (const RECT& run : runs) UnionRect(&header.rcBound, &header.rcBound, &run);
    Bytes data = ToBytes(BytesOf(header));
    AppendBytes(data, ViewBytes(runs.data(), runs.size_bytes()));
    return Region(ExtCreateRegion(nullptr, data.size(), reinterpret_cast<const RGNDATA*>(data.data())));
}

// By halves: adding batch after batch would copy the whole region each time.
Region RegionOf(std::span<const RECT> runs) {
    if (runs.empty()) return Region(CreateRectRgn(0, 0, 0, 0));
    if (runs.size() <= kBatchSize) return RegionOfBatch(runs);
    Region region = RegionOf(runs.first(runs.size() / 2));
    if (CombineRgn(region, region, RegionOf(runs.subspan(runs.size() / 2)), RGN_OR) == ERROR) region.Reset();
    return region;
}

}  // namespace

Region CreateRegionFromBitmap(HBITMAP bitmap, COLORREF transparent) {
    return Guarded(Region(), [&] {
        const SIZE size = BitmapSize(bitmap);
        std::vector<DibColour> pixels(BlockSize(DibStride(size.cx, 32), size.cy) / sizeof(DibColour));
        BITMAPINFO info = TrueColourInfo(size.cx, -size.cy, 32);
        if (!GetDIBits(ClientDc(), bitmap, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS)) return Region();
        return RegionOf(OpaqueRuns(pixels, size, ToDibColour(transparent)));
    });
}

Region PicDataToRegion(ByteView file, COLORREF transparent) {
    return CreateRegionFromBitmap(PicDataToBitmap(file), transparent);
}

}  // namespace corl
