/*
 * Times two picture jobs and reports each beside a yardstick. One photograph is compressed to a
 * JPEG in memory before the clock starts, and both DecodeJpeg and a plain libjpeg loop then decode
 * those same bytes. The region job builds a bitmap outside the timed part and times the call that
 * turns it into a region, at 1024 x 1024 and at 512 x 512, so that the growth over four times the
 * pixels shows.
 */
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "bench.h"
#include "graphics/decoders/decoders.h"
#include "graphics/picture.h"

namespace corl::bench {
namespace {

constexpr unsigned kWidth = 2400, kHeight = 1600, kRowSize = kWidth * 3;

Bytes Photograph() {
    jpeg_error_mgr errors;
    jpeg_compress_struct writer{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    // The output is read from this buffer, so the compressed picture has to fit in it; it has the
    // raw picture's size, 11,520,000 bytes.
    Bytes file(kRowSize * kHeight), row(kRowSize);
    unsigned char* start = file.data();
    unsigned long size = file.size();
    jpeg_mem_dest(&writer, &start, &size);
    writer.image_width = kWidth;
    writer.image_height = kHeight;
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writer);
    jpeg_start_compress(&writer, TRUE);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kRowSize; ++x) row[x] = x * y / 256 + x % 3 * 80;
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&writer, &line, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    // The compressed length is in `size` once jpeg_finish_compress has flushed the last bytes.
    file.resize(size);
    return file;
}

void DecodeWithLibjpeg(ByteView file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct reader{};
    reader.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, file.data(), file.size());
    jpeg_read_header(&reader, TRUE);
    jpeg_start_decompress(&reader);
    const auto pixels = std::make_unique_for_overwrite<JSAMPLE[]>(kRowSize * kHeight);
    for (JSAMPROW line = pixels.get(); reader.output_scanline < kHeight; line += kRowSize)
        jpeg_read_scanlines(&reader, &line, 1);
    jpeg_finish_decompress(&reader);
    jpeg_destroy_decompress(&reader);
}

// The region of a square picture whose rows are runs of three opaque and three transparent pixels.
double TimeOfRegion(int side) {
    // A COLORREF keeps blue in its third byte, a 32-bit pixel in its lowest, so this equals the
    // pixel 0x0000FF below.
    constexpr COLORREF kTransparent = RGB(0, 0, 255);
    std::vector<std::uint32_t> pixels(side * side);
    // In row 0, columns 0 to 2 come out green and 3 to 5 blue; row 1 starts with blue.
    for (int i = 0; i < side * side; ++i)
        pixels[i] = (i % side / 3 + i / side) % 2 ? 0x0000FF : 0x00FF00;  // blue or green
    const Bitmap bitmap(CreateBitmap(side, side, 1, 32, pixels.data()));
    return MedianTime([&] {
        if (!CreateRegionFromBitmap(bitmap, kTransparent)) throw std::logic_error("no region");
    });
}

const Benchmark pictures("pictures", [] {
    const Bytes file = Photograph();
    Report("decode a JPEG of 2400 x 1600", MedianTime([&] { DecodeJpeg(file); }), "libjpeg-turbo",
           MedianTime([&] { DecodeWithLibjpeg(file); }), 1.3);
    Report("the region of a picture of 1024 x 1024", TimeOfRegion(1024), "512 x 512", TimeOfRegion(512), 5);
});

}  // namespace
}  // namespace corl::bench
