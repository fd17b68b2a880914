#include "platform/dialog.h"

#include <algorithm>

#include "platform/scope.h"

namespace corl {
namespace {

void CentreOver(HWND dialog, HWND owner) {
    RECT screen{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const RECT over = owner && IsWindowVisible(owner) && !IsIconic(owner) ? WindowRect(owner) : screen;
    const RECT own = WindowRect(dialog);
    const auto place = [](LONG from, LONG to, int size, LONG first, LONG last) {
        return std::max(first, std::min((from + to - size) / 2, last - size));
    };
    SetWindowPos(dialog, nullptr, place(over.left, over.right, Width(own), screen.left, screen.right),
                 place(over.top, over.bottom, Height(own), screen.top, screen.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

INT_PTR CALLBACK Dialog::Start(HWND handle, UINT id, WPARAM, LPARAM lParam) {
    if (id != WM_INITDIALOG) return FALSE;
    Dialog& dialog = *reinterpret_cast<Dialog*>(lParam);
    return Guarded(true, [&] {
        dialog.Attach(handle);
        CentreOver(handle, GetWindow(handle, GW_OWNER));
        return dialog.OnInitDialog();
    });
}

bool Dialog::CreateModeless(HWND owner) {
    result_.reset();
    CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(templateId_), owner, Start, reinterpret_cast<LPARAM>(this));
    return IsAlive();
}

int Dialog::DoModal(HWND owner) {
    owner = GetAncestor(owner ? owner : GetActiveWindow(), GA_ROOT);
    const bool disabledOwner = owner && !EnableWindow(owner, FALSE);
    const bool opened = CreateModeless(owner);
    if (opened && !result_) ShowWindow(Handle(), SW_SHOW);
    for (MSG message; IsAlive() && !result_;) {
        if (PumpMessage(message)) continue;
        PostQuitMessage(message.wParam);
        break;
    }
    // The owner must be enabled first, or the activation passes to another program.
    if (disabledOwner) EnableWindow(owner, TRUE);
    if (owner && IsAlive() && GetActiveWindow() == Handle()) SetActiveWindow(owner);
    Destroy();
    return opened ? result_.value_or(IDCANCEL) : -1;
}

void Dialog::End(int result) {
    result_ = result;
    PostMessageA(Handle(), WM_NULL, 0, 0);  // wakes the loop when a sent message ended the dialog
}

bool Dialog::PreTranslateMessage(MSG& message) {
    // Wine's dialog manager would take the two bytes of a Chinese character for two characters.
    const bool isTyping =
        message.message == WM_CHAR && SendMessageA(message.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS;
    return !isTyping && IsDialogMessageA(Handle(), &message);
}

void Dialog::OnCommand(int id, int) {
    if (id == IDOK || id == IDCANCEL) End(id);
}

LRESULT Dialog::OnMessage(const Message& message) {
    if (message.id == WM_NCDESTROY) PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
    const LRESULT result = Default(message);
    if (message.id == WM_COMMAND && IsAlive()) OnCommand(LOWORD(message.wParam), HIWORD(message.wParam));
    return result;
}

bool PumpMessage(MSG& message) {
    if (GetMessageA(&message, nullptr, 0, 0) <= 0) return false;
    if (!WalkPreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool PeekWaiting(MSG& message) { return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); }

bool PumpWaitingMessages() {
    for (MSG message; PeekWaiting(message); PumpMessage(message)) {
        if (message.message == WM_QUIT) return false;
    }
    return true;
}

}  // namespace corl
