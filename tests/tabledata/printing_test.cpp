#include <gtest/gtest.h>

#include "frame/conversions.h"
#include "platform/file.h"
#include "platform/window.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/printer.h"

namespace corl::test {
namespace {

using Step = std::function<void()>;

// Each step runs once the input of the one before has been handled.
void RunSteps(std::vector<Step> steps) {
    if (steps.empty()) return;
    Later(
        [steps] {
            steps.front()();
            RunSteps({steps.begin() + 1, steps.end()});
        },
        30);
}

// The opener's dialog must take every step before it closes.
Block Operating(const Block& opener, std::vector<Step> steps) {
    const auto waiting = std::make_shared<std::size_t>(steps.size());
    for (Step& step : steps) step = [step, waiting] { step(), --*waiting; };
    return {Do([steps] { RunSteps(steps); }), opener,
            Do([waiting] { EXPECT_EQ(*waiting, 0u) << "steps that the dialog did not wait for"; })};
}

HWND Item(int id) { return GetDlgItem(GetActiveWindow(), id); }

std::string Texts(std::initializer_list<int> ids) {
    std::string texts;
    for (const int id : ids) texts += WindowText(Item(id)) + (IsWindowEnabled(Item(id)) ? "|" : "(off)|");
    return texts;
}

Step Keys(std::vector<int> keys) {
    return [keys] { SendKeys(keys); };
}
Step ClickOn(int id, std::optional<POINT> at = {}) {
    return [=] { SendClick(Item(id), at); };
}
Step Enter(int id, const char* text) {
    return [=] { SetWindowTextA(Item(id), text); };
}
Step Shows(int id, const char* text) {
    return [=] { EXPECT_EQ(WindowText(Item(id)), text); };
}
Step Shot(const char* name) {
    return [=] { SaveScreenshot(GetActiveWindow(), name); };
}

// A red header and seven rows, each 400 high and in all 900 wide; the last one is blue. A page holds four of them.
class TablePrinting : public testing::Test {
protected:
    std::string Run(const Block& body, const RunOptions& options = {}) {
        const Expr row = program.Global(kIntType);
        return Summary(
            outcome = program.Run({form.Load(), source.Call("置表头行数", 1), source.Call("置行高", 1, 8, 400),
                                   source.Call("置列宽", 1, 3, 300), source.Call("置背景色", 1, 1, 1, 3, int{kRed}),
                                   source.Call("置背景色", 8, 1, 1, 3, int{kBlue}), source.Call("置文本", 1, 1, "名称"),
                                   Count(7, row, source.Call("置文本", row + 1, 2, Cmd("到文本", row))),
                                   Configure({{"下边距", 400}, {"自动添加表格线", true}}), body, form.Call("销毁")},
                                  options));
    }

    Block Configure(const std::vector<std::pair<const char*, Expr>>& members) {
        Block block = Set(settings, source.Call("取打印设置"));
        for (const auto& [name, value] : members) block += Set(settings[name], value);
        return block += source.Call("置打印设置", settings);
    }

    Block PrintSettings(std::initializer_list<const char*> names) {
        Block block = Set(settings, source.Call("取打印设置"));
        for (const char* name : names) block += Print(settings[name]);
        return block;
    }

    ScratchFolder folder;
    std::optional<TestPrinter> printer{folder};
    Program program;
    Form& form = program.AddForm();
    FormUnit& memory = form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 8, 3));
    FormUnit& source = form.Add("数据源").Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
    FormUnit& grid = form.Add("表格", {0, 30, 200, 100})
                         .WithBlock(Stored(1, int{kGreen}, int{kWhite}, 100, 1, 1, 1, 0, 0, 1, "source"));
    const Expr settings = program.Global(TypeNamed("打印设置信息"));
    Outcome outcome;
};

void ExpectAt(const RECT& found, const RECT& wanted) {
    constexpr int kSlack = 3 * PrintedPage::kDot, kCorner = TestPrinter::kUnprintable + 230;
    EXPECT_NEAR(found.left, kCorner + wanted.left, kSlack);
    EXPECT_NEAR(found.top, kCorner + wanted.top, kSlack);
    EXPECT_NEAR(found.right, kCorner + wanted.right, kSlack);
    EXPECT_NEAR(found.bottom, kCorner + wanted.bottom, kSlack);
}

TEST_F(TablePrinting, PrintsCopiesWithHeadersFillRowsAndPageNumbers) {
    EXPECT_EQ(Run({Configure({{"打印份数", 2}, {"自动填充", true}, {"页号位置", 5}}),
                   Print(source.Call("取打印页宽"), source.Call("取打印页高"), grid.Call("打印"))}),
              "1509 2210 \"\"");
    const std::vector<PrintedPage> pages = printer->Pages(TestPrinter::kOutput, "table-page");
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        ExpectAt(pages[page].Bounds(kRed), {0, 0, 900, 400});
        ExpectAt(pages[page].Bounds(kGreen), {0, 0, 900, 2000});
        const RECT blue = pages[page].Bounds(kBlue);
        EXPECT_EQ(IsRectEmpty(&blue), page % 2 == 0);
        if (page % 2) ExpectAt(blue, {0, 1200, 900, 1600});
        EXPECT_NEAR(pages[page].Bounds(kBlack).bottom, TestPrinter::kUnprintable + 230 + 2210 + 80, 15);
    }
}

