// The picture, shape and animation boxes, the bars, the date units, the picture button, the colour picker and the link.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "platform/file.h"
#include "platform/scope.h"
#include "platform/window.h"
#include "support/input.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

constexpr double kMay1 = 37742;  // of 2003

struct TypeCase {
    const char* name;
    const char* operations;
    Bytes defaults;
    // A block in which neighbours differ, and what the type's properties then read, in their order.
    Bytes sample;
    const char* values;
    std::vector<const char*> recreating = {};
};

std::vector<TypeCase> TypeCases() {
    const Bytes none, blob{7};
    const COLORREF face = kDefaultColour;
    // clang-format off
    return {
        {"图片框", "12456", Stored(2, 0, face, 0, 1, none, "", ""), Stored(2, 3, 9, 2, 0, blob, "s", "c"), "3 9 <7> 2 0 s c"},
        {"外形框", "12456", Stored(1, face, 0, 0, 1, 1, 0, face), Stored(1, 9, 7, 2, 5, 4, 8, 6), "9 7 2 5 4 8 6"},
        {"横向滚动条", "1456", Stored(1, 1, 100, 10, 1, 1, 1), Stored(1, 2, 9, 3, 4, 5, 0), "2 9 3 4 5 0"},
        {"纵向滚动条", "1456", Stored(1, 1, 100, 10, 1, 1, 1), Stored(1, 2, 9, 3, 4, 5, 0), "2 9 3 4 5 0"},
        {"进度条", "1456", Stored(1, 3, 0, 0, 0, 100, 0), Stored(1, 2, 1, 0, 3, 9, 5), "2 1 0 3 9 5", {"方向", "显示方式"}},
        {"滑块条", "12456", Stored(1, 0, 0, 2, 1, 0, 0, 0, 5, 1, 1, 10, 1), Stored(1, 4, 0, 3, 2, 1, 5, 6, 7, 8, 9, 20, 10),
         "4 0 3 2 1 5 6 7 8 9 20 10", {"方向", "刻度类型", "允许选择"}},
        {"影像框", "1456", Stored(1, 1, 1, 1, -1, ""), Stored(1, 0, 1, 0, 5, "a.avi"), "a.avi 0 1 0 5"},
        {"日期框", "12456", Stored(2, 0, 0, 0.0, 0.0, 0.0, 1, none, "", ""), Stored(2, 1, 0, 20.0, 10.0, 30.0, 4, blob, "s", "c"),
         "1 0 20 10 30 <7> 4 s c", {"允许编辑", "附件类型"}},
        {"月历", "12456", Stored(1, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0, 1, 0.0, 0.0, 0, face, kWhite, 0, face, 0xC0C0C0, 0, none),
         Stored(1, 1, 0, 6, 0, 3, 20.0, 10.0, 30.0, 1, 7, 21.0, 22.0, 11, 12, 13, 14, 15, 16, 4, blob),
         "1 0 6 0 3 20 10 30 1 7 21 22 <7> 11 12 13 14 15 16 4", {"不显示今天", "不圈注今天", "显示星期序号", "允许选择多天"}},
        {"颜色选择器", "1456", Stored(1, 0, 0), Stored(1, 9, 1), "9 1"},
        {"超级链接框", "12456", Stored(1, 0, kBlue, 0x80, GetSysColor(COLOR_HIGHLIGHT), face, 0, none, "", "", ""),
         Stored(1, 1, 6, 7, 8, 9, 4, blob, "c", "e", "u"), "c 1 e u 6 7 8 9 4 <7>"},
        {"调节器", "1456", Stored(1, 1, 0), Stored(1, 0, 1), "0 1", {"方向", "热点跟踪"}},
        {"图形按钮", "12456", Stored(1, 0, 0, face, none, none, none, none), Stored(1, 1, 0, 9, Bytes{1}, Bytes{2}, Bytes{3}, Bytes{4}),
         "1 0 <1> <2> <3> <4> 9"},
    };
    // clang-format on
}

std::span<const PropertyDesc> OwnProperties(const DesignedUnit& unit) {
    return std::span(unit.description.properties, unit.description.propertyCount).subspan(kCommonPropertyCount);
}

