// The external databases, over tests/peers/qrybridge.run.cpp.
#include <gtest/gtest.h>

#include "support/input.h"
#include "tabledata/metrics.h"

namespace corl::test {
namespace {

// Sent straight to the windows of the units. The first two pass the buffer in WPARAM and its size
// in LPARAM; kColumnName passes a zero-based column in WPARAM and the buffer in LPARAM.
constexpr UINT kChooseConnection = 0x8073, kListTables = 0x8074, kColumnName = 0x8072;

class ExternalDatabase : public testing::Test {
protected:
    // Reading the log empties it, so this drops what an earlier test left behind. The module is a
    // member and therefore already loaded when this body runs.
    ExternalDatabase() { Calls(); }

    std::string Calls() { return FindExport<const char*(CORL_CALL*)()>(module, "TakeLog")(); }
    // Destroying the form at the end closes its connections, which is why the logs read after a
    // run end with a close entry.
    std::string Run(const Block& body) { return Summary(program.Run({form.Load(), body, form.Call("销毁")})); }

    Expr Query() { return db.Call("查询", "select * from people"); }
    Expr Read(const Expr& field) { return db.Call("读", records, field); }

    // The first six calls stand outside Print because only their being harmless matters. The ten
    // printed values appear in the order of the arguments.
    Block EveryMethod() {
        return {db.Call("回滚事务"),
                db.Call("提交事务"),
                db.Call("关闭记录集"),
                db.Call("到首记录", 1),
                db.Call("到前一记录", 1),
                db.Call("关闭"),
                Print(db.Call("取连接文本"), db.Call("启动事务"), Query(), db.Call("重新查询", 1),
                      db.Call("首记录前", 1), db.Call("尾记录后", 1), db.Call("到尾记录", 1), db.Call("到后一记录", 1),
                      Read(1), db.Call("执行", "insert"))};
    }

    // The block holds a leading 1, the connection text and then the table name or query.
    FormUnit& AddProvider(const char* source) {
        return form.Add("外部数据提供者").Named("outside").WithBlock(Stored(1, "DSN=a", source));
    }
    FormUnit& AddSource() { return form.Add("数据源").WithBlock(Stored(1, 0, 1, 1, "outside")); }

