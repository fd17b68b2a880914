// The test plays the development environment, by the block's plain offsets, for a program in another process.
#include <gtest/gtest.h>

#include "corl/services.h"
#include "frame/conversions.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/scope.h"
#include "platform/shared_mem.h"
#include "platform/thread.h"
#include "support/form.h"
#include "support/probe.h"

namespace corl::test {
namespace {

template <class Condition>
bool Eventually(Condition holds) {
    for (const DWORD start = GetTickCount(); !holds(); Sleep(2)) {
        if (GetTickCount() - start > 30'000) return false;
        PumpWaitingMessages();
    }
    return true;
}

class Process {
public:
    explicit Process(const std::string& program, const std::string& arguments = "") {
        std::string commandLine = '"' + BuildFolder() + program + "\" " + arguments;
        STARTUPINFOA startUp{};
        EXPECT_TRUE(
            CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &info));
        CloseHandle(info.hThread);
    }
    ~Process() {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
    }

    bool HasEnded() const { return WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0; }
    int ExitCode() const {
        DWORD code = 0;
        EXPECT_TRUE(Eventually([&] { return HasEnded(); }));
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }

    PROCESS_INFORMATION info{};
};

class Environment : public testing::Test {
protected:
    Environment() {
        WNDCLASSA description{};
        description.lpfnWndProc = DefWindowProcA;
        description.hInstance = ThisModule();
        description.lpszClassName = "HMainFrame";
        RegisterClassA(&description);
        frame.Create({.className = "HMainFrame", .style = WS_POPUP | WS_VISIBLE, .rect = {600, 400, 700, 500}});
    }

    void Start(const Block& main, const std::string& commandLine = "") {
        program.Main().Body(main);
        ASSERT_TRUE(SaveFile(folder / "image", program.Image()));
        process.emplace("run_image.exe", '"' + folder / "image" + "\" \"" + commandLine + '"');
    }

    ScratchFolder folder;
    Window frame;
    Program program;
    std::optional<Process> process;
};

enum Offset { kCommand = 4, kWhere = 6, kSize = 10, kInline = 14, kData = 18, kStep = 1104, kBreakpoints = 1114 };
enum StopOffset { kState = 2114, kDetail = 2116, kPosition = 2120, kErrorText = 2124, kCalls = 3214 };
enum Step { kInto, kOut, kOver };

Id IdOf(const Expr& variable) { return LoadAs<Id>(&variable.Code()[2]); }
ByteView DesignationOf(const Expr& container) { return ByteView(container.Code()).subspan(1); }

class Debugger : public Environment {
protected:
    Debugger() {
        program.imageKind = 2;
        block.Create(4014, name);
    }

    void Debug(const Block& main) { Start(main, "/dbg=" + name + " "); }

    std::uint8_t* At(int offset) { return block.GetView().data() + offset; }
    int Short(int offset) { return LoadAs<std::uint16_t>(At(offset)); }
    int Int(int offset) { return LoadAs<int>(At(offset)); }
    std::string Text(int offset) { return reinterpret_cast<const char*>(At(offset)); }
    void Put(int offset, ByteView bytes) { std::ranges::copy(bytes, At(offset)); }
    void SetBreakpoint(int index, const Sub& sub, int offset) {
        Put(kBreakpoints + 10 * index, Stored(std::uint16_t{1}, sub.id, offset));
    }

    void Send(std::uint16_t command) { StoreAs(At(kCommand), command); }
    void Ask(std::uint16_t command) {
        Send(command);
        ASSERT_TRUE(Eventually([&] { return Short(kCommand) == 0; }));
    }
    void Continue(std::uint16_t mode = 0, Id sub = 0, int offset = 0) {
        Put(kStep, Stored(mode, sub, offset));
        Ask(3);
    }

