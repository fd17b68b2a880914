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

// Service 11 as the interpreter hands it to the commands of this library, which read their arguments from views.
int SetResultDirectly(void* result, const ValueRecord* value);
extern const DirectServices kDirectServices;

}  // namespace corl
