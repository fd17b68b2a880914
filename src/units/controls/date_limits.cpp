/*
 * Packs an optional earliest and latest date into one range message, flagging just the limits that
 * are set.
 */
#include "units/controls/date_limits.h"

#include <commctrl.h>

namespace corl {

void SendDateRange(Window& control, UINT message, DateTime minDate, DateTime maxDate) {
    // An unset 0 must not be swapped: with a minimum alone, it would turn that minimum into the
    // maximum.
    if (IsSet(minDate) && IsSet(maxDate) && minDate.days > maxDate.days) std::swap(minDate, maxDate);
    const SYSTEMTIME limits[] = {ToSystemTime(minDate), ToSystemTime(maxDate)};
    control.Send(message, (IsSet(minDate) ? GDTR_MIN : 0) | (IsSet(maxDate) ? GDTR_MAX : 0), limits);
}

}  // namespace corl
