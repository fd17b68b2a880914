// The unit that a program draws on. It either asks the program to repaint it, or keeps a copy of all that was drawn.
#pragma once

#include "graphics/drawing/canvas.h"
#include "graphics/picture.h"

namespace corl {

struct CDrawPanelProperties : CanvasProperties {
    void Serialize(Archive& archive) override;

    int border = 0, pictureMode = kPictureTiled;
    COLORREF backColour = kDefaultColour;
    BOOL autoRedraw = FALSE;
    Bytes picture;
};

class CDrawPanelUnit : public UnitWith<CDrawPanelProperties, Canvas> {
public:
    // Nothing that was drawn survives these.
    void RebuildRedrawBitmap();
    void ApplyBackground();
    void ApplyPicture();

    // 0 by 0 in design mode.
    SIZE SizeInDrawingUnit();

    int PaintHandle() const { return reinterpret_cast<Word>(paintDc_); }
    // The area is in pixels, whatever the drawing unit.
    void Clear(Coordinate left, Coordinate top, Coordinate width, Coordinate height);
    int ColourAt(int x, int y);
    // Each panel's coordinates are in its own drawing unit.
    void CopyTo(CDrawPanelUnit& destination, POINT from, Coordinate width, Coordinate height, POINT to, DWORD rop);
    Bytes Snapshot(std::optional<int> width, std::optional<int> height);

private:
    struct KeptDrawing {
        KeptDrawing(Bitmap pixels, HDC like) : bitmap(std::move(pixels)), dc(bitmap, like) {}

        Bitmap bitmap;
        BitmapDc dc;
    };

    bool CreateUnit(const UnitCreation& creation) override { return CreateSelfDrawn(creation); }
    bool RaisesFocusEvents() const override { return true; }
    LRESULT OnMessage(const Message& message) override;

    std::optional<RECT> VisibleArea(HDC dc) const override { return dc == paintDc_ ? paintRect_ : ClientRect(); }
    void DrawOnSurfaces(Purpose purpose, const TargetWork& drawing) override;
    void WithDevice(const std::function<void(HDC)>& work) override { work(ClientDc(Handle())); }
    int PenWidth() override { return props.penType == CanvasProperties::kNoPen ? 0 : props.penWidth; }
    int FontHeight(int screenHeight) override;
    COLORREF PaperColour() override { return ResolveColour(props.backColour); }
    bool MakeRoom(HDC dc, TextFlow flow, LONG& y, int height) override;

    // The window's context, which is the paint's own while the program repaints.
    template <class Work>
    auto WithWindowDc(Work work) {
        return paintDc_ ? work(paintDc_) : work(ClientDc(Handle()));
    }

    SIZE ClientSize() const;
    void Paint();
    void PaintBackground(HDC dc, const RECT& area);
    bool TakesFocusByClick();

    Picture picture_;
    std::optional<KeptDrawing> kept_;
    HDC paintDc_ = nullptr;  // while the paint event runs
    RECT paintRect_{};
};

}  // namespace corl
