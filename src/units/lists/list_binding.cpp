// A bound list shows one column of all the rows of its source.
#include <unordered_set>

#include "units/lists/list_unit.h"

namespace corl {

void ListUnit::RefreshFromSource() {
    if (!NamesSource() && content_ != Content::Bound) return;
    content_ = NamesSource() ? Content::Bound : Content::Edited;
    const int column = BoundColumn(), rows = column < 0 ? 0 : Source()->GetRowCount();
    {
        const RedrawPaused paused(Handle());
        List().Clear(rows);
        std::unordered_set<std::string> seen;
        for (int row = 0; row < rows; ++row) {
            const std::string text = Source()->GetCellText(row, column);
            if (!Properties().nodup || seen.insert(text).second) List().Add(text.c_str());
        }
    }
    if (const std::optional<Choice> choice = std::exchange(choiceToRestore_, std::nullopt)) Restore(*choice);
}

void ListUnit::OnDataNotice(const Notice& notice) {
    switch (notice.kind) {
    case Notice::RowsInserted:
    case Notice::RowsRemoved:
    case Notice::CellsChanged: return FindsRowsByText() ? RefreshFromSource() : FollowRows(notice);
    case Notice::CurrentRowChanged:
        List().SetCurrent(FindsRowsByText() ? List().Find(RowText(notice.range.row)) : notice.range.row);
        return;
    default: return BoundUnit::OnDataNotice(notice);
    }
}

void ListUnit::FollowRows(const Notice& notice) {
    const ListControl list = List();
    const int first = notice.range.row, end = notice.range.EndRow();
    if (BoundColumn() < 0 || first > list.Count()) return;
    std::optional<RedrawPaused> paused;
    if (notice.range.rows > 1) paused.emplace(Handle());
    if (notice.kind == Notice::RowsInserted) {
        for (int row = first; row < end; ++row) list.Insert(row, RowText(row).c_str());
    } else if (notice.kind == Notice::RowsRemoved) {
        for (int row = std::min(end, list.Count()); row-- > first;) list.Remove(row);
    } else if (IsBoundColumnIn(notice.range)) {
        for (int row = first; row < std::min(end, list.Count()); ++row) list.Retitle(row, RowText(row).c_str());
    }
}

}  // namespace corl
