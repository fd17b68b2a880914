// A PostScript printer, and its pages as Ghostscript renders them. Lengths are in tenths of a millimetre.
#pragma once

#include <vector>

#include "support/library.h"

namespace corl::test {

class PrintedPage {
public:
    // The side of one rendered dot.
    static constexpr int kDot = 5;

    explicit PrintedPage(Bytes ppmFile);

    // From the top left corner of the paper.
    COLORREF At(int x, int y) const;
    // The smallest rectangle around all of one colour; empty when there is none.
    RECT Bounds(COLORREF colour) const;

private:
    Bytes pixels_;
    int width_ = 0, height_ = 0;
};

// The default printer while the object lives: 300 dots an inch, A4 (its default) or Letter. It prints into a folder.
class TestPrinter {
public:
    static constexpr char kName[] = "Test", kOutput[] = "printer.ps";
    // What it cannot reach at each edge: a quarter of an inch.
    static constexpr int kUnprintable = 64;

    explicit TestPrinter(const ScratchFolder& folder);
    ~TestPrinter();

    // The pages of the latest job, or of a job that was printed into another file of the current directory.
    // With a name they are also saved as screenshots/NAME-N.png beside the test program.
    std::vector<PrintedPage> Pages(const std::string& file = kOutput, const std::string& name = "") const;

private:
    HANDLE printer_;
};

}  // namespace corl::test
