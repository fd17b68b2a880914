// The record editor, driven by real keys and a real mouse. The files are read afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "database/editor/layout.h"
#include "database/table.h"
#include "frame/conversions.h"
#include "platform/dialog.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/sound.h"

namespace corl::test {
namespace {

using Field = DbFieldType;
using Step = std::function<void()>;

// Delay passed to Later, both between two steps and between two looks for the editor window.
constexpr int kPause = 15;
// The same id means different things in different windows. Here 5 and 6 play and clear in a
// field's own window, while the record window takes Command(5) as a deletion mark and Command(6)
// as a move to the previous record, so a Command step depends on which window is active.
constexpr int kImport = 3, kExport = 4, kPlay = 5, kClear = 6, kStop = 7, kZapItem = 11, kPackItem = 12;

HWND Top() { return GetActiveWindow(); }
// Null while the active window has no such controls, which AwaitEditor takes as the sign that the
// editor has not opened yet.
HWND Sheet() { return GetDlgItem(GetDlgItem(Top(), 1126), 1127); }
// With the whole record on show, cell ids count from 1 and field indexes from 0, so cell 3 shows
// field 2.
HWND Cell(int id) { return GetDlgItem(Sheet(), id); }

// Steps copy their arguments and look up windows only when they run, since the list is built
// before the program opens one.
Step Keys(std::vector<int> keys) {
    return [=] { SendKeys(keys); };
}
Step Key(int key) { return Keys({key}); }
Step Ctrl(int key) { return Keys({VK_CONTROL, key}); }
Step Typing(std::string text) {
    return [=] { SendText(text); };
}
Step Command(int id) {
    // Posted, not sent: a command that opens a modal window would return only once that window
    // closed, and TakeSteps sets the next timer only after the step returns.
    return [=] { PostMessageA(Top(), WM_COMMAND, id, 0); };
}
Step Clicking(int cell) {
    return [=] { SendClick(Cell(cell)); };
}
Step Shot(std::string name) {
    return [=] { SaveScreenshot(Top(), name); };
}
Step Caption(std::string text) {
    return [=] { EXPECT_EQ(WindowText(Top()), text); };
}
Step Shows(int cell, std::string text) {
    return [=] { EXPECT_EQ(WindowText(Cell(cell)), text) << "cell " << cell; };
}

// The caption after the title, and the cell with the focus.
std::string State() {
    // With the caption "标题 - [2 / 25]" and the focus in cell 1 the state is "[2 / 25] 1". The
    // caption must contain a '[', or substr throws.
    const std::string caption = WindowText(Top());
    // Gives 0 when the focus is not on a direct child of the sheet, as when the table is empty.
    return caption.substr(caption.find('[')) + " " +
           IntToText(GetParent(GetFocus()) == Sheet() ? GetDlgCtrlID(GetFocus()) : 0);
}
Step At(std::string state) {
    return [=] { EXPECT_EQ(State(), state); };
}

// Runs a program that opens the editor, while a queue of steps plays the user. Edit fills the
// queue and starts the program, AwaitEditor waits for the window, and TakeSteps then takes one
// step per timer until the queue is empty. The last steps have to close the editor or end the run,
// otherwise Run does not return.
class RecordEditor : public testing::Test {
protected:
    void Create(const std::vector<DbFieldDef>& fields, int records) {
        // A failed ASSERT leaves only this function, so the test body still goes on. The file
        // stays open in table while the program opens the same path for itself.
        ASSERT_EQ(CDbTable::Create(path, fields), kDbOk);
        ASSERT_EQ(table.Open(path), kDbOk);
        for (int record = 0; record < records; ++record) table.AppendBlank();
    }

    // Records "r1", "r2" and so on.
    void CreateSimple(int records) {
        Create({{"名称", Field::Text, 8}, {"数量", Field::Int}, {"备注", Field::Memo}}, records);
        for (int record = 0; record < records; ++record) Put(record, 0, AsBytes("r" + IntToText(record + 1)));
    }

    // Moves the cursor of table, not the program's. Records count from 0 here but from 1 in the
    // caption, so record 6 is the editor's "7".
    void Put(int record, int field, ByteView value) {
        table.SetCurrentRecord(record);
        ASSERT_EQ(table.WriteField(field, value), kDbOk);
    }

