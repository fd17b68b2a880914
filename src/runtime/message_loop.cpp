// The run's message loops and their idle processing.
#include <algorithm>
#include <tuple>

#include "platform/dialog.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

// The time from one message that the user can notice to the next.
class IdlePeriod {
public:
    bool WantsMore() const { return wantsMore_; }

    void OnIdle(CRunContext& run) {
        constexpr int kTurnsBeforeEvents = 2;
        if (turns_ == 0) start_ = GetTickCount();
        if (turns_ < kTurnsBeforeEvents) {
            ++turns_;
            return;
        }
        const DWORD elapsed = GetTickCount() - start_;
        wantsMore_ = false;
        for (CWindowDef& definition : run.image.windows) {
            ProgramWindow* window = GetLiveWindow(definition);
            if (!window || !run.errors.IsEmpty() || std::ranges::count(declined_, window->Handle()) > 0) continue;
            const HWND handle = window->Handle();
            if (window->FireIdleEvent(elapsed)) {
                wantsMore_ = true;
            } else {
                declined_.push_back(handle);
            }
        }
    }

    void AfterMessage(const MSG& message) {
        if (!IsIdleMessage(message)) return;
        turns_ = 0;
        wantsMore_ = true;
        declined_.clear();
    }

private:
    // Painting, a blinking caret and a mouse that has not moved start no new period.
    bool IsIdleMessage(const MSG& message) {
        constexpr UINT kCaretTimer = 0x118;
        if (message.message != WM_MOUSEMOVE && message.message != WM_NCMOUSEMOVE) {
            return message.message != WM_PAINT && message.message != kCaretTimer;
        }
        const std::tuple move{message.message, message.pt.x, message.pt.y};
        return std::exchange(lastMove_, move) != move;
    }

    int turns_ = 0;
    bool wantsMore_ = true;
    DWORD start_ = 0;
    std::vector<HWND> declined_;
    std::tuple<UINT, LONG, LONG> lastMove_;
};

}  // namespace

void CRunContext::MessageLoop(HWND modalWindow) {
    IdlePeriod idle;
    const auto goesOn = [&] { return errors.IsEmpty() && (!modalWindow || IsWindow(modalWindow)); };
    for (MSG message; goesOn();) {
        interpreter.PausePoint();
        if (PeekWaiting(message)) {
            if ((modalWindow && message.message == WM_QUIT) || !PumpMessage(message)) return;
            idle.AfterMessage(message);
        } else if (idle.WantsMore()) {
            idle.OnIdle(*this);
        } else if (goesOn()) {  // peeking has delivered the messages of other threads
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, 0);
        }
    }
}

bool CRunContext::DoEvents() {
    for (MSG message; PeekWaiting(message) && message.message != WM_QUIT;) {
        PumpMessage(message);
        if (!errors.IsEmpty()) break;
    }
    return errors.IsEmpty();
}

}  // namespace corl
