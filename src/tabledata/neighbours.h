// How the units of one window find each other. Only units that exist are found, and none outside a run.
#pragma once

#include "frame/unit.h"

namespace corl {

// A unit of any library.
struct Neighbour {
    Id unitId;
    std::string name;
    HWND window;
    const void* object;
};

// In the window's own order, without its menu items.
std::vector<Neighbour> UnitsOfWindow(Id windowId);

std::string NameOfUnit(UnitRef ref);

// The first unit of that name, whatever the letter case; null when there is none or it is not ours.
Unit* FindUnitByName(Id windowId, std::string_view name);

}  // namespace corl
