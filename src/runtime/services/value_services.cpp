#include "runtime/services/value_services.h"

#include "frame/var_blob.h"
#include "platform/ole_date.h"
#include "platform/scope.h"

namespace corl {
namespace {

Argument& ArgumentAt(Interpreter& interpreter, const void* handle, int index) {
    ArgumentTable* table = interpreter.FindArgumentTable(handle);
    FailUnless(table && index >= 0 && static_cast<std::size_t>(index) < table->count, kErrBadRequest);
    return table->slots[index];
}

ValueData PartOf(TypeCode type, ByteView stored) {
    if (type == kByteSetType) stored = stored.subspan(std::min(stored.size(), sizeof(std::uint32_t)));
    return {stored.data(), static_cast<int>(stored.size())};
}

// A date is brought into the range of dates.
void BringIntoRange(Value& value) {
    if (value.Is(kDateTimeType)) StoreAs(value.scalar, MakeDateTime(value.As<double>()));
}

// Hands the program a command's value.
[[gnu::always_inline]] inline void Deliver(ResultBuffer& result, Value value) {
    result.bytes.SetEmpty();
    result.quick = Quick::kNothing;
    result.value.Swap(value);
    BringIntoRange(result.value);
}

}  // namespace

Value ValueOfRecord(TypeSystem& types, const ValueRecord& record) try {
    return types.FromRecord(record);
} catch (const DamagedData&) {
    Fail(kErrBadRequest);
}

int GetArgCount(Interpreter& interpreter, const void* arguments) {
    const ArgumentTable* table = interpreter.FindArgumentTable(arguments);
    return table ? table->count : 0;
}

// Commands ask for arguments that are not there as a matter of course, so that costs no exception.
int GetArg(Interpreter& interpreter, int index, ArgRequest& request) {
    if (index >= GetArgCount(interpreter, request.arguments)) return kErrBadRequest;
    Argument& argument = ArgumentAt(interpreter, request.arguments, index);
    request.value = RecordOf(argument.value, argument.packed);
    return 0;
}

namespace {
int SetTextDirectly(void* result, std::string_view text);
void SetScalarDirectly(void* result, TypeCode type, std::uint64_t bits);
}  // namespace

int SetResultDirectly(void* result, const ValueRecord* value) {
    // A number, logical, date or text that is no array is handed over as the command would hand it over as itself,
    // which makes of it the value that its record makes: a number of the bits that the record holds of its type.
    if (result && value && !value->isArray) [[likely]] {
        const TypeCode type = value->type;
        const bool isScalar = IsNumericType(type) || type == kLogicalType || type == kDateTimeType;
        if (const int size = isScalar ? TypeDataSize(type) : 0; size > 0 && value->size >= 0) {
            std::uint64_t bits = 0;
            if (value->data) std::memcpy(&bits, value->data, std::min(size, value->size));
            if (ShortText* room = static_cast<ResultBuffer*>(result)->shortText) room->Forget();
            SetScalarDirectly(result, type, bits);
            return 0;
        }
        if (type == kTextType && value->size >= 0) {
            const char* const chars = static_cast<const char*>(value->data);
            return SetTextDirectly(result, UpToNul(chars ? std::string_view(chars, value->size) : std::string_view()));
        }
    }
    CRunContext& run = CurrentRun();
    return ServiceReply(run, [&] {
        SetResult(run.image.types, static_cast<ResultBuffer*>(result), value);
        return 0;
    });
}

// A command's text up to its first NUL. Most are short, and are looked at here.
std::string_view UpToNul(std::string_view text) {
    if (text.size() > kFewBytes) return TextUpToNul(AsBytes(text));
    std::size_t size = 0;
    while (size < text.size() && text[size] != '\0') ++size;
    return text.substr(0, size);
}

Value ValueOfScalar(TypeCode type, std::uint64_t bits) {
    Value value = Value::Scalar(type, BytesOf(bits));
    BringIntoRange(value);
    return value;
}

namespace {

// As SetResult does with the text and its NUL; what is beyond a NUL within it is lost on either road. A short text
// goes into the room that the caller gave, copied as it is looked at.
int SetTextDirectly(void* result, std::string_view text) try {
    if (!result) return 0;
    ResultBuffer& buffer = *static_cast<ResultBuffer*>(result);
    if (IntoShortText(text, buffer.shortText)) {
        buffer.bytes.SetEmpty();
        buffer.quick = Quick::kNothing;
        if (!buffer.value.IsNone()) buffer.value.Clear();
        return 0;
    }
    Deliver(buffer, Value::Text(UpToNul(text)));
    return 0;
} catch (...) {
    return kErrUndefined;
}

// The value that a result held before, which a later one replaces.
[[gnu::noinline]] void Replaced(Value& value) { value.Clear(); }

// A scalar that is made a value.
[[gnu::noinline]] void DeliverScalar(ResultBuffer& buffer, TypeCode type, std::uint64_t bits) {
    buffer.quick = Quick::kNothing;
    if (buffer.value.HasBody()) [[unlikely]]
        buffer.value.Clear();
    buffer.value.Restore(ValueOfScalar(type, bits));
}

// A value of a system type of at most 8 bytes, which cannot fail to be one. Where the caller takes a quick form, one
// that has it is left as that, as the caller would make it of the value.
void SetScalarDirectly(void* result, TypeCode type, std::uint64_t bits) {
    if (!result) return;
    ResultBuffer& buffer = *static_cast<ResultBuffer*>(result);
    buffer.bytes.SetEmpty();
    if (!buffer.takesQuick) return DeliverScalar(buffer, type, bits);
    const Quick quick = QuickOfScalar(type, bits);
    if (quick.Is(Quick::kSpilled)) return DeliverScalar(buffer, type, bits);
    if (!buffer.value.IsNone() || buffer.value.HasBody()) [[unlikely]]
        Replaced(buffer.value);
    buffer.quick = quick;
}

// An element of a text or byte set array result, as its packed form reads: a text up to its first NUL.
ByteView ElementAt(const ArrayElements& elements, std::size_t index) {
    const ByteView bytes = elements.at(elements.first, index);
    return elements.type == kTextType ? AsBytes(UpToNul(AsChars(bytes))) : bytes;
}

// The array that the elements of a result make, as service 11 makes it of their packed form: of one dimension.
Value ArrayOf(const ArrayElements& elements) {
    Value array = Value::EmptyArray(elements.type);
    ValueBody& body = array.OwnBody();
    body.dimensions.assign(1, elements.count);
    if (!elements.at) {
        const ByteView numbers = ViewBytes(elements.first, elements.count * TypeDataSize(elements.type));
        body.bytes.assign(numbers.begin(), numbers.end());
        return array;
    }
    body.parts.reserve(elements.count);
    for (std::size_t i = 0; i < elements.count; ++i)
        body.parts.push_back(elements.type == kTextType ? Value::Text(AsChars(ElementAt(elements, i)))
                                                        : Value::Block(kByteSetType, ElementAt(elements, i)));
    return array;
}

// The same stored into an array of the elements' type that its variable holds alone, where it lies, so that the
// room of the array and of its elements is used again; false, having changed nothing, for any other.
bool StoredWhereItLies(Value& array, const ArrayElements& elements) {
    if (!array.IsArray() || array.type != elements.type || array.Body().owners != 1) return false;
    ValueBody& body = array.OwnBody();
    if (!elements.at) {
        const ByteView numbers = ViewBytes(elements.first, elements.count * TypeDataSize(elements.type));
        body.bytes.assign(numbers.begin(), numbers.end());
    } else {
        const std::span<Value> parts = body.parts.Resized(elements.count);
        for (std::size_t i = 0; i < elements.count; ++i) StoreBlock(parts[i], elements.type, ElementAt(elements, i));
    }
    body.dimensions.assign(1, elements.count);
    return true;
}

// As SetResult does with the elements packed. Where the caller copies the result into an array that can take them
// where it lies, they are stored there, and the result shares that array, which the copy then leaves as it is.
int SetElementsDirectly(void* result, const ArrayElements& elements) try {
    if (!result) return 0;
    ResultBuffer& buffer = *static_cast<ResultBuffer*>(result);
    buffer.bytes.SetEmpty();
    buffer.value = {};
    buffer.quick = Quick::kNothing;
    if (buffer.shortText) buffer.shortText->Forget();
    if (buffer.arrayInto && StoredWhereItLies(*buffer.arrayInto, elements)) {
        buffer.value = *buffer.arrayInto;
        buffer.value.attributes = 0;
        return 0;
    }
    buffer.value = ArrayOf(elements);
    return 0;
} catch (...) {
    return kErrUndefined;
}

}  // namespace

const DirectServices kDirectServices{
    SetResultDirectly,
    SetTextDirectly,
    SetScalarDirectly,
    SetElementsDirectly,
};

void GetArgDesignation(Interpreter& interpreter, int index, DesignationRequest& request) {
    const Value& source = ArgumentAt(interpreter, request.arguments, index).source;
    FailUnless(!source.IsNone(), kErrArgumentNotContainer);
    request.designation = PartOf(kReferenceType, source.Data());
}

void GetArgReference(Interpreter& interpreter, int index, VarRefRequest& request) {
    Argument& argument = ArgumentAt(interpreter, request.arguments, index);
    FailUnless(argument.isByReference, kErrArgumentNotReference);
    argument.packed.clear();
    AppendArrayDesc(argument.packed, argument.container.dimensions);
    request.type = argument.container.type;
    request.dimensions = argument.packed.data();
    request.flags = argument.container.attributes;
}

void GetTypeMember(CRunContext& run, int index, PartRequest& request) try {
    const Frame* call = run.interpreter.TopCall();
    const TypeCode type = QualifyTypeCode(call ? call->entry.runningLibrary - 1 : -1, request.type);
    const DataTypeDesc* description = run.image.GetLibDataType(type);
    FailUnless(description && !run.image.types.IsUnitType(type), kErrBadRequest);
    FailUnless(index >= 0 && index < description->memberCount, kErrPastLastMember);

    ByteReader reader(ViewBytes(request.value.data, request.value.size));
    for (const VariableRecord& member : run.image.types.LayoutOf(type).members) {
        const ByteView rest = reader.Rest();
        run.image.types.ReadStoredForm(reader, member.type, member.dimensions);
        if (index-- > 0) continue;
        request.value =
            PartOf(member.dimensions.empty() ? member.type : kNoType, rest.first(rest.size() - reader.Remaining()));
        return;
    }
} catch (const DamagedData&) {
    Fail(kErrBadRequest);
}

void GetArrayElement(int index, PartRequest& request) try {
    const TypeClass typeClass = TypeCodeClass(request.type);
    FailUnless((typeClass == TypeClass::System || typeClass == TypeClass::Library) && request.value.data && index >= 0,
               kErrBadRequest);
    const ByteView array = ViewBytes(request.value.data, request.value.size);
    const int size = TypeDataSize(request.type);
    FailUnless(IsReferenceType(request.type) || index < ElementCountOf(request.type, array), kErrBadRequest);
    request.value = PartOf(request.type, size > 0 ? array.subspan(index * size, size) : VarBlobElementAt(array, index));
} catch (const DamagedData&) {
    Fail(kErrNoSuchElement);
}

int GetElementCount(TypeCode type, const ValueData* value) {
    return value ? Guarded(-1, [&] { return ElementCountOf(type, ViewBytes(value->data, value->size)); }) : -1;
}

void SetResult(TypeSystem& types, ResultBuffer* result, const ValueRecord* record) {
    if (!result) return;
    result->bytes.SetEmpty();
    result->value = {};
    result->quick = Quick::kNothing;
    if (result->shortText) result->shortText->Forget();
    if (!record || record->type == kNoType) return;
    FailUnless(record->type != kAnyType && record->type != kReferenceType, kErrBadRequest);
    Deliver(*result, ValueOfRecord(types, *record));
}

void StoreValue(CRunContext& run, const void* designation, const StoreRequest& value) {
    FailUnless(value.type != kNoType && value.type != kAnyType, kErrBadRequest);
    Value target = run.interpreter.DesignationAt(designation);
    run.interpreter.StoreContainer(target, value.type == kReferenceType ? run.interpreter.DesignationAt(value.data)
                                                                        : ValueOfRecord(run.image.types, value));
}

void AdjustNumber(Interpreter& interpreter, const void* designation, int amount, bool adds) {
    Value target = interpreter.DesignationAt(designation);
    const Value old = interpreter.ReadContainer(target);
    FailUnless(old.IsNumber(), kErrNotPlainNumber);
    if (old.type == kFloatType || old.type == kDoubleType) {
        const double base = !adds ? 0 : old.type == kFloatType ? old.As<float>() : old.As<double>();
        interpreter.StoreContainer(target, Value::Of(kDoubleType, base + amount));
    } else {
        const std::uint64_t base = adds ? NumberAsLong(old.type, old.scalar) : 0;
        interpreter.StoreContainer(target, Value::Of(kLongType, base + amount));
    }
}

void ConvertNumber(ConvertRequest& request) {
    FailUnless(IsNumericType(request.from) && IsNumericType(request.to) && request.source, kErrBadRequest);
    ConvertNumber(request.from, request.to, request.source, request.result);
}

bool MakeReference(CRunContext& run, const void* variable, const void* target) {
    const Value designation = run.interpreter.DesignationAt(variable);
    if (designation.Data()[kItemsOffset] != kEndOfItems) return false;
    Anchor anchor = designation.Body().anchor;
    if (!anchor.variable) anchor = run.interpreter.FindVariable(LoadAs<Id>(&designation.Data()[1]));
    if (!anchor.variable || !anchor.IsLive() || anchor.variable->IsArray()) return false;

    Value& referrer = *anchor.variable;
    const TypeCode type = referrer.form == Form::Reference ? referrer.Body().referredType : referrer.type;
    if (type == kNoType) return false;
    if (!target) {
        referrer = run.image.types.MakeInitialValue(type);
        return true;
    }
    Value reference = run.interpreter.DesignationAt(target);
    if (run.interpreter.ReadContainer(reference).type != type) return false;
    reference.OwnBody().referredType = type;
    referrer = std::move(reference);
    return true;
}

}  // namespace corl
