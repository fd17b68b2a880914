/*
 * Walks the blocks of a GIF file and turns each image into a block with a header, a palette of 256
 * colours and 8-bit rows, top row first. The constructor reads the screen size and the global
 * colours, and keeps a reader for all that follows. NextFrame then goes from block to block:
 * extensions update the control that applies to the next image, and an image descriptor leads to
 * the decompression. The position and the control carry over from call to call, so the order of
 * calls matters.
 */
#include "graphics/decoders/gif.h"

#include <exception>

#include "graphics/decoders/decoders.h"
#include "graphics/decoders/gif_lzw.h"

namespace corl {
namespace {

enum Block : std::uint8_t { kPadding = 0x00, kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B };
enum Label : std::uint8_t { kPlainText = 0x01, kGraphicControl = 0xF9, kComment = 0xFE, kApplication = 0xFF };

// Each with its size byte.
constexpr int kPlainTextHeadSize = 13, kApplicationHeadSize = 12;

constexpr int kHasColours = 0x80, kInterlaced = 0x40, kColourBits = 0x07;
constexpr int kHasTransparency = 0x01, kDisposalBits = 0x1C, kRestoreBackground = 0x08, kRestorePrevious = 0x0C;
constexpr int kMillisecondsPerDelayUnit = 10;

// Hosts find this much behind the rows of a GIF's block.
constexpr int kSpareSize = 24576;

ByteView TakeColours(ByteReader& reader, int flags) {
    // The low three bits give the table's size: 7 means 2 << 7 = 256 colours, or 768 bytes.
    // Without a table the view is empty.
    return flags & kHasColours ? reader.Take(std::uint64_t{3} * (2 << (flags & kColourBits))) : ByteView();
}

// The rows of an image in the order in which its data fills them.
std::vector<std::uint8_t*> RowsInFileOrder(GifFrame& frame, bool interlaced) {
    std::vector<std::uint8_t*> rows;
    const auto addPass = [&](int first, int step) {
        // The pointers lead into the frame's block, which must keep its size while they are in
        // use.
        for (int y = first; y < frame.height; y += step) rows.push_back(&frame.block[frame.RowOffset(y)]);
    };
    if (interlaced) {
        // Ten interlaced rows come in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        addPass(0, 8);
        for (const int step : {8, 4, 2}) addPass(step / 2, step);
    } else {
        addPass(0, 1);
    }
    return rows;
}

}  // namespace

GifReader::GifReader(ByteView file) {
    RequireIntact(DetectPicKind(file) == PicKind::Gif);
    ByteReader reader(file.subspan(kPicSignatureSize));
    width_ = reader.Read<std::uint16_t>();
    height_ = reader.Read<std::uint16_t>();
    const auto flags = reader.Read<std::uint8_t>();
    reader.Take(2);  // the background index and the aspect ratio
    globalColours_ = TakeColours(reader, flags);
    RequireIntact(!reader.AtEnd());
    // This reader starts at the first block, so that a seek to 0 in Rewind does not lead back to
    // the file's signature.
    blocks_ = ByteReader(reader.Rest());
}

std::optional<GifFrame> GifReader::NextFrame() try {
    // The disposal counts for one image only. It is cleared before the walk, since a control
    // extension on the way may set it again.
    control_.restoresCanvas = false;
    return WalkToFrame();
} catch (const std::exception&) {
    // Without this, the next call would go on from the middle of a damaged block.
    Rewind();
    return std::nullopt;
}

GifFrame GifReader::WalkToFrame() {
    // The walk may start behind the last image, so the first end it meets proves nothing. After
    // the second it has seen all blocks from the first one on, and there is no image.
    for (int rounds = 0; rounds < 2;) {
        const auto block = blocks_.Read<Block>();
        if (block == kImage) return DecodeImage();
        if (block == kExtension) {
            ReadExtension();
        } else {
            RequireIntact(block == kTrailer || block == kPadding);
            Rewind();
            ++rounds;
        }
    }
    throw DamagedData();
}

void GifReader::ReadExtension() {
    switch (blocks_.Read<Label>()) {
    // A control extension reads its own terminator, so it must not reach the loop below, which
    // skips sub-blocks up to an empty one.
    case kGraphicControl: return ReadControl();
    case kPlainText: blocks_.Take(kPlainTextHeadSize); break;
    case kApplication: blocks_.Take(kApplicationHeadSize); break;
    case kComment: break;
    default: throw DamagedData();
    }
    while (const auto length = blocks_.Read<std::uint8_t>()) blocks_.Take(length);
}

void GifReader::ReadControl() {
    blocks_.Take(1);  // the size
    const auto flags = blocks_.Read<std::uint8_t>();
    // The disposal is compared in place, without a shift: 2 appears as 0x08 and 3 as 0x0C.
    const int disposal = flags & kDisposalBits;
    control_.restoresCanvas = disposal == kRestoreBackground || disposal == kRestorePrevious;
    control_.delay = blocks_.Read<std::uint16_t>() * kMillisecondsPerDelayUnit;
    control_.transparentIndex = blocks_.Read<std::uint8_t>();
    // The index byte is there even when the flag is not set, so it is read first and then dropped.
    if (!(flags & kHasTransparency)) control_.transparentIndex.reset();
    blocks_.Take(1);  // the terminator
}

GifFrame GifReader::DecodeImage() {
    const auto [left, top, width, height] = blocks_.Read<std::array<std::uint16_t, 4>>();
    const auto flags = blocks_.Read<std::uint8_t>();
    const ByteView colours = flags & kHasColours ? TakeColours(blocks_, flags) : globalColours_;
    // An image needs colours of its own or global ones.
    RequireIntact(!colours.empty());

    GifFrame frame{left, top, width, height,
                   Bytes(BlockSize(DibStride(width, 8), height, sizeof(IndexedDibHead) + kSpareSize))};
    // The negative height says that the top row comes first.
    DibHeader header{.width = width, .height = -height, .bitCount = 8};
    header.coloursUsed = header.coloursImportant = kDibPaletteSize;
    StoreAs(frame.block.data(), IndexedDibHead{header, PaletteFromRgb(colours)});
    ExpandGifData(blocks_, RowsInFileOrder(frame, flags & kInterlaced), width);
    return frame;
}

DecodedPicture DecodeGif(ByteView file) {
    GifReader reader(file);
    std::optional<GifFrame> frame = reader.NextFrame();
    RequireIntact(frame.has_value());
    // The size given here is that of the logical screen; the image's own is in the header of its
    // block.
    return {PicKind::Gif, reader.Width(), reader.Height(), std::move(frame->block)};
}

}  // namespace corl
