/*
 * Turns the program's drawing calls into GDI calls on a Canvas and lists them in a command table
 * for either unit type. The shape functions wrap their work in a callback for Canvas::Draw, which
 * may run it for more than one surface, so a callback works out its positions from the target and
 * leaves the captured arguments unchanged. Where a helper works in pixels, positions and sizes are
 * converted first and the context is switched afterwards. Writing goes through Canvas::Write, and
 * measuring needs no surface to draw on.
 */
#include "graphics/drawing/canvas_methods.h"

#include "graphics/gradient.h"
#include "graphics/picture.h"

namespace corl {
namespace {

// SetPixel uses neither pen nor brush, so the cheaper Points preparation is enough, and the draw
// mode does not affect the colour.
void DrawPoint(Canvas& canvas, int x, int y, int colour) {
    canvas.Draw(Purpose::Points, [&](const DrawTarget& target) {
        const POINT point = target.At(x, y);
        SetPixel(target, point.x, point.y, colour);
    });
}

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        const POINT from = target.At(x1, y1), to = target.At(x2, y2);
        // LineTo starts from the context's current position, which has to be set for each surface.
        MoveToEx(target, from.x, from.y, nullptr);
        LineTo(target, to.x, to.y);
    });
}

enum class Box { Ellipse, Rectangle, Filling };

template <Box kShape>
void DrawBox(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        const RECT box = target.Between(left, top, right, bottom);
        // Replaces the pen that PrepareDc selected, so no outline appears. The canvas's own pen is
        // untouched and is selected again by the next drawing.
        if (kShape == Box::Filling) SelectObject(target, GetStockObject(NULL_PEN));
        (kShape == Box::Ellipse ? Ellipse : Rectangle)(target, box.left, box.top, box.right, box.bottom);
    });
}

enum class Curve { Arc, Chord, Pie };

// The start and end points need not lie on the ellipse: the curve runs between the lines from its
// centre through them. They are placed one by one, not sorted like the box, because swapping them
// would draw the opposite part.
template <Curve kShape>
void DrawCurve(Canvas& canvas, int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
    const auto draw = kShape == Curve::Arc ? Arc : kShape == Curve::Chord ? Chord : Pie;
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        const RECT box = target.Between(left, top, right, bottom);
        const POINT start = target.At(startX, startY), end = target.At(endX, endY);
        draw(target, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
    });
}

void DrawGradient(Canvas& canvas, int left, int top, int width, int height, std::optional<int> direction,
                  int firstColour, Rest<int> furtherColours) {
    // The first colour is an argument of its own, so the list has at least one entry even when no
    // further colours are given.
    std::vector<COLORREF> colours{static_cast<COLORREF>(firstColour)};
    for (const int colour : furtherColours) colours.push_back(colour);
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        // Corner and size must be converted while the context is still in the drawing unit; after
        // the switch to pixels below, the same calls would change nothing.
        const POINT corner = ToPixels(target, target.At(left, top));
        const SIZE size = ToPixels(target, SIZE{width, height});
        if (size.cx <= 0 || size.cy <= 0) return;
        const InUnit pixels(target, kPixels);
        // The limit is in pixels too, like the rectangle. Null stands for no limit.
        const std::optional<RECT> clip = canvas.VisibleArea(target);
        CGradientFill::DrawRect(pixels, RectAt(corner.x, corner.y, size.cx, size.cy), clip ? &*clip : nullptr,
                                std::clamp<int>(direction.value_or(kFromLeft), kFromTop, kFromBottomLeft), colours);
    });
}

// The count cannot reach past the array: with three points given, a count of 5 becomes 3 and -1
// becomes 0. Bytes that do not fill a whole point are left out, so 20 bytes hold two points of 8.
void DrawPolygon(Canvas& canvas, AnyValue coordinates, std::optional<int> count) {
    const int given = coordinates.AsBytes().size() / sizeof(POINT);
    std::vector<POINT> vertices(std::clamp(count.value_or(given), 0, given));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = LoadAs<POINT>(&coordinates.AsBytes()[i * sizeof(POINT)]);
    }
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        // A fresh copy for each surface, because adding the origin in place would shift the points
        // again on the next one.
        std::vector<POINT> placed = vertices;
        for (POINT& vertex : placed) vertex = target.At(vertex.x, vertex.y);
        // Polygon needs at least two points, so a shorter list draws nothing.
        if (placed.size() > 1) Polygon(target, placed.data(), placed.size());
    });
}

