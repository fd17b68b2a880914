#include "commands/disk_identity.h"
#include "support/value_cases.h"

namespace corl::test::values {
namespace {

TEST(SystemCommands, EnvironmentClipboardAndPrograms) {
    Value words = Texts({});
    commandLine = "a \"b c\"中 \"\" \"x\xD6";
    ExpectValues({
        {Do("取命令行", Into(words)), {}},
        {words, Texts({"a", "b c", "中", "", "x"})},
        {Do("写环境变量", "CORL_X", "值"), true},
        {Do("读环境变量", "CORL_X"), "值"},
        {Do("读环境变量", "CORL_Y"), ""},
        {Do("置剪辑板文本", "文本"), true},
        {Do("取剪辑板文本"), "文本"},
        {Do("清除剪辑板"), {}},
        {Do("剪辑板中可有文本"), false},
        {Do("运行", "no-such-program", true), false},
        {Do("取颜色数"), 1 << 24},
    });
}

TEST(SystemCommands, AClipboardHeldElsewhereGivesTheFailureAnswers) {
    ExpectValues({{Do("置剪辑板文本", "留下"), true}});
    {
        const ClipboardHolder holder;
        ASSERT_TRUE(holder.IsHolding());
        ExpectValues({
            {Do("置剪辑板文本", "新"), false},
            {Do("取剪辑板文本"), ""},
            {Do("清除剪辑板"), {}},
            {Do("剪辑板中可有文本"), true},
        });
    }
    ExpectValues({{Do("取剪辑板文本"), "留下"}, {Do("清除剪辑板"), {}}});
}

TEST(SystemCommands, BothRegistryFamiliesShareTheirValues) {
    const char* path = "Software\\CorlTest\\节\\值";
    ExpectValues({
        {Do("写注册表项", "CorlTest", "节", "值", 7.0), true},
        {Do("取数值注册项", 9, path), 7},
        {Do("取文本注册项", 3, path, "默认"), "默认"},
        {Do("写注册项", 3, path, true), false},
        {Do("写注册项", 3, path, "文本"), true},
        {Do("取文本注册表项", "CorlTest", "节", "值"), "文本"},
        {Do("写注册项", 3, path, Bytes{1}), true},
        {Do("取字节集注册项", 3, path), Bytes{1}},
        {Do("删除注册项", 3, path), true},
        {Do("注册项是否存在", 3, path), false},
        {Do("删除注册项", 3, "Software\\CorlTest\\节"), true},
        {Do("删除注册表项", "", "CorlTest"), false},
        {Do("删除注册表项", "CorlTest", kOmitted, "值"), false},
        {Do("删除注册表项", "CorlTest"), true},
    });
}

TEST(SystemCommands, StoredRegistryBytesAreChecked) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\CorlRaw", &key), ERROR_SUCCESS);
    const RegistryKey owner(key);
    const auto stored = [&](const char* command, DWORD type, std::string_view data) {
        RegSetValueExA(key, "v", 0, type, AsBytes(data).data(), data.size());
        return Do(command, 3, "Software\\CorlRaw\\v");
    };
    SetEnvironmentVariableA("CORL_RAW", "目录");
    ExpectValues({{stored("取文本注册项", REG_EXPAND_SZ, "%CORL_RAW%!"), "目录!"},
                  {stored("取文本注册项", REG_SZ, {"a\0b", 3}), "a"},
                  {stored("取数值注册项", REG_DWORD, "ab"), 0},
                  {Do("删除注册表项", "CorlRaw"), true}});
}

void CALLBACK TypeAndConfirm(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    for (const char key : std::string_view("-1a2.5")) SendMessageA(GetFocus(), WM_CHAR, key, 0);
    PostMessageA(FindWindowA(nullptr, "请输入："), WM_COMMAND, IDOK, 0);
}

Value Entered(Value variable, int kind) {
    SetTimer(nullptr, 0, 100, TypeAndConfirm);
    ExpectValues({{Do("输入框", "请输入数量", kOmitted, "99", Into(variable), kind), true}});
    return variable;
}

TEST(SystemCommands, InputBoxFiltersAndConverts) {
    ExpectValues({{Entered(0, 1), -1}, {Entered("", 2), "-125"}, {Entered(0.0, 3), -12.5}, {Entered("", 9), "-1a2.5"}});
}

void CALLBACK TypeAndCancel(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SendMessageA(GetFocus(), WM_CHAR, '5', 0);
    PostMessageA(FindWindowA(nullptr, "数量"), WM_COMMAND, IDCANCEL, 0);
}

TEST(SystemCommands, ACancelledInputBoxLeavesItsVariable) {
    Value variable = 7;
    SetTimer(nullptr, 0, 100, TypeAndCancel);
    ExpectValues({{Do("输入框", kOmitted, "数量", kOmitted, Into(variable), 2), false}, {variable, 7}});
}

void CALLBACK AnswerNo(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostMessageA(FindWindowA(nullptr, "信息："), WM_COMMAND, IDNO, 0);
}

TEST(SystemCommands, MessageBoxCountsItsAnswersFromZero) {
    SetTimer(nullptr, 0, 100, AnswerNo);
    ExpectValues({{Do("信息框", 1.5, int{MB_YESNO}), 6}});
}

TEST(SystemCommands, RunWaitsForTheProgram) {
    const ScratchFolder folder;
    ExpectValues({{Do("运行", "cmd /c echo x>done", true, 0), true}, {Do("文件是否存在", "done"), true}});
}

// Word i of its IDENTIFY data is 0x4000 + i, so the geometry words overflow the high half.
struct StandInDrive : DiskDevices {
    enum Road { None, Smart, Miniport, Ports };
    explicit StandInDrive(Road open) : road(open) {}

    bool Control(const char*, std::uint32_t code, ByteView input, std::span<std::uint8_t> output) override {
        if (road != (code == 0x4D008 ? Miniport : Smart)) return false;
        if (code == 0x74080) return output[3] = 1, true;
        const std::size_t head = road == Miniport ? 28 : 0;
        EXPECT_EQ(input.size(), head + 32);
        EXPECT_EQ(input[head + 10], 0xEC);
        EXPECT_EQ(output.size(), road == Miniport ? 557u : 528u);
        for (int i = 0; i < 256; ++i) StoreAs(&output[head + 16 + 2 * i], InWord(0));
        return true;
    }

    bool AllowsPortAccess() override { return road == Ports; }
    std::uint8_t InByte(std::uint16_t) override { return status; }
    std::uint16_t InWord(std::uint16_t) override { return nextWord++; }
    void OutByte(std::uint16_t port, std::uint8_t value) override { status |= port == 0x1F7 && value == 0xEC ? 8 : 0; }

    Road road;
    std::uint8_t status = 0x40;
    std::uint16_t nextWord = 0x4000;
};

TEST(DiskIdentity, EveryReaderGivesTheSameSum) {
    using enum StandInDrive::Road;
    for (const auto road : {None, Smart, Miniport, Ports}) {
        StandInDrive drive(road);
        EXPECT_EQ(ReadDiskIdentity(drive), road == None ? 0u : 34u * 0x4000 + 730 + 145 + 98 + (31 << 16));
    }
}

}  // namespace
}  // namespace corl::test::values
