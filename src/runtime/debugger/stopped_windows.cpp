#include "runtime/debugger/stopped_windows.h"

#include "platform/scope.h"
#include "runtime/hosting/live_units.h"

namespace corl {
namespace {

// Answers whether the item was enabled before.
bool EnableClose(HWND window, bool enable) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    return menu && EnableMenuItem(menu, SC_CLOSE, enable ? MF_ENABLED : MF_GRAYED) == MF_ENABLED;
}

}  // namespace

StoppedWindows::StoppedWindows(HWND environment) : environment_(environment) {
    EnumThreadWindows(GetCurrentThreadId(), Keep, reinterpret_cast<LPARAM>(this));
    Activate(environment, environment);
}

StoppedWindows::~StoppedWindows() {
    for (const auto [window, couldClose] : kept_) {
        if (couldClose) EnableClose(window, true);
    }
}

BOOL CALLBACK StoppedWindows::Keep(HWND window, LPARAM self) {
    if (!IsWindowVisible(window) || dynamic_cast<ProgramWindow*>(Window::FromHandle(window))) return TRUE;
    Guarded([&] { reinterpret_cast<StoppedWindows*>(self)->kept_.push_back({window, EnableClose(window, false)}); });
    return TRUE;
}

void StoppedWindows::BringBack() const {
    for (const Kept& kept : kept_) {
        const bool wasTopmost = GetWindowLongA(kept.window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        PlaceAfter(kept.window, HWND_TOPMOST);
        if (!wasTopmost) PlaceAfter(kept.window, HWND_NOTOPMOST);
    }
    if (!kept_.empty()) Activate(IsWindow(active_) ? active_ : kept_[0].window, focus_);
}

// The activation passes between two threads only while they share their input.
void StoppedWindows::Activate(HWND window, HWND focus) const {
    const DWORD own = GetCurrentThreadId(), other = GetWindowThreadProcessId(environment_, nullptr);
    const bool attached = AttachThreadInput(own, other, TRUE);
    SetActiveWindow(window);
    if (IsWindow(focus)) SetFocus(focus);
    if (attached) AttachThreadInput(own, other, FALSE);
}

}  // namespace corl
