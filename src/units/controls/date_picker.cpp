// 日期框.
#include <windows.h>

#include <commctrl.h>

#include "frame/conversions.h"
#include "frame/unit_type.h"
#include "tabledata/bound_unit.h"
#include "units/controls/date_limits.h"
#include "units/predecessor.h"

namespace corl {
namespace {

constexpr int kDateChanged = 0;
constexpr int kSunkenBorder = 1;

struct CDatePickerProperties : BoundProperties {
    // The order of the fields is the stored format. Data of version 1 ends with the font, so the
    // two binding fields are read from version 2 on.
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        archive(allowEdit, hasSpin, today, minDate, maxDate, border, font);
        if (version >= 2) archive(dataSource, dataCol);
    }

    int allowEdit = false, hasSpin = false, border = kSunkenBorder;
    DateTime today, minDate, maxDate;
    Bytes font;
};

// Shows a date of its own or the one in a bound table cell. changed_ decides whether WriteBack
// stores anything, so each path that alters the shown date must set or clear it.
class CDatePickerUnit : public UnitWith<CDatePickerProperties, BoundUnit> {
public:
    DateTime Today() const { return IsDesignMode() ? props.today : FromSystemTime(Shown()); }

    // A date set through the property counts as a change, so it reaches the bound cell just like
    // one picked by the operator.
    void ApplyToday() {
        changed_ = true;
        Show(OrNow(props.today));
    }

    // Both limits go out together, so a change to either property sends the other again too.
    void ApplyRange() { SendDateRange(*this, DTM_SETRANGE, props.minDate, props.maxDate); }

    // Saves the shown date in the property first, because CreateUnit fills the new window from
    // props.today.
    bool KeepDateAndRecreate() {
        props.today = Today();
        return true;
    }

private:
    SYSTEMTIME Shown() const {
        SYSTEMTIME time{};
        Send(DTM_GETSYSTEMTIME, 0, &time);
        return time;
    }

    void Show(DateTime date) {
        const SYSTEMTIME time = ToSystemTime(date);
        Send(DTM_SETSYSTEMTIME, GDT_VALID, &time);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        const DWORD style =
            DTS_LONGDATEFORMAT | (props.allowEdit ? DTS_APPCANPARSE : 0) | (props.hasSpin ? DTS_UPDOWN : 0);
        if (!CreateControl(creation, DATETIMEPICK_CLASSA, style)) return false;
        const CDatePickerUnit* predecessor = PredecessorOf(*this);
        // An edit not yet stored in a bound cell must outlive the re-creation. Both flags are then
        // true: keepsDate_ makes the next refresh leave the date alone, and changed_ still lets
        // WriteBack store it. Without a predecessor, an edit or a source, both are false.
        changed_ = keepsDate_ = predecessor && predecessor->changed_ && predecessor->Source();
        ApplyRange();
        Show(OrNow(props.today));
        return true;
    }

    Answer OnControlNotify(NMHDR& notice) override {
        switch (notice.code) {
        case DTN_DATETIMECHANGE:
            // Marked before the event is raised, so a handler that leads to WriteBack finds the
            // edit.
            changed_ = true;
            Raise(kDateChanged);
            return 0;
        case NM_SETFOCUS: Raise(kEventGotFocus); return 0;
        case NM_KILLFOCUS: Raise(kEventLostFocus); return 0;
        default: return std::nullopt;
        }
    }

    void RefreshFromSource() override {
        // The exchange stands first so that the flag is used up by this one call, whatever the
        // mode. The refresh after that shows the cell again.
        if (std::exchange(keepsDate_, false) || IsDesignMode()) return;
        // Text that is no date shows the current date, but since changed_ is then cleared, the
        // cell keeps its text until the date is changed.
        Show(TextToDateTime(BoundText()).value_or(CurrentDateTime()));
        changed_ = false;
    }

    void UpdateReadOnlyState() override { EnableWindow(Handle(), !IsSourceReadOnly()); }

    void WriteBack() override {
        if (!changed_ || IsDesignMode()) return;
        const SYSTEMTIME date = Shown();
        // The time of day is dropped and nothing is padded: 5 March 2024 is stored as 2024年3月5日.
        StoreBoundText(Format("%d年%d月%d日", date.wYear, date.wMonth, date.wDay));
    }

    bool changed_ = false;    // since the cell was last shown
    bool keepsDate_ = false;  // through the binding that follows a re-creation
};

using Record = CDatePickerProperties;

const UnitType kDatePicker{
    Of<CDatePickerUnit>,
    {22, "日期框", "DatePicker", "显示一个日期，并让操作者修改它。", kTypeUnit, 1017},
    {
        Property{"允许编辑", "AllowEdit", "是否可以把日期当作文本来编辑。", kind::Logical, &Record::allowEdit}
            .IfChanged()
            .Then(&CDatePickerUnit::KeepDateAndRecreate),
        Property{"附件类型", "SubType", "框的右端用来改变日期的部件。", kind::OneOf({"下拉月历", "调节器"}),
                 &Record::hasSpin}
            .IfChanged()
            .Then(&CDatePickerUnit::KeepDateAndRecreate),
        Property{"今天", "today", "框中显示的日期；不设定则为系统的当前日期。", kind::DateTime, &Record::today}
            .Then(&CDatePickerUnit::ApplyToday)
            .Get(&CDatePickerUnit::Today),
        MinDateProperty(&Record::minDate).Then(&CDatePickerUnit::ApplyRange),
        MaxDateProperty(&Record::maxDate).Then(&CDatePickerUnit::ApplyRange),
        FontProperty(&Record::font),
        BorderProperty(&Record::border),
        DataSourceProperty(),
        DataColumnProperty(),
    },
    {{"选择日期被改变", "操作者改变了日期。"}}};

}  // namespace
}  // namespace corl
