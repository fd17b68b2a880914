// The dialog that asks for one line of input, and the edit field that filters what is typed.
#pragma once

#include "platform/dialog.h"

namespace corl {

enum class InputKind { Text = 1, Integer, Decimal, Password };

// Drops the typed characters that its kind of number cannot hold.
class CNumberEdit : public Window {
public:
    InputKind mode = InputKind::Text;

protected:
    LRESULT OnMessage(const Message& message) override;

private:
    bool Accepts(WPARAM character) const;
};

// Fill the fields, call DoModal, and read the result when that answers IDOK.
class CInputBoxDlg : public Dialog {
public:
    CInputBoxDlg();

    std::string title, prompt, initialText, result;  // an empty title keeps the dialog's own
    InputKind kind = InputKind::Text;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

private:
    CNumberEdit field_;
};

}  // namespace corl
