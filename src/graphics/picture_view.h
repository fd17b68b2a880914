// Shows a picture, or plays a GIF, on the whole client area of a window.
//
// The window owns the view and offers it its messages:
//
//     if (const Answer answer = view_.OnMessage(message)) return *answer;
#pragma once

#include <atomic>

#include "graphics/gif_animation.h"
#include "graphics/picture.h"
#include "platform/window.h"

namespace corl {

enum DrawWay : int { kDrawAtTopLeft, kDrawStretched, kDrawCentred, kDrawSizingWindow };

class PictureView {
public:
    explicit PictureView(Window& window) : window_(window) {}

    // Paints, and stops the animation when the window goes.
    Answer OnMessage(const Message& message);

    // The window must exist. What cannot be loaded leaves the view empty; so do no bytes, which is no failure.
    // An animation starts with the next painting.
    bool PutData(ByteView file);
    void FreePic();
    // The same, but an empty path fails and changes nothing.
    bool PutFileName(const std::string& path);
    void EmptyData();

    // Ignores what is no DrawWay.
    void SetDrawWay(int way);
    // Of what the picture leaves free; until it is set, that is not painted.
    void SetBackColour(COLORREF colour);
    // For the GIFs that are put from now on: what lies under an animation (white at first), and whether they play
    // (as they do at first) or show their first image.
    void SetCanvasColour(COLORREF colour) { canvasColour_ = colour; }
    void SetAnimated(bool animated);

    void Play();
    void Stop();

    bool IsGif() const { return picture_.kind == PicKind::Gif; }
    SIZE GetPicSize() const;
    // Null when the view is empty. For a GIF that may play, it holds nothing but the kind.
    const PicInfo* GetPicInfo() const { return picture_ ? &picture_ : nullptr; }

private:
    bool Load(ByteView file);
    void AutoSize();
    RECT GetDrawRect(SIZE picture) const;
    void Paint(HDC dc);
    void PaintBackground(HDC dc);

    Window& window_;
    std::atomic<int> way_ = kDrawAtTopLeft;  // the animation's thread reads it
    Brush background_;
    COLORREF canvasColour_ = RGB(255, 255, 255);
    bool animatesGifs_ = true;
    bool excludeOnce_ = false;
    bool started_ = false;
    Picture picture_;
    std::optional<GifAnimation> animation_;
};

// A window that does nothing but show its view.
class CPicWnd : public Window {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id, COLORREF backColour);

    PictureView& View() { return view_; }

protected:
    LRESULT OnMessage(const Message& message) override;

private:
    PictureView view_{*this};
};

}  // namespace corl
