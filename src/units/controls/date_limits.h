// What the date picker and the month calendar have in common. A date of 0 means "not set".
#pragma once

#include "frame/property.h"
#include "platform/system_time.h"

namespace corl {

inline bool IsSet(DateTime date) { return date.days != 0; }
inline DateTime OrNow(DateTime date) { return IsSet(date) ? MakeDateTime(date.days) : CurrentDateTime(); }

// Sends DTM_SETRANGE or MCM_SETRANGE with those limits that are set, the earlier one first.
void SendDateRange(Window& control, UINT message, DateTime minDate, DateTime maxDate);

template <class Record>
Property MinDateProperty(DateTime Record::*field) {
    return {"最小日期", "MinDate", "可以选择的最早日期；不设定则没有限制。", kind::DateTime, field};
}

template <class Record>
Property MaxDateProperty(DateTime Record::*field) {
    return {"最大日期", "MaxDate", "可以选择的最晚日期；不设定则没有限制。", kind::DateTime, field};
}

}  // namespace corl
