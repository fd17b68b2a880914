// 调节器: two arrows that only report their clicks.
#include <windows.h>

#include <commctrl.h>

#include "frame/unit_type.h"
#include "units/controls/range_properties.h"

namespace corl {
namespace {

constexpr int kArrowPressed = 0;

struct CSpinProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(orientation, hotTrack);
    }

    Orientation orientation = kVertical;
    int hotTrack = false;
};

class CSpinUnit : public UnitWith<CSpinProperties> {
    bool CreateUnit(const UnitCreation& creation) override {
        const DWORD style = (props.orientation == kHorizontal ? UDS_HORZ : 0) | (props.hotTrack ? UDS_HOTTRACK : 0);
        if (!CreateControl(creation, UPDOWN_CLASSA, style)) return false;
        const RECT& rect = creation.rect;  // the control may have chosen a size of its own
        MoveWindow(Handle(), rect.left, rect.top, Width(rect), Height(rect), TRUE);
        return true;
    }

    Answer OnControlNotify(NMHDR& notice) override {
        if (notice.code != UDN_DELTAPOS) return std::nullopt;
        // The control's default range runs from 100 down to 0, so "up" lowers its position.
        Raise(kArrowPressed, reinterpret_cast<NMUPDOWN&>(notice).iDelta < 0 ? 1 : -1);
        return 0;
    }
};

const UnitType kSpin{
    Of<CSpinUnit>,
    {29, "调节器", "Spin", "一对箭头按钮，供程序用来增减某个值。", kTypeUnit | kTypeNoFocus, 1028},
    {
        OrientationProperty(&CSpinProperties::orientation),
        Property{"热点跟踪", "HotTrack", "鼠标经过时是否加亮箭头。", kind::Logical, &CSpinProperties::hotTrack}
            .IfChanged()
            .Recreates(),
    },
    {{"调节钮被按下", "操作者按下了一个箭头。", {{"按钮值", "向上或向右的箭头为 1，另一个为 -1。"}}}}};

}  // namespace
}  // namespace corl
