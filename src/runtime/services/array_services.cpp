/*
 * Carries out the array services on the interpreter's values: counting, resizing, filling,
 * inserting, removing, clearing and sorting. Numbers lie packed in a body's bytes and members of a
 * list in its parts, so insertion and removal have a branch for either store. The edits find their
 * target through ArrayVariable and change it in place or put a new array there with Replace, while
 * sizes and sorting go through ReadContainer and are not held to whole variables. Positions count
 * from 1, and an insertion or removal that changes anything leaves one dimension.
 */
#include <algorithm>
#include <cstring>

#include "runtime/services/value_services.h"

namespace corl {
namespace {

Value Read(Interpreter& interpreter, const void* designation) {
    Value container = interpreter.DesignationAt(designation);
    return interpreter.ReadContainer(container);
}

// Only a whole variable can change its dimensions.
Value& ArrayVariable(Interpreter& interpreter, const void* address, int ifNoVariable = kErrArrayRequired,
                     int ifNoArray = kErrArrayRequired) {
    Value designation = interpreter.DesignationAt(address);
    Value* variable = interpreter.FollowReferenceChain(designation);
    FailUnless(variable, ifNoVariable);
    // A designation that goes on past the variable names a part of it, and is turned down here.
    FailUnless(designation.Data()[kItemsOffset] == kEndOfItems, kErrMemberArrayFixed);
    FailUnless(variable->IsArray(), ifNoArray);
    return *variable;
}

// The attributes belong to the variable and not to the array put into it, so they are carried over
// before the old value goes.
void Replace(Value& variable, Value array) {
    array.attributes = variable.attributes;
    variable = std::move(array);
}

// A negative size counts as 0, and an array without elements gets a single dimension of 0: sizes 3
// and -2 become 3 and 0, and then just 0.
Dimensions DimensionsAskedFor(const std::uint8_t* descriptor) {
    Dimensions dimensions = ReadArrayDescAt(descriptor);
    for (std::uint32_t& size : dimensions) size = std::max<std::int32_t>(size, 0);
    return ArrayDescElementCount(dimensions) == 0 ? Dimensions{0} : dimensions;
}

// What a value adds to an array of a type: an array of that type, or one member.
Value MembersFor(TypeCode type, Value value) {
    // A byte set joins a numeric array as an array of its bytes, while an array of bytes joins a
    // byte set array as one single member.
    const bool isArray = value.Is(kByteSetType) ? IsNumericType(type)
                                                : value.IsArray() && !(type == kByteSetType && value.type == kByteType);
    if (isArray && value.Is(kByteSetType)) value = ConvertValueForContainer(kByteType, true, std::move(value));
    FailUnless(type != kByteSetType || value.type == kByteSetType || value.type == kByteType, kErrTypeMismatch);
    return ConvertValueForContainer(type, isArray, std::move(value));
}

// After an edit that leaves an array `count` elements: one dimension of them.
void Flattened(ValueBody& body, std::size_t count) {
    if (body.dimensions.size() == 1) [[likely]]
        body.dimensions[0] = static_cast<std::uint32_t>(count);
    else
        body.dimensions.assign(1, static_cast<std::uint32_t>(count));
}

// Inserts what MembersFor gives at a position of an array.
void Insert(Value& variable, std::size_t position, const Value& added) {
    // Returning before Flatten leaves the dimensions as they were when nothing is gained.
    if (added.IsArray() && added.ElementCount() == 0) return;
    ValueBody& body = variable.OwnBody();
    if (variable.form == Form::Array) {
        body.bytes.insert(body.bytes.begin() + position * TypeDataSize(variable.type), added.Data().begin(),
                          added.Data().end());
    } else {
        body.parts.insert(position, added.IsArray() ? added.Body().parts.All() : std::span(&added, 1));
    }
    variable.Flatten();
}

// NaNs come last in either direction.
template <class T>
void SortAs(Bytes& bytes, bool ascending) {
    // std::sort needs a strict weak ordering, which < does not give among NaNs, so they are first
    // moved behind last and stay there. Descending, 2, NaN, 1 is split into 2, 1 and NaN, sorted
    // to 1, 2 and reversed to 2, 1, NaN.
    T* const first = reinterpret_cast<T*>(bytes.data());
    T* const last =
        std::partition(first, first + bytes.size() / sizeof(T), [](T number) { return !std::isnan(number); });
    std::sort(first, last);
    if (!ascending) std::reverse(first, last);
}

}  // namespace

// The answer -1 tells a value that is no array from an empty array, which counts 0.
int MemberCount(const Value& value) {
    if (!value.IsArray()) return -1;
    // Most arrays have one dimension, whose size is the count.
    const Dimensions& dimensions = value.Body().dimensions;
    if (dimensions.size() == 1 && dimensions[0] <= kMaxSize) return static_cast<int>(dimensions[0]);
    return static_cast<int>(ArrayDescElementCount(dimensions));
}

int GetArraySize(Interpreter& interpreter, const void* designation) {
    return MemberCount(Read(interpreter, designation));
}

void GetDimSize(Interpreter& interpreter, DimSizeRequest& request) {
    // Set first, so that a read that throws or a dimension out of range leaves 0. Dimensions count
    // from 0 here.
    request.size = 0;
    const Value value = Read(interpreter, request.designation);
    if (value.IsArray() && request.dimension >= 0 && request.dimension < std::ssize(value.Body().dimensions)) {
        request.size = value.Body().dimensions[request.dimension];
    }
}

void RedimArray(CRunContext& run, const RedimRequest& request) {
    Value& variable = ArrayVariable(run.interpreter, request.designation, kErrNoSuchContainer, kErrNotAnArray);
    Value array = run.image.types.MakeInitialValue(variable.type, DimensionsAskedFor(request.dimensions));
    if (request.keep) {
        const ValueBody& old = variable.Body();
        ValueBody& body = array.OwnBody();
        // Members are kept by their place in storage, not by their indexes. Going from 5 members
        // to 3 keeps the first three; going from 3 to 5 leaves the last two at their initial
        // value.
        std::copy_n(old.bytes.begin(), std::min(old.bytes.size(), body.bytes.size()), body.bytes.begin());
        std::copy_n(old.parts.begin(), std::min(old.parts.size(), body.parts.size()), body.parts.begin());
    }
    Replace(variable, std::move(array));
}

void CopyArray(CRunContext& run, const ArrayOpRequest& request) {
    CopyMembersInto(run.image.types, ArrayVariable(run.interpreter, request.designation), request.value);
}

void CopyMembersInto(TypeSystem& types, Value& variable, const ValueRecord& source) {
    CopyMembersInto(variable, ValueOfRecord(types, source));
}

void CopyMembersInto(Value& variable, Value array) {
    // The conversion is done before Replace touches the variable, so one that throws leaves the
    // old members.
    Replace(variable, ConvertValueForContainer(variable.type, true, std::move(array)));
}

void AddMembers(CRunContext& run, const ArrayOpRequest& request) {
    AddMembersTo(run.image.types, ArrayVariable(run.interpreter, request.designation), request.position, request.value);
}

void AddMembersTo(TypeSystem& types, Value& variable, int at, const ValueRecord& members) {
    // Position 1 is the front and count + 1 the end. A position below 1 other than kAtEnd wraps
    // round to a huge unsigned number, which the check then turns down.
    const std::size_t count = variable.ElementCount(), position = at == kAtEnd ? count : at - 1u;
    FailUnless(position <= count, kErrBadRequest);
    const Value added = MembersFor(variable.type, ValueOfRecord(types, members));
    // An empty record adds nothing, except that a single one still becomes a member of a byte set
    // array.
    if (members.size < 1 && (members.isArray || added.type != kByteSetType)) return;
    Insert(variable, position, added);
}

void AddMemberTo(Value& variable, int at, const Value& member) {
    // A number or logical of the array's own type is added as it is, as MembersFor would give it.
    if (member.type != variable.type || variable.form != Form::Array) [[unlikely]] {
        const std::size_t count = variable.ElementCount(), position = at == kAtEnd ? count : at - 1u;
        FailUnless(position <= count, kErrBadRequest);
        return Insert(variable, position, MembersFor(variable.type, member));
    }
    const std::size_t size = TypeDataSize(variable.type), count = variable.Body().bytes.size() / size;
    const std::size_t position = at == kAtEnd ? count : at - 1u;
    FailUnless(position <= count, kErrBadRequest);
    ValueBody& body = variable.OwnBody();
    Bytes& bytes = body.bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(member.scalar[i]);
    // The bytes pushed above are in place for an append and otherwise only make room. With 4-byte
    // members 10, 20, 30 and a new one at 2, position is 1: the 8 bytes from offset 4 move to
    // offset 8, and the new member is written at 4. The pointer is taken after the growth, which
    // may move the buffer.
    if (position < count) {
        std::uint8_t* const at = bytes.data() + position * size;
        std::memmove(at + size, at, (count - position) * size);
        std::memcpy(at, member.scalar, size);
    }
    Flattened(body, count + 1);
}

void RemoveMembers(Interpreter& interpreter, RemoveMembersRequest& request) {
    // Stays 0 if the call below throws.
    request.removed = 0;
    request.removed =
        RemoveMembersFrom(ArrayVariable(interpreter, request.designation), request.position, request.count);
}

int RemoveMembersFrom(Value& variable, int position, int count) {
    // As ElementCount counts them.
    const bool isOfParts = variable.form == Form::List;
    const std::size_t size = isOfParts ? 0 : TypeDataSize(variable.type);
    const std::size_t members = isOfParts  ? variable.Body().parts.size()
                                : size > 0 ? variable.Body().bytes.size() / size
                                           : 0;
    // Position 0 wraps round to a huge number and fails the check, as does any position in an
    // empty array.
    const std::size_t first = position - 1u;
    FailUnless(first < members, kErrBadRequest);
    // With 5 members, position 4 and count 10, first is 3 and 2 members go. A negative count
    // removes none and leaves the dimensions alone.
    const int removed = std::clamp<int>(count, 0, members - first);
    if (removed == 0) return 0;

    ValueBody& body = variable.OwnBody();
    if (isOfParts) {
        body.parts.erase(first, first + removed);
    } else {
        Bytes& bytes = body.bytes;
        const std::size_t from = first * size, to = (first + removed) * size;
        if (to < bytes.size()) std::memmove(bytes.data() + from, bytes.data() + to, bytes.size() - to);
        bytes.resize(bytes.size() - (to - from));
    }
    Flattened(body, members - removed);
    return removed;
}

void ClearArray(Interpreter& interpreter, const void* designation) {
    ClearMembers(ArrayVariable(interpreter, designation));
}

// The type and the attributes of the variable outlast its members.
void ClearMembers(Value& variable) { Replace(variable, Value::EmptyArray(variable.type)); }

void SortArray(Interpreter& interpreter, const void* designation, bool ascending) {
    Value container = interpreter.DesignationAt(designation);
    Value array = interpreter.ReadContainer(container);
    // Anything but an array of numbers is left as it is, without an error.
    if (!array.IsArray() || !IsNumericType(array.type)) return;
    Bytes& bytes = array.OwnBody().bytes;
    switch (array.type) {
    case kByteType: SortAs<std::uint8_t>(bytes, ascending); break;
    case kShortType: SortAs<std::int16_t>(bytes, ascending); break;
    case kIntType: SortAs<std::int32_t>(bytes, ascending); break;
    case kLongType: SortAs<std::int64_t>(bytes, ascending); break;
    case kFloatType: SortAs<float>(bytes, ascending); break;
    default: SortAs<double>(bytes, ascending);
    }
    // The sorting was done on the value that was read, so the container gets the new order only by
    // this store.
    interpreter.StoreContainer(container, std::move(array));
}

}  // namespace corl
