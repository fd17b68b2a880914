#include "frame/unit_type.h"
#include "graphics/gradient.h"
#include "graphics/picture.h"
#include "tabledata/bound_unit.h"

namespace corl {
namespace {

enum Effect { kPlain, kSunken, kRaised, kShadowed };

constexpr int kGradientBorder = 6, kLeastFrameWidth = 5;
constexpr COLORREF kGrey = 0x808080, kWhite = 0xFFFFFF, kBlack = 0;

// Lets a DLL put a question to the program.
constexpr UINT kMessageFeedback = 0x8075;

struct CLabelProperties : BoundProperties {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        archive(effect, frameWidth, border, frame1, frame2, frame3, textColour, backColour, backPictureMode, gradient,
                gradient1, gradient2, gradient3, horizontalAlignment, verticalAlignment, wraps, font, backPicture,
                caption);
        if (version >= 2) archive(dataSource, dataCol);
    }

    int effect = kPlain, frameWidth = 8, border = 0, backPictureMode = kPictureTiled, gradient = kNoGradient;
    COLORREF frame1 = kGrey, frame2 = kWhite, frame3 = kGrey, gradient1 = kGrey, gradient2 = kWhite, gradient3 = kGrey;
    COLORREF textColour = kBlack, backColour = kDefaultColour;
    int horizontalAlignment = 1, verticalAlignment = 1;
    BOOL wraps = FALSE;
    Bytes font, backPicture;
    std::string caption = "标签";
};

std::vector<COLORREF> ColoursInUse(std::vector<COLORREF> colours) {
    std::erase(colours, kDefaultColour);
    return colours;
}

class CLabelUnit : public UnitWith<CLabelProperties, BoundUnit> {
public:
    bool HasFrame() const { return props.border == kGradientBorder; }
    bool HasPicture() const { return !props.backPicture.empty(); }
    bool HasGradient() const { return !HasPicture() && props.gradient != kNoGradient; }

    void ApplyCaption() { SetText(props.caption), Repaint(); }
    void ApplyBorder() { ApplyUnitBorder(props.border), Repaint(); }
    void ApplyFont() { SetUnitFont(props.font), Repaint(); }
    void ApplyPicture() { picture_.Clear(), Repaint(); }

private:
    enum { kFeedback };

    bool CreateUnit(const UnitCreation& creation) override { return CreateSelfDrawn(creation, props.caption); }

    void RefreshFromSource() override {
        props.caption = BoundCell().GetDisplayText();
        ApplyCaption();
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == kMessageFeedback) return Raise(kFeedback, message.wParam, message.lParam).value_or(0);
        if (message.id != WM_PAINT) return BoundUnit::OnMessage(message);
        const PaintDc dc(Handle());
        const RECT clip = dc.ClipBox(), inside = PaintFrame(dc, clip);
        PaintBackground(dc, inside, clip);
        PaintText(dc, inside);
        return 0;
    }

    // Answers what the frame leaves of the client area.
    RECT PaintFrame(HDC dc, const RECT& clip) {
        RECT rect = ClientRect();
        const auto colours = ColoursInUse({props.frame1, props.frame2, props.frame3});
        if (HasFrame() && CGradientFill::DrawShaped(dc, rect, kFrameInsideRect, &clip,
                                                    {props.frameWidth, props.frameWidth}, colours)) {
            InflateRect(&rect, -props.frameWidth, -props.frameWidth);
        }
        return rect;
    }

    void PaintBackground(HDC dc, const RECT& rect, const RECT& clip) {
        const auto colours = ColoursInUse({props.gradient1, props.gradient2, props.gradient3});
        if (HasGradient() && CGradientFill::DrawRect(dc, rect, &clip, props.gradient, colours)) return;
        if (HasPicture() && !picture_) picture_ = Picture(props.backPicture);
        if (!picture_) props.backPicture.clear();  // so that no later paint tries again
        PaintPictureBackground(props.backPictureMode, dc, picture_, rect, clip, props.backColour);
    }

