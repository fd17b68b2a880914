#include "database/editor/cells.h"

#include "database/editor/cell_text.h"
#include "database/editor/data_preview_dlg.h"

namespace corl {
namespace {

using Field = DbFieldType;

constexpr char kButtonText[] = "...";

bool IsReal(Field type) { return type == Field::Float || type == Field::Double; }

bool IsClick(const Message& message) { return message.id == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED; }

WindowShape AsButton(WindowShape shape, DWORD style) {
    shape.className = "BUTTON";
    shape.text = kButtonText;
    shape.style |= style;
    return shape;
}

}  // namespace

void CDbFieldPane::SetHighlight(bool isOn) {
    isHighlighted_ = isOn;
    Repaint();
}

LRESULT CDbFieldPane::OnMessage(const Message& message) {
    if (message.id != WM_PAINT) return Default(message);
    const PaintDc dc(Handle());
    const Selected font(dc, DefaultGuiFont());
    const std::string name = Text();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, isHighlighted_ ? RGB(0, 0, 255) : RGB(0, 0, 0));
    TextOutA(dc, 0, 0, name.data(), name.size());
    return 0;
}

bool DbCell::Create(CDbEditDragWnd& sheet, UINT id, const RECT& nameRect, const RECT& cellRect) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
    sheet_ = &sheet;
    const std::string name(desc.Name());
    if (!pane_.Create({SheetWindowClass(), name.c_str(), kStyle, 0, nameRect, sheet.Handle()}) ||
        !CreateControl({nullptr, "", kStyle | WS_TABSTOP, 0, cellRect, sheet.Handle(), id})) {
        return false;
    }
    Send(WM_SETFONT, DefaultGuiFont());
    return true;
}

LRESULT DbCell::OnMessage(const Message& message) {
    if (message.id == WM_SETFOCUS) sheet_->EnsureVisible(Handle());
    if (message.id == WM_SETFOCUS || message.id == WM_KILLFOCUS) pane_.SetHighlight(message.id == WM_SETFOCUS);
    return Default(message);
}

bool CDbCellEdit::CreateControl(WindowShape shape) {
    shape.className = "EDIT";
    shape.style |= ES_AUTOHSCROLL | (IsReadOnly() ? ES_READONLY : 0);
    shape.exStyle = WS_EX_CLIENTEDGE;
    if (!Window::Create(shape)) return false;
    if (!IsReal(desc.type)) Send(EM_LIMITTEXT, CellCharacters(desc));
    return true;
}

void CDbCellEdit::Show(Bytes value) {
    shownValue_ = std::move(value);
    SetText(CellTextOf(desc.type, shownValue_));
    shownText_ = Text();  // the control does not keep bytes that are no characters
}

std::optional<Bytes> CDbCellEdit::Edited() const {
    const std::string text = Text();
    if (text == shownText_) return std::nullopt;
    Bytes value = ParseCellText(desc, text);
    return value != shownValue_ ? std::optional(std::move(value)) : std::nullopt;
}

bool CDbCellEdit::Accepts(WPARAM character) const {
    if (desc.type == Field::Text || desc.type == Field::DateTime || character < ' ') return true;
    if (character == '-') return desc.type != Field::Byte;
    if (character == '.') return IsReal(desc.type);
    return character >= '0' && character <= '9';
}

// An untouched text stays, since not every number's text can be read back.
void CDbCellEdit::Normalise() {
    const std::string typed = Text();
    if (desc.type == Field::Text || typed == shownText_) return;
    const std::string normal = CellTextOf(desc.type, ParseCellText(desc, typed));
    if (normal == typed) return;
    DWORD start = 0, end = 0;
    Send(EM_GETSEL, &start, &end);
    SetText(normal);
    Send(EM_SETSEL, start, end);
}

LRESULT CDbCellEdit::OnMessage(const Message& message) {
    if (message.id == WM_CHAR && !Accepts(message.wParam)) return 0;
    if (message.id == WM_KILLFOCUS) Normalise();
    return DbCell::OnMessage(message);
}

bool CDbCellCheck::CreateControl(WindowShape shape) { return Window::Create(AsButton(shape, BS_AUTOCHECKBOX)); }

void CDbCellCheck::Show(Bytes value) {
    shown_ = value[0] != 0;
    Send(BM_SETCHECK, shown_);
}

std::optional<Bytes> CDbCellCheck::Edited() const {
    const bool isChecked = Send(BM_GETCHECK) == BST_CHECKED;
    return isChecked != shown_ ? std::optional(Bytes{isChecked}) : std::nullopt;
}

Answer CDbCellCheck::OnReflected(const Message& message) {
    if (IsClick(message) && IsReadOnly()) Send(BM_SETCHECK, shown_);
    if (message.id != WM_CTLCOLORSTATIC) return std::nullopt;
    SetBkMode(reinterpret_cast<HDC>(message.wParam), TRANSPARENT);
    return GetClassLongA(GetParent(Handle()), GCL_HBRBACKGROUND);
}

bool CDbCellButton::CreateControl(WindowShape shape) { return Window::Create(AsButton(shape, BS_PUSHBUTTON)); }

void CDbCellButton::Show(Bytes value) {
    value_ = std::move(value);
    isModified_ = false;
}

Answer CDbCellButton::OnReflected(const Message& message) {
    if (!IsClick(message)) return std::nullopt;
    ViewEditValue();
    return 0;
}

void CDbCellButton::ViewEditValue() {
    CDataPreviewDlg viewer(desc.type, value_, IsReadOnly(), detectsContent_);
    if (viewer.DoModal(Handle()) != IDOK || viewer.Value() == value_) return;
    value_ = viewer.Value();
    isModified_ = true;
}

}  // namespace corl
