#include "commands/rounding.h"

#include <cmath>

namespace corl {
namespace {

double RoundHalfUp(double magnitude) {
    constexpr double kHair = 1e-12;
    const double nudged = magnitude + kHair, whole = std::floor(nudged);
    return nudged - whole >= 0.5 ? whole + 1 : whole;
}

}  // namespace

double RoundToPlaces(double value, int places) {
    if (value == 0 || !std::isfinite(value)) return value;
    const double magnitude = std::fabs(value), scale = places == 0 ? 1 : std::pow(10.0, std::fabs(places));
    if (places < 0) return std::isfinite(scale) ? std::copysign(RoundHalfUp(magnitude / scale) * scale, value) : 0;
    return std::isfinite(magnitude * scale) ? std::copysign(RoundHalfUp(magnitude * scale) / scale, value) : value;
}

}  // namespace corl
