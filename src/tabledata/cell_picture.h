#pragma once

#include "graphics/picture.h"
#include "tabledata/model/cell.h"

namespace corl {

// The picture that a cell holds or names; null when it has none that loads. The contents asked for most recently are
// not decoded again, even if that failed. A file is read each time, since it may have changed.
std::shared_ptr<const Picture> GetPicture(const CTableCell& cell);

}  // namespace corl
