// The record editor's keyboard, and its menu, whose items stand for keys.
#include <algorithm>

#include "database/editor/record_edit_dlg.h"
#include "frame/conversions.h"
#include "frame/display.h"
#include "frame/input_box.h"

namespace corl {
namespace {

constexpr int kPageRecords = 10;
constexpr int kToggleMarkItem = 5, kZapItem = 11, kPackItem = 12, kAppendItem = 15;

// Menu items are turned into keys and go through HandleKey, so both ways share one behaviour.
// Packing and zapping have no key and are therefore missing here.
constexpr struct {
    int id;
    WORD key;
} kMenuKeys[] = {
    {13, kKeyCtrl | VK_PRIOR},
    {14, kKeyCtrl | VK_NEXT},
    {6, kKeyCtrl | VK_UP},
    {7, kKeyCtrl | VK_DOWN},
    {8, VK_PRIOR},
    {9, VK_NEXT},
    {16, kKeyCtrl | 'G'},
    {32774, kKeyCtrl | VK_HOME},
    {32775, kKeyCtrl | VK_END},
    {32776, kKeyShift | VK_TAB},
    {32777, VK_TAB},
    {32778, VK_UP},
    {32779, VK_DOWN},
    {kAppendItem, kKeyCtrl | 'N'},
    {kToggleMarkItem, kKeyCtrl | 'D'},
};

bool IsEdit(const DbCell& cell) { return cell.GetModel() == DbCell::kEditModel; }

// False while Left or Right has something to do inside the cell.
bool LeavesCell(const DbCell& cell, WORD key) {
    // Check boxes and buttons have no caret to move, so the arrow always leaves them.
    if (!IsEdit(cell)) return true;
    DWORD start = 0, end = 0;
    cell.Send(EM_GETSEL, &start, &end);
    // With a selection from 2 to 5 the end is 5, so the key stays in the cell and the edit control
    // drops the selection. Left leaves only when the caret stands at 0.
    if (start != end || key == VK_LEFT) return end == 0;
    // A control counts either bytes or characters, so it is asked where its own text ends.
    DWORD textEnd = 0;
    cell.Send(EM_SETSEL, 0, -1);
    cell.Send(EM_GETSEL, nullptr, &textEnd);
    // Start and end were equal on this path, so this puts the caret back exactly where it was.
    cell.Send(EM_SETSEL, end, end);
    return end == textEnd;
}

}  // namespace

// Greying covers the menu only. AppendRecord, ToggleDeleteMark and RemoveRecords check the mode
// themselves, since keys such as Ctrl+N don't pass through the menu.
void CDbRecordEditDlg::GreyMenuItems() {
    const HMENU menu = GetMenu(Handle());
    if (!MayAdd()) EnableMenuItem(menu, kAppendItem, MF_GRAYED);
    if (MayDelete()) return;
    for (const int item : {kToggleMarkItem, kPackItem, kZapItem}) EnableMenuItem(menu, item, MF_GRAYED);
}

void CDbRecordEditDlg::OnMenuCommand(int id) {
    if (id == kPackItem || id == kZapItem) RemoveRecords(id == kZapItem);
    for (const auto& item : kMenuKeys) {
        if (item.id == id) HandleKey(item.key);
    }
}

// The system's dialog keys are left out: it would take the first two cells, by their IDs, for OK and Cancel.
bool CDbRecordEditDlg::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const WORD key = KeyCodeWithModifiers(message);
    // While a cell has the focus, Enter is used up here as a step forward. It closes the dialog
    // only when no cell has the focus, whereas Escape is not handled by any cell and closes it
    // from everywhere.
    if (HandleKey(key)) return true;
    if (key != VK_ESCAPE && key != VK_RETURN) return false;
    End(key == VK_RETURN ? IDOK : IDCANCEL);
    return true;
}

bool CDbRecordEditDlg::HandleKey(WORD key) {
    const int field = FocusedField();
    // Record keys come first and work without a focused cell, for instance while the cells are
    // disabled. Field keys need one.
    return HandleRecordKey(key) || (field >= 0 && HandleFieldKey(key, field));
}

// Answers whether the key belongs to records, not whether the move succeeded, so a refused move
// still uses up the key.
bool CDbRecordEditDlg::HandleRecordKey(WORD key) {
    switch (key) {
    case VK_PRIOR: TurnPage(-kPageRecords, 0, 0); break;
    case VK_NEXT: TurnPage(kPageRecords, table_.GetRecordCount() - 1, LastField()); break;
    case kKeyCtrl | VK_PRIOR: GoToRecord(0); break;
    // GoToRecord cuts this down to the last record.
    case kKeyCtrl | VK_NEXT: GoToRecord(kMaxSize); break;
    case kKeyCtrl | VK_UP: GoToRecord(Position() - 1); break;
    case kKeyCtrl | VK_DOWN: GoToRecord(Position() + 1); break;
    case kKeyCtrl | 'G': AskForRecord(); break;
    case kKeyCtrl | 'D': ToggleDeleteMark(); break;
    case kKeyCtrl | 'N':
        AppendRecord();
        FocusField(0);
        break;
    default: return false;
    }
    return true;
}

