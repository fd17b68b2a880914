// 月历.
#include <windows.h>

#include <commctrl.h>

#include <cmath>

#include "frame/unit_type.h"
#include "units/controls/date_limits.h"

namespace corl {
namespace {

constexpr int kSelectionChanged = 0;
// A hundred years; the upper bound of the ScrollRate property.
constexpr int kMostScrollMonths = 1200;

struct CMonthCalendarProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        // The fields below are stored in exactly this order.
        archive.Version(1);
        archive(noToday, noTodayCircle, startOfWeek, weekNumbers, scrollRate, today, minDate, maxDate, multiSelect,
                maxSelCount, firstDay, lastDay, textColour, backColour, monthBackColour, titleColour, titleBackColour,
                trailingColour, border, font);
    }

    int noToday = false, noTodayCircle = false, startOfWeek = 0, weekNumbers = false, scrollRate = 0;
    int multiSelect = false, maxSelCount = 1, border = 0;
    DateTime today, minDate, maxDate, firstDay, lastDay;
    COLORREF textColour = 0, backColour = kDefaultColour, monthBackColour = RGB(255, 255, 255);
    COLORREF titleColour = 0, titleBackColour = kDefaultColour, trailingColour = RGB(192, 192, 192);
    Bytes font;
};

// Drops the time of day, so that two dates can be compared by whole days.
double DayNumber(DateTime date) { return std::floor(ToLinearDays(date)); }

// Works in one of two modes, a single day or a range, and the control has separate messages for
// each. In design mode the dates come from the properties, at run time from the control.
class CMonthCalendarUnit : public UnitWith<CMonthCalendarProperties> {
public:
    bool AllowsManyDays() const { return props.multiSelect; }
    DateTime FirstDay() const { return IsDesignMode() ? props.firstDay : SelectedDay(0); }
    // SelectsRange() serves as the index: 1, the end of the range, when several days can be
    // selected, otherwise 0, the single day.
    DateTime LastDay() const { return IsDesignMode() ? props.lastDay : SelectedDay(SelectsRange()); }

    // Falls back on the property in design mode and when the control reports no date.
    DateTime Today() const {
        SYSTEMTIME time{};
        return !IsDesignMode() && Send(MCM_GETTODAY, 0, &time) ? FromSystemTime(time) : props.today;
    }

    // The property's list starts with Monday as 0, which is also how the control counts, so the
    // value needs no conversion.
    void ApplyStartOfWeek() { Send(MCM_SETFIRSTDAYOFWEEK, 0, props.startOfWeek); }
    void ApplyScrollRate() { Send(MCM_SETMONTHDELTA, props.scrollRate); }
    void ApplyRange() { SendDateRange(*this, MCM_SETRANGE, props.minDate, props.maxDate); }

    void ApplyToday() {
        const SYSTEMTIME time = ToSystemTime(OrNow(props.today));
        Send(MCM_SETTODAY, 0, &time);
    }

    // A smaller maximum can make the stored range too long, so the selection is applied again and
    // trimmed against the new count. The count must reach the control first, because TrimLastDay
    // reads it back from there.
    void ApplyMaxSelCount() {
        Send(MCM_SETMAXSELCOUNT, props.maxSelCount);
        ApplySelection();
    }

    void ApplySelection() {
        const DateTime first = OrNow(props.firstDay);
        // MCM_SETSELRANGE reads both entries, MCM_SETCURSEL just the first. In single-day mode the
        // second repeats the first and props.lastDay is left untouched.
        const SYSTEMTIME days[] = {ToSystemTime(first), ToSystemTime(SelectsRange() ? TrimLastDay(first) : first)};
        Send(SelectsRange() ? MCM_SETSELRANGE : MCM_SETCURSEL, 0, days);
    }

