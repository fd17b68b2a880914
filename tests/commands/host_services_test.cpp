// The commands that lean on the run's services, in real programs.
#include "support/expression_cases.h"

namespace corl::test {
namespace {

TEST(CommandsInPrograms, TypedDataFillsVariablesOfEveryShape) {
    Program program;
    const Expr file = program.Global(kIntType), grid = program.Global(kShortType, {2, 2});
    const Expr texts = program.Global(kTextType, {2}), sets = program.Global(kByteSetType, {2});
    const Expr text = program.Global(kTextType), bytes = program.Global(kByteSetType);
    const Outcome outcome = program.Run({
        Set(file, Cmd("打开内存文件")),
        Print(Cmd("写出数据", file, text, bytes, texts, sets, grid), Cmd("取文件长度", file)),
        Cmd("移到文件首", file),
        Cmd("写出数据", file, Bytes{7}, 0x20001, 0x40003, ArrayOf({"甲", ""}), ArrayOf({Bytes{}, Bytes{8}}), "end"),
        Cmd("移到文件首", file),
        Print(Cmd("读入数据", file, bytes, grid, texts, sets, text)),
        Print(bytes, grid[2][1], texts, sets, text),
        Cmd("移动读写位置", file, 2, -4),
        Print(Cmd("读入数据", file, grid), Cmd("取读写位置", file)),
    });
    EXPECT_EQ(Summary(outcome), R"(true 23 true <07> 3s ["甲", ""] [<>, <08>] "end" false 26)");
}

TEST(CommandsInPrograms, FilesCloseTogetherAndWithTheRun) {
    const ScratchFolder folder;
    Program program;
    const Expr file = program.Global(kIntType), open = Cmd("打开文件", folder / "f", 5, 4);
    const Outcome outcome = program.Run({
        Set(file, open),
        Print(Cmd("写文本行", file, 1), open, Cmd("移到文件首", file)),
        Print(Cmd("读入字节集", file, 0), Cmd("读入文本", file, -1), Cmd("取读写位置", file)),
        Print(Cmd("读入字节集", file, 1), Cmd("取读写位置", file)),
        Cmd("关闭所有文件"),
        Print(Cmd("取文件长度", file), Cmd("取文件长度", open)),
    });
    EXPECT_EQ(Summary(outcome), R"(true 0 true <> "" 0 <> 3 -1 3)");
    EXPECT_TRUE(DeleteFileA((folder / "f").c_str()));
}

TEST(CommandsInPrograms, EachSubroutineCallHasItsOwnSearch) {
    const ScratchFolder folder;
    Program program;
    const Sub& inner = program.AddSub().Body({Print(Cmd("寻找文件"), Cmd("寻找文件", "b.*"))});
    const Outcome outcome = program.Run({
        Cmd("改变目录", folder.Path()),
        Cmd("写到文件", "a.txt", Bytes{1}),
        Cmd("复制文件", "a.txt", "b.txt"),
        Print(Cmd("寻找文件", "*.txt")),
        inner(),
        Print(Cmd("寻找文件"), Cmd("寻找文件")),
    });
    EXPECT_EQ(Summary(outcome), R"("a.txt" "" "b.txt" "b.txt" "")");
}

TEST(CommandsInPrograms, TheCommandLineRedefinesAnArray) {
    Program program;
    const Expr words = program.Global(kTextType, {2, 2});
    const Block main{Cmd("取命令行", words), Print(words)};
    EXPECT_EQ(Summary(program.Run(main, {.commandLine = R"(a "b c" "")"})), R"(["a", "b c", ""])");
    EXPECT_EQ(Summary(program.Run(main)), "[]");
}

TEST(CommandsInPrograms, BothRegistryFamiliesSeeTheSameValues) {
    const char* owner = "corl-program-test";
    const auto path = [&](const char* name) { return std::string("Software\\") + owner + "\\s\\" + name; };
    ExpectValues({
        {Cmd("写注册表项", owner, "s", "text", ""), true},
        {Cmd("写注册项", 3, path("number"), Double(-7)), true},
        {Cmd("写注册项", 9, path("bytes"), Bytes{}), true},
        {Cmd("取文本注册项", 3, path("text"), "none"), ""},
        {Cmd("取数值注册表项", owner, "s", "number"), -7},
        {Cmd("取文本注册表项", owner, "s", "number", "none"), "none"},
        {Cmd("取字节集注册表项", owner, "s", "bytes", Bytes{1}), Bytes{}},
        {Cmd("删除注册表项", owner, "s"), true},
        {Cmd("注册项是否存在", 3, path("text")), false},
        {Cmd("删除注册表项", owner), true},
    });
}

}  // namespace
}  // namespace corl::test
