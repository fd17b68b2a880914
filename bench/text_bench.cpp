/*
 * Times text and byte set commands, and writes to a memory file, by running whole built programs.
 * TimeOf fills a text and a byte set of the wanted size and repeats one command on them; TimeOfRun
 * takes the median time of running the image. Linear work is compared at 4 MB and 1 MB, and calls
 * that should not depend on the size at 1 MB and 1 KB.
 */
#include "bench.h"
#include "support/program.h"

namespace corl::bench {
namespace {

using namespace test;

constexpr int kMegabyte = 1 << 20;

// What is measured, given a text variable, a byte set variable and the size of each.
using Work = Expr (*)(const Expr& text, const Expr& bytes, int size);

double TimeOfRun(const Program& program) {
    // The image is made once, ahead of the clock, so that building it is not measured.
    const Bytes image = program.Image();
    return MedianTime([&] {
        const Outcome outcome = RunImage(image.data(), image.size());
        if (outcome.exitValue != 0) throw std::logic_error("the program failed");
    });
}

double TimeOf(Work work, int size, int turns) {
    Program program;
    const Expr text = program.Global(kTextType), bytes = program.Global(kByteSetType);
    // The repeated piece counts as eight bytes, four single ones and two characters of two bytes,
    // so size / 8 copies fill `size` bytes.
    const Block fill{Set(text, Cmd("取重复文本", size / 8, "ab中文c,")), Set(bytes, Cmd("转换为字节集", text))};
    program.Main().Body({fill, Repeat(turns, work(text, bytes, size))});
    return TimeOfRun(program);
}

void ReportLinear(const std::string& name, Work work) {
    constexpr int kTurns = 3;
    Report(name + ", 4 MB", TimeOf(work, 4 * kMegabyte, kTurns), "1 MB", TimeOf(work, kMegabyte, kTurns), 5);
}

void ReportUncopied(const std::string& name, Work work) {
    // The texts differ 1024 times in size, so a copy of the text in each of the 100,000 calls
    // would dwarf the calls themselves.
    constexpr int kTurns = 100'000;
    Report(name + ", 1 MB", TimeOf(work, kMegabyte, kTurns), "1 KB", TimeOf(work, 1024, kTurns), 2);
}

void TextsAndByteSets() {
    ReportLinear("splitting a text", [](auto& text, auto&, int) { return Cmd("分割文本", text); });
    ReportLinear("splitting a byte set", [](auto&, auto& bytes, int) { return Cmd("分割字节集", bytes, int{','}); });
    ReportLinear("replacing in a text", [](auto& text, auto&, int) {
        return Cmd("子文本替换", text, "中", "汉字", Omitted(), Omitted(), true);
    });
    ReportLinear("replacing in a byte set", [](auto&, auto& bytes, int) {
        return Cmd("子字节集替换", bytes, Bytes{','}, Bytes{1, 2});
    });
    ReportLinear("repeating a text", [](auto&, auto&, int size) { return Cmd("取重复文本", size / 2, "中"); });
    ReportUncopied("100,000 middles of a text", [](auto& text, auto&, int) { return Cmd("取文本中间", text, 500, 4); });
    ReportUncopied("100,000 codes of a text", [](auto& text, auto&, int) { return Cmd("取代码", text, 500); });
}

double TimeOfMemoryFile(int size) {
    constexpr int kPieceSize = 64;
    Program program;
    const Expr file = program.Global(kIntType);
    program.Main().Body(
        {Set(file, Cmd("打开内存文件")), Repeat(size / kPieceSize, Cmd("写出字节集", file, Bytes(kPieceSize)))});
    return TimeOfRun(program);
}

void MemoryFiles() {
    Report("writing a memory file, 4 MB", TimeOfMemoryFile(4 * kMegabyte), "1 MB", TimeOfMemoryFile(kMegabyte), 5);
}

const Benchmark kMemoryFiles{"memory-file", MemoryFiles};
const Benchmark kTexts{"text", TextsAndByteSets};

}  // namespace
}  // namespace corl::bench
