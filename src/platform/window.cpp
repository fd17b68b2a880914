#include "platform/window.h"

#include <commctrl.h>

#include <climits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/scope.h"
#include "platform/subclass_wnd.h"

namespace corl {
namespace {

struct Layer {
    std::unordered_map<HWND, Window*> byHandle;
    std::unordered_set<const void*> addresses;
    std::set<std::string> classes;
    Window* aboutToBeCreated = nullptr;
};

// Built before, and so destroyed after, every other static object of the library.
Layer layer __attribute__((init_priority(101)));

// The control that a message to its parent is about.
HWND SenderOf(HWND parent, const Message& message) {
    if (!message.lParam) return nullptr;
    switch (message.id) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(message.lParam);
    case WM_NOTIFY: return message.Record<NMHDR>().hwndFrom;
    case WM_DRAWITEM: return message.wParam ? message.Record<DRAWITEMSTRUCT>().hwndItem : nullptr;
    case WM_COMPAREITEM: return message.Record<COMPAREITEMSTRUCT>().hwndItem;
    case WM_DELETEITEM: return message.Record<DELETEITEMSTRUCT>().hwndItem;
    case WM_MEASUREITEM: {
        const auto& item = message.Record<MEASUREITEMSTRUCT>();
        return item.CtlType == ODT_MENU ? nullptr : GetDlgItem(parent, item.CtlID);
    }
    default: return nullptr;
    }
}

// A double-byte character is typed as two messages, which not every system's edit control puts together again.
bool TypeDoubleByte(HWND edit, const Message& message) {
    static char lead = 0;
    char className[sizeof "edit" + 1] = "";
    if (message.id != WM_CHAR || message.wParam > UCHAR_MAX || (!lead && message.wParam < 0x80)) return false;
    if (!GetClassNameA(edit, className, sizeof className) || lstrcmpiA(className, "edit") != 0) return false;
    const char character[] = {lead, static_cast<char>(message.wParam), '\0'};
    lead = lead ? 0 : character[1];
    if (!lead && !(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY)) {
        SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(character));
    }
    return true;
}

HWND CreateWindowOf(const WindowShape& shape) {
    static const INITCOMMONCONTROLSEX kControls{sizeof kControls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    [[maybe_unused]] static const bool controlsRegistered = InitCommonControlsEx(&kControls);
    return CreateWindowExA(shape.exStyle, shape.className, shape.text, shape.style, shape.rect.left, shape.rect.top,
                           0u + shape.rect.right - shape.rect.left, 0u + shape.rect.bottom - shape.rect.top,
                           shape.parent, reinterpret_cast<HMENU>(shape.idOrMenu), ThisModule(), nullptr);
}

}  // namespace

OwnedWindow CreatePlainWindow(const WindowShape& shape) { return OwnedWindow(CreateWindowOf(shape)); }

const char* PlainWindowClass(UINT classStyle, HBRUSH background, HCURSOR cursor) {
    char name[64];
    wsprintfA(name, "corl:%x:%x:%x:%x", ThisModule(), classStyle, background, cursor);
    const auto [entry, isNew] = layer.classes.insert(name);
    if (isNew) {
        WNDCLASSA description{};
        description.style = classStyle;
        description.lpfnWndProc = DefWindowProcA;
        description.hInstance = ThisModule();
        description.hCursor = cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW);
        description.hbrBackground = background;
        description.lpszClassName = name;
        RegisterClassA(&description);
    }
    return entry->c_str();
}

Window::~Window() {
    const HWND handle = handle_;
    Detach();
    if (handle && !ownedByWindow_) DestroyWindow(handle);
}

Window::Hold::~Hold() {
    if (--window_.holds_ == 0 && window_.ownedByWindow_ && !window_.handle_) delete &window_;
}

Window* Window::FromHandle(HWND handle) {
    const auto found = layer.byHandle.find(handle);
    return found == layer.byHandle.end() ? nullptr : found->second;
}

Window* Window::FromAddress(const void* address) {
    return layer.addresses.contains(address) ? static_cast<Window*>(const_cast<void*>(address)) : nullptr;
}

