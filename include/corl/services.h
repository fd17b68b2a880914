// What a library asks of its host through the host callback: int (code, p1, p2).
#pragma once

#include "corl/base.h"

namespace corl {

// Beside each service stand p1 and p2. Unless an answer is named, it is 0 or a run-time error.
enum RunServiceCode : int {
    SvcGetImage = 2,       // answers the program image, which is opaque to other libraries
    SvcUnitDestroyed,      // window ID, unit ID
    SvcGetArgCount,        // argument handle; answers the count
    SvcGetArg,             // index, ArgRequest
    SvcGetArgDesignation,  // index, DesignationRequest
    SvcGetTypeMember,      // member index, PartRequest
    SvcGetArrayElement,    // element index, PartRequest
    SvcGetElementCount,    // type, ValueData; answers the count or -1
    SvcGetCallEntry,       // answers the innermost CallStackEntry
    SvcSetResult,          // result handle, ValueRecord
    SvcStoreValue,         // designation, StoreRequest
    SvcAddToNumber,        // designation, int
    SvcSetNumber,          // designation, int
    SvcConvertNumber,      // ConvertRequest
    SvcGetUnitHwnd,        // window ID, unit ID; answers the handle
    SvcRedimArray,         // RedimRequest
    SvcGetCommandLine,     // answers a text
    SvcGetRunDir,          // answers a text
    SvcGetExeName,         // answers a text
    SvcOpenWindow,         // OpenWindowRequest; answers 0 or -1
    SvcGetArraySize,       // designation; answers the count or -1
    SvcGetUnitObject,      // window ID, unit ID; answers the object
    SvcRaiseEvent,         // UnitEventRecord; answers 1 when a handler ran
    SvcBlockEvents,        // answers 0 or -1
    SvcUnblockEvents,
    SvcGetDimSize,    // DimSizeRequest
    SvcCopyArray,     // ArrayOpRequest, without its position
    SvcGetCallValue,  // answers the innermost call's search handle
    SvcSetCallValue,  // search handle
    SvcGetFileFlag,   // file; answers its flag or -1
    SvcAddFile,       // file, flag
    SvcRemoveFile,    // file; answers 1 when it was registered
    SvcCloseAllFiles,
    SvcGetArgReference,  // index, VarRefRequest
    SvcPlayMusic,        // PlayMusicRequest; answers 1 when something plays
    SvcStopMusic,
    SvcGetEventSource,  // UnitRef; answers 1 while a handler runs
    SvcGetUnitType,     // window ID, unit ID; answers the type
    SvcSortArray,       // designation, ascending
    SvcDoEvents,
    SvcAddObject,      // picture
    SvcRemoveObject,   // picture
    SvcHasObject,      // picture; answers 1 when it is registered
    SvcMakeReference,  // designation, designation of the target or 0; answers 1 when made
    SvcAddMembers,     // ArrayOpRequest
    SvcRemoveMembers,  // RemoveMembersRequest
    SvcClearArray,     // designation
    SvcBreak,
    SvcGetProgramIcons,  // ProgramIcons

