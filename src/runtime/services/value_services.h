// The services through which commands read their arguments and change the program's containers.
// Each fails by throwing RunFailure.
#pragma once

#include "frame/command_values.h"
#include "runtime/run_context.h"

namespace corl {

int GetArgCount(Interpreter& interpreter, const void* arguments);
int GetArg(Interpreter& interpreter, int index, ArgRequest& request);
void GetArgDesignation(Interpreter& interpreter, int index, DesignationRequest& request);
void GetArgReference(Interpreter& interpreter, int index, VarRefRequest& request);

void GetTypeMember(CRunContext& run, int index, PartRequest& request);
void GetArrayElement(int index, PartRequest& request);
int GetElementCount(TypeCode type, const ValueData* value);

void SetResult(TypeSystem& types, ResultBuffer* result, const ValueRecord* record);
void StoreValue(CRunContext& run, const void* designation, const StoreRequest& value);
// Sets a number container to an amount, or adds the amount to it.
void AdjustNumber(Interpreter& interpreter, const void* designation, int amount, bool adds);
void ConvertNumber(ConvertRequest& request);
bool MakeReference(CRunContext& run, const void* variable, const void* target);

int GetArraySize(Interpreter& interpreter, const void* designation);
// The number of members of a container's value, or -1 for one that is no array.
int MemberCount(const Value& value);
void GetDimSize(Interpreter& interpreter, DimSizeRequest& request);
void RedimArray(CRunContext& run, const RedimRequest& request);
void CopyArray(CRunContext& run, const ArrayOpRequest& request);
void AddMembers(CRunContext& run, const ArrayOpRequest& request);
void RemoveMembers(Interpreter& interpreter, RemoveMembersRequest& request);
void ClearArray(Interpreter& interpreter, const void* designation);
// The same edits of an array variable found already.
void CopyMembersInto(TypeSystem& types, Value& variable, const ValueRecord& source);
// The same from an array that a command gave, which is as its packed form reads back.
void CopyMembersInto(Value& variable, Value array);
void AddMembersTo(TypeSystem& types, Value& variable, int position, const ValueRecord& members);
// The same for a number or logical, which its view would read back as.
void AddMemberTo(Value& variable, int position, const Value& member);
int RemoveMembersFrom(Value& variable, int position, int count);
void ClearMembers(Value& variable);
void SortArray(Interpreter& interpreter, const void* designation, bool ascending);

// A command's value as one of the run's; what is no value of its type is a bad request.
Value ValueOfRecord(TypeSystem& types, const ValueRecord& record);

// The reply that a service gives for what its work threw.
template <class Work>
int ServiceReply(CRunContext& run, Work work) try {
    return work();
} catch (const RunFailure& failure) {
    return failure.code == RunFailure::kRecorded ? run.errors.TakeFirstCode() : failure.code;
} catch (...) {
    return kErrUndefined;
}

// A command's result as service 11 takes it: a text up to its first NUL, and a scalar of a system type of at most 8
// bytes, as its quick form where it has one (otherwise kSpilled) or as a value, a date brought into the range of
// dates. A text that fits is copied into the room, if one is given; false where it is not.
std::string_view UpToNul(std::string_view text);
Value ValueOfScalar(TypeCode type, std::uint64_t bits);

[[gnu::always_inline]] inline bool IntoShortText(std::string_view text, ShortText* room) {
    if (!room || text.size() > ShortText::kMost) return false;
    std::size_t size = 0;
    for (; size < text.size() && text[size] != '\0'; ++size) room->chars[size] = text[size];
    room->size = size;
    return true;
}

[[gnu::always_inline]] inline Quick QuickOfScalar(TypeCode type, std::uint64_t bits) {
    return type == kIntType       ? Quick(Quick::kInt, static_cast<std::int32_t>(bits))
           : type == kLogicalType ? Quick(Quick::kLogical, static_cast<std::int16_t>(bits))
           : type == kDoubleType  ? Quick::Of(Form::Double, &bits)
           : type == kShortType   ? Quick(Quick::kShort, static_cast<std::int16_t>(bits))
           : type == kByteType    ? Quick(Quick::kByte, static_cast<std::uint8_t>(bits))
                                  : Quick(Quick::kSpilled);
}

// Service 11 as the interpreter hands it to the commands of this library, which read their arguments from views.
int SetResultDirectly(void* result, const ValueRecord* value);
extern const DirectServices kDirectServices;

}  // namespace corl
