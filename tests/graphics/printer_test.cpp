/*
 * Runs small programs that print on a test printer, then compares what they print, what the
 * dialogs show and which pages the device received. The Printer fixture holds a scratch folder,
 * the device and a program with one window, a printer unit and a label; Run wraps a test's
 * statements in loading and destroying that window. Statements built with Do run inside the
 * program and so can act on its dialogs, while the page checks come after Run. InterruptedPrinter
 * adds a handler that fires in the middle of a long text.
 */
#include "support/printer.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include "platform/window.h"
#include "support/input.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

// Bounds on a page count from the paper's edge, but drawing starts inside the unprintable border,
// so expected positions add this offset.
constexpr int kEdge = TestPrinter::kUnprintable;

HWND StatusDialog() { return FindWindowA(nullptr, "正在进行打印，请稍候 ......"); }

void ExpectNear(const RECT& found, const RECT& expected) {
    for (const auto side : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom}) {
        EXPECT_NEAR(found.*side, expected.*side, 2 * PrintedPage::kDot);
    }
}

// Acts on the active dialog once one with this control is up.
void InDialogWith(int control, std::function<void(HWND)> action) {
    // Hands itself to Later again until the active window has the control, so it must be queued
    // before the call that opens the dialog, which blocks. The captures are copies because the
    // caller has returned by then.
    Later([=] { GetDlgItem(GetActiveWindow(), control) ? action(GetActiveWindow()) : InDialogWith(control, action); });
}

void PressButton(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, id, 0); }

class Printer : public testing::Test {
protected:
    Expr Start(bool showsStatus = false) const { return printer.Call("开始打印", false, showsStatus); }

    Block ShowStatus() {
        return Do([this] {
            for (const int id : {1008, 1009, 1010, 1011}) status.push_back(WindowText(GetDlgItem(StatusDialog(), id)));
        });
    }

    Block Enabled(bool expected) {
        return Do([this, expected] { EXPECT_EQ(IsWindowEnabled(form.Handle()) != FALSE, expected); });
    }

    std::string Run(const Block& body) {
        // The window is destroyed only if it still exists, as the body may have destroyed it
        // already.
        return Summary(
            program.Run({form.Load(), Cmd("处理事件"), body, If(Cmd("是否已创建", form), form.Call("销毁"))}));
    }

    ScratchFolder folder;
    // Optional so that a test can take the printer away while the program runs.
    std::optional<TestPrinter> device{folder};
    Program program;
    Form& form = program.AddForm();
    FormUnit& printer = form.Add("打印机");
    FormUnit& label = form.Add("标签");
    Lines status;
};

// Coordinates count from the margins, and the margins from the printable area, in tenths of a
// millimetre: the red rectangle with corners (500, 300) and (0, 0) lands at kEdge + 100, kEdge +
// 200.
TEST_F(Printer, DrawsPagesAndCopies) {
    const Expr picture = program.Global(kIntType), none = Omitted();
    // Before a job starts, a page break fails and the widths of text and print area are 0, yet the
    // picture already measures 2. The second Start gives false because a job is open, and the
    // right margin of 3000 leaves a width of 0, not a negative one. Two breaks lead from page 5 to
    // 7; the next copy begins at 5 again.
    EXPECT_EQ(Run({
                  Set(picture, Cmd("载入图片", BmpFileOf("GG/GG"))),
                  Print(printer.Call("换页"), printer.Call("开始下一份"), printer.Call("取宽度", "a"),
                        printer["打印区宽度"], printer.Call("取图片宽度", picture), printer.Call("取设备句柄")),
                  Set(printer["左边空"], 100),
                  Set(printer["顶边空"], 200),
                  Set(printer["右边空"], 3000),
                  Set(printer["首页页号"], 5),
                  Set(printer["刷子颜色"], kRed),
                  Set(printer["打印作业名"], "作业"),
                  Print(Start(true), Start(), printer["打印区宽度"], Cmd("取绝对值", printer["打印区高度"] - 2643) < 4),
                  Enabled(false),
                  printer.Call("填充矩形", 500, 300, 0, 0),
                  printer.Call("画图片", picture, 600, 0, 200, 100),
                  Set(printer["刷子颜色"], kBlue),
                  printer.Call("画多边形", ArrayOf({0, 400, 300, 400, 300, 600, 0, 600})),
                  printer.Call("画渐变矩形", 0, 700, 800, 200, none, 0x00FFFF, 0xFF00FF),
                  Set(printer["刷子类型"], 4),
                  Set(printer["刷子颜色"], 0x008000),
                  printer.Call("画圆角矩形", 0, 1000, 400, 1300, 150),
                  printer.Call("画饼", 500, 1000, 800, 1300, 800, 1150, 500, 1000),
                  Set(printer["字体"]["字体大小"], 24),
                  printer.Call("定位写出", 0, 1400, "打印 Printing ", 12.5),
                  Print(printer.Call("换页"), printer.Call("换页"), printer["当前页号"]),
                  Print(printer.Call("开始下一份"), printer["当前页号"], printer["已打印份数"]),
                  printer.Call("写出", "x"),
                  ShowStatus(),
                  Do([] { SaveScreenshot(StatusDialog(), "print-status"); }),
                  printer.Call("取消打印"),
                  Enabled(true),
                  Print(printer["已打印份数"], printer["打印被中止"]),
              }),
              "false true 0 0 2 0 true false 0 true true true 7 true 5 2 1 false");
    EXPECT_TRUE(status.at(1).starts_with("Test 上的 ")) << status[1];
    EXPECT_EQ(status, (Lines{"作业", status[1], "2", "5"}));

    const auto pages = device->Pages(TestPrinter::kOutput, "printer");
    // Pages 5, 6 and 7 of the first copy. The page of the second copy that was open when the job
    // was cancelled is not among them.
    ASSERT_EQ(pages.size(), 3u);
    ExpectNear(pages[0].Bounds(kRed), RectAt(kEdge + 100, kEdge + 200, 500, 300));
    ExpectNear(pages[0].Bounds(kGreen), RectAt(kEdge + 700, kEdge + 200, 200, 100));
    ExpectNear(pages[0].Bounds(kBlue), RectAt(kEdge + 100, kEdge + 600, 300, 200));
    ExpectNear(pages[1].Bounds(kBlack), {});
}

