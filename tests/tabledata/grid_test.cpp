// Programs with a grid, driven by real keys and a real mouse.
#include <gtest/gtest.h>

#include <random>

#include "database/table.h"
#include "platform/window.h"
#include "support/input.h"
#include "support/pictures.h"
#include "tabledata/grid/view_painter.h"
#include "tabledata/metrics.h"

namespace corl::test {
namespace {

// The pixel sizes hold at natural zoom, where SizeCells applies them. The editor is found through
// its control id in the grid window.
constexpr int kColumnPixels = 60, kRowPixels = 20, kEditorId = 8;
constexpr UINT kCommitEdit = 0x8001;

// The fourth value is the zoom in percent, and the last is the name of the data source.
Bytes GridBlock(const char* source, int scale = 100) { return Stored(1, 0, 0xFFFFFF, scale, 1, 1, 1, 0, 0, 1, source); }

// A table of 30 x 10 cells in memory, of which the grid shows about 12 x 6. Its events print their names.
class Grid : public testing::Test {
protected:
    Grid() {
        form.place = {20, 20, 560, 400};
        grid.On("光标位置改变", Print("caret")).On("选择行列数改变", Print("size")).On("尺寸被扩展", Print("grown"));
        grid.On("内容被改变",
                [](const auto& cells) { return Print("changed", cells[0], cells[1], cells[2], cells[3]); });
        grid.On("行高被改变", [](const auto& row) { return Print("height", row[0]); });
        grid.On("列宽被改变", [](const auto& col) { return Print("width", col[0]); });
    }

    // What the program prints, without the quotes.
    std::string Run(const Block& body, const RunOptions& options = {}) {
        // Sizes, focus and pending events are dealt with before the body, so its steps start from
        // a settled grid. The form is destroyed at the end only if it still exists, because a
        // handler in the body may already have done so.
        std::string summary = Summary(program.Run({form.Load(), SizeCells(), grid.Call("获取焦点"), Cmd("处理事件"),
                                                   body, If(Cmd("是否已创建", form), form.Call("销毁"))},
                                                  options));
        std::erase(summary, '"');
        return summary;
    }

    // The count of 1000 reaches past the end of the usual tables, which covers every cell there
    // is. Converting from pixels lets the mouse positions below be worked out in whole pixels.
    Block SizeCells() {
        return {source.Call("置行高", 1, 1000, scales.y.ToUnits(kRowPixels)),
                source.Call("置列宽", 1, 1000, scales.x.ToUnits(kColumnPixels))};
    }

    // The middle of a cell before any scrolling; row and column 0 are the rulers.
    POINT At(int row, int col) const {
        // With a ruler R pixels wide, column 2 gives R + 2 * 60 - 30 = R + 90. Number 0 gives R -
        // 30, which lies inside the ruler if it is wide enough.
        return {scales.x.ToPixels(GetRulerSize().width) + col * kColumnPixels - kColumnPixels / 2,
                scales.y.ToPixels(GetRulerSize().height) + row * kRowPixels - kRowPixels / 2};
    }

    // Flags of 0 make a plain move. The block runs long after this method has returned, so the
    // arguments are captured by value, and the window handle is looked up when the block runs.
    Block Mouse(POINT at, DWORD flags) {
        return {Do([=, this] { MoveMouse(grid.Handle(), at), SendMouse(flags); }), Cmd("处理事件")};
    }

    // The grid follows a drag in a loop of its own, so the rest of the input comes from a timer.
    Block DragEdge(POINT from, std::function<void()> rest) {
        // The timer must be set before the press: the press does not hand control back to the
        // program until the drag has ended.
        return {Do([=] { Later(rest, 150); }), Mouse(from, MOUSEEVENTF_LEFTDOWN)};
    }
    // Gives a plain function and not a block, since it is called by the timer while the program
    // itself is held in the drag.
    std::function<void()> ReleaseAt(POINT to) {
        return [=, this] { MoveMouse(grid.Handle(), to), SendMouse(MOUSEEVENTF_LEFTUP); };
    }

    // The pointer is put over the grid first so that the wheel input lands there. Negative steps
    // scroll down, one row for each step.
    Block Wheel(int steps) {
        return {
            Do([=, this] { MoveMouse(grid.Handle(), At(5, 5)), SendMouse(MOUSEEVENTF_WHEEL, steps * WHEEL_DELTA); }),
            Cmd("处理事件")};
    }

