/*
 * Measures how fast the interpreter runs small programs, most of them beside a Lua script with the
 * same result. Each of those functions hands Beside a row, a script and a builder, and the
 * expected value proves that both sides did the whole work. The remaining rows compare the
 * interpreter with itself on a smaller input, where the ratio shows how the cost grows, or with a
 * bare window. The lambda at the end sets the order and leaves out the rows without a script when
 * profiling.
 */
#include "bench.h"
#include "beside.h"

namespace corl::bench {
namespace {

using namespace test;

// The image is built once, outside the measured time, and each run starts from it afresh.
double TimeOf(const Program& program, int expected) {
    const Bytes image = program.Image();
    return MedianTime([&] {
        if (RunImage(image.data(), image.size()).exitValue != expected) throw std::logic_error("a wrong result");
    });
}

void CountedLoop() {
    // Only the last assignment shows in the result: 3,000,000 * 3 + 7 = 9,000,007. The first five
    // turns skip the body.
    Beside({"counted loop, 3,000,000 turns", 3'000'000, 9'000'007, 2},
           "local total = 0 for i = 1, 3000000 do if i > 5 then total = i * 3 + 7 end end return total",
           [&](Program& program) {
               const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
               program.Main().Body({Count(3'000'000, i, If(i > 5, Set(total, i * 3 + 7))), Return(total)});
           });
}

void Fibonacci() {
    Beside({"recursive Fibonacci of 28", 832'039, 317'811, 2},
           "local function f(n) if n < 2 then return n end return f(n - 1) + f(n - 2) end return f(28)",
           [&](Program& program) {
               Sub& fibonacci = program.AddSub(kIntType);
               const Expr n = fibonacci.Param(kIntType), result = program.Main().Local(kIntType);
               // The values below 2 end the recursion with f(0) = 0 and f(1) = 1, which makes
               // f(28) = 317,811.
               fibonacci.Body({If(n < 2, Return(n)), Return(fibonacci(n - 1) + fibonacci(n - 2))});
               program.Main().Body({Set(result, fibonacci(28)), Return(result)});
           });
}

void Sieve() {
    constexpr int kSize = 1'000'000, kPrimes = 78'498;
    // The outer loop starts at 2, hence one turn fewer than the size.
    Beside({"sieve of 1,000,000", kSize - 1, kPrimes, 2}, R"(
        local marks, count = {}, 0
        for i = 1, 1000000 do marks[i] = 0 end
        for i = 2, 1000000 do
            if marks[i] == 0 then count = count + 1 for j = i + i, 1000000, i do marks[j] = 1 end end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr marks = main.Local(kIntType, {kSize}), i = main.Local(kIntType), j = main.Local(kIntType),
                          count = main.Local(kIntType);
               // The marks are read without being set first, so this relies on a local array
               // starting as zeros; Lua's table has to be filled, since a missing entry is nil.
               // Once i + i passes kSize the inner loop has no turns.
               main.Body({For(2, kSize, 1, i,
                              If(marks[i] == 0, {Set(count, count + 1), For(i + i, kSize, i, j, Set(marks[j], 1))})),
                          Return(count)});
           });
}

void DoublesUnderACondition() {
    // 2,999,995 turns add 1.5 each, which makes 4,499,992.5, and the half must be dropped on both
    // sides. The script needs math.floor because lua_tointeger gives 0 for a number with a
    // fraction. Ours loses the half when the double is stored in the integer `result`.
    Beside({"doubles added under a condition, 3,000,000 turns", 3'000'000, 4'499'992, 1},
           "local total = 0.0 for i = 1, 3000000 do if i > 5 then total = total + 1.5 end end return math.floor(total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), total = main.Local(kDoubleType), result = main.Local(kIntType);
               main.Body({Count(3'000'000, i, If(i > 5, Set(total, total + 1.5))), Set(result, total), Return(result)});
           });
}

void CallsWithThreeArguments() {
    // Each call returns total + i - (i - 1), which is total + 1, so the result equals the number
    // of calls and the sums stay small.
    Beside({"1,000,000 calls with three arguments", 1'000'000, 1'000'000, 1}, R"(
        local function step(a, b, c) return a + b - c end
        local total = 0
        for i = 1, 1000000 do total = step(total, i, i - 1) end
        return total)",
           [&](Program& program) {
               Sub& step = program.AddSub(kIntType);
               const Expr a = step.Param(kIntType), b = step.Param(kIntType), c = step.Param(kIntType);
               step.Body({Return(a + b - c)});
               const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
               program.Main().Body({Count(1'000'000, i, Set(total, step(total, i, i - 1))), Return(total)});
           });
}

