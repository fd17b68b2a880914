// Where a table's cells lie on a device. Each row and column is rounded to whole pixels before positions are added up,
// so that painting, hit tests and scrolling agree.
#pragma once

#include "tabledata/model/data_source.h"

namespace corl {

// No position or length is further from 0, so that a few of them can be added safely.
inline constexpr int kFarthestPixel = 1 << 26;

// Between the table's tenths of a millimetre and a device's pixels, in one direction.
struct PixelScale {
    int ToPixels(double units) const;
    int ToUnits(int pixels) const;

    double pixelsPerUnit = 1;
};

struct PixelScales {
    // Rows are measured downwards.
    PixelScale Along(Axis axis) const { return axis == Axis::Rows ? y : x; }

    PixelScale x, y;
};

// The pixels of the rows or columns from first up to, but without, end; at most the limit.
int MeasureSpan(const CDataSource& source, Axis axis, PixelScale scale, int first, int end, int limit = kFarthestPixel);

struct CellIndex {
    int& Along(Axis axis) { return axis == Axis::Rows ? row : col; }
    friend bool operator==(const CellIndex&, const CellIndex&) = default;

    int row = 0, col = 0;
};

// The merged block that holds a cell, or the cell alone. Nothing for a cell outside the table.
std::optional<CellRange> GetMergeArea(const CDataSource& source, int row, int col);

// A row or a column as a window shows it.
struct Band {
    int index, start, end;
};

// The rows or the columns of a window: a ruler, the fixed ones, then those from the first scrolled one on.
// It holds for the table as it is now. Only Reach() visits more of the table than the window can show.
class GridAxis {
public:
    struct View {
        PixelScale scale;
        int ruler;     // the pixels before the first band
        int length;    // of the window
        int position;  // how many are scrolled away
    };

    GridAxis(const CDataSource& source, Axis axis, const View& view);

    int Count() const { return count_; }
    int FixedCount() const { return fixedCount_; }
    int FirstScrolled() const { return fixedCount_ + view_.position; }
    int LastPosition() const { return std::max(count_ - fixedCount_ - 1, 0); }
    int RulerEnd() const { return view_.ruler; }
    int FixedEnd() const { return fixedEnd_; }
    int Measure(int first, int end) const { return MeasureSpan(source_, axis_, view_.scale, first, end); }
    // Where the last band ends.
    int Reach() const { return fixedEnd_ + Measure(FirstScrolled(), count_); }

    // How far the scrolled bands move when the position changes to this one; at most the window's length.
    int ShiftTo(int position) const;

    // In the order shown, those that touch the pixels from..to.
    std::vector<Band> Bands(int from, int to) const;
    std::optional<Band> BandAt(int pixel) const;

    // Where a band would start if all scrolled together. A place well outside the window stands for all beyond it.
    int ScrolledStart(int index) const;
    // The same, but a fixed band is where it is shown, and one that is scrolled away is at the end of the fixed ones.
    int ShownStart(int index) const;

    // The scroll position nearest to the given one at which a band is shown whole, or first if it is too large.
    int PositionShowing(int index, int position) const;

private:
    int Extent(int index) const { return Measure(index, index + 1); }

    const CDataSource& source_;
    Axis axis_;
    View view_;
    int count_, fixedCount_, fixedEnd_;
};

}  // namespace corl
