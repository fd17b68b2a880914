// The program's side of a debug run. A resource of the run; everything but the monitor happens on the GUI thread.
#pragma once

#include <atomic>

#include "corl/debugger.h"
#include "platform/shared_mem.h"
#include "platform/thread.h"
#include "runtime/run_context.h"

namespace corl {

class DebuggerLink final : public RunObserver {
public:
    ~DebuggerLink();

    // Finds the environment and its block, takes the switch off the command line, and begins to observe the run.
    void Open(CRunContext& run);

    // Stops after the running statement, unless the program has just stopped before it.
    void RequestBreak();

    // Does not return once the environment has asked for the end of the program.
    void PausePoint() override;
    void BeforeStatement(Frame& frame, const Statement& statement) override;
    void AfterStatement(Frame& frame) override;
    void AfterCall(Frame& frame) override;
    void ReportErrorToDebugger(Failing what, int position) override;

private:
    enum class BreakRequest { None, Asked, Refused };

    // debugger_link.cpp
    DebugBlock& Block() const { return *reinterpret_cast<DebugBlock*>(memory_.GetView().data()); }
    DebugCommand Command() const;
    void Answer(DebugCommand command);
    void DebugMonitorThread();
    std::optional<int> MatchingEntry(CodePosition position);
    std::uint16_t Stop(StopState state, bool isBeforeSubCall);
    std::uint16_t PutStepOff(bool isBeforeSubCall);
    void ResumeStep(std::uint16_t mode);
    void WriteCallStack();
    void Announce(StopState state);
    bool WaitTurn();
    bool WaitFor(DebugCommand command);

    // requests.cpp
    void ServeDebuggerRequest();
    void ListArrays();
    void ReadContainer();
    void ReserveBuffer();
    void WriteContainer();
    void HandOver(DebugCommand command);

    CRunContext* run_ = nullptr;
    HWND environment_ = nullptr;
    CSharedMem memory_;
    BreakRequest breakRequest_ = BreakRequest::None;

    const DWORD guiThread_ = GetCurrentThreadId();
    std::atomic<bool> isPauseAsked_ = false;
    Signal paused_, runEnded_;
    std::optional<Thread> monitor_;
};

// Writes at most `limit` bytes of the text, in whole characters, and a NUL.
void WriteCutText(void* destination, std::size_t limit, std::string_view text);

}  // namespace corl
