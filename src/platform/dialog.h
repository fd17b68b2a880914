// A dialog box made from a template among the library's resources.
#pragma once

#include "platform/window.h"

namespace corl {

class Dialog : public Window {
public:
    explicit Dialog(int templateId) : templateId_(templateId) {}

    // Runs the dialog, centred over its owner, until it is ended or destroyed or WM_QUIT arrives. Without an owner
    // it takes the active window. Answers what End was given, IDCANCEL when it never was, -1 when it did not open.
    int DoModal(HWND owner = nullptr);
    bool CreateModeless(HWND owner = nullptr);
    void End(int result);

    bool PreTranslateMessage(MSG& message) override;

protected:
    HWND Item(int id) const { return GetDlgItem(Handle(), id); }
    std::string ItemText(int id) const { return WindowText(Item(id)); }
    void SetItemText(int id, const std::string& text) { SetDlgItemTextA(Handle(), id, text.c_str()); }

    // Answers false when it has placed the focus itself.
    virtual bool OnInitDialog() { return true; }
    // A button, a menu item or another control's notice. IDOK and IDCANCEL end the dialog.
    virtual void OnCommand(int id, int code);

    LRESULT OnMessage(const Message& message) override;

private:
    static INT_PTR CALLBACK Start(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);

    int templateId_;
    std::optional<int> result_;
};

// Takes one message from the queue, waiting for it if need be, and delivers it. False for WM_QUIT.
bool PumpMessage(MSG& message);

// Delivers the waiting messages. Answers false when WM_QUIT is next, and leaves that in the queue.
bool PumpWaitingMessages();

// True when a message is waiting, which then stays in the queue.
bool PeekWaiting(MSG& message);

}  // namespace corl
