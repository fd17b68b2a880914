/*
 * Exercises the data source, its navigation bar and its two providers through the commands a
 * program would use. Most tests run one long block and compare all that it printed with one
 * string, so the steps depend on each other: a changed step shifts the state that later ones
 * expect. Handles exist only while the program runs, so checks on windows are wrapped in steps.
 * Many calls go past the table's edges on purpose, to pin down what is clipped, refused or
 * replaced by a default.
 */
#include <gtest/gtest.h>

#include "database/table.h"
#include "platform/window.h"
#include "support/form.h"

namespace corl::test {
namespace {

constexpr UINT kColumnCount = 0x8071, kColumnName = 0x8072;
// The values are also the control IDs of the bar's buttons, so the order matters.
enum Button { kFirst = 1, kPrevious, kNext, kLast, kAppend, kDelete };

// A window with a data source over a table of 3 x 3 cells in memory.
class DataUnits : public testing::Test {
protected:
    FormUnit& AddSource(const char* name, const char* providerName) {
        return form.Add("数据源", {10, 10, 300, 100}).Named(name).WithBlock(Stored(1, 0, 1, 1, providerName));
    }

    // Keeps the whole outcome as well, for tests that look at the message boxes.
    std::string Run(const Block& body) {
        return Summary(outcome = program.Run({form.Load(), body, form.Call("销毁")}));
    }

    // Sends the command straight to the bar, so it arrives even when the button is disabled. The
    // window is looked up when the step runs, as it doesn't exist before.
    Block Press(Button button) {
        return Do([=, this] {
            SendMessageA(source.Handle(), WM_COMMAND, button, (LPARAM)GetDlgItem(source.Handle(), button));
        });
    }

    Program program;
    Form& form = program.AddForm();
    // The provider is added after the source and its name differs in case, so the link must be
    // found in spite of both.
    FormUnit& source = AddSource("source", "Memory");
    FormUnit& memory = form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 3, 3));
    Outcome outcome;
};

TEST_F(DataUnits, CellAttributesAreSetOverRangesAndHaveDefaults) {
    struct Case {
        const char* name;
        Expr value;
        const char* expected;  // in the range, beside it, outside the table, after setting the default
    };
    // Values out of range fall back to the default, as type 5 gives 1 and margin -1 gives 9. The
    // font attribute instead keeps its low four bits: 26 becomes 10.
    const Case cases[] = {
        {"类型", 4, "4 1 1 1"},
        {"类型", 5, "1 1 1 1"},
        {"文本色", 255, "255 0 0 0"},
        {"背景色", 255, "255 -16777216 16777215 -16777216"},
        {"字体名", "黑体", "\"黑体\" \"宋体\" \"宋体\" \"宋体\""},
        {"字体尺寸", 55, "55 40 0 40"},
        {"字体属性", 16 + 10, "10 0 0 0"},
        {"边距", 3, "3 9 0 9"},
        {"边距", -1, "9 9 0 9"},
        {"文本输入格式", 8, "8 0 0 0"},
        {"文本输入格式", 9, "0 0 0 0"},
        {"对齐方式", 14, "14 1 1 1"},
        {"对齐方式", 15, "1 1 1 1"},
    };
    Block body;
    std::string expected;
    // The range starts at row 2, column 2 and asks for 9 rows, of which the table has 2; the
    // omitted width means one column. So cell (3, 2) changes and (3, 3) doesn't.
    for (const auto& [name, value, lines] : cases) {
        const std::string get = std::string("取") + name, set = std::string("置") + name;
        body +=
            {source.Call(set.c_str(), 2, 2, 9, Omitted(), value),
             Print(source.Call(get.c_str(), 3, 2), source.Call(get.c_str(), 3, 3), source.Call(get.c_str(), 0, 1)),
             source.Call(set.c_str(), 3, 2, Omitted(), Omitted(), Omitted()), Print(source.Call(get.c_str(), 3, 2))};
        expected += std::string(lines) + " ";
    }
    body += {source.Call("置密码方式", 1, 1, 1, 2, true),
             Print(source.Call("取密码方式", 1, 2), source.Call("取密码方式", 1, 3))};
    EXPECT_EQ(Run(body), expected + "true false");
}

