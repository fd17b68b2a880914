// A result of evaluation that fits two registers, so that plain numbers never touch memory.
#pragma once

#include <bit>
#include <cmath>

#include "runtime/image/value.h"

namespace corl {

// Either the bits of a double, or a tag and 32 bits. The tags are signalling NaNs, which arithmetic never gives.
class Quick {
public:
    enum Tag : std::uint32_t {
        kInt = 0xFFF00001,
        kWholeDouble,  // a double that an int can hold, on which arithmetic is quicker and just as exact
        kByte,
        kShort,
        kLogical,
        kSpilled,  // any other value: whoever made this has put it aside
        kNothing,  // a call gave no value
    };

    Quick() = default;  // for a stack of them
    constexpr Quick(Tag tag, std::int32_t payload = 0)
        : bits_(std::uint64_t{tag} << 32 | static_cast<std::uint32_t>(payload)) {}
    static Quick Real(double value) { return Quick(std::bit_cast<std::uint64_t>(value)); }
    static Quick Logical(bool truth) { return {kLogical, ToLogical(truth)}; }

    // kSpilled for what has no quick form.
    static Quick Of(Form form, const void* data) {
        if (form == Form::Int) return {kInt, LoadAs<std::int32_t>(data)};
        if (form == Form::Logical) return {kLogical, LoadAs<std::int16_t>(data)};
        if (form == Form::Byte) return {kByte, LoadAs<std::uint8_t>(data)};
        if (form == Form::Short) return {kShort, LoadAs<std::int16_t>(data)};
        const bool isReal = form == Form::Double && Quick(LoadAs<std::uint64_t>(data)).IsReal();
        return isReal ? Quick(LoadAs<std::uint64_t>(data)) : Quick(kSpilled);
    }

    bool Is(Tag tag) const { return High() == tag; }
    bool IsWhole() const { return High() - kInt <= kShort - kInt; }
    bool IsReal() const { return High() - kInt > kNothing - kInt; }
    bool IsNumber() const { return High() - kLogical > kNothing - kLogical; }

    std::int32_t Payload() const { return static_cast<std::int32_t>(bits_); }
    double AsDouble() const { return IsWhole() ? Payload() : std::bit_cast<double>(bits_); }
    // Of a number, as the general rules convert it to a long.
    std::int64_t AsLong() const { return IsWhole() ? std::int64_t{Payload()} : TruncateToLong(AsDouble()); }
    std::int32_t AsInt() const { return IsWhole() ? Payload() : static_cast<std::int32_t>(TruncateToLong(AsDouble())); }

    // Stores a number or a logical as a value of that form; false when the general rules must decide.
    [[gnu::always_inline]] bool StoreInto(Form form, void* data) const {
        if (form == Form::Int && IsNumber()) {
            StoreAs(data, AsInt());
        } else if (form == Form::Double && IsNumber()) {
            StoreAs(data, AsDouble());
        } else if ((form == Form::Logical && Is(kLogical)) || (form == Form::Short && IsWhole())) {
            StoreAs<std::int16_t>(data, Payload());
        } else if (form == Form::Byte && IsWhole()) {
            StoreAs<std::uint8_t>(data, Payload());
        } else {
            return false;
        }
        return true;
    }

    // Stores a number or a logical into a variable, member or element of its own form, or a number into a long or a
    // float, as the general rules convert it; false when they must decide.
    [[gnu::always_inline]] bool StoreInto(Value& target) const {
        if (target.form <= Form::Logical) return StoreInto(target.form, target.scalar);
        if (target.form != Form::Scalar || !IsNumber()) return false;
        if (target.type == kLongType) {
            StoreAs(target.scalar, AsLong());
        } else if (target.type == kFloatType) {
            StoreAs(target.scalar, static_cast<float>(AsDouble()));
        } else {
            return false;
        }
        return true;
    }

    // Of a number or a logical.
    Value ToValue() const {
        if (Is(kInt)) return Value::Int(Payload());
        if (Is(kLogical) || Is(kShort))
            return Value::Of<std::int16_t>(Is(kShort) ? kShortType : kLogicalType, Payload());
        return Is(kByte) ? Value::Of<std::uint8_t>(kByteType, Payload()) : Value::Of(kDoubleType, AsDouble());
    }

private:
    explicit constexpr Quick(std::uint64_t bits) : bits_(bits) {}
    std::uint32_t High() const { return bits_ >> 32; }

    std::uint64_t bits_;
};

}  // namespace corl
