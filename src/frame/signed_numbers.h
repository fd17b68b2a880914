// The sign commands' rules, which the database's compiled expressions share. Each keeps the number's type.
#pragma once

#include <cmath>

#include "frame/command_values.h"

namespace corl {

// A byte only has its top bit flipped.
inline AnyNumber Negate(AnyNumber number) {
    constexpr int kTopBitOfByte = 0x80;
    switch (number.type) {
    case kByteType: return {kByteType, number.AsLong() ^ kTopBitOfByte};
    case kFloatType: return {kFloatType, -LoadAs<float>(number.data)};
    case kDoubleType: return {kDoubleType, -number.AsDouble()};
    default: return {number.type, 0 - static_cast<std::uint64_t>(number.AsLong())};
    }
}

inline AnyNumber Absolute(AnyNumber number) {
    if (number.type == kFloatType) return {kFloatType, std::fabs(LoadAs<float>(number.data))};
    if (number.type == kDoubleType) return {kDoubleType, std::fabs(number.AsDouble())};
    const std::int64_t value = number.AsLong();
    const auto bits = static_cast<std::uint64_t>(value);
    return {number.type, value < 0 ? 0 - bits : bits};
}

}  // namespace corl
