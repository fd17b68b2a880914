// Listeners, the current row and the table's structure.
#include "tabledata/model/data_source.h"

#include <algorithm>

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "platform/scope.h"

namespace corl {
namespace {

// Puts the position and count into the half of the range that fits the axis. Three rows at 5 give
// {5, 0, 3, 0}, three columns at 5 give {0, 5, 0, 3}.
Notice SpanNotice(Axis axis, Notice::Kind forRows, Notice::Kind forColumns, int at, int count) {
    return axis == Axis::Rows ? Notice{forRows, {at, 0, count, 0}} : Notice{forColumns, {0, at, 0, count}};
}

// The sum is formed in 64 bits, so a huge count ends at kMaxSize instead of overflowing int.
int RowAfter(int row, int count) { return static_cast<int>(std::min(std::int64_t{row} + count, kMaxSize)); }

}  // namespace

void CDataSource::Broadcast(const Notice& notice, const CDataLink* sender) {
    if (listeners_.empty()) return;
    // A listener may drop the last outside reference to this source; the local one keeps
    // listeners_ valid until the loop ends.
    const auto alive = KeepAlive();
    // The loop runs over a copy because OnNotify may attach or detach links, which would
    // invalidate iterators into listeners_. Links attached meanwhile are not in the copy and miss
    // this notice.
    for (CDataLink* link : std::vector(listeners_)) {
        // A link that left since the copy was made may already be destroyed, so its pointer is
        // only compared here and not followed.
        const bool isAttached = std::find(listeners_.begin(), listeners_.end(), link) != listeners_.end();
        if (isAttached && link != sender) link->OnNotify(notice);
    }
}

// Each SetSource(nullptr) erases the link from listeners_, which is what ends the loop.
void CDataSource::DetachListeners() {
    while (!listeners_.empty()) listeners_.back()->SetSource(nullptr);
}

void CDataSource::CommitEdits() {
    if (provider_ && !readOnly_) Broadcast({Notice::CommitEdits});
}

void CDataSource::SetProvider(std::shared_ptr<CTableProvider> provider) {
    const auto alive = KeepAlive();
    // Pending edits belong to the old table, so they are committed while provider_ still points to
    // it.
    CommitEdits();
    currentRow_ = 0;
    provider_ = std::move(provider);
    Broadcast({Notice::ProviderAttached});
}

void CDataSource::SetReadOnly(bool readOnly) {
    if (std::exchange(readOnly_, readOnly) != readOnly) Broadcast({Notice::ReadOnlyChanged});
}

void CDataSource::MoveCurrentRow(int row) {
    currentRow_ = row;
    Broadcast({Notice::CurrentRowChanged, {row}});
}

void CDataSource::StartOver() {
    currentRow_ = 0;
    Broadcast({Notice::Reset});
}

// The target is worked out twice, because the commit may change the number of rows. In a table of
// 10 rows, row 12 means 9; if the commit leaves 6 rows, it means 5. An empty table gives 0.
bool CDataSource::SetCurrentRow(std::int64_t row, bool commitFirst) {
    const auto clamped = [&] {
        return static_cast<int>(std::clamp<std::int64_t>(row, 0, std::max(GetRowCount() - 1, 0)));
    };
    if (clamped() == currentRow_) return false;
    const auto alive = KeepAlive();
    if (commitFirst) CommitEdits();
    MoveCurrentRow(clamped());
    return true;
}

// Cuts count to what follows first: of 10 rows, 5 from row 7 become 3, and a negative count
// becomes 0. True therefore does not promise a count above 0. It does promise a provider, since
// without one the total is 0 and every first is refused; callers rely on this when they use
// provider_ unchecked.
bool CDataSource::Clip(Axis axis, int first, int& count) const {
    const int total = GetCount(axis);
    if (first < 0 || first >= total) return false;
    count = std::clamp(count, 0, total - first);
    return true;
}

bool CDataSource::ClipRange(CellRange& range) const {
    return Clip(Axis::Rows, range.row, range.rows) && Clip(Axis::Columns, range.col, range.cols);
}

void CDataSource::SetFixedCount(Axis axis, int count) {
    if (!provider_) return;
    const int old = provider_->GetFixedCount(axis);
    provider_->AdjustFixedCount(axis, count);
    // The provider decides which count it accepts, so the result is read back and listeners hear
    // only of a real change.
    if (provider_->GetFixedCount(axis) == old) return;
    Broadcast({axis == Axis::Rows ? Notice::FixedRowsChanged : Notice::FixedColumnsChanged});
}

void CDataSource::SetRowHeights(int first, int count, int height) {
    if (!Clip(Axis::Rows, first, count) || count == 0) return;
    provider_->SetRowHeight(first, count, height);
    Broadcast({Notice::RowHeightsChanged});
}

void CDataSource::SetColWidths(int first, int count, int width) {
    if (!Clip(Axis::Columns, first, count) || count == 0) return;
    provider_->SetColWidth(first, count, width);
    Broadcast({Notice::ColumnWidthsChanged});
}

int CDataSource::FindColumn(std::string_view designator) const {
    if (designator.empty()) return -1;
    // A designator that begins with a digit is taken as a number and is not compared with the
    // names. "3" gives index 2; "0" gives -1.
    if (IsDigit(designator[0])) {
        const std::int64_t number = ParseLong(designator);
        return number >= 1 && number <= GetColCount() ? static_cast<int>(number - 1) : -1;
    }
    for (int col = 0; col < GetColCount(); ++col) {
        if (provider_->GetColumnName(col) == designator) return col;
    }
    return -1;
}

bool CDataSource::SetSize(int rows, int cols) {
    if (!provider_ || !provider_->SetSize(std::max(rows, 0), std::max(cols, 0))) return false;
    StartOver();
    return true;
}

// Here and below, what was checked before the commit is checked again after it.
bool CDataSource::Insert(Axis axis, int at, int count) {
    // The position may equal the current count, which appends.
    if (!CanInsertAt(axis, at) || count < 0) return false;
    if (count == 0) return true;
    const auto alive = KeepAlive();
    CommitEdits();
    if (!CanInsertAt(axis, at) || !provider_->InsertKeepMerges(axis, at, count)) return false;
    Broadcast(SpanNotice(axis, Notice::RowsInserted, Notice::ColumnsInserted, at, count));
    return true;
}

// Count is handed back cut to the table, so that the caller knows how many lines the removal
// covered.
bool CDataSource::Remove(Axis axis, int at, int& count) {
    if (!Clip(axis, at, count)) return false;
    if (count == 0) return true;
    const auto alive = KeepAlive();
    CommitEdits();
    if (!Clip(axis, at, count) || !provider_->RemoveKeepMerges(axis, at, count)) return false;
    Broadcast(SpanNotice(axis, Notice::RowsRemoved, Notice::ColumnsRemoved, at, count));
    return true;
}

bool CDataSource::InsertRows(int at, int count) {
    const auto alive = KeepAlive();
    if (!Insert(Axis::Rows, at, count)) return false;
    // A row at or below the insertion point moves down with its record: with row 5 current, two
    // rows inserted at 3 make it 7.
    if (count > 0 && at <= currentRow_) MoveCurrentRow(RowAfter(currentRow_, count));
    return true;
}

bool CDataSource::RemoveRows(int at, int count) {
    const auto alive = KeepAlive();
    if (!Remove(Axis::Rows, at, count)) return false;
    // Count was cut by Remove, so at + count cannot overflow. Removing 5 rows at 8 from a table of
    // 10 cuts count to 2, and a current row of 9 becomes 8.
    if (currentRow_ >= at && currentRow_ < at + count) MoveCurrentRow(at);
    return true;
}

// Needs a provider, which callers check. Success is not announced here, because only the caller
// knows which notice fits.
bool CDataSource::Paste(const CellRange& range, const std::function<std::optional<CTableCell>(int, int)>& cellAt) {
    const int rows = GetRowCount(), cols = GetColCount();
    // How far the range reaches past the table, zero or less when it fits. Three rows of 6 columns
    // at row 10 of a 10 by 4 table need 3 more rows and 2 more columns. The sums are 64-bit since
    // range.row + range.rows may exceed int.
    const std::int64_t moreRows = std::int64_t{range.row} + range.rows - rows;
    const std::int64_t moreCols = std::int64_t{range.col} + range.cols - cols;
    if (rows + moreRows > kMaxSize || cols + moreCols > kMaxSize) return false;
    // Columns first: a database refuses them, and would be left with blank records.
    if (moreCols > 0 && !provider_->InsertColumns(cols, moreCols)) return false;
    const auto store = [&](int row, int col) {
        const std::optional<CTableCell> cell = cellAt(row - range.row, col - range.col);
        // An empty answer from cellAt counts as a failure and stops the filling.
        return cell && provider_->SetCell(row, col, *cell);
    };
    const auto fill = [&] {
        return (moreRows <= 0 || provider_->InsertRows(rows, moreRows)) && EveryCell(range, store);
    };
    if (Guarded(false, fill)) return true;
    // Rows, columns or some cells may already be in place, and nothing is rolled back, so the
    // views must read everything anew.
    Broadcast({Notice::Reset});
    return false;
}

bool CDataSource::AppendFrom(std::shared_ptr<CTableProvider> from, int first, int count) {
    // Runs before and after the commit. The first run replaces a count of -1 by a number, so the
    // second checks that number and does not pick up rows added to the other table meanwhile.
    const auto canCopy = [&] {
        if (!provider_ || !from || from == provider_ || first < 0 || first >= from->GetRowCount()) return false;
        if (count == -1) count = from->GetRowCount() - first;
        return count >= 0 && count <= from->GetRowCount() - first;
    };
    if (!canCopy()) return false;
    if (count == 0) return true;
    const auto alive = KeepAlive();
    CommitEdits();
    if (!canCopy()) return false;

    const int at = GetRowCount();
    const bool pasted = Paste({at, 0, count, from->GetColCount()}, [&](int row, int col) {
        std::optional<CTableCell> cell = from->GetCell(first + row, col, true);
        // A merged block may extend beyond the copied rows. Its joins are cut at the first and
        // last copied row, or they would tie the copies to neighbours that are not part of the
        // block. A single row loses both.
        if (cell && row == 0) cell->ChangeFlags(0, kCellJoinedAbove);
        if (cell && row == count - 1) cell->ChangeFlags(0, kCellJoinedBelow);
        return cell;
    });
    if (!pasted) return false;
    // A current row past the old end stays past the new one: with 10 rows and row 10 current,
    // appending 3 gives 13. The Reset below covers this move too.
    if (currentRow_ >= at) currentRow_ = RowAfter(currentRow_, count);
    Broadcast({Notice::Reset});
    return true;
}

void CDataSource::SetDefaultCell(const CTableCell& cell) {
    if (provider_) provider_->SetDefaultCell(cell);
}

bool CDataSource::SetPrintSetup(CPrintSetup setup) {
    if (!provider_) return false;
    provider_->SetPrintSetup(std::move(setup));
    Broadcast({Notice::PrintSetupChanged});
    return true;
}

}  // namespace corl
