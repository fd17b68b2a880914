/*
 * Provides a check box that can be bound to a column of a data source. A bound box is ticked when
 * the text of its cell reads as true, is disabled while the source is read-only, and stores its
 * state back as text. When a bound box is created anew in place of an earlier one, the first
 * refresh is skipped, so that the tick it took over survives.
 */
#include "frame/conversions.h"
#include "tabledata/bound_unit.h"
#include "units/choosers/tick_box.h"
#include "units/predecessor.h"

namespace corl {
namespace {

struct CCheckBoxProperties : TickBoxProperties<BoundProperties> {
    CCheckBoxProperties() { caption = "选择框"; }

    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        SerializeFace(archive);
        // Data of version 1 ends after the face, so the box stays unbound when such data is
        // loaded.
        if (version >= 2) archive(dataSource, dataCol);
    }
};

class CCheckBoxUnit : public TickBox<CCheckBoxProperties, BoundUnit, BS_AUTOCHECKBOX> {
    bool CreateUnit(const UnitCreation& creation) override {
        // Decided before the control is created, so that the flag already stands when the binding
        // refreshes the box.
        keepsTick_ = NamesSource() && PredecessorOf(*this);
        return TickBox::CreateUnit(creation);
    }

    void RefreshFromSource() override {
        // The exchange clears the flag as it reads it, so just one refresh is skipped and later
        // ones show the source again.
        if (!std::exchange(keepsTick_, false)) ShowChecked(IsTrueText(BoundText()));
    }

    void UpdateReadOnlyState() override { EnableWindow(Handle(), !IsSourceReadOnly()); }
    void WriteBack() override { StoreBoundText(BoolToText(IsChecked())); }

    bool keepsTick_ = false;  // through the binding that follows a re-creation
};

const UnitType kCheckBox =
    TickBoxType<CCheckBoxUnit>({11, "选择框", "CheckBox", "用户可以选中或取消的选项。", kTypeUnit | kTypeCheckBox, 266},
                               DataSourceProperty(), DataColumnProperty());

}  // namespace
}  // namespace corl
