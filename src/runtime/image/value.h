// A value of the running program. GUI thread only.
//
// Fixed-size values lie in the Value itself. Everything else lies in a body that copies share until one of them is
// changed, so passing a value costs the same whatever its size.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "frame/types.h"
#include "runtime/image/encoding.h"

namespace corl {

class Value;

// The variable at which a designation starts. A local's anchor dies with the call that it belongs to.
struct Anchor {
    bool IsLive() const { return !callSerial || *callSerial == serial; }

    Value* variable = nullptr;  // null: still to be found by its ID, or a window
    const std::uint32_t* callSerial = nullptr;
    std::uint32_t serial = 0;
};

// The members of a record or the elements of a list. The elements of a list made with one initial value each lie
// there only once something may change them: until then room is kept for them, and each reads as the initial value,
// so that making, passing and ending a large array of texts or records costs nothing for each element. Changing any
// of them or going through them all makes them all. An element read before that is the initial value itself, which
// stays as it is for as long as the parts do, so that what was found there reads the same once they are made.
class Parts {
public:
    using Made = std::vector<Value>;

    Parts() = default;
    Parts(std::initializer_list<Value> values);
    Parts(const Parts& other);
    Parts(Parts&& other) noexcept;
    Parts& operator=(Parts other) noexcept;
    ~Parts();

    // `count` parts, each `initial`, with room for them all.
    void AssignInitial(std::size_t count, const Value& initial);

    std::size_t size() const { return count_; }
    std::size_t max_size() const { return made_.max_size(); }
    // Whether the parts hold anything or keep room for it.
    bool HoldsAny() const { return count_ > 0 || made_.capacity() > 0 || initial_; }

    // The part at a number, or null where there is none; for writing, the parts are made first.
    const Value* Find(std::size_t number) const;
    bool Find(std::size_t number, const Value*& part) const;
    Value* FindForWriting(std::size_t number);
    const Value& operator[](std::size_t number) const { return *Find(number); }
    Value& operator[](std::size_t number) { return *FindForWriting(number); }
    // A record's members, which are always made.
    const Value* Members() const;

    std::span<const Value> All() const;
    std::span<Value> All();
    auto begin() const { return All().begin(); }
    auto end() const { return All().end(); }
    auto begin() { return All().begin(); }
    auto end() { return All().end(); }

    void reserve(std::size_t count);
    // Made `count` long for each part to be stored into: those made stay up to `count`, and any others are none.
    std::span<Value> Resized(std::size_t count);
    void push_back(Value value);
    void insert(std::size_t position, std::span<const Value> values);
    void erase(std::size_t first, std::size_t last);

private:
    bool IsMade() const { return made_.size() == count_; }
    void MakeAll() const;

    mutable Made made_;
    std::unique_ptr<Value> initial_;  // of the parts not yet made; kept once they are, for what was found in it
    std::size_t count_ = 0;
};

struct ValueBody {
    int owners = 1;
    Bytes bytes;            // of a Block, an Array or a Reference
    Parts parts;            // of a Record or a List
    Dimensions dimensions;  // of an Array or a List
    Anchor anchor;          // of a Reference
    TypeCode referredType = kNoType;
};

enum class Form : std::uint8_t {
    Int,
    Double,
    Byte,
    Short,
    Logical,
    Scalar,     // any other fixed-size value, a unit, or no value
    Block,      // a text with its NUL, the bytes of a byte set, or a value that only its library understands
    Record,     // members
    Array,      // fixed-size elements back to back
    List,       // elements of a reference type
    Reference,  // a resolved designation
};

class Value {
public:
    Value() = default;
    Value(const Value& other) : type(other.type), attributes(other.attributes), form(other.form), body_(other.body_) {
        std::memcpy(scalar, other.scalar, sizeof scalar);
        if (body_) ++body_->owners;
    }
    // Leaves `other` as a new value. Each part is read and written at the width and place that it lies at.
    Value(Value&& other) noexcept
        : type(other.type), attributes(other.attributes), form(other.form), body_(other.body_) {
        std::memcpy(scalar, other.scalar, sizeof scalar);
        other.type = kNoType, other.attributes = 0, other.form = Form::Scalar;
        StoreAs<std::uint64_t>(other.scalar, 0);
        other.body_ = nullptr;
    }
    Value& operator=(Value other) noexcept {
        Swap(other);
        return *this;
    }
    ~Value() {
        if (body_ && --body_->owners == 0) Recycle(body_);
    }

