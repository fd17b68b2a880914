// Between a context's pixels and the drawing unit that it is set to.
#pragma once

#include "frame/display.h"

namespace corl {

enum DrawingUnit : int { kPixels, kTenthsOfMm, kHundredthsOfMm, kHundredthsOfInch, kThousandthsOfInch, kTwips };

// Sets a context to a drawing unit, and afterwards to pixels.
class [[nodiscard]] InUnit {
public:
    InUnit(HDC dc, int unit) : dc_(dc) { SetDcUnits(dc, unit); }
    InUnit(const InUnit&) = delete;
    ~InUnit() { SetMapMode(dc_, MM_TEXT); }

    operator HDC() const { return dc_; }

private:
    HDC dc_;
};

inline POINT ToPixels(HDC dc, POINT point) { return LPtoDP(dc, &point, 1), point; }
inline POINT FromPixels(HDC dc, POINT point) { return DPtoLP(dc, &point, 1), point; }

inline SIZE Rescaled(SIZE size, SIZE from, SIZE to) {
    return {MulDiv(size.cx, std::abs(to.cx), std::abs(from.cx)), MulDiv(size.cy, std::abs(to.cy), std::abs(from.cy))};
}

inline SIZE UnitExtent(HDC dc) {
    SIZE extent{1, 1};
    return GetWindowExtEx(dc, &extent), extent;
}

inline SIZE PixelExtent(HDC dc) {
    SIZE extent{1, 1};
    return GetViewportExtEx(dc, &extent), extent;
}

inline SIZE ToPixels(HDC dc, SIZE size) { return Rescaled(size, UnitExtent(dc), PixelExtent(dc)); }
inline SIZE FromPixels(HDC dc, SIZE size) { return Rescaled(size, PixelExtent(dc), UnitExtent(dc)); }

}  // namespace corl
