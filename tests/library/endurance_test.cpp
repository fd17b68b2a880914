#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include "corl/run.h"
#include "corl/services.h"
#include "support/input.h"
#include "support/probe.h"

namespace corl::test {
namespace {

int CountHeapBytes() {
    HANDLE heaps[64];
    int bytes = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

int CountKernelHandles() {
    int count = 0;
    DWORD flags = 0;
    for (UINT_PTR handle = 4; handle < 0x2000; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags);
    return count;
}

int CountThreads() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

struct Allowance {
    int heapBytes = 0, kernelHandles = 0, gdiObjects = 0;
};

// Wine's month calendar makes a bold copy of each font it is given and deletes only the last one, so a calendar keeps
// one font after it is destroyed. A bare calendar created and given a font with no code of ours does the same.
constexpr int kCalendarFonts = 1;

// The first passes fill the caches of the library and of the system.
void ExpectNothingLeftBehind(int passes, Allowance each, const std::function<void()>& pass) {
    for (int i = 0; i < 2; ++i) pass();
    const int heap = CountHeapBytes(), gdi = CountGdiObjects(), kernel = CountKernelHandles(), threads = CountThreads();
    for (int i = 0; i < passes; ++i) pass();
    // The system may start one worker of its own meanwhile.
    constexpr Allowance kWorker{512, 4};
    EXPECT_LE(CountHeapBytes() - heap, kWorker.heapBytes + passes * each.heapBytes);
    EXPECT_EQ(CountGdiObjects() - gdi, passes * each.gdiObjects);
    EXPECT_LE(CountKernelHandles() - kernel, kWorker.kernelHandles + passes * each.kernelHandles);
    EXPECT_LE(CountThreads(), threads + 1);

    const int settled = CountHeapBytes();
    const Bytes witness(1000);
    EXPECT_GE(CountHeapBytes() - settled, std::ssize(witness)) << "the count is blind";
}

// Opens a window with a menu and a unit of every type, draws, fills a table in the folder and leaves it open.
// A run starts in the host's folder, which parallel test processes share, so the table is named in full.
// With `checkUnits` the program also makes sure that every unit has its window.
Bytes BusyImage(const ScratchFolder& folder, bool checkUnits = false) {
    Program program;
    Form& form = program.AddForm();
    form.place = {0, 0, 660, 380};
    form.AddMenuItem(0, "文件");
    Block body = form.Load();
    std::vector<Id> units;
    for (const DataTypeDesc& type : std::span(Description().dataTypes, Description().dataTypeCount).subspan(1)) {
        if (!(type.state & kTypeUnit)) continue;
        const int count = std::ssize(units);
        const FormUnit& unit = form.Add(type.name, {count % 8 * 80, count / 8 * 56, 76, 52});
        units.push_back(unit.id);
        if (std::string_view(type.name) == "画板") {
            body += {unit.Call("画椭圆", 0, 0, 40, 30), unit.Call("写出", "文本")};
        }
    }
    EXPECT_EQ(units.size(), 41u) << "every type of unit but the window itself";
    if (checkUnits) {
        body += Do([window = form.windowId, units] {
            for (const Id unit : units) {
                EXPECT_TRUE(IsWindow(reinterpret_cast<HWND>(Probe().host(SvcGetUnitHwnd, window, unit)))) << unit;
            }
        });
    }
    const Expr fields = program.Global(TypeNamed("字段信息"), {1});
    const std::string table = folder / "t";
    body += {Set(fields[1]["名称"], "n"),
             Set(fields[1]["类型"], Const("整数型")),
             Cmd("删除文件", table + ".HDB"),
             Cmd("创建", table, fields),
             Cmd("打开", table),
             Cmd("加记录", 7),
             Cmd("处理事件"),
             form.Call("销毁"),
             Return(Cmd("读", "n"))};
    program.Main().Body(body);
    return program.Image();
}

TEST(Endurance, RunsLeaveNothingBehind) {
    const ScratchFolder folder;
    const Bytes image = BusyImage(folder, true);
    ExpectNothingLeftBehind(100, {.gdiObjects = kCalendarFonts}, [&] {
        const Outcome outcome = RunImage(image.data(), image.size());
        ASSERT_EQ(outcome.exitValue, 7) << Summary(outcome);
    });
}

TEST(Reloading, LeavesNothingBehind) {
    const ScratchFolder folder;
    const Bytes image = BusyImage(folder);
    const std::string copy = folder / "corl.hlb";
    ASSERT_TRUE(CopyFileA((BuildFolder() + "corl.hlb").c_str(), copy.c_str(), TRUE));
    // For each load, the thread library that the compiler links in keeps its record of the loading thread (a thread and
    // an event handle) and, once an exception has been thrown, a lock with two semaphores: 825 bytes in all. A library
    // with no code of ours that throws one exception and fills one static keeps the same, block for block.
    ExpectNothingLeftBehind(100, {.heapBytes = 880, .kernelHandles = 4, .gdiObjects = kCalendarFonts}, [&] {
        const HMODULE library = LoadLibraryA(copy.c_str());
        const auto run =
            reinterpret_cast<RunProgramFunc>(FindExport<decltype(GetLibSock)*>(library, "GetLibSock")(kSockRunProgram));
        EXPECT_EQ(run(image.data(), image.size(), 1, GetModuleHandleA(nullptr), "", SW_SHOWNORMAL), 7);
        FreeLibrary(library);
        ASSERT_FALSE(GetModuleHandleA(copy.c_str()));
    });
}

}  // namespace
}  // namespace corl::test
