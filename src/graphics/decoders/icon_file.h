// Finds one image in an icon or cursor file. Both functions throw DamagedData when there is no sound one.
#pragma once

#include "corl/pictures.h"
#include "platform/bytes.h"

namespace corl {

struct IconImage {
    PicKind kind;
    int width, height;  // 0 for a PNG image, which only the system reads
    std::uint16_t hotX, hotY;
    Bytes bytes;  // all that its header promises
};

// The first image of 16 colours or more that is 32 pixels wide (large) or 16; failing that, the last.
IconImage ChooseIconImage(ByteView file, bool large);

// The index is clamped to the file's images.
IconImage CursorImageAt(ByteView file, int index);

}  // namespace corl
