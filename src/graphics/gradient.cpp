/*
 * Shades rectangles by giving each pixel a whole-number position along the gradient and looking
 * its colour up in a ramp, computed once for the positions that occur. Build makes the ramp and
 * Draw copies it out in tiles; DrawRect does both for the visible part of a rectangle, and
 * DrawShaped makes a frame of four DrawRect calls. Area and tile coordinates count from the
 * gradient's own top left corner. The ramp is not saved: loading goes through Build, which
 * computes it again.
 */
#include "graphics/gradient.h"

#include <exception>

#include "graphics/dib_drawing.h"

namespace corl {
namespace {

constexpr int kTileSize = 50;
constexpr std::uint16_t kSavedMagic = 19010;

// By direction: how the position changes with one pixel to the right, and with one down.
constexpr POINT kSteps[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};

bool IsGradient(int direction, CGradientFill::Colours colours) {
    return direction >= kFromTop && direction <= kFromBottomLeft && colours.size() >= 2;
}

// Reads a mode by its decimal digits: 101 has the places 1 and 100 set, but not 10. An even digit
// counts as not set.
bool HasOddDigit(int number, int place) { return number / place % 2 != 0; }

// Reverses before it mirrors, so A, B, C with mode 111 become C, B, A, B, C. The colour at the
// turn is not repeated.
std::vector<COLORREF> FrameColours(CGradientFill::Colours colours, int mode) {
    std::vector<COLORREF> stops(colours.begin(), colours.end());
    if (HasOddDigit(mode, kFrameReversed)) std::ranges::reverse(stops);
    if (HasOddDigit(mode, kFrameMirrored)) {
        for (std::size_t i = colours.size() - 1; i-- > 0;) stops.push_back(stops[i]);
    }
    return stops;
}

RECT Inflated(RECT rect, int cx, int cy) {
    InflateRect(&rect, cx, cy);
    return rect;
}

}  // namespace

// Needs at least two colours and a position from 0 up. Three colours over a length of 100 make
// segments of 50, so position 75 lies halfway between the second and the third.
COLORREF CGradientFill::ColourAt(Colours colours, std::int64_t position, std::int64_t length) {
    const std::int64_t segments = colours.size() - 1, segment = length / segments;
    if (segment == 0) return colours.front();
    const std::int64_t index = position / segment;
    // Diagonals run past their length: 100 by 40 pixels have a length of 80, but positions up to
    // 138.
    if (index >= segments) return colours.back();
    const float part = static_cast<float>(position % segment) / static_cast<float>(segment);
    const auto blend = [&](int shift) {
        const int first = colours[index] >> shift & 0xFF, second = colours[index + 1] >> shift & 0xFF;
        return first + static_cast<int>((second - first) * part);
    };
    return RGB(blend(0), blend(8), blend(16));
}

// A step of -1 counts from the far edge: from the right in a width of 100, x = 99 is position 0
// and x = 0 is 99.
std::int64_t CGradientFill::PositionOf(int x, int y) const {
    const auto along = [](int step, std::int64_t at, int extent) { return step < 0 ? extent - 1 - at : step * at; };
    return along(kSteps[direction_].x, x, width_) + along(kSteps[direction_].y, y, height_);
}

std::int64_t CGradientFill::Length() const {
    const POINT step = kSteps[direction_];
    return step.x == 0 ? height_ : step.y == 0 ? width_ : std::int64_t{2} * std::min(width_, height_);
}

void CGradientFill::BuildRamp() {
    // Positions change evenly along x and y, so the extremes lie at corners. A 10 by 5 area at the
    // origin, shaded from the top left, needs positions 0 to 13.
    const int right = area_.right - 1, bottom = area_.bottom - 1;
    const auto [first, last] = std::minmax({PositionOf(area_.left, area_.top), PositionOf(right, area_.top),
                                            PositionOf(area_.left, bottom), PositionOf(right, bottom)});
    firstPosition_ = first;
    ramp_.resize(last - first + 1);
    for (std::size_t i = 0; i < ramp_.size(); ++i) ramp_[i] = ToDibColour(ColourAt(stops_, first + i, Length()));
}

bool CGradientFill::Build(int direction, int width, int height, Colours colours, const RECT* area) try {
    if (!IsGradient(direction, colours)) return false;
    CGradientFill built;
    const RECT whole{0, 0, width, height};
    // This empties stops_ and area_, so the arguments must not point into this object. Building
    // goes on in a local, so an exception leaves this one empty, not half filled.
    Reset();
    if (!IntersectRect(&built.area_, &whole, area ? area : &whole)) return false;
    built.direction_ = direction;
    built.width_ = width;
    built.height_ = height;
    built.stops_.assign(colours.begin(), colours.end());
    built.BuildRamp();
    *this = std::move(built);
    return true;
} catch (const std::exception&) {
    return false;
}

// The tile must lie within area_, or the index leaves the ramp. Only the row's first pixel is
// looked up by position; the others follow by 1, -1 or 0.
void CGradientFill::FillTile(const RECT& tile, std::vector<DibColour>& pixels) const {
    const int step = kSteps[direction_].x, width = Width(tile);
    DibColour* out = pixels.data();
    for (int y = tile.top; y < tile.bottom; ++y) {
        const DibColour* colours = &ramp_[PositionOf(tile.left, y) - firstPosition_];
        for (int x = 0; x < width; ++x) *out++ = colours[x * step];
    }
}

bool CGradientFill::Draw(HDC dc, int x, int y, DWORD rop) const {
    if (direction_ == kNoGradient) return false;
    std::vector<DibColour> pixels(kTileSize * kTileSize);
    ForEachTile(area_, {kTileSize, kTileSize}, area_, [&](int left, int top) {
        const SIZE size{std::min<int>(kTileSize, area_.right - left), std::min<int>(kTileSize, area_.bottom - top)};
        FillTile(RectAt(left, top, size.cx, size.cy), pixels);
        DrawPixels(dc, RectAt(x + (left - area_.left), y + (top - area_.top), size.cx, size.cy), pixels, size, rop);
    });
    return true;
}

bool CGradientFill::DrawRect(HDC dc, const RECT& rect, const RECT* clip, int direction, Colours colours, DWORD rop) {
    if (!IsGradient(direction, colours) || IsRectEmpty(&rect)) return false;
    RECT visible = rect, deviceClip;
    if (clip) IntersectRect(&visible, &visible, clip);
    if (GetClipBox(dc, &deviceClip) != ERROR) IntersectRect(&visible, &visible, &deviceClip);
    // Nothing in view counts as success, since DrawShaped gives up at the first side that answers
    // false.
    if (IsRectEmpty(&visible)) return true;

    // A size that no int holds wraps to a negative one, which is refused.
    const auto from = [](LONG origin, LONG at) { return static_cast<int>(0u + at - origin); };
    // The visible part keeps its place in the whole: with rect from 100 to 300 and 150 to 200 in
    // view, the area is 50 to 100 of a width of 200.
    const RECT area =
        RectAt(from(rect.left, visible.left), from(rect.top, visible.top), Width(visible), Height(visible));
    CGradientFill fill;
    return fill.Build(direction, from(rect.left, rect.right), from(rect.top, rect.bottom), colours, &area) &&
           fill.Draw(dc, visible.left, visible.top, rop);
}

bool CGradientFill::DrawShaped(HDC dc, const RECT& rect, int shape, const RECT* clip, SIZE thickness, Colours colours,
                               int mode, DWORD rop) {
    constexpr int kUndefinedModes = 1000;
    if (shape != kFrameAroundRect) {
        thickness = {std::min<LONG>(thickness.cx, Width(rect) / 2), std::min<LONG>(thickness.cy, Height(rect) / 2)};
    }
    if (colours.size() < 2 || thickness.cx < 1 || thickness.cy < 1) return false;
    if (!HasOddDigit(mode, kFramePlain) || HasOddDigit(mode, kUndefinedModes)) return false;
    const RECT outer = shape == kFrameAroundRect ? Inflated(rect, thickness.cx, thickness.cy) : rect;
    const RECT inner = Inflated(outer, -thickness.cx, -thickness.cy);
    const std::vector<COLORREF> stops = FrameColours(colours, mode);

    const auto drawStrip = [&](LONG top, LONG bottom) {
        return DrawRect(dc, {outer.left, top, outer.right, bottom}, clip, kFromTop, stops, rop);
    };
    const auto drawBand = [&](LONG outside, LONG inside) {
        POINT corners[] = {{outside, outer.top}, {outside, outer.bottom}, {inside, inner.bottom}, {inside, inner.top}};
        // Clip regions are in device coordinates, while these corners are logical ones.
        LPtoDP(dc, corners, std::size(corners));
        const SavedDc saved(dc);
        ExtSelectClipRgn(dc, Region(CreatePolygonRgn(corners, std::size(corners), WINDING)), RGN_AND);
        const auto [left, right] = std::minmax(outside, inside);
        return DrawRect(dc, {left, outer.top, right, outer.bottom}, clip, kFromLeft, stops, rop);
    };
    // The strips come first and cover the corners too. The bands, clipped to trapezoids, then go
    // over them, which makes the mitres.
    return drawStrip(outer.top, inner.top) && drawStrip(inner.bottom, outer.bottom) &&
           drawBand(outer.left, inner.left) && drawBand(outer.right, inner.right);
}

void CGradientFill::Serialize(Archive& archive) {
    if (archive.IsLoading()) Reset();
    std::uint16_t magic = kSavedMagic;
    CGradientFill form = *this;
    archive(magic, form.direction_);
    RequireIntact(magic == kSavedMagic);
    if (form.direction_ == kNoGradient) return;

    std::uint32_t count = stops_.size();
    archive(form.width_, form.height_, count, form.area_);
    if (archive.IsLoading()) {
        // Checked before the resize, so that a damaged count cannot ask for a huge allocation: 40
        // bytes left allow 10 colours.
        RequireIntact(count <= archive.Reader().Remaining() / sizeof(COLORREF));
        form.stops_.resize(count);
    }
    for (COLORREF& stop : form.stops_) archive(stop);
    if (archive.IsLoading()) Build(form.direction_, form.width_, form.height_, form.stops_, &form.area_);
}

}  // namespace corl
