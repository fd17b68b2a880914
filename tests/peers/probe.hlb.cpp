// A second support library, built against the binary interface alone.
#include "../support/probe.h"

#include <iterator>

namespace corl::test {
namespace {

constexpr ArgDesc kValue{"值", "", 0, kAnyType, 0, kArgArrayOrNot | kArgOptional};
constexpr ArgDesc kNumbers[] = {{"动作", "", 0, kIntType, 0, 0}, {"数", "", 0, kIntType, 0, kArgOptional}};
constexpr ArgDesc kVariableAndValues[] = {{"容器", "", 0, kAnyType, 0, kArgAnyVariable}, kValue};

// The last two fields of an entry go together: the count must match the length of the argument
// array, as 2 does for kNumbers, and 0 goes with a null pointer.
constexpr CommandDesc kCommands[kProbeCommandCount] = {
    {"输出", "", "", 1, kCommandRepeatsLast, kNoType, BuiltIn::None, 1, 0, 1, &kValue},
    {"执行", "", "", 1, 0, kNoType, BuiltIn::None, 1, 0, 2, kNumbers},
    {"交值", "", "", 1, kCommandRepeatsLast, kAnyType, BuiltIn::None, 1, 0, 1, &kValue},
    {"交容器", "", "", 1, kCommandRepeatsLast, kAnyType, BuiltIn::None, 1, 0, 2, kVariableAndValues},
    {"取号", "", "", kMethodCategory, 0, kIntType, BuiltIn::None, 1, 0, 0, nullptr},
};
constexpr std::int32_t kMethods[] = {kProbeMethod};

constexpr std::uint8_t kTwo[] = {1, 2, 0, 0, 0};
constexpr MemberDesc kMembers[] = {
    {kShortType, nullptr, "号", "", "", kMemberHasDefault, 7},
    {kByteSetType, nullptr, "数据", "", "", 0, 0},
    {kTextType, kTwo, "名字", "", "", 0, 0},
};

// The braces zero each field first, so only those that differ from zero or null are set here.
constexpr DataTypeDesc kRecord = [] {
    DataTypeDesc type{};
    type.name = "记录";
    type.methodCount = std::size(kMethods);
    type.methods = kMethods;
    type.memberCount = std::size(kMembers);
    type.members = kMembers;
    return type;
}();

constexpr ConstantDesc kConstants[] = {{"是", nullptr, "", 1, ConstantKind::Logical, nullptr, 0, 1}};

// The one object that both sides share: Notify stores the host's function in it, Execute calls
// through it, and GetLink hands out its address.
ProbeLink link;

int CORL_CALL Notify(int code, Word p1, Word) {
    // The notice carries the function's address as an integer. Other notices change nothing and
    // also get 0.
    if (code == kNoticeHostCallback) link.host = reinterpret_cast<HostFunc>(p1);
    return 0;
}

// Forwards to whatever link.execute points at, so that pointer must hold a valid function before a
// command runs.
int CORL_CALL Execute(int command, void* arguments, void* result) { return link.execute(command, arguments, result); }

LibInf description = [] {
    LibInf library{};
    library.format = kLibInfFormat;
    library.identifier = "0123456789ABCDEF0123456789ABCDEF";
    library.majorVersion = 1;
    library.name = "探针";
    library.commandCount = std::size(kCommands);
    library.commands = kCommands;
    library.dataTypeCount = 1;
    library.dataTypes = &kRecord;
    library.constantCount = std::size(kConstants);
    library.constants = kConstants;
    library.notify = Notify;
    library.execute = Execute;
    // A zero byte ends each text, and the literal's own terminator adds one more, so the list
    // closes with two zeros.
    library.errorTexts = "第一\0第二\0";
    return library;
}();

}  // namespace

extern "C" __declspec(dllexport) ProbeLink* GetLink() {
    link.description = &description;
    return &link;
}

// The same object whose address GetLink stores in the link.
extern "C" __declspec(dllexport) const LibInf* GetLibInf() { return &description; }

}  // namespace corl::test
