// 时间操作.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "frame/command.h"
#include "frame/conversions.h"
#include "platform/system_time.h"

namespace corl {
namespace {

enum TimePart { kYear = 1, kQuarter, kMonth, kWeek, kDay, kHour, kMinute, kSecond, kDayOfWeek, kDayOfYear };
enum TextPart { kDateAndTime = 1, kDateOnly, kTimeOnly };

constexpr int kDaysPerWeek = 7, kMonthsPerYear = 12;

// Parts are measured in months up to the month, and in days from the week on.
int MonthsIn(int part) { return part <= kYear ? kMonthsPerYear : part == kQuarter ? 3 : 1; }
double UnitsPerDay(int part) { return part <= kDay ? 1 : part == kHour ? 24 : part == kMinute ? 1440 : 86400; }

int MonthNumber(const DateParts& parts) { return parts.year * kMonthsPerYear + parts.month - 1; }
double LinearDays(DateTime time) { return ToLinearDays(MakeDateTime(time.days)); }

DateTime AddMonths(DateTime time, std::int64_t months) {
    DateParts parts = SplitDate(time);
    const std::int64_t number = MonthNumber(parts) + months;
    parts.month = (number % kMonthsPerYear + kMonthsPerYear) % kMonthsPerYear + 1;
    parts.year = std::clamp<std::int64_t>(number / kMonthsPerYear, 0, kMaxSize);
    return JoinDate(ClampDateParts(parts));
}

DateTime Add(DateTime time, int part, int amount) {
    if (amount == 0) return MakeDateTime(time.days);
    if (part <= kMonth) return AddMonths(time, static_cast<std::int64_t>(amount) * MonthsIn(part));
    const double days = amount / UnitsPerDay(part) * (part == kWeek ? kDaysPerWeek : 1);
    return MakeDateTime(FromLinearDays(LinearDays(time) + days).days);
}

// Weeks begin on Sunday, so passing one counts.
int WeeksBetween(DateTime later, DateTime earlier) {
    const int weeks = (LinearDays(later) - LinearDays(earlier)) / kDaysPerWeek;
    return weeks + (DayOfWeek(SplitDate(later)) < DayOfWeek(SplitDate(earlier)));
}

double Difference(DateTime a, DateTime b, int part) {
    if (part <= kMonth) {
        const int passed = MonthNumber(SplitDate(a)) / MonthsIn(part) - MonthNumber(SplitDate(b)) / MonthsIn(part);
        return passed;
    }
    const double days = LinearDays(a) - LinearDays(b);
    if (part == kWeek) return days >= 0 ? WeeksBetween(a, b) : -WeeksBetween(b, a);
    if (part == kDay) return days;
    const double nudge = std::copysign(0.5 / UnitsPerDay(kSecond), days);  // against a count just short of a whole one
    return TruncateToLong(days * UnitsPerDay(part) + nudge);
}

int MonthLength(int year, int month) {
    const DateParts first{year, month, 1};
    return ClampDateParts(first) == first ? DaysInMonth(year, month) : 0;
}

std::string TimeToText(DateTime time, std::optional<int> textPart) {
    const int wanted = textPart.value_or(kDateAndTime);
    const DateParts parts = SplitDate(time);
    if (wanted == kDateOnly) return Format("%d年%d月%d日", parts.year, parts.month, parts.day);
    if (wanted >= kTimeOnly) return Format("%d时%d分%d秒", parts.hour, parts.minute, parts.second);
    return DateTimeToText(time);
}

int PartOf(DateTime time, int part) {
    const DateParts parts = SplitDate(time);
    switch (std::max<int>(part, kYear)) {
    case kYear: return parts.year;
    case kQuarter: return (parts.month - 1) / MonthsIn(kQuarter) + 1;
    case kMonth: return parts.month;
    case kWeek: return (DayOfYear(parts) - 1) / kDaysPerWeek + 1;
    case kDay: return parts.day;
    case kHour: return parts.hour;
    case kMinute: return parts.minute;
    case kSecond: return parts.second;
    case kDayOfWeek: return DayOfWeek(parts);
    default: return DayOfYear(parts);
    }
}

template <TimePart kPart>
int FixedPart(DateTime time) {
    return PartOf(time, kPart);
}

DateTime Compose(int year, std::optional<int> month, std::optional<int> day, std::optional<int> hour,
                 std::optional<int> minute, std::optional<int> second) {
    return JoinDate(ClampDateParts(
        {year, month.value_or(1), day.value_or(1), hour.value_or(0), minute.value_or(0), second.value_or(0)}));
}

// A value beyond the calendar sets its nearest date, as every time command takes it; a NaN names no time to set.
bool SetClock(DateTime time) {
    if (std::isnan(time.days)) return false;
    const SYSTEMTIME local = ToSystemTime(time);
    return SetLocalTime(&local);
}

constexpr ArgumentRow kTime{"时间", "100 年到 9999 年之间的日期时间。"};
constexpr const char* kSpanParts = "1 年份，2 季度，3 月份，4 周，5 日，6 小时，7 分钟，8 秒。";

// clang-format off
const CommandSet kCommands{Category::Time, {
    {119, "增减时间", "TimeChg", "返回加上一段时间之后的时间；新的月份没有该日时取月末。", Implemented<Add>,
     {kTime, {"被增加部分", kSpanParts}, {"增加值", "负数表示减少。"}}},
    {120, "取时间间隔", "TimeDiff", "返回时间1减去时间2的间隔：年、季、月、周按跨过的界线计数，日带小数，其余取整。",
     Implemented<Difference>,
     {{"时间1", "早于时间2时结果为负。"}, {"时间2", "被减去的时间。"}, {"取间隔部分", kSpanParts}}},
    {121, "取某月天数", "GetDaysOfSpecMonth", "返回某月的天数，年份或月份无效时返回 0。", Implemented<MonthLength>,
     {{"年份", "100 到 9999。"}, {"月份", "1 到 12。"}}},
    {122, "时间到文本", "TimeToText", "返回“2005年3月1日8时30分”形式的文本。", Implemented<TimeToText>,
     {{"欲转换到文本的时间", "任意日期时间。"}, {"转换部分", "1 全部，2 日期部分，3 时间部分。省略时为 1。"}}},
    {123, "取时间部分", "TimePart", "返回时间的一个部分。", Implemented<PartOf>,
     {{"欲取其部分的时间", "任意日期时间。"},
      {"欲取的时间部分", "1 年份，2 季度，3 月份，4 年内第几周，5 日，6 小时，7 分钟，8 秒，9 星期几，10 年内第几天。"}}},
    {124, "取年份", "year", "返回年份，100 到 9999。", Implemented<FixedPart<kYear>>, {kTime}},
    {125, "取月份", "month", "返回月份，1 到 12。", Implemented<FixedPart<kMonth>>, {kTime}},
    {126, "取日期", "day", "返回当月的第几日，1 到 31。", Implemented<FixedPart<kDay>>, {kTime}},
    {127, "取星期几", "WeekDay", "星期日返回 1，星期一返回 2，依此类推。", Implemented<FixedPart<kDayOfWeek>>, {kTime}},
    {128, "取小时", "hour", "返回小时，0 到 23。", Implemented<FixedPart<kHour>>, {kTime}},
    {129, "取分钟", "minute", "返回分钟，0 到 59。", Implemented<FixedPart<kMinute>>, {kTime}},
    {130, "取秒", "second", "返回秒，0 到 59。", Implemented<FixedPart<kSecond>>, {kTime}},
    {131, "指定时间", "GetSpecTime", "由各部分组成时间，超出范围的部分取最接近的有效值。", Implemented<Compose>,
     {{"年", "100 到 9999。"}, {"月", "省略时为 1。"}, {"日", "省略时为 1。"},
      {"小时", "省略时为 0。"}, {"分钟", "省略时为 0。"}, {"秒", "省略时为 0。"}}},
    {132, "取现行时间", "now", "返回当前的本地时间，精确到秒。", Implemented<CurrentDateTime>},
    {133, "置现行时间", "SetSysTime", "设置系统的本地时间，成功时返回真。", Implemented<SetClock>,
     {{"欲设置的时间", "设置时钟需要相应的系统权限。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
