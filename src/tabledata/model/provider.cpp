/*
 * Keeps a table's column widths and fixed counts, and inserts or removes lines without tearing
 * merged blocks or borders. A merged block is known here by join flags on neighbouring cells, so a
 * change of shape has to mend the flags on both sides of the place. Removal surveys the cells
 * first, lets the provider remove them, then closes the gap; insertion lets the provider insert,
 * then fits the new cells to the line after them. Where StoredCell gives null, Lines reads flags
 * as 0 and changes nothing.
 */
#include "tabledata/model/provider.h"

#include <algorithm>

#include "frame/conversions.h"

namespace corl {
namespace {

// A table of its present size, seen as lines (its rows or its columns) that each have cells at a number of places.
class Lines {
public:
    // The count is taken once, here, so a Lines made before an insertion or removal must not be
    // used after it.
    Lines(CTableProvider& table, Axis axis)
        : table_(table), areRows_(axis == Axis::Rows), count_(table.GetCount(axis)) {}

    int Count() const { return count_; }
    int Places() const { return table_.GetCount(areRows_ ? Axis::Columns : Axis::Rows); }

    // A line outside the table has no flags.
    std::uint32_t Flags(int line, int place) const {
        const CTableCell* cell = Cell(line, place);
        return cell ? cell->flags : 0;
    }

    void Change(int line, int place, std::uint32_t set, std::uint32_t clear) const {
        if (CTableCell* cell = Cell(line, place)) cell->ChangeFlags(set, clear);
    }

    bool JoinsNext(int line) const {
        for (int place = 0, places = Places(); place < places; ++place) {
            if (Flags(line, place) & JoinedAfter()) return true;
        }
        return false;
    }

    std::uint32_t JoinedBefore() const { return areRows_ ? kCellJoinedAbove : kCellJoinedLeft; }
    std::uint32_t JoinedAfter() const { return areRows_ ? kCellJoinedBelow : kCellJoinedRight; }
    std::uint32_t JoinedThrough() const { return JoinedBefore() | JoinedAfter(); }
    std::uint32_t BorderBefore() const { return areRows_ ? kCellTopBorder : kCellLeftBorder; }
    std::uint32_t BorderAfter() const { return areRows_ ? kCellBottomBorder : kCellRightBorder; }

private:
    CTableCell* Cell(int line, int place) const {
        if (line < 0 || line >= count_) return nullptr;
        return areRows_ ? table_.StoredCell(line, place) : table_.StoredCell(place, line);
    }

    CTableProvider& table_;
    bool areRows_;
    int count_;
};

// What the cells on both sides of a gap must know of the cells that were in it.
struct Gap {
    bool wasJoinedThrough, hadBorderAfter;
};

// The joins keep both bits only if every removed cell was joined on both sides. With blocks in
// rows 1-2 and 3-4, removing rows 2 and 3 leaves one row joined below next to one joined above;
// the survey keeps these two halves from becoming one block.
std::vector<Gap> SurveyGaps(const Lines& lines, int at, int count) {
    std::vector<Gap> gaps(lines.Places());
    for (int place = 0; place < std::ssize(gaps); ++place) {
        std::uint32_t joins = lines.JoinedThrough();
        for (int line = at; line < at + count && joins; ++line) joins &= lines.Flags(line, place);
        gaps[place] = {joins == lines.JoinedThrough(), (lines.Flags(at + count - 1, place) & lines.BorderAfter()) != 0};
    }
    return gaps;
}

void CloseGaps(const Lines& lines, int at, const std::vector<Gap>& gaps) {
    for (int place = 0; place < std::ssize(gaps); ++place) {
        // At either end of the table one neighbour is missing and has no flags, so the other loses
        // its join.
        const bool staysJoined = gaps[place].wasJoinedThrough && lines.Flags(at - 1, place) & lines.JoinedAfter() &&
                                 lines.Flags(at, place) & lines.JoinedBefore();
        if (!staysJoined) {
            lines.Change(at - 1, place, 0, lines.JoinedAfter());
            lines.Change(at, place, 0, lines.JoinedBefore());
        }
        const std::uint32_t border = lines.BorderBefore();
        // The first line has no line before it to carry the shared border, so it takes over that
        // of the last line removed.
        if (at == 0) lines.Change(0, place, gaps[place].hadBorderAfter ? border : 0, border);
    }
}

// New lines take their borders and joins from the line that follows them.
void FitInserted(const Lines& lines, int at, int count) {
    const int next = at + count;
    if (next >= lines.Count()) return;
    for (int place = 0, places = lines.Places(); place < places; ++place) {
        const std::uint32_t model = lines.Flags(next, place);
        // A model joined to the line before it means that the insertion falls inside a block: with
        // rows 1 to 3 merged, two rows inserted at 2 are joined through and the block becomes 1 to
        // 5. Otherwise the new cells get no joins, not even sideways.
        const std::uint32_t joins = model & lines.JoinedBefore() ? (model & kCellJoins) | lines.JoinedThrough() : 0;
        for (int line = at; line < next; ++line)
            lines.Change(line, place, (model & kCellBorders) | joins, kCellBorders);
        if (at == 0) lines.Change(next, place, 0, lines.BorderBefore());
    }
}

}  // namespace

void CTableProvider::Close() { ResetColumns({}); }

void CTableProvider::ResetColumns(std::vector<int> widths) {
    colWidths_ = std::move(widths);
    fixedCounts_ = {};
}

std::string CTableProvider::GetColumnName(int col) { return IntToText(col + 1); }

void CTableProvider::SetColWidth(int first, int count, int width) {
    std::fill_n(colWidths_.begin() + first, count, width);
}

std::uint32_t CTableProvider::GetCellFlags(int row, int col) {
    if (const CTableCell* stored = StoredCell(row, col)) return stored->flags;
    const std::optional<CTableCell> cell = GetCell(row, col, false);
    return cell ? cell->flags : 0;
}

void CTableProvider::ChangeCellFlags(int row, int col, std::uint32_t set, std::uint32_t clear) {
    if (CTableCell* cell = StoredCell(row, col)) cell->ChangeFlags(set, clear);
}

bool CTableProvider::InsertKeepMerges(Axis axis, int at, int count) {
    if (!(axis == Axis::Rows ? InsertRows(at, count) : InsertColumns(at, count))) return false;
    if (count > 0) FitInserted({*this, axis}, at, count);
    return true;
}

bool CTableProvider::RemoveKeepMerges(Axis axis, int at, int count) {
    // Has to come before the removal, which destroys the cells it reads.
    const std::vector<Gap> gaps = SurveyGaps({*this, axis}, at, count);
    if (!(axis == Axis::Rows ? RemoveRows(at, count) : RemoveColumns(at, count))) return false;
    if (count == 0) return true;
    CloseGaps({*this, axis}, at, gaps);
    // A fixed area that ends at or before the place of removal still fits what is left.
    if (at < GetFixedCount(axis)) AdjustFixedCount(axis, -1);
    return true;
}

void CTableProvider::SetFixedCount(Axis axis, int count) {
    fixedCounts_[static_cast<int>(axis)] = std::max(std::min(count, GetCount(axis)), 0);
}

// Moves on while the last fixed line joins the next: with rows 0 to 2 merged, a count of 1 becomes
// 3. A count of 0 stays 0.
void CTableProvider::AdjustFixedCount(Axis axis, int count) {
    const Lines lines(*this, axis);
    if (count == -1) count = GetFixedCount(axis);
    while (count > 0 && count < lines.Count() && lines.JoinsNext(count - 1)) ++count;
    SetFixedCount(axis, count);
}

}  // namespace corl
