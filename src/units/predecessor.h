// How state that no property block holds survives when a unit is made anew.
#pragma once

#include "frame/unit.h"

namespace corl {

// While a unit is being created: the unit that it is about to replace, or null.
template <class U>
U* PredecessorOf(const U& unit) {
    return unit.IsDesignMode() ? nullptr : dynamic_cast<U*>(Unit::Find(unit.Ref()));
}

}  // namespace corl
