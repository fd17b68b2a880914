/*
 * Builds small programs from forms and units, runs them with real windows and input, and compares
 * what they printed with one expected string. Blocks and expressions describe steps for the
 * running program, while Do puts a C++ lambda between those steps, where it can look at window
 * handles. Handlers print as well, so the order of words in a summary is the order in which events
 * and main steps ran. The tests of designed units need no program: they make a unit from a stored
 * block and examine its window, its properties or its saved bytes.
 */
#include <gtest/gtest.h>

#include "corl/run.h"
#include "corl/services.h"
#include "platform/scope.h"
#include "platform/subclass_wnd.h"
#include "runtime/image/image.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/probe.h"

namespace corl::test {
namespace {

// For CreateWin, which an outside caller calls with a window of the running program.
CWindowDef* DefinitionOf(const Form& form) {
    // The service returns the image's address as an integer. The lookup can find nothing, so a
    // caller that needs the definition has to test the result.
    return reinterpret_cast<CProgramImage*>(Probe().host(SvcGetImage, 0, 0))->windows.Find(form.windowId);
}

// Idle posts the first WM_CLOSE and the window refuses it, so idle comes again and posts another,
// which is accepted. That is why the idle event is expected twice and the destruction once.
TEST(Windows, StartUpWindowRunsUntilItIsClosed) {
    Program program;
    Form& form = program.AddForm();
    program.startUpItem = form.windowId;
    for (const char* event : {"位置被改变", "尺寸被改变", "被显示", "首次激活", "被激活", "将被销毁"})
        form.On(event, Print(event));
    form.On("创建完毕", Print("创建完毕", form["可视"]));
    form.On("空闲", {Print("空闲"), form.Call("投递信息", WM_CLOSE)});
    // Counts the closing questions. The first raises it to 1, and 1 == 2 answers no; the second
    // raises it to 2 and lets the window go.
    const Expr asked = program.Global(kIntType);
    form.On("可否被关闭", {Set(asked, asked + 1), Return(asked == 2)}, kLogicalType);

    Lines events = program.Run().printed;
    // The system may repeat a place or a size while it shows the window.
    const auto isPlacement = [](const std::string& line) { return line.find("被改变") != std::string::npos; };
    // The first four lines are kept whatever they are, so the first place and size events are
    // still compared. Repeats after them are dropped, because their number depends on the system.
    events.erase(std::remove_if(events.begin() + 4, events.end(), isPlacement), events.end());
    // The filtered lines are put into a new outcome, so that Summary formats them as it does those
    // of an entire run.
    EXPECT_EQ(Summary({0, events, {}}),
              R"("创建完毕" false "位置被改变" "尺寸被改变" "被显示" "首次激活" "被激活" "空闲" "空闲" "将被销毁")");
}

TEST(Windows, UnitsAnswerRealInput) {
    Program program;
    Form& form = program.AddForm();
    form.AddMenuItem(0, "文件(&F)");
    // The number is the item's shortcut, which Ctrl+S triggers below.
    form.AddMenuItem(1, "保存", 19).On("被选择", Print("saved"));
    FormUnit& group = form.Add("分组框", {10, 10, 360, 110});
    FormUnit& edit = form.Add("编辑框", {20, 30, 150, 24}).Inside(group);
    FormUnit& button = form.Add("按钮", {200, 30, 90, 24}).Inside(group);
    FormUnit& label = form.Add("标签", {10, 130, 360, 90});
    button.On("被单击", Set(label["标题"], "你好，" + edit["内容"]));
    // The steps depend on their order. The typed text reaches the edit because it has the focus
    // after loading, and the click then copies it to the label. Escape closes the window, which
    // the last step sees as false.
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

// Lets Enter press a button while a single-line edit has the focus. Two buttons get this value
// below, and the disabled one is passed over.
constexpr int kDefaultButton = 1;

// Makes a block that prints the position, counted from 1, of the unit that has the focus. It
// prints nothing when none of the given units has it.
Block Focused(const std::vector<const FormUnit*>& units) {
    Block block;
    // The number is raised while the block is built, not while the program runs, so each If
    // carries its own constant: 1, 2 and 3 for three units.
    for (int number = 0; const FormUnit* unit : units) block += If(unit->Call("可有焦点"), Print(++number));
    return block;
}

TEST(Windows, KeysMoveTheFocusAndPressButtons) {
    Program program;
    Form& form = program.AddForm();
    FormUnit &label = form.Add("标签"), &first = form.Add("编辑框", {0, 30}), &memo = form.Add("编辑框", {0, 60});
    FormUnit &disabled = form.Add("按钮", {0, 90}), &ok = form.Add("按钮", {0, 120});
    // With this bit the button takes no part in the keyboard: Tab goes past it, and Enter does not
    // press it although it is a default button.
    disabled.flags |= 2;
    disabled.On("被单击", Print("disabled"));
    ok.On("被单击", Print("ok"));
    // What the handler returns takes the place of the typed character, and 0 drops it. Typing "ax"
    // therefore leaves "B".
    first.On(
        "字符输入", [](auto& arguments) { return IfElse(arguments[0] == 'a', Return('B'), Return(0)); }, kIntType);
    // One block serves at several points of the run, so its numbers keep their meaning: 1 is the
    // first edit, 2 the multi-line one, 3 the OK button.
    const Block focus = Focused({&first, &memo, &ok});
    const Outcome outcome = program.Run({
        form.Load(),
        Set(label["标题"], "&n"),
        Set(ok["标题"], "&Ok"),
        Set(memo["是否允许多行"], true),
        Set(disabled["类型"], kDefaultButton),
        Set(ok["类型"], kDefaultButton),
        focus,
        Type("ax"),
        Print(first["内容"]),
        Press(VK_RETURN),
        Press(VK_TAB),
        focus,
        Press(VK_RETURN),
        Print(memo["内容"]),
        Press(VK_TAB),
        focus,
        Press(VK_TAB),
        Press({VK_SHIFT, VK_TAB}),
        focus,
        Press({VK_MENU, 'N'}),
        Press({VK_MENU, 'O'}),
        focus,
        Set(form["回车下移焦点"], true),
        Press(VK_RETURN),
        focus,
        form.Call("销毁"),
    });
    // Enter in the first edit presses OK, but in the multi-line edit it adds a line break. Tab and
    // Shift+Tab from OK go round the end and back, hence 3 twice. Alt+N moves to the edit after
    // the label, and Alt+O presses OK without taking the focus, hence 1. With the last property
    // set, Enter moves on to 2 and no longer presses OK.
    EXPECT_EQ(Summary(outcome), "1 \"B\" \"ok\" 2 \"\r\n\" 3 3 \"ok\" 1 2");
}

TEST(Windows, ModalWindowsDisableTheOthersAndEndInAnyOrder) {
    Program program;
    Form &main = program.AddForm(), &outer = program.AddForm(), &inner = program.AddForm();
    // The condition keeps a further idle event from loading the inner window while it is open. The
    // handler itself waits inside inner.Load(true) until that window ends.
    outer.On("空闲", If(!Cmd("是否已创建", inner), {Print(main["禁止"]), inner.Load(true), Print("inner closed")}));
    // The outer window is destroyed while its own idle handler is still waiting for the inner one.
    // That handler must nevertheless go on and print "inner closed" before outer.Load(true)
    // returns and the main window is enabled again.
    inner.On("空闲", {Print(outer["禁止"]), outer.Call("销毁"), inner.Call("销毁")});
    const Outcome outcome = program.Run({main.Load(), outer.Load(true), Print(main["禁止"]), main.Call("销毁")});
    EXPECT_EQ(Summary(outcome), R"(true true "inner closed" false)");
}

TEST(Windows, ALoadedWindowStaysAboveAParentThatIsOpen) {
    Program program;
    Form &parent = program.AddForm(), &child = program.AddForm();
    const Block isOwned = Do([&] { EXPECT_EQ(GetWindow(child.Handle(), GW_OWNER), parent.Handle()); });
    // Used twice with different results, since it is evaluated anew at each use: true while the
    // parent is open, false once the parent is gone, and then no child window is made.
    const Expr loadAbove = Cmd("载入", child, parent, false);
    const Outcome outcome = program.Run({parent.Load(), Print(loadAbove), isOwned, child.Call("销毁"),
                                         parent.Call("销毁"), Print(loadAbove, Cmd("是否已创建", child))});
    EXPECT_EQ(Summary(outcome), "true false false");
}

TEST(Windows, AModalWindowAloneStillWaitsUntilItCloses) {
    Program program;
    Form& form = program.AddForm();
    // The window destroys itself at its first idle moment. Because loading waits for that, "shown"
    // comes before the result of Load and before "after".
    form.On("空闲", {Print("shown", Cmd("是否已创建", form)), form.Call("销毁")});
    const Outcome outcome = program.Run({Print(form.Load(true)), Print("after")});
    EXPECT_EQ(Summary(outcome), R"("shown" true true "after")");
}

// The development environment shows a window of the running program through the export, as a second instance.
TEST(Windows, AHostedWindowIsAnotherInstanceThatClosesWhenAsked) {
    Program program;
    Form& form = program.AddForm();
    // Refuses each close request, so a window that closes on WM_CLOSE below has done so without
    // regard to this answer.
    form.On("可否被关闭", Return(false), kLogicalType);
    form.On("将被销毁", Print("destroyed"));
    HWND first = nullptr, hosted = nullptr;
    const Block showHosted = Do([&] {
        CWindowDef* definition = DefinitionOf(form);
        // A failed assertion here leaves the lambda, not the test, and the steps after the block
        // still run.
        ASSERT_TRUE(definition);
        first = form.Handle();
        EXPECT_TRUE(EXPORTED(CreateWin)(definition, 0, 0, 0, nullptr));
        EXPECT_EQ(form.Handle(), first) << "an open window is only activated";
        // With 1 as the second argument a further window of the same definition is made, where 0
        // left the open one in place. From here on form.Handle() gives the new window, so the
        // first handle had to be kept before.
        EXPECT_TRUE(EXPORTED(CreateWin)(definition, 1, 0, 0, nullptr));
        hosted = form.Handle();
        EXPECT_TRUE(IsWindow(first) && IsWindow(hosted) && hosted != first);
        SendMessageA(hosted, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(hosted)) << "a hosted window never refuses to close";
        SendMessageA(first, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(first));
    });
    // Events are handled after the hosted window has closed, to show that its end does not end the
    // program. The last step then reaches the first window, whose destruction prints the second
    // "destroyed".
    const Outcome outcome =
        program.Run({form.Load(), showHosted, Cmd("处理事件"), Print("went on"), form.Call("销毁")});
    EXPECT_EQ(Summary(outcome), R"("destroyed" "went on" "destroyed")") << "the first is the program's again";
}

// When a hosted instance ends, the program has the instance under it again, whichever ends first. The stored units
// come back when the last one ends, without the copy made in an instance.
TEST(Windows, AWindowUnderAHostedInstanceIsStillTheProgramsOwn) {
    Program program;
    Form& form = program.AddForm();
    const FormUnit& edit = form.Add("编辑框");
    const Expr copy = program.Global(edit.Type());
    const auto hostAndEnd = [&](bool hostedEndsFirst) {
        // The flag is captured by value because the lambda runs during program.Run, when the
        // parameter of the enclosing call no longer exists.
        return Do([&, hostedEndsFirst] {
            const HWND first = form.Handle();
            ASSERT_TRUE(EXPORTED(CreateWin)(DefinitionOf(form), 1, 0, 0, nullptr));
            // After CreateWin the form's handle is the hosted window, so this ends either the
            // newer or the older of the two.
            DestroyWindow(hostedEndsFirst ? form.Handle() : first);
        });
    };
    const Block state = Print(Cmd("是否已创建", form), Cmd("是否已创建", edit), edit["内容"]);
    const auto round = [&](const char* text, bool hostedEndsFirst) {
        return Block{form.Load(), Set(edit["内容"], text), Cmd("复制窗口单元", edit, copy), hostAndEnd(hostedEndsFirst),
                     state,       form.Call("销毁"),       Print(Cmd("是否已创建", edit))};
    };
    const Outcome outcome = program.Run(
        {round("a", true), round("b", false), form.Load(), state, Print(Cmd("是否已创建", copy)), form.Call("销毁")});
    // In the first round the hosted window ends, and the edit underneath still holds "a". In the
    // second the older window ends, and the program is left with the hosted one, whose edit never
    // received "b" and is empty. Loading once more shows the stored empty text, and the copy is
    // gone.
    EXPECT_EQ(Summary(outcome), R"(true true "a" false true true "" false true true "" false)");
}

// The program's windows go, also those under a hosted instance and under one that has no parent.
TEST(Windows, AFailedRunLeavesAWindowThatIsHostedInAnotherToItsHost) {
    Program program;
    Form &own = program.AddForm(), &shown = program.AddForm(), &other = program.AddForm();
    const HWND host = CreateWindowA("STATIC", "", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // Declared before the run so that the host outlives it. The hosted windows must still exist
    // when they are checked at the end.
    const OnExit end([&] { DestroyWindow(host); });
    std::vector<HWND> opened, hosted;
    const Block showHosted = Do([&] {
        // These handles are taken before CreateWin is called, since afterwards the same forms
        // answer with their hosted windows.
        opened = {own.Handle(), other.Handle()};
        for (const auto& [form, parent] : {std::pair(&shown, host), {&own, host}, {&other, nullptr}}) {
            EXPECT_TRUE(EXPORTED(CreateWin)(DefinitionOf(*form), 1, 0, 0, parent));
        }
        hosted = {shown.Handle(), own.Handle()};
        // This hosted window was given no parent, so it is expected to go with the program's own.
        opened.push_back(other.Handle());
    });
    // Expr(1) makes the division a step of the running program. With plain integers C++ would
    // divide while the test is being built.
    EXPECT_EQ(Summary(program.Run({own.Load(), other.Load(), showHosted, Print(Expr(1) / 0)}, {.mayFail = true})),
              "error: 被除数不能为零");
    for (const HWND window : opened) EXPECT_FALSE(IsWindow(window));
    for (const HWND window : hosted) EXPECT_TRUE(IsWindow(window)) << "the host ends it";
}

TEST(Windows, PropertiesLastUntilTheWindowCloses) {
    Program program;
    Form& form = program.AddForm();
    FormUnit &group = form.Add("分组框", {20, 20, 200, 100}), &edit = form.Add("编辑框", {5, 6}).Inside(group);
    // Holds the unit found by its mark. What is written through it is read back through the edit,
    // so both have to reach the same open unit.
    const Expr unit = program.Global(edit.Type());
    program.Main().Body({
        Set(edit["标记"], "7"),
        form.Load(),
        Set(unit, form.Call("取标记单元", 7)),
        Print(unit["左边"]),
        Set(unit["左边"], 40000),
        Set(unit["宽度"], -5),
        Set(unit["鼠标指针"], 99),
        unit.Call("移动", -1, 9),
        Set(edit["字体"]["角度"], -10),
        Print(edit["左边"], edit["顶边"], edit["宽度"], edit["鼠标指针"], edit["字体"]["角度"]),
        form.Call("销毁"),
        Print(edit["左边"], edit["标记"], Cmd("是否已创建", edit)),
        Print(edit["内容"]),
    });
    const Outcome outcome = program.Run({.mayFail = true});
    // The left edge is relative to the group, hence 5 rather than 25. The value 40000 is limited
    // to 32627, and -1 in the move keeps it while the top becomes 9. A width of -5 gives 0, and an
    // angle of -10 wraps to 3600 - 10 = 3590. Once closed, the unit has its stored place again but
    // keeps the mark set before loading, and asking for its content is an error.
    EXPECT_EQ(Summary(outcome), R"(5 32627 9 0 <04 7f 00 00> 3590 5 "7" false error 20029)");
}

TEST(Windows, RecreatedUnitsKeepTheirState) {
    Program program;
    Form& form = program.AddForm();
    FormUnit &typed = form.Add("编辑框"), &disabled = form.Add("编辑框", {0, 30});
    typed.On("内容被改变", Print("changed"));
    const Outcome outcome = program.Run({
        form.Load(),
        Type("a"),
        Set(disabled["禁止"], true),
        Set(disabled["对齐方式"], 2),
        Set(typed["对齐方式"], 1),
        Type("b"),
        Print(typed["内容"], disabled["禁止"], disabled["可视"], disabled["顶边"]),
        form.Call("销毁"),
    });
    // "changed" comes once for each typed letter, so setting the alignment must not raise it. The
    // "b" lands after the "a", which shows that both text and focus were kept.
    EXPECT_EQ(Summary(outcome), R"("changed" "changed" "ab" true true 30)");
}

TEST(Windows, CopiesAndRedirectionsShareHandlers) {
    Program program;
    Form& form = program.AddForm();
    FormUnit &a = form.Add("标签"), &b = form.Add("标签");
    const Expr copy = program.Global(a.Type()), second = program.Global(a.Type());
    // Gives an expression that sends the message which raises the feedback event. Its value is
    // what the handler returned, or 0 when no handler answers.
    const auto ask = [](const Expr& label) { return label.Call("发送信息", 0x8075, 0, 0); };
    a.On("反馈事件", Return(1), kIntType);
    // Asking the other label runs a handler inside this one. The comparison afterwards checks that
    // the current event unit is this label again.
    b.On("反馈事件", {ask(a), Print(Cmd("取事件单元") == b), Return(2)}, kIntType);
    program.Main().Body({
        form.Load(),
        Print(ask(b)),
        Cmd("复制窗口单元", a, copy),
        Cmd("复制窗口单元", copy, second),
        Print(ask(second), second["可视"]),
        copy.Call("销毁"),
        Print(ask(second), Cmd("是否已创建", copy)),
        Cmd("事件转移", a, a),
        Print(ask(a)),
        Cmd("事件转移", a, b),
        Cmd("事件转移", b, a),
        Print(ask(b)),
        Cmd("事件转移", form),
        form.Call("销毁"),
        Print(Cmd("取事件单元")),
    });
    const Outcome outcome = program.Run({.mayFail = true});
    // A copy of a copy answers with the first label's 1, until the copy it was made from is
    // destroyed; then it gives 0. Redirecting a label to itself changes nothing, and two labels
    // redirected to each other do not go round: asking b runs a's handler once and gives 1.
    EXPECT_EQ(Summary(outcome), "true 2 1 false 0 false 1 1 error: 当前不在事件处理过程中，无法取当前事件单元");
}

// Made while its window is open, a copy joins its source on the same page of a tab. Made before, it is only a record,
// listed on no page, so it shows whichever page is chosen.
TEST(Windows, ACopyJoinsItsSourcesPageOnlyWhenItIsMadeInAnOpenWindow) {
    Program program;
    Form& form = program.AddForm();
    const std::vector<std::string> pages{"a", "b"};
    FormUnit& tab = form.Add("选择夹", {0, 0, 300, 200}).WithBlock(Stored(2, 0, 0, 0, 0, Bytes(), pages));
    // Pages count from 0, so the button is on the second page and hidden when the window opens.
    const FormUnit& button = form.Add("按钮", {20, 50}).Inside(tab, 1);
    const Expr early = program.Global(button.Type()), late = program.Global(button.Type());
    // Printed three times, for pages 0, 1 and 0. The middle value belongs to the early copy and
    // stays true, while the other two change with the page.
    const Block shown = Print(button["可视"], early["可视"], late["可视"]);
    const Outcome outcome = program.Run({
        Cmd("复制窗口单元", button, early),
        form.Load(),
        Cmd("复制窗口单元", button, late),
        shown,
        Set(tab["现行子夹"], 1),
        shown,
        Set(tab["现行子夹"], 0),
        shown,
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "false true false true true true false true false");
}

TEST(Windows, AnyEventMayDestroyItsWindow) {
    for (const char* event :
         {"创建完毕", "被显示", "首次激活", "获得焦点", "尺寸被改变", "可否被关闭", "将被销毁", "鼠标左键被按下"}) {
        Program program;
        Form& form = program.AddForm();
        // Destroying the form takes the focus from this edit, so the handler can run in the middle
        // of a destruction. Its condition avoids destroying a form that no longer counts as
        // created.
        form.Add("编辑框").On("失去焦点", If(Cmd("是否已创建", form), form.Call("销毁")));
        form.On(event, form.Call("销毁"));
        // The condition is evaluated when its turn comes. Depending on the event, the window may
        // already have gone during loading or at the click, and the later steps then have nothing
        // to act on.
        const auto ifOpen = [&](const Block& action) { return If(Cmd("是否已创建", form), action); };
        const Block once{form.Load(), ifOpen(Click(form)), ifOpen(form.Call("发送信息", WM_CLOSE)),
                         Print(Cmd("是否已创建", form))};
        // The block runs twice to show that a form destroyed by its own event can be loaded again.
        EXPECT_EQ(Summary(program.Run({once, once})), "false false") << event;
    }
}

TEST(Windows, HandlerErrorsEndTheRunWithTheirOwnText) {
    // Each case installs one handler and names the text the run has to end with. "went on" is in
    // none of them, so an error inside a handler must stop the main steps too.
    const std::pair<std::function<void(Form&)>, const char*> cases[] = {
        {[](Form& form) { form.On("被双击", Print(Expr(1) / 0)); }, "error: 被除数不能为零"},
        {[](Form& form) { form.On("被双击", Return("a"), kTextType); }, "error 20069"},
        {[](Form& form) { form.On(-3, form.AddSub()); }, "error 20070"},
        {[](Form& form) { form.On("被双击", Cmd("结束")); }, "error 20075"},
    };
    for (const auto& [handle, shown] : cases) {
        Program program;
        Form& form = program.AddForm();
        handle(form);
        EXPECT_EQ(Summary(program.Run({form.Load(), DoubleClick(form), Print("went on")}, {.mayFail = true})), shown);
    }
    Program program;
    Form& form = program.AddForm();
    program.startUpItem = form.windowId;
    // With this block the start-up window cannot be made, and the run must end with an error
    // instead of waiting for events.
    form.Add("时钟").WithBlock(Stored(2, 0));
    EXPECT_EQ(Summary(program.Run({.mayFail = true})), "error 20002");
}

TEST(Windows, MenusKeepTheirCommandsWhateverIsHidden) {
    Program program;
    Form& form = program.AddForm();
    // The first argument is the depth in the menu: the second and third items lie under the first,
    // and the last lies under the third. The number after a title is its shortcut, F1 for 27 and
    // Ins for 75.
    FormUnit &file = form.AddMenuItem(0, "文件"), &hidden = form.AddMenuItem(1, "隐藏", 27),
             &more = form.AddMenuItem(1, "更多");
    FormUnit& deep = form.AddMenuItem(2, "深处", 75);
    hidden.On("被选择", Print("hidden"));
    deep.On("被选择", Print("deep"));
    // The popup menu keeps the program waiting until something is chosen, so the keys are arranged
    // before it opens.
    const Block choose = Do([] { Later([] { SendKeys({VK_DOWN}), SendKeys({VK_RETURN}); }); });
    const Block check = Do([&] {
        // With the hidden item gone, the submenu has moved up to position 0. Its entry is still
        // found by command 20003, because commands follow the item's place in the list, not in the
        // visible menu.
        const HMENU popup = GetSubMenu(GetSubMenu(GetMenu(form.Handle()), 0), 0);
        char text[20];
        GetMenuStringA(popup, 20003, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "深处\tIns");
        // Equality with the single flag also rules out that the entry is greyed or disabled.
        EXPECT_EQ(GetMenuState(popup, 20003, MF_BYCOMMAND), UINT{MF_CHECKED});
    });
    const Outcome outcome = program.Run({
        form.Load(),
        Press(VK_F1),
        Set(hidden["可视"], false),
        Set(deep["选中"], true),
        check,
        Press(VK_F1),
        Press(VK_INSERT),
        choose,
        form.Call("弹出菜单", more, 300, 300),
        Cmd("处理事件"),
        form.Call("弹出菜单", deep),
        Print(file["标题"]),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), R"("hidden" "deep" "deep" "文件")");

    for (const bool withSizes : {false, true}) {
        Bytes records = file.Record();
        // The records after the first are tried both bare and wrapped by Stored, and both forms
        // must give the same menu.
        for (const FormUnit* item : {&hidden, &more, &deep})
            AppendBytes(records, withSizes ? Stored(item->Record()) : item->Record());
        HACCEL keys = nullptr;
        const Menu bar(EXPORTED(CreateSpecMenu)(records.data(), 4, -1, 0, &keys));
        EXPECT_EQ(GetMenuItemID(GetSubMenu(GetSubMenu(bar, 0), 1), 0), 20003u);
        // Without a buffer the function returns the number of entries: two, as two of the four
        // items have a shortcut.
        EXPECT_EQ(CopyAcceleratorTableA(Accelerators(keys), nullptr, 0), 2);
    }
    // Length of the end part of a record into which CreateSpecMenu writes menu handles.
    constexpr std::size_t kSlotsSize = 20;
    Bytes records;
    std::vector<std::size_t> slots;
    for (const FormUnit* item : {&file, &more, &deep}) {
        AppendBytes(records, item->Record());
        // Offsets are kept instead of pointers, because appending the next record may move the
        // buffer.
        slots.push_back(records.size() - kSlotsSize);
    }
    const Menu popup(EXPORTED(CreateSpecMenu)(records.data(), 3, 20000, 0, nullptr));
    // The second handle of the first record is the popup itself, and the first handle of the next
    // record is the submenu at position 0. That is position 0 because the hidden item's record is
    // left out here.
    EXPECT_EQ(LoadAs<HMENU>(&records[slots[0] + sizeof(HMENU)]), popup.Get());
    EXPECT_EQ(LoadAs<HMENU>(&records[slots[1]]), GetSubMenu(popup, 0));

    // The table is indexed by the shortcut number itself, so the 75 used for Ins above comes
    // directly after this entry.
    EXPECT_STREQ(EXPORTED(GetAllQuickKeyStr)()[74], "Ctrl+Shift+F12");
    EXPECT_EQ(EXPORTED(GetAllQuickKeyStr)()[77], nullptr);
}

TEST(Windows, TakeTheirFrameShapeAndColour) {
    Program program;
    Form& form = program.AddForm();
    const Expr shape = program.Global(kIntType);
    const auto isInside = [&](int x, int y) {
        const Region region(CreateRectRgn(0, 0, 0, 0));
        // GetWindowRgn copies into a region that must already exist. It returns ERROR for a window
        // that has none, and then each point counts as inside.
        return GetWindowRgn(form.Handle(), region) == ERROR || PtInRegion(region, x, y);
    };
    const Outcome outcome = program.Run({
        form.Load(),
        Set(form["边框"], 0),
        Set(form["底色"], 0x0000FF),
        Print(form.Call("取用户区高度"), form["位置"]),
        Do([&] { EXPECT_EQ(PixelAt(form.Handle(), 5, 5), 0x0000FFu); }),
        Count(29, shape,
              {Set(form["外形"], shape),
               Do(shape,
                  [&](int number) {
                      // The points lie just inside the corners of a 400 by 300 window. A shape
                      // passes if it cuts off at least one of them.
                      EXPECT_FALSE(isInside(1, 1) && isInside(398, 1) && isInside(1, 298) && isInside(398, 298))
                          << number;
                      // Two points beside the middle are tried and one is enough. Shape 3 is open
                      // there and must leave out both.
                      EXPECT_EQ(isInside(195, 155) || isInside(205, 155), number != 3) << number;
                  })}),
        Set(form["外形"], -3),
        Do([&] { EXPECT_TRUE(isInside(1, 1)); }),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "300 0");
}

// Without an icon of its own or of the program, a window shows the library's, at both sizes and the same each time.
TEST(Windows, ShowTheLibrarysIconWhenTheyHaveNone) {
    const auto widthOf = [](HICON icon) {
        ICONINFO parts{};
        if (!GetIconInfo(icon, &parts)) return 0;
        BITMAP colour{};
        GetObjectA(parts.hbmColor, sizeof colour, &colour);
        // GetIconInfo hands over bitmaps of its own making, which the caller has to delete. The
        // icon stays with the window.
        DeleteObject(parts.hbmColor), DeleteObject(parts.hbmMask);
        return static_cast<int>(colour.bmWidth);
    };
    Program program;
    Form& form = program.AddForm();
    std::vector<std::pair<HICON, HICON>> shown;
    const Block look = Do([&] {
        shown.emplace_back(reinterpret_cast<HICON>(SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0)),
                           reinterpret_cast<HICON>(SendMessageA(form.Handle(), WM_GETICON, ICON_SMALL, 0)));
    });
    ASSERT_EQ(Summary(program.Run({form.Load(), look, form.Call("销毁"), form.Load(), look, form.Call("销毁")})), "");
    ASSERT_EQ(shown.size(), 2u);
    // Equal handles, not just equal pictures: loading the window again must not make new icons.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(widthOf(shown[0].first), 32);
    EXPECT_EQ(widthOf(shown[0].second), 16);
}

// The environment draws its handles over a window in the designer: after each paint it gets the clip box and the DC.
TEST(Windows, HandTheirPaintToTheDesigner) {
    struct Designer : CSubclassWnd {
        LRESULT WindowProc(const Message& message) override {
            if (message.id == 0x83E8) {
                // The rectangle is copied and the DC examined while the message is being handled,
                // as neither need last longer. One wrong DC keeps hasDc false for good.
                clips.push_back(*reinterpret_cast<const RECT*>(message.wParam));
                hasDc = hasDc && GetObjectType(reinterpret_cast<HDC>(message.lParam)) == OBJ_DC;
            }
            return Default(message);
        }
        std::vector<RECT> clips;
        bool hasDc = true;
    } designer;
    // Created after the designer object, so it is destroyed first and the hook lasts as long as
    // the window.
    DesignedUnit window("窗口", {}, {10, 10, 200, 100});
    designer.HookWindow(window.designer);
    // Finishes the first paint, whose clip box is then discarded. What remains in the list comes
    // from the small invalidated part alone.
    UpdateWindow(window.Handle());
    designer.clips.clear();
    const RECT part{5, 6, 40, 30};
    InvalidateRect(window.Handle(), &part, TRUE);
    UpdateWindow(window.Handle());
    ASSERT_EQ(designer.clips.size(), 1u);
    EXPECT_TRUE(EqualRect(&designer.clips[0], &part));
    EXPECT_TRUE(designer.hasDc);
}

// Placing the back picture otherwise redraws the window only when there is a picture to place.
TEST(Windows, RedrawForThePictureModeOnlyWithAPicture) {
    DesignedUnit window("窗口");
    const auto redraws = [&](int mode) {
        // Empties the update region first, so whatever is found in it afterwards was caused by
        // setting the property.
        UpdateWindow(window.Handle());
        window.Set("底图方式", mode);
        return GetUpdateRect(window.Handle(), nullptr, FALSE) != FALSE;
    };
    EXPECT_FALSE(redraws(2));
    // The mode is stored even when nothing is redrawn, so it takes effect once a picture is set.
    EXPECT_EQ(window.Get("底图方式").number, 2);
    window.Set("底图", BmpFileOf("RG"));
    EXPECT_TRUE(redraws(0));
}

TEST(Windows, LoadOlderBlocksInTheDesigner) {
    // The parts that blocks of format 1 and 4 have in common. The later format puts four more
    // numbers between them.
    const Bytes head = Stored(1, 0, 0xFF, 1, 0, 1, 0, 1, 2, 0, 1, 0, 0), tail = Stored("", "icon", "", "标题", "");
    const auto joined = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) AppendBytes(all, part);
        return all;
    };
    DesignedUnit window("窗口", joined({Stored(1), head, tail}));
    EXPECT_EQ(window.Operations(), "124567");
    EXPECT_TRUE(GetWindowLongA(window.Handle(), GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(window.Applies("底图方式"));
    const Bytes saved = window.Save();
    // A block read as format 1 is saved as format 4, with the added numbers at the values that
    // stand for the old behaviour.
    EXPECT_EQ(saved, joined({Stored(4), head, Stored(1, 0, 0, 0), tail}));
    const auto copyIcon = reinterpret_cast<UnitCopyItemFunc>(window.description.unitInterface(kUnitCopyItem));
    EXPECT_EQ(AsChars(ReadGlobalBlock(GlobalBlock(copyIcon(saved.data(), saved.size())))), "icon");
    // Format 5 is unknown and refused, though the rest of the block is well formed. The next block
    // stops before its texts and is refused too.
    EXPECT_FALSE(DesignedUnit("窗口", joined({Stored(5), head, Stored(1, 0, 0, 0), tail})).Exists());
    EXPECT_FALSE(DesignedUnit("窗口", joined({Stored(1), head})).Exists());
}

}  // namespace
}  // namespace corl::test
