/*
 * Gives the tests the library they exercise and the surroundings they need: a scratch directory, a
 * clipboard held by someone else and a shell. The library is loaded once from the test program's
 * own folder and stays loaded. ScratchFolder changes the current directory of the whole process,
 * and RunShell puts its files there, so neither suits tests that run in parallel threads.
 */
#include "support/library.h"

#include <shellapi.h>

#include "frame/conversions.h"
#include "frame/gbk.h"
#include "platform/file.h"

namespace corl::test {

std::string BuildFolder() { return DirectoryOf(ModuleFileName(nullptr)); }

HMODULE Library() {
    // Tried only once: after a failure the null handle stays, and every later call throws again.
    static const HMODULE library = LoadLibraryA((BuildFolder() + "corl.hlb").c_str());
    if (!library) throw std::runtime_error("corl.hlb does not load");
    return library;
}

const LibInf& Description() { return *EXPORTED(GetLibInf)(); }

// Wine's GetGuiResources answers 0, but it takes a bare table index for a handle.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR index = 0; index < 0x4000; ++index) count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

ScratchFolder::ScratchFolder() {
    static int count = 0;
    char temporary[MAX_PATH];
    GetTempPathA(MAX_PATH, temporary);
    // The counter keeps two folders apart that are made within the same clock tick.
    path_ = Format("%sscratch-%lu-%d", temporary, GetTickCount(), ++count);
    CreateDirectoryA(path_.c_str(), nullptr);
    SetCurrentDirectoryA(path_.c_str());
}

ScratchFolder::~ScratchFolder() {
    // Windows doesn't remove a directory that is a process's current one, so the process leaves it
    // first.
    SetCurrentDirectoryA(BuildFolder().c_str());
    // The shell expects a list of paths ended by an empty one; the added null and the one from
    // c_str() form that double end.
    const std::string list = path_ + '\0';
    SHFILEOPSTRUCTA removal{};
    removal.wFunc = FO_DELETE;
    removal.pFrom = list.c_str();
    removal.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    SHFileOperationA(&removal);
}

ClipboardHolder::ClipboardHolder() {
    std::promise<bool> opened;
    // The clipboard is held from a second thread with its own window, so that the test's thread
    // finds it taken. That thread must also close it, so it sleeps until the destructor releases
    // it.
    thread_ = std::thread([&opened, this] {
        const HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        const bool isOpen = OpenClipboard(owner);
        opened.set_value(isOpen);
        release_.get_future().wait();
        if (isOpen) CloseClipboard();
        DestroyWindow(owner);
    });
    // Waits for the attempt, so the clipboard's state is settled when the constructor returns.
    isHolding_ = opened.get_future().get();
}

ClipboardHolder::~ClipboardHolder() {
    release_.set_value();
    thread_.join();
}

bool RunShell(const std::string& command) {
    // Wine cannot wait for a native process, so the script leaves its status in a file.
    SaveFile("shell.sh", AsBytes("(" + command + "\n)\necho $? >shell.tmp && mv shell.tmp shell.status\n"));
    // A status left by an earlier command would end the wait below at once. The script writes to
    // another name and renames it, so the file never appears half written.
    DeleteFileA("shell.status");
    char commandLine[] = "Z:\\bin\\sh shell.sh";
    STARTUPINFOA startUp{};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA("Z:\\bin\\sh", commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &process)) {
        return false;
    }
    while (!FileExists("shell.status")) Sleep(10);
    return ParseInt(AsChars(LoadFile("shell.status").value())) == 0;
}

}  // namespace corl::test
