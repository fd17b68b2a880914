/*
 * Times 100,000 single points drawn on a form's panel, once by the program's own command and once
 * by direct GDI calls from C++ code run inside such a program. Both go through TimeOfRun, which
 * builds the form, runs the given drawing between showing and destroying it, and takes the median.
 */
#include "bench.h"
#include "platform/gdi.h"
#include "support/form.h"

namespace corl::bench {
namespace {

using namespace test;

constexpr int kPoints = 100'000, kSide = 200;

// Both sides pay for a run that shows the panel, so the time of one that draws nothing is taken off.
double TimeOfRun(const std::function<Block(const FormUnit& panel, const Expr& counter)>& drawing) {
    Program program;
    Form& form = program.AddForm();
    const FormUnit& panel = form.Add("画板", {0, 0, kSide, kSide});
    program.Main().Body(
        {form.Load(), Cmd("处理事件"), drawing(panel, program.Main().Local(kIntType)), form.Call("销毁")});
    return MedianTime([&] {
        if (program.Run().exitValue != 0) throw std::logic_error("the program failed");
    });
}

void Points() {
    const double idle = TimeOfRun([](const FormUnit&, const Expr&) { return Block(); });
    // The remainder keeps x from 0 to 199, inside the panel; i also serves as the colour.
    const double ours = TimeOfRun(
        [](const FormUnit& panel, const Expr& i) { return Count(kPoints, i, panel.Call("画点", i % kSide, 7, i)); });
    const double direct = TimeOfRun([](const FormUnit& panel, const Expr&) {
        return Do([&] {
            const HWND window = panel.Handle();
            // The ClientDc is a temporary, so each point gets and releases its own device context,
            // as the row's name says.
            for (int i = 1; i <= kPoints; ++i) SetPixel(ClientDc(window), i % kSide, 7, i);
        });
    });
    Report("100,000 points on a draw panel", ours - idle, "GetDC, SetPixel, ReleaseDC", direct - idle, 3);
}

const Benchmark kPointsBenchmark{"drawing", Points};

}  // namespace
}  // namespace corl::bench