// The omitted count adds one row, the fourth. Its cells give back the nine arguments after the
// leading 3 in the order passed, while their type reads 1.
TEST_F(DataUnits, NewCellsTakeTheInitialAttributes) {
    Block body{source.Call("置初始属性", 3, 1, 2, "F", 30, 5, 4, 6, 7, true), source.Call("添加行", Omitted())};
    for (const char* get : {"取类型", "取文本色", "取背景色", "取字体名", "取字体尺寸", "取字体属性", "取边距",
                            "取对齐方式", "取文本输入格式"}) {
        body += Print(source.Call(get, 4, 1));
    }
    EXPECT_EQ(Run({body, Print(source.Call("是否有线条", 4, 1, 15))}), "1 1 2 \"F\" 30 5 4 6 7 true");
}

TEST_F(DataUnits, ContentMergesAndLines) {
    // The zero in the middle shows that data isn't cut short there as a text would be.
    const Bytes data{1, 0, 2};
    // Cell (1, 2) is given type 4 and from then on takes data but refuses text; (1, 1) does the
    // opposite. A merge can be undone from any of its cells, here (2, 2). Deleting the lines of
    // (2, 3) also takes the side it shares with (2, 2), so 15 is no longer complete there but 11,
    // which is 15 less 4, still is.
    EXPECT_EQ(
        Run({
            source.Call("置类型", 1, 2, 1, 1, 4),
            Print(source.Call("置文本", 1, 1, "a"), source.Call("置文本", 1, 2, "a"), source.Call("置文本", 4, 1, "a")),
            Print(source.Call("置数据", 1, 1, data), source.Call("置数据", 1, 2, data)),
            Print(source.Call("取文本", 1, 1), source.Call("取数据", 1, 2)),
            source.Call("清除", 1, 1, 1, 2),
            Print(source.Call("取文本", 1, 1), source.Call("取数据", 1, 2)),
            source.Call("合并", 1, 1, 2, 2),
            Print(source.Call("是否被合并", 2, 1, 2), source.Call("是否被合并", 2, 1, 1)),
            source.Call("分解", 2, 2),
            Print(source.Call("是否被合并", 2, 1, 2)),
            source.Call("加线条", 2, 2, 1, 1, 15 + 128),
            source.Call("删线条", 2, 3, 1, 1, Omitted()),
            Print(source.Call("是否有线条", 2, 2, 11 + 16 + 128), source.Call("是否有线条", 2, 2, 15)),
        }),
        "true false false false true \"a\" <01 00 02> \"\" <> true false false true false");
}

TEST_F(DataUnits, StructureAndCurrentRecord) {
    // Both blocks are used several times and ask anew at each place.
    const Block size = Print(source.Call("取行数"), source.Call("取列数")), record = Print(source.Call("取记录号"));
    // Moves stop at the ends: INT_MAX from record 2 gives 3, and going to 0 gives 1. Two rows and
    // a column make the table 5 by 4, while inserting at row 9 is refused. Deleting 9 columns from
    // the third on takes the two that exist. The 9 header rows become 4, the row count. With no
    // rows left the record number is 0.
    EXPECT_EQ(Run({
                  source.Call("到尾记录"),
                  record,
                  source.Call("跳过", -1),
                  record,
                  source.Call("跳过", INT_MAX),
                  record,
                  source.Call("跳到", 0),
                  record,
                  source.Call("跳过", Omitted()),
                  record,
                  source.Call("到首记录"),
                  record,
                  Print(source.Call("插入行", 4, 2), source.Call("插入列", 1, Omitted()), source.Call("插入行", 9, 1)),
                  size,
                  Print(source.Call("删除行", 2, 1), source.Call("删除列", 3, 9)),
                  size,
                  source.Call("置表头行数", 9),
                  source.Call("置表头列数", 1),
                  Print(source.Call("取表头行数"), source.Call("取表头列数")),
                  source.Call("置行高", 1, 2, 77),
                  source.Call("置列宽", 2, Omitted(), 88),
                  Print(source.Call("取行高", 2), source.Call("取列宽", 2), source.Call("取列宽", 3)),
                  Print(source.Call("初始尺寸", 0, Omitted())),
                  size,
                  record,
              }),
              "3 2 3 1 2 1 true true false 5 4 true true 4 2 4 1 77 88 0 true 0 1 0");
}

