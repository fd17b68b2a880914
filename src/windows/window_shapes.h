// The outlines that the property 外形 gives a window.
#pragma once

#include "platform/handles.h"

namespace corl {

// Null for the plain rectangle.
Region WindowShapeRegion(int shape, int width, int height);

}  // namespace corl
