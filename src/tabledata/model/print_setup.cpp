/*
 * Converts a print setup to and from two outer forms, the archive's and the language's byte
 * record, and works out the scale to print with. ToPrintInf and FromPrintInf must take the same
 * fields in the same order and widths, as the bytes carry no names.
 */
#include "tabledata/model/print_setup.h"

#include <algorithm>

#include "frame/types.h"
#include "graphics/paper_codes.h"

namespace corl {

// Of the negative values -1 and -2 stay as they are and anything lower becomes -2; 0 means 100.
// Positive ones are clamped: 5 gives 20 and 5000 gives 1000.
int CPrintSetup::GetEffectiveScale() const {
    constexpr int kSmallest = 20, kNatural = 100, kLargest = 1000;
    if (Scale < 0) return std::max<int>(Scale, kShrinkToWidth);
    return Scale == 0 ? kNatural : std::clamp(Scale, kSmallest, kLargest);
}

void CPrintSetup::Serialize(Archive& archive) {
    // The archive holds these two in 16 bits, so they pass through locals on the way in and out.
    std::int16_t pageNum = PageNum, scale = Scale;
    if (archive.IsLoading()) *this = {};
    archive(Margins, pageNum, scale, Paper, Orient, AutoFill, AutoAddLine, LinesPrePage);
    if (archive.IsLoading()) PageNum = pageNum, Scale = scale;
}

Bytes CPrintSetup::ToPrintInf() const {
    Bytes value;
    const auto numbers = [&](auto... members) { (AppendAs<std::int32_t>(value, members), ...); };
    const auto logical = [&](int flag) { AppendAs(value, ToLogical(flag > 0)); };
    const auto paper = std::find(PaperCodes.begin(), PaperCodes.end(), Paper);
    numbers(paper == PaperCodes.end() ? 0 : paper - PaperCodes.begin(), Orient == kLandscape);
    numbers(Margins.left, Margins.top, Margins.right, Margins.bottom, PageNum, PrintCopies, FirstPageNum);
    logical(IsPrintIntoFile);
    AppendTextWithNul(value, FileName);
    logical(AutoFill);
    logical(AutoAddLine);
    numbers(PageMode, RangeMode, Begin, End, LinesPrePage, GetEffectiveScale());
    return value;
}

void CPrintSetup::FromPrintInf(ByteView value) {
    ByteReader reader(value);
    const auto number = [&](int least = 0, int most = kMaxSize) { return std::clamp(reader.Read<int>(), least, most); };
    const auto logical = [&] { return reader.Read<std::int16_t>() != 0; };
    // Read as unsigned, a negative index becomes huge and fails the one range check.
    const auto paper = reader.Read<std::uint32_t>();
    Paper = paper < PaperCodes.size() ? PaperCodes[paper] : 0;
    Orient = number() == 1 ? kLandscape : kPortrait;
    // A braced list is evaluated from left to right, so the four reads keep the stored order.
    Margins = {number(), number(), number(), number()};
    PageNum = number(0, kBottomRight);
    PrintCopies = number();
    FirstPageNum = number();
    IsPrintIntoFile = logical();
    FileName = reader.TakeText();
    AutoFill = logical();
    AutoAddLine = logical();
    PageMode = number(0, kEvenPages);
    RangeMode = number(0, kRowRange);
    Begin = number(1);
    End = number();
    LinesPrePage = number();
    Scale = reader.Read<int>();
}

}  // namespace corl
