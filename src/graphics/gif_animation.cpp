#include "graphics/gif_animation.h"

#include "graphics/dib_drawing.h"
#include "platform/scope.h"

namespace corl {
namespace {

// In milliseconds.
constexpr DWORD kDefaultDelay = 50, kThreadExitPatience = 200;

KernelHandle MakeEvent() { return KernelHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr)); }

}  // namespace

GifAnimation::GifAnimation(ByteView file, COLORREF background, HWND window, Placement placement)
    : file_(ToBytes(file)),
      window_(window),
      placement_(std::move(placement)),
      reader_(file_),
      canvas_(reader_.Width(), reader_.Height(), ToDibColour(background)) {
    std::optional<GifFrame> first = reader_.NextFrame();
    RequireIntact(first.has_value());
    isSingleImage_ = reader_.IsAtEnd();
    if (isSingleImage_) {
        first->left = first->top = 0;
        canvas_.Compose(first, {});
    }
}

void GifAnimation::Play() {
    if (isSingleImage_ || IsPlaying()) return;
    reader_.Rewind();
    canvas_.KeepLastFrame();
    stopRequested_ = MakeEvent();
    stopped_ = MakeEvent();
    if (stopRequested_ && stopped_) thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
}

void GifAnimation::Stop() {
    if (!IsPlaying()) return;
    SetEvent(stopRequested_);
    // While the library unloads, a thread cannot end; while the process ends, it is gone without a word.
    const HANDLE either[] = {stopped_, thread_};
    WaitForMultipleObjects(std::size(either), either, FALSE, INFINITE);
    WaitForSingleObject(thread_, kThreadExitPatience);
    thread_.Reset();
}

DWORD WINAPI GifAnimation::Run(void* animation) {
    auto& self = *static_cast<GifAnimation*>(animation);
    for (DWORD wait = 0; WaitForSingleObject(self.stopRequested_, wait) == WAIT_TIMEOUT;) {
        const DWORD start = GetTickCount();
        const DWORD delay = Guarded(kDefaultDelay, [&] { return self.ShowNextFrame(); });
        wait = delay - std::min(delay, GetTickCount() - start);
    }
    SetEvent(self.stopped_);
    return 0;
}

DWORD GifAnimation::ShowNextFrame() {
    const std::optional<GifFrame> frame = reader_.NextFrame();
    const GifControl& control = reader_.Control();
    {
        const std::lock_guard lock(canvasLock_);
        canvas_.Compose(frame, control);
    }
    if (const ClientDc dc(window_); dc) Paint(dc);
    return control.delay ? control.delay : kDefaultDelay;
}

void GifAnimation::Paint(HDC dc) {
    const std::lock_guard lock(canvasLock_);
    SetStretchBltMode(dc, COLORONCOLOR);
    DrawPixels(dc, placement_(Size()), canvas_.Pixels(), Size());
    GdiFlush();
}

}  // namespace corl
