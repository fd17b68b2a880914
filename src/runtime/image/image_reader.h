// Reads the stream in which a program reaches the library. Nothing in it is trusted.
#pragma once

#include "runtime/image/image.h"

namespace corl {

// How much of a library the program uses.
struct LibraryNeeds {
    std::uint32_t commands = 0;
    std::uint16_t dataTypes = 0, constants = 0;
};

// What reading needs of the world outside the stream.
class LoadEnvironment {
public:
    // Appends the library to the image's table, or answers why it cannot.
    virtual std::optional<std::string> LoadSupportLib(CProgramImage& image, const std::string& reference,
                                                      LibraryNeeds needs) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;

protected:
    ~LoadEnvironment() = default;
};

// Fills an empty image. After a failure the image is fit only to be destroyed.
bool LoadProgramImage(CProgramImage& image, ByteView stream, LoadEnvironment& environment);

struct PrefixedImage {
    ByteView stream;  // empty when the prefix is damaged
    bool asksForBuildNumber = false;
};

// Steps over the prefix that a built program may put before its stream.
PrefixedImage SkipPrefix(ByteView bytes);

}  // namespace corl
