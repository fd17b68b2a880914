// How the operator changes a grid's cells: by typing and through the clipboard.
#include "frame/gbk.h"
#include "tabledata/grid/grid_edit.h"
#include "tabledata/grid/grid_wnd.h"

namespace corl {
namespace {

// It carries the saved form of a cell range.
const UINT kCellsFormat = RegisterClipboardFormatA("MGridCells");

}  // namespace

// A two-byte character arrives as two calls: the lead byte waits in leadByte_ and the next byte
// completes it. Bytes B1 and ED thus become one string of two bytes. Where char is signed, bytes
// from 0x80 compare below a space, which is why lead bytes are exempted from the control character
// test.
void CGridWnd::OnChar(char byte) {
    if (byte < ' ' && !IsLeadByte(byte)) return;
    const char lead = std::exchange(leadByte_, 0);
    if (!lead && IsLeadByte(byte)) {
        leadByte_ = byte;
        return;
    }
    const std::string typed = lead ? std::string{lead, byte} : std::string{byte};
    // A space opens the editor on the cell's present text; another character takes the place of
    // that text.
    if (!editor_) return typed == " " ? BeginEdit() : BeginEdit(typed);
    // An input method queues a whole phrase for the grid before its first character opens the editor.
    for (const std::uint8_t part : typed) SendMessageA(editor_, WM_CHAR, part, 0);
}

void CGridWnd::BeginEdit(const std::optional<std::string>& typed) {
    if (!IsEditable() || !IsSelectionValid(Table(), {Caret(), Caret()})) return;
    SetCaret(Caret());
    const std::optional<CTableCell> cell = Table().GetCell(Caret().row, Caret().col);
    RECT rect = RangeToClientRect(GetSelectedBlock());
    const RECT client = ClientRect();
    // IntersectRect fails when no part of the block is inside the window, and then no editor
    // opens.
    if (!cell || !IntersectRect(&rect, &rect, &client)) return;
    editor_ = CGridEdit::Open(
        Handle(), {.cell = Caret(),
                   .rect = rect,
                   .text = typed.value_or(std::string(cell->GetText())),
                   .isTyped = typed.has_value(),
                   .isPassword = (cell->flags & kCellPassword) != 0,
                   .font = CreateCellFont(*cell, scales_),
                   .colours = {cell->textColour, cell->backColour == kDefaultColour ? backColour_ : cell->backColour}});
    if (editor_) SetFocus(editor_);
}

void CGridWnd::EndEdit(bool commit) {
    // The handle is cleared before the message goes out, so a nested call finds no editor and
    // sends nothing twice.
    if (const HWND editor = std::exchange(editor_, nullptr))
        SendMessageA(editor, commit ? kMessageCommitEdit : WM_CLOSE, 0, 0);
}

void CGridWnd::OnEndEditNotify(const GridEditNotify& notice) {
    editor_ = nullptr;
    const auto [row, col] = notice.cell;
    // Text equal to the cell's own neither writes to the table nor raises an event.
    if (!IsEditable() || Table().GetCellText(row, col) == notice.text) return;
    // Storing the text can run other code that destroys the grid, so IsAlive is asked before the
    // event. Events count rows and columns from 1.
    if (GetDataSource()->SetCellText(row, col, notice.text) && IsAlive())
        Raise(kGridContentChanged, row + 1, col + 1, 1, 1);
}

void CGridWnd::CopyRange(const CellRange& range) {
    const Bytes stored = Table().SaveRangeToBytes(range);
    if (!stored.empty()) WriteClipboard(kCellsFormat, stored);
}

void CGridWnd::PasteAt(CellIndex cell, bool raiseEvents) {
    const std::optional<Bytes> stored = ReadClipboard(kCellsFormat);
    if (!stored || !IsEditable()) return;
    const std::optional<LoadedRange> pasted =
        GetDataSource()->LoadRangeFromBytes(*stored, cell.row, cell.col, HasStyle(kGridAutoExtend));
    if (!pasted || !raiseEvents) return;
    // The growth of the table is reported before its new content. IsAlive is asked for each event
    // because the first handler may destroy the grid.
    if (IsAlive() && pasted->resized) Raise(kGridSizeExtended);
    if (IsAlive()) Raise(kGridContentChanged, cell.row + 1, cell.col + 1, pasted->range.rows, pasted->range.cols);
}

}  // namespace corl
