// One row says all about a unit's property: its description, its limits, where it is kept, and what it does.
//
//     Property{"时钟周期", "elapse", "…", kind::AtLeast(0), &CTimerProperties::period}.Then(&CTimerUnit::Restart)
//
// A field is an int (also for logicals), a COLORREF, a double, a DateTime, a std::string or Bytes. A hook is a member
// function of the unit, or a function or capture-free lambda whose first parameter is the unit.
#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

#include "frame/gbk.h"
#include "frame/mem_buffer.h"
#include "frame/unit.h"

namespace corl {

struct PropertyKind {
    PropertyKind(PropertyType propertyType, int least = INT_MIN, int most = INT_MAX)
        : type(propertyType), low(least), high(most) {}
    // With the texts that the development environment shows for it.
    PropertyKind(PropertyType propertyType, std::initializer_list<std::string_view> texts);

    PropertyType type;
    int low = INT_MIN, high = INT_MAX;
    std::string items;
};

namespace kind {

using enum PropertyType;

inline PropertyKind AtLeast(int low) { return {Int, low}; }
inline PropertyKind Between(int low, int high) { return {Int, low, high}; }
// A pick list; a value is clamped to its choices.
inline PropertyKind OneOf(std::initializer_list<std::string_view> choices) { return {Choice, choices}; }

}  // namespace kind

namespace detail {

template <class U, class... Values>
struct HookShape {
    using Owner = U;
    using Value = std::tuple_element_t<0, std::tuple<std::remove_cvref_t<Values>..., void>>;
};

template <class R, class U, class... Values>
HookShape<U, Values...> ShapeOf(R (U::*)(Values...));
template <class R, class U, class... Values>
HookShape<U, Values...> ShapeOf(R (U::*)(Values...) const);
template <class R, class U, class... Values>
HookShape<U, Values...> ShapeOf(R (*)(U&, Values...));
template <class Lambda>
requires std::is_class_v<Lambda>
auto ShapeOf(Lambda lambda) -> decltype(ShapeOf(+lambda));

template <class Hook, class... Values>
decltype(auto) CallHook(Hook hook, Unit& unit, Values&&... values) {
    using Owner = typename decltype(ShapeOf(hook))::Owner;
    return std::invoke(hook, static_cast<Owner&>(unit), std::forward<Values>(values)...);
}

// A hook that answers a bool says whether the unit must be made anew; any other never asks for that.
template <class Hook, class... Values>
bool CallEffect(Hook hook, Unit& unit, Values&&... values) {
    if constexpr (std::is_same_v<decltype(CallHook(hook, unit, std::forward<Values>(values)...)), bool>) {
        return CallHook(hook, unit, std::forward<Values>(values)...);
    } else {
        CallHook(hook, unit, std::forward<Values>(values)...);
        return false;
    }
}

template <class T>
T FromWire(const UnitPropertyValue& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(value.number);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, DateTime>) {
        return T{value.real};
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return T(TextOrEmpty(value.text));
    } else {
        const ByteView bytes = ViewBytes(value.bytes.data, value.bytes.size);
        return T(bytes.begin(), bytes.end());
    }
}

// A text or bytes are answered where they lie.
template <class T>
UnitPropertyValue ToWire(const T& value) {
    UnitPropertyValue wire{};
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        wire.number = static_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, DateTime>) {
        wire.real = LoadAs<double>(&value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        wire.text = value.c_str();
    } else {
        wire.bytes = {value.empty() ? nullptr : value.data(), static_cast<int>(value.size())};
    }
    return wire;
}

template <class T>
bool Assign(T& field, T value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return std::exchange(field, value).days != value.days;
    } else {
        const bool changed = field != value;
        field = std::move(value);
        return changed;
    }
}

}  // namespace detail

class Property {
public:
    // A property that is not kept in the record needs Get, and Set unless it is read-only.
    Property(const char* name, const char* englishName, const char* explanation, PropertyKind kind);

    template <class Record, class Field>
    Property(const char* name, const char* englishName, const char* explanation, PropertyKind kind,
             Field Record::*field)
        : Property(name, englishName, explanation, std::move(kind)) {
        get_ = [field](Unit& unit) { return detail::ToWire(static_cast<Record&>(unit.Properties()).*field); };
        store_ = [field](Unit& unit, const UnitPropertyValue& value) {
            return detail::Assign(static_cast<Record&>(unit.Properties()).*field, detail::FromWire<Field>(value));
        };
    }

    Property(const Property&);
    ~Property();