LRESULT CALLBACK Window::CatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && layer.aboutToBeCreated) {
        Guarded([&] { std::exchange(layer.aboutToBeCreated, nullptr)->Attach(reinterpret_cast<HWND>(wParam)); });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool Window::Create(const WindowShape& shape) {
    if (shape.style & WS_CHILD) ReflectMessagesOf(shape.parent);

    const ScopedValue creating(layer.aboutToBeCreated, this);
    const HHOOK hook = SetWindowsHookExA(WH_CBT, CatchCreation, nullptr, GetCurrentThreadId());
    const HWND handle = CreateWindowOf(shape);
    UnhookWindowsHookEx(hook);
    if (!handle) Detach();
    return IsAlive();
}

bool Window::Attach(HWND handle) {
    if (handle_ || !IsWindow(handle) || !layer.byHandle.emplace(handle, this).second) return false;
    layer.addresses.insert(this);
    handle_ = handle;
    previous_ = reinterpret_cast<WNDPROC>(SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<LONG>(Procedure)));
    return true;
}

void Window::Detach() {
    if (!handle_) return;
    if (GetWindowLongA(handle_, GWL_WNDPROC) == reinterpret_cast<LONG>(Procedure)) {
        SetWindowLongA(handle_, GWL_WNDPROC, reinterpret_cast<LONG>(previous_));
    }
    layer.byHandle.erase(std::exchange(handle_, nullptr));
    layer.addresses.erase(this);
}

void Window::Destroy() {
    if (handle_) DestroyWindow(handle_);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) {
    Window* window = FromHandle(handle);
    if (!window) return DefWindowProcA(handle, id, wParam, lParam);
    const Hold hold(*window);
    const LRESULT result = Guarded<LRESULT>(0, [&] { return window->OnMessage({id, wParam, lParam}); });
    if (id == WM_NCDESTROY && window->handle_ == handle) {
        window->Detach();
        Guarded([&] { window->OnFinalMessage(); });
    }
    return result;
}

LRESULT Window::Default(const Message& message) {
    Window* sender = FromHandle(SenderOf(handle_, message));
    if (sender && sender != this) {
        const Hold hold(*sender);
        if (const Answer answer = sender->OnReflected(message)) return *answer;
    }
    if (!handle_ || TypeDoubleByte(handle_, message)) return 0;
    return CallWindowProcA(previous_, handle_, message.id, message.wParam, message.lParam);
}

std::string Window::Text() const { return WindowText(handle_); }

RECT Window::ClientRect() const {
    RECT rect{};
    GetClientRect(handle_, &rect);
    return rect;
}

void Window::ModifyLong(int index, DWORD mask, DWORD bits) {
    const DWORD old = GetWindowLongA(handle_, index), wanted = (old & ~mask) | bits;
    if (wanted == old) return;
    SetWindowLongA(handle_, index, wanted);
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Window::Repaint() {
    if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void Window::RepaintWithoutErasing() {
    if (handle_) InvalidateRect(handle_, nullptr, FALSE);
}

void ReflectMessagesOf(HWND parent) {
    if (Window::FromHandle(parent) || GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId()) return;
    auto reflector = std::make_unique<Window>();
    reflector->Attach(parent);
    Window::OwnedByWindow(std::move(reflector));
}

bool WalkPreTranslate(MSG& message) {
    for (HWND handle = message.hwnd; handle; handle = GetParent(handle)) {
        if (Window* window = Window::FromHandle(handle)) {
            const Window::Hold hold(*window);
            if (Guarded(false, [&] { return window->PreTranslateMessage(message); })) return true;
        }
        if (!(GetWindowLongA(handle, GWL_STYLE) & WS_CHILD)) break;  // an owner has no say
    }
    return false;
}

std::string WindowText(HWND window) {
    std::string text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), text.size() + 1));
    return text;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND window) {
    RECT rect = WindowRect(window);
    if (!(GetWindowLongA(window, GWL_STYLE) & WS_POPUP)) {
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

void PlaceAfter(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void EndWindowLayer() {
    CSubclassWnd::UnhookAll();
    while (!layer.byHandle.empty()) {
        Window& window = *layer.byHandle.begin()->second;
        const Window::Hold hold(window);
        window.Detach();
    }
    for (const std::string& name : layer.classes) UnregisterClassA(name.c_str(), ThisModule());
    layer.classes.clear();
}

}  // namespace corl
