/*
 * Keeps the drawing tools that the panel and the printer have in common, and lays out flowing text
 * with them. Property changes rebuild the pen, brush and font outside design mode; PrepareDc later
 * selects them into a context, and ResetDc must follow with the same purpose to take them out
 * again. Write runs its callback through Draw and lets WriteText place the lines, asking BeginLine
 * and MakeRoom before each one. The write position is held in pixels between calls, so it is
 * converted on the way in and out and survives a change of unit.
 */
#include "graphics/drawing/canvas.h"

#include <climits>

namespace corl {
namespace {

using P = CanvasProperties;

// A full-width character, whose height an empty line takes.
constexpr std::string_view kSampleText = "中";

// The result is in the context's current unit and font, so both must be set before the call.
SIZE ExtentOf(HDC dc, std::string_view text) {
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.data(), text.size(), &extent);
    return extent;
}

// Takes the first line and its end off the text. A line feed right after the end belongs to that end.
std::string_view TakeLine(std::string_view& text) {
    // Without a line break the line is the whole text, and the minimum in the next step keeps the
    // removal from running past its end. From "ab\r\ncd" the line is "ab"; three characters go,
    // then the leftover line feed, and "cd" remains.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

// A null object was not built, as in design mode, or could not be created; the stock one then
// takes its place.
void SelectOrStock(HDC dc, HGDIOBJ object, int stock) { SelectObject(dc, object ? object : GetStockObject(stock)); }

}  // namespace

// The order of the fields is the stored layout. The clamps come after the transfer, so that a
// value read out of range is corrected before use: penType then fits the seven styles in
// RebuildPen, and drawMode stays within 0 to 15.
void CanvasProperties::SerializeTools(Archive& archive) {
    archive(unit, penType, drawMode, penWidth, penColour, brushType, brushColour, textColour, textBackColour);
    KeepBetween(unit, kPixels, kTwips);
    KeepBetween(penType, kNoPen, kLastPen);
    KeepBetween(drawMode, 0, R2_LAST - 1);
    KeepBetween(penWidth, 0, kWidestPen);
    KeepBetween(brushType, kHollowBrush, kLastBrush);
}

RECT DrawTarget::Between(int x1, int y1, int x2, int y2) const {
    const POINT a = At(x1, y1), b = At(x2, y2);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Canvas::RebuildPen() {
    // Programs have always had PS_ALTERNATE, not PS_NULL, for "no pen".
    constexpr int kStyles[] = {PS_ALTERNATE, PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_INSIDEFRAME};
    if (!IsDesignMode()) pen_.Reset(CreatePen(Pick(kStyles, Properties().penType), PenWidth(), Properties().penColour));
}

void Canvas::RebuildBrush() {
    if (!IsDesignMode()) brush_ = CreateBrushByStyle(Properties().brushType, Properties().brushColour);
}

void Canvas::RebuildFont() {
    if (IsDesignMode()) return;
    LOGFONTA record = FontRecordOf(Properties().font).value_or(DefaultFontRecord());
    // The bound keeps the height negatable, since taking the absolute value of INT_MIN would
    // overflow. The height depends on the unit, which is why a change of unit also leads here.
    record.lfHeight = FontHeight(std::max<LONG>(record.lfHeight, -INT_MAX));
    font_ = CreateFontFromRecord(record);
}

void Canvas::PrepareDc(HDC dc, Purpose purpose) {
    const CanvasProperties& tools = Properties();
    SetDcUnits(dc, tools.unit);
    // The property counts from 0 and the R2 codes from 1, so the default 12 becomes R2_COPYPEN,
    // 13.
    SetROP2(dc, tools.drawMode + 1);
    if (purpose == Purpose::Points) return;
    SelectOrStock(dc, pen_, BLACK_PEN);
    SelectOrStock(dc, brush_, WHITE_BRUSH);
    if (purpose == Purpose::Text) SelectOrStock(dc, font_, DEFAULT_GUI_FONT);
    // A pattern brush takes its colour from the text colour, so shapes need the brush colour here
    // and text its own.
    SetTextColor(dc, purpose == Purpose::Text ? tools.textColour : tools.brushColour);
    const bool isTransparent = tools.textBackColour == kDefaultColour;
    SetBkMode(dc, isTransparent ? TRANSPARENT : OPAQUE);
    // Transparent mode does not open the gaps of a pattern brush. They are painted in the
    // background colour, so the paper colour makes them blend in.
    SetBkColor(dc, isTransparent ? PaperColour() : tools.textBackColour);
    SetStretchBltMode(dc, COLORONCOLOR);
    // Fills the overlapping parts of a polygon too, such as the middle of a five-pointed star.
    SetPolyFillMode(dc, WINDING);
}

// A GDI object that is still selected cannot be deleted properly, so the stock objects go in
// before a rebuild can replace ours.
void Canvas::ResetDc(HDC dc, Purpose purpose) {
    SetMapMode(dc, MM_TEXT);
    if (purpose == Purpose::Points) return;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    if (purpose == Purpose::Text) SelectObject(dc, DefaultGuiFont());
}

void Canvas::Write(TextFlow flow, const std::vector<std::string>& texts, Coordinate x, Coordinate y) {
    std::optional<POINT> end;
    Draw(Purpose::Text, [&](const DrawTarget& target) {
        // Read afresh for each surface and not changed until all are done; otherwise a second
        // surface would start where the first one ended.
        POINT at = FromPixels(target, writePosition_);
        at = {x.value_or(at.x), y.value_or(at.y)};
        for (const std::string& text : texts) {
            if (!WriteText(target, flow, text, at)) return;
        }
        end = ToPixels(target, at);
    });
    // When the writing is stopped before any surface is finished, there is no end and the position
    // stays.
    if (end && flow != TextFlow::Placed) writePosition_ = *end;
}

bool Canvas::WriteText(const DrawTarget& target, TextFlow flow, std::string_view text, POINT& at) {
    const bool endsItsLine = flow == TextFlow::Lines || flow == TextFlow::ScrollingLines;
    // A text that ends its line runs at least once, so an empty one still takes a line, and
    // "a\r\n" takes two. In the other flows an empty text writes nothing.
    for (bool hasLineEnd = true; hasLineEnd && (endsItsLine || !text.empty());) {
        const std::size_t remaining = text.size();
        const std::string_view line = TakeLine(text);
        hasLineEnd = line.size() < remaining;
        if (!BeginLine()) return false;
        const SIZE size = ExtentOf(target, line.empty() ? kSampleText : line);
        if (!MakeRoom(target, flow, at.y, size.cy)) return false;
        const POINT place = target.At(at.x, at.y);
        if (!line.empty()) TextOutA(target, place.x, place.y, line.data(), line.size());
        if (hasLineEnd || endsItsLine) {
            // The gap is in pixels, so the sum is made there and turned back into the unit. The x
            // stays, and the next line starts right below this one.
            const POINT below = ToPixels(target, POINT{0, at.y + size.cy});
            at.y = FromPixels(target, POINT{0, below.y + kLineGap}).y;
        } else {
            at.x += size.cx;
        }
    }
    return true;
}

void Canvas::SetWritePosition(Coordinate x, Coordinate y) {
    WithDevice([&](HDC dc) {
        // An omitted coordinate is converted as 0 only to fill the point; the tests below leave
        // its stored value alone.
        const POINT given = ToPixels(InUnit(dc, Properties().unit), POINT{x.value_or(0), y.value_or(0)});
        if (x) writePosition_.x = given.x;
        if (y) writePosition_.y = given.y;
    });
}

// Measures the text as one line, without splitting it at line breaks, and gives 0 by 0 when there
// is no device.
SIZE Canvas::TextExtent(std::string_view text) {
    SIZE extent{};
    WithDevice([&](HDC dc) {
        PrepareDc(dc, Purpose::Text);
        extent = ExtentOf(dc, text);
        ResetDc(dc, Purpose::Text);
    });
    return extent;
}

SIZE Canvas::InDrawingUnit(SIZE size) {
    WithDevice([&](HDC dc) { size = FromPixels(InUnit(dc, Properties().unit), size); });
    return size;
}

// clang-format off
std::vector<Property> CanvasPropertyRows() {
    return {
        Property{"绘画单位", "unit", "坐标、尺寸和画笔粗细所用的单位。",
                 kind::OneOf({"像素点", "0.1毫米", "0.01毫米", "0.01英寸", "0.001英寸", "1/1440英寸"}), &P::unit}
            .IfChanged().Then(&Canvas::RebuildFont).AlsoAtCreation(),
        Property{"画笔类型", "PenStyle", "线条和图形轮廓的样式。",
                 kind::OneOf({"空笔", "直线", "划线", "点线", "点划线", "双点划线", "内直线"}), &P::penType}
            .IfChanged().Then(&Canvas::RebuildPen).AlsoAtCreation(),
        Property{"画出方式", "DrawRop2", "画笔和刷子的颜色如何与原有的颜色混合。",
                 kind::OneOf({"黑色", "非或笔", "与非笔", "非复制笔", "与笔非", "反转", "异或笔", "非与笔", "与笔", "非异或笔",
                              "无操作", "或非笔", "复制笔", "或笔非", "或笔", "白色"}), &P::drawMode},
        Property{"画笔粗细", "PenWidth", "以绘画单位计；0 表示一个像素。", kind::Between(0, P::kWidestPen), &P::penWidth}
            .IfChanged().Then(&Canvas::RebuildPen),
        Property{"画笔颜色", "PenColor", "线条和图形轮廓的颜色。", kind::Colour, &P::penColour}
            .IfChanged().Then(&Canvas::RebuildPen),
        Property{"刷子类型", "BrushStyle", "填充图形内部所用的花样。", BrushKind(), &P::brushType}
            .IfChanged().Then(&Canvas::RebuildBrush).AlsoAtCreation(),
        Property{"刷子颜色", "BrushColor", "填充图形内部所用的颜色。", kind::Colour, &P::brushColour}
            .IfChanged().Then(&Canvas::RebuildBrush),
        Property{"文本颜色", "TextColor", "此后写出的文字的颜色。", kind::Colour, &P::textColour},
        Property{"文本背景颜色", "TextBackColor", "文字背后以及刷子花样空隙中的颜色，可以透明。", kind::ColourOrTransparent,
                 &P::textBackColour},
        Property{"字体", "font", "此后写出的文字的字体；其大小不随绘画单位改变。", kind::Font, &P::font}
            .Then(&Canvas::RebuildFont).Flags(kPropertyEndsGroup),
    };
}
// clang-format on

}  // namespace corl