TEST_F(DataUnits, TablesTravelThroughByteSetsFilesAndOtherUnits) {
    const ScratchFolder folder;
    FormUnit& other = AddSource("other", "second");
    form.Add("通用提供者").Named("second");
    // The call's own result is printed first, then the cell that it should have filled, so each
    // line proves both.
    const auto shows = [&](const Expr& call, int row, int col) { return Print(call, other.Call("取文本", row, col)); };
    std::string expected;
    for (int i = 0; i < 6; ++i) expected += "true \"x\" ";
    // The target grows as needed: two cells placed at (4, 4) bring "x" to (4, 5), and appending
    // the source's three rows after row 5 brings it to row 7. Reading the table file makes it 3 by
    // 3 again. The last calls must fail and leave 3 rows: a cell beyond the table with growth
    // turned off, values of the wrong type, and a table appended to itself.
    EXPECT_EQ(
        Run({
            source.Call("置文本", 2, 3, "x"),
            shows(other.Call("从字节集读", source.Call("存到字节集")), 2, 3),
            shows(other.Call("字节集到单元格", 4, 4, source.Call("单元格到字节集", 2, 2, 1, 2)), 4, 5),
            shows(other.Call("添加", memory, 2, 1), 5, 3),
            shows(other.Call("添加", source, Omitted(), Omitted()), 7, 3),
            source.Call("单元格到文件", 2, 3, 1, 1, folder / "cell"),
            shows(other.Call("文件到单元格", 9, 1, folder / "cell", Omitted()), 9, 1),
            source.Call("存到文件", folder / "table"),
            shows(other.Call("从文件读", folder / "table"), 2, 3),
            Print(other.Call("文件到单元格", 4, 1, folder / "cell", false), other.Call("字节集到单元格", 1, 1, true)),
            Print(other.Call("添加", other, 1, 1), other.Call("添加", 1.5, 1, 1), other.Call("取行数")),
        }),
        expected + "false false false false 3");
}

TEST_F(DataUnits, PrintSettingsAreARecordOfTheLanguage) {
    const Expr settings = program.Global(TypeNamed("打印设置信息"));
    const Block read = Set(settings, source.Call("取打印设置"));
    // Reading the settings again overwrites the variable, so the last values come from the source:
    // a scale of 7 was raised to 20.
    EXPECT_EQ(Run({read, Print(settings["左边距"], settings["打印缩放比"]), Set(settings["打印文件名"], "a.prn"),
                   Set(settings["打印缩放比"], 7), Print(source.Call("置打印设置", settings)), read,
                   Print(settings["打印文件名"], settings["打印缩放比"])}),
              "230 100 true \"a.prn\" 20");
}

