// The types that a command's function may take and answer, and how each travels through the host callback.
//
//   parameter                                   result
//   bool, int, std::int64_t, double, DateTime   the same, and void
//   std::string_view, const char*               these and std::string; a parameter's text is followed by its NUL
//   ByteView                                    this and Bytes
//   AnyValue, AnyNumber                         these and OwnedValue
//   Variable, Self, a reference to a unit       std::vector of texts, byte sets or int
//   std::optional<T>: may be omitted            std::optional<T>: may set no result
//   Rest<T>: the last one, which repeats
//   Call&: takes no argument
//
// A specialisation of Parameter adds another.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "frame/host.h"
#include "frame/run_errors.h"
#include "frame/types.h"
#include "platform/ole_date.h"

namespace corl {

// A view of a value of any type. As an argument it is valid until the command returns.
struct AnyValue : ValueRecord {
    bool IsOmitted() const { return type == kNoType; }
    bool Is(TypeCode scalarType) const { return type == scalarType && !isArray; }
    bool IsNumber() const { return IsNumericType(type) && !isArray; }

    // Each gives 0 or the empty value for a type that it cannot read.
    std::int64_t AsLong() const {
        if (type == kIntType) return data && size >= 4 ? LoadAs<std::int32_t>(data) : 0;  // the most common
        return HasData() ? NumberAsLong(type, data) : 0;
    }
    int AsInt() const { return static_cast<int>(AsLong()); }
    double AsDouble() const { return HasData() ? NumberAsDouble(type, data) : 0; }
    bool AsBool() const { return type == kLogicalType && HasData() && LoadAs<std::int16_t>(data) != 0; }
    DateTime AsDate() const { return {type == kDateTimeType && HasData() ? LoadAs<double>(data) : 0}; }
    // A text's view ends with its NUL, which is read where the command reads it; any other is read apart.
    [[gnu::always_inline]] std::string_view AsText() const {
        const char* chars = static_cast<const char*>(data);
        if (Is(kTextType) && chars && size >= 1 && chars[size - 1] == '\0') [[likely]]
            return {chars, static_cast<std::size_t>(size - 1)};
        return TextApart();
    }
    ByteView AsBytes() const { return ViewBytes(data, size); }
    std::optional<UnitRef> AsUnit() const;

    // The text form of a number, a text, a logical or a date; other values have none.
    std::optional<std::string> ToText() const;
    // One text, or the texts of an array.
    std::vector<std::string_view> AsTexts() const;

private:
    bool HasData() const { return data && size >= TypeDataSize(type); }
    std::string_view TextApart() const;
};

// A number that keeps its own type.
struct AnyNumber {
    AnyNumber() = default;
    template <class T>
    AnyNumber(TypeCode numberType, T value) : type(numberType) {
        StoreAs(data, value);  // an integer type reads the low bytes of a wider integer
    }

    AnyValue View() const { return {{type, false, data, TypeDataSize(type)}}; }
    std::int64_t AsLong() const { return NumberAsLong(type, data); }
    double AsDouble() const { return NumberAsDouble(type, data); }

    TypeCode type = kDoubleType;
    std::uint8_t data[8] = {};
};

// A value of any type, in the form of a ValueRecord, that owns its bytes.
struct OwnedValue {
    static OwnedValue Text(std::string_view text);

    template <class T>
    static OwnedValue Of(TypeCode type, const T& value) {
        return {type, ToBytes(BytesOf(value))};
    }

    AnyValue View() const { return {{type, isArray, bytes.data(), static_cast<int>(bytes.size())}}; }

    TypeCode type = kNoType;
    Bytes bytes = {};
    bool isArray = false;
};

OwnedValue PackArray(const std::vector<std::string>& texts);
OwnedValue PackArray(const std::vector<std::string_view>& texts);
OwnedValue PackArray(const std::vector<Bytes>& byteSets);
OwnedValue PackArray(const std::vector<ByteView>& byteSets);
OwnedValue PackArray(const std::vector<int>& numbers);

// An array result as its elements, which the interpreter reads as it would read them packed, with no packed form
// made: texts or byte sets, each viewed by `at`, or ints, which lie back to back from `first`.
struct ArrayElements {
    TypeCode type;
    std::size_t count;
    const void* first;
    ByteView (*at)(const void* first, std::size_t index);  // null for ints
};

template <class T>
ArrayElements ElementsOf(const std::vector<T>& elements) {
    if constexpr (std::same_as<T, int>) {
        return {kIntType, elements.size(), elements.data(), nullptr};
    } else {
        constexpr bool kIsText = std::convertible_to<const T&, std::string_view>;
        return {kIsText ? kTextType : kByteSetType, elements.size(), elements.data(),
                [](const void* first, std::size_t index) {
                    const T& element = static_cast<const T*>(first)[index];
                    if constexpr (kIsText)
                        return AsBytes(element);
                    else
                        return ByteView(element);
                }};
    }
}

// A container that the command was given in place of its value.
struct Variable {
    void Store(const ValueRecord& value) const { RequireService(SvcStoreValue, designation, &value); }
    // The container's type, array descriptor and flags.
    VarRefRequest Describe() const;