std::string Show(PropertyType type, UnitPropertyValue value) {
    switch (type) {
    case PropertyType::DateTime: return std::to_string(static_cast<int>(value.real));
    case PropertyType::Text:
    case PropertyType::FileName:
    case PropertyType::DataSource:
    case PropertyType::DataColumn: return value.text;
    case PropertyType::Font:
    case PropertyType::Picture: return "<" + std::to_string(*static_cast<const BYTE*>(value.bytes.data)) + ">";
    default: return std::to_string(value.number);
    }
}

TEST(Controls, EveryTypeKeepsItsBlockAndItsProperties) {
    for (const TypeCase& type : TypeCases()) {
        SCOPED_TRACE(type.values);
        const DesignedUnit sample(type.name, type.sample);
        DesignedUnit fresh(type.name);
        ASSERT_TRUE(sample.Exists() && fresh.Exists());
        EXPECT_EQ(fresh.Operations(), type.operations);
        EXPECT_EQ(fresh.Save(), type.defaults);
        EXPECT_EQ(sample.Save(), type.sample);
        EXPECT_FALSE(DesignedUnit(type.name, Cut(type.sample, 1)).Exists());
        EXPECT_FALSE(DesignedUnit(type.name, Patched<BYTE>(type.sample, 0, type.sample[0] + 1)).Exists());

        std::string values;
        for (const PropertyDesc& property : OwnProperties(sample)) {
            values += (values.empty() ? "" : " ") + Show(property.type, sample.Get(property.name));
            fresh.Set(property.name, sample.Get(property.name));
        }
        EXPECT_EQ(values, type.values);
        EXPECT_EQ(fresh.Save(), type.sample);

        for (const char* property : type.recreating) {
            EXPECT_FALSE(fresh.Set(property, fresh.Get(property)));
            EXPECT_TRUE(fresh.Set(property, int{!fresh.Get(property).number}));
        }
    }
    EXPECT_TRUE(DesignedUnit("图片框", Stored(1, 0, 0, 0, 1, Bytes())).Exists());
    EXPECT_TRUE(DesignedUnit("日期框", Stored(1, 0, 0, 0.0, 0.0, 0.0, 1, Bytes())).Exists());
}

TEST(Controls, NumbersAreClampedAndPropertiesApplyByTheState) {
    const std::tuple<const char*, const char*, int, int> clamps[] = {
        {"外形框", "外形", 9, 7},         {"外形框", "线宽", -2, 0},        {"横向滚动条", "最小位置", -1, 0},
        {"纵向滚动条", "页改变值", 0, 1}, {"进度条", "位置", 40000, 32767}, {"影像框", "播放次数", -5, -1},
        {"月历", "滚动月数", 5000, 1200}, {"月历", "最多选择天数", 0, 1}};
    for (const auto& [type, property, given, kept] : clamps) {
        DesignedUnit unit(type);
        unit.Set(property, given);
        EXPECT_EQ(unit.Get(property).number, kept) << given;
    }
    const std::tuple<const char*, const char*, bool, const char*, int> switches[] = {
        {"外形框", "线宽", true, "线型", 2},
        {"外形框", "线条颜色", true, "线条效果", 1},
        {"外形框", "填充颜色", true, "外形", 6},
        {"滑块条", "单位刻度值", true, "刻度类型", 0},
        {"滑块条", "选择长度", false, "允许选择", 1},
        {"月历", "尾选择日", false, "允许选择多天", 1},
        {"超级链接框", "电子信箱地址", true, "类型", 1},
        {"图形按钮", "选中", false, "类型", 1},
        {"图形按钮", "点燃图片", true, "类型", 1}};
    for (const auto& [type, property, atFirst, cause, value] : switches) {
        DesignedUnit unit(type);
        EXPECT_EQ(unit.Applies(property), atFirst);
        unit.Set(cause, value);
        EXPECT_NE(unit.Applies(property), atFirst);
    }
}

Drawing Painted(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    UpdateWindow(window);
    return ReadDrawing(ClientDc(window), client);
}

class ControlsRun : public testing::Test {
protected:
    std::string Run(std::initializer_list<Block> body, const RunOptions& options = {}) {
        return Summary(program.Run({form.Load(), Cmd("处理事件"), body, form.Call("销毁")}, options));
    }

    static Block Send(const FormUnit& unit, UINT id, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Do([=, &unit] { SendMessageA(unit.Handle(), id, wParam, lParam); });
    }

    static Block Answers(const FormUnit& unit, UINT id, LRESULT expected) {
        return Do([=, &unit] { EXPECT_EQ(SendMessageA(unit.Handle(), id, 0, 0), expected) << id; });
    }

