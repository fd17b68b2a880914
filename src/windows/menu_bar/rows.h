// The items of a menu bar in display order, and how they fall into rows.
#pragma once

#include <vector>

#include "windows/menu_bar/items.h"

namespace corl {

class MenuBarRows {
public:
    static constexpr int kOneRow = 32767;  // a width at which nothing wraps

    int Count() const { return items.size(); }

    // Each places the items, and answers the size of their rows.
    SIZE WrapItems(int width);
    // The narrowest layout that is no higher than asked, or else one row.
    SIZE FitToHeight(int height);

    // Of the visible items that can track.
    std::optional<int> ItemAt(POINT point) const;
    std::optional<int> ItemWithKey(WPARAM key) const;
    // The next (step 1) or previous (-1) such item, going round.
    std::optional<int> Neighbour(int index, int step) const;

    std::vector<std::unique_ptr<CMenuBarItem>> items;

private:
    bool CanSelect(int index) const { return items[index]->IsVisible() && items[index]->CanTrack(); }
};

}  // namespace corl