    // "state/detail" and the calls, with the subroutines numbered from the start-up one and offsets in statements.
    std::string NextStop() {
        if (!Eventually([&] { return Short(kState) != 0 || process->HasEnded(); }) || !Short(kState)) return "none";
        std::string stop = Format("%d/%d", Short(kState), Int(kDetail));
        for (int at = kCalls; at < 4014 && Int(at); at += 8) {
            stop += Format(" %c%d", Int(at) == static_cast<int>(program.Main().id) ? 'm' : 's', Int(at + 4));
        }
        return stop;
    }

    Bytes AnsweredBytes(bool isInline) {
        Bytes bytes(Int(kSize));
        if (isInline) return ToBytes(ViewBytes(At(Int(kWhere)), bytes.size()));
        ReadProcessMemory(process->info.hProcess, LoadAs<void*>(At(kWhere)), bytes.data(), bytes.size(), nullptr);
        return bytes;
    }

    // The bytes, or the error text.
    Bytes Read(const Expr& container) {
        Put(kWhere, DesignationOf(container));
        Ask(5);
        const Bytes answer = Int(kSize) < 0 ? ToBytes(AsBytes(Text(kData))) : AnsweredBytes(Int(kInline));
        Ask(1);
        return answer;
    }

    // Answers the error text.
    std::string Write(const Expr& container, const Expr& embedded, bool isInline = true) {
        const ByteView value = ByteView(embedded.Code()).subspan(5);
        if (isInline) {
            Put(kWhere, Stored(500));
            Put(500, value);
        } else {
            Put(kWhere, Stored(value.size()));
            Ask(6);
            WriteProcessMemory(process->info.hProcess, LoadAs<void*>(At(kWhere)), value.data(), value.size(), nullptr);
        }
        Put(kSize, Stored(value.size(), int{isInline}));
        Put(kData, DesignationOf(container));
        Ask(7);
        return Text(kWhere);
    }

