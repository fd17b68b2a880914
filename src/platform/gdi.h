// Device contexts and what is selected into them, each put back when its scope ends.
#pragma once

#include "platform/handles.h"

namespace corl {

inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }

// Sums wrap, as they would in the system's own arithmetic.
inline RECT RectAt(int x, int y, int width, int height) {
    return {x, y, static_cast<LONG>(0u + x + width), static_cast<LONG>(0u + y + height)};
}

// The context of a window's client area, or of the screen.
class ClientDc {
public:
    explicit ClientDc(HWND window = nullptr) : ClientDc(window, GetDC(window)) {}
    ClientDc(const ClientDc&) = delete;
    ~ClientDc() { ReleaseDC(window_, dc_); }

    operator HDC() const { return dc_; }

protected:
    ClientDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

private:
    HWND window_;
    HDC dc_;
};

// The context of a whole window, its frame included.
struct WindowDc : ClientDc {
    explicit WindowDc(HWND window) : ClientDc(window, GetWindowDC(window)) {}
};

class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    PaintDc(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }

    operator HDC() const { return paint_.hdc; }

    RECT ClipBox() const {
        RECT box{};
        GetClipBox(paint_.hdc, &box);
        return box;
    }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

class [[nodiscard]] Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

class [[nodiscard]] SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    ~SavedDc() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

// A context that draws on a bitmap.
class BitmapDc {
public:
    explicit BitmapDc(HBITMAP bitmap, HDC like = nullptr) : dc_(CreateCompatibleDC(like)), selected_(dc_, bitmap) {}

    operator HDC() const { return dc_; }

private:
    DeviceContext dc_;
    Selected selected_;
};

// 0 by 0 for what is no bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

inline void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    FillRect(dc, &rect, Brush(CreateSolidBrush(colour)));
}

inline HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace corl
