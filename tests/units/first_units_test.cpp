/*
 * Tests simple units in two settings. In the designer setting, DesignedUnit makes one unit, whose
 * saved block, properties and pixels are read directly. In the running setting, a Program gets a
 * form, units and handlers, and Run plays a list of steps from loading the form to calling 销毁 on
 * it. What steps and handlers print is gathered in order into one string, so a missing or extra
 * event shows up as well as a wrong value.
 */
#include <gtest/gtest.h>

#include "platform/window.h"
#include "support/input.h"
#include "support/library.h"

namespace corl::test {
namespace {

TEST(FirstUnits, SaveTheirDefaultsInBlockOrder) {
    constexpr int kFace = kDefaultColour, kGrey = 0x808080, kWhite = 0xFFFFFF;
    // Each row pairs a type with its expected operations string and the block a unit made without
    // stored data must save.
    const std::tuple<const char*, const char*, Bytes> cases[] = {
        {"时钟", "1456", Stored(1, 0)},
        {"分组框", "1456", Stored(1, 0, 0, kFace, "", "")},
        {"按钮", "12456", Stored(1, 0, 1, 1, "", "", "按钮")},
        {"标签", "12456",
         Stored(2, 0, 8, 0, kGrey, kWhite, kGrey, 0, kFace, 1, 0, kGrey, kWhite, kGrey, 1, 1, 0, "", "", "标签", "",
                "")},
        {"编辑框", "124568",
         Stored(2, 1, 0, kWhite, 1, 0, 0, 0, 0, 0, std::uint16_t{'*'}, 0, 0, 0, 100, 0, 0, "", "", "", "")},
    };
    for (const auto& [type, operations, block] : cases) {
        const DesignedUnit unit(type);
        EXPECT_EQ(unit.Operations(), operations) << type;
        EXPECT_EQ(unit.Save(), block) << type;
    }
}

TEST(FirstUnits, ClampTheirValuesAndSayWhatApplies) {
    DesignedUnit edit("编辑框");
    // A false answer does not mean the value was refused: 9 is cut to 5 and kept.
    EXPECT_FALSE(edit.Set("边框", 9));
    EXPECT_EQ(edit.Get("边框").number, 5);
    EXPECT_TRUE(GetWindowLongA(edit.Handle(), GWL_STYLE) & WS_BORDER);
    // Asked before and after multi-line is switched on, because the answer depends on that
    // property.
    EXPECT_FALSE(edit.Applies("滚动条"));
    EXPECT_TRUE(edit.Set("是否允许多行", TRUE));
    EXPECT_FALSE(edit.Set("是否允许多行", TRUE));
    EXPECT_FALSE(edit.Set("隐藏选择", FALSE));
    EXPECT_TRUE(edit.Applies("滚动条"));
    edit.Set("密码遮盖字符", "#!");
    EXPECT_STREQ(edit.Get("密码遮盖字符").text, "#");
}

TEST(FirstUnits, EditBoxFiltersKeysAndTidiesNumbers) {
    // Input mode, keys typed, text once focus has left. In mode 5, "-300" loses its sign and is
    // capped at 255; in mode 3, "0x1.5" loses the x and the point but keeps its leading zero.
    const std::tuple<int, const char*, const char*> cases[] = {{5, "-300", "255"},
                                                               {5, "0", ""},
                                                               {6, "-40000", "-32768"},
                                                               {7, "99999999999999999999", "2147483647"},
                                                               {3, "0x1.5", "015"},
                                                               {9, "0.10", "0.1"},
                                                               {11, "2005/3/1", "2005年3月1日"},
                                                               {11, "soon", ""}};
    for (const auto& [mode, typed, tidied] : cases) {
        Program program;
        Form& form = program.AddForm();
        FormUnit& edit = form.Add("编辑框").On("失去焦点", Print("left"));
        // Gives Tab another control to move to, so that the edit box loses focus.
        form.Add("按钮", {0, 40});
        const Outcome outcome = program.Run({form.Load(), Set(edit["输入方式"], mode), Type(typed), Press(VK_TAB),
                                             Print(edit["内容"]), form.Call("销毁")});
        EXPECT_EQ(Summary(outcome), std::string("\"left\" \"") + tidied + '"');
    }
}

TEST(FirstUnits, EditBoxSelectsAppendsAndSpins) {
    Program program;
    Form& form = program.AddForm();
    // The box spans x 10 to 90, so the clicks at x 98 land beside it, on the spin buttons: y 15 is
    // in the upper half, y 29 in the lower.
    FormUnit& edit = form.Add("编辑框", {10, 10, 80, 24});
    edit.On("调节钮被按下", [](auto& arguments) { return Print(arguments[0]); });
    // 中 counts as one character in positions and lengths. A length of -1 selects the whole text,
    // so "100" replaces it. The first click turns 100 into 0 without an event; in mode 2 the lower
    // button raises the event with -1.
    const Outcome outcome = program.Run({
        form.Load(),
        edit.Call("加入文本", "a", "中", "b"),
        Set(edit["起始选择位置"], 1),
        Set(edit["被选择字符数"], 1),
        Print(edit["被选择文本"]),
        Set(edit["被选择字符数"], -1),
        Set(edit["被选择文本"], "100"),
        Set(edit["调节器方式"], 1),
        Click(form, POINT{98, 15}),
        Print(edit["内容"]),
        Set(edit["调节器方式"], 2),
        Click(form, POINT{98, 29}),
        Set(edit["是否允许多行"], true),
        Repeat(4, edit.Call("加入文本", Cmd("取重复文本", 5000, "\r\n"))),
        Print(Cmd("取文本长度", edit["内容"])),
        form.Call("销毁"),
    });
    // 40001 is the "0" plus four times 5000 line breaks of two characters, beyond the usual 32767
    // limit of an edit control.
    EXPECT_EQ(Summary(outcome), R"("中" "0" -1 40001)");
}

TEST(FirstUnits, LabelKeepsItsFrameAndTimerTicksWhenDisabled) {
    Program program;
    Form& form = program.AddForm();
    FormUnit &label = form.Add("标签", {0, 0, 100, 60}), &timer = form.Add("时钟").WithBlock(Stored(1, 10));
    const Expr ticks = program.Global(kIntType);
    // The third tick sets the period to -1, which reads back as 0 and stops the timer, so the
    // count is still 3 when printed.
    timer.On("周期事件", {Set(ticks, ticks + 1), If(ticks == 3, Set(timer["时钟周期"], -1))});
    const Block look = Do([&] {
        EXPECT_NE(PixelAt(label.Handle(), 3, 30), 0x00FF00u);
        EXPECT_EQ(PixelAt(label.Handle(), 10, 10), 0x00FF00u);
    });
    const Outcome outcome =
        program.Run({form.Load(), Set(timer["禁止"], true), Set(label["边框"], 6), Set(label["背景颜色"], 0x00FF00),
                     look, WaitUntil(ticks == 3), Print(ticks, timer["时钟周期"], timer["可视"]), form.Call("销毁")});
    EXPECT_EQ(Summary(outcome), "3 0 false");
}

// In the designer a unit without a window of its own shows its toolbox picture on the button face: centred, or from the
// top left corner where there is no room for it.
TEST(FirstUnits, AUnitWithoutWindowShowsItsPictureInTheDesigner) {
    BITMAP picture{};
    const HGDIOBJ bitmap = LoadImageA(Library(), MAKEINTRESOURCEA(1003), IMAGE_BITMAP, 0, 0, 0);
    GetObjectA(bitmap, sizeof picture, &picture);
    DeleteObject(bitmap);
    // The picture must be wider than the cramped unit, or that unit could centre it too and the
    // comparison below would not hold.
    ASSERT_GT(picture.bmWidth, 12);
    const DesignedUnit roomy("时钟", {}, {0, 0, 70, 50}), cramped("时钟", {}, {0, 0, 12, 12});
    RECT room{}, small{};
    GetClientRect(roomy.Handle(), &room);
    GetClientRect(cramped.Handle(), &small);
    // With a client width of 70 and a picture 24 wide, left is 23.
    const int left = (room.right - picture.bmWidth) / 2, top = (room.bottom - picture.bmHeight) / 2;

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(PixelAt(roomy.Handle(), 0, 0), face);
    EXPECT_EQ(PixelAt(roomy.Handle(), room.right - 1, room.bottom - 1), face);
    // Counts pixels that differ from the face colour, as two blank units would also match each
    // other.
    int drawn = 0;
    for (int y = 0; y < small.bottom; ++y) {
        for (int x = 0; x < small.right; ++x) {
            const COLORREF shown = PixelAt(cramped.Handle(), x, y);
            drawn += shown != face;
            ASSERT_EQ(PixelAt(roomy.Handle(), left + x, top + y), shown) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace corl::test
