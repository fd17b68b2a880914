// 外形框: one geometric shape.
#include "frame/unit_type.h"

namespace corl {
namespace {

enum class Shape : int { Rectangle, Square, Ellipse, Circle, RoundRectangle, RoundSquare, Horizontal, Vertical };
enum class Effect : int { Plain, Sunken, Raised };

constexpr int kPenStyles[] = {PS_NULL, PS_INSIDEFRAME, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
constexpr int kSolidLine = 1;
constexpr int kCornersPerSide = 5;
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

struct CShapeBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(backColour, shape, effect, lineStyle, lineWidth, lineColour, fillColour);
    }

    Shape shape = Shape::Rectangle;
    Effect effect = Effect::Plain;
    int lineStyle = kSolidLine, lineWidth = 1;
    COLORREF backColour = kDefaultColour, lineColour = kBlack, fillColour = kDefaultColour;
};

RECT CentredSquare(const RECT& rect) {
    const int side = std::min(Width(rect), Height(rect));
    return RectAt(rect.left + (Width(rect) - side) / 2, rect.top + (Height(rect) - side) / 2, side, side);
}

void DrawLine(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

class CShapeBoxUnit : public UnitWith<CShapeBoxProperties> {
public:
    bool IsPlain() const { return props.effect == Effect::Plain; }
    bool UsesLineWidth() const { return IsPlain() && props.lineStyle == kSolidLine; }
    bool HasInside() const { return props.shape != Shape::Horizontal && props.shape != Shape::Vertical; }

private:
    bool CreateUnit(const UnitCreation& creation) override { return CreateSelfDrawn(creation); }

    LRESULT OnMessage(const Message& message) override {
        if (message.id != WM_PAINT) return Unit::OnMessage(message);
        const PaintDc dc(Handle());
        FillSolid(dc, dc.ClipBox(), ResolveColour(props.backColour));
        Paint(dc);
        return 0;
    }

    // An effect is the shape drawn twice, the second time one pixel further up and left.
    void Paint(HDC dc) const {
        SetBkMode(dc, TRANSPARENT);
        RECT rect = ClientRect();
        const POINT shift{props.shape != Shape::Horizontal, props.shape != Shape::Vertical};
        if (!IsPlain()) rect.left += shift.x, rect.top += shift.y;
        if (props.shape == Shape::Square || props.shape == Shape::Circle || props.shape == Shape::RoundSquare) {
            rect = CentredSquare(rect);
        }
        if (IsPlain()) return DrawShape(dc, rect, props.lineColour, props.fillColour);

        const bool isSunken = props.effect == Effect::Sunken;
        DrawShape(dc, rect, isSunken ? kWhite : kBlack, props.fillColour);
        OffsetRect(&rect, -shift.x, -shift.y);
        DrawShape(dc, rect, isSunken ? kBlack : kWhite, kDefaultColour);
    }

    void DrawShape(HDC dc, const RECT& rect, COLORREF line, COLORREF fill) const {
        const int width = UsesLineWidth() && props.lineWidth != 1 ? props.lineWidth : 0;
        const Pen pen(CreatePen(Pick(kPenStyles, props.lineStyle), width, line));
        const Brush brush(fill == kDefaultColour ? nullptr : CreateSolidBrush(fill));
        const Selected withPen(dc, pen), withBrush(dc, brush ? brush.Get() : GetStockObject(NULL_BRUSH));
        const auto [left, top, right, bottom] = rect;
        const RECT client = ClientRect();
        switch (props.shape) {
        case Shape::Rectangle:
        case Shape::Square: Rectangle(dc, left, top, right, bottom); break;
        case Shape::Ellipse:
        case Shape::Circle: Ellipse(dc, left, top, right, bottom); break;
        case Shape::RoundRectangle:
        case Shape::RoundSquare:
            RoundRect(dc, left, top, right, bottom, client.right / kCornersPerSide, client.bottom / kCornersPerSide);
            break;
        case Shape::Horizontal: DrawLine(dc, {left, top}, {right, top}); break;
        case Shape::Vertical: DrawLine(dc, {left, top}, {left, bottom}); break;
        }
    }
};

using Record = CShapeBoxProperties;

const UnitType kShapeBox{
    Of<CShapeBoxUnit>,
    {6, "外形框", "ShapeBox", "画出一个几何图形或一条直线。", kTypeUnit | kTypeContainer | kTypeNoFocus, 1002},
    {
        BackColourProperty(&Record::backColour),
        Property{"外形", "shape", "要画的图形。",
                 kind::OneOf({"矩形", "正方形", "椭圆", "圆", "圆角矩形", "圆角正方形", "横向线", "纵向线"}),
                 &Record::shape}
            .Repaints(),
        Property{"线条效果", "effect", "线条是平的，还是用黑白两色画出立体感。", kind::OneOf({"通常", "凹入", "凸出"}),
                 &Record::effect}
            .Repaints(),
        Property{"线型", "LineStyle", "线条的虚实样式。",
                 kind::OneOf({"无", "直线", "划线", "点线", "点划线", "双点划线"}), &Record::lineStyle}
            .Repaints(),
        Property{"线宽", "LineWidth", "以像素计的线条宽度，只用于通常效果的直线。", kind::AtLeast(0),
                 &Record::lineWidth}
            .Repaints()
            .When(&CShapeBoxUnit::UsesLineWidth),
        Property{"线条颜色", "LineColor", "通常效果下线条的颜色。", kind::Colour, &Record::lineColour}.Repaints().When(
            &CShapeBoxUnit::IsPlain),
        Property{"填充颜色", "FillColor", "图形内部的颜色；透明表示不填充。", kind::ColourOrTransparent,
                 &Record::fillColour}
            .Repaints()
            .When(&CShapeBoxUnit::HasInside),
    }};

}  // namespace
}  // namespace corl
