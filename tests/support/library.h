// The real corl.hlb, loaded by name and reached through the binary interface alone.
#pragma once

#include <windows.h>

#include <future>
#include <string>
#include <thread>

#include "corl/library.h"
#include "platform/handles.h"

namespace corl::test {

HMODULE Library();

// Export<decltype(GetLibSock)>("GetLibSock"), or EXPORTED(GetLibSock).
template <class Function>
Function* Export(const char* name) {
    return FindExport<Function*>(Library(), name);
}
#define EXPORTED(name) ::corl::test::Export<decltype(name)>(#name)

const LibInf& Description();

// The folder of the test program, the library and the peers, with its backslash.
std::string BuildFolder();

int CountGdiObjects();

// An empty folder that is the current directory while the object lives, and is then removed.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return path_ + "\\" + std::string(name); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Keeps the clipboard open for a window of another thread while it lives, as another program may.
class ClipboardHolder {
public:
    ClipboardHolder();
    ~ClipboardHolder();

    bool IsHolding() const { return isHolding_; }

private:
    std::promise<void> release_;
    std::thread thread_;
    bool isHolding_ = false;
};

// Runs a command line of the machine's own shell in the current directory; true when it ended with 0.
// This is how tests reach outside judges such as ImageMagick and Ghostscript.
bool RunShell(const std::string& command);

}  // namespace corl::test
