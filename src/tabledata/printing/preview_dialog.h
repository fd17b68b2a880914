// Shows a grid's table page by page as it will print.
#pragma once

#include "tabledata/printing/page_painter.h"

namespace corl {

// Covers the screen until the operator leaves it.
void PrintPreview(const PrintedGrid& grid);

}  // namespace corl