    // Sent by a window that is shown on behalf of the development environment.
    SvcHostedWindowClosing = 1000,
    SvcHostedWindowDestroyed,
};
static_assert(SvcGetProgramIcons == 50);

// A text's size counts its NUL. A byte set comes without its length word. An array of texts, byte sets or
// records is a packed list: count, size of the last element, one offset for each element, the elements.
struct ValueRecord {
    TypeCode type = kNoType;
    std::int32_t isArray = 0;
    const void* data = nullptr;
    std::int32_t size = 0;
};
CORL_SIZE(ValueRecord, 16);

using StoreRequest = ValueRecord;

struct ValueData {
    const void* data = nullptr;
    std::int32_t size = 0;
};
CORL_SIZE(ValueData, 8);

struct ArgRequest {
    void* arguments = nullptr;
    ValueRecord value{};  // out; kNoType when the argument was omitted
};
CORL_SIZE(ArgRequest, 20);
CORL_OFFSET(ArgRequest, value, 4);

struct DesignationRequest {
    void* arguments = nullptr;
    ValueData designation{};  // out
};
CORL_SIZE(DesignationRequest, 12);

struct PartRequest {
    TypeCode type = kNoType;
    ValueData value{};  // in: the whole; out: the member or element
};
CORL_SIZE(PartRequest, 12);

inline constexpr std::uint16_t kReferenceOmitted = 0x20;

struct VarRefRequest {
    void* arguments = nullptr;
    TypeCode type = kNoType;                   // out: of the container
    const std::uint8_t* dimensions = nullptr;  // out: its array descriptor
    std::uint16_t flags = 0;                   // out
};
CORL_SIZE(VarRefRequest, 16);

struct ConvertRequest {
    TypeCode from = kNoType;
    TypeCode to = kNoType;
    const void* source = nullptr;
    std::uint32_t padding = 0;
    std::uint8_t result[8] = {};
};
CORL_SIZE(ConvertRequest, 24);
CORL_OFFSET(ConvertRequest, result, 16);

struct RedimRequest {
    const void* designation = nullptr;
    const std::uint8_t* dimensions = nullptr;  // their count in a byte, then 32 bits for each
    std::int32_t keep = 0;
};
CORL_SIZE(RedimRequest, 12);

inline constexpr std::int32_t kAtEnd = -1;

struct ArrayOpRequest {
    const void* designation = nullptr;
    ValueRecord value{};
    std::int32_t position = kAtEnd;  // counted from 1
};
CORL_SIZE(ArrayOpRequest, 24);

struct DimSizeRequest {
    const void* designation = nullptr;
    std::int32_t dimension = 0;  // counted from 0
    std::int32_t size = 0;       // out
};
CORL_SIZE(DimSizeRequest, 12);

struct RemoveMembersRequest {
    const void* designation = nullptr;
    std::int32_t position = 0;  // counted from 1
    std::int32_t count = 0;
    std::int32_t removed = 0;  // out
};
CORL_SIZE(RemoveMembersRequest, 16);

struct OpenWindowRequest {
    Id windowId = 0;
    void* owner = nullptr;  // a unit object
    std::int32_t modal = 0;
};
CORL_SIZE(OpenWindowRequest, 12);

struct PlayMusicRequest {
    const void* data = nullptr;
    std::int32_t size = 0;
    std::int32_t loop = 0;
};
CORL_SIZE(PlayMusicRequest, 12);

struct ProgramIcons {
    HICON__* bigIcon = nullptr;
    HICON__* smallIcon = nullptr;
};
CORL_SIZE(ProgramIcons, 8);

struct CallStackEntry {
    Id subId = 0;
    std::int32_t nextOffset = 0;  // while a statement runs: one past its code byte
    void* result = nullptr;       // a buffer (BufferLayout); null when the caller wants no value
    void* frame = nullptr;
    std::int32_t runningLibrary = 0;  // the library's number + 1 while one of its commands runs
    void* loopStack = nullptr;        // a buffer of pairs {offset of the loop's head, its value}
    Word callValue = 0;
    const void* sub = nullptr;
    const void* module = nullptr;
};
CORL_SIZE(CallStackEntry, 36);

// The events that every unit has. A type's own events count from 0.
enum CommonEvent : int {
    kEventLeftDown = -1,
    kEventLeftUp = -2,
    kEventDoubleClick = -3,
    kEventRightDown = -4,
    kEventRightUp = -5,
    kEventMouseMove = -6,
    kEventGotFocus = -7,
    kEventLostFocus = -8,
    kEventKeyDown = -9,
    kEventKeyUp = -10,
    kEventCharacter = -11,
};

inline constexpr int kMaxEventArgs = 5;

struct UnitEventRecord {
    UnitRef unit{};
    std::int32_t eventIndex = 0;
    std::int32_t argCount = 0;
    std::int32_t args[kMaxEventArgs] = {};
    std::int32_t hasResult = 0;  // out
    std::int32_t result = 0;     // out
};
CORL_SIZE(UnitEventRecord, 44);
CORL_OFFSET(UnitEventRecord, hasResult, 36);

}  // namespace corl
