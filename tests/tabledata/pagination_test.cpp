/*
 * Checks how a table is cut into printed pages, how a page is filled with empty rows, and how
 * paper is measured. Tests change the table or its public setup, which takes effect only when it
 * is handed to SetPrintSetup, as Layout() does before paginating. Page cuts are compared as text,
 * filled pages by counting the lines painted on a surface.
 */
#include "tabledata/printing/pagination.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/pictures.h"
#include "support/printer.h"
#include "tabledata/metrics.h"
#include "tabledata/model/mem_provider.h"
#include "tabledata/printing/page_painter.h"
#include "tabledata/printing/table_printer.h"

namespace corl::test {
namespace {

// A header and ten rows of two cells, on a body of 1000 x 500 that holds the header and four rows.
struct Table : CDataSource {
    // The margins are left, top, right and bottom on paper of 2100 x 2970: 2100 - 100 - 1000 =
    // 1000 and 2970 - 70 - 2400 = 500.
    Table() {
        SetProvider(std::make_shared<CMemTableProvider>(CellSize{250, 100}));
        SetSize(11, 2);
        SetFixedRowCount(1);
        setup.Margins = {100, 70, 1000, 2400};
    }

    PageLayout Layout() {
        SetPrintSetup(setup);
        return Paginate(*this, {});
    }

    void Range(int mode, int begin, int end) { setup.RangeMode = mode, setup.Begin = begin, setup.End = end; }

