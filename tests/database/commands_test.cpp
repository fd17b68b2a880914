#include <gtest/gtest.h>

#include "database/table.h"
#include "support/program.h"

namespace corl::test {
namespace {

const Expr kOmit = Omitted();

Expr Read(const Expr& field) { return Cmd("读", field); }

// Runs each command and prints the error code that it leaves.
Block Codes(const std::vector<Expr>& commands) {
    Block block;
    for (const Expr& command : commands) block += {command, Print(Cmd("取错误码"))};
    return block;
}

// Prints the values for each record of the current table.
Block Each(const std::vector<Expr>& values) {
    return {Cmd("到首记录"), While(!Cmd("尾记录后"), {PrintAll(values), Cmd("跳过")})};
}

class DbCommands : public testing::Test {
protected:
    // Tables have a full path, since a run changes the current directory.
    Block Create(const char* name, const std::vector<DbFieldDef>& fields, const Expr& share = kOmit) {
        const Expr list = program.Global(TypeNamed("字段信息"), {static_cast<std::uint32_t>(fields.size())});
        Block block;
        for (int i = 0; const DbFieldDef& field : fields) {
            const Expr member = list[++i];
            block += {Set(member["名称"], field.name), Set(member["类型"], static_cast<int>(field.type))};
            if (field.textSize) block += Set(member["最大文本长度"], field.textSize);
        }
        return block += {Cmd("创建", folder / name, list), Cmd("打开", folder / name, kOmit, kOmit, share)};
    }

    Expr Open(const char* name) { return Cmd("打开", folder / name); }

    Block People() {
        return {Create("people", {{"名", Text, 6}, {"组", Int}, {"分", DbFieldType::Byte}, {"注", Memo}}),
                Cmd("加记录", "张三", 5, 200, "甲"), Cmd("加记录", "李四", 7, 100, "乙"),
                Cmd("加记录", "ann", 5, 200, "丙"), Cmd("加记录", "bob", 5, 2)};
    }

    std::string Run(std::initializer_list<Block> statements, const RunOptions& options = {}) {
        return Summary(program.Run(statements, options));
    }

