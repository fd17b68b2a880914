#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include "corl/run.h"
#include "support/input.h"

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
    int heapBytes = 0, kernelHandles = 0;
};

// The first passes fill the caches of the library and of the system.
void ExpectNothingLeftBehind(int passes, Allowance each, const std::function<void()>& pass) {
    for (int i = 0; i < 2; ++i) pass();
    const int heap = CountHeapBytes(), gdi = CountGdiObjects(), kernel = CountKernelHandles(), threads = CountThreads();
    for (int i = 0; i < passes; ++i) pass();
    // The system may start one worker of its own meanwhile.
    constexpr Allowance kWorker{512, 4};
    EXPECT_LE(CountHeapBytes() - heap, kWorker.heapBytes + passes * each.heapBytes);
    EXPECT_EQ(CountGdiObjects(), gdi);
    EXPECT_LE(CountKernelHandles() - kernel, kWorker.kernelHandles + passes * each.kernelHandles);
    EXPECT_LE(CountThreads(), threads + 1);

    const int settled = CountHeapBytes();
    const Bytes witness(1000);
    EXPECT_GE(CountHeapBytes() - settled, std::ssize(witness)) << "the count is blind";
}

// Opens a window with every unit, draws, fills a table and leaves a database open.
Bytes BusyImage() {
    Program program;
    Form& form = program.AddForm();
    form.place = {0, 0, 660, 380};
    Block body = form.Load();
    int count = 0;
    for (const DataTypeDesc& type : std::span(Description().dataTypes, Description().dataTypeCount).subspan(4)) {
        const std::string_view name = type.name;
        if (!type.unitInterface || name == "月历") continue;  // Wine's calendar control leaks a GDI object
        const FormUnit& unit = form.Add(type.name, {count % 8 * 80, count / 8 * 56, 76, 52});
        ++count;
        if (name == "画板") body += {unit.Call("画椭圆", 0, 0, 40, 30), unit.Call("写出", "文本")};
    }
    const Expr fields = program.Global(TypeNamed("字段信息"), {1});
    body += {Set(fields[1]["名称"], "n"),
             Set(fields[1]["类型"], Const("整数型")),
             Cmd("删除文件", "t.HDB"),
             Cmd("创建", "t", fields),
             Cmd("打开", "t"),
             Cmd("加记录", 7),
             Cmd("处理事件"),
             form.Call("销毁"),
             Return(Cmd("读", "n"))};
    program.Main().Body(body);
    return program.Image();
}

TEST(Endurance, RunsLeaveNothingBehind) {
    const ScratchFolder folder;
    const Bytes image = BusyImage();
    ExpectNothingLeftBehind(20, {}, [&] { ASSERT_EQ(RunImage(image.data(), image.size()).exitValue, 7); });
}

TEST(Reloading, LeavesNothingBehind) {
    const ScratchFolder folder;
    const Bytes image = BusyImage();
    const std::string copy = folder / "corl.hlb";
    ASSERT_TRUE(CopyFileA((BuildFolder() + "corl.hlb").c_str(), copy.c_str(), TRUE));
    // The compiler's run-time library keeps a little for each load.
    ExpectNothingLeftBehind(5, {4096, 4}, [&] {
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
