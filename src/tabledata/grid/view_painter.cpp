/*
 * Paints a TableView from back to front. ViewPainter finds the visible bands of rows and columns
 * once, when it is constructed, and each later step walks them. Paint fills the surroundings, then
 * the cells in four panes (fixed or scrolled, by row and by column), then the rulers or the lines
 * of scrolled-away cells, the grid lines and the selection frame. The order counts, because later
 * steps draw over the edges of earlier ones and each pane leaves its clip region behind.
 */
#include "tabledata/grid/view_painter.h"

#include <algorithm>

#include "tabledata/metrics.h"

namespace corl {
namespace {

constexpr int kFrameWidth = 2;

// The rulers are lettered as a new cell is.
Font CreateHeaderFont(const PixelScales& scales) { return CreateCellFont(CTableCell(), scales); }

// The text is measured at natural zoom and turned back into tenths of a millimetre, so that a
// layout can scale the result to its own zoom.
CellSize MeasureRulers() {
    constexpr std::string_view kSample = "ABCDEFGH";
    constexpr int kPadding = 18;
    const ClientDc screen;
    const PixelScales scales = GetScreenScales(kNaturalZoom);
    const Font font = CreateHeaderFont(scales);
    const Selected selected(screen, font);
    SIZE size{};
    GetTextExtentPoint32A(screen, kSample.data(), kSample.size(), &size);
    return {scales.x.ToUnits(size.cx) + kPadding, scales.y.ToUnits(size.cy) + kPadding};
}

// Polyline leaves out the last point, so a closed shape must repeat its first corner. Stock pens
// are never deleted, so the pen may stay selected afterwards.
void DrawLines(HDC dc, int stockPen, std::initializer_list<POINT> corners) {
    SelectObject(dc, GetStockObject(stockPen));
    Polyline(dc, corners.begin(), corners.size());
}

RECT RectOf(const Band& row, const Band& col) { return {col.start, row.start, col.end, row.end}; }

bool Holds(const CellRange& block, int row, int col) {
    return row >= block.row && row < block.EndRow() && col >= block.col && col < block.EndCol();
}

class ViewPainter {
public:
    ViewPainter(HDC dc, const RECT& clipBox, const TableView& view)
        : dc_(dc),
          clipBox_(clipBox),
          view_(view),
          cells_(dc, view.source, view.look),
          rows_(view.rows.Bands(clipBox.top, clipBox.bottom)),
          cols_(view.cols.Bands(clipBox.left, clipBox.right)) {}

    // A line lies on the first pixel of the next cell, so all backgrounds come first.
    void Paint() {
        FillAroundCells();
        for (const bool fixedRows : {true, false}) {
            for (const bool fixedCols : {true, false}) PaintPane(fixedRows, fixedCols);
        }
        // Rulers and lines reach across the panes, so the last pane's clip must go first. The
        // update region of a window being painted is kept apart from it and still limits the
        // drawing.
        SelectClipRgn(dc_, nullptr);
        HasRulers() ? DrawRulers() : DrawScrolledAwayLines();
        DrawCellLines();
        // A selection can be invalid, for instance when its corner is on a fixed row; it then gets
        // no frame.
        if (IsSelectionValid(view_.source, view_.selection)) DrawSelectionFrame();
    }

private:
    bool HasRulers() const { return view_.rows.RulerEnd() > 0; }

    // An update region is often two thin strips far apart.
    bool NeedsPainting(RECT rect) const {
        // A cell's right and bottom lines lie one pixel outside its rectangle. Without the extra
        // pixel, an update that touches just such a line would leave it undrawn.
        ++rect.right, ++rect.bottom;
        return RectVisible(dc_, &rect);
    }

