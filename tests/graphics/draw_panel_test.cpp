/*
 * Builds small programs that draw on a panel, runs them, and compares what the screen shows and
 * what the program prints with the expected text. A test only assembles blocks; nothing is drawn
 * until Run executes them. The two panels of the fixture differ in one stored field, whether the
 * drawing is kept, which decides if a repaint restores the pixels or raises the paint event. The
 * last test needs no form and checks the stored settings alone.
 */
#include <gtest/gtest.h>

#include "frame/conversions.h"
#include "support/input.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

class DrawPanel : public testing::Test {
protected:
    // A grey panel with a blue pen and a red brush.
    static Bytes PanelBlock(bool keepsDrawing) {
        return Stored(1, 0, Surface::kBlank, 1, int{keepsDrawing}, 0, 1, 12, 0, kBlue, 1, kRed, kBlack, kDefaultColour,
                      Bytes(), Bytes());
    }

    // The corner of a panel, as the screen shows it.
    static Block Shows(const FormUnit& unit, const Drawing& expected, const std::string& what = "") {
        // The texts are copied because the block runs only after Shows has returned.
        return Do([&unit, expected, what] {
            // Rows are joined by slashes: ".G./..." has its first slash at 3 and 7 characters in
            // all, so it is 3 wide and (7 + 1) / (3 + 1) = 2 high. Without a slash the whole text
            // is one row.
            const LONG width = std::min(expected.find('/'), expected.size()),
                       height = (expected.size() + 1) / (width + 1);
            EXPECT_EQ(ReadDrawing(ClientDc(unit.Handle()), {0, 0, width, height}), expected) << what;
        });
    }

