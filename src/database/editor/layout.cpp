/*
 * Arranges fields, each a name followed by a cell, from left to right in lines of equal pitch.
 * LayoutFields starts with a low column count and refills all lines with one more column until the
 * height fits or the grid's limit is reached. Only then does it align the names and shrink cells,
 * which changes widths but not positions. FieldInLine later relies on the fields of a line sharing
 * exactly the same y.
 */
#include "database/editor/layout.h"

#include <algorithm>
#include <map>

namespace corl {
namespace {

constexpr int kColumns = 6, kLineGap = 5, kFieldGap = 12;

// Rounds up for values from 0: 201 by 100 gives 3.
int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

int FewestColumns(const FieldLayout& layout, int columnWidth) {
    constexpr int kMargins = 21;
    // Five fields at a pitch of 25 need 125 + 21 = 146, which is below 180, so one column will do.
    // Otherwise the widest field sets the start: 250 wide on columns of 100 gives 3.
    if (std::ssize(layout.places) * layout.linePitch + kMargins < kLeastFrameHeight) return 1;
    int widest = 0;
    for (const FieldPlace& place : layout.places) widest = std::max(widest, place.CellRight() - place.x);
    return std::min(DivideUp(widest, columnWidth), kColumns);
}

// Answers the top of the last line.
int FillLines(FieldLayout& layout, int columns, int columnWidth, int nameColumnWidth) {
    int x = 0, y = 0;
    for (FieldPlace& place : layout.places) {
        const int width = std::max(place.nameWidth, nameColumnWidth) + FieldPlace::kNameGap + place.cellWidth;
        // A field at the start of a line is never wrapped, so one that is too wide gets a line to
        // itself.
        if (x > 0 && x + width > columns * columnWidth) {
            x = 0;
            y += layout.linePitch;
        }
        place.x = x;
        place.y = y;
        // The next field starts on a column boundary: 0 + 250 + 12 on columns of 100 gives 300.
        x = DivideUp(x + width + kFieldGap, columnWidth) * columnWidth;
    }
    return y;
}

// Lines up the cells of fields that start at the same x. Names of 40, 70 and 100 with a name
// column of 80 get 80, 80 and 100. FillLines has already reserved this width, so no cell is pushed
// into its neighbour.
void AlignCells(std::span<FieldPlace> places, int nameColumnWidth) {
    std::map<int, int> widestAt;
    for (const FieldPlace& place : places) widestAt[place.x] = std::max(widestAt[place.x], place.nameWidth);
    for (FieldPlace& place : places) {
        place.nameWidth = std::max(place.nameWidth, std::min(widestAt[place.x], nameColumnWidth));
    }
}

void Shrink(FieldPlace& place, const LayoutLimits& limits) {
    constexpr int kLeastExtraWidth = 30;
    // A cell with too little room keeps its full width, and the layout then exceeds maxWidth.
    const int room = limits.maxWidth - place.CellLeft();
    if (room > limits.nameColumnWidth + kLeastExtraWidth) place.cellWidth = std::min(place.cellWidth, room);
}

}  // namespace

FieldLayout LayoutFields(std::vector<FieldPlace> fields, const LayoutLimits& limits) {
    FieldLayout layout{std::move(fields), 0, 0, limits.rowHeight + kLineGap};
    // At least 1, because DivideUp divides by it.
    const int columnWidth = std::max(limits.maxWidth / kColumns, 1);
    for (int columns = FewestColumns(layout, columnWidth);; ++columns) {
        const int lastLine = FillLines(layout, columns, columnWidth, limits.nameColumnWidth);
        layout.height = lastLine + layout.linePitch;
        // The gap below the last line doesn't count against the height.
        if (lastLine + limits.rowHeight <= limits.maxHeight || columns == kColumns) break;
    }
    // Must precede Shrink, whose room depends on the final name widths.
    AlignCells(layout.places, limits.nameColumnWidth);
    for (FieldPlace& place : layout.places) {
        if (place.mayShrink) Shrink(place, limits);
        layout.width = std::max(layout.width, place.CellRight());
    }
    return layout;
}

int FieldLayout::FieldInLine(int field, int distance) const {
    const FieldPlace& from = places[field];
    int first = -1;
    for (int index = 0; index < std::ssize(places); ++index) {
        const FieldPlace& place = places[index];
        if (place.y != from.y + distance) continue;
        // The first cell that overlaps the starting cell horizontally wins; otherwise the line's
        // first field does. From a cell at 100 to 200, one at 150 to 250 matches but one that
        // begins at 200 doesn't.
        if (place.CellLeft() < from.CellRight() && from.CellLeft() < place.CellRight()) return index;
        if (first < 0) first = index;
    }
    return first;
}

}  // namespace corl
