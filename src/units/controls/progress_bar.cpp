// 进度条.
#include <windows.h>

#include <commctrl.h>

#include "frame/unit_type.h"
#include "units/controls/range_properties.h"

namespace corl {
namespace {

constexpr int kShallowBorder = 3;

struct CProcessBarProperties : RangeProperties {
    CProcessBarProperties() : RangeProperties(0, 100) {}

    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(border, orientation, isSmooth, minPos, maxPos, pos);
    }

    int border = kShallowBorder, isSmooth = false;
    Orientation orientation = kHorizontal;
};

class CProcessBarUnit : public UnitWith<CProcessBarProperties> {
public:
    void ApplyRange() { Send(PBM_SETRANGE, 0, MAKELPARAM(props.Low(), props.High())); }
    void ApplyPosition() { Send(PBM_SETPOS, props.Limited(props.pos)); }

private:
    bool CreateUnit(const UnitCreation& creation) override {
        return CreateControl(creation, PROGRESS_CLASSA,
                             (props.orientation == kVertical ? PBS_VERTICAL : 0) | (props.isSmooth ? PBS_SMOOTH : 0));
    }
};

using Record = CProcessBarProperties;

const UnitType kProcessBar{Of<CProcessBarUnit>,
                           {18, "进度条", "ProcessBar", "显示一项工作完成了多少。", kTypeUnit | kTypeNoFocus, 1133},
                           {
                               BorderProperty(&Record::border),
                               OrientationProperty(&Record::orientation),
                               Property{"显示方式", "DrawMode", "已完成的部分画成小块还是连成一条。",
                                        kind::OneOf({"分块", "连续"}), &Record::isSmooth}
                                   .IfChanged()
                                   .Recreates(),
                               MinPosProperty().Then(&CProcessBarUnit::ApplyRange),
                               MaxPosProperty().Then(&CProcessBarUnit::ApplyRange).AlsoAtCreation(),
                               PosProperty().Then(&CProcessBarUnit::ApplyPosition).AlsoAtCreation(),
                           }};

}  // namespace
}  // namespace corl
