// How a support library describes itself. Texts are GBK; a "list" is texts one after another, closed by an empty one.
#pragma once

#include "corl/base.h"

namespace corl {

enum ArgFlag : std::uint32_t {
    kArgHasDefault = 0x1,
    kArgOptional = 0x2,
    kArgVariable = 0x4,
    kArgArrayVariable = 0x8,
    kArgAnyVariable = 0x10,  // a variable, array or not
    kArgArray = 0x20,
    kArgArrayOrNot = 0x40,
    kArgReferrer = 0x80,     // the variable itself, even when it refers to another
    kArgGivesValue = 0x100,  // of an expression: it gives a value rather than a condition
};

struct ArgDesc {
    const char* name;
    const char* explanation;
    std::uint32_t designWord;
    TypeCode type;  // below 0x10000: a type of the describing library
    std::int32_t defaultValue;
    std::uint32_t flags;
};
CORL_SIZE(ArgDesc, 24);
CORL_OFFSET(ArgDesc, type, 12);

enum CommandFlag : std::uint16_t {
    kCommandHidden = 0x4,
    kCommandDebugOnly = 0x10,  // skipped in a release run when it has no result
    kCommandRepeatsLast = 0x20,
    kCommandArrayResult = 0x40,
    kCommandPerRecord = 0x200,  // a database command that an expression calls anew for each record
    kCommandLocking = 0x400,
};

inline constexpr std::uint16_t kMethodCategory = 0xFFFF;
inline constexpr std::uint16_t kDatabaseCategory = 19;

// The commands that the interpreter or the development environment treats specially.
// clang-format off
enum class BuiltIn : std::uint16_t {
    None, IfElse, If, Switch, While, WhileEnd, Do, DoEnd, For, ForEnd, Counter, CounterEnd, Continue, Break, Return,
    End, Negate, Multiply, Divide, DivideWhole, Remainder, Add, Subtract, Equal, NotEqual, Less, Greater, LessOrEqual,
    GreaterOrEqual, Like, And, Or, Assign, Redim, SubAddress, Run, Not, DbErrorCode, DbErrorText, DbReplace,
    AssignMany, PlayMp3,
};
// clang-format on
static_assert(static_cast<int>(BuiltIn::PlayMp3) == 0x29);

struct CommandDesc {
    const char* name;
    const char* englishName;
    const char* explanation;
    std::uint16_t category;  // counted from 1, or kMethodCategory
    std::uint16_t flags;
    TypeCode resultType;
    BuiltIn kind;
    std::uint16_t level;
    std::uint32_t designWord;
    std::int32_t argCount;
    const ArgDesc* args;
};
CORL_SIZE(CommandDesc, 36);
CORL_OFFSET(CommandDesc, resultType, 16);
CORL_OFFSET(CommandDesc, argCount, 28);

enum class PropertyType : std::uint16_t {
    Int = 1001,
    Double,
    Logical,
    DateTime,
    Text,
    Choice,
    TextChoice,
    EditableTextChoice,
    Picture,
    Icon,
    MousePointer,
    Sound,
    Font,
    Colour,
    ColourOrTransparent,
    FileName,
    BackColour,
    DataSource,
    DataProvider,
    DataColumn,
    ConnectText,
    SqlText,
    Dialog = 0xFFFF,  // edited by the unit's own dialog
};

enum PropertyFlag : std::uint16_t {
    kPropertyIndented = 0x1,
    kPropertyEndsGroup = 0x2,
    kPropertyReadOnly = 0x4,
    kPropertyRunTimeOnly = 0x8,
};

struct PropertyDesc {
    const char* name;
    const char* englishName;
    const char* explanation;
    PropertyType type;
    std::uint16_t flags;
    const char* items;  // a list: the choices, or the texts for a file dialog
};
CORL_SIZE(PropertyDesc, 20);
CORL_OFFSET(PropertyDesc, items, 16);

inline constexpr std::uint32_t kEventArgLogical = 0x1;

struct EventArgDesc {
    const char* name;
    const char* explanation;
    std::uint32_t flags;
};
CORL_SIZE(EventArgDesc, 12);

enum EventFlag : std::uint32_t { kEventAnswersInt = 0x8, kEventAnswersLogical = 0x10 };

struct EventDesc {
    const char* name;
    const char* explanation;
    std::uint32_t flags;
    std::int32_t argCount;
    const EventArgDesc* args;
};
CORL_SIZE(EventDesc, 20);

inline constexpr std::uint32_t kMemberHasDefault = 0x1;

struct MemberDesc {
    TypeCode type;
    const std::uint8_t* dimensions;  // an array descriptor, or null
    const char* name;
    const char* englishName;
    const char* explanation;
    std::uint32_t flags;
    std::intptr_t defaultValue;  // a number, or the address of a text
};
CORL_SIZE(MemberDesc, 28);
CORL_OFFSET(MemberDesc, defaultValue, 24);

enum TypeState : std::uint32_t {
    kTypeHidden = 0x1,
    kTypeMenu = 0x4,
    kTypeReport = 0x8,
    kTypeWindow = 0x10,
    kTypeReportUnit = 0x20,
    kTypeUnit = 0x40,
    kTypeContainer = 0x80,
    kTypeTab = 0x100,
    kTypeComboBox = 0x200,
    kTypeRadioBox = 0x400,
    kTypeButton = 0x800,
    kTypeCheckBox = 0x1000,
    kTypeLabel = 0x2000,
    kTypeGroupBox = 0x4000,
    kTypeNonVisual = 0x8000,
    kTypeNoFocus = 0x10000,
    kTypeNoTabStop = 0x20000,
    kTypeDataProvider = 0x40000,
    kTypeDataSource = 0x80000,
};

// Answers the function that performs an operation (a UnitOperation), or null.
using UnitInterfaceFunc = void*(CORL_CALL*)(int operation);

struct DataTypeDesc {
    const char* name;
    const char* englishName;
    const char* explanation;
    std::uint16_t fixedWords[4];
    std::uint32_t reserved[2];
    std::int32_t methodCount;
    const std::int32_t* methods;  // command indexes
    std::uint32_t state;
    std::uint16_t fixedTail[2];
    std::uint32_t toolboxBitmap;
    std::int32_t eventCount;
    const EventDesc* events;
    std::int32_t propertyCount;
    const PropertyDesc* properties;
    UnitInterfaceFunc unitInterface;
    std::int32_t memberCount;
    const MemberDesc* members;
};
CORL_SIZE(DataTypeDesc, 76);
CORL_OFFSET(DataTypeDesc, methodCount, 28);
CORL_OFFSET(DataTypeDesc, toolboxBitmap, 44);
CORL_OFFSET(DataTypeDesc, unitInterface, 64);

enum class ConstantKind : std::uint16_t { Number = 1, Logical, Text };

struct ConstantDesc {
    const char* name;
    const char* englishName;
    const char* explanation;
    std::uint16_t layout;  // 1
    ConstantKind kind;
    const char* text;
    std::uint32_t reserved;
    double number;
};
CORL_SIZE(ConstantDesc, 32);
CORL_OFFSET(ConstantDesc, number, 24);

// What a host tells a library through its notify function.
enum LibNotice : int {
    kNoticeHostCallback = 1,  // p1: the HostFunc
    kNoticeIgnored = 2,
    kNoticePreTranslate = 3,  // p1: one of the library's unit objects, p2: the MSG; non-zero when handled
};

using HostFunc = int(CORL_CALL*)(int code, Word p1, Word p2);
using NotifyFunc = int(CORL_CALL*)(int code, Word p1, Word p2);

// Answers 0, a positive run-time error, or -n for text n of the library's error texts.
using ExecuteFunc = int(CORL_CALL*)(int command, void* arguments, void* result);

inline constexpr std::uint32_t kLibInfFormat = 20000101;
inline constexpr std::uint32_t kLibDeclarationOnly = 0x4;

struct LibInf {
    std::uint32_t format;
    const char* identifier;
    std::int32_t majorVersion, minorVersion, buildNumber;
    std::int32_t systemMajor, systemMinor;
    std::int32_t coreMajor, coreMinor;
    const char* name;
    std::int32_t language;
    const char* explanation;
    std::uint32_t state;
    const char *author, *postalCode, *address, *telephone, *fax, *email, *homePage, *other;
    std::int32_t dataTypeCount;
    const DataTypeDesc* dataTypes;
    std::int32_t categoryCount;
    const char* categories;  // a list
    std::int32_t commandCount;
    const CommandDesc* commands;
    NotifyFunc notify;
    ExecuteFunc execute;
    int(CORL_CALL* reservedEntry)(Word);
    Word reserved[3];
    std::int32_t constantCount;
    const ConstantDesc* constants;
    Word reservedTail;
    const char* errorTexts;  // a list
};
CORL_SIZE(LibInf, 148);
CORL_OFFSET(LibInf, dataTypeCount, 21 * 4);
CORL_OFFSET(LibInf, notify, 27 * 4);
CORL_OFFSET(LibInf, constantCount, 33 * 4);

// Every support library exports this.
CORL_EXPORT const LibInf* GetLibInf();

}  // namespace corl
