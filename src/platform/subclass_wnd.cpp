#include "platform/subclass_wnd.h"

#include <unordered_map>

#include "platform/scope.h"

namespace corl {
namespace {

// A chain without hooks lasts as long as somebody else's procedure stands in front of ours and calls it.
struct Chain {
    CSubclassWnd* head = nullptr;
    WNDPROC previous = nullptr;
};

// Built before, and so destroyed after, the static objects that may hold hooks.
std::unordered_map<HWND, Chain> chains __attribute__((init_priority(101)));

WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongA(window, GWL_WNDPROC)); }

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

}  // namespace

void CSubclassWnd::HookWindow(HWND window) {
    if (const HWND left = std::exchange(window_, nullptr)) {
        Chain& chain = chains.at(left);
        CSubclassWnd** link = &chain.head;
        while (*link != this) link = &(*link)->next_;
        *link = std::exchange(next_, nullptr);
        if (!chain.head && ProcedureOf(left) == Procedure) EndChain(left);
    }
    if (!IsWindow(window)) return;
    Chain& chain = chains[window];
    if (!chain.previous) chain.previous = SetProcedure(window, Procedure);
    next_ = std::exchange(chain.head, this);
    window_ = window;
}

void CSubclassWnd::EndChain(HWND window) {
    const Chain chain = chains.extract(window).mapped();
    for (CSubclassWnd* hook = chain.head; hook; hook = std::exchange(hook->next_, nullptr)) hook->window_ = nullptr;
    if (ProcedureOf(window) == Procedure) SetProcedure(window, chain.previous);
}

void CSubclassWnd::UnhookAll() {
    while (!chains.empty()) EndChain(chains.begin()->first);
}

LRESULT CSubclassWnd::Default(const Message& message) {
    if (next_) return next_->WindowProc(message);
    if (!window_) return 0;
    return CallWindowProcA(chains.at(window_).previous, window_, message.id, message.wParam, message.lParam);
}

LRESULT CALLBACK CSubclassWnd::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto found = chains.find(window);
    if (found == chains.end()) return DefWindowProcA(window, id, wParam, lParam);
    const Chain chain = found->second;
    if (id == WM_NCDESTROY) {
        EndChain(window);
    } else if (chain.head) {
        return Guarded<LRESULT>(0, [&] { return chain.head->WindowProc({id, wParam, lParam}); });
    }
    return CallWindowProcA(chain.previous, window, id, wParam, lParam);
}

}  // namespace corl