void Euclid() {
    // The turns are those of the inner loop, about 10.5 for each pair.
    Beside({"Euclid's gcd of 300,000 pairs", 3'164'022, 21'252'716, 1}, R"(
        local function gcd(a, b)
            while b ~= 0 do a, b = b, a % b end
            return a
        end
        local total = 0
        for i = 1, 300000 do total = total + gcd(i, 360360) end
        return total)",
           [&](Program& program) {
               Sub& gcd = program.AddSub(kIntType);
               const Expr a = gcd.Param(kIntType), b = gcd.Param(kIntType), rest = gcd.Local(kIntType);
               // `rest` stands in for Lua's double assignment: a % b must be worked out before a
               // is overwritten. When a is smaller than b, the first turn only swaps them: (7,
               // 360,360) becomes (360,360, 7), then (7, 0), and the result is 7.
               gcd.Body({While(b != 0, {Set(rest, a % b), Set(a, b), Set(b, rest)}), Return(a)});
               const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
               program.Main().Body({Count(300'000, i, Set(total, total + gcd(i, 360'360))), Return(total)});
           });
}

void LengthsOfNumbers() {
    // The expected value counts the digits of all numbers up to 1,000,000: 9 * 1 + 90 * 2 + 900 *
    // 3 + 9,000 * 4 + 90,000 * 5 + 900,000 * 6 + 7 = 5,888,896.
    Beside({"到文本 and 取文本长度, 1,000,000 turns", 1'000'000, 5'888'896, 1},
           "local total = 0 for i = 1, 1000000 do total = total + #tostring(i) end return total",
           [&](Program& program) {
               const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
               program.Main().Body(
                   {Count(1'000'000, i, Set(total, total + Cmd("取文本长度", Cmd("到文本", i)))), Return(total)});
           });
}

void ArrayOfDoubles() {
    constexpr int kSize = 1'000'000;
    // Two loops of 1,000,000 turns each. The sum is 250,000,250,000, too large for a 32-bit
    // integer, so it is divided by 1,000 before it becomes the result. Every partial sum is a
    // multiple of 0.5 that a double holds exactly, so the order of adding cannot change it.
    Beside({"filling and summing 1,000,000 doubles", 2'000'000, 250'000'250, 1}, R"(
        local values, sum = {}, 0.0
        for i = 1, 1000000 do values[i] = i * 0.5 end
        for i = 1, 1000000 do sum = sum + values[i] end
        return math.floor(sum / 1000))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr values = main.Local(kDoubleType, {kSize}), i = main.Local(kIntType),
                          sum = main.Local(kDoubleType), result = main.Local(kIntType);
               main.Body({Count(kSize, i, Set(values[i], i * 0.5)), Count(kSize, i, Set(sum, sum + values[i])),
                          Set(result, sum / 1000), Return(result)});
           });
}

void JoiningShortTexts() {
    // The text is emptied at 10 characters, so the row times many short joins and not the copying
    // of an ever longer text. 1,000,000 turns fill it 100,000 times.
    Beside({"joining a 10-character text 100,000 times", 1'000'000, 100'000, 1}, R"(
        local text, count = "", 0
        for i = 1, 1000000 do
            text = text .. "x"
            if #text == 10 then count = count + 1 text = "" end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), text = main.Local(kTextType), count = main.Local(kIntType);
               main.Body({Count(1'000'000, i,
                                {Set(text, text + "x"),
                                 If(Cmd("取文本长度", text) == 10, {Set(count, count + 1), Set(text, "")})}),
                          Return(count)});
           });
}