    static constexpr DbFieldType Int = DbFieldType::Int, Text = DbFieldType::Text, Memo = DbFieldType::Memo,
                                 ByteSet = DbFieldType::ByteSet;
    ScratchFolder folder;
    Program program;
};

TEST_F(DbCommands, WithoutATableTheyAnswerEmptyValues) {
    EXPECT_EQ(
        Run({Print(Cmd("取记录数"), Cmd("取当前库"), Cmd("取索引字段", 1), Cmd("到尾记录"), Cmd("求和", Read(1))),
             Print(Cmd("取错误码"), Cmd("取错误信息"), Cmd("是否支持多用户"), Cmd("取错误码")),
             Codes({Cmd("到首记录"), Cmd("写", 1, 1), Cmd("关闭"), Cmd("复制结构", ""), Open("none")}), Read(1)},
            {.mayFail = true}),
        R"(0 "" [] false 0.0 -67 "未设置当前数据库" true 0 -67 -66 0 -3 -3 error: 未指定当前数据库或者指定数据库未打开)");
}

TEST_F(DbCommands, EveryTypeOfFieldKeepsItsValue) {
    std::vector<DbFieldDef> fields;
    std::vector<Expr> all;
    for (int type = 1; type <= 12; ++type) {
        if (type != 9)
            fields.push_back({"f" + std::to_string(type), DbFieldType{type}, 4}),
                all.push_back(Read(fields.back().name));
    }
    EXPECT_EQ(Run({Create("t", fields),
                   Cmd("加记录", 257, -2, 3, Long(1LL << 40), 1.5, 6, true, Date(-1.25), "abcdef", Bytes{0, 1}, "memo",
                       "extra"),
                   PrintAll(all), Cmd("修改", kOmit, 9, kOmit, kOmit, kOmit, kOmit, false, kOmit, "x"), Cmd("写", "F3"),
                   Cmd("附加字节集", "f11", Bytes{2}, Bytes{3}), Cmd("附加备注", 11, " ", "more"), PrintAll(all),
                   Codes({Cmd("写", 3, "text"), Cmd("加记录", true), Cmd("写", 12, 1), Cmd("附加备注", "f11", "x"),
                          Cmd("附加备注", "none", "x")}),
                   Cmd("跳过"), Print(Read(9), Read(10), Read(6), Cmd("取错误码"), Cmd("取记录数")), Read(true)},
                  {.mayFail = true}),
              R"(1b -2s 3 1099511627776L 1.5f 6.0 true date(-1.25) "abcd" <00 01> "memo" )"
              R"(1b 9s 0 1099511627776L 1.5f 6.0 false date(-1.25) "x" <00 01 02 03> "memo more" )"
              R"(-72 -72 -61 -70 -40 "" <> 0.0 -10 1 error 20026)");
}

TEST_F(DbCommands, TablesAreKnownByAliasThenNameThenPath) {
    const Expr current = Cmd("取当前库");
    EXPECT_EQ(
        Run({Create("a", {{"inA", Text}}),
             Cmd("关闭"),
             Create("b", {{"inB", Int}, {"c", Int}}, Const("禁止读写")),
             Cmd("打开", folder / "a", "b"),
             Print(current, Cmd("取字段尺寸", 1), Cmd("取字段名", 2)),
             Codes({Open("A.hdb"), Cmd("置当前库", "c"), Cmd("改字段名", 1, "x"), Cmd("置当前库", folder / "b.HDB"),
                    Cmd("改字段名", 1, "C"), Cmd("改字段名", 1, "1"), Cmd("改字段名", "inb", "新")}),
             Cmd("加记录", 4),
             Cmd("置当前库", "b"),
             Print(Cmd("取字段名", 1), Cmd("取库文件名") == folder / "a.HDB"),
             Cmd("写字段", "c", folder / "b.HDB", 8),
             Print(Cmd("读字段", 2, folder / "b.HDB")),
             Cmd("写出所有缓存"),
             Cmd("关闭", folder / "b.HDB"),
             Print(current),
             Cmd("替换打开", folder / "b"),
             Print(Cmd("是否已打开", folder / "a"), Cmd("取字段名", 1), Cmd("取字段类型", 1), Cmd("取字段数")),
             Cmd("全部关闭"),
             Print(current),
             Cmd("打开", folder / "b", kOmit, true),
             Codes({Cmd("清空")}),
             Read("inB")},
            {.mayFail = true}),
        R"("b" 20 "" -38 -66 -74 0 -20 -18 0 "inA" true 8 "b" false "新" 3 2 "" -6 error: 指定字段不存在)");
}

TEST_F(DbCommands, MarksAndBookmarksOutliveRecordNumbers) {
    const Expr number = Cmd("取记录号");
    EXPECT_EQ(Run({People(), Cmd("删除", Read("组") == 5), Print(number), Cmd("恢复删除"), Cmd("恢复删除", number == 1),
                   Each({Cmd("是否已删除"), Cmd("取标签")}), Print(Cmd("计算数目"), Cmd("记录是否存在", 3)),
                   Cmd("彻底删除"), Print(Cmd("记录是否存在", 3), Cmd("标签跳转", 4), number, Cmd("标签跳转", 0)),
                   Cmd("跳到", 99), Print(number),
                   Codes({Cmd("跳过", -9), Cmd("跳过", -1), Cmd("删除"), Cmd("锁住记录", 0, 1), Cmd("解锁记录", 1),
                          Cmd("解增删锁")}),
                   Print(Cmd("首记录前"), number), Cmd("清空"), Cmd("加空记录"), Print(Cmd("取标签"))}),
              "4 false 1 false 2 true 3 false 4 4 true false true 3 false 3 0 -25 -60 -28 0 -29 true 0 5");
}

TEST_F(DbCommands, SearchesStartAtTheCurrentRecord) {
    const Expr number = Cmd("取记录号"), top = Cmd("到首记录");
    EXPECT_EQ(
        Run({People(), Codes({Cmd("索引查找", 5), Cmd("更新索引"), Cmd("新建索引", "x", kOmit, kOmit, kOmit, "注")}),
             Cmd("新建索引", "组分", kOmit, kOmit, 25, ArrayOf({"组", "分"})),
             Cmd("新建索引", "音", Const("南方读音索引"), Const("不区分大小写"), kOmit, "名"), top,
             Print(Cmd("索引查找", "ANN"), number, Cmd("索引查找", "脏山"), Cmd("取错误码")), top,
             Print(Cmd("索引查找", "脏山"), Cmd("取当前索引")), Cmd("关闭"),
             Cmd("打开", folder / "people", kOmit, kOmit, kOmit, kOmit, kOmit, ArrayOf({"组分", ""}), "音.hnx"),
             Print(Cmd("取索引数"), Cmd("取索引名", 2), Cmd("取索引字段", 1)), Cmd("跳过"),
             Print(Cmd("索引查找", 5, 200), number, Cmd("查找", Read("分") < 150), number, Cmd("查找", Read("组") == 7),
                   number),
             Codes({Cmd("索引查找", 5), Cmd("索引查找", 5, "x"), Cmd("置当前索引", "x"), Cmd("置当前索引", "音")})}),
        R"(-69 -69 -42 true 3 false 0 true "音" 2 "音" ["组", "分"] true 3 true 4 false 4 -73 -72 -68 0)");
    EXPECT_EQ(LoadFile(folder / "组分.HNX")->size(), 2 * 5120u);
}

TEST_F(DbCommands, AggregatesSeeEachRecordInTurn) {
    const Expr number = Cmd("取记录号"), score = Read("分"), when = Read("时");
    EXPECT_EQ(
        Run({People(),
             Print(Cmd("求和", score * 2, Read("组") == 5), Cmd("取平均值", score), Cmd("取平均值", score, false),
                   Cmd("计算数目", Read("注") != ""), number, Cmd("取最大值", score), number,
                   Cmd("取最小值", score, number < 4), number),
             Create("dates", {{"时", DbFieldType::DateTime}}), Cmd("加记录", Date(-1.75)), Cmd("加记录", Date(-1.25)),
             Print(Cmd("取最大时间", when), number, Cmd("取最小时间", when), number), Print(Cmd("求和", when))},
            {.mayFail = true}),
        "804.0 125.5 0.0 3 4 200.0 1 100.0 2 date(-1.75) 1 date(-1.25) 2 error 20026");
}

TEST_F(DbCommands, AConditionThatGivesNoLogicalEndsTheRun) {
    EXPECT_EQ(Run({People(), Print(Cmd("计算数目", true)), Print(Cmd("计算数目", Read("分")))}, {.mayFail = true}),
              "4 error 20080");
}

TEST_F(DbCommands, ReplacingEvaluatesEveryPairAgainstTheRecordAsRead) {
    const std::string big(700, 'x');
    const Expr a = Read("a"), b = Read("b");
    EXPECT_EQ(Run({Create("t", {{"n", Int}, {"a", Memo}, {"b", Memo}, {"c", ByteSet}}), Cmd("加记录", 1, big, "one"),
                   Cmd("加记录", 2, "A", "two"), Cmd("新建索引", "n", kOmit, kOmit, kOmit, "n"),
                   Cmd("替换", true, "a", "", "none", 1, "a", b, "b", a, "n", Read("n") + 1, "c",
                       Cmd("转换为字节集", b), "odd"),
                   Cmd("替换", kOmit, "n", 9), Codes({Cmd("替换", true, "a", "", "n", a), Cmd("替换", true, "n", "x")}),
                   Each({Read("n"), a, Cmd("取文本长度", b), Read("c")}), Cmd("到首记录"),
                   Print(Cmd("索引查找", 1), Cmd("索引查找", 9)), Cmd("替换", true, 1, 2)},
                  {.mayFail = true}),
              R"(-76 -72 2 "one" 700 <6f 6e 65 00> 9 "two" 1 <74 77 6f 00> false true error 20026)");
}

TEST_F(DbCommands, CopiesAndSortsKeepMarksMemosAndTheOrderOfEquals) {
    EXPECT_EQ(Run({People(), Cmd("删除"), Cmd("复制结构", folder / "empty", "分", "none", "分"),
                   Cmd("复制记录", folder / "copy", Read("组") == 5, ArrayOf({"注", "名"})),
                   Cmd("排序", folder / "sorted", ArrayOf({"组", "分"}), ArrayOf({false}), kOmit, "名"),
                   Cmd("计算排序", folder / "computed", Read("分") % 3, false, Read("分") > 2, "注"),
                   Codes({Cmd("排序", folder / "never", "注")}), Print(Cmd("取记录号")), Open("empty"),
                   Print(Cmd("取字段数"), Cmd("取记录数")), Open("copy"),
                   Each({Read(1), Cmd("取标签"), Cmd("是否已删除")}), Cmd("加空记录"), Print(Cmd("取标签")),
                   Open("sorted"), Each({Read(1)}), Open("computed"), Each({Read(1)})}),
              R"(-71 4 1 0 "甲" 1 false "丙" 2 false "" 3 true 4 "李四" "bob" "张三" "ann" "甲" "丙" "乙")");
    EXPECT_FALSE(FileExists(folder / "never.HDB") || FileExists(folder / "sorted.HDT"));
}

TEST_F(DbCommands, TotalsLeaveTheirGroupFieldsAlone) {
    const auto total = [&](const char* name, const Expr& method, const std::vector<Expr>& shown) -> Block {
        return {Cmd("分类计算", folder / name, "组", method), Open(name), Each(shown), Cmd("关闭"),
                Cmd("置当前库", "t")};
    };
    const Expr wide = Read("长");
    EXPECT_EQ(
        Run({Create("t",
                    {{"组", Int}, {"分", DbFieldType::Byte}, {"长", DbFieldType::Long}, {"名", Text}, {"注", Memo}}),
             Cmd("加记录", 7, 1, -3), Cmd("加记录", 7, 2, 6), Cmd("加记录", 5, 200, Long(INT64_MAX), "first", "memo"),
             Cmd("加记录", 5, 200, Long(INT64_MAX)), Cmd("加记录", 5, 206, Long(INT64_MAX - 3)),
             total("sum", kOmit, {Read(1), Read(2), Read(4), Read(5)}), total("mean", 0, {Read(1), Read(2), wide}),
             total("most", Const("取最大值"), {Read(2)}), total("least", 9, {wide})}),
        R"(5 94b "first" "" 7 3b "" "" 5 202b 9223372036854775806L 7 1b 1L 206b 2b 9223372036854775804L -3L)");
}

TEST_F(DbCommands, AppendingFromATablePairsFieldsByName) {
    EXPECT_EQ(
        Run({People(), Cmd("删除"),
             Create("t", {{"分", DbFieldType::Double}, {"名", Text, 2}, {"组", Text}, {"注", Memo}}),
             Cmd("新建索引", "i", kOmit, kOmit, kOmit, "分"),
             Codes({Cmd("添加", "none"), Cmd("添加", "people", Read("组") == 5)}),
             Cmd("添加", "t", Read("分") > 2, "注"), Print(Cmd("取当前库"), Cmd("索引查找", 2), Cmd("是否已删除")),
             Each({Read(1), Read(2), Read(3) + Read(4)})}),
        R"(-66 0 "t" true true 200.0 "张" "甲" 200.0 "an" "丙" 2.0 "bo" "" 0.0 "" "甲" 0.0 "" "丙")");
}

TEST_F(DbCommands, ShareModesKeepOthersOut) {
    std::string codes;
    Block program{Create("t", {{"n", Int}})};
    for (int mode = 1; mode <= 4; ++mode) {
        program += {Cmd("关闭"), Cmd("打开", folder / "t", kOmit, kOmit, mode), Do([&] {
                        for (const bool readOnly : {true, false})
                            codes += std::to_string(CDbTable().Open(folder / "t", readOnly)) + " ";
                    })};
    }
    Run({program});
    EXPECT_EQ(codes, "0 0 -12 -12 0 -12 -12 -12 ");
    EXPECT_EQ(CDbTable().Open(folder / "t", false, FileShare::Exclusive), 0) << "the run left it open";
}

TEST_F(DbCommands, TwoProcessesAppendToOneTableAndLoseNothing) {
    constexpr int kEach = 150;
    Run({Create("t", {{"n", Int}, {"注", Memo}}), Cmd("新建索引", "i", kOmit, kOmit, kOmit, "n")});
    std::vector<KernelHandle> processes;
    for (const int base : {0, kEach}) {
        Program writer;
        const Expr i = writer.Global(kIntType), failures = writer.Global(kIntType);
        writer.Main().Body({Cmd("置加锁重试时间", -1),
                            Cmd("打开", folder / "t", kOmit, kOmit, kOmit, kOmit, kOmit, "i"),
                            // Neither goes on until both are there.
                            Cmd("加记录", base + 1, "x"), While(Cmd("取记录数") < 2, {}),
                            For(base + 2, base + kEach, 1, i,
                                If(!Cmd("加记录", i, Cmd("取重复文本", i, "xyz")), Set(failures, failures + 1))),
                            Return(failures)});
        const std::string image = folder / std::to_string(base);
        ASSERT_TRUE(SaveFile(image, writer.Image()));
        std::string commandLine = '"' + BuildFolder() + "run_image.exe\" \"" + image + '"';
        STARTUPINFOA startUp{};
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp,
                                   &process));
        CloseHandle(process.hThread);
        processes.emplace_back(process.hProcess);
    }
    for (const KernelHandle& process : processes) {
        DWORD failures;
        WaitForSingleObject(process, INFINITE);
        GetExitCodeProcess(process, &failures);
        EXPECT_EQ(failures, 0u);
    }

    const Expr i = program.Global(kIntType), length = Cmd("取文本长度", Read("注"));
    EXPECT_EQ(Run({Cmd("打开", folder / "t", kOmit, kOmit, kOmit, kOmit, kOmit, "i"),
                   Print(Cmd("取记录数"), Cmd("计算数目", Cmd("取标签") == Cmd("取记录号")),
                         Cmd("计算数目", length == Read("n") * 3)),
                   Count(2 * kEach, i, {Cmd("到首记录"), If(!Cmd("索引查找", i) || Read("n") != i, Print(i))})}),
              "300 300 298");
}

}  // namespace
}  // namespace corl::test
