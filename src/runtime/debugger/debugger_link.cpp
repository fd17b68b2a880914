// Breakpoints, steps, error reports and the end of a debugged program.
#include "runtime/debugger/debugger_link.h"

#include "frame/display.h"
#include "frame/gbk.h"
#include "platform/scope.h"
#include "runtime/debugger/stoppable.h"
#include "runtime/debugger/stopped_windows.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_music.h"

namespace corl {
namespace {

constexpr DWORD kMonitorPeriod = 100, kStoppedPeriod = 10, kPauseTimeLimit = 1000, kCleanUpTimeLimit = 5000;

// Answers the block's name, and leaves what the program is meant to see.
std::string TakeBlockName(std::string& commandLine) {
    FailUnless(commandLine.starts_with(kDebugSwitch), kErrNoDebugBlock);
    std::string_view rest = std::string_view(commandLine).substr(std::strlen(kDebugSwitch));
    const std::string name(SplitFirst(rest, ' '));
    commandLine.erase(0, commandLine.find_first_not_of(' ', commandLine.size() - rest.size()));
    return name;
}

bool IsInput(UINT message) { return IsKeyMessage(message) || (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK); }

void ReleaseMediaAndConnections(CRunContext& run) {
    ++run.eventBlocks;
    for (CWindowDef& definition : run.image.windows) {
        if (ProgramWindow* window = GetLiveWindow(definition)) window->StopBackMusic();
        for (const UnitRecord& unit : definition.units) {
            if (auto* stoppable = dynamic_cast<Stoppable*>(Unit::FromObject(unit.object))) stoppable->OnDebuggerStop();
        }
    }
    if (auto* music = run.ExistingResource<RunMusic>()) music->StopMusic();
}

}  // namespace

void WriteCutText(void* destination, std::size_t limit, std::string_view text) {
    std::size_t size = 0;
    while (size < text.size() && size + CharSize(text, size) <= limit) size += CharSize(text, size);
    static_cast<char*>(destination)[text.copy(static_cast<char*>(destination), size)] = '\0';
}

void DebuggerLink::Open(CRunContext& run) {
    run_ = &run;
    environment_ = FindWindowA(kEnvironmentWindowClass, nullptr);
    FailUnless(environment_, kErrNoDebugger);
    FailUnless(memory_.Open(TakeBlockName(run.start.commandLine), sizeof(DebugBlock)), kErrNoDebugBlock);
    // The message by which the monitor wakes this thread for a stop needs a queue to land in, even before the
    // program's first window makes one.
    MSG message;
    PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    Guarded([&] { monitor_.emplace([this] { DebugMonitorThread(); }); });
    FailUnless(monitor_.has_value(), kErrNoDebugMonitor);
    run.interpreter.observer = this;
}

DebuggerLink::~DebuggerLink() {
    if (run_) run_->interpreter.observer = nullptr;
    runEnded_.Set();
}

DebugCommand DebuggerLink::Command() const { return std::atomic_ref(Block().command); }

// A stop that has come in the meantime stays.
void DebuggerLink::Answer(DebugCommand command) {
    std::atomic_ref(Block().command).compare_exchange_strong(command, DebugCommand::None);
}

// The GUI thread cleans up and ends the process at its next pause point. If it reaches none, what it works on may be
// half changed, so nothing is touched, not even by the destructors that an orderly exit runs.
void DebuggerLink::DebugMonitorThread() {
    while (Command() != DebugCommand::Stop) {
        if (runEnded_.Wait(kMonitorPeriod)) return;
    }
    isPauseAsked_ = true;
    PostThreadMessageA(guiThread_, WM_NULL, 0, 0);
    if (paused_.Wait(kPauseTimeLimit)) Sleep(kCleanUpTimeLimit);
    Answer(DebugCommand::Stop);
    TerminateProcess(GetCurrentProcess(), 0);
}

void DebuggerLink::PausePoint() {
    if (!isPauseAsked_) return;
    paused_.Set();
    Guarded([&] { ReleaseMediaAndConnections(*run_); });
    Answer(DebugCommand::Stop);
    ExitProcess(0);
}

void DebuggerLink::RequestBreak() {
    if (breakRequest_ == BreakRequest::None) breakRequest_ = BreakRequest::Asked;
}

// 0 for the step target; breakpoints count from 1.
std::optional<int> DebuggerLink::MatchingEntry(CodePosition position) {
    const DebugBlock& block = Block();
    const auto lock = reinterpret_cast<volatile LONG*>(memory_.GetView().data() + offsetof(DebugBlock, lock));
    for (; InterlockedCompareExchange(lock, 1, 0) != 0; Sleep(1)) PausePoint();
    const OnExit unlock([&] { InterlockedDecrement(lock); });

    const bool isStepping =
        block.stepMode != kNoStep && block.stepMode != kUntilReturn && block.stepMode != kUntilCallEnds;
    if (isStepping && (block.stepTarget == CodePosition{0, kStepInto} || block.stepTarget == position)) return 0;
    for (std::size_t i = 0; i < std::size(block.breakpoints) && block.breakpoints[i].isActive; ++i) {
        if (block.breakpoints[i].position == position) return i + 1;
    }
    return std::nullopt;
}

void DebuggerLink::BeforeStatement(Frame& frame, const Statement& statement) {
    PausePoint();
    frame.replacedStepMode = kNoStep;
    const std::optional<int> entry = MatchingEntry({frame.entry.subId, statement.offset});
    if (!entry) return;
    Block().stop.detail = *entry;
    const bool isSubCall = statement.call.kind == Operand::SubCall || statement.call.kind == Operand::PointerCall;
    frame.replacedStepMode = Stop(StopState::Breakpoint, isSubCall);
}

void DebuggerLink::AfterStatement(Frame& frame) {
    const bool breaks = breakRequest_ == BreakRequest::Asked && run_->errors.IsEmpty();
    const std::uint16_t replaced = breaks ? Stop(StopState::BreakRequest, false) : frame.replacedStepMode;
    breakRequest_ = BreakRequest::None;
    if (replaced == kNoStep) return;
    frame.stepMode = Block().stepMode == kUntilReturn ? replaced : 0;
    if (Block().stepMode == kUntilCallEnds) ResumeStep(replaced);
}

void DebuggerLink::AfterCall(Frame& frame) {
    if (!run_->interpreter.TopCall()) {
        if (Block().stepTarget.subId == 0) ResumeStep(kNoStep);
    } else if (frame.stepMode != kNoStep && Block().stepMode == kUntilReturn) {
        ResumeStep(frame.stepMode);
    }
}

void DebuggerLink::ResumeStep(std::uint16_t mode) {
    Block().stepMode = mode;
    Block().stepTarget = {0, kStepInto};
}

// A step out of the subroutine or over a call waits until that has returned. Answers the mode to resume it with.
std::uint16_t DebuggerLink::PutStepOff(bool isBeforeSubCall) {
    DebugBlock& block = Block();
    const std::uint16_t mode = block.stepMode;
    if (mode == kNoStep || block.stepTarget.subId != 0) return kNoStep;
    if (block.stepTarget.offset == kStepOut) {
        block.stepMode = kUntilReturn;
        return mode;
    }
    if (block.stepTarget.offset == kStepOver && isBeforeSubCall) {
        block.stepMode = kUntilCallEnds;
        return mode;
    }
    if (block.stepTarget.offset == kStepOver) block.stepTarget.offset = kStepInto;
    return kNoStep;
}

// Answers what PutStepOff does.
std::uint16_t DebuggerLink::Stop(StopState state, bool isBeforeSubCall) {
    const ScopedValue blocked(run_->eventBlocks, run_->eventBlocks + 1);
    WriteCallStack();
    const StoppedWindows windows(environment_);
    Announce(state);
    while (Command() != DebugCommand::Continue && WaitTurn()) ServeDebuggerRequest();

    const bool runsFreely = Block().stepMode == kNoStep;
    const std::uint16_t replaced = PutStepOff(isBeforeSubCall);
    Block().stop = {};
    Answer(DebugCommand::Continue);
    if (runsFreely) windows.BringBack();
    breakRequest_ = BreakRequest::Refused;
    return replaced;
}

void DebuggerLink::ReportErrorToDebugger(Failing what, int position) {
    if (run_->errors.IsEmpty() || run_->errors.GetFirstCode() == kErrProgramEnded) return;
    DebugStop& stop = Block().stop;
    // Each caller reports the error again, and the calls that it has ended stay listed.
    if (stop.state != StopState::Error) WriteCallStack();
    stop.detail = static_cast<int>(what);
    stop.position = position;
    WriteCutText(stop.errorText, sizeof stop.errorText - 1, run_->errors.Format());

    const ScopedValue blocked(run_->eventBlocks, run_->eventBlocks + 1);
    const StoppedWindows windows(environment_);
    Announce(StopState::Error);
    while (WaitTurn()) ServeDebuggerRequest();
    // The error ends the run anyway, and the quit would close its box unread.
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    breakRequest_ = BreakRequest::None;
}

void DebuggerLink::WriteCallStack() {
    const Frame* frame = run_->interpreter.TopCall();
    for (CodePosition& call : Block().stop.calls) {
        call = frame ? CodePosition{frame->entry.subId, std::max(frame->entry.nextOffset - 1, 0)} : CodePosition{};
        if (frame) frame = frame->next;
    }
}

// The environment reads the rest of the report once it sees this.
void DebuggerLink::Announce(StopState state) { std::atomic_ref(Block().stop.state) = state; }

// Delivers or drops one message, or waits a moment for one. False when WM_QUIT is next, which stays in the queue.
bool DebuggerLink::WaitTurn() {
    PausePoint();
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, kStoppedPeriod, QS_ALLINPUT, 0);
    } else if (message.message == WM_QUIT) {
        PostQuitMessage(message.wParam);
        return false;
    } else if (!IsInput(message.message) && !WalkPreTranslate(message)) {
        DispatchMessageA(&message);
    }
    return true;
}

bool DebuggerLink::WaitFor(DebugCommand command) {
    while (Command() != command) {
        if (!WaitTurn()) return false;
    }
    return true;
}

}  // namespace corl