    const void* designation;
    void* arguments;
    int index;
};

// The window or unit, of whatever library, on which a method is called.
struct Self : UnitRef {};

// Thrown when the unit of a method has gone; the method then answers its type's empty value.
struct UnitGone {};

// The interpreter's own road into a command of this library. The arguments come as views of their values, which
// answer as service 5 would (a refused one reads as omitted); the result is set as service 11 would set it, a text or a
// number, a logical or a date by its own entry, taking the text as it stands rather than a copy followed by its NUL,
// and a scalar as its bits, the bytes beyond its size zero.
// The handles are the same as on the host's road, so every other service works as before.
// An array result is handed over as its elements, as service 11 would make them of their packed form.
struct DirectServices {
    int (*setResult)(void* result, const ValueRecord* value);
    int (*setText)(void* result, std::string_view text);
    void (*setScalar)(void* result, TypeCode type, std::uint64_t bits);
    int (*setElements)(void* result, const ArrayElements& elements);
};

class Call {
public:
    Call(void* arguments, void* result) : arguments_(arguments), result_(result) {}
    // The arguments of a command's plain entry, which are read and answer nothing through the call.
    explicit Call(std::span<const AnyValue> values)
        : arguments_(nullptr), result_(nullptr), direct_(&kNoServices), values_(values) {}
    Call(void* arguments, std::span<const AnyValue> values, void* result, const DirectServices& direct)
        : arguments_(arguments), result_(result), direct_(&direct), values_(values) {}

    void* ArgumentHandle() const { return arguments_; }
    // A method's object counts, as argument 0.
    int Count() const { return direct_ ? static_cast<int>(values_.size()) : NotifySys(SvcGetArgCount, arguments_); }
    AnyValue operator[](int index) const {
        if (direct_) return static_cast<std::size_t>(index) < values_.size() ? values_[index] : AnyValue{};
        return FromHost(index);
    }

    void Return(const ValueRecord& value);
    void Return(bool value) { ReturnScalar(kLogicalType, ToLogical(value)); }
    void Return(int value) { ReturnScalar(kIntType, value); }
    void Return(std::int64_t value) { ReturnScalar(kLongType, value); }
    void Return(double value) { ReturnScalar(kDoubleType, value); }
    void Return(DateTime value) { ReturnScalar(kDateTimeType, value); }
    // A text ends at its first NUL.
    void Return(std::string_view text) {
        if (!direct_) return ReturnThroughHost(text);
        if (const int status = direct_->setText(result_, text)) [[unlikely]]
            Refused(status);
    }
    void Return(const std::string& text) { Return(std::string_view(text)); }
    void Return(const char* text) { Return(std::string_view(text ? text : "")); }
    void Return(ByteView bytes) { Return({kByteSetType, false, bytes.data(), static_cast<int>(bytes.size())}); }
    void Return(const Bytes& bytes) { Return(ByteView(bytes)); }
    void Return(const AnyNumber& number) { Return(number.View()); }
    void Return(const OwnedValue& value) { Return(value.View()); }

    template <class T>
    void Return(const std::vector<T>& elements) {
        if (!direct_) return Return(PackArray(elements));
        if (const int status = direct_->setElements(result_, ElementsOf(elements))) [[unlikely]]
            Refused(status);
    }

    template <class T>
    void Return(const std::optional<T>& value) {
        if (value) Return(*value);
    }

private:
    AnyValue FromHost(int index) const;
    void ReturnThroughHost(std::string_view text);
    [[noreturn]] static void Refused(int status);

    template <class T>
    void ReturnScalar(TypeCode type, T value) {
        if (direct_) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof value);
            return direct_->setScalar(result_, type, bits);
        }
        Return(ValueRecord{type, false, &value, sizeof value});
    }

    static constexpr DirectServices kNoServices{};

    void* arguments_;
    void* result_;
    const DirectServices* direct_ = nullptr;
    std::span<const AnyValue> values_;
};

// What a parameter or a result contributes to its command's description.
struct ValueShape {
    enum Role { Described, Repeated, Object, Context };

    TypeCode type = kNoType;
    std::uint32_t flags = 0;  // ArgFlags; kArgArray also marks an array result
    Role role = Described;
};

// A specialisation has kShape, and Fetch(call, index), whose answer converts to the parameter.
template <class T>
struct Parameter;

// A parameter that has Read takes nothing but its argument's view, and points, if at all, into what that views.
template <TypeCode kType, auto Reader>
struct PlainParameter {
    static constexpr ValueShape kShape{kType};
    static auto Read(const AnyValue& value) { return (value.*Reader)(); }
    static auto Fetch(const Call& call, int index) { return Read(call[index]); }
};

