// The spine of a run: from the image's bytes to the exit value.
#include "corl/run.h"
#include "frame/gbk.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/scope.h"
#include "runtime/run_context.h"
#include "runtime/support_libs.h"

namespace __gnu_cxx {
// Frees the reserve that the C++ run-time keeps for exceptions, which would otherwise be lost at each unloading.
void __freeres();
}  // namespace __gnu_cxx

namespace corl {
namespace {

constexpr int kNotRun = -1;
constexpr int kDefaultIconId = 1000;

CStartParams StartParamsOf(HMODULE module, const char* commandLine, int showCommand) {
    const std::string path = ModuleFileName(module);
    std::string directory = DirectoryOf(path);
    const bool isRoot = directory.size() <= 1 || directory.ends_with(":\\");
    if (!isRoot) directory.pop_back();
    return {directory, StripDirectory(path), module, std::string(TextOrEmpty(commandLine)), showCommand, {}};
}

ByteView ResourceBytes(HMODULE module, const void* id) {
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(LOWORD(reinterpret_cast<Word>(id))), RT_RCDATA);
    return found ? ViewBytes(LockResource(LoadResource(module, found)), SizeofResource(module, found)) : ByteView();
}

bool LoadFromClipboard(CProgramImage& image) {
    SystemLoadEnvironment environment;
    const std::optional<Bytes> stream = ReadClipboard(RegisterClipboardFormatA("HClipFormat"));
    if (!stream || !LoadProgramImage(image, *stream, environment)) return false;
    ClearClipboard();
    return true;
}

int CORL_CALL RunProgram(const void* data, int size, std::uint32_t source, HMODULE module, const char* commandLine,
                         int showCommand) {
    return Guarded(kNotRun, [&] { return theApp.RunProgram(data, size, source, module, commandLine, showCommand); });
}

}  // namespace

CCoreLibApp theApp;

void* CORL_CALL GetLibSock(int code) {
    return code == kSockRunProgram ? reinterpret_cast<void*>(RunProgramFunc{RunProgram}) : nullptr;
}

CCoreLibApp::~CCoreLibApp() {
    // A run that is still here belongs to a process that is ending in the middle of it. Its threads are dead and its
    // libraries may be gone, so it is left to the system.
    if (run.release()) return;
    EndWindowLayer();
    __gnu_cxx::__freeres();
}

bool CCoreLibApp::LoadProgram(const void* data, int size, std::uint32_t source) {
    if (source & kImageInClipboard) return LoadFromClipboard(run->image);

    Bytes file;
    ByteView bytes;
    if (source & kImageInMemory) {
        bytes = ViewBytes(data, size);
    } else if (source & kImageInResource) {
        bytes = ResourceBytes(run->start.module, data);
    } else if (source & kImageInFile && data) {
        // Others may be reading the program too, but none may be writing it.
        bytes = file = LoadFile(static_cast<const char*>(data), FileShare::DenyWrite).value_or(Bytes());
    }
    if (bytes.empty()) {
        ShowErrorBox("不能读入程序数据!");
        return false;
    }
    const PrefixedImage prefixed = SkipPrefix(bytes);
    buildNumberInModuleNames_ = prefixed.asksForBuildNumber;
    SystemLoadEnvironment environment;
    if (LoadProgramImage(run->image, prefixed.stream, environment)) return true;
    ShowErrorBox("程序数据载入失败!");
    return false;
}

int CCoreLibApp::RunLoadedProgram() {
    run->Start();
    ++run->eventBlocks;
    const ScopedValue ending(quitOnLastWindow, false);
    // A quit that no loop has taken would close the error box at once, and end the host's next loop.
    if (MSG quit; std::exchange(quitIsPosted_, false)) PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

    const int error = run->errors.GetFirstCode();
    if (error != 0 && error != kErrProgramEnded) ShowErrorBox(run->errors.Format());
    run->DestroyProgramWindows();
    return error != 0 ? error : run->exitValue;
}

int CCoreLibApp::RunProgram(const void* data, int size, std::uint32_t source, HMODULE module, const char* commandLine,
                            int showCommand) {
    if (run) return kNotRun;
    const std::string directory = CurrentDirectory();
    SmallBlockPool::Instance().ServeThisThread();
    run = std::make_unique<CRunContext>();
    const OnExit end([&] {
        run->hiddenWindow.Reset();
        run.reset();
        if (!directory.empty()) EnterDirectory(directory);
    });

    run->start = StartParamsOf(module, commandLine, showCommand);
    const bool loaded = LoadProgram(data, size, source);
    const bool withBuildNumber = buildNumberInModuleNames_ && run->image.kind == ImageKind::Release;
    run->musicModule.Init("tunemod", withBuildNumber);
    databaseModule.Init(kDatabaseModule, withBuildNumber);
    return loaded ? RunLoadedProgram() : kNotRun;
}

void CCoreLibApp::OnLastWindowGone() {
    if (!quitOnLastWindow) return;
    PostQuitMessage(0);
    quitIsPosted_ = true;
}

const IconPair& CCoreLibApp::GetDefaultIcons() {
    if (!defaultIcons_.bigIcon) defaultIcons_ = LoadIconPair(ThisModule(), kDefaultIconId);
    return defaultIcons_;
}

}  // namespace corl
