#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr DWORD kTestTimeLimit = 180'000;
std::atomic<DWORD> testStart = GetTickCount();

[[noreturn]] void Abandon(const char* why, void* address = nullptr) {
    std::printf("%s %p\n", why, address);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

DWORD WINAPI WatchClock(void*) {
    while (GetTickCount() - testStart < kTestTimeLimit) Sleep(1000);
    Abandon("The test ran out of time");
}

// Prints the frames in a form that addr2line takes, which is far quicker than Wine's debugger.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    std::printf("Exception %08lx; corl.hlb is at %p\n", crash->ExceptionRecord->ExceptionCode,
                static_cast<void*>(GetModuleHandleA("corl.hlb")));
    auto** frame = reinterpret_cast<void**>(crash->ContextRecord->Ebp);
    for (int depth = 0; depth < 16 && !IsBadReadPtr(frame, 8); ++depth, frame = static_cast<void**>(*frame)) {
        std::printf("  called from %p\n", frame[1]);
    }
    Abandon("The test crashed at", crash->ExceptionRecord->ExceptionAddress);
}

class Guard : public testing::EmptyTestEventListener {
    // A prefix serves many runs, and its file dialogs would open where an earlier run's last closed.
    void OnTestStart(const testing::TestInfo&) override {
        testStart = GetTickCount();
        RegDeleteKeyA(HKEY_CURRENT_USER,
                      R"(Software\Microsoft\Windows\CurrentVersion\Explorer\ComDlg32\LastVisitedMRU)");
    }

    void OnTestEnd(const testing::TestInfo&) override {
        HANDLE heaps[64];
        const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
        for (DWORD i = 0; i < count; ++i) EXPECT_TRUE(HeapValidate(heaps[i], 0, nullptr)) << "damaged heap";
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (GetACP() != 936) Abandon("The tests need code page 936");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Guard);
    SetUnhandledExceptionFilter(ReportCrash);
    CloseHandle(CreateThread(nullptr, 0, WatchClock, nullptr, 0, nullptr));
    return RUN_ALL_TESTS();
}
