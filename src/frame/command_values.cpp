/*
 * Implements how command values are read, packed and handed back. AnyValue turns a viewed argument
 * into units or texts, PackArray builds owned arrays from vectors, and Call fetches arguments from
 * the host and returns results either through the host or through the direct services. Texts read
 * as views still lie in the argument's bytes, while OwnedValue holds bytes of its own.
 */
#include "frame/command_values.h"

#include "frame/conversions.h"
#include "frame/var_blob.h"

namespace corl {

std::optional<UnitRef> AnyValue::AsUnit() const {
    // The size must match exactly, so an empty or cut-off value yields nothing and is never loaded
    // as a reference.
    if (TypeCodeClass(type) == TypeClass::System || isArray || AsBytes().size() != sizeof(UnitRef)) return std::nullopt;
    return LoadAs<UnitRef>(data);
}

// A text without its NUL, which ends it at the first NUL there is; or none, which is empty.
std::string_view AnyValue::TextApart() const {
    if (!Is(kTextType)) return "";
    return TextUpToNul(AsBytes());
}

std::optional<std::string> AnyValue::ToText() const {
    if (Is(kTextType)) return std::string(AsText());
    if (Is(kLogicalType)) return BoolToText(AsBool());
    if (Is(kDateTimeType)) return DateTimeToText(AsDate());
    // NumberToText is given the bare data pointer, so a number without data is turned away first
    // and gives nullopt.
    if (IsNumber() && HasData()) return NumberToText(type, data);
    return std::nullopt;
}

std::vector<std::string_view> AnyValue::AsTexts() const {
    if (type != kTextType) return {};
    if (!isArray) return {AsText()};
    // The elements are views into this value's bytes, so they must not outlive them.
    std::vector<std::string_view> texts(VarBlobGetCount(AsBytes()));
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = TextUpToNul(VarBlobElementAt(AsBytes(), i));
    return texts;
}

OwnedValue OwnedValue::Text(std::string_view text) {
    OwnedValue value{kTextType};
    // One byte more than the text, for the NUL: "abc" takes 4.
    value.bytes.reserve(text.size() + 1);
    AppendTextWithNul(value.bytes, text);
    return value;
}

OwnedValue PackArray(const std::vector<std::string>& texts) {
    // The temporary vector holds only views; it lasts until the call returns, and the strings stay
    // with the caller.
    return PackArray(std::vector<std::string_view>(texts.begin(), texts.end()));
}

OwnedValue PackArray(const std::vector<std::string_view>& texts) {
    VarBlobWriter list;
    for (const std::string_view text : texts) list.AppendText(text);
    return {kTextType, list.Finish(), true};
}

OwnedValue PackArray(const std::vector<Bytes>& byteSets) {
    return PackArray(std::vector<ByteView>(byteSets.begin(), byteSets.end()));
}

OwnedValue PackArray(const std::vector<ByteView>& byteSets) {
    VarBlobWriter list;
    for (const ByteView bytes : byteSets) list.AppendByteSet(bytes);
    return {kByteSetType, list.Finish(), true};
}

OwnedValue PackArray(const std::vector<int>& numbers) { return {kIntType, ToBytes(ElementBytes(numbers)), true}; }

VarRefRequest Variable::Describe() const {
    VarRefRequest request{arguments};
    RequireService(SvcGetArgReference, index, &request);
    return request;
}

AnyValue Call::FromHost(int index) const {
    ArgRequest request{arguments_};
    NotifySys(SvcGetArg, index, &request);  // a refused request reads as an omitted argument
    return {request.value};
}

void Call::Return(const ValueRecord& value) {
    if (!direct_) return RequireService(SvcSetResult, result_, &value);
    // A nonzero status becomes a CommandFailure, which leaves the command's body at once and is
    // turned back into a status by Guarded.
    if (const int status = direct_->setResult(result_, &value)) throw CommandFailure(status);
}

void Call::Refused(int status) { throw CommandFailure(status); }

// The host's road takes a text with its NUL.
void Call::ReturnThroughHost(std::string_view text) {
    const std::string copy(text);
    // The size is counted up to the first NUL and includes it: a text of "ab", NUL, "cd" is
    // returned as "ab" with size 3. The copy supplies the NUL that a view may lack, and lives
    // until Return is done.
    Return({kTextType, false, copy.c_str(), static_cast<int>(std::strlen(copy.c_str())) + 1});
}

AnyNumber Parameter<AnyNumber>::Read(const AnyValue& value) {
    if (value.type == kIntType && !value.isArray && value.data && value.size >= 4) [[likely]]  // the most common
        return {kIntType, std::int64_t{LoadAs<std::int32_t>(value.data)}};
    if (value.type == kFloatType && value.size >= 4) return {kFloatType, LoadAs<float>(value.data)};
    // Other numbers except doubles go through a 64-bit integer, which keeps large values exact
    // where a double would round them, and they keep their own type.
    if (value.IsNumber() && value.type != kDoubleType) return {value.type, value.AsLong()};
    return {kDoubleType, value.AsDouble()};
}

}  // namespace corl
