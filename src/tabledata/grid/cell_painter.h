// Draws the cells of a data source on any device context at any scale. It needs no window.
#pragma once

#include "platform/gdi.h"
#include "tabledata/grid/geometry.h"

namespace corl {

// Only the screen shows fixed cells in grey and dotted lines; only the printer has lines wider than a pixel.
enum class DrawMode { Screen, Preview, Printer };

struct CellLook {
    DrawMode mode;
    COLORREF lineColour;
    COLORREF backColour;       // of the cells that have none of their own
    bool dottedLines = false;  // along the edges that have no border
};

// A cell owns its right and bottom lines. The left one exists only in column 0 and, on the screen, the top one only
// in row 0. Background and content belong to a merged block's first cell, which paints the whole block.
enum CellParts : unsigned {
    kPartContent = 1,
    kPartLeftEdge = 2,
    kPartTopEdge = 4,
    kPartRightEdge = 8,
    kPartBottomEdge = 16,
    kPartEdges = 30,
    kPartBackground = 32,
};

inline constexpr COLORREF kFixedCellColour = 0xC0C0C0;

// The scales of a context that was prepared with SetDcZoom.
PixelScales GetPixelScales(HDC dc);
PixelScales GetScreenScales(int zoom);

Font CreateCellFont(const CTableCell& cell, const PixelScales& scales);

// Takes its scale and origin from a context prepared with SetDcZoom. While the painter lives the context is mapped in
// pixels; afterwards it is as it was. Its clip region is respected.
class CellPainter {
public:
    CellPainter(HDC dc, const CDataSource& source, const CellLook& look);
    CellPainter(const CellPainter&) = delete;

    // The cell's top left corner is given in the logical units that the context had.
    void DrawCell(int x, int y, int row, int col, unsigned parts);

    // These take pixels. The rectangle of a merged block is that of all its cells.
    void DrawBackground(const RECT& rect, int row, int col);
    void DrawContent(const RECT& rect, int row, int col);
    void DrawCellBorders(const RECT& rect, int row, int col, unsigned parts);

private:
    RECT RectOf(POINT corner, const CellRange& cells) const;
    RECT InsideMargin(RECT rect, const CTableCell& cell) const;
    void DrawLine(HPEN pen, POINT from, POINT to);
    void DrawDiagonals(const RECT& rect, std::uint32_t flags);
    void DrawCellText(RECT rect, const CTableCell& cell);
    void SelectFontOf(const CTableCell& cell);

    HDC dc_;
    const CDataSource& source_;
    CellLook look_;
    bool autoLines_;
    PixelScales scales_;
    POINT logicalOrigin_{}, pixelOrigin_{};
    Pen solidPen_, dottedPen_;
    Font font_;
    LOGFONTA fontRecord_{};
    SavedDc saved_;  // last, so that the pens and the font have left the context when they end
};

}  // namespace corl
