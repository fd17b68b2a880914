// The parts of the grid that need no window.
#include <gtest/gtest.h>

#include "support/pictures.h"
#include "tabledata/grid/cell_painter.h"
#include "tabledata/grid/grid_edit.h"
#include "tabledata/model/mem_provider.h"

namespace corl::test {
namespace {

// One unit is one pixel on a surface that is not mapped.
class GridCells : public testing::Test {
protected:
    // Two by two cells of 4 x 2 pixels cover 8 x 4. The 9 x 5 surfaces used below have one pixel
    // more each way for the closing border lines.
    GridCells() {
        table.SetProvider(std::make_shared<CMemTableProvider>(CellSize{4, 2}));
        table.SetSize(2, 2);
    }

    Drawing Draw(SIZE size, DrawMode mode, std::initializer_list<unsigned> passes) {
        const Surface surface(size.cx, size.cy);
        CellPainter painter(surface, table, {mode, kRed, kWhite, true});
        // Each pass covers the whole table before the next one starts, so no cell's background can
        // paint over an edge its neighbour has drawn.
        for (const unsigned parts : passes) {
            ForEachCell({0, 0, table.GetRowCount(), table.GetColCount()},
                        [&](int row, int col) { painter.DrawCell(col * 4, row * 2, row, col, parts); });
        }
        return surface.Read();
    }

    CDataSource table;
};

TEST_F(GridCells, PicturesArePlacedByTheirAlignment) {
    using enum CellAlignment;
    // Alignment, picture and the resulting 5 x 2 cell, with rows split by slashes. ShrunkToFit
    // never enlarges: one pixel stays one, at x = (5 - 1) / 2 = 2. ScaledToFit makes it 2 x 2, as
    // the height of 2 is the limit. A tile of 1 x 5 scaled to height 2 would be 1 * 2 / 5 = 0
    // wide, so nothing is drawn.
    const std::tuple<CellAlignment, const char*, const char*> cases[] = {
        {TopLeft, "RG", "RG.../....."},
        {BottomRight, "RG", "...../...RG"},
        {TopCentre, "RGB", ".RGB./....."},
        {TopLeft, "RRRRRG/RRRRRG/GGGGGG", "RRRRR/RRRRR"},
        {Stretched, "B", "BBBBB/BBBBB"},
        {ShrunkToFit, "B", "..B../....."},
        {ShrunkToFit, "BBBB/BBBB/BBBB/BBBB", ".BB../.BB.."},
        {ScaledToFit, "B", ".BB../.BB.."},
        {Tiled, "RG", "RGRGR/RGRGR"},
        {ScaledAndTiled, "R/G", "RRRRR/GGGGG"},
        {ScaledAndTiled, "R/R/R/R/R", "...../....."},  // its tile has no width
    };
    table.SetSize(1, 1);
    table.SetColWidths(0, 1, 5);
    for (const auto& [alignment, picture, expected] : cases) {
        table.FormatRange({}, [&](CTableCell& cell) {
            cell.SetContentKind(ContentKind::PictureData);
            cell.SetField(kCellAlignment, static_cast<int>(alignment));
            // A margin would take pixels from the five by two that the expected pictures fill.
            cell.SetMargin(0);
            cell.SetData(BmpFileOf(picture));
        });
        EXPECT_EQ(Draw({5, 2}, DrawMode::Screen, {kPartContent}), expected) << static_cast<int>(alignment);
    }
}

TEST_F(GridCells, APageShowsOwnColoursAndBordersButNoLinesInsideAMergedBlock) {
    table.SetFixedRowCount(1);
    table.Merge({0, 0, 1, 2});
    table.FormatRange({}, [](CTableCell& cell) { cell.backColour = kGreen; });
    // On the screen the fixed row is not painted in its own green; in the preview it is.
    EXPECT_EQ(Draw({9, 1}, DrawMode::Screen, {kPartBackground}), "????????.");
    EXPECT_EQ(Draw({9, 5}, DrawMode::Preview, {kPartBackground, kPartEdges}),
              "GGGGGGGG./GGGGGGGG./WWWWWWWW./WWWWWWWW./.........");
    // The second line has no R at x = 4, inside the merged block, while the fourth has one between
    // its two separate cells.
    const Drawing ruled = "RRRRRRRRR/RGGGGGGGR/RRRRRRRRR/RWWWRWWWR/RRRRRRRRR";
    table.SetBorders({0, 0, 2, 2}, kLineBox | kLineInnerHorizontal | kLineInnerVertical, false);
    EXPECT_EQ(Draw({9, 5}, DrawMode::Preview, {kPartBackground, kPartEdges}), ruled);
    table.SetBorders({0, 0, 2, 2}, kLineBox, true);
    CPrintSetup setup;
    // With this set, the preview shows the full ruling again after the call above that passed only
    // kLineBox.
    setup.AutoAddLine = 1;
    table.SetPrintSetup(setup);
    EXPECT_EQ(Draw({9, 5}, DrawMode::Preview, {kPartBackground, kPartEdges}), ruled);
}

TEST_F(GridCells, PositionsAddUpRoundedExtents) {
    table.SetSize(10, 1);
    // Each row is rounded by itself: 2 * 0.2 = 0.4 gives 0 pixels, so ten rows measure 0 and not
    // 4.
    EXPECT_EQ(MeasureSpan(table, Axis::Rows, {0.2}, 0, 10), 0);
    table.SetFixedRowCount(1);
    table.SetRowHeights(8, 1, 100);
    // A row takes 2 * 4.8 = 9.6, rounded to 10 pixels. After the ruler of 5 the fixed row lies at
    // 5 to 15, and at position 2 row 3 is the first one below it. Row 2 would start at 5, under
    // the fixed row, so its shown start is moved to 15.
    const GridAxis rows(table, Axis::Rows, {.scale = {4.8}, .ruler = 5, .length = 50, .position = 2});
    EXPECT_EQ(rows.LastPosition(), 8);
    EXPECT_EQ(rows.BandAt(14)->index, 0);
    EXPECT_EQ(rows.BandAt(15)->index, 3);
    EXPECT_EQ(rows.ScrolledStart(2), 5);
    EXPECT_EQ(rows.ShownStart(2), 15);
    // Row 5 ends at 45 and is already visible at position 2. Row 6 would end at 55, past the
    // length of 50, so one more step is needed. Row 8 is taller than the view and is brought to
    // its start.
    for (const auto& [row, position] : {std::pair{1, 0}, {5, 2}, {6, 3}, {8, 7}, {9, 8}}) {
        EXPECT_EQ(rows.PositionShowing(row, 2), position) << row;
    }
}

// A shape is the number of lines and the widest line in bytes. A word longer than the limit is
// split, and a line break at the end opens another line. Two-byte characters stay whole, so a
// limit of 5 holds two of them: five characters take 3 lines of at most 4 bytes.
TEST(GridEditorText, WrapsAtSpacesAndNeverInsideACharacter) {
    const std::pair<const char*, TextShape> cases[] = {
        {"", {1, 0}},       {"ab\r\n", {2, 2}},   {"abcde", {1, 5}},
        {"abcdef", {2, 5}}, {"ab cdefg", {2, 5}}, {"中文字符集", {3, 4}},
    };
    for (const auto& [text, shape] : cases) EXPECT_EQ(WrapText(text, 5), shape) << text;
}

}  // namespace
}  // namespace corl::test
