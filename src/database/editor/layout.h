// Where the record editor's fields lie: in lines, on a grid of at most six columns. All in pixels.
#pragma once

#include <span>
#include <vector>

namespace corl {

struct FieldPlace {
    static constexpr int kNameGap = 6;

    int CellLeft() const { return x + nameWidth + kNameGap; }
    int CellRight() const { return CellLeft() + cellWidth; }

    int nameWidth = 0, cellWidth = 0;
    bool mayShrink = false;
    int x = 0, y = 0;
};

struct LayoutLimits {
    int maxWidth, maxHeight;
    int rowHeight;
    int nameColumnWidth;
};

struct FieldLayout {
    // The field in the line above or below that lies best for a move from a field; -1 when there is no such line.
    int FieldAbove(int field) const { return FieldInLine(field, -linePitch); }
    int FieldBelow(int field) const { return FieldInLine(field, linePitch); }

    std::vector<FieldPlace> places;
    int width = 0, height = 0;  // may exceed the limits
    int linePitch = 0;

private:
    int FieldInLine(int field, int distance) const;
};

// The least height of the frame around the fields. A record that fits it is laid out in one column.
inline constexpr int kLeastFrameHeight = 180;

// Takes the widths that the fields want, and uses the fewest columns with which they fit the height.
FieldLayout LayoutFields(std::vector<FieldPlace> fields, const LayoutLimits& limits);

}  // namespace corl
