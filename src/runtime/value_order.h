// How the comparison commands order two values of the same kind. The database's compiled expressions share it.
#pragma once

#include "frame/command_values.h"
#include "platform/ole_date.h"
#include "runtime/interpreter/number_rules.h"

namespace corl {

inline bool IsRealType(TypeCode type) { return type == kFloatType || type == kDoubleType; }

// Two floats compare as floats, two integers exactly, and anything else as doubles with a tolerance.
inline Order OrderOfNumbers(const AnyValue& a, const AnyValue& b) {
    if (a.type == kFloatType && b.type == kFloatType) return OrderOf(LoadAs<float>(a.data), LoadAs<float>(b.data));
    return IsRealType(a.type) || IsRealType(b.type) ? OrderWithTolerance(a.AsDouble(), b.AsDouble())
                                                    : OrderOf(a.AsLong(), b.AsLong());
}

// Texts byte by byte, as unsigned bytes, a text before the longer texts that begin with it; a few of them in a loop of
// our own, which costs less than calling the C library.
[[gnu::always_inline]] inline Order ByteOrderOf(std::string_view a, std::string_view b) {
    if (const std::size_t common = std::min(a.size(), b.size()); common <= kFewBytes) {
        for (std::size_t i = 0; i < common; ++i) {
            const int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x != y) return OrderOf(x, y);
        }
        return OrderOf(a.size(), b.size());
    }
    return OrderOf(a.compare(b), 0);
}

// The same as -1, 0 or 1, as the command that orders two texts gives it.
[[gnu::always_inline]] inline int OrderOfBytes(std::string_view a, std::string_view b) {
    const Order order = ByteOrderOf(a, b);
    return order.isLess ? -1 : static_cast<int>(order.isGreater);
}

// The same as an order. Apart, so that the comparisons that use it stay small.
[[gnu::noinline]] inline Order OrderOfTexts(std::string_view a, std::string_view b) { return ByteOrderOf(a, b); }

// Whether a comparison holds between two texts.
inline bool TextsHold(BuiltIn comparison, std::string_view a, std::string_view b) {
    if (comparison == BuiltIn::Equal || comparison == BuiltIn::NotEqual)
        return AreAlike(a, b) == (comparison == BuiltIn::Equal);
    return Holds(comparison, OrderOfTexts(a, b));
}

// Negative dates by their calendar meaning.
inline Order OrderOfDates(DateTime a, DateTime b) {
    const DateTime x = MakeDateTime(a.days), y = MakeDateTime(b.days);
    Order order = OrderOf(ToLinearDays(x), ToLinearDays(y));
    order.isEqual = x.days == y.days;
    return order;
}

}  // namespace corl