// The bottom margin leaves room for 4.5 lines, so nine lines fill pages of 4, 4 and 1 and the page
// number ends at 3. The half line keeps rounding from adding or losing a line. The height is read
// after Start, as the print area is measured for an open job.
TEST_F(Printer, LinesBreakPages) {
    const Expr i = program.Global(kIntType);
    EXPECT_EQ(Run({
                  Set(printer["顶边空"], 300),
                  Set(printer["字体"]["字体大小"], 24),
                  Set(printer["文本背景颜色"], kGreen),
                  Start(),
                  Set(printer["底边空"], printer["打印区高度"] - printer.Call("取高度", "中") * 4.5),
                  Count(9, i, printer.Call("写文本行", "第" + Cmd("到文本", i) + "行")),
                  Print(printer["当前页号"]),
              }),
              "3");
    // The job was ended by the destruction of its window.
    const auto pages = device->Pages(TestPrinter::kOutput, "printer-lines");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NEAR(pages[2].Bounds(kGreen).top, kEdge + 300, 10);
    EXPECT_NEAR(Height(pages[1].Bounds(kGreen)), 4 * Height(pages[2].Bounds(kGreen)), 30);
}

TEST_F(Printer, PaperAndOrientation) {
    // The expected number is the paper's width as the orientation turns it, less both unprintable
    // borders. Each job is ended, because a start during an open job would answer false.
    const auto widthOn = [&](const Expr& paper, const Expr& orientation, int expected) {
        return Block{printer.Call("开始打印", false, false, paper, orientation),
                     Do(printer["打印区宽度"], [=](int width) { EXPECT_NEAR(width, expected - 2 * kEdge, 10); }),
                     printer.Call("结束打印")};
    };
    EXPECT_EQ(Run({widthOn(Const("信纸"), Const("横向"), 2794), widthOn(Const("信纸"), 2, 2159),
                   widthOn(17, Omitted(), 2100)}),
              "");
}

TEST_F(Printer, DialogChoicesComeBack) {
    const auto answer = [](std::function<void(HWND)> action) { return Do([=] { InDialogWith(rad3, action); }); };
    const Block choices = Print(printer["打印份数"], printer["首页页号"], printer["末页页号"], printer["打印选择区"],
                                printer["当前页号"]);
    const Expr ask = printer.Call("开始打印", Omitted(), false);
    // The cancelled dialog answers false. Pages 3 to 7 with 2 copies then give 2 3 7 0 3, the last
    // being the current page, which starts at the first one. Choosing the selection gives -1 for
    // both pages, 1 for the selection and 1 for the current page.
    EXPECT_EQ(Run({
                  Set(printer["打印份数"], 4),
                  Set(printer["最小页号"], 1),
                  Set(printer["最大页号"], 9),
                  Set(printer["打印选择区"], 0),
                  answer([](HWND dialog) { PressButton(dialog, IDCANCEL); }),
                  Print(ask),
                  answer([](HWND dialog) {
                      EXPECT_EQ(GetDlgItemInt(dialog, edt3, nullptr, FALSE), 4u);
                      SetDlgItemInt(dialog, edt1, 3, FALSE), SetDlgItemInt(dialog, edt2, 7, FALSE),
                          SetDlgItemInt(dialog, edt3, 2, FALSE);
                      CheckRadioButton(dialog, rad1, rad3, rad3);
                      PressButton(dialog, IDOK);
                  }),
                  Print(ask),
                  choices,
                  printer.Call("结束打印"),
                  Set(printer["打印份数"], -1),
                  answer([](HWND dialog) {
                      CheckRadioButton(dialog, rad1, rad3, rad2);
                      // The property was set to -1 and still reads -1 afterwards: the 6 goes to
                      // the device, where the last dialog finds it.
                      SetDlgItemInt(dialog, edt3, 6, FALSE);
                      PressButton(dialog, IDOK);
                  }),
                  Print(ask),
                  choices,
                  printer.Call("结束打印"),
                  // What the device was told lasts for the next job.
                  answer([](HWND dialog) {
                      EXPECT_EQ(GetDlgItemInt(dialog, edt3, nullptr, FALSE), 6u);
                      PressButton(dialog, IDCANCEL);
                  }),
                  ask,
              }),
              "false true 2 3 7 0 3 true -1 -1 -1 1 1");
}

