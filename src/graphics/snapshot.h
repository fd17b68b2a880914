// Pictures of bitmaps, windows and the screen, as the bytes of a 24-bit BMP file; none on failure.
//
// The width and the height of the result are given each on its own: 0 for the natural size, a positive number of
// pixels, or a negative percentage of the natural size, which counts as 10 at least.
#pragma once

#include "platform/gdi.h"

namespace corl {

// The bitmap must not be selected into a device context.
Bytes BitmapToBmpData(HBITMAP bitmap, int width = 0, int height = 0);

// The area of that size at the context's origin.
Bytes CaptureDcToBmp(HDC dc, SIZE size, int width = 0, int height = 0);

// With its frame.
Bytes CaptureWindowToBmp(HWND window, int width = 0, int height = 0);
Bytes CaptureClientToBmp(HWND window, int width = 0, int height = 0);
Bytes CaptureScreenToBmp(int width = 0, int height = 0);

}  // namespace corl
