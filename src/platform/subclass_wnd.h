// Watches and changes the messages of a window, whether or not that has an object of its own. GUI thread only.
#pragma once

#include "platform/window.h"

namespace corl {

// Of the hooks of one window the latest sees each message first. They all become idle when the window is destroyed.
class CSubclassWnd {
public:
    CSubclassWnd() = default;
    CSubclassWnd(const CSubclassWnd&) = delete;
    virtual ~CSubclassWnd() { HookWindow(nullptr); }

    // Leaves the window that was hooked; null hooks no other.
    void HookWindow(HWND window);
    HWND HookedWindow() const { return window_; }

    // For the windows that outlive the library.
    static void UnhookAll();

protected:
    virtual LRESULT WindowProc(const Message& message) { return Default(message); }
    // Passes a message on to the earlier hooks, and at last to the window's own procedure.
    LRESULT Default(const Message& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static void EndChain(HWND window);

    HWND window_ = nullptr;
    CSubclassWnd* next_ = nullptr;
};

}  // namespace corl