    // Prints the selection as "row,column+rowsxcolumns", for example "2,3+2x2" for a merged block
    // of four cells.
    Block Selection() {
        const auto text = [&](const char* method) { return Cmd("到文本", grid.Call(method)); };
        return Print(
            Cmd("相加", text("取光标行号"), ",", text("取光标列号"), "+", text("取选择行数"), "x", text("取选择列数")));
    }
    Block TextAt(int row, int col) { return Print(source.Call("取文本", row, col)); }
    // Positions count from 0 and leave out the fixed cells, so with one fixed row position 28 has
    // row 30 at the top.
    Block IsScrolledTo(int rows, int cols) {
        return Do([=, this] {
            EXPECT_EQ(std::pair(GetScrollPos(grid.Handle(), SB_VERT), GetScrollPos(grid.Handle(), SB_HORZ)),
                      std::pair(rows, cols));
        });
    }
    // Gives null while no cell is being edited, since the editor exists only during an edit.
    HWND Editor() const { return GetDlgItem(grid.Handle(), kEditorId); }
    Block HasEditor(bool expected) {
        return Do([=, this] { EXPECT_EQ(Editor() != nullptr, expected); });
    }

    std::string Pixels() const {
        // Carries out any pending repaint first; otherwise the copy would show the state before
        // the last change.
        UpdateWindow(grid.Handle());
        RECT client{};
        GetClientRect(grid.Handle(), &client);
        const ClientDc dc(grid.Handle());
        const Bitmap copy(CreateCompatibleBitmap(dc, client.right, client.bottom));
        BitBlt(BitmapDc(copy), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        // Four bytes for each pixel, which takes a display with 32-bit colour for granted.
        std::string pixels(client.right * client.bottom * 4, 0);
        GetBitmapBits(copy, pixels.size(), pixels.data());
        return pixels;
    }

    struct Step {
        Block action;
        std::string expected;  // its events, then the selection
    };
    // All steps run in a single program, so each starts from the table, scroll position and
    // selection that the one before left. The outputs are joined with bars and compared as one
    // text, which also catches an event that turns up in the wrong step.
    void ExpectSteps(std::initializer_list<Step> steps) {
        Block body;
        std::string expected;
        for (const Step& step : steps) {
            body += {step.action, Selection(), Print("|")};
            expected += (expected.empty() ? "" : " ") + step.expected + " |";
        }
        EXPECT_EQ(Run(body), expected);
    }

    const PixelScales scales = GetScreenScales(kNaturalZoom);
    Program program;
    Form& form = program.AddForm();
    // The chain is tied by name and not by order: the grid names "source", which is added after it
    // and in turn names "memory".
    FormUnit& grid = form.Add("表格", {5, 5, 480, 290}).WithBlock(GridBlock("source"));
    FormUnit& source = form.Add("数据源", {5, 305}).Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
    FormUnit& memory = form.Add("通用提供者").Named("memory").WithBlock(Stored(1, 30, 10));
};

// Setting fixed cells pushes the caret from 1,1 to 2,2 without an event. The merged block covers
// rows 2 to 3 and columns 3 to 4; a selection that touches it grows to take it in whole, and the
// caret passes it in one step. Ctrl with an arrow scrolls but leaves the caret. A selection
// reaching past the end is cut: from 29,9 only 30 - 29 + 1 = 2 rows and 2 columns remain.
// Forbidding blocks binds the keys, not the method call, and an empty table still reports 2,2.
TEST_F(Grid, KeysMoveTheCaretOverMergedBlocksAndOutsideTheFixedCells) {
    ExpectSteps({
        {{source.Call("置表头行数", 1), source.Call("置表头列数", 1), source.Call("合并", 2, 3, 2, 2)}, "2,2+1x1"},
        {{Press(VK_LEFT), Press(VK_UP)}, "2,2+1x1"},
        {Press({VK_SHIFT, VK_RIGHT}), "size 2,2+2x3"},
        {Press(VK_RIGHT), "caret size 2,5+1x1"},
        {Press(VK_LEFT), "caret size 2,3+2x2"},
        {Press(VK_DOWN), "caret size 4,3+1x1"},
        {Press({VK_SHIFT, VK_UP}), "size 2,3+3x2"},
        {Press(VK_NEXT), "caret size 13,3+1x1"},
        {Press(VK_END), "caret size 13,10+1x1"},
        {Press(VK_PRIOR), "caret size 3,10+1x1"},
        {Press({VK_CONTROL, VK_NEXT}), "caret size 30,10+1x1"},
        {Press(VK_DOWN), "30,10+1x1"},
        {{Press({VK_CONTROL, VK_HOME}), IsScrolledTo(0, 0)}, "caret size 2,2+1x1"},
        {{Press({VK_CONTROL, VK_DOWN}), Press({VK_CONTROL, VK_RIGHT}), IsScrolledTo(1, 1)}, "2,2+1x1"},
        {{Press({VK_CONTROL, 'A'}), IsScrolledTo(0, 0)}, "caret 2,2+29x9"},
        {{Set(grid["允许选择块"], false), grid.Call("置光标", 5, 5), Press({VK_CONTROL, 'A'})}, "5,5+1x1"},
        {Press({VK_SHIFT, VK_DOWN}), "caret size 6,5+1x1"},
        {grid.Call("选择", 5, 3, 2, 2), "5,3+2x2"},
        {grid.Call("选择", 29, 9, INT_MAX, INT_MAX), "29,9+2x2"},
        {{grid.Call("置光标", 2, 2), source.Call("初始尺寸", 0, 0), grid.Call("全部选择"), Press(VK_DOWN)}, "2,2+1x1"},
    });
}

TEST_F(Grid, TheMouseSelectsAndScrolls) {
    // Sends the scroll message straight to the grid, which gives exact positions that dragging a
    // real scroll bar could not promise.
    const auto scroll = [&](UINT bar, int code) {
        return Do([=, this] { SendMessageA(grid.Handle(), bar, code, 0); });
    };
    // The drag from 5,4 passes through 4,1 and ends at 2,2, and only the end counts: rows 2 to 5
    // and columns 2 to 4. Clicks in the rulers select a whole row, a whole column or everything; a
    // fixed cell takes no caret. After three wheel steps the second visible row is row 5. A thumb
    // position of 99 is cut to 28, where row 30 is the only one left below the fixed row, so the
    // click further down hits nothing.
    ExpectSteps({
        {Click(grid, At(3, 2)), "caret size 3,2+1x1"},
        {{Mouse(At(5, 4), MOUSEEVENTF_LEFTDOWN), Mouse(At(4, 1), 0), Mouse(At(2, 2), MOUSEEVENTF_LEFTUP)},
         "caret size 2,2+4x3"},
        {Click(grid, At(4, 0)), "4,1+1x10"},
        {Click(grid, At(0, 2)), "1,2+30x1"},
        {Click(grid, At(0, 0)), "1,1+30x10"},
        {{source.Call("置表头行数", 1), Click(grid, At(1, 3))}, "2,1+1x1"},
        {{Wheel(-3), Click(grid, At(2, 1))}, "caret size 5,1+1x1"},
        {{scroll(WM_VSCROLL, SB_PAGEDOWN), scroll(WM_HSCROLL, SB_PAGERIGHT), IsScrolledTo(13, 5)}, "5,1+1x1"},
        {{scroll(WM_VSCROLL, MAKELONG(SB_THUMBTRACK, 99)), IsScrolledTo(28, 5), Click(grid, At(4, 1))}, "5,1+1x1"},
    });
}

// A press on the caret edits it at the release, wherever that is, unless the mouse moved in between. The messages are
// posted, so that a release can come with no move before it and a move can lead nowhere.
TEST_F(Grid, APressOnTheCaretEditsItUnlessTheMouseMovedInBetween) {
    const auto post = [&](UINT message, POINT at) {
        return Block{Do([=, this] { PostMessageA(grid.Handle(), message, 0, MAKELPARAM(at.x, at.y)); }),
                     Cmd("处理事件")};
    };
    // The real pointer is moved as well, so that it agrees with the posted position when the press
    // is handled.
    const auto press = [&](POINT at) {
        return Block{Do([=, this] { MoveMouse(grid.Handle(), at); }), Cmd("处理事件"), post(WM_LBUTTONDOWN, at)};
    };
    const POINT caret = At(3, 2);
    // The first press collapses the 5 x 4 selection to its caret and still edits at a distant
    // release. A move message to the same point does not count as movement. After a real move the
    // release decides the size: from 3,2 to 5,3 is 3 x 2. A press on another cell moves the caret
    // and never edits.
    ExpectSteps({
        {{grid.Call("选择", 3, 2, 5, 4), press(caret), post(WM_LBUTTONUP, At(5, 4)), HasEditor(true), Press(VK_ESCAPE)},
         "3,2+1x1"},
        {{press(caret), post(WM_MOUSEMOVE, caret), post(WM_LBUTTONUP, At(6, 6)), HasEditor(true), Press(VK_ESCAPE)},
         "3,2+1x1"},
        {{press(caret), post(WM_MOUSEMOVE, At(4, 4)), post(WM_LBUTTONUP, At(5, 3)), HasEditor(false)}, "size 3,2+3x2"},
        {{press(At(6, 1)), post(WM_LBUTTONUP, At(7, 2)), HasEditor(false)}, "caret size 6,1+2x2"},
    });
}

// Scroll messages carry a thumb position of 16 bits, at most 65,535, so the grid needs another way
// to learn a position such as 99,999.
TEST_F(Grid, TheThumbReachesRowsBeyondSixteenBits) {
    Run({source.Call("初始尺寸", 100'000, 1), Do([&] {
             RECT client{};
             GetClientRect(grid.Handle(), &client);
             // The scroll bar lies outside the client area, so its middle is half a bar to the
             // right of the client's edge.
             const int x = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, arrow = GetSystemMetrics(SM_CYVSCROLL);
             // Scheduled ahead of the press, since Windows follows a thumb in a loop of its own
             // until the button is released.
             Later(ReleaseAt({x, client.bottom - arrow}), 150);
             // Just below the upper arrow is where the thumb starts while nothing is scrolled.
             MoveMouse(grid.Handle(), {x, arrow + 4});
             SendMouse(MOUSEEVENTF_LEFTDOWN);
         }),
         Cmd("处理事件"), IsScrolledTo(99'999, 0)});
}

TEST_F(Grid, EdgesAreDraggedInTheRulers) {
    // Half a cell past the middle is the border line: the right edge of column 2 and the lower
    // edge of row 1, both taken inside the rulers.
    const POINT column{At(0, 2).x + kColumnPixels / 2, 5}, row{5, At(1, 0).y + kRowPixels / 2};
    // Only describes the calls; the sizes are read where this block stands in the program, after
    // the drags.
    const Block sizes = Print(source.Call("取列宽", 2), source.Call("取行高", 1));
    // Escape has to come while the button is still down to abandon the drag. The release then
    // keeps the button from staying pressed for the next step.
    const auto cancel = [&] {
        MoveMouse(grid.Handle(), At(3, 3)), SendKeys({VK_ESCAPE}), SendMouse(MOUSEEVENTF_LEFTUP);
    };
    // Neither the abandoned drag nor the release on the spot reports a width. The third drag
    // starts 2 pixels left of the edge, yet the edge goes to the pointer: 60 + 40 = 100 pixels,
    // not 102. Where resizing is forbidden or the source is read-only, the same press selects the
    // row or column behind the edge. A row dragged almost shut stops at 20 units.
    EXPECT_EQ(Run({DragEdge(column, cancel), DragEdge({column.x + 1, 5}, ReleaseAt({column.x + 1, 5})),
                   DragEdge({column.x - 2, 5}, ReleaseAt({column.x + 40, 99})), Set(grid["禁止调整行高"], true),
                   Click(grid, row), Selection(), Set(grid["禁止调整行高"], false), DragEdge(row, ReleaseAt({5, 1})),
                   sizes, Set(source["只读"], true), Click(grid, POINT{column.x + 40, 5}), Selection()}),
              "width 2 2,1+1x10 height 1 " + std::to_string(scales.x.ToUnits(kColumnPixels + 40)) + " 20 1,3+30x1");
}

TEST_F(Grid, TheEditorReportsOnceAndOnlyWhatWasStored) {
    const Block enter = Press(VK_RETURN);
    // The editor is looked up when the step runs, because none exists while the steps are being
    // put together.
    const auto send = [&](UINT message) { return Do([=, this] { SendMessageA(Editor(), message, 0, 0); }); };
    // Return, a click elsewhere, the wheel and saving the source all store the text, and the
    // change is reported before the caret moves. Escape, WM_CLOSE and moving the caret by a method
    // call drop it. Space opens the editor on the old text, and leaving that as it is reports
    // nothing. After a click on the caret, typing goes in front of the old text. A cell that
    // refuses text gives no event, and a read-only source opens no editor.
    ExpectSteps({
        {{Type("a中文"), enter, TextAt(1, 1)}, "changed 1 1 1 1 a中文 1,1+1x1"},
        {{Type("lost"), Press(VK_ESCAPE), HasEditor(false), TextAt(1, 1)}, "a中文 1,1+1x1"},
        {{Type(" "), HasEditor(true), enter}, "1,1+1x1"},
        {{Click(grid, At(1, 1)), Type(">"), Click(grid, At(2, 2)), TextAt(1, 1)},
         "changed 1 1 1 1 caret size >a中文 2,2+1x1"},
        {{Type("汉"), Wheel(-1), TextAt(2, 2)}, "changed 2 2 1 1 汉 2,2+1x1"},
        {{Type("b"), source.Call("保存更改"), HasEditor(false)}, "changed 2 2 1 1 2,2+1x1"},
        {{Type("c"), send(kCommitEdit), Type("d"), send(WM_CLOSE), TextAt(2, 2)}, "changed 2 2 1 1 c 2,2+1x1"},
        {{Type("lost"), grid.Call("置光标", 3, 3), HasEditor(false), TextAt(2, 2)}, "c 3,3+1x1"},
        {{Do([&] {
              // A Chinese character arrives as separate byte messages. The first one opens the
              // editor, and the bytes after it must still join up with it. The unsigned type keeps
              // bytes above 127 from being sign-extended in WPARAM.
              for (const std::uint8_t byte : std::string_view("一个词")) PostMessageA(grid.Handle(), WM_CHAR, byte, 0);
          }),
          Cmd("处理事件"), enter, TextAt(3, 3)},
         "changed 3 3 1 1 一个词 3,3+1x1"},
        {{source.Call("置类型", 3, 3, 1, 1, 4), Type("refused"), enter}, "3,3+1x1"},
        {{Set(source["只读"], true), Type("x"), HasEditor(false)}, "3,3+1x1"},
    });
}

TEST_F(Grid, TheEditorGrowsInsideTheGridAndMasksPasswords) {
    // Filled while the program runs, since the editor and the grid no longer exist when Run
    // returns.
    RECT small{}, grown{}, client{};
    // Column 6 lies at the right border, so the editor has to widen to the left. Ctrl with Return
    // adds a line, while Return alone stores the text with its line break. The password cell hides
    // only what the editor shows; the stored text stays readable.
    EXPECT_EQ(
        Run({grid.Call("置光标", 2, 6), Type("a"), Do([&] { small = RectInParent(Editor()); }),
             Type("bcdefghijklmnopq"), Press({VK_CONTROL, VK_RETURN}), Type("第二行"), Screenshot(form, "grid-editor"),
             Do([&] { grown = RectInParent(Editor()), GetClientRect(grid.Handle(), &client); }), Press(VK_RETURN),
             TextAt(2, 6), source.Call("置密码方式", 1, 1, 1, 1, true), grid.Call("置光标", 1, 1), Type("secret"),
             Do([&] { EXPECT_EQ(SendMessageA(Editor(), EM_GETPASSWORDCHAR, 0, 0), '*'); }),
             Screenshot(form, "grid-password"), Press(VK_RETURN), TextAt(1, 1)}),
        "changed 2 6 1 1 abcdefghijklmnopq\r\n第二行 changed 1 1 1 1 secret");
    EXPECT_LT(grown.left, small.left);
    // However long the text, the editor stops at the client edge and does not run out of the grid.
    EXPECT_EQ(grown.right, client.right);
    EXPECT_GT(Height(grown), Height(small));
}

TEST_F(Grid, BlocksTravelThroughTheClipboard) {
    const Block paste = Press({VK_CONTROL, 'V'}), size = Print(source.Call("取行数"));
    // The 2 x 3 block pasted at 5,2 puts its cell 2,3 at 6,4 with the colour. At row 30 it needs
    // row 31: without permission to grow nothing is pasted, with it the growth is reported before
    // the change. Copying 5 rows from row 31 takes the one that exists. Pastes made by method call
    // raise no event and never grow the table: the copy of the whole table overwrites 9,9 but
    // creates no column 11.
    ExpectSteps({
        {{source.Call("置文本", 2, 3, "x"), source.Call("置文本色", 2, 3, 1, 1, 255), grid.Call("选择", 1, 1, 2, 3),
          Press({VK_CONTROL, 'C'}), Do([] {
              // The grid offers its own format and no plain text beside it.
              EXPECT_EQ(CountClipboardFormats(), 1);
              EXPECT_TRUE(AsChars(ReadClipboard(RegisterClipboardFormatA("MGridCells")).value()).starts_with("TSRK\2"));
          })},
         "1,1+2x3"},
        {{grid.Call("置光标", 5, 2), paste, TextAt(6, 4), Print(source.Call("取文本色", 6, 4))},
         "changed 5 2 2 3 x 255 5,2+1x1"},
        {{Set(grid["允许粘贴扩展"], false), grid.Call("置光标", 30, 1), paste, size}, "30 30,1+1x1"},
        {{Set(grid["允许粘贴扩展"], true), paste, size}, "grown changed 30 1 2 3 31 30,1+1x1"},
        {{grid.Call("复制", 31, 3, 5), grid.Call("粘贴", 9, 9), grid.Call("粘贴到光标处"), TextAt(9, 9), TextAt(30, 1),
          size},
         "x x 31 30,1+1x1"},
        {{grid.Call("置光标", 1, 1), grid.Call("全部复制"), grid.Call("粘贴", 9, 9), TextAt(9, 9), TextAt(10, 11)},
         "  1,1+1x1"},
        {{Set(source["只读"], true), paste}, "1,1+1x1"},
    });
}

TEST_F(Grid, TheCaretFollowsTheTable) {
    // None of these moves raises an event. Three rows inserted at 2 and a column at 5 take the
    // caret from 5,5 to 8,6. Removing rows 7 to 10 takes its own row away, so it lands on 7, and
    // two columns fewer make it 4. A merge inside the selection collapses it. Jumping to a record
    // moves the caret, but moving the caret leaves the record number at 30. A lone fixed row can
    // hold no caret, so it settles at 2,1 when more rows come.
    ExpectSteps({
        {{grid.Call("置光标", 5, 5), source.Call("插入行", 2, 3), source.Call("插入列", 5, 1)}, "8,6+1x1"},
        {{grid.Call("选择", 8, 6, 2, 1), source.Call("插入行", 20, 1)}, "8,6+2x1"},
        {{source.Call("删除行", 7, 4), source.Call("删除列", 1, 2)}, "7,4+1x1"},
        {{grid.Call("选择", 7, 4, 3, 3), source.Call("合并", 9, 6, 2, 2)}, "7,4+1x1"},
        {{source.Call("跳到", 30), Do([&] { EXPECT_GT(GetScrollPos(grid.Handle(), SB_VERT), 10); })}, "30,4+1x1"},
        {{grid.Call("置光标", 29, 1), Print(source.Call("取记录号"))}, "30 29,1+1x1"},
        {{source.Call("删除行", 4, 100), IsScrolledTo(2, 0)}, "3,1+1x1"},
        {{source.Call("初始尺寸", 0, 3), source.Call("添加行", 1), source.Call("置表头行数", 1),
          source.Call("添加行", 2)},
         "2,1+1x1"},
    });
}

TEST_F(Grid, AHandlerMayDestroyTheWindow) {
    const POINT edge{At(0, 1).x + kColumnPixels / 2, 5};
    // Each "gone" is printed once: after a handler has destroyed the form, no later event may
    // follow. The paste at row 30 reports the growth first, so its change is never reported. In
    // the drag the window vanishes under the grid's own loop. In the last case the pending edit is
    // stored during the destruction, and its handler calls for the destruction again.
    const std::pair<Block, const char*> cases[] = {
        {Press(VK_DOWN), "gone"},
        {{Type("a"), Click(grid, At(3, 3))}, "gone"},
        {{Type("a"), source.Call("插入行", 1, 1)}, "gone"},
        {{grid.Call("复制", 1, 1, 2, 1), grid.Call("置光标", 30, 1), Press({VK_CONTROL, 'V'})}, "gone"},
        {DragEdge(edge, [&] { DestroyWindow(form.Handle()), SendMouse(MOUSEEVENTF_LEFTUP); }), ""},
        {{Type("a"), form.Call("销毁")}, "gone"},
    };
    // The handlers from the constructor would print besides the ones set here.
    grid.events.clear();
    for (const char* event : {"光标位置改变", "选择行列数改变", "尺寸被扩展"})
        grid.On(event, {Print("gone"), form.Call("销毁")});
    grid.On("内容被改变", [&](const auto&) { return Block{Print("gone"), form.Call("销毁")}; });
    // Every case is a fresh run, so the form destroyed by one case exists again for the next.
    for (const auto& [action, expected] : cases) EXPECT_EQ(Run(action), expected);
}

// Each change repaints a part only; nothing may differ from a picture painted afresh.
TEST_F(Grid, PartialRepaintsLeaveNothingStale) {
    // The fixed seed lets a failure be repeated; the step and the change in its message say where
    // to look.
    std::mt19937 random(7);
    // Gives 1 to most, never 0, which suits the one-based rows and columns.
    const auto upTo = [&](int most) { return static_cast<int>(random() % most) + 1; };
    Block body;
    for (int step = 0; step < 240; ++step) {
        const int row = upTo(12), col = upTo(6), rows = upTo(3), cols = upTo(2);
        const UINT bar = upTo(2) == 1 ? WM_VSCROLL : WM_HSCROLL;
        // All the changes are built in each step and one is used, so the numbers drawn here do not
        // depend on the choice.
        const Block changes[] = {
            source.Call("置文本", row, col, "文本 " + std::to_string(step)),
            source.Call("置背景色", row, col, rows * 2, cols * 2, upTo(0xFFFFFF)),
            source.Call("加线条", row, col, rows, cols, upTo(511)),
            source.Call("删线条", row, col, rows, cols, 511),
            source.Call("合并", row, col, rows, cols),
            source.Call("插入行", row, rows),
            source.Call("删除行", row, rows),
            source.Call("插入列", col, 1),
            source.Call("删除列", col, 1),
            grid.Call("选择", row + upTo(6), col + upTo(3), rows, cols),
            Do([=, this] { SendMessageA(grid.Handle(), bar, MAKELONG(SB_THUMBPOSITION, rows * cols - 1), 0); }),
        };
        const int choice = upTo(std::size(changes)) - 1;
        // Every 30 steps the layout itself changes. Rulers are shown in every second stretch,
        // empty grid lines in the first 120 steps, and the fixed rows and columns are drawn anew.
        if (step % 30 == 0) {
            body += {Set(grid["显示标尺"], step % 60 == 0), Set(grid["显示空表格线"], step < 120),
                     source.Call("置表头行数", upTo(3) - 1), source.Call("置表头列数", upTo(2) - 1), Cmd("处理事件")};
        }
        body += {changes[choice], Do([=, this] {
                     // Taken before the window is spoilt, this is what the partial repaint left on
                     // the screen.
                     const std::string partial = Pixels();
                     // Covers the old picture in red, so that a spot the full repaint fails to
                     // reach differs as well. Invalidating without erasing leaves all the painting
                     // to the grid.
                     FillSolid(ClientDc(grid.Handle()), {0, 0, 999, 999}, kRed);
                     InvalidateRect(grid.Handle(), nullptr, FALSE);
                     // Compares inside EXPECT_TRUE so that a failure does not print two whole
                     // pictures.
                     EXPECT_TRUE(partial == Pixels()) << "step " << step << ", change " << choice;
                 })};
    }
    EXPECT_EQ(Run(body), "");
}

TEST_F(Grid, PaintsItsPartsAndLeaksNothing) {
    // The cells are sized again after the table has been resized, because the pixel checks below
    // count on 60 x 20.
    Block body{source.Call("初始尺寸", 9, 5),
               SizeCells(),
               source.Call("置表头行数", 1),
               source.Call("置行高", 6, 2, 130),
               source.Call("合并", 2, 2, 2, 3),
               source.Call("置文本", 2, 2, "合并的 &Block"),
               source.Call("置对齐方式", 2, 2, 1, 1, 5),
               source.Call("置字体属性", 2, 2, 1, 1, 1),
               source.Call("置背景色", 1, 2, 2, 1, 0x00FF00),
               source.Call("加线条", 2, 2, 3, 3, 63),
               source.Call("置文本", 6, 1, "a text that wraps"),
               source.Call("置文本", 1, 1, "表头"),
               source.Call("置类型", 7, 1, 1, 5, 3),
               Set(grid["背景颜色"], 0xF0FFFF),
               Set(grid["表格线颜色"], 0xFF0000),
               grid.Call("选择", 4, 1, 2, 2)};
    // Gives every column another alignment from 10 to 14, and the first three steps another single
    // line flag: 64, 128 and 256.
    for (int col = 1; col <= 5; ++col) {
        body += {source.Call("置数据", 7, col, BmpFileOf("RRRGGG/RRRGGG/BBBKKK/BBBKKK")),
                 source.Call("置对齐方式", 7, col, 1, 1, 9 + col),
                 source.Call("加线条", 6, col + 1, 1, 1, col < 4 ? 32 << col : 0)};
    }
    body += {Screenshot(form, "grid"), Do([&] {
                 // Six pixels below the middle of a row stays clear of its lines; an offset of
                 // half a column to the right lands on the border between two cells.
                 const auto colourAt = [&](POINT at, int right = 0) {
                     return PixelAt(grid.Handle(), at.x + right, at.y + 6);
                 };
                 EXPECT_EQ(colourAt(At(0, 0)), 0xC0C0C0u);
                 // Cell 1,2 was given a green background, but as a fixed cell it shows the grey of
                 // the rulers.
                 EXPECT_EQ(colourAt(At(1, 2)), 0xC0C0C0u);
                 // The border of columns 3 and 4 lies inside the merged block, so it shows the
                 // block's green and no line.
                 EXPECT_EQ(colourAt(At(3, 3), kColumnPixels / 2), kGreen);
                 // The block ends here, and its line has the colour 0xFF0000, which is blue
                 // because a COLORREF keeps red in the lowest byte.
                 EXPECT_EQ(colourAt(At(3, 4), kColumnPixels / 2), kBlue);
                 // The table has five columns, so this point is past its end and shows the grid's
                 // background colour.
                 EXPECT_EQ(colourAt(At(3, 6)), 0xF0FFFFu);
                 // The frame of the selection is black up to 2 pixels inside its right border, and
                 // one pixel further in the background begins.
                 EXPECT_EQ(colourAt(At(4, 2), kColumnPixels / 2 - 2), kBlack);
                 EXPECT_EQ(colourAt(At(4, 2), kColumnPixels / 2 - 3), 0xF0FFFFu);

                 const int before = CountGdiObjects();
                 // Ten full repaints make even one object lost in each stand out in the count.
                 for (int i = 0; i < 10; ++i)
                     RedrawWindow(grid.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                 const Pen witness(CreatePen(PS_SOLID, 0, 0));  // shows that the count sees new objects
                 EXPECT_EQ(CountGdiObjects(), before + 1);
             })};
    EXPECT_EQ(Run(body), "");
}

TEST_F(Grid, ZoomsAndChangesItsSource) {
    const FormUnit& other = form.Add("数据源", {200, 305}).Named("other").WithBlock(Stored(1, 0, 1, 1, "small"));
    form.Add("通用提供者").Named("small").WithBlock(Stored(1, 1, 1));
    const Block scale = Print(grid["缩放比"]);
    // A zoom of 5 is raised to 20. The new source has a single cell, so the caret returns from 3,3
    // to 1,1. With the rulers hidden, a column of 240 pixels fits the grid's 480 at 200 percent.
    // Naming a source that does not exist leaves the zoom at that value.
    EXPECT_EQ(Run({Set(grid["缩放比"], 5), scale, grid.Call("置光标", 3, 3), Set(grid["显示标尺"], false),
                   Set(grid["数据源"], "other"), Selection(), other.Call("置列宽", 1, 1, scales.x.ToUnits(240)),
                   grid.Call("等宽缩放"), scale, Screenshot(form, "grid-zoomed"), Set(grid["数据源"], "none"),
                   grid.Call("等宽缩放"), scale}),
              "20 1,1+1x1 200 200");
}

TEST_F(Grid, EditsADatabaseTable) {
    const ScratchFolder folder;
    const std::string path = folder / "people.HDB";
    const DbFieldDef fields[] = {{"姓名", DbFieldType::Text, 12}, {"年龄", DbFieldType::Int}};
    ASSERT_EQ(CDbTable::Create(path, fields), kDbOk);
    form.Add("数据库提供者").Named("people").WithBlock(Stored(1, 0, path));
    // Replaces the block from the fixture, so the source now takes its rows from the database and
    // not from memory.
    source.WithBlock(Stored(1, 0, 1, 1, "people"));
    // Without the event handlers the output holds nothing but the records read at the end.
    grid.events.clear();
    // The middle of the fifth button, each being 22 pixels wide: 4 * 22 + 11 = 99.
    const POINT appendButton{4 * 22 + 11, 11};
    const Block enter = Press(VK_RETURN), record = Print(Cmd("读", "姓名"), Cmd("读", "年龄"));
    // The second click on the button finds "41岁" still in the editor; it is stored as 41 before
    // the record is added. The caret goes to the new record in the same column, so "7" is typed
    // there, and Home leads back to the name. The click took the focus from the grid, hence the
    // call that returns it. The form is destroyed before the program opens the file itself, so the
    // records are read from the file and not from the grid.
    EXPECT_EQ(
        Run({Click(source, appendButton), Click(grid, At(1, 1)), Type("张三"), enter, Press(VK_RIGHT), Type("41岁"),
             Click(source, appendButton), grid.Call("获取焦点"), Type("7"), enter, Press(VK_HOME), Type("Ann"), enter,
             Screenshot(form, "grid-database"), form.Call("销毁"), Cmd("打开", path), record, Cmd("跳过"), record}),
        "张三 41 Ann 7");
}

TEST(GridInDesignMode, KeepsItsBlock) {
    DesignedUnit fresh("表格");
    EXPECT_EQ(fresh.Operations(), "1456");
    EXPECT_EQ(fresh.Save(), GridBlock(""));
    SaveScreenshot(fresh.Handle(), "grid-design");
    fresh.Set("禁止调整行高", 1);
    fresh.Set("显示标尺", 0);
    // Above the upper limit, so it is saved as 1000.
    fresh.Set("缩放比", 5000);
    fresh.Set("数据源", "s");
    // Compared with a fresh block, the fourth value holds the new zoom, the sixth the hidden
    // rulers and the eighth the ban on resizing rows.
    EXPECT_EQ(fresh.Save(), Stored(1, 0, 0xFFFFFF, 1000, 1, 0, 1, 1, 0, 1, "s"));
    // The limits also hold for a value from a stored block: a zoom of 0 becomes 20.
    EXPECT_EQ(DesignedUnit("表格", GridBlock("", 0)).Get("缩放比").number, 20);
    // A block whose leading number is 2 instead of 1 is refused as a whole, and no unit is
    // created.
    EXPECT_FALSE(DesignedUnit("表格", Patched(GridBlock(""), 0, 2)).Exists());
}

}  // namespace
}  // namespace corl::test
