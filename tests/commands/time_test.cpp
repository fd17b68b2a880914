#include <cmath>

#include "frame/conversions.h"
#include "platform/ole_date.h"
#include "support/expression_cases.h"
#include "support/imports.h"

namespace corl::test {
namespace {

enum { kYear = 1, kQuarter, kMonth, kWeek, kDay, kHour, kMinute, kSecond, kDayOfWeek, kDayOfYear };

Expr At(const char* text) { return Cmd("文本到时间", text); }
Expr Added(const char* time, int part, int amount) { return Cmd("到文本", Cmd("增减时间", At(time), part, amount)); }
Expr Between(const char* a, const char* b, int part) { return Cmd("取时间间隔", At(a), At(b), part); }

TEST(TimeCommands, Adding) {
    ExpectValues({
        {Added("2000-02-29", 0, 1), "2001年2月28日"},
        {Added("2001-11-30 08:15", kQuarter, 1), "2002年2月28日8时15分"},
        {Added("2001-01-31", kMonth, -13), "1999年12月31日"},
        {Added("2001-01-31", kQuarter, INT_MAX), "9999年10月31日"},
        {Added("2001-03-31", kYear, INT_MIN), "100年3月31日"},
        {Added("2001-01-31", kWeek, 1), "2001年2月7日"},
        {Added("2001-01-31", kWeek, INT_MAX), "9999年12月31日"},
        {Added("1899-12-28 06:00", kDay, 3), "1899年12月31日6时"},
        {Added("1899-12-30", kHour, -1), "1899年12月29日23时"},
        {Added("2001-01-01", kMinute, 61), "2001年1月1日1时1分"},
        {Added("2001-01-01", 99, -1), "2000年12月31日23时59分59秒"},
    });
}

TEST(TimeCommands, Differences) {
    ExpectValues({
        {Between("2001-01-01", "2000-12-31 23:59", kYear), 1.0},
        {Between("2001-04-01", "2000-12-31", kQuarter), 2.0},
        {Between("2000-12-31", "2001-04-01", kMonth), -4.0},
        {Between("2001-01-08", "2001-01-06", kWeek), 1.0},
        {Between("2001-01-06", "2001-01-01", kWeek), 0.0},
        {Between("2001-01-06", "2001-01-15", kWeek), -2.0},
        {Between("1899-12-30 06:00", "1899-12-28 18:00", kDay), 1.5},
        {Between("2000-12-31 23:59", "2001-01-01", kHour), 0.0},
        {Between("2001-01-01", "2001-01-01 06:00", kHour), -6.0},
        {Between("2001-01-01", "2001-01-01 00:07", kMinute), -7.0},
        {Between("2001-01-01", "2001-01-01 00:00:07", kSecond), -7.0},
        {Between("2101-01-01 00:00:01", "2001-01-01", 99), 3155673601.0},
    });
}

TEST(TimeCommands, PartsAndTexts) {
    const Expr time = At("2004-12-26 13:05:09");
    ExpectValues({
        {Cmd("取年份", time), 2004},
        {Cmd("取月份", time), 12},
        {Cmd("取日期", time), 26},
        {Cmd("取星期几", time), 1},
        {Cmd("取小时", time), 13},
        {Cmd("取分钟", time), 5},
        {Cmd("取秒", time), 9},
        {Cmd("取时间部分", time, 0), 2004},
        {Cmd("取时间部分", time, +kQuarter), 4},
        {Cmd("取时间部分", At("2004-01-07"), +kWeek), 1},
        {Cmd("取时间部分", At("2004-01-08"), +kWeek), 2},
        {Cmd("取时间部分", time, 99), 361},
        {Cmd("取某月天数", 1900, 2), 28},
        {Cmd("取某月天数", 2000, 2), 29},
        {Cmd("取某月天数", 99, 1), 0},
        {Cmd("取某月天数", 2000, 13), 0},
        {Cmd("时间到文本", time), "2004年12月26日13时5分9秒"},
        {Cmd("时间到文本", time, 2), "2004年12月26日"},
        {Cmd("时间到文本", At("2004-01-08"), 4), "0时0分0秒"},
        {Cmd("指定时间", 1900), Date(2)},
        {Cmd("到文本", Cmd("指定时间", 2004, 2, 30, 24, -1, 7)), "2004年2月29日23时0分7秒"},
    });
}

TEST(TimeCommands, NowIsTheLocalTime) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const Expr before = Cmd("指定时间", +now.wYear, +now.wMonth, +now.wDay, +now.wHour, +now.wMinute, +now.wSecond);
    ExpectValues({{Cmd("取时间间隔", Cmd("取现行时间"), before, +kMinute), 0.0}});
}

// The clock is the machine's, so the library's call to set it lands here instead.
std::vector<std::string> clockSettings;
BOOL clockAnswer = TRUE;

BOOL WINAPI NoteClockSetting(const SYSTEMTIME* time) {
    clockSettings.push_back(Format("%d-%d-%d %d:%d:%d %d", time->wYear, time->wMonth, time->wDay, time->wHour,
                                   time->wMinute, time->wSecond, time->wDayOfWeek));
    return clockAnswer;
}

TEST(TimeCommands, TheClockIsSetToTheNearestDateOfTheCalendar) {
    const ReplacedImport clock("SetLocalTime", NoteClockSetting);
    // A program's own values are always dates, but a DLL command may write any bytes into a variable.
    Program program;
    const Expr time = program.Global(kDateTimeType);
    Sub& copy = program.AddDllCommand(kNoType, "", "RtlMoveMemory");
    copy.Param(kDateTimeType, kByRef), copy.Param(kDoubleType, kByRef), copy.Param(kIntType);
    Block body;
    for (const double days : {38347.5, -1.25, kFirstDate - 5, kLastDate + 5, double{INFINITY}, -1e300, double{NAN}})
        body += {copy(time, Double(days), 8), Print(Cmd("置现行时间", time))};
    EXPECT_EQ(Summary(program.Run(body)), "true true true true true true false");
    EXPECT_EQ(clockSettings, (std::vector<std::string>{"2004-12-26 12:0:0 0", "1899-12-29 6:0:0 5", "100-1-1 0:0:0 5",
                                                       "9999-12-31 0:0:0 5", "9999-12-31 0:0:0 5", "100-1-1 0:0:0 5"}))
        << "a NaN is no time to set";
    clockAnswer = FALSE;
    EXPECT_EQ(Summary(Program().Run(Print(Cmd("置现行时间", Date(0))))), "false") << "the system may refuse";
}

}  // namespace
}  // namespace corl::test
