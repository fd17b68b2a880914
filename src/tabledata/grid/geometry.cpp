#include "tabledata/grid/geometry.h"

#include <algorithm>
#include <cmath>

namespace corl {
namespace {

// More than anything that is drawn around a band's edge.
constexpr int kWellOutside = 16;

int Rounded(double value) {
    return static_cast<int>(std::floor(std::clamp<double>(value, -kFarthestPixel, kFarthestPixel) + 0.5));
}

}  // namespace

int PixelScale::ToPixels(double units) const { return Rounded(units * pixelsPerUnit); }

int PixelScale::ToUnits(int pixels) const { return Rounded(pixels / pixelsPerUnit); }

int MeasureSpan(const CDataSource& source, Axis axis, PixelScale scale, int first, int end, int limit) {
    int pixels = 0;
    for (int index = first; index < end && pixels < limit; ++index) {
        pixels +=
            scale.ToPixels(std::max(axis == Axis::Rows ? source.GetRowHeight(index) : source.GetColWidth(index), 0));
    }
    return std::min(pixels, limit);
}

std::optional<CellRange> GetMergeArea(const CDataSource& source, int row, int col) {
    if (!source.IsValidCell(row, col)) return std::nullopt;
    if (!(source.GetCellFlags(row, col) & kCellJoins)) return CellRange{row, col};
    // A loaded table may have joins that lead out of it.
    while (col > 0 && source.GetCellFlags(row, col) & kCellJoinedLeft) --col;
    while (row > 0 && source.GetCellFlags(row, col) & kCellJoinedAbove) --row;
    int lastRow = row, lastCol = col;
    while (source.GetCellFlags(row, lastCol) & kCellJoinedRight && source.IsValidColumn(lastCol + 1)) ++lastCol;
    while (source.GetCellFlags(lastRow, lastCol) & kCellJoinedBelow && source.IsValidRow(lastRow + 1)) ++lastRow;
    return CellRange{row, col, lastRow - row + 1, lastCol - col + 1};
}

GridAxis::GridAxis(const CDataSource& source, Axis axis, const View& view)
    : source_(source),
      axis_(axis),
      view_(view),
      count_(source.GetCount(axis)),
      fixedCount_(axis == Axis::Rows ? source.GetFixedRowCount() : source.GetFixedColCount()),
      fixedEnd_(view.ruler + Measure(0, fixedCount_)) {}

int GridAxis::ShiftTo(int position) const {
    const auto [from, to] = std::minmax(position, view_.position);
    const int distance = MeasureSpan(source_, axis_, view_.scale, fixedCount_ + from, fixedCount_ + to, view_.length);
    return position > view_.position ? -distance : distance;
}

std::vector<Band> GridAxis::Bands(int from, int to) const {
    std::vector<Band> bands;
    for (int index = 0, start = view_.ruler; start <= to; ++index) {
        if (index == fixedCount_) index = FirstScrolled();
        if (index >= count_) break;
        const int end = start + Extent(index);
        if (end >= from) bands.push_back({index, start, end});
        start = end;
    }
    return bands;
}

std::optional<Band> GridAxis::BandAt(int pixel) const {
    const std::vector<Band> bands = Bands(pixel + 1, pixel);
    return bands.empty() ? std::nullopt : std::optional(bands.front());
}

int GridAxis::ScrolledStart(int index) const {
    int at = FirstScrolled(), start = fixedEnd_;
    while (at > index && start > -kWellOutside) start -= Extent(--at);
    while (at < std::min(index, count_) && start < view_.length + kWellOutside) start += Extent(at++);
    return std::clamp(start, -kWellOutside, view_.length + kWellOutside);
}

int GridAxis::ShownStart(int index) const {
    return index < fixedCount_ ? view_.ruler + Measure(0, index) : ScrolledStart(std::max(index, FirstScrolled()));
}

int GridAxis::PositionShowing(int index, int position) const {
    const int shownFirst = fixedCount_ + position;
    if (index <= shownFirst) return std::max(index - fixedCount_, 0);
    int first = index, room = view_.length - fixedEnd_ - Extent(index);
    while (first > shownFirst && (room -= Extent(first - 1)) >= 0) --first;
    return first - fixedCount_;
}

}  // namespace corl
