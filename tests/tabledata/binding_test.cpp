/*
 * Checks that form units bound to a data source show the current record's column and write edits
 * back. Each test composes a block of steps, runs it as a program and compares the printed text
 * with one expected string. The fixture fills column 2 through the source before it binds the edit
 * box and the label, and destroys the form at the end to finish the run. The later tests go beyond
 * the memory table: to every bindable kind of unit, to copies made at run time and to a database
 * file.
 */
#include <gtest/gtest.h>

#include "database/table.h"
#include "support/input.h"

namespace corl::test {
namespace {

constexpr UINT kSourceWindow = 0x8070;

// An edit box and a label on the second column of a table whose rows read a, b and c there.
class Binding : public testing::Test {
protected:
    std::string Run(const Block& body) {
        Block setUp = form.Load();
        // Row 3 gets 'a' + 3 - 1, which is "c".
        for (const int row : {1, 2, 3}) setUp += source.Call("置文本", row, 2, std::string(1, 'a' + row - 1));
        // The unit is named "source" in small letters, so this also relies on names matching
        // whatever their case.
        for (const Expr& unit : {edit, label}) setUp += {Set(unit["数据源"], "SOURCE"), Set(unit["数据列"], "2")};
        return Summary(program.Run({setUp, body, form.Call("销毁")}));
    }

    Program program;
    // The members are initialised in this order and each uses earlier ones, so shown, which reads
    // edit and label, has to stay last.
    Form& form = program.AddForm();
    FormUnit& edit = form.Add("编辑框");
    FormUnit& label = form.Add("标签");
    FormUnit& source = form.Add("数据源").Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
    FormUnit& memory = form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 3, 2));
    const Block shown = Print(edit["内容"] + "/" + label["标题"]);
};

