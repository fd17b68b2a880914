// The rules that keep a grid's selection on whole merged blocks outside the fixed rows and columns.
#pragma once

#include "tabledata/grid/geometry.h"

namespace corl {

// Two opposite corners of the selected block. Extending moves the far one.
struct GridRange {
    static GridRange Of(const CellRange& block) {
        return {{block.row, block.col}, {block.EndRow() - 1, block.EndCol() - 1}};
    }
    CellRange Block() const;
    friend bool operator==(const GridRange&, const GridRange&) = default;

    CellIndex anchor, corner;
};

// True when both corners are cells of the table that are not fixed.
bool IsSelectionValid(const CDataSource& source, const GridRange& selection);

// Each of these answers nothing when the table has no cell to select.

// The merged block at the non-fixed cell nearest to the target.
std::optional<GridRange> SelectionAt(const CDataSource& source, CellIndex target);
// The smallest block from the anchor to the target that cuts no merged block, with its far corner at the target's side.
std::optional<GridRange> SelectionBetween(const CDataSource& source, CellIndex anchor, CellIndex target);
// Anchored at the last cell.
std::optional<GridRange> SelectionOfAll(const CDataSource& source);

}  // namespace corl
