#include <gtest/gtest.h>

#include "platform/file.h"
#include "support/input.h"

namespace corl::test {
namespace {

class Choosers : public testing::Test {
protected:
    std::string Run(const Block& body) { return Summary(outcome = program.Run({form.Load(), body})); }

    // Presses a button of the dialog that is about to open.
    static Block Answer(int button) {
        return Do([button] { AnswerOnceOpen(button); });
    }

    static void AnswerOnceOpen(int button) {
        Later([button] {
            const HWND dialog = FindWindowA("#32770", nullptr);
            IsWindowVisible(dialog) ? void(PostMessageA(dialog, WM_COMMAND, button, 0)) : AnswerOnceOpen(button);
        });
    }

    // Presses OK with a name that the dialog refuses; the run answers the message box, and the dialog is cancelled.
    static void RefuseOnceOpen() {
        Later([] {
            const HWND files = FindWindowA("#32770", nullptr);
            if (!IsWindowVisible(files)) return RefuseOnceOpen();
            PostMessageA(files, WM_COMMAND, IDOK, 0);
            Later([files] { PostMessageA(files, WM_COMMAND, IDCANCEL, 0); }, 500);
        });
    }

    ScratchFolder folder;
    Outcome outcome;
    Program program;
    Form& form = program.AddForm();
    const Place place{10, 10, 300, 200};
    const Block close = form.Call("销毁");
};

TEST_F(Choosers, ADriveBoxFallsBackToTheCurrentDrive) {
    const FormUnit& box = form.Add("驱动器框", place);
    const Expr isCurrent = box["驱动器"] == Cmd("取文本左边", Cmd("取当前目录"), 1);
    EXPECT_EQ(Run({Print(isCurrent), Set(box["驱动器"], "c:"), Print(box["驱动器"]), Set(box["类型"], 5),
                   Print(isCurrent), close}),
              R"(true "C" true)");
}

TEST_F(Choosers, ADirectoryBoxOpensFoldersAndSurvivesItsHandler) {
    for (const char* name : {"b", "A", "b\\inner"}) CreateDirectoryA((folder / name).c_str(), nullptr);
    FormUnit& box = form.Add("目录框", place);
    const Expr below = Cmd("子文本替换", box["目录"], folder.Path(), "~", Omitted(), Omitted(), true);
    box.On("目录被改变", {Print(below), If(below == "~", close)});
    EXPECT_EQ(
        Run({Set(box["目录"], folder / ""), box.Call("获取焦点"), Press(VK_RETURN), Press(VK_DOWN), Press(VK_DOWN),
             Press(VK_RETURN), Press(VK_UP), Press(VK_RETURN), If(Cmd("是否已创建", form), close)}),
        R"("~\b" "~")");
}

TEST_F(Choosers, AFileBoxFiltersAndKeepsItsDirectoryAndSelection) {
    for (const char* name : {"b.txt", "a.txt", "c.log", "d.txt", "e.bin"}) SaveFile(folder / name, {});
    SetFileAttributesA((folder / "d.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    FormUnit& box = form.Add("文件框", place);
    box.On("选择文件被改变", Print(box["被选择文件"]));
    const Block count = Print(box.Call("发送信息", LB_GETCOUNT, 0, 0));
    EXPECT_EQ(Run({Set(box["目录"], folder.Path()), count, Set(box["通配符"], "*.log;*.txt;a.* "), count,
                   Click(box, POINT{20, 4}), Set(box["允许选择多项"], true), Set(box["只读"], false), count,
                   Print(box["被选择文件"]), Set(box["最大日期"], Date(30000)), count, Click(box), close}),
              R"(5 4 "a.txt" 3 "a.txt" 0)");
    SetFileAttributesA((folder / "d.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Choosers, TheCommonDialogWritesBackOnlyWhatWasConfirmed) {
    const FormUnit& dialog = form.Add("通用对话框");
    const Block open = Print(dialog.Call("打开"));
    EXPECT_EQ(Run({Set(dialog["类型"], 1),
                   Set(dialog["文件名"], "new"),
                   Set(dialog["默认文件后缀"], "txt"),
                   Set(dialog["过滤器"], "文本|*.txt"),
                   Set(dialog["初始目录"], folder.Path()),
                   Set(dialog["不改变目录"], true),
                   Answer(IDCANCEL),
                   open,
                   Print(dialog["文件名"]),
                   Answer(IDOK),
                   open,
                   Print(dialog["文件名"] == folder / "new.txt"),
                   Set(dialog["类型"], 2),
                   Answer(IDOK),
                   open,
                   Set(dialog["字体大小"], 10),
                   Set(dialog["下划线"], true),
                   Answer(IDOK),
                   open,
                   Print(dialog["字体大小"], dialog["下划线"]),
                   Set(dialog["类型"], 3),
                   open,
                   close}),
              R"(false "new" true true true true 10 true false)");
}

TEST_F(Choosers, TheOpenDialogTakesOnlyAFileThatExistsUnlessTold) {
    SaveFile(folder / "here.txt", {});
    const FormUnit& dialog = form.Add("通用对话框");
    const Block open =
        Print(dialog.Call("打开"), dialog["文件名"] == folder / "here.txt", dialog["文件名"] == folder / "missing.txt");
    EXPECT_EQ(Run({Set(dialog["初始目录"], folder.Path()), Set(dialog["过滤器"], "文本|*.txt"),
                   Set(dialog["文件名"], "here.txt"), Answer(IDOK), open, Set(dialog["文件名"], "missing.txt"),
                   Do(RefuseOnceOpen), open, Set(dialog["文件必须存在"], false), Answer(IDOK), open, close}),
              "true true false false false false true false true");
    EXPECT_EQ(outcome.boxes.size(), 1u);
}

}  // namespace
}  // namespace corl::test
