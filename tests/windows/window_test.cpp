#include <gtest/gtest.h>

#include "support/input.h"

namespace corl::test {
namespace {

TEST(Windows, StartUpWindowRunsUntilItIsClosed) {
    Program program;
    Form& form = program.AddForm();
    program.startUpItem = form.windowId;
    for (const char* event : {"位置被改变", "尺寸被改变", "被显示", "首次激活", "被激活", "将被销毁"})
        form.On(event, Print(event));
    form.On("创建完毕", Print("创建完毕", form["可视"]));
    form.On("空闲", {Print("空闲"), form.Call("投递信息", WM_CLOSE)});
    const Expr asked = program.Global(kIntType);
    form.On("可否被关闭", {Set(asked, asked + 1), Return(asked == 2)}, kLogicalType);

    Lines events = program.Run().printed;
    // The system may repeat a place or a size while it shows the window.
    const auto isPlacement = [](const std::string& line) { return line.find("被改变") != std::string::npos; };
    events.erase(std::remove_if(events.begin() + 4, events.end(), isPlacement), events.end());
    EXPECT_EQ(Summary({0, events, {}}),
              R"("创建完毕" false "位置被改变" "尺寸被改变" "被显示" "首次激活" "被激活" "空闲" "空闲" "将被销毁")");
}

TEST(Windows, UnitsAnswerRealInput) {
    Program program;
    Form& form = program.AddForm();
    form.AddMenuItem(0, "文件(&F)");
    form.AddMenuItem(1, "保存", 19).On("被选择", Print("saved"));
    FormUnit& group = form.Add("分组框", {10, 10, 360, 110});
    FormUnit& edit = form.Add("编辑框", {20, 30, 150, 24}).Inside(group);
    FormUnit& button = form.Add("按钮", {200, 30, 90, 24}).Inside(group);
    FormUnit& label = form.Add("标签", {10, 130, 360, 90});
    button.On("被单击", Set(label["标题"], "你好，" + edit["内容"]));
    const Outcome outcome = program.Run({
        form.Load(),
        Set(form["标题"], "窗口"),
        Set(group["标题"], "分组"),
        Set(edit["调节器方式"], 1),
        Set(label["边框"], 6),
        Set(label["渐变背景方式"], 2),
        Set(label["效果"], 2),
        Set(label["字体"]["字体大小"], 20),
        Type("a中"),
        Click(button),
        Print(label["标题"], button.Call("可有焦点")),
        Press({VK_CONTROL, 'S'}),
        Screenshot(form, "first-units"),
        Press(VK_ESCAPE),
        Print(Cmd("是否已创建", form)),
    });
    EXPECT_EQ(Summary(outcome), R"("你好，a中" true "saved" false)");
}

}  // namespace
}  // namespace corl::test
