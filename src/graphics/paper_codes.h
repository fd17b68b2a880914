// The papers that the language knows.
#pragma once

#include <array>
#include <cstdint>

namespace corl {

// The system's paper code for each of the language's paper values; 0 is the printer's default paper.
inline constexpr std::array<std::uint16_t, 17> PaperCodes{0, 8, 9, 11, 12, 13, 15, 93, 94, 1, 5, 7, 6, 3, 18, 4, 14};

}  // namespace corl
