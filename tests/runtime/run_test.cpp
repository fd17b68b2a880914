#include <gtest/gtest.h>

#include "corl/run.h"
#include "corl/services.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/scope.h"
#include "platform/window.h"
#include "support/form.h"
#include "support/probe.h"

namespace corl::test {
namespace {

Program& Returning(Program&& program, int value) {
    program.Main().Body(Return(value));
    return program;
}

Outcome RunBytes(const Bytes& image, const RunOptions& options = {}) {
    return RunImage(image.data(), image.size(), options);
}

template <class P1, class P2 = int>
int Host(int service, P1 p1, P2 p2 = 0) {
    return Probe().host(service, (Word)p1, (Word)p2);
}

ValueRecord Arg(void* arguments, int index) {
    ArgRequest request{arguments};
    Host(SvcGetArg, index, &request);
    return request.value;
}

TEST(Runs, TakeTheirImageFromEverySource) {
    const ScratchFolder folder;
    const Bytes image = Returning(Program(), 7).Image();
    for (Bytes prefixed : {Bytes{}, Bytes{0}, Bytes{1, 9, 9, 9, 9, 1, 'a', 0, 2, 0, 0, 0, 5, 5, 0}}) {
        AppendBytes(prefixed, image);
        EXPECT_EQ(RunBytes(prefixed).exitValue, 7);
    }
    SaveFile("image", image);
    EXPECT_EQ(RunImage("image", 0, {.source = kImageInFile}).exitValue, 7);
    EXPECT_TRUE(FileExists("image")) << "the current directory is put back";
    {
        const auto reader = OpenDiskFile("image", FileAccess::Read, FileShare::DenyWrite);
        EXPECT_EQ(RunImage("image", 0, {.source = kImageInFile}).exitValue, 7) << "while another reads it";
    }
    {
        const auto writer = OpenDiskFile("image", FileAccess::ReadWrite, FileShare::DenyNone);
        EXPECT_EQ(RunImage("image", 0, {.source = kImageInFile, .mayFail = true}).boxes,
                  Lines{"错误: 不能读入程序数据!"})
            << "while another may write it";
    }

    WriteClipboard(RegisterClipboardFormatA("HClipFormat"), image);
    EXPECT_EQ(RunImage("image", 0, {.source = kImageInClipboard | kImageInFile}).exitValue, 7);
    const Outcome emptied = RunImage(nullptr, 0, {.source = kImageInClipboard, .mayFail = true});
    EXPECT_EQ(emptied.exitValue, -1);
    EXPECT_EQ(emptied.boxes, Lines{});
    WriteClipboard(RegisterClipboardFormatA("HClipFormat"), image);
    {
        const ClipboardHolder holder;
        const Outcome held = RunImage(nullptr, 0, {.source = kImageInClipboard, .mayFail = true});
        EXPECT_EQ(held.exitValue, -1);
        EXPECT_EQ(held.boxes, Lines{});
    }
    EXPECT_EQ(RunImage(nullptr, 0, {.source = kImageInClipboard}).exitValue, 7) << "a held image is kept";

    CopyFileA((BuildFolder() + "natives.dll").c_str(), "holder.dll", FALSE);
    const HANDLE update = BeginUpdateResourceA("holder.dll", TRUE);
    UpdateResourceA(update, RT_RCDATA, MAKEINTRESOURCEA(5), 0, const_cast<std::uint8_t*>(image.data()), image.size());
    ASSERT_TRUE(EndUpdateResourceA(update, FALSE));
    const Module holder(LoadLibraryExA((folder / "holder.dll").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    const auto run = reinterpret_cast<RunProgramFunc>(EXPORTED(GetLibSock)(1000));
    EXPECT_EQ(run(MAKEINTRESOURCEA(5), 0, kImageInResource, holder, "", SW_SHOW), 7);
    EXPECT_EQ(RunImage(MAKEINTRESOURCEA(5), 0, {.source = kImageInResource, .mayFail = true}).boxes,
              Lines{"错误: 不能读入程序数据!"});
    EXPECT_EQ(EXPORTED(GetLibSock)(999), nullptr);
}

TEST(Runs, ComeOneAtATime) {
    const Bytes inner = Returning(Program(), 7).Image();
    const auto run = reinterpret_cast<RunProgramFunc>(EXPORTED(GetLibSock)(kSockRunProgram));
    const Block nested =
        Do([&] { EXPECT_EQ(run(inner.data(), inner.size(), kImageInMemory, nullptr, "", SW_SHOW), -1); });
    Program outer;
    outer.Main().Body({nested, Print("went on"), Return(5)});
    const Outcome outcome = outer.Run();
    EXPECT_EQ(Summary(outcome), R"("went on")");
    EXPECT_EQ(outcome.exitValue, 5);
    EXPECT_EQ(RunBytes(inner).exitValue, 7) << "and the next may follow";
}

TEST(Runs, ReportWhatIsWrongWithTheStream) {
    using Sections = std::vector<Program::Section>;
    const std::string failed = "错误: 程序数据载入失败!";
    const std::tuple<std::function<void(Sections&)>, int, Lines> cases[] = {
        {[](Sections& s) { s.pop_back(); }, -1, {failed}},
        {[](Sections& s) { s[0].data[16] = 1; }, -1, {"错误: 本程序为编辑版本，不包含运行信息，不能运行。", failed}},
        {[](Sections& s) { s[3].data = Stored(0x7FFFFFF8); }, -1, {"错误: [windows]读入失败!\r\n", failed}},
        {[](Sections& s) {
             s[3].data = Stored(0x7FFFFFF8), s[3].flags = 1, s[1].data.push_back(0),
             s.insert(s.begin(), {5, "新", {1}});
         },
         7,
         {"警告: 发现不可识别的[新],其数据已被跳过!\r\n[information]尺寸错,其数据已被尽量读入!\r\n[windows]读入失败,此段将被跳过!\r\n"}},
        {[](Sections& s) { s.erase(s.begin(), s.end() - 1); }, 0, {}},
    };
    for (const auto& [change, exitValue, boxes] : cases) {
        Sections sections = Returning(Program(), 7).Sections();
        change(sections);
        const Outcome outcome = RunBytes(Program::Stream(sections), {.mayFail = true});
        EXPECT_EQ(outcome.exitValue, exitValue);
        EXPECT_EQ(outcome.boxes, boxes);
    }
    Bytes image = Program().Image();
    ++image[20];
    EXPECT_EQ(RunBytes(image, {.mayFail = true}).boxes.at(0), "错误: 文件中的数据段信息头校验失败!");
}

BOOL CALLBACK CountWindowOfOurs(HWND window, LPARAM count) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    *reinterpret_cast<int*>(count) += std::string_view(className).starts_with("corl:");
    return TRUE;
}

// The windows of this thread that our classes make.
int WindowsOfOurs() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindowOfOurs, reinterpret_cast<LPARAM>(&count));
    return count;
}

// A modal window's owner is the run's hidden window, which the run makes with the first window that needs it and
// ends as its own.
TEST(Runs, HappenInTheProgramsDirectoryBesideAHiddenWindow) {
    Program program;
    Form &main = program.AddForm(), &form = program.AddForm();
    HWND hidden = nullptr;
    int windowsBefore = -1;
    std::string directory;
    const Block countWindows = Do([&] { windowsBefore = WindowsOfOurs(); });
    const Block look = Do([&] {
        hidden = GetWindow(form.Handle(), GW_OWNER);
        directory = CurrentDirectory();
        char className[64] = "", text[8] = "?";
        GetClassNameA(hidden, className, sizeof className);
        GetWindowTextA(hidden, text, sizeof text);
        EXPECT_TRUE(std::string_view(className).starts_with("corl:")) << className;
        EXPECT_EQ(GetClassLongA(hidden, GCL_STYLE), 0u);
        EXPECT_EQ(GetClassLongA(hidden, GCL_HCURSOR), reinterpret_cast<DWORD>(LoadCursorA(nullptr, IDC_ARROW)));
        EXPECT_EQ(GetClassLongA(hidden, GCL_HBRBACKGROUND), 0u);
        EXPECT_EQ(GetClassLongA(hidden, GCL_HICON), 0u);
        EXPECT_EQ(GetWindowLongA(hidden, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, DWORD{WS_EX_TOOLWINDOW});
        EXPECT_EQ(GetWindowLongA(hidden, GWL_STYLE) & (WS_VISIBLE | WS_CHILD | WS_POPUP | WS_DISABLED), 0);
        EXPECT_EQ(GetAncestor(hidden, GA_PARENT), GetDesktopWindow());
        EXPECT_EQ(GetWindow(hidden, GW_OWNER), nullptr);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(WindowRect(hidden).left | WindowRect(hidden).top, 0);
    });
    form.On("空闲", {look, form.Call("销毁")});
    std::string programDirectory = BuildFolder();
    programDirectory.pop_back();

    const ScratchFolder folder;
    for (const std::string& before : {folder.Path(), programDirectory}) {
        SetCurrentDirectoryA(before.c_str());
        hidden = nullptr;
        EXPECT_EQ(program.Run({countWindows, main.Load(), form.Load(true), main.Call("销毁"), Return(3)}).exitValue, 3);
        EXPECT_EQ(windowsBefore, 0) << "a run that has shown no window has made none";
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(IsWindow(hidden)) << "the hidden window goes with the run";
        EXPECT_EQ(directory, programDirectory);
        EXPECT_EQ(CurrentDirectory(), before) << "the current directory is put back";
    }
}

TEST(Runs, RefuseLibrariesThatWillNotDo) {
    const std::string refused = "错误: 不能载入支持库文件“探针1.0版”。";
    const std::pair<std::function<void(Program&, LibInf&)>, std::string> cases[] = {
        {[](Program& p, LibInf&) { p.libraries[0].second = 560; }, "错误: 当前radorar版本太低"},
        {[](Program& p, LibInf&) { std::swap(p.libraries[0], p.libraries[1]); },
         "错误: radorar索引记录位置错误，不能载入"},
        {[](Program& p, LibInf&) { p.AddLibrary("a\rb"); }, "错误: 无效的支持库指定"},
        {[](Program& p, LibInf&) { p.libraries[1].second = 99; }, refused + "\r\n支持库版本太低"},
        {[](Program&, LibInf& probe) { probe.identifier = "other"; }, refused},
        {[](Program&, LibInf& probe) { probe.format = 1; }, refused + "\r\n无效的支持库"},
        {[](Program&, LibInf& probe) { probe.state = 4; }, refused + "\r\n支持库仅为声明库，无程序运行支持。"},
        {[](Program&, LibInf& probe) { probe.coreMajor = 3; },
         refused + "\r\n支持库需要版本为 3.0 或以上的radorar的支持"},
    };
    for (const auto& [change, box] : cases) {
        LibInf& probe = *Probe().description;
        const ScopedValue kept(probe, probe);
        Program program;
        change(program, probe);
        EXPECT_EQ(program.Run({.mayFail = true}).boxes.at(0), box);
    }
}

TEST(Runs, StartInOrderAndReportTheFirstError) {
    Program program;
    program.AddInitialiser("甲", program.AddSub(kIntType).Body({Print(1), Return(-2)}));
    EXPECT_EQ(Summary(program.Run(
                  {Do([&] { EXPECT_EQ(Returning(Program(), 7).Run({.mayFail = true}).exitValue, -1); }), Print(2)})),
              "1 2");
    EXPECT_EQ(program.Run(Return(Expr(1) + 2)).exitValue, 0) << "a double is no exit value";
    EXPECT_EQ(program.Run(Cmd("结束")).boxes, Lines{});
    EXPECT_EQ(program.Run(Print(Expr(1) / 0), {.mayFail = true}).exitValue, 0xFFFFFF);
    for (const auto& [item, error] : {std::pair{0x04FFFFFF, 20005}, {0x52FFFFFF, 20001}, {0, 0}}) {
        program.startUpItem = item;
        EXPECT_EQ(program.Run({.mayFail = true}).exitValue, error);
    }
    Sub& second = program.AddSub(kIntType).Body(Return(-1));
    program.AddInitialiser("乙", second);
    EXPECT_EQ(program.Run({.mayFail = true}).boxes,
              Lines{"错误: 错误(20084): H模块“乙”初始化出错(其初始化子程序返回了-1)\r\n"});
    second.Body(Return("a"));
    EXPECT_EQ(
        program.Run({.mayFail = true}).boxes.at(0),
        "错误: 错误(20057): “返回”命令所返回的数据不能转换为子程序声明的返回数据类型\r\n错误(20083): H模块“乙”初始化程序执行错误\r\n");
}

TEST(Runs, TranslateAnotherLibrarysStatus) {
    const std::pair<int, const char*> cases[] = {
        {-2, "error: 第二"}, {-3, "error 20000"}, {20033, "error 20033"}, {5, "error 20000"}};
    for (const auto& [status, shown] : cases) {
        EXPECT_EQ(Summary(Program().Run(Serve([status](void*, void*) { return status; }), {.mayFail = true})), shown);
    }
}

TEST(Services, TakeValuesApart) {
    Program program;
    const Expr record = program.Global(LibraryType(kProbeLibrary, 0)), grid = program.Global(kIntType, {2, 3});
    const auto inspect = [&](void* arguments, void* result) {
        VarRefRequest reference{arguments};
        EXPECT_EQ(Host(SvcGetArgReference, 0, &reference), 0);
        EXPECT_EQ(reference.type, kIntType);
        EXPECT_EQ(ToBytes(ViewBytes(reference.dimensions, 9)), Stored(std::uint8_t{2}, 2, 3));
        EXPECT_EQ(Host(SvcGetArgReference, 1, &reference), 20074);
        DesignationRequest designation{arguments};
        EXPECT_EQ(Host(SvcGetArgDesignation, 1, &designation), 0);
        EXPECT_EQ(AsChars(ViewBytes(designation.designation.data, designation.designation.size)),
                  AsChars(record.Code()).substr(1));
        EXPECT_EQ(Host(SvcGetArgDesignation, 2, &designation), 20053);
        EXPECT_EQ(Host(SvcGetArgDesignation, 3, &designation), 20049);

        const ValueRecord whole = Arg(arguments, 1);
        const auto member = [&](int index, int size, int status = 0) {
            PartRequest part{1, {whole.data, size}};
            EXPECT_EQ(Host(SvcGetTypeMember, index, &part), status);
            return part.value;
        };
        EXPECT_EQ(LoadAs<std::int16_t>(member(0, whole.size).data), 7);
        EXPECT_EQ(member(1, whole.size).size, 3);
        member(3, whole.size, 20051), member(2, whole.size - 1, 20049);
        PartRequest names{kTextType, member(2, whole.size)};
        EXPECT_EQ(Host(SvcGetElementCount, kTextType, &names.value), 2);
        EXPECT_EQ(Host(SvcGetElementCount, kExpressionType, &names.value), -1);
        EXPECT_EQ(Host(SvcGetArrayElement, 2, &names), 20052);
        EXPECT_EQ(reinterpret_cast<CallStackEntry*>(Host(SvcGetCallEntry, 0))->runningLibrary, kProbeLibrary + 1);

        const ValueRecord unusable{kAnyType};
        EXPECT_EQ(Host(SvcSetResult, result, &unusable), 20049);
        return Host(SvcSetResult, result, &whole);
    };
    EXPECT_EQ(Summary(program.Run({Set(record.Member(2), Bytes{1, 2, 3}),
                                   Set(record, Serve(inspect, {grid, record}, true)), Print(record.Member(2))})),
              "<01 02 03>");
}

TEST(Services, AdjustNumbersAndKeepRegistries) {
    Program program;
    const Expr small = program.Global(kByteType), big = program.Global(kLongType), text = program.Global(kTextType);
    const auto adjust = [](int service, int amount, const Expr& variable) {
        return Serve([=](void* arguments, void*) { return Host(service, Arg(arguments, 0).data, amount); }, {variable},
                     true);
    };
    const Block registries = Do([] {
        Host(SvcAddFile, 0x1234, 0x101), Host(SvcAddFile, 0x1234, 2), Host(SvcAddFile, 0x2345, 1),
            Host(SvcAddObject, 0x3456);
        EXPECT_EQ(Host(SvcGetFileFlag, 0x1234), 1);
        EXPECT_EQ(Host(SvcRemoveFile, 0x1234), 1);
        EXPECT_EQ(Host(SvcRemoveFile, 0x1234), 0);
        EXPECT_EQ(Host(SvcHasObject, 0x3456), 1);
        EXPECT_EQ(Host(1, 0) | Host(51, 0), 0);
    });
    EXPECT_EQ(Summary(program.Run({registries, Set(small, 10), adjust(SvcAddToNumber, 300, small),
                                   adjust(SvcSetNumber, -1, big), Print(small, big), adjust(SvcSetNumber, 0, text)},
                                  {.mayFail = true})),
              "54b -1L error 20059");
}

// The services that only other libraries use, and the answers for what a service does not know.
TEST(Services, AnswerOtherLibrariesByTheirRules) {
    Program program;
    Form& form = program.AddForm();
    const FormUnit& menu = form.AddMenuItem(0, "菜单");
    FormUnit &button = form.Add("按钮"), &ender = form.Add("按钮", {0, 30});
    const auto click = [&] {
        UnitEventRecord event{{form.windowId, button.id}};
        return Host(SvcRaiseEvent, &event);
    };
    button.On("被单击", Do([&] {
                  UnitRef source;
                  EXPECT_EQ(Host(SvcGetEventSource, &source), 1);
                  EXPECT_EQ(source.unitId, button.id);
              }));
    ender.On("被单击", Cmd("结束"));
    const Block asked = Do([&] {
        EXPECT_NE(Host(SvcGetImage, 0), 0);
        const std::int16_t seven = 7;
        ConvertRequest conversion{kShortType, kDoubleType, &seven};
        EXPECT_EQ(Host(SvcConvertNumber, &conversion), 0);
        EXPECT_EQ(LoadAs<double>(conversion.result), 7.0);
        conversion.from = kTextType;
        EXPECT_EQ(Host(SvcConvertNumber, &conversion), 20049);
        EXPECT_EQ(Host(SvcConvertNumber, 0), 20049);

        EXPECT_EQ(Host(SvcGetUnitType, form.windowId, button.id), button.Type());
        EXPECT_EQ(Host(SvcGetUnitType, form.windowId, 0x6FFFFFF), 0);
        EXPECT_EQ(reinterpret_cast<HWND>(Host(SvcGetUnitHwnd, form.windowId, button.id)), button.Handle());
        EXPECT_EQ(Host(SvcGetUnitHwnd, form.windowId, menu.id), 0);
        EXPECT_NE(Host(SvcGetUnitObject, form.windowId, 0), 0);
        EXPECT_EQ(Host(SvcGetUnitObject, 0x2FFFFFF, 0), 0);

        UnitRef source{1, 2};
        EXPECT_EQ(Host(SvcGetEventSource, &source), 0);
        EXPECT_EQ(Host(SvcBlockEvents, 0), 0);
        EXPECT_EQ(click(), 0);
        EXPECT_EQ(Host(SvcUnblockEvents, 0), 0);
        EXPECT_EQ(click(), 1);
        EXPECT_EQ(Host(SvcUnblockEvents, 0), 0) << "the count stays at 0";
        EXPECT_EQ(click(), 1);

        const char noise[] = "ID3 and no more";
        const PlayMusicRequest unplayable{noise, sizeof noise};
        EXPECT_EQ(Host(SvcPlayMusic, 0) | Host(SvcPlayMusic, &unplayable), 0);
        EXPECT_EQ(Host(SvcStopMusic, 0) | Host(SvcStopMusic, 0), 0);
        EXPECT_EQ(Host(SvcBreak, 0), 0) << "without a debugger nothing waits";
        EXPECT_EQ(Host(SvcGetProgramIcons, 0), 0);
        EXPECT_EQ(Host(SvcOpenWindow, 0), -1);
        OpenWindowRequest unknown{0x2FFFFFF};
        EXPECT_EQ(Host(SvcOpenWindow, &unknown), -1);

        PostMessageA(ender.Handle(), BM_CLICK, 0, 0);
        EXPECT_EQ(Host(SvcDoEvents, 0), 20075) << "the end of the run, handed over once";
        EXPECT_EQ(Host(SvcDoEvents, 0), 0);
    });
    EXPECT_EQ(Summary(program.Run({form.Load(), asked, Print("went on"), form.Call("销毁")})), R"("went on")");
}

// A handler's locals start as declared at every event, whatever the last one left in them.
TEST(Services, AHandlerStartsItsLocalsAnewAtEachEvent) {
    Program program;
    Form& form = program.AddForm();
    FormUnit& button = form.Add("按钮");
    Sub& handler = form.AddSub();
    const Expr count = handler.Local(kIntType), wide = handler.Local(kLongType), real = handler.Local(kDoubleType),
               truth = handler.Local(kLogicalType);
    handler.Body({Print(count, wide, real, truth), Set(count, count + 1), Set(wide, Long(1LL << 40)), Set(real, 2.5),
                  Set(truth, true)});
    button.On("被单击", handler);
    const Block clicks = Do([&] {
        for (int click = 0; click < 3; ++click) {
            UnitEventRecord event{{form.windowId, button.id}};
            EXPECT_EQ(Host(SvcRaiseEvent, &event), 1);
        }
    });
    EXPECT_EQ(Summary(program.Run({form.Load(), clicks, form.Call("销毁")})),
              "0 0L 0.0 false 0 0L 0.0 false 0 0L 0.0 false");
}

TEST(Services, AnotherLibraryCanMoveTheRunningSubroutine) {
    const Block skipped = Print("skipped");
    const auto skip = [&](void*, void*) {
        reinterpret_cast<CallStackEntry*>(Host(SvcGetCallEntry, 0))->nextOffset += 28 + skipped.code.size() - 1;
        return 0;
    };
    EXPECT_EQ(Summary(Program().Run({Serve(skip), skipped, Print("reached")})), R"("reached")");
}

// A command standing as a statement runs with its own offset as the running statement's, after a command of ours as
// after any other statement, and an error that it gives ends the run with its text after what came before it.
TEST(Services, ACommandStatementRunsAtItsOwnOffset) {
    std::vector<int> offsets;
    const auto read = [&](void*, void*) {
        offsets.push_back(reinterpret_cast<CallStackEntry*>(Host(SvcGetCallEntry, 0))->nextOffset - 1);
        return offsets.size() == 3 ? -2 : 0;
    };
    const Block shown = Print("a"), seeded = Cmd("置随机数种子", 5), served = Serve(read),
                measured = Cmd("取文本长度", "ab");
    const Outcome outcome =
        Program().Run({shown, seeded, served, measured, served, shown, served, shown}, {.mayFail = true});
    EXPECT_EQ(Summary(outcome), R"("a" "a" error: 第二)");
    const int first = static_cast<int>(shown.code.size() + seeded.code.size()),
              step = static_cast<int>(served.code.size());
    EXPECT_EQ(offsets,
              (std::vector<int>{first, first + step + static_cast<int>(measured.code.size()),
                                first + 2 * step + static_cast<int>(measured.code.size() + shown.code.size())}));
}

TEST(DllCommands, LayArgumentsOutAndWriteThemBack) {
    Program program;
    RecordType& record = program.AddRecordType();
    const Id number = record.Member(kShortType), name = record.Member(kTextType), truth = record.Member(kLogicalType),
             bytes = record.Member(kByteSetType);
    const Expr records = program.Global(record.type, {2}), text = program.Global(kTextType),
               count = program.Global(kIntType);
    Sub &describe = program.AddDllCommand(kTextType, "natives.dll", "Describe"),
        &change = program.AddDllCommand(kIntType, "natives.dll", "Change");
    for (const TypeCode type : {kByteType, kShortType, kLogicalType, kLongType, kDoubleType}) describe.Param(type);
    change.Param(record.type, kArray), change.Param(kTextType), change.Param(kIntType, kByRef);
    Sub &length = program.AddDllCommand(kIntType, "", "lstrlenA"),
        &half = program.AddDllCommand(kDoubleType, "natives.dll", "Half");
    length.Param(kTextType);

    const Outcome outcome = program.Run({
        Print(describe(200, -2, true, Long(1LL << 40), 2.5), length("中文")),
        Repeat(20, half()),
        Set(records[1].Member(name), "abc"),
        Set(records[1].Member(truth), true),
        Set(records[1].Member(bytes), Bytes{9, 9}),
        Set(text, "xxxxx"),
        Print(change(records, text, count), count, text, records[2].Member(number), records[2].Member(name),
              records[2].Member(truth), records[1].Member(bytes), Cmd("求正弦", 0)),
    });
    EXPECT_EQ(Summary(outcome), R"("200 -2 1 1099511627776 2.5" 4 1 1 "ab" 4s "new" true <02 09> 0.0)");

    Sub& withTexts = program.AddDllCommand(kNoType, "", "lstrlenA");
    withTexts.Param(kAnyType, kArrayOrNot);
    const std::pair<Block, int> errors[] = {{length(), 20009},
                                            {length("", ""), 20008},
                                            {Print(half()), 20066},
                                            {withTexts(ArrayOf({""})), 20042},
                                            {withTexts(program.Global(kWindowType)), 20041},
                                            {CallRecord(0x0AFFFFFF, 0xFFFD, {}), 20038},
                                            {program.AddDllCommand(kNoType, "", "")(), 20039},
                                            {program.AddDllCommand(kNoType, "natives.dll", "#99")(), 20040}};
    for (const auto& [body, error] : errors) EXPECT_EQ(program.Run(body, {.mayFail = true}).exitValue, error);
}

}  // namespace
}  // namespace corl::test
