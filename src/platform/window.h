// Ties a C++ object to a window. GUI thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi.h"

namespace corl {

struct Message {
    UINT id;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    template <class T>
    T& Record() const {
        return *reinterpret_cast<T*>(lParam);
    }
};

// What a handler makes of a message: its answer, or nothing when the message should go on its way.
using Answer = std::optional<LRESULT>;

struct WindowShape {
    const char* className;
    const char* text = "";
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};
    HWND parent = nullptr;
    UINT_PTR idOrMenu = 0;
};

// A class whose windows do nothing of their own. Without a brush they erase nothing; without a cursor they have the
// arrow.
const char* PlainWindowClass(UINT classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, HBRUSH background = nullptr,
                             HCURSOR cursor = nullptr);

// A window that no object of ours sees, so that its class's procedure answers all of its messages. It is made without
// the hook through which a Window sees its own creation, which the system would call for every message of it.
OwnedWindow CreatePlainWindow(const WindowShape& shape);

// Any handler may destroy the window, directly or through an event or a message pump. An object that was given to
// its window (OwnedByWindow) lives on until its running calls have returned; they ask IsAlive() before they go on.
// Any other object destroys its window when it is itself destroyed.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    virtual ~Window();

    static Window* FromHandle(HWND handle);
    // The object at an address that came from outside, if it is one of ours and its window exists.
    static Window* FromAddress(const void* address);

    // From now on the object ends with its window.
    template <class T>
    static T* OwnedByWindow(std::unique_ptr<T> object) {
        if (!object->IsAlive()) return nullptr;
        object->ownedByWindow_ = true;
        return object.release();
    }

    // Keeps an object, though not its window, from ending.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(Window& window) : window_(window) { ++window.holds_; }
        Hold(const Hold&) = delete;
        ~Hold();

    private:
        Window& window_;
    };

    HWND Handle() const { return handle_; }
    bool IsAlive() const { return handle_ != nullptr; }

    // The object sees every message of the new window, WM_NCCREATE and WM_CREATE included.
    bool Create(const WindowShape& shape);
    // Takes over the messages of an existing window.
    bool Attach(HWND handle);
    void Destroy();

    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT id, W wParam = {}, L lParam = {}) const {
        return SendMessageA(handle_, id, (WPARAM)wParam, (LPARAM)lParam);
    }

    std::string Text() const;
    void SetText(const std::string& text) { SetWindowTextA(handle_, text.c_str()); }
    RECT ClientRect() const;
    DWORD Style() const { return GetWindowLongA(handle_, GWL_STYLE); }
    // Replace the bits of the mask, and redraw the frame when that changed something.
    void ModifyStyle(DWORD mask, DWORD bits) { ModifyLong(GWL_STYLE, mask, bits); }
    void ModifyStyleEx(DWORD mask, DWORD bits) { ModifyLong(GWL_EXSTYLE, mask, bits); }
    void Repaint();
    void RepaintWithoutErasing();

    // Sees each queued message for the window or a descendant before it is dispatched; true swallows it.
    virtual bool PreTranslateMessage(MSG&) { return false; }

protected:
    virtual LRESULT OnMessage(const Message& message) { return Default(message); }

    // Sees what this control sent to its parent: WM_COMMAND, WM_NOTIFY, the colour, scroll and owner-draw messages.
    virtual Answer OnReflected(const Message&) { return std::nullopt; }

    // Runs once, right after the window has gone.
    virtual void OnFinalMessage() {}

    // Offers a control's message to that control, then calls the procedure that the window had.
    LRESULT Default(const Message& message);

private:
    friend void EndWindowLayer();

    static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CatchCreation(int code, WPARAM wParam, LPARAM lParam);
    void Detach();
    void ModifyLong(int index, DWORD mask, DWORD bits);

    HWND handle_ = nullptr;
    WNDPROC previous_ = nullptr;
    int holds_ = 0;
    bool ownedByWindow_ = false;
};

// Lets our controls hear their own messages under a parent that is not ours.
void ReflectMessagesOf(HWND parent);

// Offers a message to its window's object and then to the objects of its ancestors.
bool WalkPreTranslate(MSG& message);

std::string WindowText(HWND window);
RECT WindowRect(HWND window);
// In the client coordinates of the parent; in screen coordinates for a popup or a window without parent.
RECT RectInParent(HWND window);
// Changes the z-order only.
void PlaceAfter(HWND window, HWND after);

// Gives the windows that outlive the library their own procedures back, and unregisters our classes.
void EndWindowLayer();

}  // namespace corl
