// Whatever a program passes and whatever a stored block holds, the library answers or reports an error.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/input.h"

namespace corl::test {
namespace {

// These would change the machine, reach the network, or wait for a user or for as long as they are told.
const std::set<std::string_view> kSparedCommands = {
    "置现行时间", "置磁盘卷标",   "删除目录", "删除文件", "运行",           "写注册表项",   "删除注册表项",
    "写注册项",   "删除注册项",   "输入框",   "延时",     "通信测试",       "转换为主机名", "转换为IP地址",
    "连接",       "跳转",         "编辑",     "打印设置", "打印预览",       "打印",         "开始打印",
    "弹出菜单",   "弹出托盘菜单", "发送信息", "投递信息", "置加锁重试时间", "销毁",         "载入"};
const std::set<std::string_view> kTypesThatAskTheUser = {"通用对话框"};

struct Hostility {
    double number;
    std::string text;
    Bytes byteSet;
    double days;
};

const Hostility kHostilities[] = {
    {0, "", {}, 0},
    {1, "\xB0", {'G', 'I', 'F', '8', '9', 'a', 0xFF}, 1e300},
    {INT_MAX, std::string(70000, 'x'), Bytes(70000, 0xFF), 2958465.99999},
    {INT_MIN, "%s%n\xB0", {'B', 'M'}, -1e9},
};

Expr Argument(Program& program, const ArgDesc& argument, const Hostility& hostility) {
    TypeCode type = argument.type < 0x10000 ? LibraryType(0, argument.type - 1) : argument.type;
    if (type == kAnyType || type == kAnyNumberType || type == kExpressionType) type = kIntType;
    if (argument.flags & (kArgArrayVariable | kArgArray)) return program.Global(type, {2});
    if (argument.flags & (kArgVariable | kArgAnyVariable)) return program.Global(type);
    if (argument.type == kAnyType) return hostility.number == 1 ? Expr(hostility.text) : Expr(hostility.number);
    switch (type) {
    case kTextType: return hostility.text;
    case kByteSetType: return hostility.byteSet;
    case kDateTimeType: return Date(hostility.days);
    case kLogicalType: return hostility.number > 0;
    case kSubPointerType: return program.Global(type);
    default: return type & kAnyType ? Expr(hostility.number) : program.Global(type);  // a record, or a dead unit
    }
}

// Calls each command with each kind of argument. An error ends a run, so the next run goes on behind it.
void Assault(const std::vector<int>& commands, const DataTypeDesc* owner) {
    const std::size_t calls = commands.size() * std::size(kHostilities);
    for (std::size_t next = 0; next < calls;) {
        Program program;
        Form* form = owner ? &program.AddForm() : nullptr;
        const Expr* object = owner && owner != Description().dataTypes ? &form->Add(owner->name) : form;
        Block body = form ? Block(form->Load()) : Block();
        for (std::size_t call = next; call < calls; ++call) {
            const int index = commands[call / std::size(kHostilities)];
            const CommandDesc& command = Description().commands[index];
            std::vector<Expr> arguments;
            for (const ArgDesc& argument : std::span(command.args, command.argCount))
                arguments.push_back(Argument(program, argument, kHostilities[call % std::size(kHostilities)]));
            body += Do([&next, call, &command] {
                next = call + 1;
                // The last line names the call, should it take the process down.
                std::printf("%s %zu\n", command.name, call % std::size(kHostilities));
                std::fflush(stdout);
            });
            body += CallRecord(index, 0, arguments, object);
        }
        body += Cmd("结束");
        const std::size_t first = next;
        const Outcome outcome = program.Run(body);
        ASSERT_GT(next, first) << Summary(outcome);
        EXPECT_NE(outcome.exitValue, 20048) << "a command is not there";
    }
}

bool IsSpared(int index) { return kSparedCommands.contains(Description().commands[index].name); }

TEST(HostileArguments, CommandsAnswerOrFail) {
    constexpr int kFlowCategory = 1;
    const ScratchFolder folder;
    for (int index = 0; index < Description().commandCount; ++index) {
        const int category = Description().commands[index].category;
        if (category != kMethodCategory && category != kFlowCategory && !IsSpared(index)) Assault({index}, nullptr);
    }
}

std::vector<const DataTypeDesc*> UnitTypes() {
    std::vector<const DataTypeDesc*> types;
    for (const DataTypeDesc& type : std::span(Description().dataTypes, Description().dataTypeCount)) {
        if (type.unitInterface) types.push_back(&type);
    }
    return types;
}

TEST(HostileMethodArguments, MethodsAnswerOrFail) {
    const ScratchFolder folder;
    for (const DataTypeDesc* type : UnitTypes()) {
        if (kTypesThatAskTheUser.contains(type->name)) continue;
        std::vector<int> methods(type->methods, type->methods + type->methodCount);
        std::erase_if(methods, IsSpared);
        std::printf("%s\n", type->name);
        Assault(methods, type);
    }
}

TEST(DamagedBlocks, UnitsAreMadeOrRefused) {
    constexpr int kTries = 8;
    std::mt19937 random(1);
    for (const DataTypeDesc* type : UnitTypes()) {
        const DesignedUnit sound(type->name);
        if (!sound.Exists()) continue;
        const Bytes block = sound.Save();
        std::printf("%s\n", type->name);
        std::fflush(stdout);
        for (int attempt = 0; attempt < kTries && !block.empty(); ++attempt) {
            Bytes scrambled = block;
            for (int hit = 0; hit <= attempt; ++hit) scrambled[random() % block.size()] = random();
            for (const Bytes& damaged : {scrambled, Bytes(block.begin(), block.begin() + random() % block.size())}) {
                const DesignedUnit unit(type->name, damaged);
                if (!unit.Exists()) continue;
                UpdateWindow(unit.Handle());
                EXPECT_TRUE(DesignedUnit(type->name, unit.Save()).Exists()) << type->name << " refuses what it saved";
            }
        }
    }
}

}  // namespace
}  // namespace corl::test
