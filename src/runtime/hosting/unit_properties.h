// Windows, units, menu items and their properties as containers. `items` are those of a resolved designation.
#pragma once

#include "runtime/image/image.h"

namespace corl {

// The items follow a window's ID.
Value ReadWindowContainer(CProgramImage& image, Id windowId, ByteView items);
void WriteWindowContainer(CProgramImage& image, Id windowId, ByteView items, Value value);

// The items begin with the number of a property.
Value ReadUnitProperty(CProgramImage& image, UnitRef unit, ByteView items);
void WriteUnitProperty(CProgramImage& image, UnitRef unit, ByteView items, Value value);

}  // namespace corl
