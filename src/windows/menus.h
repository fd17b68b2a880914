// Turns a run of menu items into menus. Every item uses up one command ID, shown or not, so an ID leads back to its
// item.
#pragma once

#include "platform/handles.h"
#include "runtime/image/unit_table.h"

namespace corl {

inline constexpr int kFirstMenuCommand = 20000;

struct MenuBar {
    Menu menu;
    Accelerators accelerators;
};

// Empty when the window has no menu items.
MenuBar BuildMenuBar(CUnitTable& units);

// The items under one item; null when it has none.
Menu BuildPopupMenu(CUnitTable& units, Id item);

}  // namespace corl
