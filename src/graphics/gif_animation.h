// A GIF that plays on a window, on a thread of its own. That thread sends no messages, so waiting for it is safe.
#pragma once

#include <functional>
#include <mutex>

#include "graphics/decoders/gif.h"
#include "platform/gdi.h"

namespace corl {

class GifAnimation {
public:
    // Where on the window a picture of a size goes. Both threads ask.
    using Placement = std::function<RECT(SIZE)>;

    // Throws as a decoder does, also when the first image cannot be decoded.
    GifAnimation(ByteView file, COLORREF background, HWND window, Placement placement);
    GifAnimation(const GifAnimation&) = delete;
    ~GifAnimation() { Stop(); }

    SIZE Size() const { return {canvas_.Width(), canvas_.Height()}; }
    // Such a GIF is on the canvas from the start, and never plays.
    bool IsSingleImage() const { return isSingleImage_; }
    bool IsPlaying() const { return thread_ != nullptr; }

    // From the first image, over what the canvas holds, and round and round.
    void Play();
    // Returns when the thread is done with the window.
    void Stop();

    void Paint(HDC dc);

private:
    static DWORD WINAPI Run(void* animation);
    // Answers how many milliseconds the image is to stay.
    DWORD ShowNextFrame();

    const Bytes file_;
    const HWND window_;
    const Placement placement_;
    GifReader reader_;  // the thread's while it runs
    std::mutex canvasLock_;
    GifCanvas canvas_;
    bool isSingleImage_;
    KernelHandle stopRequested_, stopped_, thread_;
};

}  // namespace corl