    // Painting is done before the call returns, so a Shows that follows sees its result. Without
    // an area the whole panel is painted.
    static Block Repaint(const FormUnit& unit, std::optional<RECT> area = {}) {
        return Do([&unit, area] {
            RedrawWindow(unit.Handle(), area ? &*area : nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        });
    }

    // Prints true if both blocks leave the same pixels. The clearing also has to bring the writing
    // position home, since many blocks write text without giving a place.
    Block SamePicture(const Block& one, const Block& other) {
        const Expr first = program.Global(kByteSetType);
        return {panel.Call("清除"), one,   Set(first, panel.Call("取图片")),
                panel.Call("清除"), other, Print(first == panel.Call("取图片"))};
    }

    // The form is destroyed only if it still exists, since a body may have destroyed it already.
    std::string Run(const Block& body) {
        return Summary(
            program.Run({form.Load(), Cmd("处理事件"), body, If(Cmd("是否已创建", form), form.Call("销毁"))}));
    }

    Program program;
    Form& form = program.AddForm();
    FormUnit& panel = form.Add("画板", {0, 0, 200, 100}).WithBlock(PanelBlock(true));
    FormUnit& plain = form.Add("画板", {0, 110, 200, 100}).WithBlock(PanelBlock(false));
};

TEST_F(DrawPanel, DrawsOnTheScreenAndInTheKeptBitmap) {
    const Expr picture = program.Global(kIntType), none = Omitted();
    const auto with = [&](const char* property, const Expr& value, const Block& body, const Expr& usual) {
        return Block{Set(panel[property], value), body, Set(panel[property], usual)};
    };
    const Block fill = panel.Call("填充矩形", 0, 0, 20, 20), dot = panel.Call("画点", 0, 0, kGreen);
    // Four points and one number left over. The whole array gives the closed square and the odd 9
    // is ignored; a count of 2 leaves one line, and -1 draws nothing.
    const Expr square = ArrayOf({0, 0, 2, 0, 2, 2, 0, 2, 9});
    // A line from 0 to 3 colours pixels 0 to 2. Corners may come in either order, and clearing 2
    // leftwards from 3 empties columns 1 and 2, but a gradient of negative width draws nothing.
    // Drawing modes count from 0, one below GDI's R2 constants, so 12 copies the pen and 15 gives
    // white; clearing ignores them. Picture mode 2 inverts: K and W change places, and the
    // question marks are colours without a letter.
    const std::pair<Block, Drawing> cases[] = {
        {panel.Call("画点", 1, 0, kGreen), ".G./..."},
        {panel.Call("画直线", 0, 1, 3, 1), "..../BBB."},
        {panel.Call("画矩形", 3, 3, 0, 0), "BBB./BRB./BBB./...."},
        {panel.Call("填充矩形", 0, 0, 3, 3), "RR./RR./..."},
        {with("刷子类型", 0, panel.Call("画矩形", 0, 0, 3, 3), 1), "BBB/B.B/BBB"},
        {with("画笔类型", 0, panel.Call("画直线", 0, 0, 2, 0), 1), "BB."},
        {with("画出方式", 15, {fill}, 12), "WW"},
        {with("画出方式", 15, {dot, panel.Call("清除")}, 12), ".."},
        {with("刷子类型", 52, fill, 1), "..RR..RR/RR..RR../RR..RR../..RR..RR"},
        {with("刷子类型", 53, with("文本背景颜色", kWhite, fill, kDefaultColour), 1), "WRRRRWWW"},
        {{dot, panel.Call("画点", 1, 0, kBlack), panel.Call("翻转矩形区", 2, 1, 1, 0)}, "GW."},
        {panel.Call("画多边形", square), "BBB./BRB./BBB./...."},
        {panel.Call("画多边形", square, 2), "BBB./...."},
        {panel.Call("画多边形", square, -1), "../.."},
        {with("绘画单位", 2, {fill, panel.Call("画点", 53, 0, kGreen), panel.Call("清除", 0, 0, 2, 2)}, 0), "..G."},
        {{fill, panel.Call("清除", 3, 0, -2, 1)}, "R..R/RRRR"},
        {panel.Call("画图片", picture, 1, 0), ".RG./.KW."},
        {panel.Call("画图片", picture, 0, 0, 4), "RRGG./KKWW./....."},
        {panel.Call("画图片", picture, 0, 0, none, none, 2), "?\?/WK"},
        {panel.Call("画图片", picture, 0, 0, none, none, int{BLACKNESS}), "KK./KK."},
        {panel.Call("画图片", picture + 4, 0, 0), ".."},
        {panel.Call("画渐变矩形", 0, 0, 2, 1, none, kRed, kRed), "RR./..."},
        {panel.Call("画渐变矩形", 0, 0, 2, 9, 0, kRed, kGreen), "RR."},
        {panel.Call("画渐变矩形", 3, 0, -2, 9, 1, kRed, kGreen), "...."},
        {{dot, panel.Call("复制", 0, 0, 3, 1, none, 1, 0)}, "GG.."},
        {{plain.Call("画点", 1, 1, kWhite), plain.Call("复制", 1, 1, 1, 1, panel, 2, 0)}, "..W."},
    };
    Block body = Set(picture, Cmd("载入图片", BmpFileOf("RG/KW")));
    for (const auto& entry : cases) {
        const std::string what = Format("case %d", int(&entry - cases));
        // Each drawing is read twice: first as it was drawn on the screen, then after a repaint,
        // when the pixels have to come from the kept bitmap.
        body += {panel.Call("清除"), entry.first, Shows(panel, entry.second, what), Repaint(panel),
                 Shows(panel, entry.second, what + ", repainted")};
    }
    panel.On("绘画", Print("painted"));
    // The last case left white at (2, 0), which is 0xFFFFFF or 16777215. A point outside gives -1,
    // and the device handle is 0 while no paint event runs.
    EXPECT_EQ(Run({body, Print(panel.Call("取点", 2, 0), panel.Call("取点", -5, 0), panel.Call("取设备句柄"))}),
              "16777215 -1 0");
}

TEST_F(DrawPanel, TextFlows) {
    const Expr line = panel.Call("取高度", "中") + 2, none = Omitted();
    const auto say = [&](const Expr& x, const Expr& y, const Expr& text) { return panel.Call("定位写出", x, y, text); };
    const Block twoLines{say(0, 0, "a"), say(0, line, "b")}, gapped{say(0, 0, "a"), say(0, line * 2, "b")};
    const Expr bottom = 100 - line;
    // The first pair differs, which shows that the comparison can fail. A line feed joins the
    // break before it, so "\n\n" is one break and "\n\r" is two. Empty text written at a place
    // does not move the position. In the last pair "a" starts 3 above the bottom line, and making
    // room for "b" lifts it by line - 3, to bottom - line.
    EXPECT_EQ(
        Run({
            SamePicture(panel.Call("写文本行", "a"), panel.Call("写文本行", "b")),
            SamePicture(panel.Call("写文本行", "a", "b"), twoLines),
            SamePicture(panel.Call("写出", "a\r\nb"), twoLines),
            SamePicture(panel.Call("写出", "a\n\nb"), twoLines),
            SamePicture(panel.Call("写出", "a\n\rb"), gapped),
            SamePicture(panel.Call("写文本行", "a\r\n", "b"), gapped),
            SamePicture({panel.Call("写文本行", "a"), panel.Call("写文本行"), panel.Call("写出", "b")}, gapped),
            SamePicture({panel.Call("写出", 1.5, true), say(0, 50, ""), panel.Call("写出", "x")}, say(0, 0, "1.5真x")),
            SamePicture({panel.Call("置写出位置", 9, 7), panel.Call("置写出位置", none, 20), say(none, none, "a")},
                        say(9, 20, "a")),
            SamePicture({panel.Call("置写出位置", 0, bottom - 3), panel.Call("滚动写行", "a", "b")},
                        {say(0, bottom - line, "a"), say(0, bottom, "b")}),
        }),
        "false true true true true true true true true true");
}

TEST_F(DrawPanel, MeasuresInItsUnit) {
    const Expr picture = program.Global(kIntType), pixels = program.Global(kIntType);
    // Unit 5 has 15 to the pixel: the height of 100 becomes 1500 and the picture's 2 rows become
    // 30. A number that is no picture measures 0.
    EXPECT_EQ(Run({
                  Set(picture, Cmd("载入图片", BmpFileOf("RGB/KWK"))),
                  Set(pixels, panel.Call("取宽度", "中文中文")),
                  Print(panel["画板宽度"], panel.Call("取图片宽度", picture), panel.Call("取图片高度", 7),
                        panel.Call("取宽度", Bytes{1})),
                  Set(panel["绘画单位"], 5),
                  Print(Cmd("取绝对值", panel["画板高度"] - 1500) < 10, panel.Call("取图片高度", picture),
                        Cmd("取绝对值", panel.Call("取宽度", "中文中文") - pixels * 15) < 15),
              }),
              "200 3 0 0 true 30 true");
}

TEST_F(DrawPanel, PaintEventIsClippedAndMayNest) {
    const Expr stage = program.Global(kIntType), outer = program.Global(kIntType);
    plain.On("绘画", [&](const std::vector<Expr>& area) {
        // Stage 1 must become 2 before it repaints, or the nested event would take the same branch
        // without end. The nested event fills 9 by 9 but is clipped to the pixel at (0, 1).
        // Afterwards the handle and clip of the outer event hold again, so green reaches only
        // columns 1 and 2 of row 0. Stage 3 destroys the form from within its own event.
        return Switch({{stage == 1,
                        {PrintAll(area), Set(stage, 2), Set(outer, plain.Call("取设备句柄")),
                         Repaint(plain, RECT{0, 1, 1, 2}), Print(outer != 0 && outer == plain.Call("取设备句柄")),
                         plain.Call("清除", 0, 0, 1, 1), plain.Call("画渐变矩形", 0, 0, 9, 9, 1, kGreen, kGreen)}},
                       {stage == 2, plain.Call("填充矩形", 0, 0, 9, 9)},
                       {stage == 3, {form.Call("销毁"), Print("gone")}}});
    });
    EXPECT_EQ(Run({Set(stage, 1), Repaint(plain, RECT{1, 0, 3, 1}), Shows(plain, ".GG./R..."), Set(stage, 3),
                   Repaint(plain)}),
              R"(1 0 3 1 true "gone")");
}

TEST_F(DrawPanel, BackgroundAndResizingEmptyTheKeptBitmap) {
    const Block dot = panel.Call("画点", 0, 0, kWhite);
    panel.On("绘画", Print("painted"));
    // Resizing loses the first dot and the new picture the second. The picture repeats until mode
    // 0 leaves one copy in the corner with the background colour around it. Only the last repaint,
    // with the drawing no longer kept, raises the event.
    EXPECT_EQ(Run({
                  dot,
                  Set(panel["宽度"], 150),
                  Repaint(panel),
                  Shows(panel, ".."),
                  dot,
                  Set(panel["底图"], BmpFileOf("RG")),
                  Repaint(panel),
                  Shows(panel, "RGRG/RGRG"),
                  Set(panel["底图方式"], 0),
                  Set(panel["画板背景色"], kBlue),
                  Repaint(panel),
                  Shows(panel, "RGBB/BBBB"),
                  Set(panel["底图"], Bytes{1, 2, 3}),
                  Print(panel["底图"]),
                  Set(panel["自动重画"], false),
                  Repaint(panel),
                  Shows(panel, "BB"),
              }),
              R"(<> "painted")");
}

TEST_F(DrawPanel, Snapshots) {
    const Expr none = Omitted();
    // Position 19, counted from 1, is offset 18 of a bitmap file: four bytes of width, then the
    // height. A negative size is a percentage, so -50 of 200 pixels gives 100, which is 64 in hex.
    const auto sizeOf = [](const Expr& file) { return Print(Cmd("取字节集中间", file, 19, 6)); };
    EXPECT_EQ(Run({
                  sizeOf(panel.Call("取图片", -50, 30)),
                  sizeOf(Cmd("快照", form.Call("取窗口句柄"))),
                  sizeOf(Cmd("快照", none, 8, 6)),
                  Print(panel.Call("取图片") == plain.Call("取图片"), Cmd("快照", 0x7777777)),
              }),
              "<64 00 00 00 1e 00> <90 01 00 00 2c 01> <08 00 00 00 06 00> true <>");
}

TEST_F(DrawPanel, ClickFocusesOnlyATabStop) {
    panel.flags = 0x1;
    panel.On("获得焦点", Print("panel"));
    plain.On("获得焦点", Print("plain")).On("失去焦点", Print("left"));
    FormUnit& button = form.Add("按钮", {220, 0, 80, 24});
    button.tabOrder = -1;
    const std::string events =
        Run({button.Call("获取焦点"), Print("start"), Click(panel), Click(plain), Click(button)});
    // Focus events from before the printed "start" are cut off, as they do not come from the
    // clicks.
    EXPECT_EQ(events.substr(events.find("\"start")), R"("start" "plain" "left")");
}

TEST_F(DrawPanel, CurvesAndPatterns) {
    panel.place = {0, 0, 390, 270};
    plain.flags = 0;
    Block body{Set(panel["画板背景色"], kWhite)};
    for (int type = 0; type < 56; ++type) {
        // Fourteen squares a row in steps of 27: type 15 lands at (31, 31). The fourth row ends at
        // 110, above the shapes that start at 120.
        const int x = type % 14 * 27 + 4, y = type / 14 * 27 + 4;
        body += {Set(panel["刷子类型"], type), panel.Call("画矩形", x, y, x + 25, y + 25)};
    }
    const auto red = [&](int x, int y) { return panel.Call("取点", x, y) == kRed; };
    // The points tell the shapes apart. The spot 18 right and 18 up from the centre is red in the
    // chord but not in the open arc; 5 right and 5 up is red in the pie but not in the chord.
    EXPECT_EQ(Run({
                  body,
                  Set(panel["刷子类型"], 1),
                  Set(panel["画笔粗细"], 2),
                  panel.Call("画椭圆", 0, 120, 60, 180),
                  panel.Call("画弧线", 70, 120, 130, 180, 130, 150, 100, 120),
                  panel.Call("画弦", 140, 120, 200, 180, 200, 150, 170, 120),
                  panel.Call("画饼", 210, 120, 270, 180, 270, 150, 240, 120),
                  panel.Call("画圆角矩形", 280, 120, 380, 180, 60, 20),
                  panel.Call("画渐变矩形", 4, 190, 150, 70, 3, kRed, kGreen, kBlue),
                  panel.Call("定位写出", 170, 200, "画板\r\n", Date(38412.5)),
                  Screenshot(form, "draw-panel"),
                  Print(red(30, 150), red(2, 122), red(118, 132), red(188, 132), red(175, 145), red(245, 145),
                        red(235, 155), red(284, 132), red(284, 121)),
              }),
              "true false false true false true false true false");
}

TEST(DrawPanelDesign, BlockAndLimits) {
    const auto block = [](int border, int mode, int unit, int pen, int rop, int width, int brush) {
        return Stored(1, border, 11, mode, 1, unit, pen, rop, width, 12, brush, 13, 14, 15, Bytes(60, 1),
                      BmpFileOf("R"));
    };
    DesignedUnit unit("画板", block(9, -1, 6, 7, 16, 40000, 56));
    // Each value outside its range moves to the nearest limit: -1 becomes 0, 40000 becomes 32767,
    // and brush 56 becomes 55.
    EXPECT_EQ(unit.Save(), block(5, 0, 5, 6, 15, 32767, 55));
    EXPECT_EQ(unit.Operations(), "12456");
    EXPECT_EQ(unit.Get("刷子颜色").number, 13);
    EXPECT_EQ(unit.Get("画板宽度").number, 0);
    EXPECT_TRUE(unit.Applies("底图方式"));

    DesignedUnit fresh("画板");
    EXPECT_EQ(fresh.Save(), Stored(1, 0, kDefaultColour, 1, 0, 0, 1, 12, 0, 0, 1, kWhite, 0, kDefaultColour, 0, 0));
    EXPECT_FALSE(fresh.Applies("底图方式"));
    EXPECT_FALSE(DesignedUnit("画板", Patched(fresh.Save(), 0, 2)).Exists());
}

}  // namespace
}  // namespace corl::test
