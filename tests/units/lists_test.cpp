/*
 * Tests item lists, tabs, check boxes and choosers, first in the designer and then in a running
 * program. The designer tests compare saved blocks, work a property dialog by sending it messages,
 * and hook window messages to see what a tab asks for. The running tests share a fixture with one
 * form and a data source; its helpers build steps that act only when Run plays them. Expected
 * strings list printed values and event output in the order they happen, so they also prove which
 * actions raise no event.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "frame/mem_buffer.h"
#include "platform/window.h"
#include "support/input.h"

namespace corl::test {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

constexpr int kWhite = 0xFFFFFF;
const Bytes kNone;

TEST(ListsAndChoosersInDesignMode, KeepTheirBlocksAndRefuseOthers) {
    const std::tuple<const char*, const char*, Bytes> cases[] = {
        {"选择夹", "123456", Stored(2, 0, 0, 0, 0, kNone, Texts{""})},
        {"选择框", "12456", Stored(2, 0, 0, 0, 0, 1, 0, kDefaultColour, 0, kNone, kNone, "选择框", "", "")},
        {"单选框", "12456", Stored(1, 0, 0, 0, 0, 1, 0, kDefaultColour, 0, kNone, kNone, "单选框")},
        {"组合框", "123456", Stored(3, 1, 0, 0, 0, 0, 1, 0, kWhite, -1, kNone, kNone, "", Texts{}, "", "", 0)},
        {"列表框", "123456", Stored(3, 1, 0, 0, 1, 0, kWhite, 0, -1, kNone, kNone, Texts{}, "", "", 0)},
        {"选择列表框", "13456", Stored(1, 1, 0, 0, 0, 0, -1, kNone, kNone, Texts{})},
        {"驱动器框", "1456", Stored(1, '\0', 0, 0, kWhite, kNone)},
        {"目录框", "1456", Stored(1, 1, kWhite, kNone)},
        {"文件框", "1456", Stored(1, 0, 1, 1, 1, 0, 0, 0.0, 0.0, 1, 0, kWhite, "", kNone)},
        {"通用对话框", "12456", Stored(1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", "", "")},
    };
    // The block is copied, not referenced, because its first byte is raised further down.
    for (auto [type, operations, block] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(DesignedUnit(type).Save(), block);
        EXPECT_EQ(DesignedUnit(type, block).Save(), block);
        EXPECT_EQ(DesignedUnit(type).Operations(), operations);
        // A block that is one byte short must be refused as a whole, not filled up with defaults.
        EXPECT_FALSE(DesignedUnit(type, Bytes(block.begin(), block.end() - 1)).Exists());
        // The first number is the format version, so raising it by one gives a version the unit
        // does not know.
        ++block[0];
        EXPECT_FALSE(DesignedUnit(type, block).Exists());
    }
    // A version 1 block is accepted and saved as version 2: the current page 7 falls back to 0, a
    // field is added, and the empty list of tabs becomes one tab without a name.
    EXPECT_EQ(DesignedUnit("选择夹", Stored(1, 3, 1, 7, kNone, Texts{})).Save(),
              Stored(2, 3, 1, 0, 0, kNone, Texts{""}));
    // The stored selection 7 lies beyond three items and becomes 2, the last index. After the type
    // is set to -4, the stored white background reads as the default colour.
    DesignedUnit combo("组合框", Stored(1, 1, 0, 0, 0, 0, 1, 0, kWhite, 7, kNone, kNone, "", Texts{"a", "b", "c"}));
    EXPECT_EQ(combo.Get("现行选中项").number, 2);
    EXPECT_TRUE(combo.Set("类型", -4));
    EXPECT_EQ(combo.Get("背景颜色").number, static_cast<int>(kDefaultColour));
    EXPECT_FALSE(combo.Set("类型", 0) || combo.Applies("除去重复") || !combo.Applies("内容"));
}

// Opens a property's dialog, presses buttons ("#" and the ID) and types texts, then OK. Answers the edit log.
std::optional<std::string> Edit(DesignedUnit& unit, const char* property, const Texts& steps) {
    // Queued before the dialog opens, since the dialog call below returns only after it is closed.
    // The steps then run while the dialog is the active window, and the closing IDOK lets the call
    // return.
    Later([&] {
        const HWND dialog = GetActiveWindow();
        SaveScreenshot(dialog, "list-items");
        for (const std::string& step : steps) {
            if (step[0] == '#') {
                // Takes one digit only: "#3" sends command 3.
                SendMessageA(dialog, WM_COMMAND, step[1] - '0', 0);
            } else {
                for (const char typed : step) SendDlgItemMessageA(dialog, 1001, WM_CHAR, typed, 0);
            }
        }
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    MemBuffer log;
    // Starts as a value that counts as changed, so nullopt comes back only if the dialog function
    // itself writes zero.
    int changed = -1;
    // The unit hands out its dialog function by number, so the pointer has to be cast to the
    // matching type before the call.
    reinterpret_cast<UnitPropertyDialogFunc>(unit.description.unitInterface(kUnitPropertyDialog))(
        unit.object, unit.IndexOf(property), &changed, reinterpret_cast<BufferLayout*>(&log));
    return changed ? std::optional(std::string(AsChars(log.View()))) : std::nullopt;
}

TEST(ListsAndChoosersInDesignMode, TheItemsDialogLogsWhatItChanged) {
    constexpr char kBefore[] = "#3", kAfter[] = "#4", kDelete[] = "#5";
    DesignedUnit tab("选择夹", Stored(2, 0, 0, 0, 0, kNone, Texts{"a", "b", "c"}));
    EXPECT_EQ(Edit(tab, "子夹管理", {}), std::nullopt);
    // Typing a new name counts as a change but leaves the log empty; inserts and deletes are what
    // fill it.
    EXPECT_EQ(Edit(tab, "子夹管理", {"x"}), "");
    // From three tabs, two deletes leave "c"; a tab added after it is named "n", and one put
    // before that stays empty, giving "c", "", "n". The s suffix keeps the zero bytes inside the
    // expected log.
    EXPECT_EQ(Edit(tab, "子夹管理", {kDelete, kDelete, kAfter, "n", kBefore}),
              "\2\0\1\0\0\0\0\2\0\0\0\0\0\0\1\0\1\0\0\0\0\1\0\2\0\0\0n\0"s);
    EXPECT_EQ(tab.Save(), Stored(2, 0, 0, 0, 0, kNone, Texts{"c", "", "n"}));
    // One delete more than there are tabs.
    EXPECT_TRUE(Edit(tab, "子夹管理", {kDelete, kDelete, kDelete, kDelete})->ends_with("\1\0\0\0\0\0\0"s));

    DesignedUnit list("列表框");
    // The list starts empty, so the first insert has no item to follow. The letter in "-a7" is
    // dropped, giving -7, and the second item keeps the value 0.
    EXPECT_TRUE(Edit(list, "项目数值", {kAfter, "-a7", kAfter}));
    const auto values = list.Get("项目数值").bytes;
    EXPECT_EQ(ToBytes(ViewBytes(values.data, values.size)), Stored(-7, 0));
}

// In the designer a tab shows no page's units itself: it asks the environment to, naming its own window, both when
// it is made and when its page changes.
TEST(ListsAndChoosersInDesignMode, ATabAsksTheDesignerToShowItsPage) {
    // The designer window and the unit are made together, so the asks are watched on their way to any window.
    struct Ask {
        // The window the message was sent to, and the tab named in its wParam.
        HWND to, tab;
        LPARAM lParam;
        bool operator==(const Ask&) const = default;
    };
    // Static because a hook procedure is a plain function pointer, so the lambda cannot capture;
    // cleared in case the test is repeated in one process.
    static std::vector<Ask> asked;
    asked.clear();
    const HOOKPROC watch = [](int code, WPARAM wParam, LPARAM lParam) CALLBACK -> LRESULT {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent.message == 0x83F2)
            asked.push_back({sent.hwnd, reinterpret_cast<HWND>(sent.wParam), sent.lParam});
        // Passes the call on, so that other hooks on this thread still see the message.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    };
    // Set before the unit is made, because making it already sends the first ask. It covers this
    // thread only.
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, watch, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    DesignedUnit tab("选择夹", Stored(2, 0, 0, 1, 0, kNone, Texts{"a", "b", "c"}));
    EXPECT_EQ(tab.Get("现行子夹").number, 1);
    EXPECT_EQ(asked, (std::vector<Ask>{{tab.designer, tab.Handle(), 0}}));
    tab.Set("现行子夹", 2);
    EXPECT_EQ(tab.Get("现行子夹").number, 2);
    // The list is cumulative: the first ask from creation, then an equal one for the page change.
    EXPECT_EQ(asked, (std::vector<Ask>{{tab.designer, tab.Handle(), 0}, {tab.designer, tab.Handle(), 0}}));
    // The checks after the hook is set are EXPECTs, which carry on after a failure; an ASSERT
    // there would return early and leave the hook in place.
    UnhookWindowsHookEx(hook);
}

// Gives each test a fresh program. The members build on one another, form on program and the units
// on form, so their order of declaration matters.
class Lists : public testing::Test {
protected:
    // A test may call this more than once on the same program; units added for an earlier run stay
    // on the form.
    std::string Run(const Block& body, const RunOptions& options = {}) {
        return Summary(program.Run({form.Load(), body, form.Call("销毁")}, options));
    }

    static Block Add(const Expr& list, const Texts& texts) {
        Block added;
        // Items get the values 10, 11, 12 and so on, so a test can tell whether a value moved
        // along with its text.
        for (int value = 10; const std::string& text : texts) added += list.Call("加入项目", text, value++);
        return added;
    }

    // Prints the texts of all items as one.
    Block Items(const Expr& list) {
        // Count runs i from 1 while items are numbered from 0, hence i - 1. It overwrites the
        // shared globals joined and i, so a body must not keep its own count in i while using it.
        return {Set(joined, ""), Count(list.Call("取项目数"), i, Set(joined, joined + list.Call("取项目文本", i - 1))),
                Print(joined)};
    }

    // A table whose second column reads c, a, c.
    Block Bind(const Expr& unit) {
        Block bound;
        for (const int row : {1, 2, 3}) bound += source.Call("置文本", row, 2, row == 2 ? "a" : "c");
        // The source is found by the name the fixture gave it, and the column is passed as text.
        return {bound, Set(unit["数据源"], "source"), Set(unit["数据列"], "2")};
    }

    Program program;
    Form& form = program.AddForm();
    FormUnit& source = form.Add("数据源", {200, 200}).Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
    FormUnit& memory = form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 3, 2));
    const Expr joined = program.Global(kTextType), i = program.Global(kIntType);
    const Place place{10, 10, 150, 120};
};

TEST_F(Lists, AllThreeShareTheirMethodsAndKeepTheirItemsWhenMadeAnew) {
    for (const char* type : {"组合框", "列表框", "选择列表框"}) {
        const FormUnit& list = form.Add(type, place);
        // The insert at 1 gives d, c, 中b, a, the new item having value 0. 选择 matches the start of
        // a text, so "中" finds index 2. After the rename to b, sorting gives "abcd" with the
        // selection and the value 11 still on b, now at index 1. Out of range, lookups answer -1
        // or an empty text, changes answer false, and the selection 99 becomes 3.
        EXPECT_EQ(Run({Add(list, {"d", "中b", "a"}),
                       Print(list.Call("插入项目", -1, "x"), list.Call("插入项目", 1, "c"), list.Call("取项目数值", 1),
                             list.Call("取项目数值", 4), list.Call("删除项目", 9), list.Call("选择", "中")),
                       Print(list.Call("置项目文本", 2, "b"), list.Call("置项目文本", 4, "b"), list["现行选中项"]),
                       Items(list), Set(list["自动排序"], true), Items(list),
                       Print(list["现行选中项"], list.Call("取项目数值", 1), list.Call("取项目文本", -1)),
                       Set(list["现行选中项"], 99), Print(list["现行选中项"]), list.Call("清空"), Items(list)}),
                  R"(-1 1 0 -1 false 2 true false 2 "dcba" "abcd" 1 11 "" 3 "")")
            << type;
    }
}

TEST_F(Lists, AListBoxSelectsOneOrMany) {
    FormUnit& list = form.Add("列表框", place);
    list.On("列表项被选择", Print(list["现行选中项"])).On("双击选择", Print("twice"));
    int height = 0;
    // Called from inside steps, since the list has no window to ask before the form is loaded.
    const auto rowHeight = [&] { return SendMessageA(list.Handle(), LB_GETITEMHEIGHT, 0, 0); };
    // The double click raises the selection event before its own; selecting by method raises none.
    // With several selections allowed, the current item reads -1 and 选择 answers -1. The spacing of
    // 1000 leaves no trace: after 3 the rows are two pixels taller than at the start.
    EXPECT_EQ(Run({Add(list, {"a", "b", "c"}), DoubleClick(list, POINT{30, 4}), Print(list.Call("选择项目", 0, false)),
                   Set(list["允许选择多项"], true), list.Call("选择项目", 2), list.Call("选择项目", 1),
                   Print(list.Call("取所有被选择项目"), list["现行选中项"], list.Call("选择", "a")),
                   Do([&] { height = rowHeight(); }), Set(list["行间距"], 1000), Set(list["行间距"], 3),
                   Do([&] { EXPECT_EQ(rowHeight(), height + 2); })}),
              R"(0 "twice" false [1, 2] -1 -1)");
}

TEST_F(Lists, AComboBoxEditsItsTextAndKeepsIt) {
    FormUnit& combo = form.Add("组合框", place);
    combo.On("列表项被选择", Print(combo["现行选中项"])).On("编辑内容被改变", Print("edited"));
    // Replacing "cd" with "XYZ" puts the caret at 5 with nothing selected. The text survives the
    // change of type, which makes the window anew. Only the Down key raises an event, as "edited"
    // is not printed for text set by the program.
    EXPECT_EQ(Run({Add(combo, {"one", "two"}), Set(combo["内容"], "abcd中f"), Set(combo["起始选择位置"], 2),
                   Set(combo["被选择字符数"], 2), Print(combo["被选择文本"]), Set(combo["被选择文本"], "XYZ"),
                   Print(combo["起始选择位置"], combo["被选择字符数"]), Set(combo["类型"], 0), Print(combo["内容"]),
                   Set(combo["类型"], 2), combo.Call("获取焦点"), Press(VK_DOWN), Print(combo["内容"])}),
              R"("cd" 5 0 "abXYZ中f" 0 "one")");
}

TEST_F(Lists, MarksMoveWithTheirItemsAndObeyTheUser) {
    FormUnit& list = form.Add("选择列表框", place);
    list.On("选中状态被改变", Print("changed"));
    const auto marks = [&](int index) { return Print(list.Call("是否被选中", index), list.Call("是否被允许", index)); };
    // Built once and used three times; it clicks whichever item is in the first row at that
    // moment.
    const Block clickFirst = Click(list, POINT{5, 6});
    // Item m is ticked and disabled, moves to index 2 by the insert and back to 1 by the delete,
    // is renamed a, and sorts to 0 with both marks. The first click does nothing as it is
    // disabled; once allowed, click and Space each toggle it. Single choice drops the tick on row
    // 2, and the last click and keys raise one event and leave the tick on row 1, not row 0.
    EXPECT_EQ(Run({Add(list, {"z", "m", "x"}),
                   list.Call("选中项目", 1),
                   list.Call("允许", 1, false),
                   list.Call("插入项目", 0, "y"),
                   list.Call("删除项目", 1),
                   list.Call("置项目文本", 1, "a"),
                   Set(list["自动排序"], true),
                   clickFirst,
                   marks(0),
                   list.Call("允许", 0),
                   clickFirst,
                   marks(0),
                   Press(VK_SPACE),
                   list.Call("选中项目", 2),
                   Set(list["单选"], true),
                   marks(2),
                   clickFirst,
                   Press(VK_DOWN),
                   Press(VK_SPACE),
                   marks(0),
                   marks(1)}),
              R"(true false "changed" false true "changed" false true "changed" false true true true)");
}

TEST_F(Lists, ABoundListFollowsItsColumn) {
    const FormUnit& list = form.Add("列表框", place);
    // Binding replaces the list's own item. Skipping 2 from the first row selects index 2, and the
    // new row makes c, n, a, c. Dropping duplicates hides the second c, and switching that off
    // brings it back. With a column deleted there is no column 2 left, so the list is empty.
    EXPECT_EQ(Run({Add(list, {"own"}), Set(list["除去重复"], false), Items(list), Bind(list), source.Call("跳过", 2),
                   Set(list["多列"], true), Print(list["现行选中项"]), source.Call("插入行", 2, 1),
                   source.Call("置文本", 2, 2, "n"), Items(list), Set(list["除去重复"], true), Items(list),
                   Set(list["除去重复"], false), source.Call("删除行", 1, 1), Items(list), source.Call("删除列", 1, 1),
                   Items(list)}),
              R"("own" 2 "cnac" "cna" "nac" "")");
}

TEST_F(Lists, ASortedBoundListFindsRowsByTheirText) {
    const FormUnit& combo = form.Add("组合框", place);
    // Row 2 holds "a", which sorts to index 0, so the row has to be found by its text and not by
    // its number.
    EXPECT_EQ(
        Run({Bind(combo), Set(combo["内容"], "typed"), Set(combo["自动排序"], true), Print(combo["内容"]), Items(combo),
             source.Call("跳过", 1), Print(combo["内容"]), source.Call("删除行", 1, 1), Items(combo)}),
        R"("typed" "acc" "a" "ac")");
}

TEST_F(Lists, ABoundCheckBoxKeepsItsTickUntilItIsWrittenBack) {
    FormUnit& box = form.Add("选择框");
    box.On("被单击", Print(box["选中"]));
    // Setting the picture must not lose the tick. Moving to the next row writes "真" into row 1,
    // and the box then shows row 2, whose "a" counts as not ticked.
    EXPECT_EQ(Run({Bind(box), Click(box), Set(box["图片"], Bytes{1}), source.Call("跳过", 1),
                   Print(box["选中"], source.Call("取文本", 1, 2))}),
              R"(true false "真")");
}

TEST_F(Lists, ATabShowsOnePageAndAHandlerCanKeepIt) {
    for (const int hidden : {0, 1}) {
        FormUnit& tab = form.Add("选择夹", place).WithBlock(Stored(2, 0, 0, 0, hidden, kNone, Texts{"a", "b"}));
        const FormUnit& first = form.Add("按钮", {20, 50}).Inside(tab, 0);
        const FormUnit& second = form.Add("按钮", {20, 80}).Inside(tab, 1);
        const auto shows = [](const FormUnit& shown, const FormUnit& other) {
            return Do([&] { EXPECT_TRUE(IsWindowVisible(shown.Handle()) && !IsWindowVisible(other.Handle())); });
        };
        // Refuses the first change and allows the second, so the first click leaves the page as it
        // is. Pages set by the program do not raise these events.
        tab.On("将改变子夹", {Set(i, i + 1), Return(i > 1)}, kLogicalType).On("子夹被改变", Print("changed"));
        const Block click = Click(tab, POINT{10, 10});
        // With hidden tabs there is nothing to click, so the page is set instead; -5 becomes page
        // 0, as 10 became 1.
        const Block back = hidden ? Set(tab["现行子夹"], -5) : Block{click, shows(second, first), click};
        // The names of the tabs are numbered from 1, so 2 is the last and 0 is refused, while 现行子夹
        // counts from 0.
        EXPECT_EQ(
            Run({shows(first, second), Set(tab["现行子夹"], 10), shows(second, first), Print(tab["现行子夹"]), back,
                 shows(first, second),
                 Print(tab.Call("置子夹名称", 2, "x"), tab.Call("置子夹名称", 0, "x"), tab.Call("取子夹名称", 2))}),
            hidden ? R"(1 true false "x")" : R"(1 "changed" true false "x")");
    }
}

TEST_F(Lists, SampleWindow) {
    constexpr COLORREF kPale = 0xC0FFFF;
    form.place = {0, 0, 640, 400};
    Block body;
    int slot = 0;
    const auto add = [&](const char* type) -> FormUnit& {
        // Five units to a row: slot 6 goes to column 1 of row 1, at 132, 125.
        const int at = slot++;
        return form.Add(type, {10 + at % 5 * 122, 10 + at / 5 * 115, 115, 105});
    };
    source.flags = 0;
    FormUnit &combo = add("组合框"), &list = add("列表框"), &checks = add("选择列表框"), &picks = add("选择列表框");
    for (const Expr& unit : {combo, list, checks, picks})
        body += {Add(unit, {"一", "two", "三"}), Set(unit["现行选中项"], 1), Set(unit["行间距"], 4)};
    for (const Expr& unit : {checks, picks}) body += {unit.Call("选中项目", 0), unit.Call("允许", 2, false)};
    const FormUnit& tab = add("选择夹").WithBlock(Stored(2, 1, 0, 0, 0, kNone, Texts{"甲", "乙"}));
    FormUnit &drives = add("驱动器框"), &folders = add("目录框"), &files = add("文件框");
    FormUnit &check = add("选择框"), &radio = add("单选框");
    for (const Expr& unit : {combo, list, drives, folders, files, check}) body += Set(unit["背景颜色"], int{kPale});
    const auto answers = [](const FormUnit& unit, UINT id, LRESULT expected) {
        // The unit is captured by reference, but id and expected by copy, since the step runs long
        // after this lambda has returned.
        return Do([=, &unit] { EXPECT_EQ(SendMessageA(unit.Handle(), id, 0, 0), expected) << id; });
    };
    const auto finds = [](const FormUnit& unit, const char* text) {
        return Do([=, &unit] {
            // Starting at -1 searches the list from its top, and the whole text must match.
            EXPECT_NE(SendMessageA(unit.Handle(), LB_FINDSTRINGEXACT, -1, LPARAM(text)), LB_ERR) << text;
        });
    };
    // Runs as a step, after the properties are set and while the windows still exist. Item 1 was
    // selected, so the combo box reads "two".
    const Block shown = Do([&] {
        EXPECT_EQ(PixelAt(list.Handle(), 100, 90), kPale) << "below the items";
        EXPECT_EQ(PixelAt(check.Handle(), 110, 50), kPale) << "beside the text";
        EXPECT_EQ(WindowText(combo.Handle()), "two");
    });
    // Switching picks to single choice keeps its tick on item 0, the only one it had.
    EXPECT_EQ(Run({body, Set(combo["类型"], 0), Set(picks["单选"], true), Set(folders["目录"], "C:\\windows"),
                   Set(files["目录"], "C:\\windows"), Set(radio["选中"], true), Screenshot(form, "lists"), shown,
                   answers(list, LB_GETCURSEL, 1), answers(tab, TCM_GETITEMCOUNT, 2),
                   answers(radio, BM_GETCHECK, BST_CHECKED), finds(files, "notepad.exe"), finds(folders, "windows"),
                   Print(checks.Call("是否被选中", 0), checks.Call("是否被允许", 2), picks.Call("是否被选中", 0))}),
              "true false true");
}

}  // namespace
}  // namespace corl::test
