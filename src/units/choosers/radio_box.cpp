#include "units/choosers/tick_box.h"

namespace corl {
namespace {

struct CRadioBoxProperties : TickBoxProperties<CUnitProperties> {
    CRadioBoxProperties() { caption = "单选框"; }

    void Serialize(Archive& archive) override {
        archive.Version(1);
        SerializeFace(archive);
    }
};

// The system clears the others of its group when the user picks one.
class CRadioBoxUnit : public TickBox<CRadioBoxProperties, Unit, BS_AUTORADIOBUTTON> {};

const UnitType kRadioBox = TickBoxType<CRadioBoxUnit>(
    {12, "单选框", "RadioBox", "一组之中用户只能选中一个的选项。", kTypeUnit | kTypeRadioBox, 267});

}  // namespace
}  // namespace corl
