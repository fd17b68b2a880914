// Tables measure everything in tenths of a millimetre.
#pragma once

#include "platform/gdi.h"
#include "tabledata/model/provider.h"

namespace corl {

// Zooms are in thousandths.
inline constexpr int kNaturalZoom = 1000;

// Makes one logical unit a tenth of a millimetre times the zoom, with y growing downwards.
void SetDcZoom(HDC dc, int zoomX = kNaturalZoom, int zoomY = kNaturalZoom);

// A half-width character of the default font, as the screen shows it.
CellSize GetDefaultCellUnit();
// What new columns and rows measure.
CellSize GetDefaultCellSize();

}  // namespace corl
