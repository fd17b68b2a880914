// The record editor's window: its geometry, its caption and its end.
#include "database/editor/record_edit_dlg.h"

#include <algorithm>

#include "database/editor/cell_text.h"
#include "frame/conversions.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

constexpr int kTemplate = 150, kFrameId = 1078;
constexpr int kMargin = 7, kLeastFrameWidth = 320;

// The run can end under any of the loops that the dialog opens, and they all deliver timers.
constexpr UINT kRunWatchTimer = 1, kRunWatchPeriod = 100;

// Chained fields get a button, logical ones a check box and the rest an edit control.
std::unique_ptr<DbCell> MakeCell(const CDbTable& table, int field, int mode) {
    const DbFieldDesc& desc = table.Fields()[field];
    const bool isReadOnly = mode & kEditNoChange;
    if (desc.IsChained()) return std::make_unique<CDbCellButton>(table, field, isReadOnly, !(mode & kEditNoDetection));
    if (desc.type == DbFieldType::Logical) return std::make_unique<CDbCellCheck>(table, field, isReadOnly);
    return std::make_unique<CDbCellEdit>(table, field, isReadOnly);
}

// Measured in the GUI font, since a fresh device context would otherwise use another. The extent
// stays zero if measuring fails.
SIZE TextExtent(std::string_view text) {
    const ClientDc dc;
    const Selected font(dc, DefaultGuiFont());
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.data(), text.size(), &extent);
    return extent;
}

// Three quarters of the screen less the surroundings: 1920 gives 1440 - 26 = 1414.
int RoomOnScreen(int metric) {
    constexpr int kSurroundings = 26;
    return GetSystemMetrics(metric) * 3 / 4 - kSurroundings;
}

}  // namespace

CDbRecordEditDlg::CDbRecordEditDlg(std::string title, CDbTable& table, std::span<const int> fields, int mode)
    : Dialog(kTemplate), title_(std::move(title)), table_(table), mode_(mode) {
    // From here on the dialog numbers its fields by their position in cells_, which can differ
    // from the table's numbering. Only the cell objects exist yet; CreateCells makes their
    // windows.
    for (const int field : fields) cells_.push_back(MakeCell(table, field, mode));
}

bool CDbRecordEditDlg::OnInitDialog() {
    GreyMenuItems();
    // Later code takes the first cell for granted, so a dialog without cells ends at once.
    if (cells_.empty() || !CreateCells()) {
        End(IDCANCEL);
        return false;
    }
    SetTimer(Handle(), kRunWatchTimer, kRunWatchPeriod, nullptr);
    // Nothing is loaded yet, so Position() answers the table's current record.
    LoadRecord(Position());
    return false;
}

bool CDbRecordEditDlg::CreateCells() {
    constexpr int kNameColumnLetters = 8;
    const SIZE letter = TextExtent("W");
    LayoutLimits limits{RoomOnScreen(SM_CXSCREEN), RoomOnScreen(SM_CYSCREEN), letter.cy,
                        kNameColumnLetters * letter.cx};
    // The template's model controls supply the real control heights, and the tallest sets the row.
    for (const int model : {DbCell::kEditModel, DbCell::kCheckModel, DbCell::kButtonModel}) {
        limits.rowHeight = std::max(limits.rowHeight, Height(WindowRect(Item(model))));
    }

    std::vector<FieldPlace> wanted;
    for (const auto& cell : cells_) {
        const bool isEdit = cell->GetModel() == DbCell::kEditModel;
        // An edit wants its model's width plus room for its characters: a model of 12 and 20
        // characters of 10 make 212. Only edits may be shrunk.
        const int textWidth = isEdit ? CellCharacters(cell->desc) * letter.cx : 0;
        wanted.push_back(
            {TextExtent(cell->desc.Name()).cx, Width(WindowRect(Item(cell->GetModel()))) + textWidth, isEdit});
    }
    layout_ = LayoutFields(std::move(wanted), limits);

    // The view is what fits the screen, while the sheet is also told the full size of the layout,
    // which may be larger.
    const SIZE view{std::min(layout_.width, limits.maxWidth), std::min(layout_.height, limits.maxHeight)};
    FrameView(view);
    if (!sheet_.Create(Handle(), RectAt(2 * kMargin, 2 * kMargin, view.cx, view.cy), {layout_.width, layout_.height})) {
        return false;
    }
    for (int field = 0; field <= LastField(); ++field) {
        // LayoutFields keeps the order of the fields, so one index serves both places and cells_.
        const FieldPlace& place = layout_.places[field];
        const auto inRow = [&](int x, int width, int height) {
            // Centres each part in its row: a name 16 high in a row of 24 starts 4 lower.
            return RectAt(x, place.y + (limits.rowHeight - height) / 2, width, height);
        };
        DbCell& cell = *cells_[field];
        const RECT cellRect = inRow(place.CellLeft(), place.cellWidth, Height(WindowRect(Item(cell.GetModel()))));
        // Control IDs start at 1, and FocusedField subtracts that 1 again.
        if (!cell.Create(sheet_, field + 1, inRow(place.x, place.nameWidth, letter.cy), cellRect)) return false;
    }
    return true;
}

