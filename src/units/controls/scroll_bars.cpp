// 横向滚动条 and 纵向滚动条.
#include "frame/unit_type.h"
#include "units/controls/range_properties.h"

namespace corl {
namespace {

constexpr int kPositionChanged = 0;

struct CScrollBarProperties : RangeProperties {
    CScrollBarProperties() : RangeProperties(1, 100) {}

    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(minPos, maxPos, pageChange, lineChange, pos, allowTrack);
    }

    int pageChange = 10, lineChange = 1, allowTrack = true;
};

class ScrollBarUnit : public UnitWith<CScrollBarProperties> {
public:
    void ApplyRange() { SetScrollRange(Handle(), SB_CTL, props.Low(), props.High(), TRUE); }
    void ApplyPosition() { SetScrollPos(Handle(), SB_CTL, props.Limited(props.pos), TRUE); }

private:
    bool RaisesFocusEvents() const override { return true; }

    Answer OnReflected(const Message& message) override {
        if (message.id != WM_HSCROLL && message.id != WM_VSCROLL) return Unit::OnReflected(message);
        const auto wanted = WantedPosition(LOWORD(message.wParam), static_cast<short>(HIWORD(message.wParam)));
        if (wanted && props.Limited(*wanted) != props.pos) {
            props.pos = props.Limited(*wanted);
            ApplyPosition();
            Raise(kPositionChanged);
        }
        return 0;
    }

    std::optional<std::int64_t> WantedPosition(int request, int thumb) const {
        const std::int64_t pos = props.pos;
        switch (request) {
        case SB_LINEUP: return pos - props.lineChange;
        case SB_LINEDOWN: return pos + props.lineChange;
        case SB_PAGEUP: return pos - props.pageChange;
        case SB_PAGEDOWN: return pos + props.pageChange;
        case SB_THUMBPOSITION: return thumb;
        case SB_THUMBTRACK: return props.allowTrack ? std::optional(thumb) : std::nullopt;
        case SB_TOP: return props.Low();
        case SB_BOTTOM: return props.High();
        default: return std::nullopt;
        }
    }
};

class CHScrollBarUnit : public ScrollBarUnit {
    bool CreateUnit(const UnitCreation& creation) override { return CreateControl(creation, "SCROLLBAR", SBS_HORZ); }
};

class CVScrollBarUnit : public ScrollBarUnit {
    bool CreateUnit(const UnitCreation& creation) override { return CreateControl(creation, "SCROLLBAR", SBS_VERT); }
};

template <class U>
UnitType ScrollBarType(const TypeInfo& info) {
    return {Of<U>,
            info,
            {
                MinPosProperty().Then(&U::ApplyRange),
                MaxPosProperty().Then(&U::ApplyRange).AlsoAtCreation(),
                PageChangeProperty(&CScrollBarProperties::pageChange),
                LineChangeProperty(&CScrollBarProperties::lineChange),
                PosProperty().Then(&U::ApplyPosition).AlsoAtCreation(),
                Property{"允许拖动跟踪", "AllowTrack", "为真时位置随滑块的拖动而改变，为假时放开滑块才改变。",
                         kind::Logical, &CScrollBarProperties::allowTrack},
            },
            {{"位置被改变", "操作者改变了滚动条的位置。"}}};
}

constexpr std::uint32_t kState = kTypeUnit | kTypeNoTabStop;

const UnitType kHScrollBar =
    ScrollBarType<CHScrollBarUnit>({16, "横向滚动条", "HScrollBar", "左右移动的滚动条。", kState, 270});
const UnitType kVScrollBar =
    ScrollBarType<CVScrollBarUnit>({17, "纵向滚动条", "VScrollBar", "上下移动的滚动条。", kState, 1021});

}  // namespace
}  // namespace corl
