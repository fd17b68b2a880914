// Lists of file-name patterns, as the file box and the common dialog take them.
#pragma once

#include <string_view>

namespace corl {

inline std::string_view WithoutTrailingSpace(std::string_view patterns) {
    return patterns.substr(0, patterns.find_last_not_of(" \t\n\v\f\r") + 1);
}

}  // namespace corl