// Sizes the sunken frame and the dialog around a view, in the middle of the screen.
void CDbRecordEditDlg::FrameView(SIZE view) {
    // Works from the inside out: a view of 500 by 200 gets a frame of 514 by 214 and a client area
    // of 528 by 228, before the borders, title and menu are added.
    const int width = std::max<int>(view.cx + 2 * kMargin, kLeastFrameWidth);
    const int height = std::max<int>(view.cy + 2 * kMargin, kLeastFrameHeight);
    MoveWindow(Item(kFrameId), kMargin, kMargin, width, height, FALSE);
    RECT whole{0, 0, width + 2 * kMargin, height + 2 * kMargin};
    AdjustWindowRectEx(&whole, Style(), TRUE, GetWindowLongA(Handle(), GWL_EXSTYLE));
    MoveWindow(Handle(), (GetSystemMetrics(SM_CXSCREEN) - Width(whole)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - Height(whole)) / 2, Width(whole), Height(whole), FALSE);
}

void CDbRecordEditDlg::UpdateCaption() {
    const int position = Position();
    // The fifth of ten records shows as "5 / 10". The question marks stand for a position outside
    // the table, as when it is empty.
    const std::string number = position >= 0 && position < recordCount_ ? IntToText(position + 1) : "??";
    const char* mark = loaded_ && loaded_->isDeleted ? "*被删除 " : "";
    std::string caption = title_ + Format(" - [%s%s / %d]", mark, number.c_str(), recordCount_);
    if (!error_.empty()) caption += " - " + error_;
    if (caption != Text()) SetText(caption);
}

void CDbRecordEditDlg::EnableCells() {
    // The loaded record can lie past the end once the table has become shorter, and its cells must
    // not be edited then.
    const bool enabled = loaded_ && loaded_->number < recordCount_;
    for (const auto& cell : cells_) EnableWindow(cell->Handle(), enabled);
    if (!enabled) {
        // A disabled cell would keep the focus, so the dialog takes it and goes on receiving keys.
        // When the cells are enabled, a cell that has the focus keeps it, and so moving between
        // records stays in the same field.
        SetFocus(Handle());
    } else if (FocusedField() < 0) {
        SetFocus(cells_.front()->Handle());
    }
}

bool CDbRecordEditDlg::Confirm(const char* question) {
    // The dialog can end while the question is open, so a yes counts only if it is still alive.
    // Callers must return on false without touching the window.
    return MessageBoxA(Handle(), question, "询问", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES && IsAlive();
}

void CDbRecordEditDlg::OnDestroy() {
    KillTimer(Handle(), kRunWatchTimer);
    // WM_DESTROY reaches the dialog before its child windows are destroyed, so the cells can still
    // be read here. A failure needs a box of its own, as the caption is about to vanish.
    const bool saved = SaveRecord();
    loaded_.reset();  // the cells go now, and what they then answer is no edit
    if (!saved) ShowErrorBox(error_.empty() ? "保存现行记录失败" : error_);
}

LRESULT CDbRecordEditDlg::OnMessage(const Message& message) {
    if (message.id == WM_TIMER && theApp.run && !theApp.run->errors.IsEmpty()) {
        // End is enough while the dialog runs its own loop. A disabled window means that another
        // dialog is open on top of it.
        End(IDCANCEL);
        if (!IsWindowEnabled(Handle())) Destroy();  // takes the dialog that it is waiting for with it
        return 0;
    }
    // The frame's inside continues the sheet.
    if (message.id == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    // A zero lParam marks a menu command; notifications from controls carry their window handle
    // there.
    if (message.id == WM_COMMAND && message.lParam == 0) OnMenuCommand(LOWORD(message.wParam));
    if (message.id == WM_DESTROY) OnDestroy();
    return Dialog::OnMessage(message);
}

}  // namespace corl
