// Draws one page of a table, for the printer and for the preview alike.
#pragma once

#include "tabledata/grid/cell_painter.h"
#include "tabledata/printing/pagination.h"

namespace corl {

// What a grid shows at one moment. There is no source when the grid has none, or has itself gone.
struct PrintedTable {
    std::shared_ptr<CDataSource> source;
    COLORREF lineColour = 0, backColour = 0;
};

// Program code runs while the dialogs are open, so they ask again whenever it may have.
using PrintedGrid = std::function<PrintedTable()>;

struct PageTarget {
    HDC dc;  // prepared with SetDcZoom at this zoom
    int zoom;
    DrawMode mode;
    POINT printableCorner;
};

// Draws the rows and the number of a page of the layout. Only a preview is clipped to the body.
void PrintPage(const PageTarget& target, const PrintedTable& table, const PageLayout& layout, std::size_t page);

}  // namespace corl