void DrawPicture(Canvas& canvas, int number, int left, int top, Coordinate width, Coordinate height,
                 std::optional<int> method) {
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        // Not looked up earlier: until now an event handler could have unloaded it.
        const PicInfo* picture = PictureFromNumber(number);
        if (!picture) return;
        const POINT corner = ToPixels(target, target.At(left, top));
        // An omitted side is converted as 0 only to fill the pair; the call below passes
        // kNaturalSize for it. The sides are independent, so a width can be given while the height
        // stays natural.
        const SIZE size = ToPixels(target, SIZE{width.value_or(0), height.value_or(0)});
        DrawPicRop(*picture, InUnit(target, kPixels), corner.x, corner.y, width ? size.cx : kNaturalSize,
                   height ? size.cy : kNaturalSize, RasterOperation(method));
    });
}

template <TextFlow kFlow>
void WriteValues(Canvas& canvas, Rest<std::optional<AnyValue>> values) {
    canvas.Write(kFlow, TextsOf(values));
}

// Unlike in TextsOf, a value without a text becomes an empty one, which takes no room in this
// flow. The texts follow one another from the given place, and an omitted coordinate comes from
// the current write position.
void WriteAt(Canvas& canvas, Coordinate x, Coordinate y, Rest<AnyValue> values) {
    std::vector<std::string> texts;
    for (const AnyValue value : values) texts.push_back(value.ToText().value_or(""));
    canvas.Write(TextFlow::Placed, texts, x, y);
}

// The member pointer chooses the side, so one template serves both width and height. A value
// without a text measures 0.
template <LONG SIZE::*kSide>
int MeasureText(Canvas& canvas, AnyValue value) {
    const std::optional<std::string> text = value.ToText();
    return text ? canvas.TextExtent(*text).*kSide : 0;
}

// The picture's size is in pixels and is turned into the drawing unit. An unknown picture number
// gives 0.
template <LONG SIZE::*kSide>
int MeasurePicture(Canvas& canvas, int number) {
    const PicInfo* picture = PictureFromNumber(number);
    return picture ? canvas.InDrawingUnit({picture->width, picture->height}).*kSide : 0;
}

}  // namespace

// The numbers 1 to 5 pick from the table, so 3 gives SRCINVERT. Any other number is passed on as a
// raster operation code itself: 6 stays 6, and 0xCC0020 is a plain copy.
DWORD RasterOperation(std::optional<int> method) {
    constexpr DWORD kNamed[] = {SRCCOPY, NOTSRCCOPY, SRCINVERT, SRCPAINT, SRCAND};
    const int given = method.value_or(1);
    return given >= 1 && given <= std::ssize(kNamed) ? kNamed[given - 1] : given;
}

std::vector<std::string> TextsOf(const Rest<std::optional<AnyValue>>& values) {
    // One empty text, not an empty list, so that writing a line without data still moves down a
    // line.
    if (values.size() == 0) return {""};
    std::vector<std::string> texts;
    for (const std::optional<AnyValue> value : values) {
        // A value without a text is dropped and takes no line, whereas an omitted value keeps its
        // place as an empty text.
        if (auto text = value ? value->ToText() : "") texts.push_back(std::move(*text));
    }
    return texts;
}

void DrawRoundRect(Canvas& canvas, int left, int top, int right, int bottom, int cornerWidth,
                   std::optional<int> cornerHeight) {
    canvas.Draw(Purpose::Shapes, [&](const DrawTarget& target) {
        const RECT box = target.Between(left, top, right, bottom);
        // The corner measures are sizes, not positions, so the target's origin is not added to
        // them. With the height omitted the corners are as high as they are wide.
        RoundRect(target, box.left, box.top, box.right, box.bottom, cornerWidth, cornerHeight.value_or(cornerWidth));
    });
}

