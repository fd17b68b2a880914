/*
 * Draws one page of a table: PrintPage finds the body rectangle, PrintBody sets zoom and origin
 * and has RowPrinter draw the rows, and PrintPageHeader writes the page number above or below the
 * body. PrintBody turns its own copy of the rectangle into device units and changes the context
 * under a SavedDc, so that the page number is still placed in the caller's units. The page index
 * must be valid for layout.pages.
 */
#include "tabledata/printing/page_painter.h"

#include "frame/conversions.h"
#include "tabledata/metrics.h"

namespace corl {
namespace {

// Puts rows below each other from the origin on. Positions advance by the table's own sizes: no rounding adds up.
class RowPrinter {
public:
    RowPrinter(HDC dc, const CDataSource& source, const CellLook& look) : painter_(dc, source, look), source_(source) {}

    // Backgrounds go down for all rows before any content, so that no row's background covers what
    // a row above has drawn into it. The second pass then starts from the top again.
    void PrintRows(const std::vector<int>& rows, std::int64_t fillHeight) {
        constexpr unsigned kRuling = kPartLeftEdge | kPartRightEdge | kPartBottomEdge;
        for (const int row : rows) PrintRow(row, {kPartBackground});
        used_ = 0;
        for (const int row : rows) PrintRow(row, {kPartContent, row == rows.front() ? kPartEdges : kRuling});

        // Empty rows repeat the last row's height: with 100 used, a height of 30 and 170 to fill,
        // two fit. A height of 0 would never end the loop, hence the test.
        const int height = rows.empty() ? 0 : source_.GetRowHeight(rows.back());
        while (height > 0 && fillHeight > 0 && used_ + height <= fillHeight) PrintRow(rows.back(), {kRuling});
    }

private:
    void PrintRow(int row, std::initializer_list<unsigned> layers) {
        std::int64_t x = 0;
        for (int col = 0; col < source_.GetColCount(); x += source_.GetColWidth(col++)) {
            for (const unsigned parts : layers) {
                painter_.DrawCell(Saturated(x), Saturated(used_), row, col, parts);
            }
        }
        used_ += source_.GetRowHeight(row);
    }

    CellPainter painter_;
    const CDataSource& source_;
    std::int64_t used_ = 0;
};

// The table may have lost rows since it was paginated.
std::vector<int> RowsOf(const CDataSource& source, const PrintPageRecord& page) {
    std::vector<int> rows;
    const int fixed = source.GetFixedRowCount();
    for (int row = 0; row < fixed; ++row) rows.push_back(row);
    // The fixed rows are in the list already; with 2 of them, a page of rows 0 to 9 goes on from
    // row 2.
    for (int row = std::max(page.firstRow, fixed); row <= page.lastRow && source.IsValidRow(row); ++row) {
        rows.push_back(row);
    }
    return rows;
}

void PrintBody(const PageTarget& target, RECT body, const PrintedTable& table, const PageLayout& layout,
               std::size_t page) {
    const HDC dc = target.dc;
    const SavedDc saved(dc);
    // Must precede the changes below, since it converts by the mapping in force.
    LPtoDP(dc, reinterpret_cast<POINT*>(&body), 2);
    if (target.mode == DrawMode::Preview) {
        constexpr int kRoomForLastLines = 3;
        // IntersectClipRect takes logical coordinates, which MM_TEXT makes pixels like those now
        // in body.
        SetMapMode(dc, MM_TEXT);
        IntersectClipRect(dc, body.left, body.top, body.right + kRoomForLastLines, body.bottom + kRoomForLastLines);
    }
    // A target zoom of 150 with a scale of 80 gives 120.
    const int zoom = Saturated(std::int64_t{target.zoom} * layout.scale / 100);
    SetDcZoom(dc, zoom, zoom);
    SetViewportOrgEx(dc, body.left, body.top, nullptr);
    RowPrinter(dc, *table.source, {target.mode, table.lineColour, table.backColour})
        .PrintRows(RowsOf(*table.source, layout.pages[page]), layout.FillHeight(page));
}

void PrintPageHeader(HDC dc, const RECT& body, int place, int number) {
    constexpr int kFontHeight = 40, kGap = 40;
    if (place == CPrintSetup::kNoPageNumber) return;
    const Font font(CreateFontA(kFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "宋体"));
    // Declared after the font and so destroyed first: the context lets go of the font before that
    // is deleted.
    const SavedDc saved(dc);
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const std::string text = Format("第 %d 页", number);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), text.size(), &size);

    const bool isLeft = place == CPrintSetup::kTopLeft || place == CPrintSetup::kBottomLeft;
    const bool isCentred = place == CPrintSetup::kTopCentre || place == CPrintSetup::kBottomCentre;
    const bool isAbove = place >= CPrintSetup::kTopLeft && place <= CPrintSetup::kTopRight;
    // With a body 1900 wide and a text of 300, centred text is indented by 800 and right-aligned
    // text by 1600. A place outside the enumeration ends up at the bottom right.
    const int room = Width(body) - size.cx, indent = isCentred ? room / 2 : room;
    TextOutA(dc, body.left + (isLeft ? 0 : indent), isAbove ? body.top - kGap - size.cy : body.bottom + kGap,
             text.data(), text.size());
}

}  // namespace

void PrintPage(const PageTarget& target, const PrintedTable& table, const PageLayout& layout, std::size_t page) {
    const auto [x, y] = target.printableCorner;
    const RECT body =
        RectAt(Saturated(std::int64_t{x} + layout.setup.Margins.left),
               Saturated(std::int64_t{y} + layout.setup.Margins.top), layout.body.width, layout.body.height);
    PrintBody(target, body, table, layout, page);
    PrintPageHeader(target.dc, body, layout.setup.PageNum, layout.pages[page].number);
}

}  // namespace corl
