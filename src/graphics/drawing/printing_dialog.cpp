#include "graphics/drawing/printing_dialog.h"

#include "frame/conversions.h"
#include "frame/unit_type.h"

namespace corl {
namespace {

constexpr int kTemplate = 30722;
enum Control { kJobName = 1008, kDestination, kCopy, kPage };

BOOL CALLBACK CollectProgramWindow(HWND handle, LPARAM list) {
    const Unit* unit = dynamic_cast<Unit*>(Window::FromHandle(handle));
    if (unit && unit->Type().Description().state & kTypeWindow) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(handle);
    }
    return TRUE;
}

}  // namespace

CPrintingDlg::CPrintingDlg(std::function<void()> cancel) : Dialog(kTemplate), cancel_(std::move(cancel)) {}

CPrintingDlg* CPrintingDlg::Open(const std::string& jobName, const std::string& destination,
                                 std::function<void()> cancel) {
    auto dialog = std::make_unique<CPrintingDlg>(std::move(cancel));
    if (!dialog->CreateModeless()) return nullptr;
    dialog->SetItemText(kJobName, jobName);
    dialog->SetItemText(kDestination, destination);
    return OwnedByWindow(std::move(dialog));
}

void CPrintingDlg::ShowAndDisableWindows() {
    const Hold hold(*this);
    ShowWindow(Handle(), SW_SHOW);
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectProgramWindow, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) {
        if (!IsAlive()) return;
        disabled_.emplace_back(window, IsWindowEnabled(window));
        EnableWindow(window, FALSE);
    }
}

void CPrintingDlg::ShowProgress(int copy, int page) {
    SetItemText(kCopy, IntToText(copy));
    SetItemText(kPage, IntToText(page));
    UpdateWindow(Handle());
}

void CPrintingDlg::RestoreWindows() {
    for (const auto& [window, wasEnabled] : std::exchange(disabled_, {})) {
        if (IsWindow(window)) EnableWindow(window, wasEnabled);
    }
}

void CPrintingDlg::Close() {
    const Hold hold(*this);
    RestoreWindows();  // first, or the activation passes to another program
    Destroy();
}

void CPrintingDlg::OnCommand(int id, int) {
    if (id == IDCANCEL) cancel_();
    if (id == IDCANCEL || id == IDOK) Close();
}

LRESULT CPrintingDlg::OnMessage(const Message& message) {
    if (message.id == WM_DESTROY) RestoreWindows();
    return Dialog::OnMessage(message);
}

}  // namespace corl