    Bytes Get(int record, int field) {
        Bytes value;
        table.SetCurrentRecord(record);
        EXPECT_EQ(table.ReadField(field, value), kDbOk);
        return value;
    }
    std::string Text(int record, int field = 0) { return std::string(TextUpToNul(Get(record, field))); }

    void AwaitEditor() {
        // Looks again after each pause until the sheet exists. With no steps it sets no timer,
        // which suits a body whose editor refuses to open.
        if (!steps_.empty()) Later([this] { Sheet() ? TakeSteps() : AwaitEditor(); }, kPause);
    }

    // A timer comes only when all input has been handled, so each step sees what the one before it did.
    void TakeSteps() {
        // Taken off the queue before it runs, so that a step which ends the run is not counted by
        // Edit as left over.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
        if (!steps_.empty()) Later([this] { TakeSteps(); }, kPause);
    }

    std::string Edit(std::deque<Step> steps, const Block& body = Cmd("编辑")) {
        steps_ = std::move(steps);
        // A box with a Yes button gets nextAnswer, which falls back to IDYES after one use; other
        // boxes get OK. Setting IDNO before Edit therefore refuses just the first question.
        const auto answer = [this](HWND box) {
            PostMessageA(box, WM_COMMAND, GetDlgItem(box, IDYES) ? std::exchange(nextAnswer, IDYES) : IDOK, 0);
        };
        // The wait has to start before body, because the edit command in it returns only when the
        // editor has closed.
        outcome = program.Run({Cmd("打开", path), Do([this] { AwaitEditor(); }), body}, {.answerBox = answer});
        // Steps remain if the editor closed too early or did not open.
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps are left";
        steps_.clear();
        // The boxes are left out of the summary, so tests that care about them compare
        // outcome.boxes.
        return Summary({outcome.exitValue, outcome.printed, {}});
    }

    // Runs the statements from a timer of the program while the editor is open.
    Step Handler(const Block& statements) {
        // Adds the timer while the form is still being described, so call this before Run. The
        // handle is fetched only when the step runs, and the body must have loaded the form by
        // then.
        FormUnit& timer = form.Add("时钟").On("周期事件", statements);
        return [&timer] { PostMessageA(timer.Handle(), WM_TIMER, 1, 0); };
    }

    static Step Choose(std::string file) {
        return [=] {
            // The name box has one of two ids, depending on the dialog, so the first is used if it
            // exists and the second otherwise.
            SetDlgItemTextA(Top(), GetDlgItem(Top(), 0x47C) ? 0x47C : 0x480, file.c_str());
            PostMessageA(Top(), WM_COMMAND, IDOK, 0);
        };
    }

