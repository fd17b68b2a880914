// The tables of the library's description that belong to no command or unit file.
#pragma once

#include <span>

#include "corl/library.h"

namespace corl {

std::span<const ConstantDesc> Constants();

// Enters the data types that are not units.
void EnterPlainTypes();

}  // namespace corl