    static Block Shows(const FormUnit& unit, const Drawing& expected) {
        return Do([=, &unit] { EXPECT_EQ(Painted(unit.Handle()), expected); });
    }

    static bool ComesTrue(const std::function<bool()>& condition, DWORD milliseconds = 10000) {
        for (const DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(5)) {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
            if (condition()) return true;
        }
        return false;
    }

    static Block ComesToShow(const FormUnit& unit, const Drawing& expected, bool does = true) {
        return Do([=, &unit] {
            EXPECT_EQ(ComesTrue([&] { return Painted(unit.Handle()) == expected; }, does ? 10000 : 250), does)
                << expected;
        });
    }

    Program program;
    Form& form = program.AddForm();
};

TEST_F(ControlsRun, ShapesAndTheirEffects) {
    const auto shape = [&](int top, int kind, int effect, int width, COLORREF fill) -> FormUnit& {
        return form.Add("外形框", {10, top, 7, 5}).WithBlock(Stored(1, kBlue, kind, effect, 1, width, kRed, fill));
    };
    FormUnit& square = shape(10, 1, 0, 1, kGreen);
    FormUnit& thick = shape(20, 0, 0, 2, kDefaultColour);
    FormUnit& sunken = shape(30, 0, 1, 5, kGreen);
    FormUnit& line = shape(40, 6, 2, 1, kGreen);
    Run({Shows(square, "BRRRRRB/BRGGGRB/BRGGGRB/BRGGGRB/BRRRRRB"),
         Shows(thick, "RRRRRRR/RRRRRRR/RRBBBRR/RRRRRRR/RRRRRRR"),
         Shows(sunken, "KKKKKKB/KWWWWKW/KWGGGKW/KKKKKKW/BWWWWWW"),
         Shows(line, "WWWWWWW/KKKKKKK/BBBBBBB/BBBBBBB/BBBBBBB"), Set(line["外形"], 7),
         Shows(line, "WKBBBBB/WKBBBBB/WKBBBBB/WKBBBBB/WKBBBBB")});
}

TEST_F(ControlsRun, APictureBoxObeysThePlayFlagWheneverItWasSet) {
    const Bytes gif = Join({GifHead(1, 1), GifExtension(1, 2), GifImage({0, 0, 1, 1}, {1, kGifEnd}), GifExtension(1, 2),
                            GifImage({0, 0, 1, 1}, {2, kGifEnd}), kGifTrailer});
    FormUnit& box = form.Add("图片框", {10, 10, 2, 1}).WithBlock(Stored(1, 0, kBlue, 0, 1, BmpFileOf("W")));
    Run({Shows(box, "WB"), Set(box["播放动画"], false), Set(box["图片"], gif), Shows(box, "RB"),
         ComesToShow(box, "GB", false), Set(box["播放动画"], true), ComesToShow(box, "GB"), Set(box["播放动画"], false),
         Set(box["显示方式"], 1), Shows(box, "RR")});
}

TEST_F(ControlsRun, AScrollBarReportsOnlyRealMoves) {
    FormUnit& bar = form.Add("横向滚动条", {10, 10, 200, 17});
    bar.On("位置被改变", Print(bar["位置"]));
    const auto scroll = [&](int request, int thumb = 0) {
        return Do([=, &bar] {
            SendMessageA(GetParent(bar.Handle()), WM_HSCROLL, MAKEWPARAM(request, thumb), LPARAM(bar.Handle()));
        });
    };
    EXPECT_EQ(Run({scroll(SB_LINEUP), scroll(SB_LINEDOWN), scroll(SB_PAGEDOWN), scroll(SB_THUMBTRACK, 40),
                   scroll(SB_THUMBPOSITION, 40), Set(bar["允许拖动跟踪"], false), scroll(SB_THUMBTRACK, 50),
                   scroll(SB_THUMBPOSITION, 60), scroll(SB_TOP), Set(bar["位置"], 500), scroll(SB_ENDSCROLL),
                   Answers(bar, SBM_GETPOS, 100), Print(bar["位置"]), Click(bar, POINT{5, 8})}),
              "2 12 40 60 1 500 100");
}