TEST_F(Printer, PrintsToAFile) {
    Lines asked;
    const auto toFile = [&, path = folder / "Output.prn"](int button) {
        return Do([&, path, button] {
            InDialogWith(rad3, [&, path, button](HWND dialog) {
                CheckDlgButton(dialog, chx1, BST_CHECKED);
                PressButton(dialog, IDOK);
                InDialogWith(cmb2, [&, path, button](HWND files) {
                    // The name field is cmb13 or edt1, depending on the dialog's style; the other
                    // gives no text, so joining them yields the name.
                    asked = {WindowText(files),
                             WindowText(GetDlgItem(files, cmb13)) + WindowText(GetDlgItem(files, edt1))};
                    const HWND types = GetDlgItem(files, cmb1);
                    for (int type = 0; type < SendMessageA(types, CB_GETCOUNT, 0, 0); ++type) {
                        // One more byte for the closing zero that CB_GETLBTEXT writes; the resize
                        // to the returned length drops it.
                        std::string text(SendMessageA(types, CB_GETLBTEXTLEN, type, 0) + 1, '\0');
                        text.resize(SendMessageA(types, CB_GETLBTEXT, type, reinterpret_cast<LPARAM>(text.data())));
                        asked.push_back(text);
                    }
                    // The dialog opens in whichever folder it was last left in.
                    for (const int nameField : {cmb13, edt1}) SetDlgItemTextA(files, nameField, path.c_str());
                    PressButton(files, button);
                });
            });
        });
    };
    EXPECT_EQ(Run({toFile(IDCANCEL), Print(printer.Call("开始打印")), toFile(IDOK), Print(printer.Call("开始打印")),
                   ShowStatus(), printer.Call("换页"), printer.Call("换页")}),
              "false true");
    EXPECT_EQ(asked, (Lines{"打印到文件", "Output.prn", "打印输出文件 (*.prn)", "所有文件 (*.*)"}));
    EXPECT_EQ(status, (Lines{"未命名打印作业", "Output.prn", "1", "1"}));
    // Two breaks finish two pages; the third, still blank when the job ends, is not put out.
    EXPECT_EQ(device->Pages("Output.prn").size(), 2u);
}

TEST_F(Printer, NoPrinterOrAFailingOneGivesFalse) {
    // The job cannot be spooled once its printer has gone.
    EXPECT_EQ(
        Run({Start(), printer.Call("结束打印"), Do([this] { device.reset(); }), Print(Start(true)), Enabled(true)}),
        "false");
    EXPECT_EQ(Run({Print(Start(true)), Enabled(true)}), "false");
    EXPECT_FALSE(StatusDialog());
}

// IDOK closes the status dialog but lets the job go on: both page breaks succeed and nothing
// counts as aborted. The second window was disabled by the program itself, so it must stay
// disabled when the first is enabled again.
TEST_F(Printer, EnterClosesOnlyTheStatusDialog) {
    Form& disabled = program.AddForm();
    EXPECT_EQ(
        Run({disabled.Load(), Set(disabled["禁止"], true), Start(true), Do([] { PressButton(StatusDialog(), IDOK); }),
             Print(printer.Call("换页"), printer.Call("换页"), printer["打印被中止"]), Enabled(true),
             Do([&] { EXPECT_FALSE(StatusDialog() || IsWindowEnabled(disabled.Handle())); }), disabled.Call("销毁")}),
        "true true false");
}

