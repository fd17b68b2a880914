// Reads a GIF file one image at a time, and composes its images.
#pragma once

#include <optional>

#include "graphics/decoders/dib.h"

namespace corl {

// What a graphic control extension says. All but the disposal stays in force until the next one.
struct GifControl {
    bool restoresCanvas = false;  // disposal 2 or 3
    std::optional<std::uint8_t> transparentIndex;
    int delay = 0;  // in milliseconds
};

struct GifFrame {
    int left, top, width, height;
    Bytes block;  // as PicKind::Gif describes it

    std::size_t RowOffset(int y) const { return sizeof(IndexedDibHead) + y * DibStride(width, 8); }
};

class GifReader {
public:
    // The bytes must outlive the reader. Throws DamagedData unless they begin as a GIF file does.
    explicit GifReader(ByteView file);

    // The size of the logical screen.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The first image follows the last. A damaged one gives nothing, and is followed by the first as well.
    std::optional<GifFrame> NextFrame();
    // For the image that was read last.
    const GifControl& Control() const { return control_; }
    // Whether there is room for no more than the trailer behind that image.
    bool IsAtEnd() const { return blocks_.Remaining() <= 1; }
    void Rewind() { blocks_.Seek(0); }

private:
    GifFrame WalkToFrame();
    void ReadExtension();
    void ReadControl();
    GifFrame DecodeImage();

    int width_, height_;
    ByteView globalColours_;
    ByteReader blocks_;
    GifControl control_;
};

// The logical screen, on which images are laid over each other.
class GifCanvas {
public:
    // Throws as a decoder does.
    GifCanvas(int width, int height, DibColour background);

    // Takes the previous image away again when its control asked for that, then lays the next one, if any.
    void Compose(const std::optional<GifFrame>& frame, const GifControl& control);
    // Lets the previous image stay, whatever its control asked for.
    void KeepLastFrame() { covered_.clear(); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The top row first.
    const std::vector<DibColour>& Pixels() const { return pixels_; }

private:
    struct Area {
        int left, top, width, height;
    };

    DibColour* RowOf(const Area& area, int y) { return &pixels_[(area.top + y) * width_ + area.left]; }
    void Save(const Area& area);
    void Restore();

    int width_, height_;
    std::vector<DibColour> pixels_;
    Area coveredArea_{};
    std::vector<DibColour> covered_;
};

}  // namespace corl