TEST_F(ControlsRun, ASliderSelectsWithinItsLimitsAndAProgressBarOrdersThem) {
    FormUnit& slider =
        form.Add("滑块条", {10, 10, 200, 40}).WithBlock(Stored(1, 0, 0, 2, 10, 1, 120, 30, 500, 2, 200, 100, 110));
    slider.On("位置被改变", Print(slider["位置"]));
    FormUnit& progress = form.Add("进度条", {10, 60, 200, 20}).WithBlock(Stored(1, 3, 0, 0, 50, 10, 150));
    EXPECT_EQ(Run({Do([&] { SetFocus(slider.Handle()); }), Print(slider["首选择位置"], slider["选择长度"]),
                   Answers(slider, TBM_GETPAGESIZE, 100), Press(VK_RIGHT), Set(slider["选择长度"], 500),
                   Print(slider["选择长度"]), Answers(progress, PBM_GETPOS, 50), Set(progress["方向"], 1),
                   Print(progress["位置"]), Set(progress["位置"], 0), Answers(progress, PBM_GETPOS, 10)}),
              "120 30 112 80 150");
}

TEST_F(ControlsRun, FocusEventsComeFromTheUnitsThatHaveThem) {
    FormUnit& home = form.Add("按钮");
    Block tour;
    int number = 0;
    for (const char* type : {"横向滚动条", "纵向滚动条", "滑块条", "日期框", "颜色选择器", "月历", "图形按钮"}) {
        ++number;
        FormUnit& unit = form.Add(type).On("获得焦点", Print(number)).On("失去焦点", Print(-number));
        tour += unit.Call("获取焦点");
    }
    EXPECT_EQ(Run({tour, home.Call("获取焦点")}), "1 -1 2 -2 3 -3 4 -4 5 -5");
}

TEST_F(ControlsRun, ASpinReportsItsArrows) {
    FormUnit& spin = form.Add("调节器", {10, 10, 40, 40});
    spin.On("调节钮被按下", [](const std::vector<Expr>& arguments) { return Print(arguments[0]); });
    EXPECT_EQ(Run({Click(spin, POINT{35, 5}), Click(spin, POINT{35, 35}), Set(spin["方向"], 0),
                   Click(spin, POINT{35, 35}), Click(spin, POINT{5, 5})}),
              "1 -1 1 -1");
}

// One pixel that is red and then green.
Bytes Clip() {
    const auto chunk = [](std::string_view name, const Bytes& data) {
        return Join({ToBytes(AsBytes(name)), Stored(data)});
    };
    const auto list = [&](std::string_view name, std::string_view type, const Bytes& data) {
        return chunk(name, Join({ToBytes(AsBytes(type)), data}));
    };
    constexpr int kVideo = 0x73646976;
    const Bytes stream = Join({chunk("strh", Stored(kVideo, 0, 0, 0, 0, 1, 50, 0, 2, 4, 0, 0, 0, 0x10001)),
                               chunk("strf", Stored(40, 1, 1, 0x180001, 0, 4, 0, 0, 0, 0))});
    const Bytes head =
        Join({chunk("avih", Stored(20000, 0, 0, 0, 2, 0, 1, 4, 1, 1, 0, 0, 0, 0)), list("LIST", "strl", stream)});
    const Bytes frames = Join({chunk("00db", Stored(0xFF0000)), chunk("00db", Stored(0x00FF00))});
    return list("RIFF", "AVI ", Join({list("LIST", "hdrl", head), list("LIST", "movi", frames)}));
}

TEST_F(ControlsRun, AnAnimationBoxPlaysItsFileOnRequest) {
    const ScratchFolder folder;
    SaveFile("clip.avi", Clip());
    FormUnit& box = form.Add("影像框", {10, 10, 1, 1}).WithBlock(Stored(1, 1, 0, 0, -1, "missing.avi"));
    Run({Set(box["文件名"], folder / "clip.avi"), ComesToShow(box, "G", false), Set(box["播放"], true),
         ComesToShow(box, "G"), ComesToShow(box, "R"), Set(box["居中播放"], false), ComesToShow(box, "G"),
         ComesToShow(box, "R")});
}

TEST_F(ControlsRun, ADatePickerKeepsTheUsersDateWhenMadeAnew) {
    FormUnit& picker = form.Add("日期框", {10, 10, 160, 24}).WithBlock(Stored(1, 0, 0, kMay1, 0.0, 0.0, 1, Bytes()));
    picker.On("选择日期被改变", Print("changed"));
    const Expr seen = program.Global(kDateTimeType);
    EXPECT_EQ(Run({Print(picker["今天"]), Do([&] { SetFocus(picker.Handle()); }), Press(VK_RIGHT), Press(VK_UP),
                   Set(seen, picker["今天"]), Set(picker["附件类型"], 1),
                   Print(picker["今天"] == seen, seen == Date(kMay1))}),
              "date(37742) \"changed\" true false");
}