bool CDbRecordEditDlg::HandleFieldKey(WORD key, int field) {
    // False leaves the arrow to the edit control, which moves its own caret.
    if ((key == VK_LEFT || key == VK_RIGHT) && !LeavesCell(*cells_[field], key)) return false;
    const int above = layout_.FieldAbove(field), below = layout_.FieldBelow(field);
    switch (key) {
    case VK_TAB: FocusField(field < LastField() ? field + 1 : 0); break;
    case kKeyShift | VK_TAB: FocusField(field > 0 ? field - 1 : LastField()); break;
    case kKeyCtrl | VK_HOME: FocusField(0); break;
    case kKeyCtrl | VK_END: FocusField(LastField()); break;
    case VK_RIGHT:
    case VK_RETURN: StepForward(field, key); break;
    case VK_LEFT: StepBack(field, Caret::AtEnd); break;
    // Up from the top line goes to field 0, and from field 0 to the last field of the previous
    // record.
    case VK_UP: field > 0 ? FocusField(std::max(above, 0)) : StepBack(field, Caret::SelectsAll); break;
    // Down mirrors this: without a line below it goes to the last field, and from there to the
    // next record.
    case VK_DOWN: field < LastField() ? FocusField(below >= 0 ? below : LastField()) : StepForward(field, key); break;
    default: return false;
    }
    return true;
}

void CDbRecordEditDlg::StepForward(int field, WORD key) {
    const Caret caret = key == VK_RIGHT ? Caret::AtStart : Caret::SelectsAll;
    if (field < LastField()) return FocusField(field + 1, caret);
    // Only Enter on the last field of the last record offers a new one. With Right or Down
    // GoToRecord finds no further record there and answers false, so the focus stays.
    if (key != VK_RETURN || Position() != table_.GetRecordCount() - 1) {
        if (GoToRecord(Position() + 1)) FocusField(0, caret);
        return;
    }
    // The question comes until the first yes; a no leaves it in force for the next time.
    if (!MayAdd() || (asksBeforeAdding_ && !Confirm("请问是否要增加新的空记录？"))) return;
    asksBeforeAdding_ = false;
    if (AppendRecord()) FocusField(0);
}

void CDbRecordEditDlg::StepBack(int field, Caret caret) {
    if (field > 0) return FocusField(field - 1, caret);
    // On record 0 the target of -1 is raised to 0, which is already loaded, so nothing moves.
    if (GoToRecord(Position() - 1)) FocusField(LastField(), caret);
}

// At the limit, which is the first or the last record, the focus moves instead.
void CDbRecordEditDlg::TurnPage(int distance, int limit, int fieldAtLimit) {
    // Page Up on record 3 aims at -7 and lands on 0; pressed again there, it moves the focus to
    // the first field.
    if (loaded_ && Position() == limit) return FocusField(fieldAtLimit);
    if (GoToRecord(Position() + distance)) FocusField(std::max(FocusedField(), 0));
}

void CDbRecordEditDlg::AskForRecord() {
    CInputBoxDlg box;
    box.title = "跳到指定记录";
    box.prompt = Format("请指定欲跳转到的记录号（1 - %d）：", table_.GetRecordCount());
    box.initialText = IntToText(Position() + 1);
    box.kind = InputKind::Integer;
    // The dialog may have ended while the box was open.
    if (box.DoModal(Handle()) != IDOK || !IsAlive()) return;
    // The user counts from 1: 5 leads to record 4. Clamping in 64 bits before the conversion to
    // int keeps huge input in range, and zero or less leads to the first record.
    GoToRecord(std::clamp<std::int64_t>(ParseLong(box.result), 1, kMaxSize) - 1);
}

int CDbRecordEditDlg::FocusedField() const {
    const HWND focus = GetFocus();
    // Only direct children of the sheet count as fields; any other focus gives -1.
    return focus && GetParent(focus) == sheet_.Handle() ? GetDlgCtrlID(focus) - 1 : -1;
}

// An error stays in the caption for this one move.
void CDbRecordEditDlg::FocusField(int field, Caret caret) {
    const DbCell& cell = *cells_[field];
    SetFocus(cell.Handle());
    if (IsEdit(cell)) {
        // For a text of 5, AtStart selects 0 to 0, AtEnd 5 to 5 and SelectsAll 0 to 5.
        const int end = caret == Caret::AtStart ? 0 : GetWindowTextLengthA(cell.Handle());
        cell.Send(EM_SETSEL, caret == Caret::AtEnd ? end : 0, end);
    }
    UpdateCaption();
    error_.clear();
}

}  // namespace corl
