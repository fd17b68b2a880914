/*
 * Runs a panel that shows drawings in one of two ways. With automatic redraw, drawing goes both to
 * a kept bitmap and to the window, and painting copies the bitmap back. Without it, painting fills
 * the background and raises the paint event, during which the window's context is the paint's own.
 * The kept bitmap contains the background as well, so a change of size, background or picture
 * rebuilds it and loses what was drawn. Contexts are left in pixels between drawings, which the
 * copying and background code relies on.
 */
#include "graphics/drawing/draw_panel.h"

#include "frame/unit_type.h"
#include "graphics/snapshot.h"
#include "platform/scope.h"

namespace corl {
namespace {

// The position of the paint event in the event list of kDrawPanel, which must stay in step with
// it.
enum { kPaintEvent };

}  // namespace

// The order of these calls is the stored layout, with the version first and the shared run of
// numbers in the middle. The clamps work on the values after they are read.
void CDrawPanelProperties::Serialize(Archive& archive) {
    archive.Version(1);
    archive(border, backColour, pictureMode, autoRedraw);
    SerializeTools(archive);
    archive(font, picture);
    KeepBetween(border, 0, BorderKind().high);
    KeepBetween(pictureMode, kPictureAtTopLeft, kPictureCentred);
}

// The old drawing goes first, so when redraw is off or no bitmap can be made, kept_ stays empty
// and the panel works through paint events. Only the exact value TRUE turns it on.
void CDrawPanelUnit::RebuildRedrawBitmap() {
    kept_.reset();
    if (IsDesignMode() || props.autoRedraw != TRUE) return;
    const ClientDc window(Handle());
    const SIZE size = ClientSize();
    // A panel without width or height still gets a bitmap of one pixel. It is made for the
    // window's context, because a new memory context would give a monochrome one.
    Bitmap bitmap(CreateCompatibleBitmap(window, std::max(size.cx, 1L), std::max(size.cy, 1L)));
    if (bitmap) PaintBackground(kept_.emplace(std::move(bitmap), window).dc, ClientRect());
}

// The bitmap has to be rebuilt before the repaint, or the paint would copy the old background
// back.
void CDrawPanelUnit::ApplyBackground() {
    RebuildRedrawBitmap();
    RepaintWithoutErasing();
}

// Drops the decoded picture, so that the next background paint decodes the new one from the
// property.
void CDrawPanelUnit::ApplyPicture() {
    picture_.Clear();
    ApplyBackground();
}

SIZE CDrawPanelUnit::ClientSize() const {
    const RECT client = ClientRect();
    return {client.right, client.bottom};
}

SIZE CDrawPanelUnit::SizeInDrawingUnit() { return IsDesignMode() ? SIZE{} : InDrawingUnit(ClientSize()); }

int CDrawPanelUnit::FontHeight(int screenHeight) {
    if (props.unit == kPixels) return screenHeight;
    // The negative sign asks for a character height, so 16 and -16 give the same font here. At 96
    // pixels to the inch, 16 pixels become -240 in twips.
    return -FromPixels(InUnit(ClientDc(), props.unit), SIZE{0, std::abs(screenHeight)}).cy;
}

LRESULT CDrawPanelUnit::OnMessage(const Message& message) {
    if (message.id == WM_PAINT) return Paint(), 0;
    if (message.id == WM_MOUSEACTIVATE && TakesFocusByClick()) {
        if (GetFocus() != Handle()) SetFocus(Handle());
        return MA_ACTIVATE;
    }
    const LRESULT result = Canvas::OnMessage(message);
    // Done after the base class has handled the message, whose handlers may have ended the unit;
    // hence the test. The text flow starts again at the top left.
    if (message.id == WM_SIZE && IsAlive()) {
        writePosition_ = {};
        RebuildRedrawBitmap();
    }
    return result;
}

bool CDrawPanelUnit::TakesFocusByClick() {
    if (IsDesignMode() || !(Style() & WS_TABSTOP)) return false;
    const DWORD position = GetMessagePos();
    // The halves are signed, since a screen to the left of the main one has negative positions: a
    // low word of 65526 means -10.
    POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(Handle(), &point);
    // The panel itself is returned when no visible child lies under the point, so a click on a
    // child does not pull the focus to the panel.
    return ChildWindowFromPointEx(Handle(), point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == Handle();
}

void CDrawPanelUnit::Paint() {
    const PaintDc dc(Handle());
    const RECT clip = dc.ClipBox(), client = ClientRect();
    RECT area;
    if (!IntersectRect(&area, &clip, &client)) return;
    if (kept_) {
        // Copies just the part that needs painting and raises no event, as the kept drawing
        // already has everything.
        BitBlt(dc, area.left, area.top, Width(area), Height(area), kept_->dc, area.left, area.top, SRCCOPY);
        return;
    }
    PaintBackground(dc, area);
    // Each handler run writes from the top left, and the program's own write position returns
    // afterwards. The next two values send drawing to the paint's context and limit it to this
    // area; all three are restored when the function ends.
    const ScopedValue position(writePosition_, {});
    const ScopedValue context(paintDc_, dc);
    const ScopedValue rect(paintRect_, area);
    SetDcUnits(dc, props.unit);
    // The event reports the area in the drawing unit, so the unit is set just before, after the
    // background has been painted in pixels.
    const POINT first = FromPixels(dc, POINT{area.left, area.top}),
                last = FromPixels(dc, POINT{area.right, area.bottom});
    Raise(kPaintEvent, first.x, first.y, last.x, last.y);
}

// The context must be in pixels. The picture is decoded at the first paint that needs it and then
// reused; if that fails, the property itself becomes empty.
void CDrawPanelUnit::PaintBackground(HDC dc, const RECT& area) {
    if (!props.picture.empty() && !picture_) picture_ = Picture(props.picture);
    if (!picture_) props.picture.clear();  // so that no later paint tries again
    PaintPictureBackground(props.pictureMode, dc, picture_, ClientRect(), area, props.backColour);
}

// With a kept drawing the work runs twice, so it must give the same result both times. The reset
// is tied to the scope and also happens when the work leaves early.
void CDrawPanelUnit::DrawOnSurfaces(Purpose purpose, const TargetWork& drawing) {
    const auto drawOn = [&](HDC dc) {
        PrepareDc(dc, purpose);
        const OnExit reset([&] { ResetDc(dc, purpose); });
        drawing({dc});
    };
    if (kept_) drawOn(kept_->dc);
    WithWindowDc(drawOn);
}

bool CDrawPanelUnit::MakeRoom(HDC dc, TextFlow flow, LONG& y, int height) {
    if (flow != TextFlow::ScrollingLines) return true;
    const RECT client = ClientRect();
    // In pixels, with a bottom of 100, a line at 90 that is 16 high overflows by 6. With the gap
    // the distance is 8, so the line moves to 82, ends at 98, and the strip from 92 down is
    // cleared.
    const int overflow = y + height - FromPixels(dc, POINT{0, client.bottom}).y;
    if (overflow <= 0) return true;
    const int distance = overflow + FromPixels(dc, SIZE{0, kLineGap}).cy;
    const int pixels = ToPixels(dc, SIZE{0, distance}).cy;
    y -= distance;

    // Scrolling works in pixels; the saved state brings the drawing unit back for the text that
    // follows.
    const SavedDc saved(dc);
    SetMapMode(dc, MM_TEXT);
    ScrollDC(dc, 0, -pixels, &client, &client, nullptr, nullptr);
    FillSolid(dc, {0, client.bottom - pixels, client.right, client.bottom}, PaperColour());
    return true;
}

void CDrawPanelUnit::Clear(Coordinate left, Coordinate top, Coordinate width, Coordinate height) {
    // An omitted width or height reaches to the client's edge: from (10, 20) in a client of 200 by
    // 100 the area ends at (200, 100).
    const RECT client = ClientRect(),
               given = RectAt(left.value_or(0), top.value_or(0), width.value_or(0), height.value_or(0));
    Draw(Purpose::Points, [&](const DrawTarget& target) {
        const RECT area =
            target.Between(given.left, given.top, (width ? given : client).right, (height ? given : client).bottom);
        // PrepareDc has just set the program's draw mode, but the background has to replace what
        // is there.
        SetROP2(target, R2_COPYPEN);
        PaintBackground(InUnit(target, kPixels), area);
        writePosition_ = {area.left, area.top};
    });
}

// Reads the window, not the kept drawing. A point outside the clipping region gives CLR_INVALID,
// which is -1 as an int.
int CDrawPanelUnit::ColourAt(int x, int y) {
    return WithWindowDc([&](HDC dc) { return GetPixel(InUnit(dc, props.unit), x, y); });
}

void CDrawPanelUnit::CopyTo(CDrawPanelUnit& destination, POINT from, Coordinate width, Coordinate height, POINT to,
                            DWORD rop) {
    const ClientDc own(Handle());
    const SIZE client = ClientSize(),
               given = ToPixels(InUnit(own, props.unit), SIZE{width.value_or(0), height.value_or(0)});
    const SIZE size{(width ? given : client).cx, (height ? given : client).cy};
    from = ToPixels(InUnit(own, props.unit), from);
    // The own context serves for this conversion too, but in the destination's unit.
    to = ToPixels(InUnit(own, destination.props.unit), to);
    if (size.cx <= 0 || size.cy <= 0) return;
    if (from.x < -size.cx || from.y < -size.cy || from.x > client.cx || from.y > client.cy) return;

    destination.WithWindowDc([&](HDC window) {
        // The kept drawing is preferred because it is complete even where the window is covered. A
        // panel that copies onto itself uses the same context for both ends.
        const HDC source = kept_ ? HDC(kept_->dc) : &destination == this ? window : HDC(own);
        const auto copyTo = [&](HDC dc) {
            BitBlt(InUnit(dc, kPixels), to.x, to.y, size.cx, size.cy, source, from.x, from.y, rop);
        };
        // The window comes first: the kept drawing may be the source too.
        copyTo(window);
        if (destination.kept_) copyTo(destination.kept_->dc);
    });
}

// Without a kept drawing the picture is taken from the window's client area. An omitted side is
// passed on as 0.
Bytes CDrawPanelUnit::Snapshot(std::optional<int> width, std::optional<int> height) {
    return kept_ ? CaptureDcToBmp(kept_->dc, BitmapSize(kept_->bitmap), width.value_or(0), height.value_or(0))
                 : CaptureClientToBmp(Handle(), width.value_or(0), height.value_or(0));
}

namespace {

using U = CDrawPanelUnit;
using P = CDrawPanelProperties;

// clang-format off
const UnitType kDrawPanel{Of<U>, {kDrawPanelType, "画板", "DrawPanel", "供程序在上面画图形、文字和图片。",
                                  kTypeUnit | kTypeContainer | kTypeNoTabStop, 1020}, {
    BorderProperty(&P::border),
    Property{"画板背景色", "BackColor", "画板的底色。改变它会抹去已画的内容。", kind::BackColour, &P::backColour}
        .IfChanged().Then(&U::ApplyBackground),
    Property{"底图", "pic", "作为背景的图片。改变它会抹去已画的内容。", kind::Picture, &P::picture}.Then(&U::ApplyPicture),
    Property{"底图方式", "BackPicMode", "底图的摆法。", kind::OneOf({"图片居左上", "图片平铺", "图片居中"}), &P::pictureMode}
        .IfChanged().Repaints().When([](U& panel) { return !panel.props.picture.empty(); }).Indented(),
    Property{"自动重画", "AutoRedraw", "为真时画板保存已画的内容并自行重画，不再产生“绘画”事件。", kind::Logical, &P::autoRedraw}
        .IfChanged().Then(&U::RebuildRedrawBitmap).AlsoAtCreation().Flags(kPropertyEndsGroup),
    CanvasPropertyRows(),
    Property{"画板宽度", "width", "用户区的宽度，以绘画单位计。", kind::Int}
        .Get([](U& panel) { return panel.SizeInDrawingUnit().cx; }).Flags(kPropertyReadOnly),
    Property{"画板高度", "height", "用户区的高度，以绘画单位计。", kind::Int}
        .Get([](U& panel) { return panel.SizeInDrawingUnit().cy; }).Flags(kPropertyReadOnly),
}, {
    {"绘画", "画板的一部分需要重画；此时画出的内容只出现在该区域内。",
     {{"重画区左边", "以绘画单位计。"}, {"重画区上边", "以绘画单位计。"}, {"重画区右边", "以绘画单位计。"}, {"重画区下边", "以绘画单位计。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
