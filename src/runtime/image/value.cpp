#include "runtime/image/value.h"

#include <algorithm>
#include <memory>

#include "runtime/image/failure.h"

namespace corl {
namespace {

// Most bodies hold a short text or a designation for a moment; reusing them keeps calls off the heap.
struct SpareBodies {
    static constexpr std::size_t kMost = 64, kMostBytes = 1024;

    std::unique_ptr<ValueBody> bodies[kMost];
    std::size_t count = 0;
};

// Outlives every static object that holds values.
SpareBodies spare __attribute__((init_priority(101)));

Value ConvertElements(const Value& array, TypeCode type) {
    Value converted = Value::WithBody(type, Form::Array);
    ValueBody& body = converted.OwnBody();
    const std::size_t count = array.ElementCount(), from = TypeDataSize(array.type), to = TypeDataSize(type);
    FailUnless(count <= kMaxSize / to, kErrUndefined);
    body.dimensions = array.Body().dimensions;
    body.bytes.resize(count * to);
    for (std::size_t i = 0; i < count; ++i)
        ConvertNumber(array.type, type, &array.Body().bytes[i * from], &body.bytes[i * to]);
    return converted;
}

void AppendList(Bytes& out, const Parts& elements) {
    constexpr std::size_t kWord = sizeof(std::uint32_t);
    const std::size_t head = out.size(), area = head + (2 + elements.size()) * kWord;
    out.resize(area);
    StoreAs<std::uint32_t>(&out[head], elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::size_t start = out.size();
        AppendStoredForm(out, elements[i]);
        StoreAs<std::uint32_t>(&out[head + (2 + i) * kWord], start - area);
        StoreAs<std::uint32_t>(&out[head + kWord], out.size() - start);
    }
}

[[gnu::always_inline]] inline std::size_t SizeOfJoined(std::size_t size, std::span<const Value* const> texts) {
    for (const Value* text : texts) size += TextContent(*text).size();
    return size;
}

// Appends the contents of texts one after another, then a NUL. The text that is `self` gives the first `own` bytes
// of `bytes` again.
[[gnu::always_inline]] inline void AppendContents(Bytes& bytes, std::span<const Value* const> texts, const Value* self,
                                                  std::size_t own) {
    for (const Value* text : texts) {
        if (text != self) {
            AppendChars(bytes, TextContent(*text));
        } else {
            detail::AppendOwn(bytes, own);
        }
    }
    bytes.push_back(0);
}

// Texts joined in a body of their own: `first`, then the contents of `more`, of which `self` gives `first` again.
[[gnu::always_inline]] inline Value Joined(std::string_view first, std::span<const Value* const> more,
                                           const Value* self) {
    Value joined = Value::WithBody(kTextType, Form::Block);
    Bytes& bytes = joined.OwnBody().bytes;
    if (const std::size_t size = SizeOfJoined(first.size() + 1, more); size > bytes.capacity()) bytes.reserve(size);
    AppendChars(bytes, first);
    AppendContents(bytes, more, self, first.size());
    return joined;
}

}  // namespace

namespace detail {

void JoinAnew(Value& text, std::span<const Value* const> more, std::string_view tail) {
    Value joined = Joined(TextContent(text), more, &text);
    if (!tail.empty()) {
        Bytes& bytes = joined.OwnBody().bytes;
        bytes.pop_back();
        AppendChars(bytes, tail);
        bytes.push_back(0);
    }
    joined.attributes = text.attributes;
    text = std::move(joined);
}

void AppendOwn(Bytes& bytes, std::size_t own) {
    const std::size_t at = bytes.size();
    bytes.resize(at + own);
    std::memcpy(bytes.data() + at, bytes.data(), own);
}

void AppendMany(Bytes& bytes, std::string_view chars) {
    const std::size_t at = bytes.size();
    bytes.resize(at + chars.size());
    std::memcpy(bytes.data() + at, chars.data(), chars.size());
}

void AppendNulGrowing(Bytes& bytes) { bytes.push_back(0); }

}  // namespace detail

Parts::Parts(std::initializer_list<Value> values) : made_(values), count_(made_.size()) {}

Parts::Parts(const Parts& other)
    : made_(other.made_),
      initial_(other.IsMade() ? nullptr : std::make_unique<Value>(*other.initial_)),
      count_(other.count_) {}

Parts::Parts(Parts&& other) noexcept
    : made_(std::move(other.made_)), initial_(std::move(other.initial_)), count_(std::exchange(other.count_, 0)) {}

Parts& Parts::operator=(Parts other) noexcept {
    std::swap(made_, other.made_);
    std::swap(initial_, other.initial_);
    std::swap(count_, other.count_);
    return *this;
}

Parts::~Parts() = default;

void Parts::AssignInitial(std::size_t count, const Value& initial) {
    Made room;
    room.reserve(count);
    *this = {};
    made_ = std::move(room);
    initial_ = std::make_unique<Value>(initial);
    count_ = count;
}

void Parts::MakeAll() const { made_.assign(count_, *initial_); }

std::span<Value> Parts::Resized(std::size_t count) {
    if (!IsMade()) made_.clear();
    made_.resize(count);
    count_ = count;
    return made_;
}

void Parts::insert(std::size_t position, std::span<const Value> values) {
    All();
    made_.insert(made_.begin() + position, values.begin(), values.end());
    count_ = made_.size();
}

void Parts::erase(std::size_t first, std::size_t last) {
    All();
    made_.erase(made_.begin() + first, made_.begin() + last);
    count_ = made_.size();
}

Value Value::WithBody(TypeCode type, Form form) {
    Value value;
    value.type = type == kAnyNumberType ? kDoubleType : type;
    value.form = form;
    value.body_ = (spare.count > 0 ? std::move(spare.bodies[--spare.count]) : std::make_unique<ValueBody>()).release();
    return value;
}

void Value::Recycle(ValueBody* released) {
    std::unique_ptr<ValueBody> body(released);
    if (spare.count == SpareBodies::kMost || body->parts.HoldsAny() ||
        body->bytes.capacity() > SpareBodies::kMostBytes) {
        return;
    }
    body->owners = 1;
    body->bytes.clear();
    body->dimensions.clear();
    body->anchor = {};
    body->referredType = kNoType;
    spare.bodies[spare.count++] = std::move(body);
}

void Value::Unshare() {
    Value copy = WithBody(type, form);
    *copy.body_ = *body_;
    copy.body_->owners = 1;
    std::swap(body_, copy.body_);
}

void Value::AssignShared(const Value& other) { *this = other; }

Value Value::Text(std::string_view text) { return Joined(text, {}, nullptr); }

Value Value::Block(TypeCode type, ByteView bytes) {
    Value value = WithBody(type, Form::Block);
    value.body_->bytes.assign(bytes.begin(), bytes.end());
    return value;
}

Value Value::Reference(ByteView designation, Anchor anchor) {
    Value value = Block(kReferenceType, designation);
    value.form = Form::Reference;
    value.body_->anchor = anchor;
    return value;
}

Value Value::EmptyArray(TypeCode type) {
    Value array = WithBody(type, IsReferenceType(type) ? Form::List : Form::Array);
    array.Flatten();
    return array;
}

ByteView Value::Data() const {
    if (body_) return body_->bytes;
    return ViewBytes(scalar, TypeCodeClass(type) == TypeClass::Library ? sizeof(UnitRef) : TypeDataSize(type));
}

std::size_t Value::ElementCount() const {
    if (form == Form::List) return body_->parts.size();
    return form == Form::Array && TypeDataSize(type) > 0 ? body_->bytes.size() / TypeDataSize(type) : 0;
}

Value JoinTexts(std::span<const Value* const> texts) { return Joined({}, texts, nullptr); }

void ShareText(Value& target, const Value& text) {
    Value copy = text;
    copy.attributes = target.attributes;
    target = std::move(copy);
}

void StoreText(Value& target, const Value& text) {
    // A target that shares the text's body holds that text already, as a loop that stores one constant leaves it.
    if (&target.Body() == &text.Body()) return;
    const Bytes& from = text.Body().bytes;
    if (&target != &text && target.Body().owners == 1 && from.size() <= kFewBytes &&
        target.Body().bytes.capacity() <= SpareBodies::kMostBytes) {
        Bytes& bytes = target.OwnBody().bytes;
        bytes.clear();
        AppendChars(bytes, AsChars(from));
        return;
    }
    ShareText(target, text);
}

void StoreBlock(Value& target, TypeCode type, ByteView bytes) {
    const bool isText = type == kTextType;
    if (target.form == Form::Block && target.type == type && target.Body().owners == 1 &&
        target.Body().bytes.capacity() <= SpareBodies::kMostBytes) {
        Bytes& stored = target.OwnBody().bytes;
        stored.assign(bytes.begin(), bytes.end());
        if (isText) stored.push_back(0);
        return;
    }
    target = isText ? Value::Text(AsChars(bytes)) : Value::Block(type, bytes);
}

Value ConvertValueForContainer(TypeCode type, bool isArray, Value value) {
    if (type == kAnyNumberType) type = kDoubleType;
    if (value.type == type || (IsNumericType(value.type) && IsNumericType(type))) {
        FailUnless(value.IsArray() == isArray, kErrArrayMismatch);
        if (value.type == type) return value;
        if (isArray) return ConvertElements(value, type);
        Value number = Value::Scalar(type, {});
        ConvertNumber(value.type, type, value.scalar, number.scalar);
        return number;
    }
    if (type == kByteSetType && !isArray && value.IsArray() && IsNumericType(value.type)) {
        return Value::Block(kByteSetType, ConvertValueForContainer(kByteType, true, std::move(value)).Data());
    }
    FailUnless(type == kByteType && isArray && value.Is(kByteSetType), kErrTypeMismatch);
    Value bytes = Value::Block(kByteType, value.Data());
    bytes.form = Form::Array;
    bytes.Flatten();
    return bytes;
}

void AppendStoredForm(Bytes& out, const Value& value) {
    if (value.form == Form::List) return AppendList(out, value.Body().parts);
    if (value.form == Form::Record) {
        for (const Value& member : value.Body().parts) AppendStoredForm(out, member);
        return;
    }
    if (value.type == kByteSetType) AppendAs<std::uint32_t>(out, value.Data().size());
    AppendBytes(out, value.Data());
}

void AppendValueBlob(Bytes& out, const Value& value) {
    AppendAs(out, value.type);
    AppendAs(out, value.attributes);
    AppendArrayDesc(out, value.IsArray() ? value.Body().dimensions : Dimensions());
    out.insert(out.end(), 2, 0);
    AppendStoredForm(out, value);
}

}  // namespace corl