TEST_F(DataUnits, TheBarMovesAppendsAndDeletes) {
    for (const char* event : {"当前记录改变", "添加记录", "删除记录"})
        source.On(event, Print(event, source.Call("取记录号")));
    // Previous on record 1 and next on record 3 raise no event. Appending raises its own event
    // alone, at record 4, and deleting that record leads back to 3. Without a provider both
    // buttons end in a warning and no event.
    EXPECT_EQ(
        Run({Press(kPrevious), Press(kLast), Press(kNext), Press(kPrevious), Press(kFirst), Press(kNext),
             Press(kAppend), Press(kDelete), Set(source["数据提供者"], ""), Press(kAppend), Press(kDelete)}),
        "\"当前记录改变\" 3 \"当前记录改变\" 2 \"当前记录改变\" 1 \"当前记录改变\" 2 \"添加记录\" 4 \"删除记录\" 3");
    EXPECT_EQ(outcome.boxes, (Lines{"警告: 插入新记录失败!", "警告: 删除记录失败!"}));
}

TEST_F(DataUnits, PermissionsBindTheButtonsButNotTheProgram) {
    // The third stored field is 0 here and 1 in AddSource, which turns deleting off.
    source.WithBlock(Stored(1, 0, 0, 1, "memory"));
    const auto expectEnabled = [&](bool append, bool remove) {
        return Do([=, this] {
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(source.Handle(), kAppend)) != 0, append);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(source.Handle(), kDelete)) != 0, remove);
            const RECT bar = WindowRect(source.Handle());
            // The bar keeps its own size, whatever size the unit was designed with.
            EXPECT_EQ(std::pair(Width(bar), Height(bar)), std::pair(132, 22));
        });
    };
    // Both presses hit a disabled button and must change nothing, so there are still 3 rows; the
    // program's own call adds a row even to a read-only source.
    EXPECT_EQ(Run({expectEnabled(true, false), Press(kDelete), Set(source["允许删除"], true), expectEnabled(true, true),
                   Set(source["只读"], true), expectEnabled(false, false), Press(kAppend),
                   Print(source.Call("取行数"), source.Call("添加行", 1))}),
              "3 true");
}

TEST_F(DataUnits, AProviderServesSeveralSourcesAndLeavesThemAll) {
    FormUnit& other = AddSource("other", "memory");
    const Block rows = Print(source.Call("取行数"), other.Call("取行数"));
    // A negative row count becomes 0. Both sources follow each change, and both are empty once the
    // provider's window is gone.
    EXPECT_EQ(Run({rows, Set(memory["初始行数"], -5), Print(memory["初始行数"]), Set(memory["初始行数"], 2), rows,
                   Do([&] { DestroyWindow(memory.Handle()); }), rows}),
              "3 3 0 2 2 0 0");
}

TEST_F(DataUnits, ADatabaseProviderOpensItsFile) {
    const ScratchFolder folder;
    const DbFieldDef fields[] = {{"photo", DbFieldType::ByteSet}, {"name", DbFieldType::Text, 8}};
    ASSERT_EQ(CDbTable::Create(folder / "t.HDB", fields), kDbOk);
    FormUnit& database = form.Add("数据库提供者").Named("db").WithBlock(Stored(1, 0, folder / "t.HDB"));
    const Block askColumns = Do([&] {
        char name[33];
        // At first the byte-set field is left out, so "name" is the only column and has number 0.
        EXPECT_EQ(SendMessageA(source.Handle(), kColumnCount, 0, 0), 1);
        SendMessageA(source.Handle(), kColumnName, 0, reinterpret_cast<LPARAM>(name));
        EXPECT_STREQ(name, "name");
    });
    // The setting 7 is brought down to 2, which shows the photo as column 1 with type 4 and moves
    // "name" to column 2. A file that can't be found leaves no columns.
    EXPECT_EQ(Run({Set(source["数据提供者"], "db"), askColumns, source.Call("添加行", 1),
                   source.Call("置文本", 1, 1, "x"), Set(database["字节集字段处理"], 7),
                   Print(database["字节集字段处理"], source.Call("取类型", 1, 1), source.Call("取文本", 1, 2)),
                   Set(database["数据库文件名"], "missing"), Print(source.Call("取列数"))}),
              "2 4 \"x\" 0");
}

}  // namespace
}  // namespace corl::test