    void PaintText(HDC dc, const RECT& rect) {
        const std::string text = Text();
        const UINT format =
            DT_NOCLIP | Pick<UINT>({DT_LEFT, DT_CENTER, DT_RIGHT}, props.horizontalAlignment) |
            (props.wraps ? DT_WORDBREAK
                         : DT_SINGLELINE | Pick<UINT>({DT_TOP, DT_VCENTER, DT_BOTTOM}, props.verticalAlignment));
        const auto draw = [&](int shift, COLORREF colour) {
            RECT shifted = rect;
            OffsetRect(&shifted, shift, shift);
            SetTextColor(dc, colour);
            DrawTextA(dc, text.c_str(), text.size(), &shifted, format);
        };
        const Selected font(dc, UnitFont());
        SetBkMode(dc, TRANSPARENT);
        if (props.effect == kRaised) draw(0, kWhite);
        if (props.effect == kSunken) draw(1, kWhite);
        if (props.effect == kShadowed) draw(2, kBlack);
        draw(props.effect == kRaised ? 1 : 0, props.textColour);
    }

    Picture picture_;
};

using U = CLabelUnit;
using P = CLabelProperties;

Property GradientColour(const char* name, const char* englishName, COLORREF P::*field, bool (U::*applies)() const) {
    return Property{name, englishName, "渐变所经过的一种颜色；透明表示不用。", kind::ColourOrTransparent, field}
        .Repaints()
        .When(applies)
        .Indented();
}

// clang-format off
const UnitType kLabel{Of<U>, {9, "标签", "Label", "显示一段用户不能修改的文字。", kTypeUnit | kTypeLabel | kTypeNoFocus, 262}, {
    CaptionProperty(&P::caption).Then(&U::ApplyCaption),
    Property{"效果", "effect", "文字的立体效果。", kind::OneOf({"通常", "凹入", "凸出", "阴影"}), &P::effect}.Repaints(),
    Property{"边框", "border", "标签四周的边框样式。",
             kind::OneOf({"无边框", "凹入式", "凸出式", "浅凹入式", "镜框式", "单线边框式", "渐变镜框式"}), &P::border}
        .Then(&U::ApplyBorder).AlsoAtCreation(),
    Property{"渐变边框宽度", "FrameWidth", "以像素计，至少为 5。", kind::AtLeast(kLeastFrameWidth), &P::frameWidth}
        .Repaints().When(&U::HasFrame).Indented(),
    GradientColour("渐变边框颜色1", "FrameColor1", &P::frame1, &U::HasFrame),
    GradientColour("渐变边框颜色2", "FrameColor2", &P::frame2, &U::HasFrame),
    GradientColour("渐变边框颜色3", "FrameColor3", &P::frame3, &U::HasFrame),
    FontProperty(&P::font).Then(&U::ApplyFont),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    Property{"底图", "BackPic", "画在文字后面的图片。", kind::Picture, &P::backPicture}.Then(&U::ApplyPicture),
    Property{"底图方式", "BackPicMode", "底图的摆法。", kind::OneOf({"图片居左上", "图片平铺", "图片居中"}), &P::backPictureMode}
        .Repaints().When(&U::HasPicture).Indented(),
    Property{"渐变背景方式", "GradientMode", "没有底图时背景的渐变方向。",
             kind::OneOf({"无渐变背景", "从上到下", "从左到右", "从左上到右下", "从右上到左下", "从下到上", "从右到左", "从右下到左上", "从左下到右上"}),
             &P::gradient}.Repaints().When([](U& label) { return !label.HasPicture(); }),
    GradientColour("渐变背景颜色1", "GradientColor1", &P::gradient1, &U::HasGradient),
    GradientColour("渐变背景颜色2", "GradientColor2", &P::gradient2, &U::HasGradient),
    GradientColour("渐变背景颜色3", "GradientColor3", &P::gradient3, &U::HasGradient),
    Property{"横向对齐方式", "HorzAlignMode", "文字的左右位置。", kind::OneOf({"左对齐", "居中", "右对齐"}), &P::horizontalAlignment}.Repaints(),
    Property{"是否自动折行", "WordWrap", "一行放不下时是否转到下一行。", kind::Logical, &P::wraps}.Repaints(),
    Property{"纵向对齐方式", "VertAlignMode", "不折行时文字的上下位置。", kind::OneOf({"顶对齐", "居中", "底对齐"}), &P::verticalAlignment}
        .Repaints().When([](U& label) { return !label.props.wraps; }),
    DataSourceProperty(),
    DataColumnProperty(),
}, {
    {"反馈事件", "标签收到了 0x8075 号消息；返回的整数成为该消息的结果。", {{"参数一", "消息的第一个参数。"}, {"参数二", "消息的第二个参数。"}},
     kEventAnswersInt},
}};
// clang-format on

}  // namespace
}  // namespace corl
