// Paints what a grid's window shows.
#pragma once

#include "tabledata/grid/cell_painter.h"
#include "tabledata/grid/selection.h"

namespace corl {

struct TableView {
    const CDataSource& source;
    GridAxis rows, cols;
    PixelScales scales;
    CellLook look;
    GridRange selection;
};

// The width of the row ruler and the height of the column ruler, in tenths of a millimetre.
CellSize GetRulerSize();

// The grid lines around the selected block, in pixels; the frame lies just inside them.
RECT SelectionRect(const GridAxis& rows, const GridAxis& cols, const GridRange& selection);

// Paints every pixel of the clip box, and fills none of them twice. The context was prepared with SetDcZoom.
void PaintTableView(HDC dc, const RECT& clipBox, const TableView& view);

}  // namespace corl
