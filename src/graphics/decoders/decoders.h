// Picture files in memory to pixel blocks, in the layouts that PicKind describes. Nothing here needs Windows.
// A decoder throws DamagedData for a file that it refuses, and std::bad_alloc for one that memory cannot hold.
#pragma once

#include "corl/pictures.h"
#include "platform/bytes.h"

namespace corl {

struct DecodedPicture {
    PicKind kind;
    int width, height;
    Bytes block;
};

inline constexpr int kPicSignatureSize = 6;

PicKind DetectPicKind(ByteView file);

// Uncompressed and bottom-up, with 1, 4, 8 or 24 bits a pixel.
DecodedPicture DecodeBmp(ByteView file);
// One plane of 1 or 8 bits. What a cut file lacks stays zero.
DecodedPicture DecodePcx(ByteView file);
// A file that is cut within its scan data still has its full size.
DecodedPicture DecodeJpeg(ByteView file);
// The first image, whatever its offset and transparency.
DecodedPicture DecodeGif(ByteView file);

}  // namespace corl
