/*
 * Turns a table, the page metrics and the print setup into a list of pages, each with its number
 * and its first and last row. Paginate works in a fixed order: the body size gives the scale, the
 * scale gives the room for rows, and the room or a row count gives the first row of each page.
 * ChoosePages comes last and drops pages from that finished list, so a page range never changes
 * where the breaks fall. The body is in tenths of a millimetre and row heights are in the table's
 * units; the scale converts between them.
 */
#include "tabledata/printing/pagination.h"

#include <algorithm>
#include <climits>

namespace corl {
namespace {

constexpr int kPercent = 100;

// Programs lay their tables out by the page sizes that this factor gives, which is not quite 1 / 25.4.
constexpr double kInchesPerMillimetre = 0.0394;

// The fraction is compared with roundUpFrom: 0.25 inch is 63.45 tenths, which gives 63 when
// rounding up from 0.5 and 64 when rounding up from 0.1.
int InchesToTenths(double inches, double roundUpFrom) {
    const double tenths = inches * 10 / kInchesPerMillimetre;
    const int whole = static_cast<int>(tenths);
    return whole + (tenths - whole >= roundUpFrom);
}

// A positive scale is taken as it is. Otherwise the total column width is fitted to the body: 3000
// units on a body of 1900 give (190000 + 1500) / 3000 = 63 percent. Fitting may also enlarge,
// while shrinking leaves a table that already fits at 100.
int GetPrintScale(const CDataSource& source, const CPrintSetup& setup, int bodyWidth) {
    const int scale = setup.GetEffectiveScale();
    if (scale > 0) return scale;
    std::int64_t width = 0;
    for (int col = 0; col < source.GetColCount(); ++col) width += source.GetColWidth(col);
    if (width <= 0 || (scale == CPrintSetup::kShrinkToWidth && width <= bodyWidth)) return kPercent;
    // At least 1, because BodyHeightInTableUnits divides by the scale.
    return std::max(Saturated((std::int64_t{bodyWidth} * kPercent + width / 2) / width), 1);
}

// A smaller scale makes room for more: at 50 percent a body of 2700 holds 5400 units.
std::int64_t BodyHeightInTableUnits(const PageLayout& layout) {
    return std::int64_t{layout.body.height} * kPercent / layout.scale;
}

// One cell that continues below is enough to tie the whole row to the next.
bool IsJoinedToNextRow(const CDataSource& source, int row) {
    return !EveryCell({row, 0, 1, source.GetColCount()},
                      [&](int, int col) { return !(source.GetCellFlags(row, col) & kCellJoinedBelow); });
}

struct RowSpan {
    int first, last;
};

// Begin and End count from 1 and include the fixed rows. With 2 fixed rows, Begin 1 still starts
// at row 2, and Begin 5 starts at row 4. An End below 1 means the last row.
RowSpan PrintedRows(const CDataSource& source, const CPrintSetup& setup) {
    RowSpan rows{source.GetFixedRowCount(), source.GetRowCount() - 1};
    if (setup.RangeMode == CPrintSetup::kRowRange) {
        rows.first = std::max(rows.first, setup.Begin - 1);
        if (setup.End > 0) rows.last = std::min(rows.last, setup.End - 1);
    }
    return rows;
}

// Rows that a merge joins move to the next page together. Those that fit no page lose one row to a page at a time.
std::vector<int> StartsByHeight(const CDataSource& source, RowSpan rows, std::int64_t room) {
    // The fixed rows are repeated on each page, so their height is taken off the room once for all
    // pages.
    for (int row = 0; row < source.GetFixedRowCount(); ++row) room -= source.GetRowHeight(row);
    std::vector<int> starts{rows.first};
    std::int64_t used = 0;
    // group is the first row of the merged block being placed. With a room of 100 and rows of 40,
    // where row 1 is joined to row 2, row 2 brings the height to 120, so the new page starts at
    // row 1.
    for (int row = rows.first, group = row; row <= rows.last;) {
        used += source.GetRowHeight(row);
        if (used > room) {
            // Going on at least one row past the last start keeps the loop moving when a block or
            // a single row is higher than the page. The height restarts at 0 because the rows from
            // here on are measured again.
            row = group = std::max(group, starts.back() + 1);
            used = 0;
            // Without this test a last row that is too high would be followed by an empty page.
            if (row <= rows.last) starts.push_back(row);
        } else if (!IsJoinedToNextRow(source, row++)) {
            group = row;
        }
    }
    return starts;
}

// Height plays no part here, and a merge can make a page longer than asked. At 10 rows a page,
// with row 9 joined to row 10, the first page takes rows 0 to 10.
std::vector<int> StartsByCount(const CDataSource& source, RowSpan rows, int rowsPerPage) {
    std::vector<int> starts{rows.first};
    for (int row = rows.first; row < rows.last; ++row) {
        if (row + 1 - starts.back() >= rowsPerPage && !IsJoinedToNextRow(source, row)) starts.push_back(row + 1);
    }
    return starts;
}

std::vector<PrintPageRecord> ChoosePages(const std::vector<int>& starts, int lastRow, const CPrintSetup& setup) {
    const int count = static_cast<int>(starts.size());
    int first = 0, end = count;
    if (setup.RangeMode == CPrintSetup::kPageRange) {
        first = std::max(setup.Begin, 1) - 1;
        if (setup.End > 0) end = std::min(setup.End, count);
    }
    std::vector<PrintPageRecord> pages;
    for (int page = first; page < end; ++page) {
        // Odd and even count from the first page of the range, not from the printed number: of the
        // range 2 to 5, the odd pages are 2 and 4.
        const bool isOdd = (page - first) % 2 == 0;
        if (setup.PageMode == (isOdd ? CPrintSetup::kEvenPages : CPrintSetup::kOddPages)) continue;
        // Numbers follow the position in the whole table, so pages that are left out still use
        // theirs up.
        pages.push_back({Saturated(std::int64_t{setup.FirstPageNum} + page), starts[page],
                         page + 1 < count ? starts[page + 1] - 1 : lastRow});
    }
    return pages;
}

}  // namespace

int Saturated(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

PaperSpan PaperSpan::OfDevice(int pixelsPerInch, int paper, int offset, int printable) {
    // What the device cannot reach is rather overstated.
    constexpr double kHalf = 0.5, kTenth = 0.1;
    // A resolution of 0 counts as 1, which avoids a division by zero.
    const auto inches = [&](int pixels) { return static_cast<double>(pixels) / std::max(pixelsPerInch, 1); };
    return {InchesToTenths(inches(paper), kHalf), InchesToTenths(inches(offset), kTenth),
            InchesToTenths(inches(paper) - inches(printable) - inches(offset), kTenth)};
}

BodySize GetBodySize(const PageMetrics& metrics, const CPrintSetup& setup) {
    // The margins are stored in the order left, top, right, bottom.
    const auto [left, top, right, bottom] = setup.Margins;
    return {Saturated(std::int64_t{metrics.across.Printable()} - left - right),
            Saturated(std::int64_t{metrics.down.Printable()} - top - bottom)};
}

std::int64_t PageLayout::FillHeight(std::size_t page) const {
    // Only the last page is filled, and only when pages are broken by height.
    const bool isFilled = page + 1 == pages.size() && setup.AutoFill == 1 && setup.LinesPrePage < 1;
    return isFilled ? BodyHeightInTableUnits(*this) : 0;
}

PageLayout Paginate(const CDataSource& source, const PageMetrics& metrics) {
    PageLayout layout;
    const CPrintSetup& setup = layout.setup = source.GetPrintSetup();
    layout.metrics = metrics;
    layout.body = GetBodySize(metrics, setup);
    // The setup and metrics are already in the layout here, so the preview can still draw a sheet
    // of the right size without pages.
    if (layout.body.IsEmpty() || !source.IsValidCell(0, 0)) return layout;

    layout.scale = GetPrintScale(source, setup, layout.body.width);
    const RowSpan rows = PrintedRows(source, setup);
    const std::vector<int> starts = setup.LinesPrePage < 1
                                        ? StartsByHeight(source, rows, BodyHeightInTableUnits(layout))
                                        : StartsByCount(source, rows, setup.LinesPrePage);
    layout.pages = ChoosePages(starts, rows.last, setup);
    return layout;
}

}  // namespace corl
