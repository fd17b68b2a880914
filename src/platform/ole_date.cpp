#include "platform/ole_date.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace corl {
namespace {

constexpr int kSecondsPerDay = 86400;

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int DaysBeforeYear(int year) {
    return (year - 1) * 365 + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

constexpr int kDaysBeforeEpoch = DaysBeforeYear(1900) - 2;

int DayNumber(const DateParts& parts) { return DaysBeforeYear(parts.year) + DayOfYear(parts) - 1 - kDaysBeforeEpoch; }

}  // namespace

DateTime MakeDateTime(double days) { return {std::isnan(days) ? 0 : std::clamp(days, kFirstDate, kLastDate)}; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[std::clamp(month, 1, 12) - 1] + (month == 2 && IsLeapYear(year));
}

int DayOfYear(const DateParts& parts) {
    int day = parts.day;
    for (int month = 1; month < parts.month; ++month) day += DaysInMonth(parts.year, month);
    return day;
}

int DayOfWeek(const DateParts& parts) { return (DayNumber(parts) + kDaysBeforeEpoch + 1) % 7 + 1; }

DateParts SplitDate(DateTime date) {
    double wholeDays;
    int seconds = std::lround(std::fabs(std::modf(MakeDateTime(date.days).days, &wholeDays)) * kSecondsPerDay);
    int days = static_cast<int>(wholeDays) + seconds / kSecondsPerDay + kDaysBeforeEpoch;
    seconds %= kSecondsPerDay;

    int year = days / 366 + 1, month = 1;
    while (DaysBeforeYear(year + 1) <= days) ++year;
    for (days -= DaysBeforeYear(year); days >= DaysInMonth(year, month); ++month) days -= DaysInMonth(year, month);
    return {year, month, days + 1, seconds / 3600, seconds / 60 % 60, seconds % 60};
}

DateTime JoinDate(const DateParts& parts) {
    const int day = DayNumber(parts);
    const double time = (parts.hour * 3600 + parts.minute * 60 + parts.second) / static_cast<double>(kSecondsPerDay);
    return {day < 0 ? day - time : day + time};
}

DateParts ClampDateParts(DateParts parts) {
    parts.year = std::clamp(parts.year, 100, 9999);
    parts.month = std::clamp(parts.month, 1, 12);
    parts.day = std::clamp(parts.day, 1, DaysInMonth(parts.year, parts.month));
    parts.hour = std::clamp(parts.hour, 0, 23);
    parts.minute = std::clamp(parts.minute, 0, 59);
    parts.second = std::clamp(parts.second, 0, 59);
    return parts;
}

double ToLinearDays(DateTime date) {
    const double day = std::ceil(date.days);
    return date.days >= 0 ? date.days : day - (date.days - day);
}

DateTime FromLinearDays(double days) {
    const double day = std::floor(days);
    return {days >= 0 ? days : day - (days - day)};
}

DateTime CurrentDateTime() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    return JoinDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

}  // namespace corl