TEST_F(ControlsRun, BoundUnitsFollowTheCurrentRow) {
    form.Add("通用提供者").Named("rows").WithBlock(Stored(1, 3, 2));
    FormUnit& source = form.Add("数据源", {10, 100, 160, 24}).Named("source").WithBlock(Stored(1, 0, 1, 1, "rows"));
    FormUnit& picker =
        form.Add("日期框", {10, 10, 160, 24}).WithBlock(Stored(2, 0, 0, 0.0, 0.0, 0.0, 1, Bytes(), "source", "1"));
    FormUnit& box =
        form.Add("图片框", {10, 50, 2, 1}).WithBlock(Stored(2, 0, kBlue, 0, 1, BmpFileOf("W"), "source", "2"));
    const auto stored = [&] { return Block{source.Call("保存更改"), Print(source.Call("取文本", 1, 1))}; };
    EXPECT_EQ(
        Run({Shows(box, "BB"), stored(), Set(picker["今天"], Date(37685)), stored(), Set(picker["今天"], Date(37686)),
             Set(picker["允许编辑"], true), Print(source.Call("取文本", 1, 1)), stored(),
             source.Call("置文本", 2, 1, "2003年5月1日"), source.Call("置类型", 2, 2, 1, 1, Const("图片数据")),
             source.Call("置数据", 2, 2, BmpFileOf("R")), source.Call("删除行", 1, 1), Print(picker["今天"]),
             Shows(box, "RB"), Set(source["只读"], true), Do([&] { EXPECT_FALSE(IsWindowEnabled(picker.Handle())); })}),
        "\"\" \"2003年3月5日\" \"2003年3月5日\" \"2003年3月6日\" date(37742)");
}

TEST_F(ControlsRun, ACalendarTrimsItsRangeAndKeepsTheUsersDayWhenMadeAnew) {
    FormUnit& month = form.Add("月历", {10, 10, 260, 200});
    month.On("选择日期被改变", Print("changed"));
    const Expr first = month["首选择日"], last = month["尾选择日"], seen = program.Global(kDateTimeType);
    EXPECT_EQ(Run({Set(first, Date(kMay1)), Click(month), Set(seen, first), Set(month["允许选择多天"], true),
                   Print(first == seen, seen == Date(kMay1)), Set(month["最多选择天数"], 7), Set(first, Date(kMay1)),
                   Print(last), Set(last, Date(kMay1 + 7)), Print(last), Set(month["显示星期序号"], true),
                   Print(first, last)}),
              "\"changed\" true false date(37742) date(37748) date(37742) date(37748)");
}

TEST_F(ControlsRun, APictureButtonTakesTheLookAndShapeOfItsState) {
    const auto button = [&](int top, int isCheckBox) -> FormUnit& {
        return form.Add("图形按钮", {10, top, 3, 1})
            .WithBlock(Stored(1, isCheckBox, 1, kDefaultColour, BmpFileOf("RW"), BmpFileOf("GG"), BmpFileOf("WB"),
                              BmpFileOf("WW")));
    };
    FormUnit &push = button(10, 0), &check = button(20, 1);
    push.On("被单击", Print("push"));
    check.On("被单击", Print(check["选中"]));
    const auto begins = [&](int left) {
        return Do([=, &check] {
            RECT box{-1, 0, 0, 0};
            const Region shape(CreateRectRgn(0, 0, 0, 0));
            if (GetWindowRgn(check.Handle(), shape) != ERROR) GetRgnBox(shape, &box);
            EXPECT_EQ(box.left, left);
        });
    };
    EXPECT_EQ(Run({Shows(push, "RWK"),
                   Send(push, WM_MOUSEMOVE),
                   Shows(push, "GGK"),
                   Send(push, WM_LBUTTONDOWN),
                   Shows(push, "WBK"),
                   Send(push, WM_MOUSEMOVE, MK_LBUTTON, 9),
                   Shows(push, "RWK"),
                   Send(push, WM_LBUTTONUP, 0, 9),
                   Click(push),
                   Set(push["禁止"], true),
                   Shows(push, "WWK"),
                   Send(push, WM_LBUTTONUP),
                   Shows(check, "WBK"),
                   begins(-1),
                   Set(check["透明颜色"], Const("白色")),
                   begins(1),
                   Click(check, POINT{1, 0}),
                   begins(0),
                   Set(check["选中"], true),
                   begins(1),
                   Set(check["透明颜色"], kDefaultColour),
                   begins(-1)}),
              "\"push\" false");
}

