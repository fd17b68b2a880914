// The system's broken-down times beside our dates.
#pragma once

#include <windows.h>

#include "platform/ole_date.h"

namespace corl {

// Whole seconds; the day of the week is filled in.
SYSTEMTIME ToSystemTime(DateTime date);

// Clamps each part into the range of dates.
DateTime FromSystemTime(const SYSTEMTIME& time);

}  // namespace corl
