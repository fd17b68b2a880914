/*
 * Checks that a grid's speed hardly depends on its number of rows, by comparing a large table with
 * a small one rather than with a peer. GridProgram builds a form with a grid, a data source and a
 * provider, tied together by name. The window exists only while the program runs, so the measuring
 * is done by C++ blocks placed among the program's own statements.
 */
#include <algorithm>

#include "bench.h"
#include "support/form.h"

namespace corl::bench {
namespace {

using namespace test;

// A window with a grid over a table in memory.
struct GridProgram {
    explicit GridProgram(int rows) {
        form.place = {0, 0, 700, 500};
        form.Add("通用提供者").Named("memory").WithBlock(Stored(1, rows, 8));
    }

    // Times C++ work on the grid's window, after the program has prepared the table.
    double Time(const Block& prepare, const std::function<void(HWND)>& work) {
        double time = 0;
        // Runs between loading and destroying the form, while the grid has a window handle.
        const Block measure = Do([&] { time = MedianTime([&] { work(grid.Handle()); }); });
        static_cast<void>(program.Run({form.Load(), prepare, Cmd("处理事件"), measure, form.Call("销毁")}));
        return time;
    }

    // The order of these members matters, since each initializer uses those above it. The
    // constructor's body adds the provider after them all.
    Program program;
    Form& form = program.AddForm();
    FormUnit& grid =
        form.Add("表格", {0, 0, 680, 440}).WithBlock(Stored(1, 0, 0xFFFFFF, 100, 1, 1, 1, 0, 0, 1, "source"));
    FormUnit& source = form.Add("数据源", {0, 445}).Named("source").WithBlock(Stored(1, 0, 1, 1, "memory"));
};

void Paint(HWND grid) {
    // RDW_UPDATENOW paints before the call returns, so the painting falls within the measured
    // time.
    for (int i = 0; i < 20; ++i) RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Scroll(HWND grid) {
    // Twenty lines up and twenty down end where they began, so each run does the same work.
    // UpdateWindow paints after each step; otherwise several steps could share one paint.
    for (int i = 0; i < 40; ++i) {
        SendMessageA(grid, WM_VSCROLL, i < 20 ? SB_LINEUP : SB_LINEDOWN, 0);
        UpdateWindow(grid);
    }
}

void MoveCaret(HWND grid) {
    for (int i = 0; i < 80; ++i) SendMessageA(grid, WM_KEYDOWN, i < 40 ? VK_UP : VK_DOWN, 0);
}

// Near the table's end, with every row selected.
double TimeAtEnd(int rows, void (*work)(HWND)) {
    GridProgram test(rows);
    const Expr row = test.program.Global(kIntType);
    // Fills the last 100 rows, so `rows` must be at least 100. Both sizes write the same number of
    // texts.
    return test.Time({For(rows - 99, rows, 1, row, test.source.Call("置文本", row, 1, "some text")),
                      test.grid.Call("选择", 1, 1, rows, 2)},
                     work);
}

double Fill(int rows) {
    GridProgram test(0);
    const Expr& source = test.source;
    std::vector<double> times;
    DWORD start = 0;
    const Block pass{
        source.Call("初始尺寸", 0, 4), Do([&] { start = GetTickCount(); }),
        Repeat(rows, {source.Call("添加行", 1), source.Call("置文本", source.Call("取行数"), 1, "some text")}),
        Do([&] { times.push_back(GetTickCount() - start); })};
    static_cast<void>(test.program.Run({test.form.Load(), Cmd("处理事件"), Repeat(3, pass), test.form.Call("销毁")}));
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

const Benchmark kGrid{"grid", [] {
                          const std::pair<std::string, void (*)(HWND)> works[] = {
                              {"paint", Paint}, {"scroll", Scroll}, {"move the caret of", MoveCaret}};
                          for (const auto& [name, work] : works) {
                              Report(name + " a grid of 100,000 rows", TimeAtEnd(100'000, work), "100 rows",
                                     TimeAtEnd(100, work), 2);
                          }
                          // Four times the rows should take about four times as long; a cost for
                          // each row that grew with the table would push the ratio towards 16.
                          Report("fill 1,000 rows behind a grid", Fill(1'000), "250 rows", Fill(250), 5);
                      }};

}  // namespace
}  // namespace corl::bench