class ControlsPalette : public ControlsRun {
protected:
    ControlsPalette() { picker.On("颜色被改变", Print(picker["颜色"])); }

    static Block Keys(std::initializer_list<int> keys) {
        Block presses;
        for (const int key : keys) presses += Press(key);
        return presses;
    }

    FormUnit& picker = form.Add("颜色选择器", {10, 10, 100, 24});
};

TEST_F(ControlsPalette, ChoosesByKeysAndMouse) {
    const Block clickRed = {Do([] {
                                SaveScreenshot(GetCapture(), "colour_popup");
                                SendClick(GetCapture(), POINT{2 + 5 * 18 + 9, 2 + 18 + 9});
                            }),
                            Cmd("处理事件")};
    EXPECT_EQ(Run({Click(picker), Keys({VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN}),  // blue
                   Click(picker), Keys({VK_LEFT, VK_ESCAPE}), Print(picker["颜色"]), Click(picker), clickRed,
                   Click(picker), Keys({VK_UP, VK_UP, VK_UP, VK_SPACE}),  // over the custom box to the last cell
                   Set(picker["允许透明"], true), Click(picker), Keys({VK_DOWN, VK_DOWN, VK_RETURN}), Click(picker),
                   Click(form, POINT{300, 200}), Do([] { EXPECT_FALSE(GetCapture()); })}),
              "16711680 16711680 255 6316128 -16777216");
}

TEST_F(ControlsPalette, EndsOnceThoughTheApplicationIsLeftDuringTheColourDialog) {
    HWND popup = nullptr;
    const auto answerDialog = [&](int button) {
        return Do([&, button] {
            popup = GetCapture();
            Later(
                [&, button] {
                    SendMessageA(popup, WM_ACTIVATEAPP, FALSE, 0);
                    PostMessageA(GetLastActivePopup(GetActiveWindow()), WM_COMMAND, button, 0);
                },
                500);
        });
    };
    const Block isGone = Do([&] { EXPECT_FALSE(IsWindow(popup)); });
    EXPECT_EQ(Run({Set(picker["颜色"], 0x123456), Click(picker), Keys({VK_LEFT, VK_RIGHT}), answerDialog(IDCANCEL),
                   Press(VK_RETURN), isGone, Click(picker), Keys({VK_LEFT, VK_RIGHT}), answerDialog(IDOK),
                   Press(VK_RETURN), isGone}),
              "1193046");
}

TEST_F(ControlsPalette, AHandlerMayCloseTheWindow) {
    FormUnit& other = form.Add("颜色选择器", {10, 50, 100, 24});
    other.On("失去焦点", {Print("lost"), form.Call("销毁")});
    EXPECT_EQ(
        Summary(program.Run({form.Load(), Cmd("处理事件"), Click(other), Do([] { EXPECT_FALSE(GetCapture()); })})),
        "\"lost\"");
}