    template <int kPart>
    void ApplyColour(COLORREF colour) {
        // Background colours may hold kDefaultColour and are resolved to a real colour; the text
        // colours are passed on as they are.
        const bool isBackground = kPart == MCSC_BACKGROUND || kPart == MCSC_MONTHBK || kPart == MCSC_TITLEBK;
        Send(MCM_SETCOLOR, kPart, isBackground ? ResolveColour(colour) : colour);
    }

    // A last day that is not set stays so while it can, since it then follows the first.
    bool KeepSelectionAndRecreate() {
        // Must come before the comparison below, which uses the new first day. CreateUnit makes an
        // empty control, so the selection survives through these properties.
        props.firstDay = FirstDay();
        // With no last day set, a selection of just 5 March leaves it unset, while 5 to 7 March
        // stores the 7th. In single-day mode a stored last day is kept for a later return to
        // ranges.
        if (SelectsRange() && (IsSet(props.lastDay) || LastDay().days != props.firstDay.days))
            props.lastDay = LastDay();
        return true;
    }

private:
    // The window's own style, which lags behind the property until the unit is made anew.
    bool SelectsRange() const { return Style() & MCS_MULTISELECT; }

    // end is 0 for the first day and 1 for the last. MCM_GETCURSEL fills the first entry alone, so
    // 1 is valid only while SelectsRange() holds. The time of day is left out of the result.
    DateTime SelectedDay(int end) const {
        SYSTEMTIME days[2] = {};
        Send(SelectsRange() ? MCM_GETSELRANGE : MCM_GETCURSEL, 0, days);
        return JoinDate(ClampDateParts({days[end].wYear, days[end].wMonth, days[end].wDay}));
    }

    // Gives the last day to select and shortens it to what the control allows, writing the
    // shortened date back to the property. An unset last day yields the first day and stays unset.
    DateTime TrimLastDay(DateTime first) {
        if (!IsSet(props.lastDay)) return first;
        // Taken as at least 1, so the distance is never negative; both ends count, hence the minus
        // 1.
        const int furthest = std::max<int>(Send(MCM_GETMAXSELCOUNT), 1) - 1;
        // With a maximum of 7 the furthest is 6: from 1 March to 10 March is 9 days, so the last
        // day becomes 7 March.
        if (DayNumber(MakeDateTime(props.lastDay.days)) - DayNumber(first) > furthest) {
            props.lastDay = FromLinearDays(ToLinearDays(first) + furthest);
        }
        return props.lastDay;
    }

    // These four styles are given at creation, which is why their properties go through
    // StyleProperty and make the unit anew. Dates, colours and counts are sent afterwards by the
    // property rows.
    bool CreateUnit(const UnitCreation& creation) override {
        return CreateControl(creation, MONTHCAL_CLASSA,
                             (props.noToday ? MCS_NOTODAY : 0) | (props.noTodayCircle ? MCS_NOTODAYCIRCLE : 0) |
                                 (props.weekNumbers ? MCS_WEEKNUMBERS : 0) | (props.multiSelect ? MCS_MULTISELECT : 0));
    }

    Answer OnControlNotify(NMHDR& notice) override {
        // Other notifications get no answer here, which is different from answering 0.
        if (notice.code != MCN_SELCHANGE) return std::nullopt;
        Raise(kSelectionChanged);
        return 0;
    }
};

using Record = CMonthCalendarProperties;
using Calendar = CMonthCalendarUnit;

// A row for a yes-or-no setting that is a window style: a change saves the selection and
// re-creates the unit.
Property StyleProperty(const char* name, const char* englishName, const char* explanation, int Record::*field) {
    return Property{name, englishName, explanation, kind::Logical, field}.IfChanged().Then(
        &Calendar::KeepSelectionAndRecreate);
}

// Adds the setter for one part of the calendar to a finished row. It also runs at creation, since
// a new control starts with its own colours.
template <int kPart>
Property Colouring(Property row) {
    return row.Then(&Calendar::ApplyColour<kPart>).AlsoAtCreation();
}

