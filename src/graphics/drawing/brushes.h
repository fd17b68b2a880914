// The brushes that a program can choose.
#pragma once

#include "frame/property.h"

namespace corl {

enum BrushType : int { kHollowBrush, kSolidBrush, kFirstHatchBrush, kFirstPatternBrush = 8, kLastBrush = 55 };

// Null for an unknown type. A pattern ignores the colour: it paints in the context's text and background colours.
Brush CreateBrushByStyle(int type, COLORREF colour);

// The pick list of all types.
PropertyKind BrushKind();

}  // namespace corl