void MiddlesOfALongText() {
    // The last piece of three starts at 999,998, hence the turns. "cde" occurs once in each ten
    // characters and never across a seam, where "j" meets "a".
    Beside({"取文本中间 over 1,000,000 characters", 999'998, 100'000, 1}, R"(
        local text, count = string.rep("abcdefghij", 100000), 0
        for i = 1, #text - 2 do
            if text:sub(i, i + 2) == "cde" then count = count + 1 end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr text = main.Local(kTextType), i = main.Local(kIntType), count = main.Local(kIntType);
               // The command takes a start and a length, where Lua's sub takes a start and an end:
               // i, 3 and i, i + 2 name the same piece.
               main.Body({Set(text, Cmd("取重复文本", 100'000, "abcdefghij")),
                          For(1, Cmd("取文本长度", text) - 2, 1, i,
                              If(Cmd("取文本中间", text, i, 3) == "cde", Set(count, count + 1))),
                          Return(count)});
           });
}

void MembersOfARecord() {
    // After turn i, x is 0.5 * i, so y grows by i and ends at 500,000,500,000. Divided by
    // 1,000,000 that is 500,000.5, which must come out as 500,000.
    Beside({"double members of a record, 1,000,000 turns", 1'000'000, 500'000, 1}, R"(
        local p = {x = 0.0, y = 0.0}
        for i = 1, 1000000 do p.x = p.x + 0.5 p.y = p.y + p.x * 2 end
        return math.floor(p.y / 1000000))",
           [&](Program& program) {
               RecordType& point = program.AddRecordType();
               const Id x = point.Member(kDoubleType), y = point.Member(kDoubleType);
               Sub& main = program.Main();
               const Expr p = main.Local(point.type), i = main.Local(kIntType), result = main.Local(kIntType);
               // x has to be set before y, which reads the new x; the other order would give a
               // smaller sum.
               main.Body({Count(1'000'000, i,
                                {Set(p.Member(x), p.Member(x) + 0.5), Set(p.Member(y), p.Member(y) + p.Member(x) * 2)}),
                          Set(result, p.Member(y) / 1'000'000), Return(result)});
           });
}

void ComparingTexts() {
    // Index 2 comes up when i % 4 is 1, in a quarter of the turns. "pearl" begins with all of
    // "pear", so a comparison that stopped at the shorter text would count it too and give
    // 500,000.
    Beside({"comparing texts, 1,000,000 turns", 1'000'000, 250'000, 1}, R"(
        local words, count = {"apple", "pear", "plum", "pearl"}, 0
        for i = 1, 1000000 do
            if words[i % 4 + 1] == "pear" then count = count + 1 end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr words = main.Local(kTextType, {4}), i = main.Local(kIntType), count = main.Local(kIntType);
               main.Body({Set(words[1], "apple"), Set(words[2], "pear"), Set(words[3], "plum"), Set(words[4], "pearl"),
                          Count(1'000'000, i, If(words[i % 4 + 1] == "pear", Set(count, count + 1))), Return(count)});
           });
}

// The array starts empty and stands between two large globals that the loop leaves alone. The
// member count that the program returns shows that every append took effect.
double TimeOfAppending(TypeCode type, const Expr& member, int count) {
    Program program;
    program.Global(kIntType, {1'000'000});
    const Expr array = program.Global(type, {0});
    program.Global(kTextType, {10'000});
    program.Main().Body({Repeat(count, Cmd("加入成员", array, member)), Return(Cmd("取数组成员数", array))});
    return TimeOf(program, count);
}

double TimeOfLooking(std::uint32_t size) {
    Program program;
    const Expr texts = program.Global(kTextType, {size});
    Sub& look = program.AddSub(kIntType);
    const Expr array = look.Param(kTextType, kArray);
    // Reads element 5, so `size` must be at least 5.
    look.Body({Set(look.Local(kTextType), array[5]), Return(Cmd("取数组成员数", array))});
    // The last call returns the array's size as the exit value, which TimeOf checks. Copying the
    // texts on each of the 50,000 calls would make the time grow with the size, which the row's
    // target of 1.3 does not allow.
    program.Main().Body({Repeat(50'000, look(texts)), Return(look(texts))});
    return TimeOf(program, size);
}

// What every run pays around its program, beside the least of it: the hidden window that a run makes and ends.
void ARunThatReturnsAtOnce() {
    constexpr char kWork[] = "a run that returns at once";
    constexpr int kRuns = 21;
    // Report would drop the row as well, but only after all the runs had been made.
    if (!Chosen(kWork)) return;
    Program program;
    program.libraries.pop_back();  // the core library alone
    program.Main().Body({Return(1)});
    const Bytes image = program.Image();
    const double run = MedianTime(
        [&] {
            if (RunImage(image.data(), image.size()).exitValue != 1) throw std::logic_error("a wrong result");
        },
        kRuns);
    // The class is registered once, outside the measured time, so that the peer pays only for
    // making and ending a window.
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = GetModuleHandleA(nullptr);
    description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    description.lpszClassName = "bench:bare";
    RegisterClassA(&description);
    const double window = MedianTime(
        [&] {
            // Without WS_VISIBLE the window never shows, like the hidden one of a run.
            DestroyWindow(CreateWindowExA(WS_EX_TOOLWINDOW, description.lpszClassName, "", 0, 0, 0, 0, 0, nullptr,
                                          nullptr, description.hInstance, nullptr));
        },
        kRuns);
    Report(kWork, run, "a window made and ended", window, 2);
}

const Benchmark kInterpreter{"interpreter", [] {
                                 CountedLoop();
                                 DoublesUnderACondition();
                                 Fibonacci();
                                 CallsWithThreeArguments();
                                 Euclid();
                                 LengthsOfNumbers();
                                 ArrayOfDoubles();
                                 JoiningShortTexts();
                                 MiddlesOfALongText();
                                 MembersOfARecord();
                                 ComparingTexts();
                                 Sieve();
                                 if (Profiling()) return;  // only the rows beside Lua are counted
                                 ARunThatReturnsAtOnce();
                                 // Four times the appends should take about four times as long, so
                                 // 5 leaves a little room. Copying the whole array at each append
                                 // would bring the ratio near 16.
                                 Report("加入成员, 80,000 integers", TimeOfAppending(kIntType, 5, 80'000), "20,000",
                                        TimeOfAppending(kIntType, 5, 20'000), 5);
                                 Report("加入成员, 80,000 texts", TimeOfAppending(kTextType, "text", 80'000), "20,000",
                                        TimeOfAppending(kTextType, "text", 20'000), 5);
                                 Report("passing, indexing and counting 100,000 texts", TimeOfLooking(100'000),
                                        "10 texts", TimeOfLooking(10), 1.3);
                             }};

}  // namespace
}  // namespace corl::bench
