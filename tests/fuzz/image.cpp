// The image reader, the initial values and the decoder of subroutine bodies.
// sources: src/runtime/image/*.cpp src/platform/archive.cpp src/platform/ole_date.cpp
// sources: src/frame/types.cpp src/frame/gbk.cpp src/frame/conversions.cpp src/frame/lib_ref.cpp src/frame/var_blob.cpp
#include <algorithm>

#include "runtime/image/code.h"
#include "runtime/image/image_reader.h"

namespace corl {
namespace {

// A core library whose first commands have the built-in kinds, so that blocks and loops are matched.
struct Environment : LoadEnvironment {
    Environment() {
        for (int i = 0; i < std::ssize(commands); ++i) commands[i].kind = static_cast<BuiltIn>(i);
        library.commandCount = std::size(commands);
        library.commands = commands;
    }

    std::optional<std::string> LoadSupportLib(CProgramImage& image, const std::string&, LibraryNeeds) override {
        image.libraries.push_back({&library});
        return std::nullopt;
    }
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}

    CommandDesc commands[static_cast<int>(BuiltIn::PlayMp3)] = {};
    LibInf library{};
};

void Decode(CProgramImage& image, const CSubDef& sub) try {
    constexpr Word kStackRoom = 1 << 20;
    const DecodedBody body(image, sub, {reinterpret_cast<Word>(__builtin_frame_address(0)) - kStackRoom});
} catch (const RunFailure&) {
} catch (const std::bad_alloc&) {
}

}  // namespace
}  // namespace corl

// Arrays may be as large as memory allows, which here is little.
void* operator new(std::size_t size) {
    void* block = size < 1 << 26 ? std::malloc(size) : nullptr;
    return block ? block : throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* block) noexcept { std::free(block); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corl;
    Environment environment;
    CProgramImage image;
    if (LoadProgramImage(image, SkipPrefix({data, size}).stream, environment)) {
        for (const CSubDef& sub : image.subs) Decode(image, sub);
        return 0;
    }
    // Whatever is no image is tried as a body.
    CProgramImage empty;
    environment.LoadSupportLib(empty, "", {});
    CSubDef sub;
    sub.body.assign(data, data + size);
    Decode(empty, sub);
    return 0;
}