// clang-format off
CommandSet CanvasMethods(int type) {
    // Both numbers must be written out because their distance varies: 283 pairs with 312, 294 with
    // 322 and 298 with 325. Any type but the panel's gets the printer's number.
    const auto index = [&](int ofPanel, int ofPrinter) { return type == kDrawPanelType ? ofPanel : ofPrinter; };
    // These rows serve several commands, so their order has to match the parameters of both
    // DrawBox and DrawRoundRect, and the next list those of DrawCurve.
    const std::initializer_list<ArgumentRow> box{kLeftSide, kTopSide, kRightSide, kBottomSide};
    const std::initializer_list<ArgumentRow> curve{kLeftSide, kTopSide, kRightSide, kBottomSide,
        {"弧线起始点横坐标", "弧线从椭圆中心到此点的连线处开始，沿逆时针方向画出。"}, {"弧线起始点纵坐标", "起始点的纵向位置。"},
        {"弧线终止点横坐标", "弧线在椭圆中心到此点的连线处结束。"}, {"弧线终止点纵坐标", "终止点的纵向位置。"}};
    constexpr ArgumentRow kX{"横向写出位置", "省略时沿用现行写出位置。"}, kY{"纵向写出位置", "省略时沿用现行写出位置。"},
        kMeasured{"欲测量的数据", "文本、数值、逻辑值或日期时间。"}, kPicture{"图片号", "“载入图片”返回的图片号。"};

    // The argument rows of a command stand in the order of its function's parameters after the
    // canvas. A changed signature needs the same change here, and a changed number would point the
    // command at another method.
    return {MethodsOf{type}, {
        {index(283, 312), "画点", "SetPixel", "用指定的颜色画一个点。", Implemented<DrawPoint>,
         {{"点横坐标", "点的横向位置。"}, {"点纵坐标", "点的纵向位置。"}, {"欲画入点的颜色", "点的颜色值。"}}},
        {index(284, 313), "画直线", "LineTo", "用画笔画一条线段，不含终点。", Implemented<DrawLine>,
         {{"起始点横坐标", "起点的横向位置。"}, {"起始点纵坐标", "起点的纵向位置。"},
          {"结束点横坐标", "终点的横向位置。"}, {"结束点纵坐标", "终点的纵向位置。"}}},
        {index(285, 314), "画椭圆", "ellipse", "画出矩形的内切椭圆，并用刷子填充。", Implemented<DrawBox<Box::Ellipse>>, box},
        {index(286, 315), "画弧线", "ArcTo", "画出矩形内切椭圆上的一段弧。", Implemented<DrawCurve<Curve::Arc>>, curve},
        {index(287, 316), "画弦", "chord", "画出一段弧与其弦围成的弓形，并用刷子填充。", Implemented<DrawCurve<Curve::Chord>>, curve},
        {index(288, 317), "画饼", "pie", "画出一段弧与两条半径围成的扇形，并用刷子填充。", Implemented<DrawCurve<Curve::Pie>>, curve},
        {index(289, 318), "画矩形", "DrawRect", "用画笔画出矩形，并用刷子填充。", Implemented<DrawBox<Box::Rectangle>>, box},
        {index(290, 319), "画渐变矩形", "DrawJBRect", "用逐渐过渡的几种颜色填充矩形。", Implemented<DrawGradient>,
         {kLeftSide, kTopSide, {"矩形宽度", "须大于 0。"}, {"矩形高度", "须大于 0。"},
          {"渐变方向", "1 从上到下，2 从左到右，3 从左上到右下，4 从右上到左下，5 至 8 依次与之相反。省略时为 2。"},
          {"首渐变颜色", "渐变开始处的颜色。"}, {"其它渐变颜色", "依次经过的颜色。"}}},
        {index(291, 320), "填充矩形", "FillRect", "用刷子填充矩形，不画轮廓。", Implemented<DrawBox<Box::Filling>>, box},
        {index(294, 322), "画多边形", "polygon", "画出封闭的多边形，并用刷子填充。", Implemented<DrawPolygon>,
         {{"多边形顶点", "依次存放各顶点横、纵坐标的整数数组。", Declared{kIntType}, Takes{kArgArray}},
          {"顶点数目", "省略时使用数组中的全部顶点。"}}},
        {index(295, 323), "置写出位置", "SetWritePos", "设置下一次写出文字的位置。", Implemented<&Canvas::SetWritePosition>, {kX, kY}},
        {index(296, 324), "写文本行", "print", "从现行写出位置起，把每个数据写成一行。", Implemented<WriteValues<TextFlow::Lines>>, {kWrittenData}},
        {index(298, 325), "写出", "write", "从现行写出位置起接连写出数据，末尾不换行。", Implemented<WriteValues<TextFlow::Running>>, {kWrittenData}},
        {index(299, 326), "定位写出", "say", "在指定位置写出数据，不改变现行写出位置。", Implemented<WriteAt>, {kX, kY, kWrittenData}},
        {index(300, 327), "取宽度", "GetWidth", "返回数据以现行字体写出时的宽度。", Implemented<MeasureText<&SIZE::cx>>, {kMeasured}},
        {index(301, 328), "取高度", "GetHeight", "返回数据以现行字体写出时的高度。", Implemented<MeasureText<&SIZE::cy>>, {kMeasured}},
        {index(302, 329), "画图片", "DrawPic", "画出一幅已载入的图片。", Implemented<DrawPicture>,
         {kPicture, kLeftSide, kTopSide, {"图片画出宽度", "省略时为图片原有的宽度。"}, {"图片画出高度", "省略时为图片原有的高度。"}, kRasterMethod}},
        {index(303, 330), "取图片宽度", "GetPicWidth", "返回图片以绘画单位计的宽度。", Implemented<MeasurePicture<&SIZE::cx>>, {kPicture}},
        {index(304, 331), "取图片高度", "GetPicHeight", "返回图片以绘画单位计的高度。", Implemented<MeasurePicture<&SIZE::cy>>, {kPicture}},
    }};
}
// clang-format on

}  // namespace corl
