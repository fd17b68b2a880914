/*
 * Times operations on a data source's table from inside a program that is built for the purpose,
 * and reports a large table or cell beside a small one. TimeOnTable puts the work between two
 * callbacks that read the performance counter, runs five passes and returns the middle time in
 * milliseconds. The other functions supply the statements to time and, for the picture cell, those
 * that prepare the table.
 */
#include <algorithm>

#include "bench.h"
#include "support/form.h"

namespace corl::bench {
namespace {

using namespace test;
using Work = std::function<Block(const Expr& source)>;

// Times the work alone, inside a program whose data source has a table in memory.
double TimeOnTable(int rows, int cols, const Work& work, const Work& prepare = {}) {
    Program program;
    Form& form = program.AddForm();
    const Expr source = form.Add("数据源").WithBlock(Stored(1, 0, 1, 1, "memory"));
    form.Add("通用提供者").Named("memory");
    LARGE_INTEGER frequency, start;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    const Block begin = Do([&] { QueryPerformanceCounter(&start); }),
                end = Do([&] {
                    LARGE_INTEGER now;
                    QueryPerformanceCounter(&now);
                    times.push_back(1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart);
                });
    // Setting the size and running `prepare` come before `begin`, so their cost stays out of the
    // measured time.
    const Block pass{source.Call("初始尺寸", rows, cols), prepare ? prepare(source) : Block(), begin, work(source),
                     end};
    static_cast<void>(program.Run({form.Load(), Repeat(5, pass), form.Call("销毁")}));
    std::ranges::sort(times);
    // Five passes give five sorted times and index 2 is the median; at() throws when no pass was
    // timed.
    return times.at(times.size() / 2);
}

double Fill(int rows) {
    return TimeOnTable(0, 4, [=](const Expr& source) {
        return Repeat(rows, {source.Call("添加行", 1), source.Call("置文本", source.Call("取行数"), 1, "some text")});
    });
}

double InsertColumn(int rows) {
    return TimeOnTable(rows, 4, [](const Expr& source) { return source.Call("插入列", 2, 1); });
}

double ReadPictureCell(int size) {
    const Work read = [](const Expr& source) { return Repeat(20'000, source.Call("取文本", 1, 1)); };
    return TimeOnTable(1, 1, read, [=](const Expr& source) {
        return Block{source.Call("置类型", 1, 1, 1, 1, 3), source.Call("置数据", 1, 1, Bytes(size))};
    });
}

const Benchmark kTableData{
    "table data", [] {
        Report("fill 100,000 rows", Fill(100'000), "25,000 rows", Fill(25'000), 5);
        Report("insert a column into 100,000 rows", InsertColumn(100'000), "25,000 rows", InsertColumn(25'000), 5);
        Report("read a cell with a 1 MB picture", ReadPictureCell(1 << 20), "a 16-byte one", ReadPictureCell(16), 1.5);
    }};

}  // namespace
}  // namespace corl::bench