// A handler runs between two lines of one text of three pages, right after the first page break.
class InterruptedPrinter : public Printer {
protected:
    // Room for 3.5 lines makes the seven lines fall on pages of 3, 3 and 1. The watch is set after
    // Start, which brings up the status dialog, so the first text change it sees is that of the
    // first page break.
    std::string RunInterrupted(const Block& interruption, const Block& afterwards = {}) {
        label.On("反馈事件", interruption);
        return Run({Set(printer["字体"]["字体大小"], 24), Set(printer["文本背景颜色"], kGreen), Start(true),
                    Set(printer["底边空"], printer["打印区高度"] - printer.Call("取高度", "中") * 3.5),
                    Do([this] { WatchPageNumber(); }), printer.Call("写文本行", "m\rm\rm\rm\rm\rm\rm"), afterwards});
    }

private:
    // Watches the page number in the status dialog. When the printer writes a new number there,
    // this posts the feedback event to the label, whose handler then runs once messages are
    // processed between lines.
    struct PageNumber : Window {
        LRESULT OnMessage(const Message& message) override {
            constexpr UINT kFeedback = 0x8075;
            // The exchange clears the label, so only the first change posts and later page breaks
            // do not.
            if (message.id == WM_SETTEXT && label) PostMessageA(std::exchange(label, nullptr), kFeedback, 0, 0);
            return Default(message);
        }

        HWND label = nullptr;
    };

    void WatchPageNumber() {
        pageNumber_.label = label.Handle();
        pageNumber_.Attach(GetDlgItem(StatusDialog(), 1011));
    }

    PageNumber pageNumber_;
};

TEST_F(InterruptedPrinter, HandlerMayDraw) {
    RunInterrupted(printer.Call("画直线", 900, 0, 900, 50));
    const auto pages = device->Pages();
    ASSERT_EQ(pages.size(), 3u);
    ExpectNear(pages[1].Bounds(kGreen), pages[0].Bounds(kGreen));
}

TEST_F(InterruptedPrinter, HandlerMayDestroyTheUnit) {
    EXPECT_EQ(RunInterrupted(form.Call("销毁"), Print("went on")), R"("went on")");
    EXPECT_EQ(device->Pages().size(), 2u);
    EXPECT_FALSE(StatusDialog());
}

// The handler ends the job and opens another, whose single break makes one page. Further lines of
// the old text would add more.
TEST_F(InterruptedPrinter, TextDoesNotRunIntoANewJob) {
    RunInterrupted({printer.Call("结束打印"), Start(), printer.Call("换页")});
    EXPECT_EQ(device->Pages().size(), 1u);
}

TEST_F(InterruptedPrinter, FailedPageBreakEndsTheJob) {
    // Ends the document behind the unit's back, so its next page break fails. The unit must then
    // give up its device handle and enable the window, without reporting an abort.
    const Block spoil = Do(printer.Call("取设备句柄"), [](int dc) { EndDoc(reinterpret_cast<HDC>(dc)); });
    EXPECT_EQ(RunInterrupted(spoil, {Print(printer.Call("取设备句柄"), printer["打印被中止"]), Enabled(true)}),
              "0 false");
}

TEST_F(InterruptedPrinter, CancelEndsTheJobAtTheNextLine) {
    EXPECT_EQ(RunInterrupted(
                  Do([] { PressButton(StatusDialog(), IDCANCEL); }),
                  {Enabled(true), Print(printer["打印被中止"], printer.Call("换页")), printer.Call("画点", 0, 0, 0)}),
              "true false");
    EXPECT_EQ(device->Pages().size(), 2u);
}

TEST(PrinterDesign, BlockAndLimits) {
    const auto block = [](int copies, int minPage, int maxPage, int firstPage, int lastPage, int selection) {
        return Stored(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, copies, 1, minPage, maxPage, firstPage, lastPage,
                      selection, "作业", Bytes(60, 1));
    };
    DesignedUnit unit("打印机", block(70000, -2, 0, 40000, -1, 2));
    // Loading brings values into range: 70000 copies become 65535, the pages -2, 0 and 40000
    // become -1, 1 and 32767, and a selection of 2 becomes 1.
    EXPECT_EQ(unit.Save(), block(65535, -1, 1, 32767, -1, 1));
    EXPECT_EQ(unit.Operations(), "1456");
    EXPECT_EQ(unit.Get("右边空").number, 13);
    // A last page of -1 survives loading, but the same value set through the property turns into
    // 1.
    unit.Set("末页页号", -1);
    EXPECT_EQ(unit.Get("末页页号").number, 1);
    EXPECT_EQ(DesignedUnit("打印机").Save(),
              Stored(1, 1, 1, 12, 0, 0, 1, kWhite, 0, kDefaultColour, 0, 0, 0, 0, 1, 0, -1, -1, 1, -1, -1, 0, 0));
}

}  // namespace
}  // namespace corl::test
