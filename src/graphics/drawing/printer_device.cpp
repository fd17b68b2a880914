#include "graphics/drawing/printer_device.h"

#include <commdlg.h>

#include <algorithm>
#include <climits>

#include "frame/file_dialog.h"
#include "graphics/paper_codes.h"

namespace corl {
namespace {

std::string NameIn(HGLOBAL names, WORD DEVNAMES::*offset) {
    const Bytes block = names ? ReadGlobalBlock(names) : Bytes();
    if (block.size() < sizeof(DEVNAMES)) return {};
    const std::size_t start = std::min<std::size_t>(LoadAs<DEVNAMES>(block.data()).*offset, block.size());
    return std::string(TextUpToNul(ByteView(block).subspan(start)));
}

// The record in a block, which may be null, while the object lives.
class LockedMode {
public:
    explicit LockedMode(HGLOBAL block)
        : mode(block ? static_cast<DEVMODEA*>(GlobalLock(block)) : nullptr), block_(block) {}
    LockedMode(const LockedMode&) = delete;
    ~LockedMode() {
        if (mode) GlobalUnlock(block_);
    }

    DEVMODEA* const mode;

private:
    HGLOBAL block_;
};

short ExchangeCopies(HGLOBAL block, short copies) {
    const LockedMode locked(block);
    return locked.mode ? std::exchange(locked.mode->dmCopies, copies) : 1;
}

}  // namespace

PrinterSettings& PrinterSettings::OfRun() {
    static PrinterSettings settings;
    return settings;
}

bool PrinterSettings::EnsurePrinter() {
    if (names_) return true;
    Forget();
    PrintChoices choices{.flags = PD_RETURNDEFAULT};
    DeviceContext none;
    return RunDialog(choices, none) && names_;
}

void PrinterSettings::SetPaper(int paper, bool isLandscape) {
    const LockedMode locked(mode_);
    if (!locked.mode) return;
    locked.mode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    locked.mode->dmPaperSize = paper >= 0 && paper < std::ssize(PaperCodes) ? PaperCodes[paper] : 0;
    locked.mode->dmOrientation = isLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

DeviceContext PrinterSettings::AskUser(PrintChoices& choices) {
    DeviceContext context;
    choices.flags |= PD_RETURNDC;
    // Given settings, the dialog shows their number of copies rather than its own.
    const bool deviceMakesCopies = choices.flags & PD_USEDEVMODECOPIESANDCOLLATE;
    const short copiesBefore = deviceMakesCopies ? 0 : ExchangeCopies(mode_, std::min<int>(choices.copies, SHRT_MAX));
    if (RunDialog(choices, context)) return context ? std::move(context) : CreateContext();
    if (!deviceMakesCopies) ExchangeCopies(mode_, copiesBefore);
    return {};
}

bool PrinterSettings::RunDialog(PrintChoices& choices, DeviceContext& context) {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    // The dialog may replace the blocks.
    dialog.hDevMode = mode_.Release();
    dialog.hDevNames = names_.Release();
    dialog.Flags = choices.flags;
    dialog.nMinPage = choices.minPage;
    dialog.nMaxPage = choices.maxPage;
    dialog.nFromPage = choices.fromPage;
    dialog.nToPage = choices.toPage;
    dialog.nCopies = choices.copies;
    const bool isConfirmed = PrintDlgA(&dialog);
    mode_.Reset(dialog.hDevMode);
    names_.Reset(dialog.hDevNames);
    context.Reset(dialog.hDC);
    choices = {dialog.Flags, dialog.nMinPage, dialog.nMaxPage, dialog.nFromPage, dialog.nToPage, dialog.nCopies};
    if (!isConfirmed && CommDlgExtendedError() != 0) Forget();  // a printer that has gone would fail every later job
    return isConfirmed;
}

DeviceContext PrinterSettings::CreateContext() const {
    if (!names_) return {};
    return DeviceContext(CreateDCA(NameIn(names_, &DEVNAMES::wDriverOffset).c_str(),
                                   NameIn(names_, &DEVNAMES::wDeviceOffset).c_str(),
                                   NameIn(names_, &DEVNAMES::wOutputOffset).c_str(), LockedMode(mode_).mode));
}

std::string PrinterSettings::Destination() const {
    return NameIn(names_, &DEVNAMES::wDeviceOffset) + " 上的 " + NameIn(names_, &DEVNAMES::wOutputOffset);
}

std::optional<std::string> AskForPrintFile() {
    const std::string path = AskFileToSave(
        GetActiveWindow(), {"打印输出文件 (*.prn)|*.prn|所有文件 (*.*)|*.*||", "prn", "打印到文件", "Output.prn"});
    return path.empty() ? std::nullopt : std::optional(path);
}

bool PrintJob::Start(DeviceContext context, const std::string& name, const std::string& file) {
    const DOCINFOA document{sizeof document, name.c_str(), file.empty() ? nullptr : file.c_str(), nullptr, 0};
    if (StartDocA(context, &document) <= 0) return false;
    End();
    context_ = std::move(context);
    ++serial_;
    return true;
}

void PrintJob::End() {
    if (!context_) return;
    ClosePage();
    EndDoc(DeviceContext(std::move(context_)));
}

bool PrintJob::OpenPage() { return isPageOpen_ = isPageOpen_ || StartPage(context_) > 0; }

bool PrintJob::ClosePage() { return !std::exchange(isPageOpen_, false) || EndPage(context_) > 0; }

}  // namespace corl