    void ClipToPane(bool fixedRows, bool fixedCols) {
        const GridAxis &rows = view_.rows, &cols = view_.cols;
        // IntersectClipRect can only shrink the region, so the previous pane's clip has to be
        // removed before this one is set.
        SelectClipRgn(dc_, nullptr);
        IntersectClipRect(dc_, fixedCols ? cols.RulerEnd() : cols.FixedEnd(),
                          fixedRows ? rows.RulerEnd() : rows.FixedEnd(),
                          fixedCols ? cols.FixedEnd() : std::max<int>(clipBox_.right, cols.FixedEnd()),
                          fixedRows ? rows.FixedEnd() : std::max<int>(clipBox_.bottom, rows.FixedEnd()));
    }

    void FillAroundCells() {
        const int right = view_.cols.ShownStart(view_.cols.Count()), bottom = view_.rows.ShownStart(view_.rows.Count());
        const auto fill = [&](RECT rect, COLORREF colour) {
            if (IntersectRect(&rect, &rect, &clipBox_)) FillSolid(dc_, rect, colour);
        };
        // The four rectangles do not overlap: column ruler, row ruler, the rest to the right, the
        // rest below. Without rulers the first two are empty, and IntersectRect then reports
        // nothing to fill.
        fill({0, 0, right, view_.rows.RulerEnd()}, kFixedCellColour);
        fill({0, view_.rows.RulerEnd(), view_.cols.RulerEnd(), bottom}, kFixedCellColour);
        fill({right, 0, clipBox_.right, bottom}, view_.look.backColour);
        fill({0, bottom, clipBox_.right, clipBox_.bottom}, view_.look.backColour);
    }

    // Each pane paints its own share of a merged block.
    void PaintPane(bool fixedRows, bool fixedCols) {
        ClipToPane(fixedRows, fixedCols);
        // Blocks already done in this pane. Without the list, a merged block would be painted
        // again for each of its visible cells.
        std::vector<CellRange> painted;
        for (const Band& row : rows_) {
            if ((row.index < view_.rows.FixedCount()) != fixedRows) continue;
            // Rows come in ascending order, so a block that ended above this row can't hold a
            // later cell.
            std::erase_if(painted, [&](const CellRange& block) { return block.EndRow() <= row.index; });
            for (const Band& col : cols_) {
                if ((col.index < view_.cols.FixedCount()) != fixedCols || !NeedsPainting(RectOf(row, col))) continue;
                const auto holdsCell = [&](const CellRange& block) { return Holds(block, row.index, col.index); };
                if (std::ranges::none_of(painted, holdsCell)) painted.push_back(PaintBlockAt(row, col));
            }
        }
    }

    CellRange PaintBlockAt(const Band& row, const Band& col) {
        const CellRange alone{row.index, col.index};
        CellRange block = GetMergeArea(view_.source, row.index, col.index).value_or(alone);
        if (!Holds(block, row.index, col.index)) block = alone;  // its joins are damaged
        // The rectangle grows outwards from the visible cell, so the block may begin in columns
        // that are scrolled away. For columns 2 to 4, each 50 wide and met at column 3 from 100 to
        // 150, it runs from 50 to 200.
        const RECT rect{col.start - view_.cols.Measure(block.col, col.index),
                        row.start - view_.rows.Measure(block.row, row.index),
                        col.end + view_.cols.Measure(col.index + 1, block.EndCol()),
                        row.end + view_.rows.Measure(row.index + 1, block.EndRow())};
        cells_.DrawBackground(rect, block.row, block.col);
        cells_.DrawContent(rect, block.row, block.col);
        return block;
    }

    void DrawRulerBox(const RECT& box) {
        const auto [left, top, right, bottom] = box;
        // White above and to the left, black below and to the right make the box look raised.
        // Since each polyline omits its end, the top right corner is black and the bottom left one
        // white.
        DrawLines(dc_, WHITE_PEN, {{left, bottom}, {left, top}, {right, top}});
        DrawLines(dc_, BLACK_PEN, {{right, top}, {right, bottom}, {left, bottom}});
    }

