// Linear gradients through two or more colours, and frames made of them.
#pragma once

#include "graphics/decoders/dib.h"
#include "platform/archive.h"
#include "platform/gdi.h"

namespace corl {

enum GradientDirection : int {
    kNoGradient,
    kFromTop,
    kFromLeft,
    kFromTopLeft,
    kFromTopRight,
    kFromBottom,
    kFromRight,
    kFromBottomRight,
    kFromBottomLeft,
};

// Which edge of a frame its rectangle gives.
enum FrameShape : int { kFrameInsideRect, kFrameAroundRect };

// The mode of a frame is the sum of the first of these and any of the others.
enum FrameMode : int { kFramePlain = 1, kFrameReversed = 10, kFrameMirrored = 100 };

// Each operation answers false for a direction outside 1 to 8, fewer than two colours or an empty size.
// A null clip or area means all of it.
class CGradientFill {
public:
    using Colours = std::span<const COLORREF>;

    static bool DrawRect(HDC dc, const RECT& rect, const RECT* clip, int direction, Colours colours,
                         DWORD rop = SRCCOPY);

    // A frame with mitred corners, shaded across each side. What it encloses is left alone.
    static bool DrawShaped(HDC dc, const RECT& rect, int shape, const RECT* clip, SIZE thickness, Colours colours,
                           int mode = kFramePlain, DWORD rop = SRCCOPY);

    // The colour at a position when the colours are spread over a length.
    static COLORREF ColourAt(Colours colours, std::int64_t position, std::int64_t length);

    // Keeps an area of a gradient, to be drawn with its top left corner at a point, or to be saved.
    bool Build(int direction, int width, int height, Colours colours, const RECT* area = nullptr);
    bool Draw(HDC dc, int x, int y, DWORD rop = SRCCOPY) const;
    void Reset() { *this = {}; }

    // Loading throws DamagedData, and then leaves nothing built.
    void Serialize(Archive& archive);

private:
    std::int64_t PositionOf(int x, int y) const;
    std::int64_t Length() const;
    void BuildRamp();
    void FillTile(const RECT& tile, std::vector<DibColour>& pixels) const;

    std::int32_t direction_ = kNoGradient, width_ = 0, height_ = 0;
    std::vector<COLORREF> stops_;
    RECT area_{};
    // The colours of the positions that occur in the area.
    std::int64_t firstPosition_ = 0;
    std::vector<DibColour> ramp_;
};

}  // namespace corl
