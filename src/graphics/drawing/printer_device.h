// The printer that a run prints on, and a job on it.
#pragma once

#include "platform/gdi.h"

namespace corl {

// What the user chooses in the print dialog beside the printer and its settings.
struct PrintChoices {
    DWORD flags = 0;  // the dialog's PD_ flags
    WORD minPage = 0, maxPage = 0, fromPage = 0, toPage = 0, copies = 1;
};

// The chosen printer and its settings, which last from job to job. GUI thread only.
class PrinterSettings {
public:
    static PrinterSettings& OfRun();

    // Takes the system's default printer unless one was chosen; false when there is none.
    bool EnsurePrinter();
    void Forget() { *this = {}; }

    // The paper is one of the language's paper values.
    void SetPaper(int paper, bool isLandscape);

    // Each is null on failure, or when the user cancels.
    DeviceContext AskUser(PrintChoices& choices);
    DeviceContext CreateContext() const;

    // The printer and its port, in words.
    std::string Destination() const;

private:
    bool RunDialog(PrintChoices& choices, DeviceContext& context);

    GlobalBlock mode_, names_;  // DEVMODE and DEVNAMES
};

// The path of a file to print into; nothing when the user cancels.
std::optional<std::string> AskForPrintFile();

// A document from its start to its end. Ending it, or the object, sends off what was printed.
class PrintJob {
public:
    ~PrintJob() { End(); }

    // An empty file name means the printer itself.
    bool Start(DeviceContext context, const std::string& name, const std::string& file);
    void End();

    // Null while no job is open.
    HDC Dc() const { return context_; }
    // Tells a job from the ones before it; 0 while none is open.
    unsigned Serial() const { return context_ ? serial_ : 0; }

    // Each is true when there is nothing to do.
    bool OpenPage();
    bool ClosePage();

private:
    DeviceContext context_;
    unsigned serial_ = 0;
    bool isPageOpen_ = false;
};

}  // namespace corl
