// 滑块条.
#include <windows.h>

#include <commctrl.h>

#include "frame/unit_type.h"
#include "units/controls/range_properties.h"

namespace corl {
namespace {

constexpr int kPositionChanged = 0;
constexpr DWORD kTickStyles[] = {TBS_NOTICKS, TBS_TOP, TBS_BOTTOM, TBS_BOTH};
constexpr int kNoTicks = 0, kTicksBelow = 2;

struct CSliderBarProperties : RangeProperties {
    CSliderBarProperties() : RangeProperties(1, 10) {}

    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(border, orientation, tickStyle, tickFreq, allowSel, selStart, selLength, pageChange, lineChange, minPos,
                maxPos, pos);
    }

    int border = 0, tickStyle = kTicksBelow, tickFreq = 1, pageChange = 5, lineChange = 1;
    int allowSel = false, selStart = 0, selLength = 0;
    Orientation orientation = kHorizontal;
};

class CSliderBarUnit : public UnitWith<CSliderBarProperties> {
public:
    bool HasTicks() const { return props.tickStyle != kNoTicks; }
    bool AllowsSelection() const { return props.allowSel; }

    int SelStart() const { return IsDesignMode() ? props.selStart : Send(TBM_GETSELSTART); }
    int SelLength() const { return IsDesignMode() ? props.selLength : Send(TBM_GETSELEND) - SelStart(); }

    void ApplyRange() { Send(TBM_SETRANGE, TRUE, MAKELPARAM(props.Low(), props.High())); }
    void ApplyPosition() { Send(TBM_SETPOS, TRUE, props.Limited(props.pos)); }
    void ApplyTickFreq() { Send(TBM_SETTICFREQ, Step(props.tickFreq)); }
    void ApplyPageChange() { Send(TBM_SETPAGESIZE, 0, Step(props.pageChange)); }
    void ApplyLineChange() { Send(TBM_SETLINESIZE, 0, Step(props.lineChange)); }

    void ApplySelection() {
        if (!props.allowSel) return;
        const auto limited = [&](std::int64_t end) {
            return std::clamp<std::int64_t>(end, 0, std::max(props.High(), 0));
        };
        Send(TBM_SETSEL, FALSE,
             MAKELPARAM(limited(props.selStart), limited(std::int64_t{props.selStart} + props.selLength)));
        Repaint();
    }

private:
    int Step(int wanted) const {
        const std::int64_t span = std::int64_t{props.High()} - props.Low();
        return std::max<int>(1, std::min<std::int64_t>(wanted, span));
    }

    bool CreateUnit(const UnitCreation& creation) override {
        const DWORD style = TBS_AUTOTICKS | Pick(kTickStyles, props.tickStyle) |
                            (props.orientation == kVertical ? TBS_VERT : 0) | (props.allowSel ? TBS_ENABLESELRANGE : 0);
        if (!CreateControl(creation, TRACKBAR_CLASSA, style)) return false;
        ApplyRange();
        ApplyPosition();
        ApplyLineChange();
        ApplyPageChange();
        ApplyTickFreq();
        ApplySelection();
        return true;
    }

    bool RaisesFocusEvents() const override { return true; }

    Answer OnReflected(const Message& message) override {
        if (message.id != WM_HSCROLL && message.id != WM_VSCROLL) return Unit::OnReflected(message);
        if (LOWORD(message.wParam) != TB_ENDTRACK) {
            props.pos = Send(TBM_GETPOS);
            Raise(kPositionChanged);
        }
        return 0;
    }
};

using Record = CSliderBarProperties;

const UnitType kSliderBar{
    Of<CSliderBarUnit>,
    {19, "滑块条", "SliderBar", "沿着刻度拖动滑块来选取一个数。", kTypeUnit, 1132},
    {
        BorderProperty(&Record::border),
        OrientationProperty(&Record::orientation),
        Property{"刻度类型", "TickStyle", "刻度画在滑槽的哪一侧。", kind::OneOf({"无", "上/左", "下/右", "双向"}),
                 &Record::tickStyle}
            .IfChanged()
            .Recreates(),
        Property{"单位刻度值", "TickFreq", "相邻两个刻度之间相差的位置数。", PositionKind(), &Record::tickFreq}
            .Then(&CSliderBarUnit::ApplyTickFreq)
            .When(&CSliderBarUnit::HasTicks)
            .Indented(),
        Property{"允许选择", "AllowSel", "是否在滑槽中标出一段选择范围。", kind::Logical, &Record::allowSel}
            .IfChanged()
            .Recreates(),
        Property{"首选择位置", "SelStart", "选择范围的起点。", PositionKind(), &Record::selStart}
            .Then(&CSliderBarUnit::ApplySelection)
            .Get(&CSliderBarUnit::SelStart)
            .When(&CSliderBarUnit::AllowsSelection)
            .Indented(),
        Property{"选择长度", "SelLength", "选择范围的长度。", PositionKind(), &Record::selLength}
            .Then(&CSliderBarUnit::ApplySelection)
            .Get(&CSliderBarUnit::SelLength)
            .When(&CSliderBarUnit::AllowsSelection)
            .Indented(),
        PageChangeProperty(&Record::pageChange).Then(&CSliderBarUnit::ApplyPageChange),
        LineChangeProperty(&Record::lineChange).Then(&CSliderBarUnit::ApplyLineChange),
        MinPosProperty().Then(&CSliderBarUnit::ApplyRange),
        MaxPosProperty().Then(&CSliderBarUnit::ApplyRange),
        PosProperty().Then(&CSliderBarUnit::ApplyPosition),
    },
    {{"位置被改变", "操作者移动了滑块。"}}};

}  // namespace
}  // namespace corl
