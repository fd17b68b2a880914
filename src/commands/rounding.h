// Rounding as the language does it: halves go away from zero, and so does what falls short of a half by a hair.
#pragma once

namespace corl {

// Negative places round to tens, hundreds and so on.
double RoundToPlaces(double value, int places = 0);

}  // namespace corl
