/*
 * Runs the full-screen preview: a row of buttons over a view that draws the current page. The
 * buttons only steer the view, which owns the layout, the page and the zoom. Setting up and
 * printing open further dialogs during which program code may run, so the table is asked for again
 * and the windows are tested afterwards.
 */
#include "tabledata/printing/preview_dialog.h"

#include <algorithm>

#include "frame/conversions.h"
#include "platform/dialog.h"
#include "tabledata/printing/preview_view.h"
#include "tabledata/printing/print_dialog.h"
#include "tabledata/printing/setup_dialog.h"

namespace corl {
namespace {

class CPageJumpDlg : public Dialog {
public:
    explicit CPageJumpDlg(int lastPage) : Dialog(kTemplate), lastPage_(lastPage) {}

    // From 1.
    int ChosenPage() const { return chosen_; }

private:
    static constexpr int kTemplate = 1124, kEntry = 1001, kPrompt = 1128;

    bool OnInitDialog() override {
        SetItemText(kPrompt, Format("请输入欲跳转到页号(%d-%d):", 1, lastPage_));
        return true;
    }

    void OnCommand(int id, int code) override {
        // The entry is read before the base class handles the button, which may close the dialog.
        // Out-of-range numbers go to the nearest page: of 8 pages, 20 becomes 8 and 0 becomes 1.
        // The clamp needs lastPage_ to be at least 1, which Jump ensures.
        if (id == IDOK) chosen_ = std::clamp(ParseInt(ItemText(kEntry)), 1, lastPage_);
        Dialog::OnCommand(id, code);
    }

    const int lastPage_;
    int chosen_ = 1;
};

class CGridPreviewDlg : public Dialog {
public:
    explicit CGridPreviewDlg(const PrintedGrid& grid) : Dialog(kTemplate), grid_(grid) {}

private:
    static constexpr int kTemplate = 1113, kGap = 5, kZoomStep = 200;
    // The numbers run on from 1114 and must match the template, so a control inserted in the
    // middle would shift all that follow.
    enum Control { kPrint = 1114, kSetUp, kPrevious, kNext, kJump, kZoomIn, kZoomOut, kFitWidth, kFitHeight, kCounter };

    bool OnInitDialog() override {
        LineUpControls();
        if (!view_.CreateIn(Handle(), Item(kCounter), grid_)) End(IDCANCEL);
        MoveWindow(Handle(), 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
        PlaceView();
        SetFocus(view_.Handle());
        // False leaves the focus on the view; true would let Windows move it to the first control.
        return false;
    }

    void LineUpControls() {
        // The order here is the order on the screen, from left to right.
        constexpr int kRow[] = {kPrint,   kSetUp,    kPrevious,  kNext,    kJump,   kZoomIn,
                                kZoomOut, kFitWidth, kFitHeight, IDCANCEL, kCounter};
        int x = kGap;
        for (const int id : kRow) {
            SetWindowPos(Item(id), nullptr, x, kGap, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            x += Width(WindowRect(Item(id))) + kGap;
        }
    }

    void PlaceView() {
        const RECT client = ClientRect();
        // The view begins below the buttons, so LineUpControls has to run first.
        const int top = RectInParent(Item(kPrint)).bottom + kGap;
        MoveWindow(view_.Handle(), 0, top, Width(client), Height(client) - top, TRUE);
    }

    LRESULT OnMessage(const Message& message) override {
        // The dialog can get WM_SIZE before the view has been created.
        if (message.id == WM_SIZE && view_.IsAlive()) PlaceView();
        return Dialog::OnMessage(message);
    }

    void OnCommand(int id, int) override {
        switch (id) {
        case kPrint: Print(); break;
        case kSetUp: SetUp(); break;
        case kPrevious: view_.PrevPage(); break;
        case kNext: view_.NextPage(); break;
        case kJump: Jump(); break;
        case kZoomIn: view_.Zoom(kZoomStep); break;
        case kZoomOut: view_.Zoom(-kZoomStep); break;
        case kFitWidth: view_.FitZoom(Axis::Columns); break;
        case kFitHeight: view_.FitZoom(Axis::Rows); break;
        // Leaves without touching the focus, since the dialog is closing.
        case IDCANCEL: return End(id);
        // Other ids, IDOK among them, do not reach the base class, so Enter does not close the
        // preview.
        default: return;
        }
        // The keys for paging and scrolling work in the view, so it gets the focus back after each
        // button.
        if (view_.IsAlive()) SetFocus(view_.Handle());
    }

    bool SetUp() {
        // This pointer keeps the source alive while the setup dialog is open, even if the grid
        // lets go of it.
        const std::shared_ptr<CDataSource> source = grid_().source;
        if (!source || !PrintSetupDialog(*source) || !IsAlive()) return false;
        // New settings can move every page break and change the paper.
        view_.Layout();
        return true;
    }

    void Print() {
        // Printing goes through the setup dialog first, and cancelling that also cancels the
        // printing.
        if (!SetUp()) return;
        const std::string error = PrintTable(grid_);
        if (!error.empty()) MessageBoxA(Handle(), error.c_str(), "错误", MB_ICONERROR);
    }

    void Jump() {
        if (view_.PageCount() == 0) return;
        CPageJumpDlg dialog(view_.PageCount());
        // The dialog counts pages from 1, the view from 0.
        if (dialog.DoModal(Handle()) == IDOK) view_.GoToPage(dialog.ChosenPage() - 1);
    }

    const PrintedGrid& grid_;
    CGridPreviewView view_;
};

}  // namespace

void PrintPreview(const PrintedGrid& grid) { CGridPreviewDlg(grid).DoModal(); }

}  // namespace corl