    // From at most 8 bytes; the rest are zero. kAnyNumberType is taken as double.
    static Value Scalar(TypeCode type, ByteView bytes) {
        Value value;
        value.type = type == kAnyNumberType ? kDoubleType : type;
        value.form = ScalarForm(value.type);
        if (!bytes.empty()) std::memcpy(value.scalar, bytes.data(), std::min(bytes.size(), sizeof value.scalar));
        return value;
    }
    template <class T>
    static Value Of(TypeCode type, T content) {
        return Scalar(type, BytesOf(content));
    }
    static Value Int(std::int32_t number) {
        Value value;
        value.type = kIntType, value.form = Form::Int;
        StoreAs(value.scalar, number);
        return value;
    }
    static Value Logical(bool truth) { return Of(kLogicalType, ToLogical(truth)); }
    static Value Text(std::string_view text);
    static Value Block(TypeCode type, ByteView bytes);
    static Value Reference(ByteView designation, Anchor anchor = {});
    // With an empty body of its own.
    static Value WithBody(TypeCode type, Form form);
    // One dimension, no elements.
    static Value EmptyArray(TypeCode type);

    bool IsNone() const { return type == kNoType; }
    bool IsArray() const { return form == Form::Array || form == Form::List; }
    bool Is(TypeCode scalarType) const { return type == scalarType && !IsArray(); }
    bool IsNumber() const { return IsNumericType(type) && !IsArray(); }

    template <class T>
    T As() const {
        return LoadAs<T>(scalar);
    }
    bool AsBool() const { return As<std::int16_t>() != 0; }
    const char* AsText() const { return reinterpret_cast<const char*>(body_->bytes.data()); }

    // The bytes of anything but a Record or a List.
    ByteView Data() const;
    std::size_t ElementCount() const;

    bool HasBody() const { return body_; }
    const ValueBody& Body() const { return *body_; }
    // The body, which stays until it is let go, whatever becomes of the value: for a view that must outlive a change.
    ValueBody* HoldBody() const {
        ++body_->owners;
        return body_;
    }
    static void LetGo(ValueBody* body) {
        if (--body->owners == 0) Recycle(body);
    }
    // The body, made this value's own.
    ValueBody& OwnBody() {
        if (body_->owners > 1) [[unlikely]]
            Unshare();
        return *body_;
    }
    // After an edit: one dimension, of as many elements as there now are.
    void Flatten() {
        Dimensions& dimensions = OwnBody().dimensions;
        const std::size_t count = ElementCount();
        if (dimensions.size() == 1) {
            dimensions[0] = static_cast<std::uint32_t>(count);
        } else {
            dimensions.assign(1, count);
        }
    }

    // As a new value.
    void Clear() {
        if (body_ && --body_->owners == 0) Recycle(body_);
        body_ = nullptr;
        type = kNoType, attributes = 0, form = Form::Scalar;
        StoreAs<std::uint64_t>(scalar, 0);
    }

    // Assignment, for where neither value is likely to have a body.
    [[gnu::always_inline]] void Restore(const Value& other) {
        if (body_ || other.body_) [[unlikely]]
            return AssignShared(other);
        type = other.type, attributes = other.attributes, form = other.form;
        StoreAs(scalar, other.As<std::uint64_t>());
    }

    void Swap(Value& other) noexcept {
        std::swap(type, other.type), std::swap(attributes, other.attributes), std::swap(form, other.form);
        const auto own = As<std::uint64_t>();
        StoreAs(scalar, other.As<std::uint64_t>());
        StoreAs(other.scalar, own);
        std::swap(body_, other.body_);
    }

    TypeCode type = kNoType;
    std::uint16_t attributes = 0;  // of a variable
    Form form = Form::Scalar;
    // On a boundary of its halves: a number stored at an odd place is read back slowly by the next step that reads it.
    alignas(4) std::uint8_t scalar[8] = {};

private:
    static constexpr Form ScalarForm(TypeCode type) {
        switch (type) {
        case kIntType: return Form::Int;
        case kDoubleType: return Form::Double;
        case kLogicalType: return Form::Logical;
        case kByteType: return Form::Byte;
        case kShortType: return Form::Short;
        default: return Form::Scalar;
        }
    }
    static void Recycle(ValueBody* body);
    void Unshare();
    void AssignShared(const Value& other);

