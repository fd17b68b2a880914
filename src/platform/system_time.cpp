#include "platform/system_time.h"

namespace corl {

SYSTEMTIME ToSystemTime(DateTime date) {
    const DateParts parts = SplitDate(date);
    const auto word = [](int number) { return static_cast<WORD>(number); };
    return {word(parts.year), word(parts.month),  word(DayOfWeek(parts) - 1), word(parts.day),
            word(parts.hour), word(parts.minute), word(parts.second),         0};
}

DateTime FromSystemTime(const SYSTEMTIME& time) {
    return JoinDate(ClampDateParts({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond}));
}

}  // namespace corl