// MinDate is not marked AlsoAtCreation because the MaxDate row is, and ApplyRange sends both
// limits. The rows for the first and last day likewise leave the initial selection to MaxSelCount,
// whose setter ends with ApplySelection.
const UnitType kMonthCalendar{
    Of<Calendar>,
    {23, "月历", "MonthCalendar", "按月显示日历，供操作者选择一天或连续的几天。", kTypeUnit | kTypeNoFocus, 1018},
    {
        StyleProperty("不显示今天", "NoToday", "是否去掉底部显示今天日期的一行。", &Record::noToday),
        StyleProperty("不圈注今天", "NoTodayCircel", "是否去掉今天周围的圈。", &Record::noTodayCircle),
        Property{"开始星期首日", "StartOfWeek", "排在每行最前面的是星期几。",
                 kind::OneOf({"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"}),
                 &Record::startOfWeek}
            .Then(&Calendar::ApplyStartOfWeek)
            .AlsoAtCreation(),
        StyleProperty("显示星期序号", "ShowWeekNumbers", "是否在每行左边显示它是一年中的第几周。",
                      &Record::weekNumbers),
        Property{"滚动月数", "ScrollRate", "每按一次箭头翻过的月数；0 表示所显示的月数。",
                 kind::Between(0, kMostScrollMonths), &Record::scrollRate}
            .Then(&Calendar::ApplyScrollRate)
            .AlsoAtCreation(),
        Property{"今天", "today", "被当作今天的日期；不设定则为系统的当前日期。", kind::DateTime, &Record::today}
            .Then(&Calendar::ApplyToday)
            .Get(&Calendar::Today)
            .AlsoAtCreation(),
        MinDateProperty(&Record::minDate).Then(&Calendar::ApplyRange),
        MaxDateProperty(&Record::maxDate).Then(&Calendar::ApplyRange).AlsoAtCreation(),
        StyleProperty("允许选择多天", "AllowMultiSel", "是否可以选择连续的几天。", &Record::multiSelect),
        Property{"最多选择天数", "MaxSelCount", "一次最多可以选择的天数。", kind::AtLeast(1), &Record::maxSelCount}
            .Then(&Calendar::ApplyMaxSelCount)
            .AlsoAtCreation()
            .When(&Calendar::AllowsManyDays)
            .Indented(),
        Property{"首选择日", "MinSelDay", "被选择的第一天；不设定则为系统的当前日期。", kind::DateTime,
                 &Record::firstDay}
            .Then(&Calendar::ApplySelection)
            .Get(&Calendar::FirstDay)
            .Indented(),
        Property{"尾选择日", "MaxSelDay", "被选择的最后一天；不设定则与首选择日相同。", kind::DateTime,
                 &Record::lastDay}
            .Then(&Calendar::ApplySelection)
            .Get(&Calendar::LastDay)
            .When(&Calendar::AllowsManyDays)
            .Indented(),
        FontProperty(&Record::font),
        Colouring<MCSC_TEXT>(TextColourProperty(&Record::textColour)),
        Colouring<MCSC_BACKGROUND>(BackColourProperty(&Record::backColour)),
        Colouring<MCSC_MONTHBK>(
            {"内背景颜色", "MonthBackColor", "日期区域的背景颜色。", kind::BackColour, &Record::monthBackColour}),
        Colouring<MCSC_TITLETEXT>(
            {"标题颜色", "TitleColor", "年月标题的文字颜色。", kind::Colour, &Record::titleColour}),
        Colouring<MCSC_TITLEBK>(
            {"标题背景颜色", "TitleBackColor", "年月标题的背景颜色。", kind::BackColour, &Record::titleBackColour}),
        Colouring<MCSC_TRAILINGTEXT>(
            {"非本月颜色", "TrailingColor", "上月末和下月初各日的文字颜色。", kind::Colour, &Record::trailingColour}),
        BorderProperty(&Record::border),
    },
    {{"选择日期被改变", "操作者选择了别的日期。"}}};

}  // namespace
}  // namespace corl