TEST_F(ControlsRun, ALinkFallsBackOnTheBrowserWithOneArgument) {
    const ScratchFolder folder;
    HKEY made = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, "CorlTestClasses", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr);
    const RegistryKey classes(made);
    RegSetValueA(classes, ".htm", REG_SZ, "page", 0);
    RegSetValueA(classes, "page\\shell\\open\\command", REG_SZ, "cmd.exe /c >opened.txt echo \"%1\" dropped", 0);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, classes), ERROR_SUCCESS);
    const OnExit restore([] { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); });

    FormUnit& link = form.Add("超级链接框", {10, 10, 60, 20})
                         .WithBlock(Stored(1, 0, kBlue, kRed, kGreen, kWhite, 0, Bytes(), "■■■", "", "-x"));
    const auto inked = [&](char colour) {
        return Do([=, &link] { EXPECT_NE(Painted(link.Handle()).find(colour), std::string::npos); });
    };
    const auto opened = [](const std::string& argument) {
        return Do([=] {
            std::string line;
            ComesTrue([&] { return (line = AsChars(LoadFile("opened.txt").value_or(Bytes()))).ends_with('\n'); });
            EXPECT_EQ(line.substr(std::min(line.find('"'), line.size())), argument + "\r\n");
            ComesTrue([] { return DeleteFileA("opened.txt"); });
        });
    };
    const std::string tail(300, 'x');
    Run({Do([&] { EXPECT_TRUE(SetCurrentDirectoryA(folder.Path().c_str())); }), Send(link, WM_MOUSEMOVE), inked('G'),
         Send(link, WM_MOUSEMOVE, 0, 99), Send(link, WM_LBUTTONDOWN), inked('B'), Set(link["类型"], 1),
         Send(link, WM_LBUTTONDOWN), inked('B'), Set(link["Internet地址"], "none:a\" -b " + tail),
         Send(link, WM_LBUTTONDOWN), inked('R'), opened("\"none:a%22 -b " + tail + "\""), Set(link["类型"], 0),
         Set(link["电子信箱地址"], "a@b"), link.Call("跳转"), opened("\"mailto:a@b\"")});
}

TEST_F(ControlsRun, AllOfThemOnOneWindow) {
    form.place = {20, 20, 560, 330};
    std::vector<FormUnit*> units;
    const auto add = [&](const char* type, Place place, const Bytes& block = {}) -> FormUnit& {
        return *units.emplace_back(&form.Add(type, place).WithBlock(block));
    };
    const FormUnit& calendar = add("月历", {10, 10, 240, 180},
                                   Stored(1, 0, 0, 0, 0, 0, kMay1, 0.0, 0.0, 0, 1, kMay1, kMay1, 0, kDefaultColour,
                                          kWhite, 0, kDefaultColour, 0xC0C0C0, 0, Bytes()));
    add("日期框", {10, 200, 160, 24});
    const FormUnit& red = add("颜色选择器", {10, 235, 90, 24}, Stored(1, kRed, 0));
    add("颜色选择器", {110, 235, 90, 24}, Stored(1, kDefaultColour, 1));
    const FormUnit& picture = add("图片框", {270, 10, 80, 60}, Stored(1, 1, kWhite, 1, 1, BmpFileOf("RG/BW")));
    const FormUnit& circle = add("外形框", {360, 10, 80, 60}, Stored(1, kDefaultColour, 3, 0, 1, 3, kBlue, kGreen));
    add("外形框", {450, 10, 80, 60}, Stored(1, kDefaultColour, 4, 1, 1, 1, 0, kDefaultColour));
    add("横向滚动条", {270, 80, 200, 17});
    add("纵向滚动条", {510, 80, 17, 150});
    const FormUnit& progress = add("进度条", {270, 110, 200, 20}, Stored(1, 3, 0, 0, 0, 100, 60));
    const FormUnit& slider = add("滑块条", {270, 140, 200, 40}, Stored(1, 0, 0, 2, 1, 1, 3, 4, 5, 1, 1, 10, 5));
    add("调节器", {270, 190, 20, 30});
    const FormUnit& link = add("超级链接框", {300, 190, 170, 30},
                               Stored(1, 1, kBlue, kRed, kGreen, kDefaultColour, 3, Bytes(), "", "", "example.org"));
    // Each of the colours is somewhere in what the unit paints.
    const auto inks = [](const FormUnit& unit, std::string colours) {
        return Do([=, &unit] {
            const Drawing painted = Painted(unit.Handle());
            for (const char colour : colours) EXPECT_NE(painted.find(colour), std::string::npos) << colour;
        });
    };
    const Block placed = Do([&] {
        for (const FormUnit* unit : units) {
            EXPECT_TRUE(IsWindowVisible(unit->Handle()));
            EXPECT_EQ(Width(WindowRect(unit->Handle())), unit->place.width);
        }
    });
    SetCursorPos(0, 0);  // off the link, which would show its hot colour
    EXPECT_EQ(Run({Screenshot(form, "controls"), placed, inks(red, "R"), inks(picture, "RGBW"), inks(circle, "BG"),
                   inks(link, "B"), Answers(progress, PBM_GETPOS, 60), Answers(slider, TBM_GETPOS, 5),
                   Answers(slider, TBM_GETSELSTART, 3), Print(calendar["今天"], red["颜色"])}),
              "date(37742) 255");
}

}  // namespace
}  // namespace corl::test