    void DrawLabel(RECT box, const std::string& text) {
        DrawTextA(dc_, text.data(), text.size(), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    void DrawRulers() {
        const Font font = CreateHeaderFont(view_.scales);
        const Selected selected(dc_, font);
        SetTextColor(dc_, 0);
        const int width = view_.cols.RulerEnd(), height = view_.rows.RulerEnd();
        DrawRulerBox({0, 0, width, height});
        for (const auto& [col, left, right] : cols_) {
            if (!NeedsPainting({left, 0, right, height})) continue;
            DrawLabel({left, 0, right, height}, view_.source.GetColumnName(col));
            // The previous box has its black line on this band's first pixel; starting one further
            // on leaves it standing.
            DrawRulerBox({left + 1, 0, right, height});
        }
        for (const auto& [row, top, bottom] : rows_) {
            if (!NeedsPainting({0, top, width, bottom})) continue;
            DrawRulerBox({0, top + 1, width, bottom});
            DrawLabel({0, top, width, bottom}, std::to_string(row + 1));
        }
    }

    // The window's top and left edges show the lines of the row and the column that went out there.
    void DrawScrolledAwayLines() {
        // With row 7 the first one shown, this is row 6. Unscrolled it is -1 and nothing is drawn.
        // Fixed rows make the step needless, as their own bottom line is in view.
        const int lastRow = view_.rows.FirstScrolled() - 1, lastCol = view_.cols.FirstScrolled() - 1;
        if (view_.rows.FixedCount() == 0 && lastRow >= 0) {
            for (const Band& col : cols_) cells_.DrawCellBorders(RectOf({}, col), lastRow, col.index, kPartBottomEdge);
        }
        if (view_.cols.FixedCount() == 0 && lastCol >= 0) {
            for (const Band& row : rows_) cells_.DrawCellBorders(RectOf(row, {}), row.index, lastCol, kPartRightEdge);
        }
    }

    void DrawCellLines() {
        // Beside rulers, the left and top sides of a cell already have the line of the ruler or of
        // the cell before.
        const unsigned edges = HasRulers() ? kPartRightEdge | kPartBottomEdge : kPartEdges;
        for (const Band& row : rows_) {
            for (const Band& col : cols_) {
                const RECT rect = RectOf(row, col);
                if (NeedsPainting(rect)) cells_.DrawCellBorders(rect, row.index, col.index, edges);
            }
        }
    }

    void DrawSelectionFrame() {
        RECT frame = SelectionRect(view_.rows, view_.cols, view_.selection);
        if (IsRectEmpty(&frame)) return;
        // Keeps the frame off the fixed cells and the rulers when the selected block is partly
        // scrolled away.
        ClipToPane(false, false);
        for (int line = 0; line < kFrameWidth; ++line) {
            // Shrinking comes before drawing, so the grid lines stay uncovered: edges at 100 and
            // 200 give lines at 101 and 199, then at 102 and 198.
            InflateRect(&frame, -1, -1);
            const auto [left, top, right, bottom] = frame;
            DrawLines(dc_, BLACK_PEN, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
        }
    }

    HDC dc_;
    RECT clipBox_;
    // Held by reference, so the view must outlive the painter; PaintTableView finishes both within
    // its own call.
    const TableView& view_;
    CellPainter cells_;
    std::vector<Band> rows_, cols_;
};

}  // namespace

CellSize GetRulerSize() {
    static const CellSize size = MeasureRulers();
    return size;
}

RECT SelectionRect(const GridAxis& rows, const GridAxis& cols, const GridRange& selection) {
    const CellRange block = selection.Block();
    return {cols.ScrolledStart(block.col), rows.ScrolledStart(block.row), cols.ScrolledStart(block.EndCol()),
            rows.ScrolledStart(block.EndRow())};
}

void PaintTableView(HDC dc, const RECT& clipBox, const TableView& view) { ViewPainter(dc, clipBox, view).Paint(); }

}  // namespace corl