TEST_F(TablePrinting, PrintsAFittedRangeIntoAFile) {
    EXPECT_EQ(Run({Configure({{"是否打印到文件", true},
                              {"打印文件名", folder / "out.prn"},
                              {"打印缩放比", -1},
                              {"打印范围方式", 2},
                              {"起始打印位置", 8}}),
                   Print(grid.Call("打印", false, "Stock"))}),
              "\"\"");
    EXPECT_FALSE(FileExists(TestPrinter::kOutput));
    EXPECT_TRUE(AsChars(LoadFile("out.prn").value()).find("%%Title: Stock") != std::string_view::npos);
    const std::vector<PrintedPage> pages = printer->Pages("out.prn");
    ASSERT_EQ(pages.size(), 1u);
    ExpectAt(pages[0].Bounds(kBlue), {0, 672, 1512, 1344});
}

TEST_F(TablePrinting, TheDefaultBackColourDoesNotPrintBlack) {
    EXPECT_EQ(Run({Set(grid["背景颜色"], static_cast<int>(kDefaultColour)), Print(grid.Call("打印", false))}), "\"\"");
    EXPECT_NE(printer->Pages().at(0).At(450, 900), kBlack);  // in an empty cell
}

TEST_F(TablePrinting, AnswersItsErrors) {
    const Block print = Print(grid.Call("打印", false));
    Run({Configure({{"打印份数", 0}}), print, Configure({{"是否打印到文件", true}, {"打印份数", 1}}), print,
         Configure({{"打印文件名", folder / "no\\folder.prn"}}), print, Do([&] { printer.reset(); }), print,
         Print(source.Call("取打印页宽")), Set(grid["数据源"], ""), print});
    EXPECT_EQ(outcome.printed, (Lines{"\"\"", "\"未指定欲打印到的文件名称\"", "\"打印页失败\"",
                                      "\"无法创建打印机设备\"", "1640", "\"无法创建打印机设备\""}));
}

TEST_F(TablePrinting, TheSettingsDialogSaysWhenItsPrinterHasGone) {
    Run({Operating(source.Call("打印设置"), {[&] { printer.reset(); }, ClickOn(1088), Keys({VK_ESCAPE})})});
    EXPECT_EQ(outcome.boxes, Lines{"错误: 不能打开打印机设备."});
}

