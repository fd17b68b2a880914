/*
 * Keeps one still picture or one GIF animation and paints it for a window. Load chooses between
 * them; with an animation, the picture record holds only the kind, so that the view counts as
 * filled, while size and drawing come from the animation. Loading only asks for a repaint, and the
 * first painting starts the animation. Its thread calls GetDrawRect, which is why the draw way is
 * atomic.
 */
#include "graphics/picture_view.h"

#include "graphics/decoders/decoders.h"
#include "platform/file.h"
#include "platform/scope.h"

namespace corl {

Answer PictureView::OnMessage(const Message& message) {
    if (message.id == WM_DESTROY) Stop();
    if (message.id != WM_PAINT) return std::nullopt;
    // Done even for an empty view, since a window that does not begin its painting is sent
    // WM_PAINT again and again.
    Paint(PaintDc(window_.Handle()));
    return 0;
}

// Empty bytes still go through Load, which clears the view, and only then count as success.
bool PictureView::PutData(ByteView file) { return Load(file) || file.empty(); }

bool PictureView::PutFileName(const std::string& path) {
    // A file that cannot be read becomes empty bytes, so the view is cleared and the result is
    // false.
    return !path.empty() && Load(LoadFile(path).value_or(Bytes()));
}

void PictureView::EmptyData() {
    FreePic();
    window_.RepaintWithoutErasing();
}

void PictureView::FreePic() {
    animation_.reset();
    picture_.Clear();
    started_ = false;
}

bool PictureView::Load(ByteView file) {
    EmptyData();
    if (animatesGifs_ && DetectPicKind(file) == PicKind::Gif) {
        Guarded([&] {
            animation_.emplace(file, canvasColour_, window_.Handle(), [this](SIZE size) { return GetDrawRect(size); });
            // Set after the animation is made: if that throws, the record stays empty and Load
            // reports failure.
            picture_.kind = PicKind::Gif;
        });
    } else {
        picture_ = Picture(file);
    }
    if (!picture_) return false;
    const Window::Hold hold(window_);
    if (way_ == kDrawSizingWindow) AutoSize();
    window_.RepaintWithoutErasing();
    return true;
}

void PictureView::SetDrawWay(int way) {
    if (way < kDrawAtTopLeft || way > kDrawSizingWindow) return;
    const Window::Hold hold(window_);
    if (way == kDrawSizingWindow) {
        // The animation rests while the window changes its size, and goes on only if it was
        // playing.
        const bool wasPlaying = animation_ && animation_->IsPlaying();
        Stop();
        AutoSize();
        if (wasPlaying) Play();
    }
    // Setting the same way again causes no repaint here, though the sizing way has by then fitted
    // the window once more.
    if (way_.exchange(way) == way || !window_.IsAlive()) return;
    window_.RepaintWithoutErasing();
    UpdateWindow(window_.Handle());
}

void PictureView::SetBackColour(COLORREF colour) {
    background_.Reset(CreateSolidBrush(colour));
    window_.RepaintWithoutErasing();
}

void PictureView::SetAnimated(bool animated) {
    animatesGifs_ = animated;
    excludeOnce_ = animated && IsGif();  // the still image stays until the animation covers it
}

void PictureView::Play() {
    if (animation_ && window_.IsAlive()) animation_->Play();
}

void PictureView::Stop() {
    if (animation_) animation_->Stop();
}

SIZE PictureView::GetPicSize() const { return animation_ ? animation_->Size() : SIZE{picture_.width, picture_.height}; }

void PictureView::AutoSize() {
    const SIZE size = GetPicSize();
    const RECT client = window_.ClientRect();
    if (!picture_ || (client.right == size.cx && client.bottom == size.cy)) return;
    RECT rect{0, 0, size.cx, size.cy};
    // Turns the client size into a window size: a picture of 100 by 80 in a window with a
    // one-pixel border needs 102 by 82.
    AdjustWindowRectEx(&rect, window_.Style(), FALSE, GetWindowLongA(window_.Handle(), GWL_EXSTYLE));
    SetWindowPos(window_.Handle(), nullptr, 0, 0, Width(rect), Height(rect),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT PictureView::GetDrawRect(SIZE picture) const {
    switch (way_) {
    case kDrawAtTopLeft: return {0, 0, picture.cx, picture.cy};
    case kDrawCentred: return CentreAndShrink(picture, window_.ClientRect());
    // Stretched and sizing ways both fill the client area; in the latter, AutoSize has fitted it
    // to the picture.
    default: return window_.ClientRect();
    }
}

void PictureView::PaintBackground(HDC dc) {
    const bool willPaintGif = animation_ && (started_ || animation_->IsSingleImage());
    const SavedDc saved(dc);
    // Where the animation will paint, filling first would flicker. The one-time flag is used up
    // even when there is no animation. The saved state ends the exclusion before Paint draws the
    // image.
    if ((std::exchange(excludeOnce_, false) && animation_) || willPaintGif) {
        const RECT place = GetDrawRect(GetPicSize());
        ExcludeClipRect(dc, place.left, place.top, place.right, place.bottom);
    }
    const RECT client = window_.ClientRect();
    if (background_) FillRect(dc, &client, background_);
}

void PictureView::Paint(HDC dc) {
    PaintBackground(dc);
    if (!animation_) {
        const RECT place = GetDrawRect(GetPicSize());
        DrawPicRop(picture_, dc, place.left, place.top, Width(place), Height(place));
    } else if (std::exchange(started_, true) || animation_->IsSingleImage() || animation_->IsPlaying()) {
        animation_->Paint(dc);
    } else {
        // Reached only in the first painting of a GIF with several images that is not playing yet.
        // After a Stop, later paintings show the image without starting it again.
        Play();
    }
}

bool CPicWnd::Create(DWORD style, const RECT& rect, HWND parent, UINT id, COLORREF backColour) {
    view_.SetBackColour(backColour);
    view_.SetCanvasColour(backColour);
    // The null brush leaves erasing to the view, and the style bits repaint everything after a
    // change of size, since the picture's place may depend on it.
    const char* className = PlainWindowClass(CS_HREDRAW | CS_VREDRAW, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    return Window::Create({className, "", style | WS_CHILD, 0, rect, parent, id});
}

LRESULT CPicWnd::OnMessage(const Message& message) {
    const Answer answer = view_.OnMessage(message);
    return answer ? *answer : Default(message);
}

}  // namespace corl
