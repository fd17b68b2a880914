// An owner for every kind of system handle.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/bytes.h"

namespace corl {

// Null and INVALID_HANDLE_VALUE both mean "none". An owner converts to its handle, which it goes on owning.
template <class Handle, auto Close>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) { Reset(handle); }
    Owned(Owned&& other) noexcept : handle_(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~Owned() { Reset(); }

    operator Handle() const { return handle_; }
    Handle Get() const { return handle_; }
    Handle Release() { return std::exchange(handle_, nullptr); }

    void Reset(Handle handle = nullptr) {
        if (handle == INVALID_HANDLE_VALUE) handle = nullptr;
        if (const Handle old = std::exchange(handle_, handle)) Close(old);
    }

private:
    Handle handle_ = nullptr;
};

// The address of an imported function is no constant, so each owner closes through a function of our own.
#define CORL_OWNER(Name, Handle, close)                       \
    inline void Close##Name(Handle handle) { close(handle); } \
    using Name = Owned<Handle, Close##Name>  // NOLINT(bugprone-macro-parentheses): a name, not an expression

CORL_OWNER(KernelHandle, HANDLE, CloseHandle);
CORL_OWNER(FindHandle, HANDLE, FindClose);
CORL_OWNER(GlobalBlock, HGLOBAL, GlobalFree);
CORL_OWNER(MappedView, void*, UnmapViewOfFile);
CORL_OWNER(Module, HMODULE, FreeLibrary);
CORL_OWNER(RegistryKey, HKEY, RegCloseKey);
CORL_OWNER(Bitmap, HBITMAP, DeleteObject);
CORL_OWNER(Brush, HBRUSH, DeleteObject);
CORL_OWNER(Font, HFONT, DeleteObject);
CORL_OWNER(Palette, HPALETTE, DeleteObject);
CORL_OWNER(Pen, HPEN, DeleteObject);
CORL_OWNER(Region, HRGN, DeleteObject);
CORL_OWNER(DeviceContext, HDC, DeleteDC);
CORL_OWNER(Icon, HICON, DestroyIcon);
CORL_OWNER(Cursor, HCURSOR, DestroyCursor);
CORL_OWNER(Menu, HMENU, DestroyMenu);
CORL_OWNER(Accelerators, HACCEL, DestroyAcceleratorTable);
CORL_OWNER(OwnedWindow, HWND, DestroyWindow);

// The module that holds this code and its resources.
HMODULE ThisModule();

std::string ModuleFileName(HMODULE module);

template <class Function>
Function FindExport(HMODULE module, const char* name) {
    // Through void*, since a direct cast between unrelated function types draws the compiler's warning.
    // NOLINTNEXTLINE(bugprone-casting-through-void)
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A movable, shareable block of exactly these bytes; null when memory runs out.
GlobalBlock MakeGlobalBlock(ByteView bytes);
Bytes ReadGlobalBlock(HGLOBAL block);

// Nothing when the clipboard is busy or lacks the format.
std::optional<Bytes> ReadClipboard(UINT format);
// Empties the clipboard, then hands it the bytes.
bool WriteClipboard(UINT format, ByteView bytes);
bool ClearClipboard();

}  // namespace corl