    CPrintSetup setup;
};

TEST(Pagination, CutsRowsIntoPages) {
    struct Case {
        const char* what;
        void (*prepare)(Table&);
        // Both row numbers are inclusive and the header is row 0, so "1:1-0" is a page with a
        // header and no other rows.
        const char* expected;  // the scale, then each page's number and rows
    };
    // Range() counts rows from 1 with the header, so Begin 5 starts at row 4, and an end of 0
    // leaves the range open. By height, a page ends before a block it would cut; with LinesPrePage
    // it grows to take the block in. Fitting 600 to 1000 rounds to 167%, and a third row would
    // need 3 * 167 = 501 of 500.
    constexpr int kPages = CPrintSetup::kPageRange, kRows = CPrintSetup::kRowRange;
    // clang-format off
    const Case cases[] = {
        {"plain", [](Table&) {}, "100% 1:1-4 2:5-8 3:9-10"},
        {"scaled", [](Table& t) { t.setup.Scale = 50; }, "50% 1:1-9 2:10-10"},
        {"fitted", [](Table& t) { t.setup.Scale = -1, t.SetColWidths(0, 2, 300); }, "167% 1:1-1 2:2-2 3:3-3 4:4-4 5:5-5 6:6-6 7:7-7 8:8-8 9:9-9 10:10-10"},
        {"narrow enough", [](Table& t) { t.setup.Scale = -2; }, "100% 1:1-4 2:5-8 3:9-10"},
        {"shrunk", [](Table& t) { t.setup.Scale = -2, t.SetColWidths(0, 2, 2000); }, "25% 1:1-10"},
        {"far too wide", [](Table& t) { t.setup.Scale = -1, t.SetColWidths(0, 2, INT_MAX); }, "1% 1:1-10"},
        {"no width", [](Table& t) { t.setup.Scale = -1, t.GetProvider()->SetColWidth(0, 2, 0); }, "100% 1:1-4 2:5-8 3:9-10"},
        {"a block moves whole", [](Table& t) { t.Merge({3, 1, 3, 1}); }, "100% 1:1-2 2:3-6 3:7-10"},
        {"a block above a page", [](Table& t) { t.Merge({2, 0, 6, 1}); }, "100% 1:1-1 2:2-2 3:3-3 4:4-7 5:8-10"},
        {"counted", [](Table& t) { t.setup.LinesPrePage = 5; }, "100% 1:1-5 2:6-10"},
        {"counted, with a block", [](Table& t) { t.setup.LinesPrePage = 3, t.Merge({3, 0, 3, 1}); }, "100% 1:1-5 2:6-8 3:9-10"},
        {"odd", [](Table& t) { t.setup.PageMode = 1, t.setup.FirstPageNum = 7; }, "100% 7:1-4 9:9-10"},
        {"even of a range", [](Table& t) { t.setup.PageMode = 2, t.Range(kPages, 2, 9); }, "100% 3:9-10"},
        {"one page", [](Table& t) { t.Range(kPages, 2, 2); }, "100% 2:5-8"},
        {"pages past the end", [](Table& t) { t.Range(kPages, 4, 0); }, "100%"},
        {"from a row on", [](Table& t) { t.Range(kRows, 5, 0); }, "100% 1:4-7 2:8-10"},
        {"counted rows end on a page's end", [](Table& t) { t.setup.LinesPrePage = 2, t.Range(kRows, 1, 5); }, "100% 1:1-2 2:3-4"},
        {"rows end with a tall one", [](Table& t) { t.SetRowHeights(2, 1, 900), t.Range(kRows, 1, 3); }, "100% 1:1-1 2:2-2"},
        {"only a header", [](Table& t) { t.RemoveRows(1, 10); }, "100% 1:1-0"},
        {"empty", [](Table& t) { t.SetSize(0, 2); }, "100%"},
        {"no body", [](Table& t) { t.setup.Margins.left = t.setup.Margins.right = INT_MAX; }, "100%"},
    };
    // clang-format on
    for (const auto& [what, prepare, expected] : cases) {
        Table table;
        prepare(table);
        const PageLayout layout = table.Layout();
        std::string text = std::to_string(layout.scale) + "%";
        for (const auto& [number, first, last] : layout.pages) {
            text += " " + std::to_string(number) + ":" + std::to_string(first) + "-" + std::to_string(last);
        }
        EXPECT_EQ(text, expected) << what;
    }
}

TEST(Pagination, RoundsTheMetricsOfADevice) {
    // 2098.1 of paper, 42.3 before the printable area and 33.0 after it.
    const PaperSpan span = PaperSpan::OfDevice(600, 4960, 100, 4782);
    // Printable() is what the two edges leave of the paper: 2098 - 43 - 33 = 2022.
    EXPECT_EQ((std::array{span.paper, span.unprintableBefore, span.unprintableAfter, span.Printable()}),
              (std::array{2098, 43, 33, 2022}));
}

TEST(Pagination, FillsOnlyTheLastPageAndOnlyWithRowsThatHaveAHeight) {
    const auto table = std::make_shared<Table>();
    table->setup.AutoFill = table->setup.AutoAddLine = 1;
    const auto countLines = [&](std::size_t page) {
        const Surface surface(100, 400);
        SetDcZoom(surface);
        // 200 lies inside the first column, which spans 100 to 350, so this one-pixel strip meets
        // horizontal lines and no vertical one.
        const int x = GetPixelScales(surface).x.ToPixels(200);
        PrintPage({surface, kNaturalZoom, DrawMode::Preview, {}}, {table, kRed, kWhite}, table->Layout(), page);
        // x is in pixels, so the drawing is read back in the mode where one unit is one pixel.
        SetMapMode(surface, MM_TEXT);
        return std::ranges::count(ReadDrawing(surface, RectAt(x, 0, 1, 400)), 'R');
    };
    table->Merge({3, 1, 3, 1});
    table->RemoveRows(8, 3);
    // The block in rows 3 to 5 gives pages 1-2, 3-6 and 7-7. The first shows three rows, hence 4
    // lines, though two more would fit. The last is filled from two rows to five, hence 6.
    EXPECT_EQ(countLines(0), 4);
    EXPECT_EQ(countLines(2), 6);
    table->AppendRows(1);
    // The last row now has no height, so nothing is filled in: the header, row 7 and the top edge
    // make 3 lines.
    table->GetProvider()->SetRowHeight(8, 1, 0);
    EXPECT_EQ(countLines(2), 3);
}

TEST(Pagination, MeasuresThePaperOfTheSettings) {
    const ScratchFolder folder;
    Table table;
    const auto printable = [&] {
        table.SetPrintSetup(table.setup);
        const PageMetrics metrics = GetPrinterPageMetrics(CreatePrinterDC(table));
        return std::pair(metrics.across.Printable(), metrics.down.Printable());
    };
    EXPECT_EQ(printable(), std::pair(2100, 2970));
    // Declared after the folder, so it is destroyed before it. An unknown PrinterName then still
    // yields this printer's metrics.
    const TestPrinter printer(folder);
    table.setup.PrinterName = "removed since";
    EXPECT_EQ(printable(), std::pair(1969, 2840));
    table.setup.Paper = DMPAPER_LETTER;
    table.setup.Orient = CPrintSetup::kLandscape;
    // Letter on its side is 2794 x 2159, and the unprintable edges take 130 each way.
    EXPECT_EQ(printable(), std::pair(2664, 2029));
}

}  // namespace
}  // namespace corl::test
