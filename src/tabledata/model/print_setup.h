// All that is needed to print one table.
#pragma once

#include "platform/archive.h"

namespace corl {

// Lengths are in tenths of a millimetre. The numbers that stand for choices are the language's.
struct CPrintSetup {
    enum PageNumberPlace { kNoPageNumber, kTopLeft, kTopCentre, kTopRight, kBottomLeft, kBottomCentre, kBottomRight };
    enum Pages { kAllPages, kOddPages, kEvenPages };
    enum Range { kEverything, kPageRange, kRowRange };
    enum Orientation { kPortrait = 1, kLandscape };
    enum Fitting { kFitToWidth = -1, kShrinkToWidth = -2 };

    // 20 to 1000 percent, or a Fitting.
    int GetEffectiveScale() const;

    // The stored form holds the page layout only; loading gives every other field its default.
    void Serialize(Archive& archive);

    // The value of the language's record 打印设置信息. Taking one in leaves the printer as it is, clamps what is out
    // of range, and throws DamagedData when the value is short.
    Bytes ToPrintInf() const;
    void FromPrintInf(ByteView value);

    struct {
        std::int32_t left = 230, top = 230, right = 230, bottom = 230;
    } Margins;                             // from the edges of the printable area
    std::int32_t PageNum = kNoPageNumber;  // a loaded table may hold any number here
    std::int32_t PrintCopies = 1;
    std::int32_t FirstPageNum = 1;
    std::int32_t IsPrintIntoFile = 0;
    std::string FileName;
    std::int32_t AutoFill = 0;     // fill the last page with empty rows
    std::int32_t AutoAddLine = 0;  // draw every cell's borders
    std::int32_t PageMode = kAllPages;
    std::int32_t RangeMode = kEverything;
    std::int32_t Begin = 1;   // the first page or row, from 1
    std::int32_t End = 0;     // the last; 0 for no limit
    std::string PrinterName;  // empty for the default printer
    Bytes DevMode;
    std::uint16_t Paper = 0;  // the system's paper code
    std::uint16_t Orient = kPortrait;
    std::int32_t LinesPrePage = 0;  // 0 for as many as fit
    std::int32_t Scale = 100;
};

}  // namespace corl
