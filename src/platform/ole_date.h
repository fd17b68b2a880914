// OLE dates: days since 30 December 1899, with the time of day as the fraction.
// Below zero the day counts backwards but the time of day still counts forwards.
#pragma once

namespace corl {

struct DateTime {
    double days = 0;
};

inline constexpr double kFirstDate = -657434.0;  // the year 100
inline constexpr double kLastDate = 2958465.0;   // the last day of 9999

struct DateParts {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;

    friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Clamps into the range of dates; a NaN counts as 0.
DateTime MakeDateTime(double days);

// Rounds to the nearest second.
DateParts SplitDate(DateTime date);
DateTime JoinDate(const DateParts& parts);
DateParts ClampDateParts(DateParts parts);

int DaysInMonth(int year, int month);
int DayOfWeek(const DateParts& parts);  // Sunday is 1
int DayOfYear(const DateParts& parts);  // 1 January is 1

// A scale on which later is always greater, for comparing dates and adding spans to them.
double ToLinearDays(DateTime date);
DateTime FromLinearDays(double days);

// The local time, in whole seconds.
DateTime CurrentDateTime();

}  // namespace corl
