#pragma once

namespace corl {

// A unit that has something to let go of before the debugger ends the process. Called on the GUI thread.
class Stoppable {
public:
    virtual void OnDebuggerStop() = 0;

protected:
    ~Stoppable() = default;
};

}  // namespace corl
