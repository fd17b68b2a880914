/*
 * Places the visible items from left to right in rows, and finds items by point, by access key or
 * by direction. WrapItems moves the rectangles, and FitToHeight calls it with one width after
 * another until it has the narrowest that will do. ItemAt tests the rectangles as they were last
 * placed.
 */
#include "windows/menu_bar/rows.h"

#include <algorithm>

namespace corl {
namespace {

constexpr LONG kSideInset = 3, kTopInset = 2;

}  // namespace

// Items 50 and 60 wide and 19 high, in a width of 100: the first ends at 53, 53 + 60 + 3 is too
// much, so the second starts at (3, 21) and the answer is 66 by 42. The first item, or one after
// an icon, stays in its row even if it is too wide.
SIZE MenuBarRows::WrapItems(int width) {
    POINT at{kSideInset, kTopInset}, extent = at;
    bool mayWrap = false;
    for (const auto& item : items) {
        if (!item->IsVisible()) continue;
        if (mayWrap && at.x + Width(item->rect) + kSideInset > width) at = {kSideInset, extent.y};
        item->rect = RectAt(at.x, at.y, Width(item->rect), Height(item->rect));
        at.x = item->rect.right;
        extent = {std::max(extent.x, at.x), std::max(extent.y, item->rect.bottom)};
        mayWrap = item->CanWrap();
    }
    return {extent.x + kSideInset, extent.y + kTopInset};
}

// Halves the range between a width taken as too narrow and one taken as wide enough. One row is
// never tested, so it is the answer when nothing fits.
SIZE MenuBarRows::FitToHeight(int height) {
    int tooNarrow = -1, wideEnough = kOneRow;
    while (wideEnough - tooNarrow > 1) {
        const int middle = (tooNarrow + wideEnough) / 2;
        (WrapItems(middle).cy <= height ? wideEnough : tooNarrow) = middle;
    }
    // The last width tried may have been too narrow, so the items are placed once more.
    return WrapItems(wideEnough);
}

std::optional<int> MenuBarRows::ItemAt(POINT point) const {
    for (int index = 0; index < Count(); ++index) {
        if (CanSelect(index) && PtInRect(&items[index]->rect, point)) return index;
    }
    return std::nullopt;
}

std::optional<int> MenuBarRows::ItemWithKey(WPARAM key) const {
    for (int index = 0; index < Count(); ++index) {
        if (CanSelect(index) && static_cast<WPARAM>(items[index]->GetAccessKey()) == key) return index;
    }
    return std::nullopt;
}

std::optional<int> MenuBarRows::Neighbour(int index, int step) const {
    for (int tried = 0; tried < Count(); ++tried) {
        // Adding the count keeps the sum from going negative: of 5 items, -1 from index 0 gives 4.
        // The starting item is tried last.
        index = (index + step + Count()) % Count();
        if (CanSelect(index)) return index;
    }
    return std::nullopt;
}

}  // namespace corl