    const std::string name = "debugger_block_" + std::string(80, 'x');
    CSharedMem block;
};

TEST_F(Debugger, StartNeedsTheEnvironmentAndItsBlock) {
    const std::pair<std::string, std::string> kCases[] = {
        {"/dbg=" + name + "   a b", "true"},
        {"/dbg=" + name, "true"},
        {"/dbg=other ", "error 20076"},
        {name, "error 20076"},
    };
    for (const auto& [commandLine, expected] : kCases) {
        EXPECT_EQ(
            Summary(program.Run(Print(Cmd("是否为调试版")), {.commandLine = commandLine.c_str(), .mayFail = true})),
            expected);
    }
    std::string seen;
    const std::string commandLine = kCases[0].first;
    EXPECT_EQ(
        Summary(program.Run(Do([&] { seen = reinterpret_cast<const char*>(Probe().host(SvcGetCommandLine, 0, 0)); }),
                            {.commandLine = commandLine.c_str()})),
        "");
    EXPECT_EQ(seen, "a b");
    frame.Destroy();
    EXPECT_EQ(Summary(program.Run({.commandLine = commandLine.c_str(), .mayFail = true})), "error 20077");
}

TEST_F(Debugger, BreakpointsAndSteps) {
    const Expr total = program.Global(kIntType);
    const Block add = Set(total, total + 1);
    Sub &inner = program.AddSub().Body({add, add, add}), &outer = program.AddSub().Body({inner(), add});
    const int a = add.code.size(), c = Block(inner()).code.size();
    SetBreakpoint(0, inner, 9999);
    SetBreakpoint(1, program.Main(), a);
    SetBreakpoint(3, program.Main(), 0);  // behind the end of the list
    Debug({add, outer(), outer(), outer(), add, add, add, Return(total)});

    ASSERT_EQ(NextStop(), Format("1/2 m%d", a));
    Continue(1, 0, kOver);
    ASSERT_EQ(NextStop(), Format("1/0 m%d", a + c));
    Continue(1, 0, kInto);
    ASSERT_EQ(NextStop(), Format("1/0 s0 m%d", a + c));
    Continue(1, 0, kOut);  // the call in between must not end the step
    ASSERT_EQ(NextStop(), Format("1/0 m%d", a + 2 * c));
    Continue(1, inner.id, 2 * a);
    ASSERT_EQ(NextStop(), Format("1/0 s%d s0 m%d", 2 * a, a + 2 * c));
    Continue(1, 0, kOver);
    ASSERT_EQ(NextStop(), Format("1/0 s%d m%d", c, a + 2 * c));

    StoreAs(At(0), 1);  // the lock
    Continue(1, 0, kInto);
    Sleep(200);
    EXPECT_EQ(Short(kState), 0);
    StoreAs(At(0), 0);
    ASSERT_EQ(NextStop(), Format("1/0 m%d", a + 3 * c));
    Continue(1, 0, kOut);
    EXPECT_EQ(process->ExitCode(), 16);
    EXPECT_EQ(Short(kStep), 0);
}

// Stepping over the statements of a loop stops at its head on every pass, though its tail runs the head in the same
// step where no debugger watches.
TEST_F(Debugger, StepsStopAtALoopsHeadOnEveryPass) {
    const Expr total = program.Global(kIntType), i = program.Global(kIntType);
    SetBreakpoint(0, program.Main(), 0);
    Debug({Count(2, i, Set(total, total + i)), Return(total)});
    std::string stops;
    for (std::string stop = NextStop(); stop != "none" && stops.size() < 200; stop = NextStop()) {
        stops += stop + ";";
        Continue(1, 0, kOver);
    }
    EXPECT_EQ(stops, "1/1 m0;1/0 m35;1/0 m94;1/0 m0;1/0 m35;1/0 m94;1/0 m0;1/0 m113;");
    EXPECT_EQ(process->ExitCode(), 3);
}

// Stepping stops in each call and then at each statement after an assignment of the call, into a number and into a
// long, and of a call of ours that takes it combined with a variable, though such an assignment goes on to the next
// statement's step where no debugger watches.
TEST_F(Debugger, StepsStopAfterEachAssignmentOfACall) {
    const Expr total = program.Global(kIntType), wide = program.Global(kLongType);
    Sub& one = program.AddSub(kIntType).Body(Return(1));
    Sub& distant = program.AddSub(kLongType).Body(Return(Long(1LL << 40)));
    const Block statements[] = {Set(total, one()),     Set(wide, distant()),
                                Set(total, total + 1), Set(total, total + Cmd("取绝对值", one())),
                                Set(total, one()),     Return(total)};
    const bool calls[] = {true, true, false, true, true};
    std::string expected = "1/1 m0;";
    for (int index = 0, offset = 0; const bool isCall : calls) {
        if (isCall) expected += Format("1/0 s0 m%d;", offset);
        offset += statements[index++].code.size();
        expected += Format("1/0 m%d;", offset);
    }
    SetBreakpoint(0, program.Main(), 0);
    Debug({statements[0], statements[1], statements[2], statements[3], statements[4], statements[5]});
    std::string stops;
    for (std::string stop = NextStop(); stop != "none" && stops.size() < 200; stop = NextStop()) {
        stops += stop + ";";
        Continue(1, 0, kOver);
    }
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(process->ExitCode(), 1);
}

TEST_F(Debugger, ReadsAndWritesVariables) {
    const Expr number = program.Global(kIntType), bytes = program.Global(kByteSetType);
    const Expr grid = program.Global(kIntType, {2, 3}), names = program.ModuleVariable(kTextType, {4});
    Sub& sub = program.AddSub();
    const Expr passed = sub.Param(kIntType, kByRef | kArray), text = sub.Local(kTextType);
    const Expr local = sub.Local(kByteType, {5});
    sub.Body({Set(text, "文本"), Set(passed[2][1], 7), Cmd("暂停")});
    Debug({Set(bytes, Bytes(1080, 3)), sub(grid), Set(number, number + Cmd("取字节集长度", bytes)), Return(number)});
    ASSERT_TRUE(NextStop().starts_with("3/0 s"));

    Ask(4);
    constexpr std::uint8_t kOne = 1, kTwo = 2;
    EXPECT_EQ(AnsweredBytes(false),
              Stored(IdOf(passed), kTwo, 2, 3, IdOf(local), kOne, 5, IdOf(names), kOne, 4, IdOf(grid), kTwo, 2, 3));
    Ask(1);

    EXPECT_EQ(Read(text), ToBytes(BytesOf("文本")));
    EXPECT_EQ(Read(passed), Stored(0, 0, 0, 7, 0, 0));
    EXPECT_EQ(Read(bytes), Bytes(1080, 3));
    EXPECT_EQ(Int(kInline), 1);
    EXPECT_EQ(AsChars(Read(grid[7])), "错误(20063): 数组成员引用下标超出数组最大定义下标\r\n");

    EXPECT_EQ(Write(bytes, Embedded(kByteSetType, Stored(Bytes(2000, 9))), false), "");
    EXPECT_EQ(Read(bytes), Bytes(2000, 9));
    EXPECT_EQ(Int(kInline), 0);
    EXPECT_EQ(Write(text, Double(1)), "错误(20026): 现行容器或参数的数据类型与传递给它的数据的类型不一致\r\n");
    EXPECT_EQ(Write(number, Double(40)), "");
    for (const int isInline : {0, 1}) {
        Put(kWhere, Stored(4010, 100, isInline));  // neither in the block nor an address
        Put(kData, DesignationOf(number));
        Ask(7);
        EXPECT_EQ(Text(kWhere), "错误(20066): 未定义错误\r\n");
    }
    Continue();
    EXPECT_EQ(process->ExitCode(), 2040);
}

TEST_F(Debugger, AnErrorIsReportedAndOnlyAStopEndsIt) {
    Sub& deep = program.AddSub();
    const Expr depth = deep.Param(kIntType), list = deep.Local(kIntType, {1});
    const Block descend = If(depth < 120, deep(depth + 1));
    deep.Body({descend, Set(list[2], 0)});
    Debug(deep(1));
    const std::string stop = NextStop();
    EXPECT_TRUE(stop.starts_with(Format("2/2 s%zu s", descend.code.size()))) << stop;
    EXPECT_EQ(std::ranges::count(stop, 's'), 100);
    EXPECT_EQ(Int(kPosition), static_cast<int>(descend.code.size()));
    EXPECT_EQ(Text(kErrorText), "错误(20063): 数组成员引用下标超出数组最大定义下标\r\n");
    EXPECT_EQ(Read(depth), Stored(120));

    Send(3);
    Sleep(200);
    EXPECT_EQ(Short(kCommand), 3);
    EXPECT_EQ(NextStop(), stop);
    Ask(2);
    EXPECT_EQ(process->ExitCode(), 0);
}

TEST_F(Debugger, ABindingErrorNamesItsParameterAndTheEndIsNoError) {
    Sub& sub = program.AddSub();
    sub.Param(kIntType), sub.Param(kIntType);
    Debug(sub(1, "text"));
    EXPECT_EQ(NextStop(), "2/1 m0");
    EXPECT_EQ(Int(kPosition), 1);

    process.reset();
    std::ranges::fill(block.GetView(), 0);
    Debug(Cmd("结束"));
    EXPECT_EQ(NextStop(), "none");
    EXPECT_EQ(process->ExitCode(), 20075);
}

TEST_F(Debugger, AStopEndsTheProcessAndCleansUpOnlyWhenItHasPaused) {
    Sub& sleep = program.AddDllCommand(kNoType, "kernel32.dll", "Sleep");
    sleep.Param(kIntType);
    Form& form = program.AddForm();
    form.Add("图片框");
    const FormUnit& database = form.Add("外部数据库");
    SetEnvironmentVariableA("CORL_BRIDGE_LOG", "calls.txt");
    const OnExit forget([] { SetEnvironmentVariableA("CORL_BRIDGE_LOG", nullptr); });
    const std::pair<Block, bool> kCases[] = {
        {While(true, {}), true},
        {{}, true},  // waits for messages
        {sleep(100'000), false},
    };
    for (const auto& [work, pauses] : kCases) {
        DeleteFileA("calls.txt");
        Debug({form.Load(), database.Call("打开", "DSN=a"), Cmd("播放MP3", 1, "a"), Cmd("暂停"), work, Return(5)});
        ASSERT_NE(NextStop(), "none");
        Continue();
        Sleep(300);
        Ask(2);
        EXPECT_EQ(process->ExitCode(), 0);
        const Bytes calls = LoadFile("calls.txt").value_or(Bytes());
        // The connection closes first, then the music stops.
        EXPECT_EQ(AsChars(calls),
                  pauses ? "open DSN=a;create a x1;play 1;close DSN=a;remove 1;" : "open DSN=a;create a x1;play 1;");
    }
}

// Here the program runs in this process, so that its window can be looked into.
TEST_F(Debugger, AStoppedProgramDropsInputAndGreysClose) {
    struct Watched : Window {
        LRESULT OnMessage(const Message& message) override {
            if (message.wParam == 77) seen.push_back(message.id);
            if (message.id == WM_APP) whileStopped();
            return Default(message);
        }
        std::vector<UINT> seen;
        std::function<void()> whileStopped;
    } window;
    window.Create(
        {.className = PlainWindowClass(), .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, .rect = {0, 0, 200, 99}});
    const auto canClose = [&] {
        return !(GetMenuState(GetSystemMenu(window.Handle(), FALSE), SC_CLOSE, 0) & MF_GRAYED);
    };
    window.whileStopped = [&] {
        EXPECT_EQ(Short(kState), 3);
        EXPECT_FALSE(canClose());
        EXPECT_EQ(GetActiveWindow(), frame.Handle());
        Send(3);
    };
    const auto post = [&] {
        SetActiveWindow(window.Handle());
        // The first and last of the key and mouse messages, and the ones just past them.
        for (const UINT id : {WM_KEYDOWN, WM_CHAR, 0x108, WM_UNICHAR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK,
                              WM_MOUSEWHEEL, WM_APP}) {
            PostMessageA(window.Handle(), id, 77, 0);
        }
    };
    const std::string commandLine = "/dbg=" + name;
    EXPECT_EQ(Summary(program.Run({Do(post), Cmd("暂停")}, {.commandLine = commandLine.c_str()})), "");
    EXPECT_EQ(window.seen, (std::vector<UINT>{WM_UNICHAR, WM_MOUSEWHEEL, WM_APP}));
    EXPECT_TRUE(canClose());
    EXPECT_EQ(GetActiveWindow(), window.Handle());
}

Lines debugOutput;

LONG WINAPI CatchDebugOutput(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != DBG_PRINTEXCEPTION_C) return EXCEPTION_CONTINUE_SEARCH;
    debugOutput.emplace_back(reinterpret_cast<const char*>(exception->ExceptionRecord->ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

TEST_F(Debugger, TheCommandsWriteAndBreakInADebugRunOnly) {
    const Block main{Cmd("输出调试文本", "a", "b"), Cmd("检查", true), Cmd("检查", false), Cmd("暂停"),
                     Print(Cmd("是否为调试版"))};
    std::vector<int> states;
    const std::string commandLine = "/dbg=" + name;
    void* const handler = AddVectoredExceptionHandler(TRUE, CatchDebugOutput);
    // The third statement breaks; a step then stops before the pause, which therefore does not stop again.
    std::optional<Thread> script(std::in_place, [&] {
        for (const int mode : {1, 0}) {
            for (int turns = 0; !Short(kState) && turns < 3000; ++turns) Sleep(10);
            states.push_back(Short(kState));
            Put(kStep, Stored(static_cast<std::uint16_t>(mode)));
            for (Send(3); Short(kCommand) && Short(kState);) Sleep(1);
        }
    });
    EXPECT_EQ(Summary(program.Run(main, {.commandLine = commandLine.c_str()})), "true");
    script.reset();
    program.imageKind = 3;
    EXPECT_EQ(Summary(program.Run(main)), "false");
    RemoveVectoredExceptionHandler(handler);
    EXPECT_EQ(states, (std::vector{3, 1}));
    EXPECT_EQ(debugOutput, (Lines{"a", "b", "执行“检查”命令时不能满足检查条件", "程序执行被“暂停”命令所中断"}));
}

class Wizard : public Environment {
protected:
    // Answers the request block.
    Bytes Serve(std::string_view reply) {
        EXPECT_TRUE(Eventually([&] { return WaitForSingleObject(asked, 0) == WAIT_OBJECT_0; }));
        Bytes request;
        if (CSharedMem size, block;
            size.Open("H_WIZ2", 4) && block.Open("H_WIZ1", LoadAs<int>(size.GetView().data()))) {
            request = ToBytes(block.GetView());
            std::ranges::copy(reply, block.GetView().begin());
        }
        SetEvent(replied);
        return request;
    }

    KernelHandle asked{CreateEventA(nullptr, FALSE, FALSE, "H_WEVT1")};
    KernelHandle replied{CreateEventA(nullptr, FALSE, FALSE, "H_WEVT2")};
};

TEST_F(Wizard, HandsOverTheTemplateAndTheChanges) {
    const Expr five = program.Global(kIntType), reply = program.Global(kTextType);
    Start({Set(five, 5), Cmd("修改程序", 1, "gone", 1), Cmd("清除记录"), Cmd("修改程序", 0, "a", five),
           Cmd("修改程序", 2, "b", five), Cmd("修改程序", 1, "", five), Cmd("修改程序", 0, "c", "t"),
           Cmd("修改程序", 1, "d", Bytes{8, 9}), Set(reply, Cmd("写出程序", Bytes(600, 1))),
           If(reply != "好", Return(-2)), Return(Cmd("取文本长度", Cmd("写出程序", Bytes(100, 2))))});

    const auto letter = [](char c) { return static_cast<std::uint16_t>(c); };  // with its NUL
    EXPECT_EQ(Serve({"好", 3}),
              Stored(Bytes(600, 1), 0, letter('a'), kDoubleType, 8, 5.0, 1, std::uint8_t{0}, kIntType, 4, 5, 0,
                     letter('c'), kTextType, 2, letter('t'), 1, letter('d'), kByteSetType, Bytes{8, 9}));
    Bytes second = Stored(Bytes(100, 2));
    second.resize(512);
    EXPECT_EQ(Serve(std::string(512, 'x')), second);  // a reply without its NUL
    EXPECT_EQ(process->ExitCode(), 512);
}

TEST_F(Wizard, AnswersTheDefaultTextWhenTheExchangeFails) {
    const auto write = [] { return Eval(Cmd("写出程序", Bytes(100'000, 1))); };
    const std::string failed = "\"与H系统通讯失败！\"";
    {
        CSharedMem tooSmall;
        ASSERT_TRUE(tooSmall.Create(512, "H_WIZ1"));
        EXPECT_EQ(write(), failed);
    }
    asked.Reset(), replied.Reset(), frame.Destroy();
    EXPECT_EQ(write(), failed);

    const Process dying("environment.exe");
    ASSERT_TRUE(Eventually([] { return FindWindowA("HMainFrame", nullptr); }));
    EXPECT_EQ(write(), failed);
    EXPECT_EQ(dying.ExitCode(), 0);
}

}  // namespace
}  // namespace corl::test
