/*
 * Prints all copies of a table from inside the start-up of a modal dialog and returns an error
 * text. PrintJob checks the target, opens the printer, paginates once and brackets PrintCopies
 * between StartDoc and EndDoc. Between pages waiting messages are delivered, so the operator can
 * cancel and program code can run. For that reason IsStopped is asked around each page: it reports
 * a cancel, a lost window or a grid that has changed its source.
 */
#include "tabledata/printing/print_dialog.h"

#include <commctrl.h>

#include <cmath>

#include "frame/conversions.h"
#include "platform/dialog.h"
#include "platform/scope.h"
#include "tabledata/metrics.h"
#include "tabledata/printing/table_printer.h"

namespace corl {
namespace {

constexpr int kTemplate = 1134, kStatus = 1128, kProgress = 1135;
constexpr char kPageFailed[] = "打印页失败", kJobFailed[] = "创建打印作业失败";

// The whole job runs while the dialog is initialised.
class CGridPrintDlg : public Dialog {
public:
    // The source is fixed here, and the whole job is compared with it.
    CGridPrintDlg(const PrintedGrid& grid, const std::string& jobName, bool isShown)
        : Dialog(kTemplate), grid_(grid), source_(grid().source), jobName_(jobName), isShown_(isShown) {}

    std::string Run() {
        DoModal();
        return error_;
    }

private:
    bool OnInitDialog() override {
        // Windows shows a modal dialog only after its start-up, which here lasts as long as the
        // job, so it has to be shown and painted by hand.
        if (isShown_) {
            ShowWindow(Handle(), SW_SHOW);
            UpdateWindow(Handle());
        }
        error_ = Guarded<const char*>(kPageFailed, [&] { return PrintJob(); });
        // The messages delivered during the job may already have destroyed the window.
        if (IsAlive()) End(IDOK);
        return false;
    }

    void OnCommand(int id, int) override {
        // Only sets a flag; the job sees it at its next check and ends the dialog itself.
        if (id == IDCANCEL) isCancelled_ = true;
    }

    // source_ keeps the first source alive, so a new one cannot turn up at the same address and
    // pass for it.
    bool IsStopped() const { return isCancelled_ || !IsAlive() || grid_().source != source_; }

    // The answer is empty after success and after a cancel. Without a source, printer stays empty
    // and the job ends with the message about the printer.
    const char* PrintJob() {
        const CPrintSetup setup = source_ ? source_->GetPrintSetup() : CPrintSetup();
        const bool toFile = setup.IsPrintIntoFile == 1;
        if (toFile && setup.FileName.empty()) return "未指定欲打印到的文件名称";
        const DeviceContext printer = source_ ? CreatePrinterDC(*source_) : DeviceContext();
        if (!printer) return "无法创建打印机设备";
        const PageLayout layout = Paginate(*source_, GetPrinterPageMetrics(printer));

        // A null file name sends the output to the printer's own port.
        const DOCINFOA job{sizeof job, jobName_.c_str(), toFile ? setup.FileName.c_str() : nullptr, nullptr, 0};
        if (StartDocA(printer, &job) <= 0) return kJobFailed;
        const std::string target = toFile ? "文件: " + setup.FileName : "打印机";
        // The result is kept rather than returned at once because EndDoc has to close the started
        // job even after a failed page.
        const bool isPrinted = Guarded(false, [&] { return PrintCopies(printer, layout, target); });
        // A spooler may deliver the pages only now. It need not like a job that was cancelled or has none.
        const bool isLost = EndDoc(printer) <= 0 && !IsStopped() && setup.PrintCopies > 0 && !layout.pages.empty();
        return isPrinted && !isLost ? "" : kPageFailed;
    }

    bool PrintCopies(HDC printer, const PageLayout& layout, const std::string& target) {
        const int copies = layout.setup.PrintCopies, pages = static_cast<int>(layout.pages.size());
        // Without pages the total is 0 and the loop does not run, so the divisions by pages below
        // never meet a zero.
        const std::int64_t total = std::int64_t{copies} * pages;
        for (std::int64_t done = 0; done < total; ++done) {
            // Copies come out one whole set after the other. For 2 copies of 3 pages, done = 4 is
            // copy 2, page 2, shown as 83 percent.
            const int copy = static_cast<int>(done / pages), page = static_cast<int>(done % pages);
            ShowProgress(Format("正在打印第 %d/%d 份 %d/%d 页到", copy + 1, copies, page + 1, pages) + target,
                         static_cast<int>(std::lround(100.0 * (done + 1) / total)));
            // The job stops only between pages, so each StartPage that succeeds is followed by its
            // EndPage.
            if (IsStopped()) break;
            if (StartPage(printer) <= 0) return false;
            SetDcZoom(printer);
            // The table is asked for again on each page, while the page breaks stay those of the
            // layout.
            PrintPage({printer, kNaturalZoom, DrawMode::Printer, {}}, grid_(), layout, page);
            if (EndPage(printer) <= 0) return false;
            DeliverMessages();
            if (IsStopped()) break;
        }
        // A stopped job also counts as printed, so cancelling gives no error.
        return true;
    }

    void ShowProgress(const std::string& status, int percent) {
        SetItemText(kStatus, status);
        SendMessageA(Item(kProgress), PBM_SETPOS, percent, 0);
        UpdateWindow(Item(kStatus));
        UpdateWindow(Item(kProgress));
    }

    void DeliverMessages() {
        for (MSG message; !IsStopped() && PeekWaiting(message);) {
            if (PumpMessage(message)) continue;
            // The quit message is posted again for the outer message loop. Setting the flag then
            // ends this loop, which would otherwise take the same message out again.
            PostQuitMessage(message.wParam);
            isCancelled_ = true;
        }
    }

    const PrintedGrid& grid_;
    const std::shared_ptr<CDataSource> source_;
    const std::string jobName_;
    const bool isShown_;
    bool isCancelled_ = false;
    const char* error_ = kJobFailed;  // stands when the dialog does not open
};

}  // namespace

std::string PrintTable(const PrintedGrid& grid, const std::string& jobName, bool showProgress) {
    return CGridPrintDlg(grid, jobName, showProgress).Run();
}

}  // namespace corl
