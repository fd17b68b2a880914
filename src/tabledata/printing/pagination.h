// The size of a page, and the rows that go on each. Lengths are in tenths of a millimetre.
#pragma once

#include "tabledata/model/data_source.h"

namespace corl {

// One direction of a sheet. The default values of PageMetrics are A4 without a printer.
struct PaperSpan {
    // From what a device tells in pixels.
    static PaperSpan OfDevice(int pixelsPerInch, int paper, int offset, int printable);

    int Printable() const { return paper - unprintableBefore - unprintableAfter; }

    int paper;
    int unprintableBefore = 0, unprintableAfter = 0;
};

struct PageMetrics {
    PaperSpan across{2100}, down{2970};
};

// What the margins leave of the printable area; it may be less than nothing.
struct BodySize {
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    int width, height;
};

BodySize GetBodySize(const PageMetrics& metrics, const CPrintSetup& setup);

// The fixed rows are on every page and are not counted. The last row lies before the first on a page without others.
struct PrintPageRecord {
    int number, firstRow, lastRow;

    friend bool operator==(const PrintPageRecord&, const PrintPageRecord&) = default;
};

// All that the preview and the printer must agree on.
struct PageLayout {
    // How far a page is filled with empty rows, in the table's own units; 0 for not at all.
    std::int64_t FillHeight(std::size_t page) const;

    CPrintSetup setup;
    PageMetrics metrics;
    BodySize body{};
    int scale = 100;  // percent, at least 1
    std::vector<PrintPageRecord> pages;
};

// A table without rows or columns has no pages, and neither has an empty body.
PageLayout Paginate(const CDataSource& source, const PageMetrics& metrics);

// The nearest value that an int holds.
int Saturated(std::int64_t value);

}  // namespace corl
