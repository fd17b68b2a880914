#include "runtime/run_context.h"

#include "corl/run.h"
#include "frame/handouts.h"
#include "graphics/drawing/printer_device.h"
#include "platform/directory.h"
#include "platform/scope.h"
#include "runtime/debugger/debugger_link.h"
#include "runtime/hosting/live_units.h"

namespace corl {
namespace {

// Leaves room for what a command or the system may need below the deepest call.
StackGuard GuardThisStack() {
    constexpr Word kReserve = 160 * 1024;
    const auto here = reinterpret_cast<Word>(__builtin_frame_address(0));
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(__builtin_frame_address(0), &stack, sizeof stack);
    const auto bottom = reinterpret_cast<Word>(stack.AllocationBase);
    return {bottom + std::min(kReserve, (here - bottom) / 2)};
}

}  // namespace

CRunContext::~CRunContext() {
    PrinterSettings::OfRun().Forget();
    CloseAllFiles();
    for (const Word picture : pictures) EndHandout(picture);
    while (!resources_.empty()) {
        const auto last = std::move(resources_.back());
        resources_.pop_back();
    }
}

void CRunContext::CloseAllFiles() {
    for (const auto& [file, flag] : std::exchange(files, {})) EndHandout(file);
}

void CRunContext::Start() try {
    interpreter.stack = GuardThisStack();
    if (image.kind == ImageKind::Debug) {
        Resource<DebuggerLink>().Open(*this);
    } else {
        EnterDirectory(start.directory);
    }
    image.InitVariables();
    RunInitialisers();
    RunStartUpItem();
    if (IsAnyWindowOpen(image)) MessageLoop();
} catch (...) {
    errors.RecordCurrentException();
}

HWND CRunContext::HiddenWindow() {
    if (!hiddenWindow)
        hiddenWindow = CreatePlainWindow({.className = PlainWindowClass(0), .exStyle = WS_EX_TOOLWINDOW});
    return hiddenWindow;
}

void CRunContext::RunInitialisers() {
    const ScopedValue keepRunning(theApp.quitOnLastWindow, false);
    for (std::size_t i = 0; i < image.moduleInitialisers.size(); ++i) {
        const std::optional<Value> result = interpreter.CallSub(image.moduleInitialisers[i]);
        if (result && !(result->Is(kIntType) && result->As<std::int32_t>() == -1)) continue;
        errors.Raise(result ? kErrInitialiserRefused : kErrInitialiserFailed,
                     i < image.moduleNames.size() ? image.moduleNames[i] : "");
        Fail(RunFailure::kRecorded);
    }
}

void CRunContext::RunStartUpItem() {
    if (KindOf(image.startUpItem) == IdKind::Window) {
        CWindowDef* window = image.windows.Find(image.startUpItem);
        FailUnless(window, kErrNoStartWindow);
        if (!CreateWin(window, FALSE, TRUE, FALSE, nullptr) && errors.IsEmpty()) Fail(kErrStartWindowFailed);
    } else if (KindOf(image.startUpItem) == IdKind::Sub) {
        const ScopedValue keepRunning(theApp.quitOnLastWindow, false);
        const std::optional<Value> result = interpreter.CallSub(image.startUpItem);
        if (result && result->Is(kIntType)) exitValue = result->As<std::int32_t>();
    }
}

// The windows are noted first: when an instance ends, the one under it takes its place in the table.
void CRunContext::DestroyProgramWindows() {
    std::vector<HWND> open;
    const auto note = [&](CUnitTable& units) {
        // A window with a parent goes with it, and one that an outside caller shows in a window of its own is the
        // caller's to end.
        const HWND handle = LiveWindowOf(units.GetAt(0));
        if (handle && !GetParent(handle)) open.push_back(handle);
    };
    for (CWindowDef& window : image.windows) {
        note(window.units);
        std::ranges::for_each(window.coveredInstances, note);
    }
    for (const HWND handle : open) {
        if (IsWindow(handle)) DestroyWindow(handle);
    }
}

}  // namespace corl
