#include "units/controls/date_limits.h"

#include <commctrl.h>

namespace corl {

SYSTEMTIME ToSystemTime(DateTime date) {
    const DateParts parts = SplitDate(MakeDateTime(date.days));
    const auto word = [](int number) { return static_cast<WORD>(number); };
    return {word(parts.year), word(parts.month),  word(DayOfWeek(parts) - 1), word(parts.day),
            word(parts.hour), word(parts.minute), word(parts.second),         0};
}

DateTime FromSystemTime(const SYSTEMTIME& time) {
    return JoinDate(ClampDateParts({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond}));
}

void SendDateRange(Window& control, UINT message, DateTime minDate, DateTime maxDate) {
    if (IsSet(minDate) && IsSet(maxDate) && minDate.days > maxDate.days) std::swap(minDate, maxDate);
    const SYSTEMTIME limits[] = {ToSystemTime(minDate), ToSystemTime(maxDate)};
    control.Send(message, (IsSet(minDate) ? GDTR_MIN : 0) | (IsSet(maxDate) ? GDTR_MAX : 0), limits);
}

}  // namespace corl