    // Takes effect after the value is stored. A hook that answers true asks for the unit to be made anew.
    template <class Hook>
    Property& Then(Hook hook) {
        effect_ = [hook](Unit& unit, const UnitPropertyValue& value) {
            using Value = typename decltype(detail::ShapeOf(hook))::Value;
            if constexpr (std::is_void_v<Value>) {
                return detail::CallEffect(hook, unit);
            } else {
                return detail::CallEffect(hook, unit, detail::FromWire<Value>(value));
            }
        };
        return *this;
    }

    // Takes the clamped value in place of the store.
    template <class Hook>
    Property& Set(Hook hook) {
        isSetByHook_ = true;
        return Then(hook);
    }

    // Computes the value, in design mode too.
    template <class Hook>
    Property& Get(Hook hook) {
        get_ = [hook](Unit& unit) { return Keep(unit, detail::CallHook(hook, unit)); };
        return *this;
    }

    // Reads the value from the control. At run time it goes into the record before a get and before the block is saved.
    template <class Hook>
    Property& Live(Hook hook) {
        live_ = [hook](Unit& unit) { return Keep(unit, detail::CallHook(hook, unit)); };
        return *this;
    }

    // Says whether the property applies in the unit's present state.
    template <class Hook>
    Property& When(Hook hook) {
        applies_ = [hook](Unit& unit) -> bool { return detail::CallHook(hook, unit); };
        return *this;
    }

    // Edits the property in a dialog: bool (MemBuffer& editLog), true when the user confirmed.
    template <class Hook>
    Property& EditedBy(Hook hook) {
        edit_ = [hook](Unit& unit, MemBuffer& editLog) -> bool { return detail::CallHook(hook, unit, editLog); };
        return *this;
    }

    Property& Repaints();
    Property& Recreates();
    // Setting the value that the property already has does nothing.
    Property& IfChanged();
    // The effect also takes place right after the window is made.
    Property& AlsoAtCreation();
    Property& Flags(std::uint16_t flags);
    Property& Indented() { return Flags(kPropertyIndented); }

private:
    friend class UnitType;

    template <class T>
    static UnitPropertyValue Keep(Unit& unit, const T& value) {
        UnitPropertyValue wire = detail::ToWire(value);
        if constexpr (requires { value.data(); }) {
            unit.answeredValue_.assign(value.begin(), value.end());
            unit.answeredValue_.push_back(0);
            if (wire.bytes.data) wire.bytes.data = unit.answeredValue_.data();
        }
        return wire;
    }

    PropertyDesc Describe() const;
    void ReadLive(Unit& unit) const;
    UnitPropertyValue Read(Unit& unit) const;
    bool Write(Unit& unit, UnitPropertyValue value) const;

    PropertyDesc desc_;
    PropertyKind kind_;
    bool isSetByHook_ = false, onlyIfChanged_ = false, alsoAtCreation_ = false;
    std::function<UnitPropertyValue(Unit&)> get_, live_;
    std::function<bool(Unit&, const UnitPropertyValue&)> store_, effect_;
    std::function<bool(Unit&)> applies_;
    std::function<bool(Unit&, MemBuffer&)> edit_;
};

// The rows that many types have.

PropertyKind BorderKind();

template <class Record>
Property BorderProperty(int Record::*field) {
    return Property{"边框", "border", "单元四周的边框样式。", BorderKind(), field}
        .Then(&Unit::ApplyUnitBorder)
        .AlsoAtCreation();
}

template <class Record>
Property FontProperty(Bytes Record::*field) {
    return Property{"字体", "font", "显示文字所用的字体。", kind::Font, field}
        .Then(&Unit::SetUnitFont)
        .AlsoAtCreation();
}

template <class Record>
Property CaptionProperty(std::string Record::*field) {
    return Property{"标题", "caption", "单元上显示的文字。", kind::Text, field}.Then(&Window::SetText);
}

template <class Record>
Property TextColourProperty(COLORREF Record::*field) {
    return Property{"文本颜色", "TextColor", "文字的颜色。", kind::Colour, field}.Repaints();
}

template <class Record>
Property BackColourProperty(COLORREF Record::*field) {
    return Property{"背景颜色", "BackColor", "背景的颜色。", kind::BackColour, field}.Repaints();
}

// The entry of a table that a choice picks. A stored block may hold any number, so the choice is clamped.
template <class T, std::size_t N>
constexpr T Pick(const T (&table)[N], int choice) {
    return table[std::clamp<int>(choice, 0, N - 1)];
}

}  // namespace corl