TEST_F(TablePrinting, StopsBetweenPages) {
    const std::pair<const char*, Step> interruptions[] = {
        {"button", [] { Shot("table-progress")(), ClickOn(IDCANCEL)(); }},
        {"escape", Keys({VK_ESCAPE})},
        {"grid gone", [&] { DestroyWindow(grid.Handle()); }},
        {"source gone", [&] { DestroyWindow(source.Handle()); }},
        {"window gone", [&] { DestroyWindow(form.Handle()); }},
        {"quit", [] { PostQuitMessage(0); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        std::string status;
        bool quits = false;
        const bool windowGoes = what == std::string("window gone");
        const std::string shown =
            Run({Configure({{"打印份数", 500}}),
                 Operating(Print(grid.Call("打印")), {[&] { status = WindowText(Item(1128)), interrupt(); }}), Do([&] {
                     MSG message;
                     quits = PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
                 })},
                {.mayFail = windowGoes});
        EXPECT_EQ(shown, windowGoes ? "\"\" error 20029" : "\"\"") << "a unit of the window that is gone ends the run";
        EXPECT_TRUE(quits || what != std::string("quit"));
        const int last = static_cast<int>(printer->Pages().size()) - 1;
        EXPECT_EQ(status, Format("正在打印第 %d/500 份 %d/2 页到打印机", last / 2 + 1, last % 2 + 1));
    }
}

TEST_F(TablePrinting, TheSettingsDialogShowsStepsAndStores) {
    const Block open = Print(source.Call("打印设置"));
    const auto shown = [](const char* texts) {
        return [=] { EXPECT_EQ(Texts({1097, 1002, 1090, 1119, 1085, 1105, 1107, 1091, 1101, 1110}), texts); };
    };
    const POINT up{4, 3}, down{4, 15};
    EXPECT_EQ(Run({Configure({{"左边距", 235}, {"页号位置", 5}, {"奇偶页方式", 2}}),
                   Operating(open, {Shot("table-settings"),
                                    shown("23.5|40|(off)|100|起始页号:|1(off)|(off)|1|仅打印偶数页|下边中|"),
                                    [] { EXPECT_TRUE(WindowText(Item(1087)).ends_with("printer.ps上的Test")); },
                                    ClickOn(1098, up), ClickOn(1096, down), ClickOn(1093, down), ClickOn(1089),
                                    ClickOn(1118), ClickOn(1104), ClickOn(1109),
                                    shown("24|39||100(off)|起始行号:|1||1|仅打印偶数页|下边中|"), Enter(1001, "2.3"),
                                    Enter(1097, "12.34"), Enter(1099, "-5"), Enter(1091, "0"), Enter(1113, "-3"),
                                    Enter(1107, "6"), Enter(1090, "a.prn"), Keys({VK_RETURN})}),
                   Operating(open, {Enter(1001, "99"), Keys({VK_ESCAPE})}),
                   PrintSettings({"上边距", "下边距", "左边距", "右边距", "打印份数", "每页打印行数", "打印范围方式",
                                  "结束打印位置", "是否打印到文件", "打印文件名", "打印缩放比", "页号位置",
                                  "奇偶页方式", "自动添加表格线"}),
                   Set(source["数据提供者"], ""), open}),
              "true false 23 390 123 0 1 0 2 6 true \"a.prn\" -2 5 2 true false");
}

TEST_F(TablePrinting, TheSettingsDialogAsksTheDriverAndForAFile) {
    const Step landscape = [] {
        Shot("table-driver")();
        const WNDENUMPROC choose = [](HWND control, LPARAM) CALLBACK -> BOOL {
            const std::string text = WindowText(control);
            if (text.starts_with("横向") || text.ends_with("Landscape")) SendClick(control);
            return TRUE;
        };
        EnumChildWindows(GetActiveWindow(), choose, 0);
    };
    EXPECT_EQ(Run({Operating(source.Call("打印设置"), {ClickOn(1088), landscape, ClickOn(IDOK), ClickOn(1089),
                                                       ClickOn(1092), ClickOn(IDOK), ClickOn(IDOK)}),
                   PrintSettings({"纸张方向", "打印文件名"}), Print(source.Call("取打印页宽"))}),
              "1 \"" + BuildFolder() + "out.prn\" 2380");
}

TEST_F(TablePrinting, ThePreviewTurnsPagesZoomsAndScrolls) {
    constexpr int kCounter = 1123;
    HWND view = nullptr;
    // The share of the view's height that the red header takes, in percent.
    const auto headerShare = [&](int percent) {
        return [&, percent] {
            RECT client{};
            GetClientRect(view, &client);
            UpdateWindow(view);
            const Drawing column = ReadDrawing(ClientDc(view), RectAt(client.right * 45 / 100, 0, 1, client.bottom));
            EXPECT_NEAR(100.0 * std::ranges::count(column, 'R') / client.bottom, percent, 1.5);
        };
    };
    const auto scrolled = [&](int position) {
        return [&, position] { EXPECT_EQ(GetScrollPos(view, SB_VERT), position); };
    };
    const auto jump = [](const char* page) { return [=] { SendText(page), SendKeys({VK_RETURN}); }; };
    Run({Configure({{"每页打印行数", 2}, {"页号位置", 3}}),
         Operating(grid.Call("打印预览"), {[&] { view = GetFocus(); },
                                           Shot("table-preview"),
                                           Shows(kCounter, "1 / 4"),
                                           headerShare(13),
                                           Keys({VK_RETURN}),
                                           Keys({VK_NEXT}),
                                           Shows(kCounter, "2 / 4"),
                                           Keys({VK_CONTROL, VK_END}),
                                           ClickOn(1117),
                                           Shows(kCounter, "4 / 4"),
                                           Keys({VK_MENU, 'G'}),
                                           Shot("table-jump"),
                                           Shows(1128, "请输入欲跳转到页号(1-4):"),
                                           jump("-3"),
                                           Shows(kCounter, "1 / 4"),
                                           ClickOn(1118),
                                           jump("12"),
                                           Shows(kCounter, "4 / 4"),
                                           ClickOn(1121),
                                           Keys({VK_CONTROL, VK_DOWN}),
                                           Keys({VK_UP}),
                                           scrolled(4),
                                           Shot("table-preview-wide"),
                                           Keys({VK_PRIOR}),
                                           scrolled(0),
                                           ClickOn(1122),
                                           headerShare(13),
                                           ClickOn(1115),
                                           Enter(1113, "0"),
                                           Keys({VK_RETURN}),
                                           Shows(kCounter, "3 / 2"),
                                           headerShare(0),
                                           Keys({VK_ESCAPE})})});
}

TEST_F(TablePrinting, ThePreviewPrintsAndShowsWhyItCannot) {
    const Step leave = [] {
        // The progress dialog and the message box come first.
        static const Step retry = [] { Item(1114) ? SendKeys({VK_MENU, 'C'}) : Later(retry); };
        retry();
    };
    Run({Operating(grid.Call("打印预览"), {ClickOn(1114), Keys({VK_RETURN}), leave}),
         Operating(grid.Call("打印预览"), {ClickOn(1114), ClickOn(1089), Keys({VK_RETURN}), leave})});
    EXPECT_EQ(printer->Pages().size(), 2u);
    EXPECT_EQ(outcome.boxes, Lines{"错误: 未指定欲打印到的文件名称"});
}

}  // namespace
}  // namespace corl::test
