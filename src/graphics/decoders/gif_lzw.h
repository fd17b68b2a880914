// The compression of GIF images.
#pragma once

#include "platform/bytes.h"

namespace corl {

// Fills the rows, one after the other, from an image's minimum code size and data, and leaves the reader behind the
// data's terminator. Throws DamagedData for an impossible code, or when the data runs out before the end code or the
// last pixel has come.
void ExpandGifData(ByteReader& reader, std::span<std::uint8_t* const> rows, int width);

}  // namespace corl
