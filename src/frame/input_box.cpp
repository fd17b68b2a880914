/*
 * Shows one of the template's two fields, plain or password, and filters the typed characters by
 * the kind of input.
 */
#include "frame/input_box.h"

namespace corl {
namespace {

constexpr int kTemplate = 1037, kPrompt = 1128, kPlainField = 1001, kPasswordField = 1002;

}  // namespace

bool CNumberEdit::Accepts(WPARAM character) const {
    if (mode != InputKind::Integer && mode != InputKind::Decimal) return true;
    if (character == '.') return mode == InputKind::Decimal;
    // Control characters such as backspace must pass. Each character is judged alone, not by its
    // place: a "-" is taken anywhere.
    return character < ' ' || character == '-' || (character >= '0' && character <= '9');
}

LRESULT CNumberEdit::OnMessage(const Message& message) {
    return message.id == WM_CHAR && !Accepts(message.wParam) ? 0 : Default(message);
}

CInputBoxDlg::CInputBoxDlg() : Dialog(kTemplate) {}

bool CInputBoxDlg::OnInitDialog() {
    const bool hidden = kind == InputKind::Password;
    ShowWindow(Item(hidden ? kPlainField : kPasswordField), SW_HIDE);
    if (!title.empty()) SetText(title);
    SetItemText(kPrompt, prompt);
    field_.Attach(Item(hidden ? kPasswordField : kPlainField));
    field_.mode = kind;
    field_.SetText(initialText);
    field_.Send(EM_SETSEL, 0, -1);
    SetFocus(field_.Handle());
    // False tells Windows to leave the focus where it was just set.
    return false;
}

void CInputBoxDlg::OnCommand(int id, int code) {
    // After commands other than IDOK, result stays as it was.
    if (id == IDOK) result = field_.Text();
    Dialog::OnCommand(id, code);
}

}  // namespace corl