// clang-format off
template <> struct Parameter<bool> : PlainParameter<kLogicalType, &AnyValue::AsBool> {};
template <> struct Parameter<int> : PlainParameter<kIntType, &AnyValue::AsInt> {};
template <> struct Parameter<std::int64_t> : PlainParameter<kLongType, &AnyValue::AsLong> {};
template <> struct Parameter<double> : PlainParameter<kDoubleType, &AnyValue::AsDouble> {};
template <> struct Parameter<DateTime> : PlainParameter<kDateTimeType, &AnyValue::AsDate> {};
template <> struct Parameter<std::string_view> : PlainParameter<kTextType, &AnyValue::AsText> {};
template <> struct Parameter<ByteView> : PlainParameter<kByteSetType, &AnyValue::AsBytes> {};
// clang-format on

template <>
struct Parameter<const char*> {
    static constexpr ValueShape kShape{kTextType};
    static const char* Read(const AnyValue& value) { return value.AsText().data(); }
    static const char* Fetch(const Call& call, int index) { return Read(call[index]); }
};

template <>
struct Parameter<AnyValue> {
    static constexpr ValueShape kShape{kAnyType};
    static AnyValue Read(const AnyValue& value) { return value; }
    static AnyValue Fetch(const Call& call, int index) { return call[index]; }
};

template <>
struct Parameter<AnyNumber> {
    static constexpr ValueShape kShape{kAnyNumberType};
    static AnyNumber Read(const AnyValue& value);
    static AnyNumber Fetch(const Call& call, int index) { return Read(call[index]); }
};

template <>
struct Parameter<Variable> {
    static constexpr ValueShape kShape{kAnyType, kArgVariable};
    static Variable Fetch(const Call& call, int index) { return {call[index].data, call.ArgumentHandle(), index}; }
};

template <>
struct Parameter<Self> {
    static constexpr ValueShape kShape{.role = ValueShape::Object};
    static Self Fetch(const Call& call, int index) { return {call[index].AsUnit().value_or(UnitRef{})}; }
};

template <>
struct Parameter<Call> {
    static constexpr ValueShape kShape{.role = ValueShape::Context};
    static Call& Fetch(Call& call, int) { return call; }
};

template <class T>
concept ReadFromItsView = requires(const AnyValue& value) {
    Parameter<T>::Read(value);
};

template <class T>
struct Parameter<std::optional<T>> {
    static constexpr ValueShape kShape{Parameter<T>::kShape.type, Parameter<T>::kShape.flags | kArgOptional};
    static std::optional<T> Read(const AnyValue& value) requires ReadFromItsView<T> {
        if (value.IsOmitted()) return std::nullopt;
        return Parameter<T>::Read(value);
    }
    static std::optional<T> Fetch(const Call& call, int index) {
        if (call[index].IsOmitted()) return std::nullopt;
        return Parameter<T>::Fetch(call, index);
    }
};

// The arguments from one position to the last, each fetched when it is asked for.
template <class T>
class Rest {
public:
    using Element = T;

    struct Iterator {
        T operator*() const { return (*rest)[index]; }
        void operator++() { ++index; }
        bool operator!=(const Iterator& other) const { return index != other.index; }

        const Rest* rest;
        int index;
    };

    Rest(const Call& call, int first) : call_(call), first_(first), size_(std::max(call.Count() - first, 0)) {}

    int size() const { return size_; }
    T operator[](int index) const { return Parameter<T>::Fetch(call_, first_ + index); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    const Call& call_;
    int first_, size_;
};

template <class T>
inline constexpr bool IsRest = false;
template <class T>
inline constexpr bool IsRest<Rest<T>> = true;

template <class T>
struct Parameter<Rest<T>> {
    static constexpr ValueShape kShape{Parameter<T>::kShape.type, Parameter<T>::kShape.flags, ValueShape::Repeated};
    static Rest<T> Fetch(const Call& call, int index) { return {call, index}; }
};

// clang-format off
template <class T> inline constexpr ValueShape kResultShape = Parameter<T>::kShape;
template <> inline constexpr ValueShape kResultShape<void>{};
template <> inline constexpr ValueShape kResultShape<std::string>{kTextType};
template <> inline constexpr ValueShape kResultShape<Bytes>{kByteSetType};
template <> inline constexpr ValueShape kResultShape<OwnedValue>{kAnyType};
template <class T> inline constexpr ValueShape kResultShape<std::vector<T>>{kResultShape<T>.type, kArgArray};
template <class T> inline constexpr ValueShape kResultShape<std::optional<T>> = kResultShape<T>;
// clang-format on

template <class T>
void ReturnNeutral(Call& call) {
    if constexpr (!std::is_void_v<T>) call.Return(T{});
}

}  // namespace corl