    ValueBody* body_ = nullptr;
};

[[gnu::always_inline]] inline const Value* Parts::Find(std::size_t number) const {
    if (number < made_.size()) [[likely]]
        return made_.data() + number;
    return number < count_ ? initial_.get() : nullptr;
}

[[gnu::always_inline]] inline bool Parts::Find(std::size_t number, const Value*& part) const {
    if (number < made_.size()) [[likely]] {
        part = made_.data() + number;
        return true;
    }
    part = initial_.get();
    return number < count_;
}

[[gnu::always_inline]] inline Value* Parts::FindForWriting(std::size_t number) {
    if (number < made_.size()) [[likely]]
        return made_.data() + number;
    if (number >= count_) return nullptr;
    MakeAll();
    return made_.data() + number;
}

inline const Value* Parts::Members() const { return made_.data(); }

inline std::span<const Value> Parts::All() const {
    if (!IsMade()) [[unlikely]]
        MakeAll();
    return made_;
}

inline std::span<Value> Parts::All() {
    if (!IsMade()) [[unlikely]]
        MakeAll();
    return made_;
}

inline void Parts::reserve(std::size_t count) {
    All();
    made_.reserve(count);
}

inline void Parts::push_back(Value value) {
    All();
    made_.push_back(std::move(value));
    ++count_;
}

// The bytes of a text as commands read it: up to its last byte when that is its NUL, else up to its first NUL.
inline std::string_view TextContent(const Value& text) {
    const Bytes& bytes = text.Body().bytes;
    if (!bytes.empty() && bytes.back() == 0) [[likely]]
        return AsChars(ByteView(bytes).first(bytes.size() - 1));
    return TextUpToNul(bytes);
}

[[gnu::always_inline]] inline bool IsText(const Value& value) {
    return value.type == kTextType && value.form == Form::Block;
}

// Which of a list's elements one or two indexes name: one counts them in stored order, two name a row and a column.
// The count of the elements when they name none.
[[gnu::always_inline]] inline std::size_t NumberOfElement(const Value& list, std::span<const int> indexes) {
    const ValueBody& body = list.Body();
    std::size_t number = static_cast<unsigned>(indexes[0]) - 1u;
    if (indexes.size() == 2) {
        const std::size_t column = static_cast<unsigned>(indexes[1]) - 1u;
        const Dimensions& dimensions = body.dimensions;
        if (dimensions.size() != 2 || number >= dimensions[0] || column >= dimensions[1]) return body.parts.size();
        number = number * dimensions[1] + column;
    }
    return std::min(number, body.parts.size());
}

// Texts joined as 相加 joins them: each as commands read it, and the joined text with its NUL.
Value JoinTexts(std::span<const Value* const> texts);

namespace detail {
// What few joins onto a text need: a shared text joined anew, the text's own `own` bytes appended again, and more
// than a few bytes appended.
void JoinAnew(Value& text, std::span<const Value* const> more, std::string_view tail);
void AppendOwn(Bytes& bytes, std::size_t own);
void AppendMany(Bytes& bytes, std::string_view chars);
void AppendNulGrowing(Bytes& bytes);
}  // namespace detail

// Appends chars that do not lie in `bytes`. A few are stored one by one, with no filling with zeros first; the vector
// grows as it always does, so that joining one character at a time stays linear.
[[gnu::always_inline]] inline void AppendChars(Bytes& bytes, std::string_view chars) {
    if (chars.size() > kFewBytes) [[unlikely]]
        return detail::AppendMany(bytes, chars);
    for (const char c : chars) bytes.push_back(static_cast<std::uint8_t>(c));
}

// Appends the NUL that ends a text.
[[gnu::always_inline]] inline void AppendNul(Bytes& bytes) {
    if (bytes.size() == bytes.capacity()) [[unlikely]]
        return detail::AppendNulGrowing(bytes);
    bytes.push_back(0);
}

// The same onto a text, in its own body when it holds that alone, then the chars of `tail`, which lie apart from the
// texts. One of the texts may be the text itself. A text of its own keeps its content where it lies and loses only
// what follows it, its NUL or the bytes beyond a NUL within it. A shared text is joined anew rather than copied and
// then grown.
[[gnu::always_inline]] inline void AppendTexts(Value& text, std::span<const Value* const> more,
                                               std::string_view tail = {}) {
    if (text.Body().owners > 1) [[unlikely]]
        return detail::JoinAnew(text, more, tail);
    Bytes& bytes = text.OwnBody().bytes;
    const std::size_t own = TextContent(text).size();
    bytes.erase(bytes.begin() + own, bytes.end());
    for (const Value* each : more) {
        if (each != &text) [[likely]]
            AppendChars(bytes, TextContent(*each));
        else
            detail::AppendOwn(bytes, own);
    }
    AppendChars(bytes, tail);
    bytes.push_back(0);
}
// Stores a text into a text, which keeps its attributes, sharing its body until one of their holders changes it.
void ShareText(Value& target, const Value& text);
// The same for a constant, which is most often where a text to be joined onto starts: a short one is copied into the
// body that the target holds alone, so that what is joined onto it next grows there; a longer one is shared.
void StoreText(Value& target, const Value& text);

// Stores the bytes of a byte set, or a text's chars and then its NUL, into a value that may be one already: into its
// body where it holds one of the type alone that keeps no more room than a spare body would, and anew otherwise.
void StoreBlock(Value& target, TypeCode type, ByteView bytes);

// Adapts a value to a container or parameter: numbers to one another, arrays of numbers to byte sets, and byte sets
// to arrays of bytes. Fails with kErrArrayMismatch or kErrTypeMismatch.
Value ConvertValueForContainer(TypeCode type, bool isArray, Value value);

// Appends the stored form, in which a byte set has its length word and an array of a reference type is a packed list.
void AppendStoredForm(Bytes& out, const Value& value);

// Appends type, attributes, array descriptor, two empty texts and the stored form.
void AppendValueBlob(Bytes& out, const Value& value);

}  // namespace corl