    // A process holds one copy of a module, so loading the file here gives access to the same log
    // that the library's calls fill.
    const Module module{LoadLibraryA((BuildFolder() + "qrybridge.run").c_str())};
    Program program;
    Form& form = program.AddForm();
    FormUnit& db = form.Add("外部数据库");
    // An integer variable of the program that keeps the record set number returned by a query.
    const Expr records = program.Global(kIntType);
};

TEST_F(ExternalDatabase, ProgramQueriesEditsAndRollsBack) {
    // Querying again puts the set back at its first record, so the loop lists the records as they
    // are inside the open transaction.
    const Block names = {db.Call("重新查询", records),
                         While(!db.Call("尾记录后", records), {Print(Read("name")), db.Call("到后一记录", records)})};
    // "ann" is committed and "bob" is rolled back, so the loop still sees "bob" but the last
    // record afterwards is "ann". The step back from the first record is what makes the
    // before-first answer turn from false to true. The last three calls fail and give false, false
    // and 0.
    EXPECT_EQ(
        Run({db.Call("打开", "DSN=a"), Set(records, Query()), Print(db.Call("启动事务")),
             Print(db.Call("执行", "insert", "ann", Omitted(), Bytes{'4', '2'})), db.Call("提交事务"),
             db.Call("启动事务"), db.Call("执行", "insert", "bob"), names, db.Call("回滚事务"),
             Print(db.Call("到尾记录", records), Read(1), Read(2)), db.Call("到首记录", records),
             Print(db.Call("首记录前", records)), db.Call("到前一记录", records), Print(db.Call("首记录前", records)),
             Print(db.Call("执行", "drop"), db.Call("执行", "insert", "x", 5), db.Call("查询", "nonsense")),
             db.Call("关闭记录集", records)}),
        R"(true true "张三" "" "ann" "bob" true "ann" 42s false true false false 0)");
    // Text is logged with length -1 and bytes with their count, so the two bytes of "42" give
    // 42:2. The omitted argument leaves no trace, and neither does the refused insert with the
    // number 5.
    EXPECT_EQ(Calls(), "open DSN=a;insert ann:-1 42:2;insert bob:-1;drop alone;close records;close DSN=a;");
}

TEST_F(ExternalDatabase, FieldsKeepTheirTypesAndTheModuleReleasesThem) {
    const Expr col = program.Global(kIntType);
    // A number of another type also selects a column: Double(2) reads column 2 again and gives
    // 30s. A truth value or an unknown name gives empty text. Column 7 is empty here, although the
    // provider can show its 5000000000 as text.
    EXPECT_EQ(
        Run({db.Call("打开", "DSN=a"), Set(records, Query()), Count(11, col, Print(Read(col))),
             Print(Read(Double(2)), Read(true), Read("none")), db.Call("到尾记录", records), Print(Read("photo"))}),
        R"("张三" 30s true date(2005) 200b -7 "" 1.5f 2.25 <61 62> "" 30s "" "" <>)");
    // The program never closes its record set, and the log shows just the connection being closed.
    EXPECT_EQ(Calls(), "open DSN=a;close DSN=a;");
}

TEST_F(ExternalDatabase, OnlyASuccessfulOpenReplacesTheConnection) {
    const Expr text = db.Call("取连接文本");
    // Without an argument the user is asked, and the module answers with "DSN=chosen". The failed
    // open of "bad" leaves that connection and its text in place.
    EXPECT_EQ(Run(Print(db.Call("打开"), text, db.Call("打开", "bad"), text, db.Call("打开", "nameless", true), text)),
              R"(true "DSN=chosen" false "DSN=chosen" true "")");
    // The new connection is opened before the old one is closed; the other order would lose the
    // old one whenever an open fails.
    EXPECT_EQ(Calls(), "open DSN=chosen;open bad;open nameless read-only;close DSN=chosen;close nameless;");
}

TEST_F(ExternalDatabase, AnswersAreNeutralWithoutAConnectionOrTheModule) {
    const std::string neutral = R"("" false 0 false true true false false "" false)";
    EXPECT_EQ(Run(EveryMethod()), neutral);

    // This prefix asks for the module of the library's own build, which is not there.
    FormUnit& source = AddSource();
    AddProvider("people");
    // The body is set by hand instead of through Run, because the image has to be taken and
    // prefixed before it is started.
    program.Main().Body(
        {form.Load(), Print(db.Call("打开", "DSN=a"), source.Call("取列数")), EveryMethod(), form.Call("销毁")});
    Bytes image{1, 0, 0, 0, 0, 0};
    AppendBytes(image, program.Image());
    EXPECT_EQ(Summary(RunImage(image.data(), image.size())), "false 0 " + neutral);
    // An open that reached the module would have left an entry, even a failed one.
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(program.Run(Return(0)).exitValue,
              0);  // the next test's design mode looks for the module by its plain name again
}

TEST_F(ExternalDatabase, ProviderConvertsBySqlTypeBothWays) {
    FormUnit& source = AddSource();
    AddProvider("people");
    const Expr col = program.Global(kIntType);
    // All reads are queued ahead of the writes, so the printed texts are the values before any
    // change.
    Block body = Count(10, col, Print(source.Call("取文本", 1, col)));
    body += Count(4, col, Print(source.Call("取文本", 2, col)));
    // Numbers are limited to the range of their column here: 70000 becomes 32767 and -1 becomes 0
    // in the byte column. "12ab" gives 12, and text that is no date is stored as the first day of
    // the year 100.
    const std::pair<int, const char*> writes[] = {
        {1, "李四"}, {2, "70000"}, {3, "true"}, {3, "no"}, {4, "2001年2月3日4时"},
        {4, "x"},    {5, "-1"},    {6, "12ab"}, {9, "0.5"}};
    for (const auto& [column, text] : writes) body += source.Call("置文本", 2, column, text);
    EXPECT_EQ(Run(body),
              R"("张三" "30" "真" "2005年3月1日12时30分" "200" "-7" "5000000000" "1.5" "2.25" "ab" "" "" "假" "")");
    EXPECT_EQ(Calls(),
              "open DSN=a;select * from people;name=李四;age=32767;vip=1;vip=0;born=2001-02-03 04:00:00;"
              "born=0100-01-01 00:00:00;rank=0;id=12;sum=0.5;close DSN=a;");
}

// A source that is already a SELECT statement is passed on as it stands, whereas a bare name such
// as "nobody" becomes "select * from nobody".
TEST_F(ExternalDatabase, ProviderOnlyAppendsAndReopensWithItsQuery) {
    FormUnit& source = AddSource();
    FormUnit& provider = AddProvider("SELECT name from people");
    const Expr rows = source.Call("取行数");
    char name[40] = "";
    const int unit = GetDefaultCellUnit().width;
    // Row counts in order: the refused insert leaves 2, appending gives 4, removing three gives 1.
    // A size of 5 x 2 is refused because the query has 10 columns, and 5 x 10 appends up to 5. A
    // new connection text alone changes nothing; the new query then reopens with it and finds 0
    // rows and 0 columns.
    EXPECT_EQ(Run({Print(source.Call("取列宽", 1) == 100 * unit + 27, source.Call("取列宽", 2) == 3 * unit + 27),
                   Do([&] { SendMessageA(source.Handle(), kColumnName, 1, reinterpret_cast<LPARAM>(name)); }),
                   source.Call("插入行", 1), Print(rows), source.Call("添加行", 2), Print(rows),
                   source.Call("删除行", 1, 3), Print(rows), source.Call("初始尺寸", 5, 2), Print(rows),
                   source.Call("初始尺寸", 5, 10), Print(rows), Set(provider["连接文本"], "DSN=b"), Print(rows),
                   Set(provider["查询SQL"], "nobody"), Print(rows, source.Call("取列数"))}),
              "true true 2 4 1 1 5 5 0 0");
    EXPECT_STREQ(name, "age");
    // No query is logged between the two opens, as the provider waits for the query text to change
    // before it uses "DSN=b".
    EXPECT_EQ(Calls(), "open DSN=a;SELECT name from people;close DSN=a;open DSN=b;select * from nobody;close DSN=b;");
}

TEST_F(ExternalDatabase, EveryDataSourceHearsOfAReopening) {
    FormUnit& provider = AddProvider("nobody");
    Block shown;
    std::vector<Expr> labels;
    // Both sources name the same provider, and each has a label of its own, so a notice that
    // reached just one of them would leave the other title empty.
    for (const char* name : {"first", "second"}) {
        AddSource().Named(name);
        FormUnit& label = form.Add("标签");
        shown += {Set(label["数据源"], name), Set(label["数据列"], "name"), Print(label["标题"])};
        labels.push_back(label["标题"]);
    }
    EXPECT_EQ(Run({shown, Set(provider["查询SQL"], "people"), PrintAll(labels)}), R"("" "" "张三" "张三")");
}

TEST_F(ExternalDatabase, DesignerGetsHelpWithinItsBuffer) {
    EXPECT_EQ(DesignedUnit("外部数据库").Operations(), "1456");
    EXPECT_EQ(DesignedUnit("外部数据库").Save(), Stored(1));
    // The block has one text where two are needed, so the unit is not created.
    EXPECT_FALSE(DesignedUnit("外部数据提供者", Stored(1, "cut short")).Exists());

    DesignedUnit unit("外部数据提供者");
    // The buffer is one byte longer than the largest size passed. Its last '#' must survive, and
    // zero bytes are shown as dots.
    const auto ask = [&](UINT message, int size) {
        std::string buffer(13, '#');
        SendMessageA(unit.Handle(), message, reinterpret_cast<WPARAM>(buffer.data()), size);
        std::ranges::replace(buffer, '\0', '.');
        return buffer;
    };
    // Without a connection text the answer is an empty string, which still gets its terminator.
    EXPECT_EQ(ask(kListTables, 12), ".############");
    unit.Set("连接文本", "a");
    EXPECT_EQ(unit.Save(), Stored(1, "a", ""));
    EXPECT_EQ(ask(kListTables, 12), "tables of a.#");
    // With no room, not even a terminator is written, and a null buffer must be tolerated too.
    for (const UINT message : {kChooseConnection, kListTables}) {
        EXPECT_EQ(ask(message, 0), "#############");
        EXPECT_EQ(ask(message, -1), "#############");
        SendMessageA(unit.Handle(), message, 0, 10);
    }
    // The choices asked for with a size of 0 or less, or with a null buffer, never got as far as
    // opening a connection.
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(ask(kChooseConnection, 12), "DSN=chosen..#");
    EXPECT_EQ(Calls(), "open DSN=chosen;close DSN=chosen;");
    // The text is cut to leave room for the terminator: a size of 4 holds "DSN" and a zero byte.
    EXPECT_EQ(ask(kChooseConnection, 4), "DSN.#########");
    EXPECT_EQ(ask(kChooseConnection, 1), ".############");
}

}  // namespace
}  // namespace corl::test
