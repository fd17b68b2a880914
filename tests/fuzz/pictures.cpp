// Every picture decoder, and the composing of animations, on any bytes.
// sources: src/graphics/decoders/*.cpp
// libraries: -ljpeg
// packages: libjpeg62-turbo-dev
#include <cstdlib>
#include <new>

#include "graphics/decoders/decoders.h"
#include "graphics/decoders/gif.h"
#include "graphics/decoders/icon_file.h"
#include "platform/scope.h"

using namespace corl;

namespace {

bool isDecoding = false;

void Animate(ByteView file) {
    GifReader reader(file);
    GifCanvas canvas(reader.Width(), reader.Height(), 0);
    for (int i = 0; i < 6; ++i) {
        const auto frame = reader.NextFrame();
        canvas.Compose(frame, reader.Control());
    }
}

}  // namespace

// A few bytes may claim gigabytes. Here memory runs out early, which keeps each input quick: an input holds a few
// kilobytes, yet a frame that it claims is made and cleared up to seven times, so the limit sets the pace.
void* operator new(std::size_t size) {
    if (isDecoding && size > 256 << 10) throw std::bad_alloc();
    return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView file(data, size);
    const ScopedValue decoding(isDecoding, true);
    for (const auto decode : {DecodeBmp, DecodePcx, DecodeJpeg, DecodeGif}) Guarded([&] { decode(file); });
    Guarded([&] { Animate(file); });
    Guarded([&] { ChooseIconImage(file, size % 2); });
    Guarded([&] { CursorImageAt(file, size % 3); });
    return 0;
}