// Skipping by 1 moves both units from "a" to "b", and a new text in the current cell shows at
// once. Password mode masks the label alone. Deleting column 1 leaves a single column, so column 2
// is gone and both go blank. "changed" is missing from the expected text: filling from the source
// raises no event.
TEST_F(Binding, UnitsFollowTheCurrentRowAndTheirColumnWithoutEvents) {
    edit.On("内容被改变", Print("changed"));
    EXPECT_EQ(Run({shown, source.Call("跳过", 1), shown, source.Call("置文本", 2, 2, "xy"), shown,
                   source.Call("置密码方式", 2, 2, 1, 1, true), shown, source.Call("删除列", 1, 1), shown}),
              R"("a/a" "b/b" "xy/xy" "xy/**" "/")");
}

// Writing to another cell of the row doesn't refresh the edit, which keeps "new" while the label
// still has "a". The skip then stores "new" in row 1. Once the source is read-only, "lost" is
// dropped on saving and row 2 keeps "b".
TEST_F(Binding, AnEditIsWrittenBackBeforeTheRowMovesUnlessTheSourceIsReadOnly) {
    const Block isReadOnly = Do([&] { EXPECT_TRUE(GetWindowLongA(edit.Handle(), GWL_STYLE) & ES_READONLY); });
    EXPECT_EQ(Run({Set(edit["内容"], "new"), source.Call("置文本", 1, 1, "elsewhere"), shown, source.Call("跳过", 1),
                   Print(source.Call("取文本", 1, 2)), Set(source["只读"], true), isReadOnly, Set(edit["内容"], "lost"),
                   source.Call("保存更改"), Print(source.Call("取文本", 2, 2))}),
              R"("new/a" "new" "b")");
}

// With record 2 current, deleting row 1 turns a, b, c into b, c. The record number stays 2 and now
// means "c"; the save must not put the old "b" there.
TEST_F(Binding, RemovingAnEarlierRowDoesNotOverwriteAnotherRecord) {
    EXPECT_EQ(Run({source.Call("跳到", 2), source.Call("删除行", 1, 1), source.Call("保存更改"), shown}), R"("c/c")");
}

TEST_F(Binding, OnlyADataSourceCanBeNamed) {
    const auto expectSource = [&](bool isFound) {
        // Captured by value, because the step runs long after expectSource has returned and
        // isFound is gone.
        return Do([=, this] {
            EXPECT_EQ((HWND)SendMessageA(edit.Handle(), kSourceWindow, 0, 0), isFound ? source.Handle() : nullptr);
        });
    };
    // "memory" names a provider, so the edit loses its source and goes blank while the label keeps
    // "a". Destroying the source blanks the label too.
    EXPECT_EQ(Run({expectSource(true), Set(edit["数据源"], "memory"), expectSource(false), shown, source.Call("销毁"),
                   shown}),
              R"("/a" "/")");
}

TEST_F(Binding, APictureBoxAndADatePickerShowNoRecordOnceTheirSourceIsMissing) {
    FormUnit &box = form.Add("图片框"), &picker = form.Add("日期框");
    Block body{source.Call("置类型", 1, 1, 1, 1, 3), source.Call("置数据", 1, 1, Bytes{1, 2}),
               source.Call("置文本", 1, 2, "1999年1月2日"), Set(box["数据列"], "1"), Set(picker["数据列"], "2")};
    // The first round proves that the record does reach both units; without it the empty results
    // of the second would prove little.
    for (const char* name : {"source", "missing"}) {
        body += {Set(box["数据源"], name), Set(picker["数据源"], name),
                 Print(Cmd("取字节集长度", box["图片"]), Cmd("等于", Cmd("取年份", picker["今天"]), 1999))};
    }
    EXPECT_EQ(Run(body), "2 true 0 false");
}

// Each bindable unit binds itself to the source that its stored block names, as it is made with its window and as
// it is copied while the program runs.
TEST(BoundUnits, EveryKindFindsTheSourceThatItsBlockNames) {
    struct Case {
        const char* type;
        // Null for a unit that shows the whole table and has no column to set.
        const char* column;
        std::function<Block(const Expr& unit)> shows;
        std::string shown;
    };
    const Case cases[] = {
        {"编辑框", "2", [](const Expr& unit) { return Print(unit["内容"]); }, R"("真")"},
        {"标签", "2", [](const Expr& unit) { return Print(unit["标题"]); }, R"("真")"},
        {"组合框", "2", [](const Expr& unit) { return Print(unit["内容"]); }, R"("真")"},
        {"列表框", "2", [](const Expr& unit) { return Print(unit["现行选中项"]); }, "1"},
        {"选择框", "2", [](const Expr& unit) { return Print(unit["选中"]); }, "true"},
        {"日期框", "3", [](const Expr& unit) { return Print(Cmd("取年份", unit["今天"])); }, "1999"},
        {"图片框", "1", [](const Expr& unit) { return Print(Cmd("取字节集长度", unit["图片"])); }, "2"},
        {"表格", nullptr,
         [](const Expr& unit) {
             return Block{unit.Call("全部选择"), Print(unit.Call("取选择行数"))};
         },
         "3"},
    };
    for (const Case& test : cases) {
        Program program;
        Form& form = program.AddForm();
        const FormUnit& source = form.Add("数据源").Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
        form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 3, 3));
        FormUnit& unit = form.Add(test.type, {0, 30, 150, 100}).WithBlock([&] {
            DesignedUnit designed(test.type);  // gone before the run, so that it takes no focus from it
            designed.Set("数据源", "source");
            if (test.column) designed.Set("数据列", test.column);
            return designed.Save();
        }());
        // The copy is made while record 1 is current, and row 2 alone is filled. Both units must
        // follow the skip to print the expected text, which is why it is expected twice.
        const Expr copy = program.Global(unit.Type());
        const Block body{form.Load(),
                         source.Call("置文本", 2, 2, "真"),
                         source.Call("置文本", 2, 3, "1999年1月2日"),
                         source.Call("置类型", 2, 1, 1, 1, Const("图片数据")),
                         source.Call("置数据", 2, 1, Bytes{1, 2}),
                         Cmd("复制窗口单元", unit, copy),
                         source.Call("跳过", 1),
                         test.shows(unit),
                         test.shows(copy),
                         form.Call("销毁")};
        EXPECT_EQ(Summary(program.Run(body)), test.shown + " " + test.shown) << test.type;
    }
}

// A third is shown with 13 decimals, so writing the shown text back while browsing would change
// the stored double. Record 0 must keep its exact value; record 1 gets 2.5 although nothing saves
// it but the closing of the form.
TEST_F(Binding, BrowsingRoundsNoNumberAndClosingTheWindowStoresTheLastEdit) {
    const ScratchFolder folder;
    const DbFieldDef fields[] = {{"id", DbFieldType::Int}, {"value", DbFieldType::Double}};
    const double third = 1.0 / 3;
    const DbFieldValue values[] = {{1, BytesOf(third)}};
    CDbTable table;
    ASSERT_EQ(CDbTable::Create(folder / "t.HDB", fields), kDbOk);
    ASSERT_EQ(table.Open(folder / "t.HDB"), kDbOk);
    table.AppendRecord(values);
    table.AppendRecord(values);

    form.Add("数据库提供者").Named("db").WithBlock(Stored(1, 0, folder / "t.HDB"));
    EXPECT_EQ(Run({Set(source["数据提供者"], "db"), shown, source.Call("跳过", 1), Set(edit["内容"], "2.5")}),
              R"("0.3333333333333/0.3333333333333")");
    // The table counts records and fields from 0, the source from 1: record 1, field 1 here is row
    // 2, column 2 there.
    for (const auto& [record, expected] : {std::pair{0, third}, {1, 2.5}}) {
        Bytes stored;
        table.SetCurrentRecord(record);
        ASSERT_EQ(table.ReadField(1, stored), kDbOk);
        EXPECT_EQ(LoadAs<double>(stored.data()), expected);
    }
}

}  // namespace
}  // namespace corl::test
