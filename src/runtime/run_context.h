// The state of the running program, and the application object that holds it. GUI thread only.
#pragma once

#include <typeindex>
#include <unordered_set>

#include "frame/display.h"
#include "frame/host.h"
#include "frame/module_loader.h"
#include "platform/window.h"
#include "runtime/error_list.h"
#include "runtime/interpreter/interpreter.h"

namespace corl {

struct CStartParams {
    std::string directory, fileName;
    HMODULE module = nullptr;
    std::string commandLine;
    int showCommand = SW_SHOW;
    IconPair icons;  // loaded on first request
};

class CRunContext {
public:
    CRunContext() = default;
    ~CRunContext();

    // Starts the loaded program and runs it to its end. Failures are left in the error list.
    void Start();
    void DestroyProgramWindows();

    // Runs until WM_QUIT or an error; a modal loop also until its window has gone, and it leaves WM_QUIT queued.
    void MessageLoop(HWND modalWindow = nullptr);
    // Delivers the waiting messages; false when that led to an error.
    bool DoEvents();

    // True when a handler ran and its answer is usable.
    bool RaiseEvent(UnitEventRecord& record);

    void CloseAllFiles();

    // The window that owns the windows with no button in the taskbar, made when the first of them is: a run that
    // shows none pays nothing for it. Null where the system makes none.
    HWND HiddenWindow();

    // The run's one object of a type, made on first use. The run ends them in reverse order, before its image.
    template <class T>
    T& Resource() {
        if (T* existing = ExistingResource<T>()) return *existing;
        auto made = std::make_shared<T>();
        resources_.emplace_back(typeid(T), made);
        return *made;
    }

    template <class T>
    T* ExistingResource() const {
        for (const auto& [type, resource] : resources_) {
            if (type == typeid(T)) return static_cast<T*>(resource.get());
        }
        return nullptr;
    }

    CProgramImage image;
    CStartParams start;
    CErrorList errors;
    Interpreter interpreter{image, errors, LastDbError};
    int exitValue = 0;
    int LastDbError = 0;

    int eventBlocks = 0;  // events are dropped while there are any
    bool isRecreatingUnit = false;
    UnitRef eventSource;       // of the running handler
    OwnedWindow hiddenWindow;  // HiddenWindow(), once it is made

    std::vector<std::pair<Word, std::uint8_t>> files;  // file numbers and their flags
    std::unordered_set<Word> pictures;
    CModuleLoader musicModule;

private:
    void RunInitialisers();
    void RunStartUpItem();

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> resources_;
};

class CCoreLibApp {
public:
    CCoreLibApp() { databaseModule.Init(kDatabaseModule); }
    ~CCoreLibApp();

    int RunProgram(const void* data, int size, std::uint32_t source, HMODULE module, const char* commandLine,
                   int showCommand);
    int DispatchService(int code, Word p1, Word p2);

    // Ends the main loop, unless module initialisers or the start-up subroutine are still running.
    void OnLastWindowGone();
    const IconPair& GetDefaultIcons();

    std::unique_ptr<CRunContext> run;  // null between runs
    CModuleLoader databaseModule;
    bool quitOnLastWindow = true;

private:
    static constexpr char kDatabaseModule[] = "qrybridge";

    bool LoadProgram(const void* data, int size, std::uint32_t source);
    int RunLoadedProgram();

    bool buildNumberInModuleNames_ = true;
    bool quitIsPosted_ = false;
    IconPair defaultIcons_;
};

extern CCoreLibApp theApp;

// The callback that this library hands to every library of its runs.
int CORL_CALL HostCallback(int code, Word p1, Word p2);

// For a command that needs this library's own run; under another host it fails the command.
inline CRunContext& CurrentRun() {
    if (!theApp.run) throw CommandFailure(kErrBadRequest);
    return *theApp.run;
}

}  // namespace corl
