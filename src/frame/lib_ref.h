// How a program image names a support library: file, identifier, major and minor version and name, parted by CRs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corl {

inline constexpr char kCoreIdentifier[] = "7b3e9c50a2f14d8896c0e5d17a4b2f63";
inline constexpr int kCoreBuildNumber = 28;

struct LibVersion {
    int major = 0, minor = 0;

    friend auto operator<=>(const LibVersion&, const LibVersion&) = default;
};

struct LibRef {
    std::string file;  // without directory and extension
    std::string identifier;
    LibVersion version;
    std::string displayName;
};

std::optional<LibRef> ParseLibRef(std::string_view reference);
bool IsCoreLibRefText(std::string_view reference);

}  // namespace corl
