// What a stop in the debugger does to the windows of the GUI thread.
#pragma once

#include <windows.h>

#include <vector>

namespace corl {

// While it lasts the environment is in front, and the visible windows that are not the program's own, such as message
// boxes and dialogs, cannot be closed.
class StoppedWindows {
public:
    explicit StoppedWindows(HWND environment);
    StoppedWindows(const StoppedWindows&) = delete;
    ~StoppedWindows();

    // Gives those windows the front, the activation and the focus back.
    void BringBack() const;

private:
    struct Kept {
        HWND window;
        bool couldClose;
    };

    static BOOL CALLBACK Keep(HWND window, LPARAM self);
    void Activate(HWND window, HWND focus) const;

    HWND environment_, active_ = GetActiveWindow(), focus_ = GetFocus();
    std::vector<Kept> kept_;
};

}  // namespace corl
