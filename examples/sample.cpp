// A small program, written with the tests' image builder: a window with a menu, and a button that counts primes.
//   sample IMAGE   saves it for the host to run
//   sample         works it with keys and mouse, prints what it shows and saves a screenshot
#include <cstdio>

#include "platform/file.h"
#include "support/input.h"

namespace corl::test {
namespace {

Sub& AddPrimeCounter(Program& program) {
    Sub& sub = program.AddSub(kIntType);
    const Expr limit = sub.Param(kIntType), struck = sub.Local(kLogicalType, {0});
    const Expr i = sub.Local(kIntType), multiple = sub.Local(kIntType), count = sub.Local(kIntType);
    return sub.Body({
        Cmd("重定义数组", struck, false, limit),
        For(2, limit, 1, i,
            If(!struck[i], {Set(count, count + 1), For(i + i, limit, i, multiple, Set(struck[multiple], true))})),
        Return(count),
    });
}

int Run(const char* imageFile) {
    constexpr int kIntegerInput = 7, kGradientFrame = 6, kLeftToRight = 2;
    Program program;
    Form& window = program.AddForm();
    program.startUpItem = window.windowId;
    window.place = {0, 0, 400, 250};
    window.AddMenuItem(0, "文件(&F)");
    window.AddMenuItem(1, "退出(&X)").On("被选择", window.Call("销毁"));
    FormUnit& group = window.Add("分组框", {12, 10, 370, 70});
    FormUnit& limit = window.Add("编辑框", {16, 28, 220, 24}).Inside(group);
    FormUnit& button = window.Add("按钮", {256, 27, 96, 26}).Inside(group);
    FormUnit& answer = window.Add("标签", {12, 92, 370, 100});

    window.On("创建完毕", {Set(window["标题"], "数素数"), Set(group["标题"], "不超过多少？"),
                           Set(limit["输入方式"], kIntegerInput), Set(button["标题"], "数一数"), Set(button["类型"], 1),
                           Set(answer["标题"], ""), Set(answer["边框"], kGradientFrame),
                           Set(answer["渐变背景方式"], kLeftToRight), Set(answer["渐变背景颜色1"], Const("天蓝")),
                           Set(answer["渐变背景颜色3"], Const("天蓝")), Set(answer["字体"]["字体大小"], 16)});
    const Expr primes = AddPrimeCounter(program)(Cmd("文本到数值", limit["内容"]));
    button.On("被单击", Set(answer["标题"], Cmd("相加", "共有 ", Cmd("到文本", primes), " 个素数")));

    if (imageFile) {
        program.libraries.resize(1);  // the core library alone
        return !SaveFile(imageFile, program.Image());
    }
    window.On("空闲", {Type("1000000"), Click(button), Print(answer["标题"]), Screenshot(window, "sample"),
                       window.Call("销毁")});
    const Outcome outcome = program.Run();
    std::printf("Typed 1000000 and pressed the button; the window says %s\n", Summary(outcome).c_str());
    return outcome.exitValue;
}

}  // namespace
}  // namespace corl::test

int main(int argc, char** argv) { return corl::test::Run(argc > 1 ? argv[1] : nullptr); }