    // The order of these members matters: path is built from folder, and as destruction runs
    // backwards, table and program are gone before folder is.
    ScratchFolder folder;
    const std::string path = folder / "table.HDB";
    CDbTable table;  // another user of the same file
    Program program;
    Form& form = program.AddForm();
    Outcome outcome;
    int nextAnswer = IDYES;

private:
    std::deque<Step> steps_;
};

// Tests refer to these by position, so a new type belongs at the end: field 6 is the date, field 8
// the pointer and field 9 the logical value.
const std::vector<DbFieldDef> kEveryType = {
    {"字节", Field::Byte},       {"短整数", Field::Short},  {"整数", Field::Int},       {"长整数", Field::Long},
    {"小数", Field::Float},      {"双精度", Field::Double}, {"日期", Field::DateTime},  {"文本", Field::Text, 5},
    {"指针", Field::SubPointer}, {"逻辑", Field::Logical},  {"字节集", Field::ByteSet}, {"备注", Field::Memo}};

TEST_F(RecordEditor, FiltersClampsAndStoresEveryType) {
    Create(kEveryType, 1);
    const Step escape = Key(VK_ESCAPE);
    // Each tab moves to the next cell. In the byte cell the minus and the letter are dropped,
    // leaving 300, which is clamped to 255; -40000 becomes -32768, and 9999999999 becomes
    // 2147483647. The 0 typed into the pointer cell has no effect, and the final space ticks the
    // logical cell.
    Edit({Shows(3, ""), Typing("-3a00\t-40000\t9999999999.\t-5000000000\t1.23456789\t-0.5x\t2005-3-1\tabcdefg\t0\t "),
          Shows(1, "255"), Shows(2, "-32768"), Shows(3, "2147483647"), Shows(5, "1.23457"), Shows(7, "2005年3月1日"),
          Shows(9, ""), Shot("editor-types"), escape});
    const auto expect = [&](int field, auto value) { EXPECT_EQ(Get(0, field), ToBytes(BytesOf(value))) << field; };
    expect(0, std::uint8_t{255});
    expect(1, std::int16_t{-32768});
    expect(2, INT32_MAX);
    expect(3, -5000000000LL);
    // The stored value is the rounded one that the cell shows, not the 1.23456789 that was typed.
    expect(4, 1.23457f);
    expect(5, -0.5);
    expect(6, 38412.0);
    // Five characters fit, and the sixth byte is the NUL that comes with a text when it is read.
    expect(7, std::array<char, 6>{"abcde"});
    expect(9, std::int16_t{-1});

    // An emptied number is stored as 0, and so is a date cell into which only letters were typed.
    // Closing through IDCANCEL saves just as Escape does.
    Edit({Typing("\t\t"), Key(VK_DELETE), Typing("\t\t\t\tsoon"), Command(IDCANCEL)});
    expect(2, 0);
    expect(6, 0.0);
}

// The values are ones that would change if the editor wrote back what it shows: a float with more
// than six digits, an infinity, a time finer than a second and half a character. Twelve tabs pass
// through the twelve cells and return to the first, and marking a record twice undoes the mark.
TEST_F(RecordEditor, BrowsingWritesNothing) {
    Create(kEveryType, 2);
    Put(0, 4, BytesOf(1.2345678f));
    Put(0, 5, BytesOf(HUGE_VAL));
    Put(0, 6, BytesOf(38412.123456789));
    Put(0, 7, AsBytes("中文字"));  // cut inside a character
    // Sharing must be allowed, since table still has the file open.
    const auto before = LoadFile(path, FileShare::DenyNone);
    Edit({Typing(std::string(12, '\t')), Ctrl('D'), At("[*被删除 1 / 2] 1"), Ctrl('D'), Ctrl(VK_DOWN), At("[2 / 2] 1"),
          Key(VK_ESCAPE)});
    EXPECT_EQ(LoadFile(path, FileShare::DenyNone), before);
}

TEST_F(RecordEditor, KeysAndMenuMoveThroughFieldsAndRecords) {
    CreateSimple(25);
    // Each row is a move, then the record and cell expected after it, starting from record 2, cell
    // 1. The rows depend on each other. "r2" has two characters, so two Rights stay in cell 1 and
    // the third leaves it, while the empty number in cell 2 takes one. From the last cell Right
    // and Enter go on to the next record, but Tab returns to cell 1. Page Down goes ten records
    // on, and at the last record it goes to the last cell.
    const std::tuple<Step, int, int> moves[] = {
        {Key(VK_RIGHT), 2, 1},   {Key(VK_RIGHT), 2, 1},   {Key(VK_RIGHT), 2, 2},   {Key(VK_RIGHT), 2, 3},
        {Key(VK_RIGHT), 3, 1},   {Key(VK_LEFT), 2, 3},    {Key(VK_TAB), 2, 1},     {Keys({VK_SHIFT, VK_TAB}), 2, 3},
        {Key(VK_RETURN), 3, 1},  {Key(VK_DOWN), 3, 2},    {Key(VK_LEFT), 3, 1},    {Key(VK_RIGHT), 3, 2},
        {Key(VK_UP), 3, 1},      {Key(VK_UP), 2, 3},      {Key(VK_DOWN), 3, 1},    {Ctrl(VK_END), 3, 3},
        {Ctrl(VK_HOME), 3, 1},   {Key(VK_NEXT), 13, 1},   {Ctrl(VK_UP), 12, 1},    {Ctrl(VK_NEXT), 25, 1},
        {Key(VK_NEXT), 25, 3},   {Key(VK_PRIOR), 15, 3},  {Ctrl(VK_PRIOR), 1, 3},  {Key(VK_PRIOR), 1, 1},
        {Command(14), 25, 1},    {Command(6), 24, 1},     {Command(8), 14, 1},     {Command(13), 1, 1},
        {Command(7), 2, 1},      {Command(9), 12, 1},     {Command(32775), 12, 3}, {Command(32776), 12, 2},
        {Command(32778), 12, 1}, {Command(32779), 12, 2}, {Command(32777), 12, 3}, {Command(32774), 12, 1}};
    std::deque<Step> steps{Caption("标题 - [2 / 25]"), Shot("editor-simple")};
    for (const auto& [move, record, cell] : moves)
        steps.insert(steps.end(), {move, At(Format("[%d / 25] %d", record, cell))});
    // A number beyond the end, such as 99 of 25, leads to the last record.
    steps.insert(steps.end(), {Ctrl('G'), Caption("跳到指定记录"), Typing("7\r"), At("[7 / 25] 1"), Shows(1, "r7"),
                               Command(16), Typing("99\r"), At("[25 / 25] 1"), Key(VK_ESCAPE)});
    // Prints 1 after the editor closes, although browsing ended on record 25, so the program's own
    // position does not follow the editor.
    EXPECT_EQ(Edit(steps, {Cmd("跳过"), Cmd("编辑", "标题"), Print(Cmd("取记录号"))}), "1");
}

TEST_F(RecordEditor, AddsMarksPacksAndClears) {
    CreateSimple(0);
    // Refuses the first offer to add a record, so the third Enter after "a" stays on cell 3. The
    // next Enter asks again and gets Yes.
    nextAnswer = IDNO;
    // Counts through the second table object, so the change must have reached the file while the
    // editor is still open.
    const auto holds = [&](int count) { return [=, this] { EXPECT_EQ(table.GetRecordCount(), count); }; };
    Edit({Caption("数据库记录编辑 - [?? / 0] - 记录 1 不存在"),
          Ctrl('N'),
          At("[1 / 1] 1"),
          Typing("a\r\r\r"),
          At("[1 / 1] 3"),
          Typing("\r"),
          At("[2 / 2] 1"),
          Typing("b\r\r\r"),
          At("[3 / 3] 1"),
          Typing("丙"),
          Ctrl(VK_UP),
          Command(5),
          Command(kPackItem),
          At("[1 / 2] 1"),
          holds(2),
          [&] { EXPECT_EQ(Text(0) + Text(1), "a丙"); },
          Command(kZapItem),
          At("[?? / 0] - 记录 1 不存在 0"),
          Shows(1, ""),
          holds(0),
          Key(VK_RETURN)});
    const std::string adding = "询问: 请问是否要增加新的空记录？", removing = "询问: 请问确定要进行此项操作吗？";
    // Three records are added but the question comes twice: Ctrl+N does not ask, and after one
    // Yes, Enter at the end of the table adds without asking. The other two questions are for
    // packing and clearing.
    EXPECT_EQ(outcome.boxes, (Lines{adding, adding, removing, removing}));
}

TEST_F(RecordEditor, ModesForbidWhatTheyName) {
    Create({{"文本", Field::Text, 5}, {"逻辑", Field::Logical}, {"备注", Field::Memo}}, 1);
    // One digit for each of the ids 15, 5, 12 and 11, in that order, with 1 for a greyed item.
    const auto greyed = [](std::string expected) {
        return [=] {
            std::string grey;
            for (const int id : {15, 5, kPackItem, kZapItem})
                grey += GetMenuState(GetMenu(Top()), id, 0) & MF_GRAYED ? '1' : '0';
            EXPECT_EQ(grey, expected);
        };
    };
    const auto before = LoadFile(path, FileShare::DenyNone);
    const Step escape = Key(VK_ESCAPE);
    // One queue serves three editors in a row, with modes 1, 2 and 4. Mode 1 refuses changes, and
    // its memo window stays open on OK, so it takes one Escape for that window and one for the
    // editor. Mode 2 greys only 15 and refuses to add. Mode 4 greys the other three and here shows
    // a single field.
    Edit({greyed("1111"),
          Typing("x"),
          Shows(1, ""),
          Clicking(2),
          [] { EXPECT_FALSE(IsDlgButtonChecked(Sheet(), 2)); },
          Ctrl('D'),
          Ctrl('N'),
          Command(kZapItem),
          Clicking(3),
          Command(IDOK),
          Caption("备注字段查看 - [数据尺寸: 0]"),
          escape,
          escape,
          greyed("1000"),
          Ctrl('N'),
          Typing("\r\r\r"),
          escape,
          greyed("0111"),
          Ctrl('D'),
          Command(kPackItem),
          [] { EXPECT_TRUE(Cell(1) && !Cell(2)); },
          escape},
         {Cmd("编辑", Omitted(), 1), Cmd("编辑", Omitted(), 2), Cmd("编辑", Omitted(), 4, "逻辑")});
    EXPECT_EQ(outcome.boxes, Lines{});
    EXPECT_EQ(LoadFile(path, FileShare::DenyNone), before);
    // No steps are passed, since a closed table gives an error code and no window.
    EXPECT_EQ(Edit({}, {Cmd("关闭"), Cmd("编辑"), Print(Cmd("取错误码"))}), "-67");
}

TEST_F(RecordEditor, SavesOnlyItsEditsIntoTheRecordThatItLoaded) {
    CreateSimple(3);
    // Changes two other fields of the record while the editor holds an unsaved "x" for the first
    // one.
    const Step other = [&] { Put(0, 1, BytesOf(42)), Put(0, 2, AsBytes("theirs")); };
    // The handler moves the program's table to the last record before the save. Finding "xr1" with
    // 42 and "theirs" beside it shows that only the edited field was written, into the record that
    // was loaded, and that the index followed.
    EXPECT_EQ(Edit({Typing("x"), other, Handler(Cmd("到尾记录")), Ctrl(VK_DOWN), At("[2 / 3] 1"), Key(VK_ESCAPE)},
                   {form.Load(), Cmd("新建索引", "names", Omitted(), Omitted(), Omitted(), "名称"), Cmd("编辑"),
                    Print(Cmd("索引查找", "xr1"), Cmd("读", "数量"), Cmd("读", "备注")), form.Call("销毁")}),
              R"(true 42 "theirs")");
    EXPECT_EQ(Text(2), "r3");
}

TEST_F(RecordEditor, RefusesToSaveOverAnotherRecordOrIntoAClosedTable) {
    CreateSimple(3);
    // The cases share one file and build on each other. The first removes "r1", so "r2" moves into
    // the place that the editor had loaded. The third checks that neither earlier run put its "x"
    // into "r2", then empties the table.
    const std::pair<Step, int> cases[] = {{[&] { table.Pack(0, 1); }, kDbNoCurrentRecord},
                                          {Handler(Cmd("关闭")), kDbNotOpen},
                                          {[&] {
                                               EXPECT_EQ(Text(0), "r2");
                                               table.Zap();
                                           },
                                           kDbNoCurrentRecord}};
    for (const auto& [interference, code] : cases) {
        const std::string error = DbErrorText(code);
        // After the refusal the typed text stays in the cell, and Escape closes the editor without
        // a second box.
        Edit({Typing("x"), interference, Ctrl(VK_DOWN),
              [=] { EXPECT_TRUE(WindowText(Top()).ends_with("] - " + error)); },
              [] { EXPECT_EQ(WindowText(Cell(1))[0], 'x'); }, Key(VK_ESCAPE)},
             {form.Load(), Cmd("编辑"), form.Call("销毁")});
        EXPECT_EQ(outcome.boxes, Lines{"错误: " + error});
    }
}

TEST_F(RecordEditor, EndsSavingWithTheRunOrItsOwner) {
    CreateSimple(1);
    const Step disabled = [&] { EXPECT_FALSE(IsWindowEnabled(form.Handle())); };
    // Each Handler call adds a timer to the form, so these are made once and endRun is used by two
    // runs.
    const Step endRun = Handler(Cmd("结束")), endOwner = Handler(form.Call("销毁"));
    const Block body = {form.Load(), Cmd("编辑")};
    Edit({disabled, Typing("a"), endRun}, body);
    Edit({Typing("b"), Clicking(3), endRun}, body);
    Edit({Typing("c"), Ctrl('G'), endOwner}, body);
    // Typing starts in front of the text, so each run that saved adds one letter on the left:
    // "ar1", "bar1", "cbar1". The second run ends with the memo window open, the third with the
    // jump window open.
    EXPECT_EQ(Text(0), "cbar1");
}

TEST_F(RecordEditor, LargeRecordsScrollAndCanBeDragged) {
    std::vector<DbFieldDef> fields;
    for (int i = 1; i <= 200; ++i) fields.push_back({"字段" + IntToText(i), i % 3 ? Field::Short : Field::Logical});
    Create(fields, 1);
    const auto top = [] { return RectInParent(Sheet()).top; };
    // Compares screen positions and wants the whole height of the cell inside the view.
    const auto isShown = [](int id) {
        const RECT view = WindowRect(GetParent(Sheet())), cell = WindowRect(Cell(id));
        return cell.top >= view.top && cell.bottom <= view.bottom;
    };
    const auto drag = [](int distance) -> Step {
        return [=] {
            const HWND view = GetParent(Sheet());
            // Just left of the first cell, so that the press does not land in a cell.
            const POINT gap{RectInParent(Cell(1)).left - 3, 200};
            MoveMouse(view, gap);
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            // The press has to be handled at the old position before the mouse moves, or the drag
            // would have no distance.
            PumpWaitingMessages();
            MoveMouse(view, {gap.x, gap.y + distance});
            SendMouse(MOUSEEVENTF_LEFTUP);
        };
    };
    // Dragging up by 40 scrolls by 40. Dragging down by 100 from there would give 60, but the
    // sheet stops at 0.
    Edit({[&] { EXPECT_FALSE(isShown(200)); }, Key(VK_DOWN), Shot("editor-large"),
          [] { EXPECT_EQ(WindowRect(GetFocus()).left, WindowRect(Cell(1)).left); }, drag(-40),
          [&] { EXPECT_EQ(top(), -40); }, drag(100), [&] { EXPECT_EQ(top(), 0); }, Ctrl(VK_END),
          [&] { EXPECT_TRUE(isShown(200)); }, Key(VK_ESCAPE)});
}

TEST(RecordEditorLayout, UsesTheFewestColumnsThatFit) {
    const LayoutLimits limits{600, 100, 20, 40};
    const auto placed = [&](const std::vector<FieldPlace>& fields) {
        const FieldLayout layout = LayoutFields(fields, limits);
        std::string text;
        for (const FieldPlace& at : layout.places)
            text += Format("%d,%d:%d+%d ", at.x, at.y, at.nameWidth, at.cellWidth);
        return text + Format("%dx%d", layout.width, layout.height);
    };
    // Three rows of 25 fit into the height of 100, so one column is enough. The widest name is 60
    // but names are lined up only to 40, so the short ones get 40 and the long one keeps 60. The
    // last cell is cut from 900 to 554 to fit the width of 600.
    EXPECT_EQ(placed({{10, 30}, {60, 30}, {20, 900, true}}), "0,0:40+30 0,25:60+30 0,50:40+554 600x75");
    // Seven rows would need 175, so there are two columns, filled row by row, with four rows.
    EXPECT_EQ(placed(std::vector<FieldPlace>(7, {10, 30})),
              "0,0:10+30 100,0:10+30 0,25:10+30 100,25:10+30 0,50:10+30 100,50:10+30 0,75:10+30 146x100");
    const FieldLayout layout = LayoutFields(std::vector<FieldPlace>(7, {10, 30}), limits);
    // Field 1 is in the top row, so nothing is above it, and field 3 is below it. Below field 5
    // the last row has no second column, so the answer is 6, the last field.
    EXPECT_EQ((std::array{layout.FieldAbove(1), layout.FieldBelow(1), layout.FieldBelow(5)}), (std::array{-1, 3, 6}));
}

TEST_F(RecordEditor, MemosAreEditedImportedAndExported) {
    CreateSimple(1);
    std::string longText;
    while (longText.size() < 40000) longText += std::string(38, 'i') + "\r\n";
    // The explicit length keeps the NUL in the file. The import stops there, which gives the size
    // of 40000 in the caption.
    SaveFile(folder / "in.txt", AsBytes(longText + std::string("\0lost", 5)));
    SaveFile(folder / "held.txt", {});
    // Must stay open during Edit, because it is this exclusive handle that makes the first import
    // fail.
    const auto held = OpenDiskFile(folder / "held.txt", FileAccess::ReadWrite, FileShare::Exclusive);
    // Escape drops "no", and OK keeps the next text. Its size is 5: one letter, two bytes for the
    // line break and two for the Chinese character.
    Edit({Clicking(3), Typing("no"), Key(VK_ESCAPE), Clicking(3), Typing("a\r中"), Command(IDOK), Clicking(3),
          Caption("备注字段编辑 - [数据尺寸: 5]"), Shot("editor-memo"), Command(kImport), Choose(folder / "held.txt"),
          Command(kExport), Choose(folder / "out"), Command(kImport), Choose(folder / "in.txt"),
          Caption("备注字段编辑 - [数据尺寸: 40000]"), Typing("+"), Command(IDOK), Key(VK_ESCAPE)});
    EXPECT_EQ(outcome.boxes, Lines{"错误: 读入文件失败"});
    // The export was given the name "out" and added the extension.
    EXPECT_EQ(AsChars(LoadFile(folder / "out.TXT").value_or(Bytes())), "a\r\n中");
    // EXPECT_TRUE keeps 40000 characters out of a failure message.
    EXPECT_TRUE(Text(0, 2) == "+" + longText);
}

TEST_F(RecordEditor, ByteSetsShowAsNumbersOrPictures) {
    Create({{"数据", Field::ByteSet}}, 2);
    Put(0, 0, Bytes(1000, 200));
    Put(1, 0, BmpFileOf("RRR/RRR/RRR"));
    const auto list = [] { return WindowText(GetDlgItem(Top(), 1002)); };
    const Step escape = Key(VK_ESCAPE), open = Key(VK_SPACE);
    const Step isRed = [] {
        const HWND picture = GetDlgItem(Top(), 1129);
        EXPECT_EQ(PixelAt(picture, Width(WindowRect(picture)) / 2 - 1, Height(WindowRect(picture)) / 2 - 1), kRed);
    };
    // The list stops after 600 numbers. Each takes four characters with its comma, so the comma
    // before the 600th is at 599 * 4 - 1. The second editor, with mode 8, shows the picture's
    // bytes as numbers, and 66,77 are the letters BM that open a BMP file.
    Edit({open, Caption("字节集字段编辑 - [数据尺寸: 1000]"), Shot("editor-numbers"),
          [&] { EXPECT_EQ(list().substr(599 * 4 - 1), ",200  ..."); }, Command(kClear), Command(IDOK), Ctrl(VK_DOWN),
          open, isRed, Shot("editor-picture"), escape, escape, Ctrl(VK_DOWN), open,
          [&] { EXPECT_TRUE(list().starts_with("66,77,")); }, escape, escape},
         {Cmd("编辑"), Cmd("编辑", Omitted(), 8)});
    EXPECT_EQ(Get(0, 0), Bytes());
}

using RecordEditorSound = RecordEditor;

TEST_F(RecordEditorSound, PlaysUntilTheValueChanges) {
    Create({{"数据", Field::ByteSet}}, 1);
    // The long run of c keeps the melody playing while the next steps look at it.
    Put(0, 0, Melody("ab" + std::string(200, 'c')));
    SaveFile(folder / "noise.wav", AsBytes("noise"));
    const MidiRecorder recorder;
    const auto canStop = [](bool can) {
        return [=] { EXPECT_EQ(IsWindowEnabled(GetDlgItem(Top(), kStop)) != FALSE, can); };
    };
    // The first Space opens the window and the second starts the melody. Importing other data
    // stops it without a message; only playing the noise brings up the box.
    Edit({Key(VK_SPACE), canStop(false), Shot("editor-sound"), Key(VK_SPACE), canStop(true),
          [&] { EXPECT_TRUE(recorder.Hears("abc")); }, Command(kImport), Choose(folder / "noise.wav"), canStop(false),
          [&] { EXPECT_TRUE(recorder.StaysSilent()); }, Command(kPlay), Command(IDCANCEL), Key(VK_ESCAPE)});
    EXPECT_EQ(outcome.boxes, Lines{"错误: 不是声音数据"});
}

}  // namespace
}  // namespace corl::test
