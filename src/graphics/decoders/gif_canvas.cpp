/*
 * Lays GIF images over each other on a canvas of 32-bit pixels. Compose first puts back what the
 * previous image covered, then saves the area below the new one if its control asks for that, and
 * draws last. The saved pixels double as the flag: when there are none, nothing is restored.
 */
#include "graphics/decoders/gif.h"

namespace corl {

GifCanvas::GifCanvas(int width, int height, DibColour background)
    : width_(width),
      height_(height),
      pixels_(BlockSize(DibStride(width, 32), height) / sizeof(DibColour), background) {}

void GifCanvas::Compose(const std::optional<GifFrame>& frame, const GifControl& control) {
    Restore();
    if (!frame) return;
    // The image is cut at the canvas: one that is 20 wide at left 90 of 100 shows 10 columns. Its
    // rows still lie a full frame width's stride apart.
    const Area area{frame->left, frame->top, std::min(frame->width, width_ - frame->left),
                    std::min(frame->height, height_ - frame->top)};
    if (area.width <= 0 || area.height <= 0) return;
    if (control.restoresCanvas) Save(area);

    const DibPalette palette = LoadAs<IndexedDibHead>(frame->block.data()).palette;
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* indexes = &frame->block[frame->RowOffset(y)];
        DibColour* row = RowOf(area, y);
        for (int x = 0; x < area.width; ++x) {
            // An optional without a value equals no index, so an image without transparency draws
            // every pixel.
            if (indexes[x] != control.transparentIndex) row[x] = palette[indexes[x]];
        }
    }
}

void GifCanvas::Save(const Area& area) {
    covered_.resize(area.width * area.height);
    coveredArea_ = area;
    for (int y = 0; y < area.height; ++y) std::copy_n(RowOf(area, y), area.width, &covered_[y * area.width]);
}

void GifCanvas::Restore() {
    if (covered_.empty()) return;
    const Area& area = coveredArea_;
    for (int y = 0; y < area.height; ++y) std::copy_n(&covered_[y * area.width], area.width, RowOf(area, y));
    covered_.clear();
}

}  // namespace corl
