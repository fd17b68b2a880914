// The interpreter's rows again, as other programs write them: other names, constants and types, globals, parameters
// by reference, members and elements as operands, nested and while loops, 否则, and other text commands of the same
// kind. Each is timed beside a Lua 5.4 script that does the same work; a row far slower than the row it varies shows a
// statement that left the fast road.
#include "bench.h"
#include "beside.h"

namespace corl::bench {
namespace {

using namespace test;

// In a row here the second figure counts the passes of the loop and the third is the value that
// both programs return. The Lua script and the built program must do the same work, so a change to
// one of them has to be made to the other, and to those two figures.
void CountedLoops() {
    {
        // From 1 to 5,999,999 by 2 makes 3,000,000 passes. The first 500 of them, up to k = 999,
        // add one to sum, and each later pass overwrites it, so the result comes from the last k
        // alone: 5,999,999 * 2 - 5 = 11,999,993.
        Beside(
            {"counted loop: globals, For by 2, 否则", 3'000'000, 11'999'993, 1}, R"(
            local sum = 0
            for k = 1, 5999999, 2 do if k < 1000 then sum = sum + 1 else sum = k * 2 - 5 end end
            return sum)",
            [&](Program& program) {
                // These are handles to variables of the program being built, not numbers: the
                // operators on them describe calculations that the built program carries out when
                // it runs. Sum has no starting value set, so the program relies on variables that
                // start at zero.
                const Expr k = program.Global(kIntType), sum = program.Global(kIntType);
                program.Main().Body(
                    {For(1, 5'999'999, 2, k, IfElse(k < 1000, Set(sum, sum + 1), Set(sum, k * 2 - 5))), Return(sum)});
            });
    }
    {
        // The last pass has n = 3,000,000 and leaves 3,000,000 * 3 + 7 = 9,000,007. The passes
        // with n up to 5 leave total alone, which keeps a condition in the loop that nearly every
        // pass meets.
        Beside({"counted loop: a while loop, a long", 3'000'000, 9'000'007, 1}, R"(
            local n, total = 0, 0
            while n < 3000000 do n = n + 1 if n > 5 then total = n * 3 + 7 end end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   // Total is a long while the program returns an int, so the long is first moved
                   // into `result`; that single conversion after the loop costs nothing that the
                   // timing could show.
                   const Expr n = main.Local(kIntType), total = main.Local(kLongType), result = main.Local(kIntType);
                   main.Body({While(n < 3'000'000, {Set(n, n + 1), If(n > 5, Set(total, n * 3 + 7))}),
                              Set(result, total), Return(result)});
               });
    }
    {
        // The inner loop runs 2000 times for each of 1500 rows, which makes the 3,000,000 passes.
        // The last assignment happens at row 1500 and column 2000, where 1500 + 2000 * 2 = 5500.
        Beside({"counted loop: nested, a short", 3'000'000, 5500, 1}, R"(
            local last = 0
            for row = 1, 1500 do for column = 1, 2000 do if column > row then last = row + column * 2 end end end
            return last)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   // The column is the short of the row's name. It counts to 2000, well inside the
                   // 32,767 that a short holds, and is compared with and added to ints.
                   const Expr row = main.Local(kIntType), column = main.Local(kShortType), last = main.Local(kIntType);
                   main.Body({Count(1500, row, Count(2000, column, If(column > row, Set(last, row + column * 2)))),
                              Return(last)});
               });
    }
    {
        // Below 2,000,000 there are 666,666 multiples of 3 and 399,999 of 5, and 133,333 are
        // multiples of both, so sum ends at 666,666 + 399,999 - 133,333 = 933,332. The other
        // passes count into odd, which is not returned but gives the second branch equal work.
        Beside({"counted loop: 或者 and 并且 in the condition", 3'000'000, 933'332, 1}, R"(
            local sum, odd = 0, 0
            for n = 1, 3000000 do
                if (n % 3 == 0 or n % 5 == 0) and n < 2000000 then sum = sum + 1 else odd = odd + 1 end
            end
            return sum)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr n = main.Local(kIntType), sum = main.Local(kIntType), odd = main.Local(kIntType);
                   main.Body({Count(3'000'000, n,
                                    IfElse((n % 3 == 0 || n % 5 == 0) && n < 2'000'000, Set(sum, sum + 1),
                                           Set(odd, odd + 1))),
                              Return(sum)});
               });
    }
    {
        // The loop may leave only at a multiple of 7 that has reached 3,000,000. The first is 7 *
        // 428,572 = 3,000,004, which gives both the number of passes and the number of hits.
        Beside({"counted loop: 到循环尾 and 跳出循环 in a while loop", 3'000'004, 428'572, 1}, R"(
            local i, hits = 0, 0
            while true do
                i = i + 1
                if i % 7 == 0 then
                    hits = hits + 1
                    if i >= 3000000 then break end
                end
            end
            return hits)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), hits = main.Local(kIntType);
                   // 到循环尾 skips the rest of the pass when i is no multiple of 7, so the increment
                   // has to stand before it; after it, i would stop growing and the loop would not
                   // end. The script writes the same flow with a nested condition.
                   main.Body({While(true, {Set(i, i + 1), If(i % 7 != 0, Cmd("到循环尾")), Set(hits, hits + 1),
                                           If(i >= 3'000'000, Cmd("跳出循环"))}),
                              Return(hits)});
               });
    }
}

// Sums of doubles in which a condition picks what is added. The steps are multiples of a quarter,
// which binary doubles hold exactly at these sizes, so the results do not depend on rounding and
// can be compared as whole numbers.
void DoublesUnderConditions() {
    {
        // A quarter of the days, 750,000, add 2.25 each and the other 2,250,000 take 0.5 away:
        // 1,687,500 - 1,125,000 = 562,500.
        Beside({"doubles: globals, a remainder, 否则", 3'000'000, 562'500, 1}, R"(
            local balance = 0.0
            for day = 1, 3000000 do
                if day % 4 == 0 then balance = balance + 2.25 else balance = balance - 0.5 end
            end
            return math.floor(balance))",
               [&](Program& program) {
                   const Expr balance = program.Global(kDoubleType), day = program.Global(kIntType),
                              result = program.Global(kIntType);
                   // The balance is a double and is moved into the int `result` before it is
                   // returned, where the script uses math.floor. The value is whole here, so both
                   // ways of making an int agree.
                   program.Main().Body(
                       {Count(3'000'000, day,
                              IfElse(day % 4 == 0, Set(balance, balance + 2.25), Set(balance, balance - 0.5))),
                        Set(result, balance), Return(result)});
               });
    }
    {
        // The first 8 passes add nothing, so 2,999,992 additions of 1.25 make 3,749,990.
        Beside({"doubles: a while loop, a double variable added", 3'000'000, 3'749'990, 1}, R"(
            local i, sum, rate = 0, 0.0, 1.25
            while i < 3000000 do i = i + 1 if i >= 9 then sum = sum + rate end end
            return math.floor(sum))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), sum = main.Local(kDoubleType), rate = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The added amount lies in a variable instead of standing in the sum as a
                   // constant, which is the point of the row; it has to be set before the loop, or
                   // the sum would stay at zero.
                   main.Body({Set(rate, 1.25), While(i < 3'000'000, {Set(i, i + 1), If(i >= 9, Set(sum, sum + rate))}),
                              Set(result, sum), Return(result)});
               });
    }
    {
        // Passes 6 to 3,000,000 add 1.5 each: 2,999,995 * 1.5 = 4,499,992.5, and the cut to an int
        // gives 4,499,992.
        Beside({"doubles: a parameter by reference", 3'000'000, 4'499'992, 1}, R"(
            local function accumulate(total, turns)
                for i = 1, turns do if i > 5 then total = total + 1.5 end end
                return total
            end
            return math.floor(accumulate(0.0, 3000000)))",
               [&](Program& program) {
                   Sub& accumulate = program.AddSub();
                   const Expr total = accumulate.Param(kDoubleType, kByRef), turns = accumulate.Param(kIntType),
                              i = accumulate.Local(kIntType);
                   // Total refers to the caller's sum, so every addition goes through the
                   // reference and nothing is returned. Lua has no such parameters, so its
                   // function works on a copy and hands back the final value.
                   accumulate.Body({Count(turns, i, If(i > 5, Set(total, total + 1.5)))});
                   Sub& main = program.Main();
                   const Expr sum = main.Local(kDoubleType), result = main.Local(kIntType);
                   // The sum is given to the subroutine without being set first, so the expected
                   // result relies on a local that starts at zero. It must be read into `result`
                   // after the call.
                   main.Body({accumulate(sum, 3'000'000), Set(result, sum), Return(result)});
               });
    }
}

// One float accumulated and set back by a condition, so that the loop both adds to it and compares
// it with an int on every pass.
void FloatsUnderACondition() {
    // Steps of 0.5 reach 100 after 200 passes, exactly, since a float holds halves of this size
    // without rounding. 3,000,000 / 200 = 15,000 fills, and the last one falls on the last pass.
    Beside({"doubles: a float, reset under a condition", 3'000'000, 15'000, 1}, R"(
        local level, fills = 0.0, 0
        for i = 1, 3000000 do
            level = level + 0.5
            if level >= 100 then fills = fills + 1 level = 0 end
        end
        return fills)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), level = main.Local(kFloatType), fills = main.Local(kIntType);
               // The level is set back to zero instead of being lowered by 100. Because it meets
               // the bound exactly, both would give the same count.
               main.Body({Count(3'000'000, i,
                                {Set(level, level + 0.5), If(level >= 100, {Set(fills, fills + 1), Set(level, 0)})}),
                          Return(fills)});
           });
}

// Subroutines that call themselves. The second figure of these rows counts the calls rather than
// the passes of a loop, since almost all of the time goes into calls, parameters and returns.
void Recursions() {
    {
        // fib(27) is 196,418. A call for n of 2 or more makes two further ones, and the total for
        // n is 2 * fib(n + 1) - 1, so 2 * 317,811 - 1 = 635,621 calls.
        Beside({"recursion: Fibonacci on doubles, 否则", 635'621, 196'418, 1}, R"(
            local function fib(x) if x < 2 then return x else return fib(x - 1) + fib(x - 2) end end
            return math.floor(fib(27.0)))",
               [&](Program& program) {
                   Sub& fib = program.AddSub(kDoubleType);
                   const Expr x = fib.Param(kDoubleType), result = program.Main().Local(kIntType);
                   // Both the parameter and the result are doubles, while the constants 2 and 1
                   // and the starting 27 are whole numbers that have to be widened.
                   fib.Body({IfElse(x < 2, Return(x), Return(fib(x - 1) + fib(x - 2)))});
                   program.Main().Body({Set(result, fib(27)), Return(result)});
               });
    }
    {
        // The same recursion and the same number of calls as in the row before, but on longs and
        // with each partial result kept in a local.
        Beside({"recursion: Fibonacci on longs through locals", 635'621, 196'418, 1}, R"(
            local function fib(n)
                if n <= 1 then return n end
                local a = fib(n - 1)
                local b = fib(n - 2)
                return a + b
            end
            return fib(27))",
               [&](Program& program) {
                   Sub& fib = program.AddSub(kLongType);
                   const Expr n = fib.Param(kLongType), a = fib.Local(kLongType), b = fib.Local(kLongType);
                   // The value in `a` has to survive the second call, so each running call needs
                   // its own `a` and `b`; locals shared between calls would spoil the sum. The
                   // test n <= 1 returns 0 or 1 for the two ends.
                   fib.Body({If(n <= 1, Return(n)), Set(a, fib(n - 1)), Set(b, fib(n - 2)), Return(a + b)});
                   const Expr result = program.Main().Local(kIntType);
                   program.Main().Body({Set(result, fib(27)), Return(result)});
               });
    }
    {
        // A call that does not return z at once makes four more: three for the arguments and one
        // with their results. The number of calls is therefore one more than a multiple of four,
        // as 905,685 is. For tak(1, 0, 0) the three inner calls give 0, 1 and 0, and tak(0, 1, 0)
        // returns 0, five calls in all.
        Beside({"recursion: Takeuchi's function", 905'685, 9, 1}, R"(
            local function tak(x, y, z)
                if y < x then return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y)) end
                return z
            end
            return tak(22, 16, 8))",
               [&](Program& program) {
                   Sub& tak = program.AddSub(kIntType);
                   const Expr x = tak.Param(kIntType), y = tak.Param(kIntType), z = tak.Param(kIntType);
                   // The arguments rotate: x, y and z change places in the three inner calls.
                   // Swapping two of them would still end but return another value or take another
                   // number of calls.
                   tak.Body({If(y < x, Return(tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y)))), Return(z)});
                   const Expr result = program.Main().Local(kIntType);
                   program.Main().Body({Set(result, tak(22, 16, 8)), Return(result)});
               });
    }
}

// Loops around one small subroutine, so that the cost of passing arguments of several types and of
// taking back a result outweighs the calculation inside.
void CallsWithArguments() {
    {
        // The remainders 1, 2 and 0 add up to 3 in every three passes, 1,000,000 over the whole
        // loop, and the weight of 0.5 halves that to 500,000.
        Beside({"calls: three doubles", 1'000'000, 500'000, 1}, R"(
            local function mix(base, count, weight) return base + count * weight end
            local sum = 0.0
            for i = 1, 1000000 do sum = mix(sum, i % 3, 0.5) end
            return math.floor(sum))",
               [&](Program& program) {
                   Sub& mix = program.AddSub(kDoubleType);
                   const Expr base = mix.Param(kDoubleType), count = mix.Param(kDoubleType),
                              weight = mix.Param(kDoubleType);
                   mix.Body({Return(base + count * weight)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), sum = main.Local(kDoubleType), result = main.Local(kIntType);
                   // The remainder is an int and the parameter a double, so it is widened for each
                   // call. The sum goes in as `base` and comes back as the result.
                   main.Body({Count(1'000'000, i, Set(sum, mix(sum, i % 3, 0.5))), Set(result, sum), Return(result)});
               });
    }
    {
        // Each call adds i and takes i - 1 away, so it raises the total by exactly one, whatever i
        // is, and a million calls give 1,000,000.
        Beside({"calls: one parameter by reference, no result", 1'000'000, 1'000'000, 1}, R"(
            local function add(total, plus, minus) return total + plus - minus end
            local total = 0
            for i = 1, 1000000 do total = add(total, i, i - 1) end
            return total)",
               [&](Program& program) {
                   Sub& add = program.AddSub();
                   const Expr total = add.Param(kIntType, kByRef), plus = add.Param(kIntType),
                              minus = add.Param(kIntType);
                   // The call changes the caller's variable through the reference and gives no
                   // result, while the Lua function returns the new total and the loop stores it.
                   add.Body({Set(total, total + plus - minus)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total2 = main.Local(kIntType);
                   main.Body({Count(1'000'000, i, add(total2, i, i - 1)), Return(total2)});
               });
    }
    {
        // pick(2, i, i + 1) is 2 + i - (i + 1) = 1, so the total counts the calls.
        Beside({"calls: short, int and long, a call in a sum", 1'000'000, 1'000'000, 1}, R"(
            local function pick(small, from, to) return small + from - to end
            local total = 0
            for i = 1, 1000000 do total = total + pick(2, i, i + 1) end
            return total)",
               [&](Program& program) {
                   Sub& pick = program.AddSub(kIntType);
                   // The three arguments meet parameters of three widths, and the long makes the
                   // sum inside a long, which is cut to the subroutine's int result. The call then
                   // stands inside another sum instead of being stored alone.
                   const Expr small = pick.Param(kShortType), from = pick.Param(kIntType), to = pick.Param(kLongType);
                   pick.Body({Return(small + from - to)});
                   const Expr i = program.Global(kIntType), total = program.Global(kIntType);
                   program.Main().Body({Count(1'000'000, i, Set(total, total + pick(2, i, i + 1))), Return(total)});
               });
    }
}

// The greatest common divisor of 360,360 with each number from 1 to 300,000, found by three shapes
// of the same algorithm. The three results are equal, and the second figures differ only by the
// rounds that each shape needs more or less.
void Euclids() {
    {
        // With i first, the opening round only swaps the two, because i is smaller than 360,360.
        // For i = 7 the rounds turn (7, 360360) into (360360, 7) and then into (7, 0), two rounds.
        // Over all i that makes 3,164,022 rounds.
        Beside(
            {"Euclid: longs, the loop inside the counting loop", 3'164'022, 21'252'716, 1}, R"(
            local total = 0
            for i = 1, 300000 do
                local a, b = i, 360360
                while b ~= 0 do local rest = a % b a = b b = rest end
                total = total + a
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr i = main.Local(kIntType), a = main.Local(kLongType), b = main.Local(kLongType),
                           rest = main.Local(kLongType), total = main.Local(kLongType), result = main.Local(kIntType);
                // The remainder must be taken into `rest` before `a` is overwritten, and `b` takes
                // it last; in another order the next round would divide the wrong pair.
                main.Body({Count(300'000, i,
                                 {Set(a, i), Set(b, 360'360),
                                  While(b != 0, {Set(rest, a % b), Set(a, b), Set(b, rest)}), Set(total, total + a)}),
                           Set(result, total), Return(result)});
            });
    }
    {
        // The larger number comes first, so the swapping round falls away: one round fewer for
        // each of 300,000 starts, 3,164,022 - 300,000 = 2,864,022. For i = 7 a single round is
        // enough.
        Beside({"Euclid: a do loop, globals", 2'864'022, 21'252'716, 1}, R"(
            local function gcd(x, y)
                repeat local r = x % y x = y y = r until y == 0
                return x
            end
            local total = 0
            for i = 1, 300000 do total = total + gcd(360360, i) end
            return total)",
               [&](Program& program) {
                   Sub& gcd = program.AddSub(kIntType);
                   const Expr x = gcd.Param(kIntType), y = gcd.Param(kIntType), r = gcd.Local(kIntType);
                   // The loop divides before it tests, so y must not be zero on entry. The calls
                   // give it i, which starts at 1.
                   gcd.Body({DoWhile({Set(r, x % y), Set(x, y), Set(y, r)}, y != 0), Return(x)});
                   const Expr i = program.Global(kIntType), total = program.Global(kIntType);
                   program.Main().Body({Count(300'000, i, Set(total, total + gcd(360'360, i))), Return(total)});
               });
    }
    {
        // Here calls are counted, and each start needs one call more than the loop has rounds, the
        // one that finds b at zero and returns: 3,164,022 + 300,000 = 3,464,022. For i = 7 there
        // are three calls.
        Beside({"Euclid: recursive", 3'464'022, 21'252'716, 1}, R"(
            local function gcd(a, b) if b == 0 then return a end return gcd(b, a % b) end
            local total = 0
            for i = 1, 300000 do total = total + gcd(i, 360360) end
            return total)",
               [&](Program& program) {
                   Sub& gcd = program.AddSub(kIntType);
                   const Expr a = gcd.Param(kIntType), b = gcd.Param(kIntType);
                   gcd.Body({If(b == 0, Return(a)), Return(gcd(b, a % b))});
                   const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
                   program.Main().Body({Count(300'000, i, Set(total, total + gcd(i, 360'360))), Return(total)});
               });
    }
}

// Numbers turned into texts that are used at once, to be measured, cut or searched. The time goes
// mostly into 到文本 and into the short texts that it makes.
void TextsOfNumbers() {
    {
        // The numbers 1 to 1,000,000 have 5,888,896 digits together, and the added half puts ".5"
        // behind each: 5,888,896 + 2,000,000 = 7,888,896. The expected value holds only if the
        // doubles are written in their shortest form.
        Beside({"到文本 of doubles", 1'000'000, 7'888'896, 1},
               "local total = 0 for i = 1, 1000000 do total = total + #tostring(i + 0.5) end return total",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kIntType);
                   main.Body({Count(1'000'000, i, Set(total, total + Cmd("取文本长度", Cmd("到文本", i + 0.5)))),
                              Return(total)});
               });
    }
    {
        // One number in ten ends in 7, which makes 100,000. Those that begin with 12 are 1 of two
        // digits, then 10, 100, 1000 and 10,000 of the longer lengths, 11,111 in all, so the two
        // counts add up to 111,111.
        Beside({"到文本 into a variable, 取文本右边 and 取文本左边", 1'000'000, 111'111, 1}, R"(
            local sevens, twelves = 0, 0
            for i = 1, 1000000 do
                local digits = tostring(i)
                if digits:sub(-1) == "7" then sevens = sevens + 1 end
                if digits:sub(1, 2) == "12" then twelves = twelves + 1 end
            end
            return sevens + twelves)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), digits = main.Local(kTextType), sevens = main.Local(kIntType),
                              twelves = main.Local(kIntType), result = main.Local(kIntType);
                   // The text is made once and stored, and both cuts read the variable. One-digit
                   // numbers are shorter than the two characters asked for from the left, and
                   // simply do not equal "12".
                   main.Body({Count(1'000'000, i,
                                    {Set(digits, Cmd("到文本", i)),
                                     If(Cmd("取文本右边", digits, 1) == "7", Set(sevens, sevens + 1)),
                                     If(Cmd("取文本左边", digits, 2) == "12", Set(twelves, twelves + 1))}),
                              Set(result, sevens + twelves), Return(result)});
               });
    }
    {
        // Of the six-digit strings from 000000 to 999999, 954,261 have no two nines side by side,
        // which leaves 45,739 that do. Leading zeros make no difference to that, and 1,000,000
        // itself has no nine.
        Beside({"寻找文本 in 到文本", 1'000'000, 45'739, 1}, R"(
            local count = 0
            for i = 1, 1000000 do if string.find(tostring(i), "99", 1, true) then count = count + 1 end end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), count = main.Local(kIntType);
                   // A match is a position above zero. The start is left out and the last argument
                   // is false, and the digits have no letters for which case could matter.
                   main.Body(
                       {Count(1'000'000, i,
                              If(Cmd("寻找文本", Cmd("到文本", i), "99", Omitted(), false) > 0, Set(count, count + 1))),
                        Return(count)});
               });
    }
}

// Arrays filled in one loop and read in another, so the second figure is twice the number of
// elements. Indexes start at 1 and the largest one used equals the size that was declared.
void ArraysOfNumbers() {
    constexpr int kSize = 1'000'000;
    {
        // Each thousand elements hold the remainders 0 to 999, which sum to 499,500, and a
        // thousand such runs make 499,500,000, well within an int.
        Beside({"arrays: global ints, summed in a while loop", 2 * kSize, 499'500'000, 1}, R"(
            local values, sum = {}, 0
            for k = 1, 1000000 do values[k] = k % 1000 end
            local k = 1000000
            while k > 0 do sum = sum + values[k] k = k - 1 end
            return sum)",
               [&](Program& program) {
                   const Expr values = program.Global(kIntType, {kSize}), k = program.Global(kIntType),
                              sum = program.Global(kIntType);
                   // The same k serves both loops. It is set to the last index before the second
                   // one and lowered after the element is read, so the reads run from 1,000,000
                   // down to 1 and index 0 is not touched.
                   program.Main().Body({For(1, kSize, 1, k, Set(values[k], k % 1000)), Set(k, kSize),
                                        While(k > 0, {Set(sum, sum + values[k]), Set(k, k - 1)}), Return(sum)});
               });
    }
    {
        // Half of the sum 1 to 1,000,000 is 250,000,250,000, far more than an int holds, so it is
        // divided by 1000 before it goes into `result`: 250,000,250.
        Beside({"arrays: doubles as parameters", 2 * kSize, 250'000'250, 1}, R"(
            local function fill(into) for at = 1, 1000000 do into[at] = at * 0.5 end end
            local function total(from)
                local sum = 0.0
                for n = 1, 1000000 do sum = sum + from[n] end
                return sum
            end
            local values = {}
            fill(values)
            return math.floor(total(values) / 1000))",
               [&](Program& program) {
                   Sub& fill = program.AddSub();
                   const Expr into = fill.Param(kDoubleType, kByRef | kArray), at = fill.Local(kIntType);
                   // Fill needs its array by reference, since the values it stores are read later
                   // by the other subroutine. Total only reads its array, and its parameter lacks
                   // that flag.
                   fill.Body({Count(kSize, at, Set(into[at], at * 0.5))});
                   Sub& total = program.AddSub(kDoubleType);
                   const Expr from = total.Param(kDoubleType, kArray), n = total.Local(kIntType),
                              sum = total.Local(kDoubleType);
                   total.Body({Count(kSize, n, Set(sum, sum + from[n])), Return(sum)});
                   Sub& main = program.Main();
                   const Expr values = main.Local(kDoubleType, {kSize}), result = main.Local(kIntType);
                   main.Body({fill(values), Set(result, total(values) / 1000), Return(result)});
               });
    }
    {
        // The rows contribute 1000 * 500,500 and the halved columns half as much: 500,500,000 +
        // 250,250,000 = 750,750,000.
        Beside({"arrays: two dimensions, nested loops", 2 * kSize, 750'750'000, 1}, R"(
            local grid, sum = {}, 0.0
            for row = 1, 1000 do
                local line = {}
                grid[row] = line
                for column = 1, 1000 do line[column] = row + column * 0.5 end
            end
            for row = 1, 1000 do for column = 1, 1000 do sum = sum + grid[row][column] end end
            return math.floor(sum))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr grid = main.Local(kDoubleType, {1000, 1000}), row = main.Local(kIntType),
                              column = main.Local(kIntType), sum = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The first pair of loops stores and the second only reads, in the same order.
                   // Both indexes change in the program, so an element's place has to be worked
                   // out anew on each pass.
                   main.Body({Count(1000, row, Count(1000, column, Set(grid[row][column], row + column * 0.5))),
                              Count(1000, row, Count(1000, column, Set(sum, sum + grid[row][column]))),
                              Set(result, sum), Return(result)});
               });
    }
}

// A million elements filled with k % `modulus` and summed, with elements and sum of the types given.
void FillAndSum(const Row& row, TypeCode element, TypeCode total, int modulus) {
    // Only the modulus differs between the scripts, so it is written into the text. The string has
    // to stay alive until Beside returns, because just the address of its characters is handed
    // over.
    const std::string script =
        "local values, sum = {}, 0\n"
        "for k = 1, 1000000 do values[k] = k % " +
        std::to_string(modulus) +
        " end\n"
        "for k = 1, 1000000 do sum = sum + values[k] end\n"
        "return sum";
    Beside(row, script.c_str(), [&](Program& program) {
        Sub& main = program.Main();
        const Expr values = main.Local(element, {1'000'000}), k = main.Local(kIntType), sum = main.Local(total),
                   result = main.Local(kIntType);
        // The modulus has to suit the element type: the remainders reach modulus - 1, and a value
        // too large for an element would not come back as the script's does. The sum goes through
        // the int `result`, so it must fit an int even when `total` is wider.
        main.Body({Count(1'000'000, k, Set(values[k], k % modulus)), Count(1'000'000, k, Set(sum, sum + values[k])),
                   Set(result, sum), Return(result)});
    });
}

// Both the elements and the sum are longs. The expected value is 1000 runs of 0 to 999, 1000 *
// 499,500 = 499,500,000, the same as for the global ints, which lets the two rows be compared
// directly.
void LongArray() { FillAndSum({"arrays: longs", 2'000'000, 499'500'000, 1}, kLongType, kLongType, 1000); }

// Texts that grow by a short piece on each pass and are emptied at a bound, which keeps them
// small. The rows differ in where the growing text lies: in a global, in an element of an array or
// in a member of a record.
void Joinings() {
    {
        // Ten joinings of two characters reach the bound of 20, so the text is emptied every tenth
        // pass and the count ends at 1,000,000 / 10 = 100,000.
        Beside({"joining: two characters onto a global", 1'000'000, 100'000, 1}, R"(
            local line, count = "", 0
            for i = 1, 1000000 do
                line = line .. "ab"
                if #line >= 20 then count = count + 1 line = "" end
            end
            return count)",
               [&](Program& program) {
                   const Expr line = program.Global(kTextType), i = program.Global(kIntType),
                              count = program.Global(kIntType);
                   // The length is tested after the joining, in the same pass. The text starts
                   // empty without being set, as the script does explicitly.
                   program.Main().Body({Count(1'000'000, i,
                                              {Set(line, line + "ab"), If(Cmd("取文本长度", line) >= 20,
                                                                          {Set(count, count + 1), Set(line, "")})}),
                                        Return(count)});
               });
    }
    {
        // One character is added at a time and the bound is 10, so again every tenth pass empties
        // the text. The test asks for exactly 10, which works because the length grows by one and
        // cannot jump over it.
        Beside({"joining: onto an element", 1'000'000, 100'000, 1}, R"(
            local parts, count = {"", "", "", ""}, 0
            for i = 1, 1000000 do
                parts[3] = parts[3] .. "x"
                if #parts[3] == 10 then count = count + 1 parts[3] = "" end
            end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr parts = main.Local(kTextType, {4}), i = main.Local(kIntType),
                              count = main.Local(kIntType);
                   // The index is the constant 3, and the other three elements stay empty. The
                   // element is read, joined and stored back in the same place.
                   main.Body({Count(1'000'000, i,
                                    {Set(parts[3], parts[3] + "x"), If(Cmd("取文本长度", parts[3]) == 10,
                                                                       {Set(count, count + 1), Set(parts[3], "")})}),
                              Return(count)});
               });
    }
    {
        // The count is the same as for an element, 100,000, but the added piece comes from a
        // variable, so neither side of the joining is a constant.
        Beside({"joining: a variable onto a member", 1'000'000, 100'000, 1}, R"(
            local who, piece, count = {name = ""}, "y", 0
            for i = 1, 1000000 do
                who.name = who.name .. piece
                if #who.name == 10 then count = count + 1 who.name = "" end
            end
            return count)",
               [&](Program& program) {
                   RecordType& person = program.AddRecordType();
                   const Id name = person.Member(kTextType);
                   Sub& main = program.Main();
                   const Expr who = main.Local(person.type), piece = main.Local(kTextType), i = main.Local(kIntType),
                              count = main.Local(kIntType);
                   // The piece must be set ahead of the loop. If it stayed empty, the name would
                   // not grow and the count would remain zero.
                   main.Body({Set(piece, "y"),
                              Count(1'000'000, i,
                                    {Set(who.Member(name), who.Member(name) + piece),
                                     If(Cmd("取文本长度", who.Member(name)) == 10,
                                        {Set(count, count + 1), Set(who.Member(name), "")})}),
                              Return(count)});
               });
    }
}

// Commands that look into a text of a million characters, or into short elements. On the long text
// a copy of the whole for each call would make the time grow with its size, although each call
// needs just a few characters.
void LongTexts() {
    {
        // The text repeats ten letters 100,000 times and "de" occurs once in each ten, so 100,000
        // of the cuts match.
        Beside({"取文本中间 of two, against a variable", 999'999, 100'000, 1}, R"(
            local text, key, count = string.rep("abcdefghij", 100000), "de", 0
            for at = 1, #text - 1 do if text:sub(at, at + 1) == key then count = count + 1 end end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr text = main.Local(kTextType), key = main.Local(kTextType), at = main.Local(kIntType),
                              count = main.Local(kIntType);
                   // The loop stops one before the length, at 999,999, so that the last cut still
                   // has two characters to take. Its bound is itself a calculation on the measured
                   // length.
                   main.Body({Set(text, Cmd("取重复文本", 100'000, "abcdefghij")), Set(key, "de"),
                              For(1, Cmd("取文本长度", text) - 1, 1, at,
                                  If(Cmd("取文本中间", text, at, 2) == key, Set(count, count + 1))),
                              Return(count)});
               });
    }
    {
        // Each copy of the ten letters holds "cde" once, so there are 100,000 matches and as many
        // searches that succeed, followed by one that finds nothing and ends the loop.
        Beside(
            {"寻找文本 through a long text", 100'000, 100'000, 1}, R"(
            local text, count = string.rep("abcdefghij", 100000), 0
            local at = string.find(text, "cde", 1, true)
            while at do count = count + 1 at = string.find(text, "cde", at + 1, true) end
            return count)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr text = main.Local(kTextType), at = main.Local(kIntType), count = main.Local(kIntType);
                // The next search starts one character behind the last match. Starting at the
                // match itself would find it again and the loop would not end. Each search covers
                // about ten characters, so the whole loop passes over the text once.
                main.Body({Set(text, Cmd("取重复文本", 100'000, "abcdefghij")),
                           Set(at, Cmd("寻找文本", text, "cde", Omitted(), false)),
                           While(at > 0, {Set(count, count + 1), Set(at, Cmd("寻找文本", text, "cde", at + 1, false))}),
                           Return(count)});
            });
    }
    {
        // The last three letters of the four words are "ple", "ear", "lum" and "arl". Only "pear"
        // fits, which every fourth pass picks: 250,000.
        Beside(
            {"取文本右边 of elements", 1'000'000, 250'000, 1}, R"(
            local words, count = {"apple", "pear", "plum", "pearl"}, 0
            for i = 1, 1000000 do
                local which = i % 4 + 1
                if words[which]:sub(-3) == "ear" then count = count + 1 else count = count + 0 end
            end
            return count)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr words = main.Local(kTextType, {4}), i = main.Local(kIntType), which = main.Local(kIntType),
                           count = main.Local(kIntType);
                // The second branch adds zero, so that a pass stores into count whichever way the
                // comparison goes. The index is worked out into a variable first and the element
                // is then found by it.
                main.Body({Set(words[1], "apple"), Set(words[2], "pear"), Set(words[3], "plum"), Set(words[4], "pearl"),
                           Count(1'000'000, i,
                                 {Set(which, i % 4 + 1), IfElse(Cmd("取文本右边", words[which], 3) == "ear",
                                                                Set(count, count + 1), Set(count, count + 0))}),
                           Return(count)});
            });
    }
}

// Members of records, reached directly, through nested records, through elements of arrays and
// through references. What varies is the work of finding where a member lies; the arithmetic on it
// is kept small.
void Members() {
    {
        // The remainders by 4 sum to 6 in every four passes, 1,500,000 in all, and each is counted
        // twice: 3,000,000.
        Beside({"members: a short and an int of a global", 1'000'000, 3'000'000, 1}, R"(
            local t = {s = 0, n = 0}
            for i = 1, 1000000 do t.s = i % 4 t.n = t.n + t.s * 2 end
            return t.n)",
               [&](Program& program) {
                   RecordType& tally = program.AddRecordType();
                   const Id s = tally.Member(kShortType), n = tally.Member(kIntType);
                   const Expr t = program.Global(tally.type), i = program.Global(kIntType),
                              result = program.Global(kIntType);
                   // The short is stored first and read again by the next statement of the same
                   // pass, so the value has to be in the record by then.
                   program.Main().Body(
                       {Count(1'000'000, i, {Set(t.Member(s), i % 4), Set(t.Member(n), t.Member(n) + t.Member(s) * 2)}),
                        Set(result, t.Member(n)), Return(result)});
               });
    }
    {
        // After pass i, x is i / 2 and y grows by i. The sum of 1 to 1,000,000 is 500,000,500,000,
        // and divided by a million and cut it gives 500,000.
        Beside({"members: doubles of a nested record", 1'000'000, 500'000, 1}, R"(
            local o = {inner = {x = 0.0, y = 0.0}}
            for i = 1, 1000000 do o.inner.x = o.inner.x + 0.5 o.inner.y = o.inner.y + o.inner.x * 2 end
            return math.floor(o.inner.y / 1000000))",
               [&](Program& program) {
                   RecordType& point = program.AddRecordType();
                   const Id x = point.Member(kDoubleType), y = point.Member(kDoubleType);
                   RecordType& outer = program.AddRecordType();
                   const Id inner = outer.Member(point.type);
                   Sub& main = program.Main();
                   const Expr o = main.Local(outer.type), i = main.Local(kIntType), result = main.Local(kIntType);
                   // The path to the inner record is built once and used for both of its members.
                   // Like other expressions here it is a description, so every statement that uses
                   // it names the same place.
                   const Expr p = o.Member(inner);
                   main.Body(
                       {Count(1'000'000, i,
                              {Set(p.Member(x), p.Member(x) + 0.5), Set(p.Member(y), p.Member(y) + p.Member(x) * 2)}),
                        Set(result, p.Member(y) / 1'000'000), Return(result)});
               });
    }
    {
        // The condition holds on every pass, because x has been raised before it is tested. Both
        // members therefore count the passes and y ends at 1,000,000.
        Beside({"members: ints of an element by a number", 1'000'000, 1'000'000, 1}, R"(
            local points = {{x = 0, y = 0}, {x = 0, y = 0}}
            for i = 1, 1000000 do points[2].x = points[2].x + 1 if points[2].x > 0 then points[2].y = points[2].y + 1 end end
            return points[2].y)",
               [&](Program& program) {
                   RecordType& point = program.AddRecordType();
                   const Id x = point.Member(kIntType), y = point.Member(kIntType);
                   Sub& main = program.Main();
                   const Expr points = main.Local(point.type, {2}), i = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The element is given by a constant index, so its place could be known before
                   // the program runs, unlike in the row where a variable picks it.
                   const Expr p = points[2];
                   main.Body({Count(1'000'000, i,
                                    {Set(p.Member(x), p.Member(x) + 1),
                                     If(p.Member(x) > 0, Set(p.Member(y), p.Member(y) + 1))}),
                              Set(result, p.Member(y)), Return(result)});
               });
    }
    {
        // The even passes count 500,000 hits. The odd numbers below a million sum to 500,000
        // squared, 250,000,000,000, which divided by a million adds 250,000: 750,000 together.
        Beside({"members: an int and a long, 否则", 1'000'000, 750'000, 1}, R"(
            local t = {hits = 0, sum = 0}
            for i = 1, 1000000 do if i % 2 == 0 then t.hits = t.hits + 1 else t.sum = t.sum + i end end
            return math.floor(t.hits + t.sum / 1000000))",
               [&](Program& program) {
                   RecordType& tally = program.AddRecordType();
                   // The sum passes what an int holds after some tens of thousands of additions,
                   // so this member has to be a long.
                   const Id hits = tally.Member(kIntType), sum = tally.Member(kLongType);
                   Sub& main = program.Main();
                   const Expr t = main.Local(tally.type), i = main.Local(kIntType), result = main.Local(kIntType);
                   main.Body({Count(1'000'000, i,
                                    IfElse(i % 2 == 0, Set(t.Member(hits), t.Member(hits) + 1),
                                           Set(t.Member(sum), t.Member(sum) + i))),
                              Set(result, t.Member(hits) + t.Member(sum) / 1'000'000), Return(result)});
               });
    }
    {
        // The sums are those of the nested record, 500,000 after the division. Here the element is
        // picked by a variable that does not change during the loop.
        Beside({"members: of an element", 1'000'000, 500'000, 1}, R"(
            local points, k = {{x = 0.0, y = 0.0}, {x = 0.0, y = 0.0}, {x = 0.0, y = 0.0}}, 2
            for i = 1, 1000000 do
                local p = points[k]
                p.x = p.x + 0.5 p.y = p.y + p.x * 2
            end
            return math.floor(points[k].y / 1000000))",
               [&](Program& program) {
                   RecordType& point = program.AddRecordType();
                   const Id x = point.Member(kDoubleType), y = point.Member(kDoubleType);
                   Sub& main = program.Main();
                   const Expr points = main.Local(point.type, {3}), k = main.Local(kIntType), i = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The expression reads k when the statements run, not when it is built, so it
                   // may stand before the statement that gives k its value; the assignment of 2
                   // only has to come first in the program.
                   const Expr p = points[k];
                   main.Body(
                       {Set(k, 2),
                        Count(1'000'000, i,
                              {Set(p.Member(x), p.Member(x) + 0.5), Set(p.Member(y), p.Member(y) + p.Member(x) * 2)}),
                        Set(result, p.Member(y) / 1'000'000), Return(result)});
               });
    }
    {
        // The record is changed inside a subroutine, and the result is again 500,000: x grows by a
        // half on each call and y by twice the new x.
        Beside({"members: a global record by reference", 1'000'000, 500'000, 1}, R"(
            local function move(p, by) p.x = p.x + by p.y = p.y + p.x * 2 end
            local spot = {x = 0.0, y = 0.0}
            for i = 1, 1000000 do move(spot, 0.5) end
            return math.floor(spot.y / 1000000))",
               [&](Program& program) {
                   RecordType& point = program.AddRecordType();
                   const Id x = point.Member(kDoubleType), y = point.Member(kDoubleType);
                   Sub& move = program.AddSub();
                   const Expr p = move.Param(point.type, kByRef), by = move.Param(kDoubleType);
                   // The second statement reads the x that the first has just changed. With the
                   // two exchanged, y would lag one step behind and the sum would be smaller by
                   // the last x doubled.
                   move.Body({Set(p.Member(x), p.Member(x) + by), Set(p.Member(y), p.Member(y) + p.Member(x) * 2)});
                   const Expr spot = program.Global(point.type), i = program.Global(kIntType),
                              result = program.Global(kIntType);
                   program.Main().Body(
                       {Count(1'000'000, i, move(spot, 0.5)), Set(result, spot.Member(y) / 1'000'000), Return(result)});
               });
    }
    {
        // In six passes n gains 6, and m follows by three steps of 2. The first ones run n = 1, 3,
        // 3, 4, 6, 6 and m = 2, 4, 4, 4, 6, 6. After 166,666 such groups and four passes more, m
        // is 999,996 + 4 = 1,000,000.
        Beside({"members: ints along five members", 1'000'000, 1'000'000, 1}, R"(
            local o = {b = {c = {d = {e = {n = 0, m = 0}}}}}
            for i = 1, 1000000 do
                o.b.c.d.e.n = o.b.c.d.e.n + i % 3
                if o.b.c.d.e.n > o.b.c.d.e.m then o.b.c.d.e.m = o.b.c.d.e.m + 2 end
            end
            return o.b.c.d.e.m)",
               [&](Program& program) {
                   RecordType& tally = program.AddRecordType();
                   const Id n = tally.Member(kIntType), m = tally.Member(kIntType);
                   TypeCode type = tally.type;
                   std::vector<Id> way;
                   // Each round makes a new record type whose one member holds the type of the
                   // round before, so the types are built from the inside out, and `type` ends as
                   // the outermost one.
                   for (int level = 0; level < 4; ++level) {
                       RecordType& holder = program.AddRecordType();
                       way.push_back(holder.Member(type));
                       type = holder.type;
                   }
                   Sub& main = program.Main();
                   const Expr o = main.Local(type), i = main.Local(kIntType), result = main.Local(kIntType);
                   Expr e = o;
                   // The members were gathered from the innermost holder outwards, while a path is
                   // written from the outside in; hence the walk in reverse. Four holders and the
                   // final n or m make the five members of the name.
                   for (auto member = way.rbegin(); member != way.rend(); ++member) e = e.Member(*member);
                   main.Body({Count(1'000'000, i,
                                    {Set(e.Member(n), e.Member(n) + i % 3),
                                     If(e.Member(n) > e.Member(m), Set(e.Member(m), e.Member(m) + 2))}),
                              Set(result, e.Member(m)), Return(result)});
               });
    }
    {
        // The second item is picked when i % 3 is 1, which is true for 1, 4 and so on up to
        // 1,000,000: 333,334 times.
        Beside({"members: of an element of an array member", 1'000'000, 333'334, 1}, R"(
            local shop, k = {items = {{w = 0.0, n = 0}, {w = 0.0, n = 0}, {w = 0.0, n = 0}}}, 0
            for i = 1, 1000000 do
                k = i % 3 + 1
                shop.items[k].w = shop.items[k].w + 0.5
                shop.items[k].n = shop.items[k].n + 1
            end
            return shop.items[2].n)",
               [&](Program& program) {
                   RecordType& item = program.AddRecordType();
                   const Id w = item.Member(kDoubleType), n = item.Member(kIntType);
                   RecordType& store = program.AddRecordType();
                   const Id items = store.Member(item.type, {3});
                   const Expr shop = program.Global(store.type), k = program.Global(kIntType),
                              i = program.Global(kIntType), result = program.Global(kIntType);
                   // The expression follows whatever k holds at that moment. During the loop it
                   // names the item of the pass, and the assignment of 2 after the loop turns it
                   // to the item whose count is returned.
                   const Expr at = shop.Member(items)[k];
                   program.Main().Body({Count(1'000'000, i,
                                              {Set(k, i % 3 + 1), Set(at.Member(w), at.Member(w) + 0.5),
                                               Set(at.Member(n), at.Member(n) + 1)}),
                                        Set(k, 2), Set(result, at.Member(n)), Return(result)});
               });
    }
}

// Comparisons of short texts for equality, inequality and order, with the texts lying in elements,
// variables and members. The words share beginnings, "pear" and "pearl" above all, so that a
// comparison cannot stop at the first letter.
void TextComparisons() {
    {
        // "plum" is the third word and is picked when i % 4 is 2, so 250,000 passes take the
        // second branch. The other 750,000 are counted as well but not returned.
        Beside({"comparing texts: globals, 不等于, 否则", 1'000'000, 250'000, 1}, R"(
            local words, plums, others = {"apple", "pear", "plum", "pearl"}, 0, 0
            for i = 1, 1000000 do
                if words[i % 4 + 1] ~= "plum" then others = others + 1 else plums = plums + 1 end
            end
            return plums)",
               [&](Program& program) {
                   const Expr words = program.Global(kTextType, {4}), i = program.Global(kIntType),
                              plums = program.Global(kIntType), others = program.Global(kIntType);
                   program.Main().Body(
                       {Set(words[1], "apple"), Set(words[2], "pear"), Set(words[3], "plum"), Set(words[4], "pearl"),
                        For(1, 1'000'000, 1, i,
                            IfElse(words[i % 4 + 1] != "plum", Set(others, others + 1), Set(plums, plums + 1))),
                        Return(plums)});
               });
    }
    {
        // "pear" comes up on every fourth pass, and "pearl", which begins with it, must not count
        // as equal: 250,000.
        Beside(
            {"comparing texts: a variable with a member", 1'000'000, 250'000, 1}, R"(
            local words, wanted, count = {"apple", "pear", "plum", "pearl"}, {name = "pear"}, 0
            for i = 1, 1000000 do
                local word = words[i % 4 + 1]
                if word == wanted.name then count = count + 1 end
            end
            return count)",
            [&](Program& program) {
                RecordType& fruit = program.AddRecordType();
                const Id name = fruit.Member(kTextType);
                Sub& main = program.Main();
                const Expr words = main.Local(kTextType, {4}), wanted = main.Local(fruit.type),
                           word = main.Local(kTextType), i = main.Local(kIntType), count = main.Local(kIntType);
                // The element is first copied into a variable and that is compared with the
                // member, so a pass includes one assignment of a text.
                main.Body({Set(words[1], "apple"), Set(words[2], "pear"), Set(words[3], "plum"), Set(words[4], "pearl"),
                           Set(wanted.Member(name), "pear"),
                           Count(1'000'000, i,
                                 {Set(word, words[i % 4 + 1]), If(word == wanted.Member(name), Set(count, count + 1))}),
                           Return(count)});
            });
    }
    {
        // Only "apple" comes before "pear". The word itself is not less than its equal, and
        // "pearl", being longer with the same beginning, comes after it, which leaves 250,000.
        Beside(
            {"comparing texts: 小于", 1'000'000, 250'000, 1}, R"(
            local words, count = {"apple", "pear", "plum", "pearl"}, 0
            for i = 1, 1000000 do if words[i % 4 + 1] < "pear" then count = count + 1 end end
            return count)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr words = main.Local(kTextType, {4}), i = main.Local(kIntType), count = main.Local(kIntType);
                main.Body({Set(words[1], "apple"), Set(words[2], "pear"), Set(words[3], "plum"), Set(words[4], "pearl"),
                           Count(1'000'000, i, If(words[i % 4 + 1] < "pear", Set(count, count + 1))), Return(count)});
            });
    }
}

// The numbers up to a million sieved for primes, of which there are 78,498. The second figure
// counts the candidates from 2 on; the marking of multiples comes on top of them and is most of
// the work.
void Sieves() {
    constexpr int kSize = 1'000'000, kPrimes = 78'498;
    {
        // For each unmarked n the inner loop starts at 2 * n and goes by n. For n = 7 it marks 14,
        // 21, 28 and so on; from 500,001 on the start lies past the end and nothing is marked.
        Beside({"sieve: bytes, globals", kSize - 1, kPrimes, 1}, R"(
            local marks, primes = {}, 0
            for n = 1, 1000000 do marks[n] = 0 end
            for n = 2, 1000000 do
                if marks[n] == 0 then primes = primes + 1 for m = n * 2, 1000000, n do marks[m] = 1 end end
            end
            return primes)",
               [&](Program& program) {
                   const Expr marks = program.Global(kByteType, {kSize}), n = program.Global(kIntType),
                              m = program.Global(kIntType), primes = program.Global(kIntType);
                   // The program sets no marks to zero as the script does, so it relies on an
                   // array that starts with zeros. The bound, the start and the step of the inner
                   // loop are all read from variables or calculations.
                   program.Main().Body(
                       {For(2, kSize, 1, n,
                            If(marks[n] == 0, {Set(primes, primes + 1), For(n * 2, kSize, n, m, Set(marks[m], 1))})),
                        Return(primes)});
               });
    }
    {
        // The same sieve with logicals, and with the inner loop written out: j starts at twice i
        // and grows by i until it passes the end. For i = 3 that strikes 6, 9 and 12 first.
        Beside({"sieve: logicals, a while loop", kSize - 1, kPrimes, 1}, R"(
            local struck, count = {}, 0
            for i = 1, 1000000 do struck[i] = false end
            for i = 2, 1000000 do
                if struck[i] == false then
                    count = count + 1
                    local j = i + i
                    while j <= 1000000 do struck[j] = true j = j + i end
                end
            end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr struck = main.Local(kLogicalType, {kSize}), i = main.Local(kIntType),
                              j = main.Local(kIntType), count = main.Local(kIntType);
                   // The mark is compared with false instead of being negated. The test j <= kSize
                   // stands before the store, so no element beyond the last one is written.
                   main.Body({For(2, kSize, 1, i,
                                  If(struck[i] == false, {Set(count, count + 1), Set(j, i + i),
                                                          While(j <= kSize, {Set(struck[j], true), Set(j, j + i)})})),
                              Return(count)});
               });
    }
}

// The plain sums of everyday code: three operands in one statement, a value carried from pass to
// pass, and a remainder that keeps it small.
void EverydayArithmetic() {
    {
        // With 3 and 7 added, the sum divides by 1000 when i is 990, 1990 and so on up to
        // 2,999,990, which makes 3000 hits.
        Beside({"three terms: a + b + c into a variable", 3'000'000, 3000, 1}, R"(
            local step, offset, last, hits = 3, 7, 0, 0
            for i = 1, 3000000 do
                last = i + step + offset
                if last % 1000 == 0 then hits = hits + 1 end
            end
            return hits)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr step = main.Local(kIntType), offset = main.Local(kIntType), last = main.Local(kIntType),
                              hits = main.Local(kIntType), i = main.Local(kIntType);
                   // The two addends are variables so that all three terms have to be read. They
                   // are set once and do not change in the loop.
                   main.Body(
                       {Set(step, 3), Set(offset, 7),
                        Count(3'000'000, i, {Set(last, i + step + offset), If(last % 1000 == 0, Set(hits, hits + 1))}),
                        Return(hits)});
               });
    }
    {
        // Each pass adds 2.5 and takes 1 away, a gain of 1.5, and 3,000,000 passes make 4,500,000.
        // The value stays a multiple of a half, so nothing is lost to rounding.
        Beside({"three terms: doubles, a - b + c onto itself", 3'000'000, 4'500'000, 1}, R"(
            local total, gain, loss = 0.0, 2.5, 1.0
            for i = 1, 3000000 do total = total + gain - loss end
            return math.floor(total))",
               [&](Program& program) {
                   const Expr total = program.Global(kDoubleType), gain = program.Global(kDoubleType),
                              loss = program.Global(kDoubleType), i = program.Global(kIntType),
                              result = program.Global(kIntType);
                   program.Main().Body({Set(gain, 2.5), Set(loss, 1.0),
                                        Count(3'000'000, i, Set(total, total + gain - loss)), Set(result, total),
                                        Return(result)});
               });
    }
    {
        // The values begin 1, 5, 13, 29 and are the powers of two from 4 on, less 3. Cut at
        // 100,000 this gives (2 to the power 3,000,002) - 3 in its last five digits, which are
        // 37,501.
        Beside(
            {"x = x * 2 + y, cut with 大于或等于", 3'000'000, 37'501, 1}, R"(
            local x, y = 1, 3
            for i = 1, 3000000 do
                x = x * 2 + y
                if x >= 100000 then x = x % 100000 end
            end
            return x)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr x = main.Local(kIntType), y = main.Local(kIntType), i = main.Local(kIntType);
                // The cut keeps x below 100,000, so the next x * 2 + y is at most 200,001. Without
                // it x would leave the range of an int after about thirty passes.
                main.Body({Set(x, 1), Set(y, 3),
                           Count(3'000'000, i, {Set(x, x * 2 + y), If(x >= 100'000, Set(x, x % 100'000))}), Return(x)});
            });
    }
}

// Loops over arrays of a thousand elements repeated 3000 times, for 3,000,000 passes in most rows.
// Small arrays keep the time in the statement itself and not in the memory behind it.
void EverydayArrays() {
    {
        // The squares of 0 to 9 sum to 285, a thousand elements hold a hundred such runs, and 3000
        // passes give 285 * 100 * 3000 = 85,500,000.
        Beside({"arrays: sum of squares of elements", 3'000'000, 85'500'000, 1}, R"(
            local values, sum = {}, 0
            for k = 1, 1000 do values[k] = k % 10 end
            for pass = 1, 3000 do for k = 1, 1000 do sum = sum + values[k] * values[k] end end
            return sum)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr values = main.Local(kIntType, {1000}), k = main.Local(kIntType),
                              pass = main.Local(kIntType), sum = main.Local(kIntType);
                   main.Body({Count(1000, k, Set(values[k], k % 10)),
                              Count(3000, pass, Count(1000, k, Set(sum, sum + values[k] * values[k]))), Return(sum)});
               });
    }
    {
        // Over twelve elements the products sum to 9, so 83 such groups give 747, and the last
        // four elements add 2.5. 749.5 * 3000 / 1000 = 2248.5, which is cut to 2248.
        Beside({"arrays: products of two arrays' doubles summed", 3'000'000, 2248, 1}, R"(
            local prices, counts, total = {}, {}, 0.0
            for k = 1, 1000 do prices[k] = (k % 4) * 0.5 counts[k] = k % 3 end
            for pass = 1, 3000 do for k = 1, 1000 do total = total + prices[k] * counts[k] end end
            return math.floor(total / 1000))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr prices = main.Local(kDoubleType, {1000}), counts = main.Local(kDoubleType, {1000}),
                              k = main.Local(kIntType), pass = main.Local(kIntType), total = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The counts are stored into an array of doubles although the remainders are
                   // ints, so the product in the main loop is one of two doubles.
                   main.Body({Count(1000, k, {Set(prices[k], (k % 4) * 0.5), Set(counts[k], k % 3)}),
                              Count(3000, pass, Count(1000, k, Set(total, total + prices[k] * counts[k]))),
                              Set(result, total / 1000), Return(result)});
               });
    }
    {
        // Every pass stores the same sums, so the result depends on one element only: 777 % 9 is 3
        // and 777 % 5 is 2, together 5.
        Beside({"arrays: two arrays' ints added into a third", 3'000'000, 5, 1}, R"(
            first, second, sums = {}, {}, {}
            for j = 1, 1000 do first[j] = j % 9 second[j] = j % 5 sums[j] = 0 end
            for pass = 1, 3000 do for j = 1, 1000 do sums[j] = first[j] + second[j] end end
            return sums[777])",
               [&](Program& program) {
                   const Expr first = program.Global(kIntType, {1000}), second = program.Global(kIntType, {1000}),
                              sums = program.Global(kIntType, {1000}), j = program.Global(kIntType),
                              pass = program.Global(kIntType), result = program.Global(kIntType);
                   // The third array is written in full before it is read; the 2,999 later passes
                   // repeat the first one and exist for the clock.
                   program.Main().Body({Count(1000, j, {Set(first[j], j % 9), Set(second[j], j % 5)}),
                                        Count(3000, pass, Count(1000, j, Set(sums[j], first[j] + second[j]))),
                                        Set(result, sums[777]), Return(result)});
               });
    }
    {
        // The heights run through all remainders by 11 in steps of 7, so the next one is lower
        // when the present one is 4 or more. That happens 637 times among a thousand neighbours,
        // and 637 * 3000 = 1,911,000.
        Beside({"arrays: each element compared with the next", 3'000'000, 1'911'000, 1}, R"(
            local heights, falls = {}, 0
            for k = 1, 1001 do heights[k] = (k * 7) % 11 end
            for pass = 1, 3000 do
                for k = 1, 1000 do if heights[k] > heights[k + 1] then falls = falls + 1 end end
            end
            return falls)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   // The array has one element more than the loop has passes, because the last
                   // comparison, at k = 1000, also reads element 1001.
                   const Expr heights = main.Local(kIntType, {1001}), k = main.Local(kIntType),
                              pass = main.Local(kIntType), falls = main.Local(kIntType);
                   main.Body({Count(1001, k, Set(heights[k], (k * 7) % 11)),
                              Count(3000, pass, Count(1000, k, If(heights[k] > heights[k + 1], Set(falls, falls + 1)))),
                              Return(falls)});
               });
    }
    {
        // In 70 elements the products sum to 45 * 21 = 945. Fourteen such groups and the 264 of
        // the last 20 elements make 13,494, and 3000 passes give 40,482,000.
        Beside({"arrays: products of two arrays' longs summed", 3'000'000, 40'482'000, 1}, R"(
            local xs, ys, total = {}, {}, 0
            for j = 1, 1000 do xs[j] = j % 10 ys[j] = j % 7 end
            for pass = 1, 3000 do for j = 1, 1000 do total = total + xs[j] * ys[j] end end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr xs = main.Local(kLongType, {1000}), ys = main.Local(kLongType, {1000}),
                              j = main.Local(kIntType), pass = main.Local(kIntType), total = main.Local(kLongType),
                              result = main.Local(kIntType);
                   main.Body({Count(1000, j, {Set(xs[j], j % 10), Set(ys[j], j % 7)}),
                              Count(3000, pass, Count(1000, j, Set(total, total + xs[j] * ys[j]))), Set(result, total),
                              Return(result)});
               });
    }
    {
        // The index runs through 1 to 1000 three thousand times. One round sums to 4500, so the
        // result is 13,500,000.
        Beside({"arrays: an index that a parameter by reference gives", 3'000'000, 13'500'000, 1}, R"(
            local function sumFrom(values, at, turns)
                local sum = 0
                for n = 1, turns do sum = sum + values[at] at = at % 1000 + 1 end
                return sum
            end
            local values = {}
            for k = 1, 1000 do values[k] = k % 10 end
            return sumFrom(values, 1, 3000000))",
               [&](Program& program) {
                   Sub& sumFrom = program.AddSub(kIntType);
                   const Expr values = sumFrom.Param(kIntType, kArray), at = sumFrom.Param(kIntType, kByRef),
                              turns = sumFrom.Param(kIntType), n = sumFrom.Local(kIntType),
                              sum = sumFrom.Local(kIntType);
                   // The index lives in the caller's variable and is read and stored through the
                   // reference on each pass. at % 1000 + 1 turns 1000 back into 1, so it stays
                   // within the array. The caller's start has changed when the call returns.
                   sumFrom.Body({Count(turns, n, {Set(sum, sum + values[at]), Set(at, at % 1000 + 1)}), Return(sum)});
                   Sub& main = program.Main();
                   const Expr array = main.Local(kIntType, {1000}), k = main.Local(kIntType),
                              start = main.Local(kIntType), result = main.Local(kIntType);
                   main.Body({Count(1000, k, Set(array[k], k % 10)), Set(start, 1),
                              Set(result, sumFrom(array, start, 3'000'000)), Return(result)});
               });
    }
    // The remainders 0 to 499 average 249.5, which over a million elements is 249,500,000. They
    // fit a short easily, while the sum needs the int that is asked for it.
    FillAndSum({"arrays: shorts filled and summed", 2'000'000, 249'500'000, 1}, kShortType, kIntType, 500);
    {
        // Of the remainders 0 to 199, the 99 from 101 on are above 100, and there are 5000 such
        // runs: 495,000. The modulus stays below 256, so every value fits a byte.
        Beside(
            {"arrays: bytes compared with 大于", 2'000'000, 495'000, 1}, R"(
            local values, count = {}, 0
            for k = 1, 1000000 do values[k] = k % 200 end
            for k = 1, 1000000 do if values[k] > 100 then count = count + 1 end end
            return count)",
            [&](Program& program) {
                const Expr values = program.Global(kByteType, {1'000'000}), k = program.Global(kIntType),
                           count = program.Global(kIntType);
                program.Main().Body({Count(1'000'000, k, Set(values[k], k % 200)),
                                     Count(1'000'000, k, If(values[k] > 100, Set(count, count + 1))), Return(count)});
            });
    }
    {
        // Of the million cells 333,333 have a row and column whose sum divides by 3. The others,
        // 666,667, are counted and returned.
        Beside({"arrays: ints in two dimensions, 不等于, 否则", 2'000'000, 666'667, 1}, R"(
            local cells, zeros, others = {}, 0, 0
            for row = 1, 1000 do
                local line = {}
                cells[row] = line
                for column = 1, 1000 do line[column] = (row + column) % 3 end
            end
            for row = 1, 1000 do
                for column = 1, 1000 do
                    if cells[row][column] ~= 0 then others = others + 1 else zeros = zeros + 1 end
                end
            end
            return others)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr cells = main.Local(kIntType, {1000, 1000}), row = main.Local(kIntType),
                              column = main.Local(kIntType), zeros = main.Local(kIntType),
                              others = main.Local(kIntType);
                   // Each cell is stored in one pair of loops and compared in another. Both
                   // branches count, so that a pass costs about the same whichever of them it
                   // takes.
                   main.Body(
                       {Count(1000, row, Count(1000, column, Set(cells[row][column], (row + column) % 3))),
                        Count(1000, row,
                              Count(1000, column,
                                    IfElse(cells[row][column] != 0, Set(others, others + 1), Set(zeros, zeros + 1)))),
                        Return(others)});
               });
    }
    {
        // One to 1000 sum to 500,500, and 3000 times that is 1,501,500,000. This is below the
        // 2,147,483,647 that an int can hold, but a thousand and a half more passes would leave
        // it.
        Beside({"arrays: 计次循环首 over 取数组成员数", 3'000'000, 1'501'500'000, 1}, R"(
            local values, sum = {}, 0
            for k = 1, 1000 do values[k] = k end
            for pass = 1, 3000 do for k = 1, #values do sum = sum + values[k] end end
            return sum)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr values = main.Local(kIntType, {1000}), k = main.Local(kIntType),
                              pass = main.Local(kIntType), sum = main.Local(kIntType);
                   // The bound of the inner loop is a command's result and not a constant. The
                   // array keeps its size during the loop, so it does not matter how often the
                   // bound is read.
                   main.Body({Count(1000, k, Set(values[k], k)),
                              Count(3000, pass, Count(Cmd("取数组成员数", values), k, Set(sum, sum + values[k]))),
                              Return(sum)});
               });
    }
}

// Texts taken in turn from a small array and examined by a command. Each row's expected count
// follows from which of the four texts satisfy its condition.
void EverydayTexts() {
    // Four names taken in turn, counted where a condition on the one taken holds.
    const auto countNames = [](const Row& row, const char* script, const std::function<Expr(const Expr&)>& holds) {
        Beside(row, script, [&](Program& program) {
            Sub& main = program.Main();
            const Expr names = main.Local(kTextType, {4}), name = main.Local(kTextType), i = main.Local(kIntType),
                       count = main.Local(kIntType);
            main.Body({Set(names[1], "alpha"), Set(names[2], "beta"), Set(names[3], "gamma"), Set(names[4], "delta"),
                       Count(1'000'000, i, {Set(name, names[i % 4 + 1]), If(holds(name), Set(count, count + 1))}),
                       Return(count)});
        });
    };
    // "ta" stands at position 3 in "beta" and at 4 in "delta", and not at all in the other two
    // names, so half of the passes count. A search that fails must give something below 3 for the
    // condition to hold back.
    countNames({"寻找文本 in a condition, 大于或等于", 1'000'000, 500'000, 1}, R"(
            local names, count = {"alpha", "beta", "gamma", "delta"}, 0
            for i = 1, 1000000 do
                local name = names[i % 4 + 1]
                local at = string.find(name, "ta", 1, true)
                if at and at >= 3 then count = count + 1 end
            end
            return count)",
               [](const Expr& name) { return Cmd("寻找文本", name, "ta", Omitted(), false) >= 3; });
    // Only "gamma" begins with "ga", so a quarter of the passes count. The name has been copied
    // into a variable, and the cut is taken from there.
    countNames({"取文本左边 of a variable in a condition", 1'000'000, 250'000, 1}, R"(
            local names, count = {"alpha", "beta", "gamma", "delta"}, 0
            for i = 1, 1000000 do
                local name = names[i % 4 + 1]
                if name:sub(1, 2) == "ga" then count = count + 1 end
            end
            return count)",
               [](const Expr& name) { return Cmd("取文本左边", name, 2) == "ga"; });
    {
        // The four texts read as 12, 3.5, 100 and 7, 122.5 together, and each comes up 250,000
        // times: 30,625,000. One of them has a fraction, so the sum has to be a double.
        Beside({"文本到数值 of elements", 1'000'000, 30'625'000, 1}, R"(
            local texts, total = {"12", "3.5", "100", "7"}, 0.0
            for i = 1, 1000000 do total = total + tonumber(texts[i % 4 + 1]) end
            return math.floor(total))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr texts = main.Local(kTextType, {4}), i = main.Local(kIntType),
                              total = main.Local(kDoubleType), result = main.Local(kIntType);
                   main.Body({Set(texts[1], "12"), Set(texts[2], "3.5"), Set(texts[3], "100"), Set(texts[4], "7"),
                              Count(1'000'000, i, Set(total, total + Cmd("文本到数值", texts[i % 4 + 1]))),
                              Set(result, total), Return(result)});
               });
    }
}

// Small subroutines as everyday code has them: one that calculates, one that answers yes or no,
// and one that works on a global. They are called a million times each.
void EverydaySubroutines() {
    {
        // Half of the sum 1 to 1,000,000 is 250,000,250,000. It is divided by 1000 so that it fits
        // the int that is returned: 250,000,250.
        Beside({"calls: a subroutine returning a double", 1'000'000, 250'000'250, 1}, R"(
            local function half(n) return n * 0.5 end
            local sum = 0.0
            for i = 1, 1000000 do sum = sum + half(i) end
            return math.floor(sum / 1000))",
               [&](Program& program) {
                   Sub& half = program.AddSub(kDoubleType);
                   const Expr n = half.Param(kIntType);
                   // An int parameter times a constant with a fraction gives a double, which is
                   // also the type of the result, so nothing is cut on the way back.
                   half.Body({Return(n * 0.5)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), sum = main.Local(kDoubleType), result = main.Local(kIntType);
                   main.Body({Count(1'000'000, i, Set(sum, sum + half(i))), Set(result, sum / 1000), Return(result)});
               });
    }
    {
        // A million holds 333,333 multiples of 3.
        Beside(
            {"calls: a logical subroutine as a condition", 1'000'000, 333'333, 1}, R"(
            local function divisible(n, by) return n % by == 0 end
            local count = 0
            for i = 1, 1000000 do if divisible(i, 3) then count = count + 1 end end
            return count)",
            [&](Program& program) {
                Sub& divisible = program.AddSub(kLogicalType);
                const Expr n = divisible.Param(kIntType), by = divisible.Param(kIntType);
                // The comparison itself is what the subroutine returns, and the caller's condition
                // is the bare call, with no comparison against true.
                divisible.Body({Return(n % by == 0)});
                const Expr i = program.Global(kIntType), count = program.Global(kIntType);
                program.Main().Body({Count(1'000'000, i, If(divisible(i, 3), Set(count, count + 1))), Return(count)});
            });
    }
    {
        // Ten pieces of three characters reach the bound of 30, so the text is emptied on every
        // tenth call: 100,000 times.
        Beside({"calls: a global text joined in a subroutine", 1'000'000, 100'000, 1}, R"(
            local log, count = "", 0
            local function note(piece)
                log = log .. piece
                if #log >= 30 then count = count + 1 log = "" end
            end
            for i = 1, 1000000 do note("abc") end
            return count)",
               [&](Program& program) {
                   const Expr log = program.Global(kTextType), count = program.Global(kIntType),
                              i = program.Global(kIntType);
                   Sub& note = program.AddSub();
                   const Expr piece = note.Param(kTextType);
                   // The text and the counter are globals, so what one call leaves in them is
                   // there for the next, and main reads the counter once the loop has ended. The
                   // subroutine has just the piece as its own.
                   note.Body({Set(log, log + piece),
                              If(Cmd("取文本长度", log) >= 30, {Set(count, count + 1), Set(log, "")})});
                   program.Main().Body({Count(1'000'000, i, note("abc")), Return(count)});
               });
    }
}

// A program that adds up, over the starts from 1 to `starts`, what `walk` counts as it takes a copy of each start, in
// a local of `copyType`, to its end: walk(x, counted) gives the statements that change x and add to counted.
template <class Walk>
void TotalOverStarts(Program& program, int starts, TypeCode copyType, Walk walk) {
    // Walk is called once, while the program is built, and the statements that it returns stand
    // inside the loop over the starts. They work on the copy in x, because changing `start` itself
    // would disturb the loop that counts it. The counter goes back to zero for each start and is
    // added to the total after the walk.
    Sub& main = program.Main();
    const Expr start = main.Local(kIntType), x = main.Local(copyType), counted = main.Local(kIntType),
               total = main.Local(kIntType);
    main.Body({Count(starts, start, {Set(x, start), Set(counted, 0), walk(x, counted), Set(total, total + counted)}),
               Return(total)});
}

// Whole small programs as people write them, each beside the same program in Lua.
void ProgramsOnNumbers() {
    {
        // There are 9592 primes below 100,000. The second figure counts the trial divisions: for n
        // = 9 there are two, by 2 and by 3, and the second one ends the search.
        Beside({"programs: primes by 求余数, 跳出循环 from a while loop", 2'745'694, 9592, 1}, R"(
            local count = 0
            for n = 2, 100000 do
                local prime, d = true, 2
                while d * d <= n do
                    if n % d == 0 then prime = false break end
                    d = d + 1
                end
                if prime then count = count + 1 end
            end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr n = main.Local(kIntType), d = main.Local(kIntType), prime = main.Local(kLogicalType),
                              count = main.Local(kIntType);
                   // 跳出循环 leaves the inner loop at the first divisor, so the increment after it is
                   // skipped. The flag has to be set to true for each n again, or the first
                   // composite number would stop all later ones from being counted.
                   main.Body(
                       {For(2, 100'000, 1, n,
                            {Set(prime, true), Set(d, 2),
                             While(d * d <= n, {If(n % d == 0, {Set(prime, false), Cmd("跳出循环")}), Set(d, d + 1)}),
                             If(prime, Set(count, count + 1))}),
                        Return(count)});
               });
    }
    {
        // The starts up to 30,000 take 2,864,311 steps together, and as a pass of the inner loop
        // is one step, the two figures agree. From 6 the walk is 3, 10, 5, 16, 8, 4, 2, 1, eight
        // steps; from 1 there is none.
        Beside({"programs: Collatz steps of a long, 整除", 2'864'311, 2'864'311, 1}, R"(
            local total = 0
            for start = 1, 30000 do
                local x, steps = start, 0
                while x ~= 1 do
                    if x % 2 == 0 then x = x // 2 else x = 3 * x + 1 end
                    steps = steps + 1
                end
                total = total + steps
            end
            return total)",
               [&](Program& program) {
                   // The copy is a long while the starts are counted by an int. 整除 keeps the
                   // halving a whole number, where a plain division would give a double.
                   TotalOverStarts(program, 30'000, kLongType, [](const Expr& x, const Expr& steps) {
                       return While(x != 1, {IfElse(x % 2 == 0, Set(x, Cmd("整除", x, 2)), Set(x, 3 * x + 1)),
                                             Set(steps, steps + 1)});
                   });
               });
    }
    {
        // A run of 101 scores has 11 at the top, 15 good, 15 fair and 60 low, worth 33 + 30 + 15 -
        // 60 = 18. There are 29,702 full runs, 534,636, and the last 98 scores add 13 more.
        Beside({"programs: grades by a 判断 chain over ranges", 3'000'000, 534'649, 1}, R"(
            local top, good, fair, low = 0, 0, 0, 0
            for i = 1, 3000000 do
                local score = i % 101
                if score >= 90 then top = top + 1
                elseif score >= 75 then good = good + 1
                elseif score >= 60 then fair = fair + 1
                else low = low + 1 end
            end
            return top * 3 + good * 2 + fair - low)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), score = main.Local(kIntType), top = main.Local(kIntType),
                              good = main.Local(kIntType), fair = main.Local(kIntType), low = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The cases are tried in order and the first that holds is taken, so each needs
                   // just its lower bound: a score of 80 fails the first, takes the second and is
                   // not looked at by the third. In another order the counts would change.
                   main.Body({Count(3'000'000, i,
                                    {Set(score, i % 101), Switch({{score >= 90, Set(top, top + 1)},
                                                                  {score >= 75, Set(good, good + 1)},
                                                                  {score >= 60, Set(fair, fair + 1)}},
                                                                 Set(low, low + 1))}),
                              Set(result, top * 3 + good * 2 + fair - low), Return(result)});
               });
    }
    {
        // The loop's condition is the flag alone. The pass that reaches 3,000,000 clears it, still
        // counts its own hit, and the next test ends the loop: a third of the passes, 1,000,000,
        // are hits.
        Beside({"programs: a while loop on a logical flag", 3'000'000, 1'000'000, 1}, R"(
            local going, n, hits = true, 0, 0
            while going do
                n = n + 1
                if n % 3 == 0 then hits = hits + 1 end
                if n >= 3000000 then going = false end
            end
            return hits)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr going = main.Local(kLogicalType), n = main.Local(kIntType), hits = main.Local(kIntType);
                   // The flag must be true before the loop, since a logical that nothing has set
                   // would keep the loop from starting.
                   main.Body({Set(going, true),
                              While(going, {Set(n, n + 1), If(n % 3 == 0, Set(hits, hits + 1)),
                                            If(n >= 3'000'000, Set(going, false))}),
                              Return(hits)});
               });
    }
    {
        // The array holds the multiples of 3 up to 3000 and the wanted numbers run from 0 to 2999,
        // so 999 in each 3000 are found. 66 full rounds give 65,934 and the last 2000 numbers 666:
        // 66,600.
        Beside(
            {"programs: a binary search of a sorted array, 整除", 1'929'329, 66'600, 1}, R"(
            local values, found = {}, 0
            for k = 1, 1000 do values[k] = k * 3 end
            for i = 1, 200000 do
                local wanted, low, high = i % 3000, 1, 1000
                while low <= high do
                    local middle = (low + high) // 2
                    if values[middle] == wanted then found = found + 1 break
                    elseif values[middle] < wanted then low = middle + 1
                    else high = middle - 1 end
                end
            end
            return found)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr values = main.Local(kIntType, {1000}), k = main.Local(kIntType), i = main.Local(kIntType),
                           wanted = main.Local(kIntType), low = main.Local(kIntType), high = main.Local(kIntType),
                           middle = main.Local(kIntType), found = main.Local(kIntType);
                // Every case moves a bound past the middle, so the range shrinks until it is empty
                // or the number is found. 跳出循环 stands inside a case and leaves the loop around the
                // cases. For wanted 0 the search ends without a hit.
                main.Body({Count(1000, k, Set(values[k], k * 3)),
                           Count(200'000, i,
                                 {Set(wanted, i % 3000), Set(low, 1), Set(high, 1000),
                                  While(low <= high,
                                        {Set(middle, Cmd("整除", low + high, 2)),
                                         Switch({{values[middle] == wanted, {Set(found, found + 1), Cmd("跳出循环")}},
                                                 {values[middle] < wanted, Set(low, middle + 1)}},
                                                Set(high, middle - 1))})}),
                           Return(found)});
            });
    }
    {
        // The numbers up to 300,000 have 1,688,895 digits, one for each pass of the inner loop,
        // and these digits sum to 7,050,003. From 305 the loop would add 5, 0 and 3.
        Beside({"programs: digits summed in a 循环判断 loop, 整除", 1'688'895, 7'050'003, 1}, R"(
            local total = 0
            for i = 1, 300000 do
                local x, digits = i, 0
                repeat digits = digits + x % 10 x = x // 10 until x == 0
                total = total + digits
            end
            return total)",
               [&](Program& program) {
                   // The digit is taken before the number is divided, and the test comes at the
                   // end. The starts are not zero, so the loop stops when the division has used up
                   // the last digit.
                   TotalOverStarts(program, 300'000, kIntType, [](const Expr& x, const Expr& digits) {
                       return DoWhile({Set(digits, digits + x % 10), Set(x, Cmd("整除", x, 10))}, x != 0);
                   });
               });
    }
    {
        // For i = 1 the steps are -99 and -74, together 173, and the distance is about 123.6. As
        // 173 is more than 1.3 times that, the point counts as skewed. The result adds the skewed
        // points to the whole part of the summed distances.
        Beside({"programs: distances by 求平方根 and 取绝对值", 1'000'000, 68'012'239, 1}, R"(
            local total, skewed = 0.0, 0
            for i = 1, 1000000 do
                local dx, dy = i % 200 - 100, i % 150 - 75
                local distance = math.sqrt(dx * dx + dy * dy)
                if math.abs(dx) + math.abs(dy) > distance * 1.3 then skewed = skewed + 1 end
                total = total + distance
            end
            return math.floor(total) + skewed)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), dx = main.Local(kIntType), dy = main.Local(kIntType),
                              distance = main.Local(kDoubleType), total = main.Local(kDoubleType),
                              skewed = main.Local(kIntType), result = main.Local(kIntType);
                   // The sum is cut to a whole number before the count is added, as in the script.
                   // The product under the root stays below 16,000, so it is calculated in ints
                   // and widened for the command.
                   main.Body(
                       {Count(1'000'000, i,
                              {Set(dx, i % 200 - 100), Set(dy, i % 150 - 75),
                               Set(distance, Cmd("求平方根", dx * dx + dy * dy)),
                               If(Cmd("取绝对值", dx) + Cmd("取绝对值", dy) > distance * 1.3, Set(skewed, skewed + 1)),
                               Set(total, total + distance)}),
                        Set(result, Cmd("取整", total) + skewed), Return(result)});
               });
    }
    {
        // Over 1000 numbers the distances from 617 sum to 190,653 below it and 73,153 above it,
        // 263,806 together, and a thousand such runs make 263,806,000.
        Beside({"calls: 取绝对值 alone of a difference, into an int", 1'000'000, 263'806'000, 1}, R"(
            local total = 0
            for k = 1, 1000000 do
                local gap = math.abs(k % 1000 - 617)
                total = total + gap
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr k = main.Local(kIntType), gap = main.Local(kIntType), total = main.Local(kIntType);
                   // The command's result is the whole value of the assignment, with nothing else
                   // in the statement, and both its argument and its target are ints.
                   main.Body({Count(1'000'000, k, {Set(gap, Cmd("取绝对值", k % 1000 - 617)), Set(total, total + gap)}),
                              Return(total)});
               });
    }
    {
        // A few values are easy to check: for k = 10 the root is that of 25, which is 5, and for k
        // = 40 that of 100, which is 10. Most of the others are not exact, so the sum relies on
        // both sides adding in the same order.
        Beside({"calls: 求平方根 alone of a product, into a double", 1'000'000, 9'913'028, 1}, R"(
            local total = 0.0
            for k = 1, 1000000 do
                local side = math.sqrt(k % 90 * 2.5)
                total = total + side
            end
            return math.floor(total))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr k = main.Local(kIntType), side = main.Local(kDoubleType), total = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The root goes alone into a double and is added by the next statement. Only
                   // the final sum is cut to a whole number.
                   main.Body({Count(1'000'000, k, {Set(side, Cmd("求平方根", k % 90 * 2.5)), Set(total, total + side)}),
                              Set(result, Cmd("取整", total)), Return(result)});
               });
    }
    {
        // The rate runs from 0 to 6 percent and the years from 1 to 30. The first pass has a rate
        // of 1 percent over 2 years: 1000 * 1.01 * 1.01 = 1020.1.
        Beside({"programs: growth by 求次方 of doubles", 1'000'000, 1'749'542, 1}, R"(
            local total = 0.0
            for i = 1, 1000000 do
                local years = i % 30 + 1
                total = total + 1000 * (1 + i % 7 * 0.01) ^ years
            end
            return math.floor(total / 1000))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), years = main.Local(kIntType), total = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // i % 7 * 0.01 is worked out before the 1 is added, as in the script. The years
                   // are an int that the command raises a double to.
                   main.Body({Count(1'000'000, i,
                                    {Set(years, i % 30 + 1),
                                     Set(total, total + 1000 * Cmd("求次方", 1 + i % 7 * 0.01, years))}),
                              Set(result, Cmd("取整", total / 1000)), Return(result)});
               });
    }
}

// Whole small algorithms on arrays: sorts, a matrix product, a stack, a queue and counts. Their
// results are checksums chosen so that a wrong order or a lost element changes them.
void ProgramsOnArrays() {
    {
        // The multiplier 7919 has no factor in common with 1000, so the array holds each number
        // from 0 to 999 once. Sorted, its first, 500th and last elements are 0, 499 and 999, which
        // gives 499,000 + 999,000,000 = 999,499,000.
        Beside(
            {"programs: a bubble sort of ints", 499'500, 999'499'000, 1}, R"(
            local values = {}
            for k = 1, 1000 do values[k] = (k * 7919) % 1000 end
            for pass = 1, 999 do
                for j = 1, 1000 - pass do
                    if values[j] > values[j + 1] then
                        local held = values[j] values[j] = values[j + 1] values[j + 1] = held
                    end
                end
            end
            return values[1] + values[500] * 1000 + values[1000] * 1000000)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr values = main.Local(kIntType, {1000}), k = main.Local(kIntType), pass = main.Local(kIntType),
                           j = main.Local(kIntType), held = main.Local(kIntType), result = main.Local(kIntType);
                // Pass p compares 1000 - p neighbours, since the largest p - 1 values already lie
                // at the end: 999 + 998 and so on down to 1 makes 499,500. The held copy is needed
                // because the first store overwrites one of the two.
                main.Body({Count(1000, k, Set(values[k], k * 7919 % 1000)),
                           Count(999, pass,
                                 For(1, 1000 - pass, 1, j,
                                     If(values[j] > values[j + 1], {Set(held, values[j]), Set(values[j], values[j + 1]),
                                                                    Set(values[j + 1], held)}))),
                           Set(result, values[1] + values[500] * 1000 + values[1000] * 1'000'000), Return(result)});
            });
    }
    {
        // The innermost loop runs 80 * 80 * 80 = 512,000 times. The factors are halves and
        // quarters of whole numbers, so every product and sum is exact, and the total is
        // 34,128,000.
        Beside({"programs: a product of two matrices of doubles", 512'000, 34'128'000, 1}, R"(
            local a, b, size, total = {}, {}, 80, 0.0
            for i = 1, size do
                a[i], b[i] = {}, {}
                for j = 1, size do a[i][j] = (i + j) * 0.5 b[i][j] = (i - j) * 0.25 end
            end
            for i = 1, size do
                for j = 1, size do
                    local sum = 0.0
                    for k = 1, size do sum = sum + a[i][k] * b[k][j] end
                    total = total + sum
                end
            end
            return math.floor(total))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr a = main.Local(kDoubleType, {80, 80}), b = main.Local(kDoubleType, {80, 80}),
                              i = main.Local(kIntType), j = main.Local(kIntType), k = main.Local(kIntType),
                              sum = main.Local(kDoubleType), total = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The sum has to go back to zero for each cell of the product; otherwise each
                   // cell would also carry all the cells before it. The matrix is not stored, only
                   // summed.
                   main.Body({Count(80, i, Count(80, j, {Set(a[i][j], (i + j) * 0.5), Set(b[i][j], (i - j) * 0.25)})),
                              Count(80, i,
                                    Count(80, j,
                                          {Set(sum, 0), Count(80, k, Set(sum, sum + a[i][k] * b[k][j])),
                                           Set(total, total + sum)})),
                              Set(result, total), Return(result)});
               });
    }
    {
        // The largest element is 999 * 0.25 = 249.75, because 37 has no factor in common with 1000
        // and the remainders reach 999. Times 3000 passes that is 749,250.
        Beside(
            {"programs: the largest of an array of doubles", 2'997'000, 749'250, 1}, R"(
            local values, total = {}, 0.0
            for k = 1, 1000 do values[k] = ((k * 37) % 1000) * 0.25 end
            for pass = 1, 3000 do
                local best = values[1]
                for k = 2, 1000 do if values[k] > best then best = values[k] end end
                total = total + best
            end
            return math.floor(total))",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr values = main.Local(kDoubleType, {1000}), k = main.Local(kIntType),
                           pass = main.Local(kIntType), best = main.Local(kDoubleType), total = main.Local(kDoubleType),
                           result = main.Local(kIntType);
                // The search starts from the first element and looks at the 999 others, hence the
                // 2,997,000 comparisons. Starting from zero would fail for an array of negative
                // numbers; starting from an element does not.
                main.Body({Count(1000, k, Set(values[k], k * 37 % 1000 * 0.25)),
                           Count(3000, pass,
                                 {Set(best, values[1]), For(2, 1000, 1, k, If(values[k] > best, Set(best, values[k]))),
                                  Set(total, total + best)}),
                           Set(result, total), Return(result)});
            });
    }
    {
        // Over 91 elements the products sum to 21 * 78 = 1638. A thousand elements are eleven such
        // groups less one product that is zero, so a pass gives 18,018 and the whole 54,054,000.
        Beside(
            {"programs: members of an array of records summed", 3'000'000, 54'054'000, 1}, R"(
            local items, total = {}, 0
            for k = 1, 1000 do items[k] = {count = k % 7, price = k % 13} end
            for pass = 1, 3000 do for k = 1, 1000 do total = total + items[k].count * items[k].price end end
            return total)",
            [&](Program& program) {
                RecordType& item = program.AddRecordType();
                const Id count = item.Member(kIntType), price = item.Member(kIntType);
                Sub& main = program.Main();
                const Expr items = main.Local(item.type, {1000}), k = main.Local(kIntType), pass = main.Local(kIntType),
                           total = main.Local(kIntType);
                // Both members of the same element are read for one product, with the index in a
                // variable, so the place of the element is needed twice in a statement.
                main.Body({Count(1000, k, {Set(items[k].Member(count), k % 7), Set(items[k].Member(price), k % 13)}),
                           Count(3000, pass,
                                 Count(1000, k, Set(total, total + items[k].Member(count) * items[k].Member(price)))),
                           Return(total)});
            });
    }
    {
        // The board is 32 by 32 cells and 300 generations visit 307,200. The returned number is
        // the sum of the living cells after each generation, so an error in any generation shows
        // in it.
        Beside(
            {"programs: the game of life on a grid of ints", 307'200, 22'900, 1}, R"(
            local size, grid, after, alive = 32, {}, {}, 0
            for row = 1, size + 2 do
                grid[row], after[row] = {}, {}
                for column = 1, size + 2 do grid[row][column], after[row][column] = 0, 0 end
            end
            for row = 2, size + 1 do
                for column = 2, size + 1 do if (row * row + column * 3) % 7 < 3 then grid[row][column] = 1 end end
            end
            for generation = 1, 300 do
                for row = 2, size + 1 do
                    for column = 2, size + 1 do
                        local n = grid[row - 1][column - 1] + grid[row - 1][column] + grid[row - 1][column + 1]
                            + grid[row][column - 1] + grid[row][column + 1]
                            + grid[row + 1][column - 1] + grid[row + 1][column] + grid[row + 1][column + 1]
                        if n == 3 or (n == 2 and grid[row][column] == 1) then after[row][column] = 1
                        else after[row][column] = 0 end
                    end
                end
                for row = 2, size + 1 do
                    for column = 2, size + 1 do grid[row][column] = after[row][column] alive = alive + grid[row][column] end
                end
            end
            return alive)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr grid = main.Local(kIntType, {34, 34}), after = main.Local(kIntType, {34, 34}),
                           generation = main.Local(kIntType), row = main.Local(kIntType), column = main.Local(kIntType),
                           n = main.Local(kIntType), alive = main.Local(kIntType);
                // The eight neighbours are written once as an expression in `row` and `column` and
                // read on each pass. The array has a border of one dead cell on all sides, which
                // lets the cells at the edge read their neighbours without a test.
                const Expr neighbours = grid[row - 1][column - 1] + grid[row - 1][column] + grid[row - 1][column + 1] +
                                        grid[row][column - 1] + grid[row][column + 1] + grid[row + 1][column - 1] +
                                        grid[row + 1][column] + grid[row + 1][column + 1];
                // The next generation goes into a second grid and is copied back only when it is
                // complete. Written in place, the later cells would count neighbours that have
                // already changed. The border is not written, so it stays zero.
                main.Body({For(2, 33, 1, row,
                               For(2, 33, 1, column, If((row * row + column * 3) % 7 < 3, Set(grid[row][column], 1)))),
                           Count(300, generation,
                                 {For(2, 33, 1, row,
                                      For(2, 33, 1, column,
                                          {Set(n, neighbours),
                                           IfElse(n == 3 || (n == 2 && grid[row][column] == 1),
                                                  Set(after[row][column], 1), Set(after[row][column], 0))})),
                                  For(2, 33, 1, row,
                                      For(2, 33, 1, column,
                                          {Set(grid[row][column], after[row][column]),
                                           Set(alive, alive + grid[row][column])}))}),
                           Return(alive)});
            });
    }
    {
        // The values are not negative, so the -1 at the bottom is never removed and the loop needs
        // no test for an empty stack. The last value is 0 and drives out everything above it, so
        // the total is the sum of all values: 1000 * 499,500 = 499,500,000.
        Beside(
            {"programs: a stack in an array by 加入成员 and 删除成员", 1'000'000, 499'500'000, 1}, R"(
            local stack, total = {-1}, 0
            for i = 1, 1000000 do
                local value = i * 37 % 1000
                while stack[#stack] > value do total = total + table.remove(stack) end
                stack[#stack + 1] = value
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr stack = main.Local(kIntType, {1}), i = main.Local(kIntType), value = main.Local(kIntType),
                           total = main.Local(kIntType);
                // The number of members is asked for again wherever this expression stands. That
                // is needed in the inner loop, where each removal makes the array shorter and
                // moves the top.
                const Expr size = Cmd("取数组成员数", stack);
                // The top is added to the total before it is deleted, because afterwards `size`
                // names the element below it. The array starts with one element, which takes the
                // -1.
                main.Body(
                    {Set(stack[1], -1),
                     Count(1'000'000, i,
                           {Set(value, i * 37 % 1000),
                            While(stack[size] > value, {Set(total, total + stack[size]), Cmd("删除成员", stack, size)}),
                            Cmd("加入成员", stack, value)}),
                     Return(total)});
            });
    }
    {
        // The circle of 41, from which every third is taken, leaves number 31, and 5000 rounds
        // give 155,000. A round makes 40 eliminations with three removals from the front each, 120
        // in all, hence 600,000.
        Beside({"programs: a queue in an array, 删除成员 from its front", 600'000, 155'000, 1}, R"(
            local total = 0
            for round = 1, 5000 do
                local circle = {}
                for k = 1, 41 do circle[k] = k end
                while #circle > 1 do
                    for skip = 1, 2 do table.insert(circle, table.remove(circle, 1)) end
                    table.remove(circle, 1)
                end
                total = total + circle[1]
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr circle = main.Local(kIntType, {41}), round = main.Local(kIntType),
                              k = main.Local(kIntType), skip = main.Local(kIntType), total = main.Local(kIntType);
                   // The queue ends each round with one element, so it is given its 41 elements
                   // again before it is filled. Moving a number to the back appends the first
                   // element before deleting it, since the deletion would lose it.
                   main.Body(
                       {Count(5000, round,
                              {Cmd("重定义数组", circle, false, 41), Count(41, k, Set(circle[k], k)),
                               While(Cmd("取数组成员数", circle) > 1,
                                     {Count(2, skip, {Cmd("加入成员", circle, circle[1]), Cmd("删除成员", circle, 1)}),
                                      Cmd("删除成员", circle, 1)}),
                               Set(total, total + circle[1])}),
                        Return(total)});
               });
    }
    {
        // Of 90 ages in a run, 47 lie from 18 to 64 and one is 5. Eleven runs give 528, the last
        // ten elements 7 more, and 535 * 3000 = 1,605,000.
        Beside(
            {"programs: 并且 and 或者 over elements", 3'000'000, 1'605'000, 1}, R"(
            local ages, picked = {}, 0
            for k = 1, 1000 do ages[k] = k * 37 % 90 end
            for pass = 1, 3000 do
                for k = 1, 1000 do
                    if (ages[k] >= 18 and ages[k] < 65) or ages[k] == 5 then picked = picked + 1 end
                end
            end
            return picked)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr ages = main.Local(kIntType, {1000}), k = main.Local(kIntType), pass = main.Local(kIntType),
                           picked = main.Local(kIntType);
                // 并且 is joined inside the parentheses and 或者 outside them, so the age 5 counts
                // although it is below 18.
                main.Body({Count(1000, k, Set(ages[k], k * 37 % 90)),
                           Count(3000, pass,
                                 Count(1000, k,
                                       If((ages[k] >= 18 && ages[k] < 65) || ages[k] == 5, Set(picked, picked + 1)))),
                           Return(picked)});
            });
    }
    {
        // The numbers are pseudorandom but fixed by the first seed: 1 gives 149, whose last digit
        // puts it into bucket 10. The result joins two of the counts, so a fault in the sequence
        // or in the index would show.
        Beside({"programs: a histogram counted into an array by 求余数", 1'000'000, 100'050'019, 1}, R"(
            local counts, seed = {}, 1
            for k = 1, 10 do counts[k] = 0 end
            for i = 1, 1000000 do
                seed = (seed * 75 + 74) % 65537
                local bucket = seed % 10 + 1
                counts[bucket] = counts[bucket] + 1
            end
            return counts[1] * 1000 + counts[7])",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr counts = main.Local(kIntType, {10}), i = main.Local(kIntType),
                              seed = main.Local(kIntType), bucket = main.Local(kIntType), result = main.Local(kIntType);
                   // The seed stays below 65,537, so seed * 75 + 74 is at most 4,915,274 and does
                   // not leave the ints. The bucket is a remainder by 10 plus 1, which fits the
                   // ten elements exactly.
                   main.Body({Set(seed, 1),
                              Count(1'000'000, i,
                                    {Set(seed, (seed * 75 + 74) % 65537), Set(bucket, seed % 10 + 1),
                                     Set(counts[bucket], counts[bucket] + 1)}),
                              Set(result, counts[1] * 1000 + counts[7]), Return(result)});
               });
    }
}

// Text work as small programs do it: character by character, by growing a text, by replacing and
// by cutting. Most rows repeat a short text often, so that the calls weigh more than the bytes
// moved.
void ProgramsOnTexts() {
    {
        // The phrase has 20 characters with two of the letter "o" among them, in "brown" and in
        // "fox". 50,000 copies make a million characters and 100,000 matches.
        Beside({"programs: a character counted by 取文本中间", 1'000'000, 100'000, 1}, R"(
            local text, count = string.rep("the quick brown fox ", 50000), 0
            for at = 1, #text do if text:sub(at, at) == "o" then count = count + 1 end end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr text = main.Local(kTextType), at = main.Local(kIntType), count = main.Local(kIntType);
                   main.Body({Set(text, Cmd("取重复文本", 50'000, "the quick brown fox ")),
                              Count(Cmd("取文本长度", text), at,
                                    If(Cmd("取文本中间", text, at, 1) == "o", Set(count, count + 1))),
                              Return(count)});
               });
    }
    {
        // Twenty letters are joined in each of 50,000 passes, and every pass matches the expected
        // text, so the count equals the passes.
        Beside({"programs: a text reversed by 取文本中间", 1'000'000, 50'000, 1}, R"(
            local word, matches = "abcdefghijklmnopqrst", 0
            for pass = 1, 50000 do
                local reversed = ""
                for at = #word, 1, -1 do reversed = reversed .. word:sub(at, at) end
                if reversed == "tsrqponmlkjihgfedcba" then matches = matches + 1 end
            end
            return matches)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr word = main.Local(kTextType), reversed = main.Local(kTextType),
                              pass = main.Local(kIntType), at = main.Local(kIntType), matches = main.Local(kIntType);
                   // The loop runs from the length down to 1 by steps of -1. The reversed text is
                   // emptied at the start of each pass; if it kept the last one, no later
                   // comparison could match.
                   main.Body({Set(word, "abcdefghijklmnopqrst"),
                              Count(50'000, pass,
                                    {Set(reversed, ""),
                                     For(Cmd("取文本长度", word), 1, -1, at,
                                         Set(reversed, reversed + Cmd("取文本中间", word, at, 1))),
                                     If(reversed == "tsrqponmlkjihgfedcba", Set(matches, matches + 1))}),
                              Return(matches)});
               });
    }
    {
        // Each pass adds one digit, since i % 10 has no more, so the text is full after twelve
        // passes. A million passes fill it 83,333 times and leave four digits over.
        Beside({"programs: a text of digits by 到文本 of ints", 1'000'000, 83'333, 1}, R"(
            local digits, count = "", 0
            for i = 1, 1000000 do
                digits = digits .. tostring(i % 10)
                if #digits >= 12 then count = count + 1 digits = "" end
            end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr digits = main.Local(kTextType), i = main.Local(kIntType), count = main.Local(kIntType);
                   main.Body({Count(1'000'000, i,
                                    {Set(digits, digits + Cmd("到文本", i % 10)),
                                     If(Cmd("取文本长度", digits) >= 12, {Set(count, count + 1), Set(digits, "")})}),
                              Return(count)});
               });
    }
    {
        // The replaced texts have 15, 17, 6 and 13 characters, 51 together, and each comes up
        // 250,000 times: 12,750,000. "then there" shows that the search does not look for whole
        // words: it becomes "an are".
        Beside(
            {"programs: words replaced by 子文本替换", 1'000'000, 12'750'000, 1}, R"(
            local lines, total = {"the cat and the dog", "a tree by the river", "then there", "no match here"}, 0
            for i = 1, 1000000 do
                local changed = lines[i % 4 + 1]:gsub("the", "a")
                total = total + #changed
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr lines = main.Local(kTextType, {4}), changed = main.Local(kTextType),
                           i = main.Local(kIntType), total = main.Local(kIntType);
                // The position and the count are left out, so every match is replaced, as gsub
                // does. One of the lines has no match and must come back with its length
                // unchanged.
                main.Body(
                    {Set(lines[1], "the cat and the dog"), Set(lines[2], "a tree by the river"),
                     Set(lines[3], "then there"), Set(lines[4], "no match here"),
                     Count(1'000'000, i,
                           {Set(changed, Cmd("子文本替换", lines[i % 4 + 1], "the", "a", Omitted(), Omitted(), true)),
                            Set(total, total + Cmd("取文本长度", changed))}),
                     Return(total)});
            });
    }
    {
        // Each pass moves the first letter to the end, so the twenty letters are back in order
        // after every twenty passes: 50,000 times.
        Beside({"programs: a text turned round by 取文本右边 and 取文本左边", 1'000'000, 50'000, 1}, R"(
            local word, turns = "abcdefghijklmnopqrst", 0
            for i = 1, 1000000 do
                word = word:sub(2) .. word:sub(1, 1)
                if word == "abcdefghijklmnopqrst" then turns = turns + 1 end
            end
            return turns)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr word = main.Local(kTextType), i = main.Local(kIntType), turns = main.Local(kIntType);
                   // Both cuts read the old text, and the new one is stored after they are joined.
                   // The right part is everything but one character, so it depends on the length
                   // measured in the same statement.
                   main.Body({Set(word, "abcdefghijklmnopqrst"),
                              Count(1'000'000, i,
                                    {Set(word, Cmd("取文本右边", word, Cmd("取文本长度", word) - 1) +
                                                   Cmd("取文本左边", word, 1)),
                                     If(word == "abcdefghijklmnopqrst", Set(turns, turns + 1))}),
                              Return(turns)});
               });
    }
    {
        // In every five passes the value is doubled, halved, given to the count and cleared, one
        // skip is counted, and 3 is added. The count gains 1 in the first round and 4 in each
        // later one, 799,997, and the last 3 is still in the value: 800,000.
        Beside({"programs: commands told apart by a 判断 over texts", 1'000'000, 800'000, 1}, R"(
            local commands, value, count = {"add", "double", "halve", "reset", "skip"}, 0, 0
            for i = 1, 1000000 do
                local command = commands[i % 5 + 1]
                if command == "add" then value = value + 3
                elseif command == "double" then value = value * 2
                elseif command == "halve" then value = value // 2
                elseif command == "reset" then count = count + value value = 0
                else count = count + 1 end
            end
            return count + value)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr commands = main.Local(kTextType, {5}), command = main.Local(kTextType),
                              i = main.Local(kIntType), value = main.Local(kIntType), count = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The texts are compared in the order of the cases, so "add" needs one
                   // comparison and "skip", which matches none, needs four. The reset adds the
                   // value to the count before clearing it.
                   main.Body({Set(commands[1], "add"), Set(commands[2], "double"), Set(commands[3], "halve"),
                              Set(commands[4], "reset"), Set(commands[5], "skip"),
                              Count(1'000'000, i,
                                    {Set(command, commands[i % 5 + 1]),
                                     Switch({{command == "add", Set(value, value + 3)},
                                             {command == "double", Set(value, value * 2)},
                                             {command == "halve", Set(value, Cmd("整除", value, 2))},
                                             {command == "reset", {Set(count, count + value), Set(value, 0)}}},
                                            Set(count, count + 1))}),
                              Set(result, count + value), Return(result)});
               });
    }
    {
        // The numbers in the four lines sum to 54, 6, 268 and 45, 373 together, and their fields
        // are 4, 3, 2 and 5. Each line comes up 50,000 times: 18,650,000 in 700,000 fields.
        Beside(
            {"programs: fields cut by 分割文本, read by 文本到数值", 700'000, 18'650'000, 1}, R"(
            local lines, total = {"12,7,30,5", "1,2,3", "250,18", "9,9,9,9,9"}, 0
            for i = 1, 200000 do
                for field in string.gmatch(lines[i % 4 + 1], "[^,]+") do total = total + tonumber(field) end
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr lines = main.Local(kTextType, {4}), fields = main.Local(kTextType, {0}),
                           i = main.Local(kIntType), k = main.Local(kIntType), total = main.Local(kIntType);
                // The cut fields are copied into an array that was declared without elements, so
                // its size follows each line. The inner loop must therefore ask for the number of
                // fields again for every line.
                main.Body(
                    {Set(lines[1], "12,7,30,5"), Set(lines[2], "1,2,3"), Set(lines[3], "250,18"),
                     Set(lines[4], "9,9,9,9,9"),
                     Count(200'000, i,
                           {Cmd("复制数组", fields, Cmd("分割文本", lines[i % 4 + 1], ",")),
                            Count(Cmd("取数组成员数", fields), k, Set(total, total + Cmd("文本到数值", fields[k])))}),
                     Return(total)});
            });
    }
    {
        // Sixteen fruits, sorted again from the same order on each pass.
        static const char* const kFruits[] = {"pear",  "apple", "fig",   "plum",  "kiwi",   "lime",
                                              "date",  "grape", "melon", "peach", "cherry", "banana",
                                              "mango", "olive", "lemon", "quince"};
        // A sort of 16 words compares 15 + 14 and so on down to 1, 120 pairs, and 2000 passes make
        // 240,000. Each pass that ends with "apple" first and "quince" last counts, so all 2000
        // do.
        Beside({"programs: a bubble sort of texts", 240'000, 2000, 1}, R"(
            local source = {"pear", "apple", "fig", "plum", "kiwi", "lime", "date", "grape",
                            "melon", "peach", "cherry", "banana", "mango", "olive", "lemon", "quince"}
            local words, check = {}, 0
            for pass = 1, 2000 do
                for k = 1, 16 do words[k] = source[k] end
                for top = 16, 2, -1 do
                    for j = 1, top - 1 do
                        if words[j] > words[j + 1] then words[j], words[j + 1] = words[j + 1], words[j] end
                    end
                end
                if words[1] == "apple" and words[16] == "quince" then check = check + 1 end
            end
            return check)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr source = main.Local(kTextType, {16}), words = main.Local(kTextType, {16}),
                              held = main.Local(kTextType), pass = main.Local(kIntType), k = main.Local(kIntType),
                              top = main.Local(kIntType), j = main.Local(kIntType), check = main.Local(kIntType);
                   Block body;
                   // The names are counted from 0 in C++ and from 1 in the program. These
                   // assignments stand ahead of the timed passes in the body.
                   for (int at = 0; at < 16; ++at) body += Set(source[at + 1], kFruits[at]);
                   // The words are copied from the source on every pass, or later passes would
                   // sort what is sorted already and make no exchanges.
                   body += Count(2000, pass,
                                 {Count(16, k, Set(words[k], source[k])),
                                  For(16, 2, -1, top,
                                      For(1, top - 1, 1, j,
                                          If(words[j] > words[j + 1], {Set(held, words[j]), Set(words[j], words[j + 1]),
                                                                       Set(words[j + 1], held)}))),
                                  If(words[1] == "apple" && words[16] == "quince", Set(check, check + 1))});
                   body += Return(check);
                   main.Body(body);
               });
    }
}

// Programs whose work lies in their own subroutines: with texts, with calls as arguments, with
// local arrays and with recursion.
void ProgramsOfSubroutines() {
    {
        // The brackets add two characters, so the four words come back with 5, 5, 7 and 7, which
        // is 24, and 250,000 rounds make 6,000,000.
        Beside(
            {"programs: a subroutine taking and returning a text", 1'000'000, 6'000'000, 1}, R"(
            local function bracket(word) return "<" .. word .. ">" end
            local words, total = {"oak", "elm", "birch", "maple"}, 0
            for i = 1, 1000000 do total = total + #bracket(words[i % 4 + 1]) end
            return total)",
            [&](Program& program) {
                Sub& bracket = program.AddSub(kTextType);
                const Expr word = bracket.Param(kTextType);
                // The result is built from two joinings, and the caller measures it without
                // storing it, so the returned text lives no longer than that one statement.
                bracket.Body({Return("<" + word + ">")});
                Sub& main = program.Main();
                const Expr words = main.Local(kTextType, {4}), i = main.Local(kIntType), total = main.Local(kIntType);
                main.Body({Set(words[1], "oak"), Set(words[2], "elm"), Set(words[3], "birch"), Set(words[4], "maple"),
                           Count(1'000'000, i, Set(total, total + Cmd("取文本长度", bracket(words[i % 4 + 1])))),
                           Return(total)});
            });
    }
    {
        // For the remainders 0 to 99 the values are 2, 4 and so on to 200, 10,100 together, and
        // 10,000 such runs give 101,000,000.
        Beside({"programs: nested calls, f(g(x))", 1'000'000, 101'000'000, 1}, R"(
            local function inc(n) return n + 1 end
            local function twice(n) return n * 2 end
            local total = 0
            for i = 1, 1000000 do total = total + twice(inc(i % 100)) end
            return total)",
               [&](Program& program) {
                   Sub& inc = program.AddSub(kIntType);
                   const Expr n = inc.Param(kIntType);
                   inc.Body({Return(n + 1)});
                   Sub& twice = program.AddSub(kIntType);
                   const Expr m = twice.Param(kIntType);
                   twice.Body({Return(m * 2)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kIntType);
                   // The inner call has to finish before the outer one can begin, while the total
                   // of the surrounding sum waits for both.
                   main.Body({Count(1'000'000, i, Set(total, total + twice(inc(i % 100)))), Return(total)});
               });
    }
    {
        // The remainders by 2 to 9 average 18 in total, so 200,000 calls come close to 3,600,000;
        // as the last run of numbers is not complete, it is 9 less. For n = 1 all eight remainders
        // are 1 and the call returns 8.
        Beside({"programs: an int subroutine with a local array", 200'000, 3'599'991, 1}, R"(
            local function spread(n)
                local parts, sum = {}, 0
                for k = 1, 8 do parts[k] = n % (k + 1) end
                for k = 1, 8 do sum = sum + parts[k] end
                return sum
            end
            local total = 0
            for i = 1, 200000 do total = total + spread(i) end
            return total)",
               [&](Program& program) {
                   Sub& spread = program.AddSub(kIntType);
                   const Expr n = spread.Param(kIntType), parts = spread.Local(kIntType, {8}),
                              k = spread.Local(kIntType), sum = spread.Local(kIntType);
                   // The sum is not set inside the subroutine, so each call relies on locals that
                   // start at zero again. The array does not need that, as all its elements are
                   // stored before they are read.
                   spread.Body(
                       {Count(8, k, Set(parts[k], n % (k + 1))), Count(8, k, Set(sum, sum + parts[k])), Return(sum)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kIntType);
                   main.Body({Count(200'000, i, Set(total, total + spread(i))), Return(total)});
               });
    }
    {
        // For n = 1 the samples run from 0.25 to 2, so the call returns 1.75. When n is a multiple
        // of 17 they are all zero and so is the difference.
        Beside({"programs: a double subroutine with a local array of doubles", 200'000, 588'238, 1}, R"(
            local function spread(n)
                local samples = {}
                for k = 1, 8 do samples[k] = (n * k % 17) * 0.25 end
                local low, high = samples[1], samples[1]
                for k = 2, 8 do
                    if samples[k] < low then low = samples[k] end
                    if samples[k] > high then high = samples[k] end
                end
                return high - low
            end
            local total = 0.0
            for i = 1, 200000 do total = total + spread(i) end
            return math.floor(total))",
               [&](Program& program) {
                   Sub& spread = program.AddSub(kDoubleType);
                   const Expr n = spread.Param(kIntType), samples = spread.Local(kDoubleType, {8}),
                              k = spread.Local(kIntType), low = spread.Local(kDoubleType),
                              high = spread.Local(kDoubleType);
                   // The lowest and highest both start from the first sample, and the loop looks
                   // at the other seven. The two tests are separate, since a sample could have to
                   // be compared with both bounds.
                   spread.Body(
                       {Count(8, k, Set(samples[k], n * k % 17 * 0.25)), Set(low, samples[1]), Set(high, samples[1]),
                        For(2, 8, 1, k,
                            {If(samples[k] < low, Set(low, samples[k])), If(samples[k] > high, Set(high, samples[k]))}),
                        Return(high - low)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kDoubleType), result = main.Local(kIntType);
                   main.Body({Count(200'000, i, Set(total, total + spread(i))), Set(result, Cmd("取整", total)),
                              Return(result)});
               });
    }
    {
        // The numbers of each pass are 0 to 999 in another order, because 7919 and 1000 share no
        // factor. Sorted, the three that are checked are 0, 499 and 999, 1498 together, and 100
        // passes give 149,800.
        Beside({"programs: a quick sort by recursion, the array by reference", 100'000, 149'800, 1}, R"(
            local function sort(values, low, high)
                if low >= high then return end
                local pivot, i, j = values[(low + high) // 2], low, high
                while i <= j do
                    while values[i] < pivot do i = i + 1 end
                    while values[j] > pivot do j = j - 1 end
                    if i <= j then
                        values[i], values[j] = values[j], values[i]
                        i, j = i + 1, j - 1
                    end
                end
                sort(values, low, j)
                sort(values, i, high)
            end
            local values, check = {}, 0
            for pass = 1, 100 do
                for k = 1, 1000 do values[k] = (k * 7919 + pass) % 1000 end
                sort(values, 1, 1000)
                check = check + values[1] + values[500] + values[1000]
            end
            return check)",
               [&](Program& program) {
                   Sub& sort = program.AddSub();
                   const Expr values = sort.Param(kIntType, kByRef | kArray), low = sort.Param(kIntType),
                              high = sort.Param(kIntType), pivot = sort.Local(kIntType), i = sort.Local(kIntType),
                              j = sort.Local(kIntType), held = sort.Local(kIntType);
                   // After an exchange both indexes move on, so elements equal to the middle value
                   // cannot hold the loops up. When the indexes have crossed, the parts from low
                   // to j and from i to high are sorted by themselves; a part of one element or
                   // none returns at once.
                   sort.Body(
                       {If(low >= high, Return()), Set(pivot, values[Cmd("整除", low + high, 2)]), Set(i, low),
                        Set(j, high),
                        While(i <= j, {While(values[i] < pivot, Set(i, i + 1)), While(values[j] > pivot, Set(j, j - 1)),
                                       If(i <= j, {Set(held, values[i]), Set(values[i], values[j]),
                                                   Set(values[j], held), Set(i, i + 1), Set(j, j - 1)})}),
                        sort(values, low, j), sort(values, i, high)});
                   Sub& main = program.Main();
                   const Expr array = main.Local(kIntType, {1000}), pass = main.Local(kIntType),
                              k = main.Local(kIntType), check = main.Local(kIntType);
                   // The array is filled in a new order before each sort. It goes in by reference,
                   // through all levels of the recursion, so that the exchanges reach the caller's
                   // elements.
                   main.Body({Count(100, pass,
                                    {Count(1000, k, Set(array[k], (k * 7919 + pass) % 1000)), sort(array, 1, 1000),
                                     Set(check, check + array[1] + array[500] + array[1000])}),
                              Return(check)});
               });
    }
}

// Everyday shapes not written above: tables walked by calculated indexes, fills by a calculation, words cut out of a
// line, narrow numbers summed wide, bounds held in globals and members, subroutines taking a text by reference, records
// changed in place, the choosing commands, and numbers read out of pieces of a text.
void EverydayShapes() {
    {
        // A pass fills 49 * 49 cells from the one above and the one to the left, and 1000 passes
        // make 2,401,000. On the first pass cell (2, 2) is 1 from above plus 3 from the left, 4.
        Beside(
            {"shapes: paths through a grid, both indexes calculated", 2'401'000, 5166, 1}, R"(
            local size, paths, total = 50, {}, 0
            for i = 1, size do paths[i] = {} for j = 1, size do paths[i][j] = 0 end end
            for pass = 1, 1000 do
                for i = 1, size do paths[i][1] = pass + i end
                for j = 1, size do paths[1][j] = 1 end
                for i = 2, size do
                    for j = 2, size do paths[i][j] = (paths[i - 1][j] + paths[i][j - 1]) % 10007 end
                end
                total = (total + paths[size][size]) % 1000000
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr paths = main.Local(kIntType, {50, 50}), pass = main.Local(kIntType),
                           i = main.Local(kIntType), j = main.Local(kIntType), total = main.Local(kIntType);
                // The first column depends on the pass, which makes the passes differ. The top row
                // is set after it, so the corner they share holds 1. The remainder keeps the sums
                // small; without it the cells would soon leave the ints.
                main.Body({Count(1000, pass,
                                 {Count(50, i, Set(paths[i][1], pass + i)), Count(50, j, Set(paths[1][j], 1)),
                                  For(2, 50, 1, i,
                                      For(2, 50, 1, j, Set(paths[i][j], (paths[i - 1][j] + paths[i][j - 1]) % 10007))),
                                  Set(total, (total + paths[50][50]) % 1'000'000)}),
                           Return(total)});
            });
    }
    {
        // Each pass stores a thousand values and adds up just one, so storing is what is timed. On
        // the first pass the added one is element 2, (2 * 613 + 3) % 997 = 232.
        Beside({"shapes: an array filled by a calculation", 3'000'000, 1'494'705, 1}, R"(
            local cells, total = {}, 0
            for pass = 1, 3000 do
                for k = 1, 1000 do cells[k] = (k * 613 + pass * 3) % 997 end
                total = total + cells[pass % 1000 + 1]
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr cells = main.Local(kIntType, {1000}), pass = main.Local(kIntType),
                              k = main.Local(kIntType), total = main.Local(kIntType);
                   main.Body({Count(3000, pass,
                                    {Count(1000, k, Set(cells[k], (k * 613 + pass * 3) % 997)),
                                     Set(total, total + cells[pass % 1000 + 1])}),
                              Return(total)});
               });
    }
    {
        // The line has eight words with 32 letters, so a pass adds 40 and 200,000 passes
        // 8,000,000. Seven spaces mean seven cuts, 1,400,000 in all.
        Beside(
            {"shapes: words cut by 寻找文本, 取文本左边 and 取文本右边", 1'400'000, 8'000'000, 1}, R"(
            local line, words, letters = "one two three four five six seven eight", 0, 0
            for i = 1, 200000 do
                local rest = line
                local at = string.find(rest, " ", 1, true)
                while at do
                    words = words + 1
                    letters = letters + #rest:sub(1, at - 1)
                    rest = rest:sub(at + 1)
                    at = string.find(rest, " ", 1, true)
                end
                words, letters = words + 1, letters + #rest
            end
            return words + letters)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr line = main.Local(kTextType), rest = main.Local(kTextType), at = main.Local(kIntType),
                           i = main.Local(kIntType), words = main.Local(kIntType), letters = main.Local(kIntType),
                           result = main.Local(kIntType);
                // The search reads whatever `rest` holds at the time, so the same expression
                // serves for the first space and, after the text has been shortened, for the next.
                const Expr space = Cmd("寻找文本", rest, " ", Omitted(), false);
                // The first space stands at 4, so three characters are measured on the left and 39
                // - 4 = 35 are kept on the right. When no space is found, the remaining text is
                // the last word and is counted after the loop.
                main.Body(
                    {Set(line, "one two three four five six seven eight"),
                     Count(200'000, i,
                           {Set(rest, line), Set(at, space),
                            While(at > 0,
                                  {Set(words, words + 1),
                                   Set(letters, letters + Cmd("取文本长度", Cmd("取文本左边", rest, at - 1))),
                                   Set(rest, Cmd("取文本右边", rest, Cmd("取文本长度", rest) - at)), Set(at, space)}),
                            Set(words, words + 1), Set(letters, letters + Cmd("取文本长度", rest))}),
                     Set(result, words + letters), Return(result)});
            });
    }
    {
        // Multiples of 13 go into the first counter and numbers of the form 13 * n + 11 into the
        // last. Both are met 153,846 times, and 153,846 * 100 + 153,846 = 15,538,446.
        Beside({"shapes: a histogram by a calculated index", 2'000'000, 15'538'446, 1}, R"(
            local tally = {}
            for k = 1, 13 do tally[k] = 0 end
            for i = 1, 2000000 do tally[i * 7 % 13 + 1] = tally[i * 7 % 13 + 1] + 1 end
            return tally[1] * 100 + tally[13])",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr tally = main.Local(kIntType, {13}), i = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The index is calculated twice in a statement, once to read and once to store,
                   // and has to come out the same. It lies between 1 and 13, the size of the
                   // array.
                   main.Body({Count(2'000'000, i, Set(tally[i * 7 % 13 + 1], tally[i * 7 % 13 + 1] + 1)),
                              Set(result, tally[1] * 100 + tally[13]), Return(result)});
               });
    }
    {
        // The remainders by 251 are at most 250, so they fit a byte. One pass sums to 124,789 and
        // 3000 passes to 374,367,000.
        Beside({"shapes: global bytes summed into a long", 3'000'000, 374'367'000, 1}, R"(
            local bytes, total = {}, 0
            for k = 1, 1000 do bytes[k] = k * 7 % 251 end
            for pass = 1, 3000 do for k = 1, 1000 do total = total + bytes[k] end end
            return total)",
               [&](Program& program) {
                   const Expr bytes = program.Global(kByteType, {1000}), k = program.Global(kIntType),
                              pass = program.Global(kIntType), total = program.Global(kLongType),
                              result = program.Global(kIntType);
                   // Each addition widens a byte to a long. The total is small enough for an int
                   // and goes into one at the end, because that is what the program returns.
                   program.Main().Body({Count(1000, k, Set(bytes[k], k * 7 % 251)),
                                        Count(3000, pass, Count(1000, k, Set(total, total + bytes[k]))),
                                        Set(result, total), Return(result)});
               });
    }
    {
        // Four passes add 0, 0.25, 0.5 and 0.75, so the whole loop adds 1,125,000, which is 30,000
        // times the limit. The last time the level equals the limit and does not pass it, so
        // 29,999 spills are counted.
        Beside({"shapes: a float accumulated, compared with a double", 3'000'000, 29'999, 1}, R"(
            local level, limit, spills = 0.0, 37.5, 0
            for i = 1, 3000000 do
                level = level + i % 4 * 0.25
                if level > limit then spills = spills + 1 level = level - limit end
            end
            return spills)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), level = main.Local(kFloatType), limit = main.Local(kDoubleType),
                              spills = main.Local(kIntType);
                   // The limit is a double and the level a float, so the comparison and the
                   // subtraction mix both types. The excess over the limit is kept, unlike a level
                   // that is set back to zero.
                   main.Body({Set(limit, 37.5),
                              Count(3'000'000, i,
                                    {Set(level, level + i % 4 * 0.25),
                                     If(level > limit, {Set(spills, spills + 1), Set(level, level - limit)})}),
                              Return(spills)});
               });
    }
    {
        // The remainders by 5 sum to 10 in five numbers, 2000 in a thousand, and 3000 passes make
        // 6,000,000.
        Beside({"shapes: loops bounded by a global and by members", 3'000'000, 6'000'000, 1}, R"(
            local passes, range, sum = 3000, {last = 1000, step = 1}, 0
            for pass = 1, passes do for k = 1, range.last, range.step do sum = sum + k % 5 end end
            return sum)",
               [&](Program& program) {
                   RecordType& span = program.AddRecordType();
                   const Id last = span.Member(kIntType), step = span.Member(kIntType);
                   const Expr passes = program.Global(kIntType), range = program.Global(span.type);
                   Sub& main = program.Main();
                   const Expr pass = main.Local(kIntType), k = main.Local(kIntType), sum = main.Local(kIntType);
                   // The number of passes, the bound and the step all come from variables. The
                   // step member has to be set to 1 ahead of the loop, since one that stayed zero
                   // could not bring k to its end.
                   main.Body(
                       {Set(passes, 3000), Set(range.Member(last), 1000), Set(range.Member(step), 1),
                        Count(passes, pass, For(1, range.Member(last), range.Member(step), k, Set(sum, sum + k % 5))),
                        Return(sum)});
               });
    }
    {
        // Twice the lengths gives 10, 6, 14 and 6, and "juniper" gets one more for its first
        // letter, 37 together. 250,000 rounds make 9,250,000.
        Beside(
            {"shapes: a subroutine taking an element's text by reference", 1'000'000, 9'250'000, 1}, R"(
            local function measure(word)
                local size = #word * 2
                if word:sub(1, 1) == "j" then size = size + 1 end
                return size
            end
            local names, total = {"cedar", "fir", "juniper", "ash"}, 0
            for i = 1, 1000000 do total = total + measure(names[i % 4 + 1]) end
            return total)",
            [&](Program& program) {
                Sub& measure = program.AddSub(kIntType);
                const Expr word = measure.Param(kTextType, kByRef), size = measure.Local(kIntType);
                // The word is the caller's element itself, measured and cut through the reference.
                // The subroutine does not change it, so the array is the same for all calls.
                measure.Body({Set(size, Cmd("取文本长度", word) * 2),
                              If(Cmd("取文本左边", word, 1) == "j", Set(size, size + 1)), Return(size)});
                Sub& main = program.Main();
                const Expr names = main.Local(kTextType, {4}), i = main.Local(kIntType), total = main.Local(kIntType);
                main.Body({Set(names[1], "cedar"), Set(names[2], "fir"), Set(names[3], "juniper"), Set(names[4], "ash"),
                           Count(1'000'000, i, Set(total, total + measure(names[i % 4 + 1]))), Return(total)});
            });
    }
    {
        // For i = 10 the first loop divides once, to 3, and the second adds 7 once and stops at
        // 10, a multiple of 5: two steps. Each step is a pass of one of the loops, so both figures
        // are equal.
        Beside({"shapes: 判断循环首 and 循环判断首 under 并且", 2'259'062, 2'259'062, 1}, R"(
            local total = 0
            for i = 1, 200000 do
                local x, steps = i, 0
                while x > 9 and steps < 20 do x = x // 3 steps = steps + 1 end
                local y = x
                repeat y = y + 7 steps = steps + 1 until not (y < 60 and y % 5 ~= 0)
                total = total + steps
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), x = main.Local(kIntType), y = main.Local(kIntType),
                              steps = main.Local(kIntType), total = main.Local(kIntType);
                   // The starts reach 9 or less in ten divisions at most, so the bound of 20 steps
                   // does not cut the first loop short. The second loop tests after its body and
                   // so runs at least once.
                   main.Body({Count(200'000, i,
                                    {Set(x, i), Set(steps, 0),
                                     While(x > 9 && steps < 20, {Set(x, Cmd("整除", x, 3)), Set(steps, steps + 1)}),
                                     Set(y, x), DoWhile({Set(y, y + 7), Set(steps, steps + 1)}, y < 60 && y % 5 != 0),
                                     Set(total, total + steps)}),
                              Return(total)});
               });
    }
    {
        // A dot of speed s moves 3000 * s in all and is set back once for each thousand, 3 * s
        // times, wherever it started. The speeds sum to 4997, and 3 * 4997 = 14,991.
        Beside({"shapes: members of records in an array changed in place", 3'000'000, 14'991, 1}, R"(
            local dots, wraps = {}, 0
            for k = 1, 1000 do dots[k] = {x = k, speed = k % 9 + 1} end
            for pass = 1, 3000 do
                for k = 1, 1000 do
                    dots[k].x = dots[k].x + dots[k].speed
                    if dots[k].x > 1000 then dots[k].x = dots[k].x - 1000 wraps = wraps + 1 end
                end
            end
            return wraps)",
               [&](Program& program) {
                   RecordType& dot = program.AddRecordType();
                   const Id x = dot.Member(kIntType), speed = dot.Member(kIntType);
                   Sub& main = program.Main();
                   const Expr dots = main.Local(dot.type, {1000}), k = main.Local(kIntType),
                              pass = main.Local(kIntType), wraps = main.Local(kIntType);
                   // The expression names the x member of whichever dot k stands for, and is used
                   // both to read and to store.
                   const Expr at = dots[k].Member(x);
                   // The speed is at most 9, so taking 1000 away once is enough to bring x back
                   // into the range. The position carries over from pass to pass and must not be
                   // filled again.
                   main.Body({Count(1000, k, {Set(at, k), Set(dots[k].Member(speed), k % 9 + 1)}),
                              Count(3000, pass,
                                    Count(1000, k,
                                          {Set(at, at + dots[k].Member(speed)),
                                           If(at > 1000, {Set(at, at - 1000), Set(wraps, wraps + 1)})})),
                              Return(wraps)});
               });
    }
    {
        // 多项选择 adds 36 over four passes, 18,000,000 in all. 选择 gives 1 on the 1,333,334 passes
        // that are no multiple of 3, and the last digits of the multiples sum to 3,000,003:
        // 22,333,337 together.
        Beside({"shapes: 选择 and 多项选择 in a sum", 2'000'000, 22'333'337, 1}, R"(
            local picks, total = {5, 7, 11, 13}, 0
            for i = 1, 2000000 do
                local first = 1
                if i % 3 == 0 then first = i % 10 end
                total = total + first + picks[i % 4 + 1]
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kIntType);
                   // The choosing number of 多项选择 counts from 1, hence the added one. 选择 gives its
                   // second argument when the condition holds and its third when it does not.
                   main.Body({Count(2'000'000, i,
                                    Set(total, total + Cmd("选择", i % 3 == 0, i % 10, 1) +
                                                   Cmd("多项选择", i % 4 + 1, 5, 7, 11, 13))),
                              Return(total)});
               });
    }
    {
        // The seven numbers sum to 304, and 200,000 passes make 60,800,000.
        Beside(
            {"shapes: 文本到数值 of pieces of a text", 1'400'000, 60'800'000, 1}, R"(
            local text, total = "12,34,56,78,90,11,23", 0
            for i = 1, 200000 do
                for k = 1, 7 do total = total + tonumber(text:sub(k * 3 - 2, k * 3 - 1)) end
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr text = main.Local(kTextType), i = main.Local(kIntType), k = main.Local(kIntType),
                           total = main.Local(kIntType);
                // Each field is two digits and a comma, so field k begins at k * 3 - 2: 1, 4, 7
                // and at last 19. The cut is read as a number without being stored in a variable.
                main.Body(
                    {Set(text, "12,34,56,78,90,11,23"),
                     Count(200'000, i,
                           Count(7, k, Set(total, total + Cmd("文本到数值", Cmd("取文本中间", text, k * 3 - 2, 2))))),
                     Return(total)});
            });
    }
}

// Loops counted by a long, a double and a float, whose heads add the step to what the variable holds.
void LoopsOverWideNumbers() {
    {
        // Only the numbers below 1000 count, 999 of them, so nearly the whole time is the loop's
        // own: stepping a long and comparing it.
        Beside({"counted loop: a long, a few passes counted", 2'000'000, 999, 1}, R"(
            local total = 0
            for k = 1, 2000000 do if k < 1000 then total = total + 1 end end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr k = main.Local(kLongType), total = main.Local(kIntType);
                   main.Body({Count(2'000'000, k, If(k < 1000, Set(total, total + 1))), Return(total)});
               });
    }
    {
        // From 3,000,000 down to 3 by threes makes 1,000,000 passes; the next value, 0, lies below
        // the bound of 1. Below 1500 there are the multiples from 3 to 1497, which are 499.
        Beside({"counted loop: For down by 3, a global double", 1'000'000, 499, 1}, R"(
            local n = 0
            for d = 3000000.0, 1, -3 do if d < 1500 then n = n + 1 end end
            return n)",
               [&](Program& program) {
                   const Expr d = program.Global(kDoubleType), n = program.Global(kIntType);
                   program.Main().Body({For(3'000'000, 1, -3, d, If(d < 1500, Set(n, n + 1))), Return(n)});
               });
    }
    {
        // A float read in a calculation is rounded to six digits, as the commands read it, so its values stay within
        // those.
        Beside({"counted loop: For by 2, a float", 500'000, 1'000'000, 1}, R"(
            local last = 0
            for f = 1.0, 999999, 2 do last = f + 1 end
            return math.tointeger(last))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr f = main.Local(kFloatType), last = main.Local(kDoubleType), n = main.Local(kIntType);
                   // The odd numbers from 1 to 999,999 make 500,000 passes, and the last one
                   // leaves 999,999 + 1 = 1,000,000. The sum is kept in a double, which does not
                   // round it, and then moved to the int that is returned.
                   main.Body({For(1, 999'999, 2, f, Set(last, f + 1)), Set(n, last), Return(n)});
               });
    }
}

// Floats in elements, members and comparisons, which the operators read rounded to six digits and compare with each
// other as floats.
void FloatsWhereTheyLie() {
    // The 500 elements sum to 93,937.5, and 2000 passes to 187,875,000, which is divided by 1000.
    // The largest element is 375, and all of them are multiples of a quarter with at most five
    // digits.
    Beside({"floats: elements summed into a double", 1'000'000, 187'875, 1}, R"(
        local values, sum = {}, 0.0
        for k = 1, 500 do values[k] = k * 0.75 end
        for pass = 1, 2000 do for k = 1, 500 do sum = sum + values[k] end end
        return math.floor(sum / 1000))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr values = main.Local(kFloatType, {500}), k = main.Local(kIntType), pass = main.Local(kIntType),
                          sum = main.Local(kDoubleType), result = main.Local(kIntType);
               // The floats are added into a double. A float would have too few digits for the
               // sum, and the late additions would be rounded.
               main.Body({Count(500, k, Set(values[k], k * 0.75)),
                          Count(2000, pass, Count(500, k, Set(sum, sum + values[k]))), Set(result, sum / 1000),
                          Return(result)});
           });
    // 200 steps of 0.25 reach 50 exactly, so the member is set back on every 200th pass: 5000
    // times.
    Beside({"floats: a member raised and reset under a condition", 1'000'000, 5000, 1}, R"(
        local tank, resets = {level = 0.0}, 0
        for i = 1, 1000000 do
            tank.level = tank.level + 0.25
            if tank.level >= 50 then resets = resets + 1 tank.level = 0.0 end
        end
        return resets)",
           [&](Program& program) {
               RecordType& tank = program.AddRecordType();
               const Id level = tank.Member(kFloatType);
               Sub& main = program.Main();
               const Expr held = main.Local(tank.type), i = main.Local(kIntType), resets = main.Local(kIntType);
               // The member is read and stored in the first statement and read again by the
               // condition, so the condition sees the raised value.
               main.Body({Count(1'000'000, i,
                                {Set(held.Member(level), held.Member(level) + 0.25),
                                 If(held.Member(level) >= 50, {Set(resets, resets + 1), Set(held.Member(level), 0)})}),
                          Return(resets)});
           });
    // 500 steps bring f to 125, which is not above the limit, so it takes 501 passes to set it
    // back. A million passes hold 1996 such rounds, with four passes left over.
    Beside({"floats: one compared with another", 1'000'000, 1996, 1}, R"(
        local f, limit, passes = 0.0, 125.0, 0
        for i = 1, 1000000 do f = f + 0.25 if f > limit then f = 0.0 passes = passes + 1 end end
        return passes)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), f = main.Local(kFloatType), limit = main.Local(kFloatType),
                          passes = main.Local(kIntType);
               // Both sides of the comparison are float variables. The limit has to be set first;
               // at zero the condition would hold on every pass.
               main.Body({Set(limit, 125),
                          Count(1'000'000, i, {Set(f, f + 0.25), If(f > limit, {Set(f, 0), Set(passes, passes + 1)})}),
                          Return(passes)});
           });
}

// Texts joined by chains of additions, which nest: into a global from an element and locals, and onto a member of an
// element.
void JoinChains() {
    {
        // "red", ", ", "blue" and "!" have 3 + 2 + 4 + 1 = 10 characters, so the condition holds
        // on every pass and the count is a million.
        Beside({"joining: a chain of texts into a global", 1'000'000, 1'000'000, 1}, R"(
            local words, sep, count = {"red", "green", "blue"}, ", ", 0
            line = ""
            for i = 1, 1000000 do
                line = words[1] .. sep .. words[3] .. "!"
                if #line == 10 then count = count + 1 end
            end
            return count)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr line = program.Global(kTextType), words = main.Local(kTextType, {3}),
                              sep = main.Local(kTextType), i = main.Local(kIntType), count = main.Local(kIntType);
                   // The line is built anew from its parts each time and does not grow. The chain
                   // is three additions, of which the later ones take the result of the earlier
                   // ones as their left side.
                   main.Body({Set(words[1], "red"), Set(words[2], "green"), Set(words[3], "blue"), Set(sep, ", "),
                              Count(1'000'000, i,
                                    {Set(line, words[1] + sep + words[3] + "!"),
                                     If(Cmd("取文本长度", line) == 10, Set(count, count + 1))}),
                              Return(count)});
               });
    }
    {
        // A pass adds "-" and "yz", three characters, so the bound of 15 is met after five passes:
        // 200,000 times.
        Beside({"joining: a chain onto a member of an element", 1'000'000, 200'000, 1}, R"(
            team = {{title = ""}, {title = ""}}
            local piece, count = "yz", 0
            for i = 1, 1000000 do
                team[2].title = team[2].title .. "-" .. piece
                if #team[2].title >= 15 then count = count + 1 team[2].title = "" end
            end
            return count)",
               [&](Program& program) {
                   RecordType& side = program.AddRecordType();
                   const Id title = side.Member(kTextType);
                   const Expr team = program.Global(side.type, {2});
                   Sub& main = program.Main();
                   const Expr piece = main.Local(kTextType), i = main.Local(kIntType), count = main.Local(kIntType);
                   // The title of the second element is named once here and stands in the chain,
                   // in the measuring and in the emptying, so all three reach the same place.
                   const Expr held = team[2].Member(title);
                   // The chain begins with the very text that it is stored to, so the old content
                   // has to be kept until the joining is complete.
                   main.Body({Set(piece, "yz"),
                              Count(1'000'000, i,
                                    {Set(held, held + "-" + piece),
                                     If(Cmd("取文本长度", held) >= 15, {Set(count, count + 1), Set(held, "")})}),
                              Return(count)});
               });
    }
}

// Calls of commands with the shapes of everyday code: a text measured where it was just assigned, and a choice between
// two variables by a comparison.
void CommandCalls() {
    // "planet" has six letters, and 1,200,000 passes sum to 7,200,000. The text is assigned again
    // on each pass although it does not change, because the assignment belongs to what is timed.
    Beside({"commands: a text assigned and measured by 取文本长度", 1'200'000, 7'200'000, 1}, R"(
        local word, sum = "", 0
        for i = 1, 1200000 do word = "planet" sum = sum + #word end
        return sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), word = main.Local(kTextType), sum = main.Local(kIntType);
               main.Body(
                   {Count(1'200'000, i, {Set(word, "planet"), Set(sum, sum + Cmd("取文本长度", word))}), Return(sum)});
           });
    // The even passes choose 3 and the odd ones 8, 11 for two passes, and 750,000 pairs make
    // 8,250,000.
    Beside({"commands: 选择 between two variables", 1'500'000, 8'250'000, 1}, R"(
        local low, high, sum = 3, 8, 0
        for i = 1, 1500000 do
            local pick = high
            if i % 2 == 0 then pick = low end
            sum = sum + pick
        end
        return sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), low = main.Local(kIntType), high = main.Local(kIntType),
                          sum = main.Local(kIntType);
               // Both choices are plain variables, so whether one or both of them are read makes
               // no difference to the sum.
               main.Body({Set(low, 3), Set(high, 8),
                          Count(1'500'000, i, Set(sum, sum + Cmd("选择", i % 2 == 0, low, high))), Return(sum)});
           });
}

// Parts of the caller's variables given to subroutines: elements and members taken by reference and read by commands
// through the reference, and members given to number parameters.
void PartsGivenToSubroutines() {
    {
        // The words weigh 14, 6 and 18: "pine" and "spruce" end in "e" and are doubled, "oak" is
        // not. It is picked once more often than the others, which gives 4,666,662 + 2,000,004 +
        // 5,999,994 = 12,666,660.
        Beside({"parameters: an element of texts by reference, measured and cut", 1'000'000, 12'666'660, 1}, R"(
            local function weigh(word)
                local size = #word + 3
                if word:sub(-1) == "e" then size = size * 2 end
                return size
            end
            local words, total = {"pine", "oak", "spruce"}, 0
            for i = 1, 1000000 do total = total + weigh(words[i % 3 + 1]) end
            return total)",
               [&](Program& program) {
                   Sub& weigh = program.AddSub(kIntType);
                   const Expr word = weigh.Param(kTextType, kByRef), size = weigh.Local(kIntType);
                   // The size is a local of the subroutine and is set before it is read, so
                   // nothing is left over from the last call. The word is measured and cut through
                   // the reference.
                   weigh.Body({Set(size, Cmd("取文本长度", word) + 3),
                               If(Cmd("取文本右边", word, 1) == "e", Set(size, size * 2)), Return(size)});
                   Sub& main = program.Main();
                   const Expr words = main.Local(kTextType, {3}), i = main.Local(kIntType),
                              total = main.Local(kIntType);
                   main.Body({Set(words[1], "pine"), Set(words[2], "oak"), Set(words[3], "spruce"),
                              Count(1'000'000, i, Set(total, total + weigh(words[i % 3 + 1]))), Return(total)});
               });
    }
    {
        // "north" has five letters, and each call returns 15: 15,000,000 for a million calls.
        Beside({"parameters: a text member by reference measured", 1'000'000, 15'000'000, 1}, R"(
            local function span(label) return #label * 3 end
            local tag, total = {label = "north"}, 0
            for i = 1, 1000000 do total = total + span(tag.label) end
            return total)",
               [&](Program& program) {
                   RecordType& card = program.AddRecordType();
                   const Id label = card.Member(kTextType);
                   Sub& span = program.AddSub(kIntType);
                   const Expr text = span.Param(kTextType, kByRef);
                   span.Body({Return(Cmd("取文本长度", text) * 3)});
                   Sub& main = program.Main();
                   const Expr tag = main.Local(card.type), i = main.Local(kIntType), total = main.Local(kIntType);
                   // The argument is a member of a local record, so the reference leads into the
                   // middle of the record and not to a variable of its own.
                   main.Body({Set(tag.Member(label), "north"),
                              Count(1'000'000, i, Set(total, total + span(tag.Member(label)))), Return(total)});
               });
    }
    {
        // In 64 passes the distances from 40 sum to 820 below it and 276 above it, 1096, and
        // 15,625 such runs make 17,125,000.
        Beside({"parameters: int members as arguments", 1'000'000, 17'125'000, 1}, R"(
            local function gap(a, b) if a > b then return a - b end return b - a end
            local range, total = {low = 0, high = 40}, 0
            for i = 1, 1000000 do range.low = i % 64 total = total + gap(range.low, range.high) end
            return total)",
               [&](Program& program) {
                   RecordType& bounds = program.AddRecordType();
                   const Id low = bounds.Member(kIntType), high = bounds.Member(kIntType);
                   Sub& gap = program.AddSub(kIntType);
                   const Expr a = gap.Param(kIntType), b = gap.Param(kIntType);
                   gap.Body({If(a > b, Return(a - b)), Return(b - a)});
                   Sub& main = program.Main();
                   const Expr range = main.Local(bounds.type), i = main.Local(kIntType), total = main.Local(kIntType);
                   // The high member is set once and the low one on each pass, before the call
                   // that reads both. They are given by value, so the subroutine gets numbers and
                   // not places.
                   main.Body({Set(range.Member(high), 40),
                              Count(1'000'000, i,
                                    {Set(range.Member(low), i % 64),
                                     Set(total, total + gap(range.Member(low), range.Member(high)))}),
                              Return(total)});
               });
    }
    {
        // Each product is i * 0.25 * 2, half of i, so the sum is 250,000,250,000. Divided by a
        // million and cut, it is 250,000.
        Beside({"parameters: double members as arguments of a product", 1'000'000, 250'000, 1}, R"(
            local function times(a, b) return a * b end
            local cell, total = {x = 0.0, y = 2.0}, 0.0
            for i = 1, 1000000 do cell.x = i * 0.25 total = total + times(cell.x, cell.y) end
            return math.floor(total / 1000000))",
               [&](Program& program) {
                   RecordType& pair = program.AddRecordType();
                   const Id x = pair.Member(kDoubleType), y = pair.Member(kDoubleType);
                   Sub& times = program.AddSub(kDoubleType);
                   const Expr a = times.Param(kDoubleType), b = times.Param(kDoubleType);
                   times.Body({Return(a * b)});
                   Sub& main = program.Main();
                   const Expr cell = main.Local(pair.type), i = main.Local(kIntType), total = main.Local(kDoubleType),
                              result = main.Local(kIntType);
                   // The factor y does not change and is set ahead of the loop; x is stored first
                   // and read for the call in the next statement.
                   main.Body({Set(cell.Member(y), 2.0),
                              Count(1'000'000, i,
                                    {Set(cell.Member(x), i * 0.25),
                                     Set(total, total + times(cell.Member(x), cell.Member(y)))}),
                              Set(result, total / 1'000'000), Return(result)});
               });
    }
}

// Elements of an array of floats compared with a float variable, as floats compared with each other are.
void FloatsComparedWithEachOther() {
    // The elements are multiples of 0.375, and number 200 is exactly 75, which is not above the
    // bound. That leaves the elements 201 to 400 in each of 2500 passes: 500,000.
    Beside(
        {"shapes: float elements compared with a float bound", 1'000'000, 500'000, 1}, R"(
        local cells, bound, above = {}, 75.0, 0
        for k = 1, 400 do cells[k] = k * 0.375 end
        for pass = 1, 2500 do for k = 1, 400 do if cells[k] > bound then above = above + 1 end end end
        return above)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr cells = main.Local(kFloatType, {400}), bound = main.Local(kFloatType),
                       above = main.Local(kIntType), k = main.Local(kIntType), pass = main.Local(kIntType);
            // The bound is stored into a float from a whole number. It and all the elements are
            // exact as floats, so the equal pair in the middle really compares as equal.
            main.Body({Count(400, k, Set(cells[k], k * 0.375)), Set(bound, 75),
                       Count(2500, pass, Count(400, k, If(cells[k] > bound, Set(above, above + 1)))), Return(above)});
        });
}

// The commands of one number and the bit commands within calculations: of ints, of doubles and of calculations, in
// sums and under a condition.
void OperatorCommands() {
    // For k = 1 the first part is 3 and the second 1 with 85 folded in, 84, so the pass adds 87.
    // Over the loop the parts average about 511.5 and 127.5, which agrees with a sum near 639
    // million.
    Beside({"operators: bits of a product and of an int summed", 1'000'000, 638'961'152, 1}, R"(
        local sum = 0
        for k = 1, 1000000 do sum = sum + ((k * 3) & 1023) + ((k & 255) ~ 85) end
        return sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), sum = main.Local(kIntType);
               // The result of one bit command is the argument of another, and both results stand
               // in a sum with the running total. k * 3 is calculated before its low ten bits are
               // taken.
               main.Body({Count(1'000'000, k,
                                Set(sum, sum + Cmd("位与", k * 3, 1023) + Cmd("位异或", Cmd("位与", k, 255), 85))),
                          Return(sum)});
           });
    // The inverted number has neither of the bits 2 and 4 when k has both, that is when k % 8 is 6
    // or 7. This is a quarter of the numbers, 250,000.
    Beside({"operators: bits inverted under a condition", 1'000'000, 250'000, 1}, R"(
        local hits = 0
        for k = 1, 1000000 do if ((~k) & 6) == 0 then hits = hits + 1 end end
        return hits)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), hits = main.Local(kIntType);
               main.Body(
                   {Count(1'000'000, k, If(Cmd("位与", Cmd("位取反", k), 6) == 0, Set(hits, hits + 1))), Return(hits)});
           });
    // In a thousand passes the negated remainders sum to -499,500 and the distances from 500 to
    // 250,000. The difference, -249,500, times a thousand is the result, so the total runs below
    // zero.
    Beside({"operators: an int negated and its distance summed", 1'000'000, -249'500'000, 1}, R"(
        local total = 0
        for k = 1, 1000000 do local m = k % 1000 total = total + -m + math.abs(m - 500) end
        return total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), m = main.Local(kIntType), total = main.Local(kIntType);
               // The remainder is stored first because two commands read it. 负 is a command here
               // where the script uses the minus sign.
               main.Body({Count(1'000'000, k,
                                {Set(m, k % 1000), Set(total, total + Cmd("负", m) + Cmd("取绝对值", m - 500))}),
                          Return(total)});
           });
    // Taking -x away adds x, so a pass adds x and half its size. On the first pass x is -999.75
    // and the sum falls by 499.875; from k = 4001 on x is positive and the sum grows.
    Beside({"operators: a double negated and its size accumulated", 1'000'000, 186'002'187, 1}, R"(
        local acc = 0.0
        for k = 1, 1000000 do local x = k * 0.25 - 1000 acc = acc + math.abs(x) * 0.5 - -x end
        return math.floor(acc / 1000))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), x = main.Local(kDoubleType), acc = main.Local(kDoubleType),
                          result = main.Local(kIntType);
               // The two commands work on a double variable, one under a product and one taken
               // away. The sum passes the ints long before the end, hence the division by 1000.
               main.Body({Count(1'000'000, k,
                                {Set(x, k * 0.25 - 1000), Set(acc, acc + Cmd("取绝对值", x) * 0.5 - Cmd("负", x))}),
                          Set(result, acc / 1000), Return(result)});
           });
    // The two ways of cutting differ below zero. For k = 599 the quotient is -74.75, which 绝对取整
    // cuts to -74, where rounding down would give -75; the script has to choose between ceil and
    // floor to do the same.
    Beside({"operators: quotients floored and cut summed", 1'000'000, 498'937'461, 1}, R"(
        local total = 0
        for k = 1, 1000000 do
            local q = (300 - k % 600) / 4
            total = total + math.floor(k % 7000 / 7) - (q < 0 and math.ceil(q) or math.floor(q))
        end
        return total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), total = main.Local(kIntType);
               // A plain division of ints gives a fraction here, and the commands need it: were it
               // cut at once, there would be nothing left for them to do.
               main.Body({Count(1'000'000, k,
                                Set(total, total + Cmd("取整", k % 7000 / 7) - Cmd("绝对取整", (300 - k % 600) / 4))),
                          Return(total)});
           });
}

// Loops whose variable is a float, a global or a member, counting down, bounded by a float, and read in conditions
// and sums on doubles.
void FloatLoopsOfOtherShapes() {
    // From 900,000 down to 3 by threes makes 300,000 passes. The multiples of 3 below 2000 are 666
    // and sum to 666,333, and a hundredth of that is cut to 6663.
    Beside({"floats: a global counting down by 3, summed under a bound", 300'000, 6663, 1}, R"(
        local low = 0.0
        for g = 900000.0, 3, -3 do if g < 2000 then low = low + g end end
        return math.floor(low / 100))",
           [&](Program& program) {
               const Expr g = program.Global(kFloatType), low = program.Global(kDoubleType),
                          result = program.Global(kIntType);
               program.Main().Body(
                   {For(900'000, 3, -3, g, If(g < 2000, Set(low, low + g))), Set(result, low / 100), Return(result)});
           });
    // The numbers up to 400,000 sum to 80,000,200,000, so the sum is a double and is divided by
    // 1000 before it becomes an int.
    Beside({"floats: a member counted, summed into a double", 400'000, 80'000'200, 1}, R"(
        local cell, sum = {at = 0.0}, 0.0
        for k = 1.0, 400000 do cell.at = k sum = sum + cell.at end
        return math.floor(sum / 1000))",
           [&](Program& program) {
               RecordType& record = program.AddRecordType();
               const Id at = record.Member(kFloatType);
               Sub& main = program.Main();
               const Expr cell = main.Local(record.type), sum = main.Local(kDoubleType), result = main.Local(kIntType);
               // The member itself is the variable of the loop, so the loop raises it in the
               // record and the body reads it there. The script needs an extra assignment for
               // this, since its loop variables are locals.
               main.Body({Count(400'000, cell.Member(at), Set(sum, sum + cell.Member(at))), Set(result, sum / 1000),
                          Return(result)});
           });
    // The odd numbers up to 600,001 make 300,001 passes, the bound itself among them, and the last
    // one doubled is 1,200,002.
    Beside({"floats: a loop by 2 to a float bound, its variable doubled", 300'001, 1'200'002, 1}, R"(
        local limit, last = 600001.0, 0
        for f = 1.0, limit, 2 do last = f * 2 end
        return math.tointeger(last))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr f = main.Local(kFloatType), limit = main.Local(kFloatType), last = main.Local(kDoubleType),
                          n = main.Local(kIntType);
               // The bound is a float variable and has to be set before the loop head reads it.
               // Just the last product matters, and it goes into a double so that its seven digits
               // are kept.
               main.Body({Set(limit, 600'001), For(1, limit, 2, f, Set(last, f * 2)), Set(n, last), Return(n)});
           });
}

// Subroutines with parameters that callers may leave out, tested by 是否为空: a text left out at the end, and a
// double by reference left out between, each beside calls that give it.
void OptionalParameters() {
    // Every third call leaves the suffix out and returns 5 + 1 = 6, the others 5 + 2 = 7: 300,000
    // * 6 + 600,000 * 7 = 6,000,000.
    Beside({"optional: a text left out at the end, or given", 900'000, 6'000'000, 1}, R"(
        local function width(name, suffix) if suffix == nil then return #name + 1 end return #name + #suffix end
        local word, tail, total = "orbit", "al", 0
        for k = 1, 900000 do
            if k % 3 == 0 then total = total + width(word) else total = total + width(word, tail) end
        end
        return total)",
           [&](Program& program) {
               Sub& width = program.AddSub(kIntType);
               const Expr name = width.Param(kTextType), suffix = width.Param(kTextType, kOptional);
               // The parameter is tested before anything reads it, and the call that lacks it
               // returns from there, so the measuring of the suffix is reached only by calls that
               // gave one.
               width.Body({If(Cmd("是否为空", suffix), Return(Cmd("取文本长度", name) + 1)),
                           Return(Cmd("取文本长度", name) + Cmd("取文本长度", suffix))});
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), word = main.Local(kTextType), tail = main.Local(kTextType),
                          total = main.Local(kIntType);
               main.Body(
                   {Set(word, "orbit"), Set(tail, "al"),
                    Count(900'000, k,
                          IfElse(k % 3 == 0, Set(total, total + width(word)), Set(total, total + width(word, tail)))),
                    Return(total)});
           });
    // The bases, the last digits of k, sum to 3,600,000. 200,000 calls without a step add 0.5 each
    // and 600,000 with one add 0.25 each: 100,000 + 150,000 more, 3,850,000.
    Beside({"optional: a double by reference, sometimes left out", 800'000, 3'850'000, 1}, R"(
        local function nudged(base, step) if step == nil then return base + 0.5 end return base + step end
        local delta, total = 0.25, 0.0
        for k = 1, 800000 do
            if k % 4 == 1 then total = total + nudged(k % 10) else total = total + nudged(k % 10, delta) end
        end
        return math.floor(total))",
           [&](Program& program) {
               Sub& nudged = program.AddSub(kDoubleType);
               const Expr base = nudged.Param(kDoubleType), step = nudged.Param(kDoubleType, kOptional | kByRef);
               nudged.Body({If(Cmd("是否为空", step), Return(base + 0.5)), Return(base + step)});
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), delta = main.Local(kDoubleType), total = main.Local(kDoubleType),
                          result = main.Local(kIntType);
               // Here the place of the missing argument is marked explicitly, where the text row
               // simply ends the list of arguments. When it is given, the step is the caller's
               // variable by reference.
               main.Body({Set(delta, 0.25),
                          Count(800'000, k,
                                IfElse(k % 4 == 1, Set(total, total + nudged(k % 10, Omitted())),
                                       Set(total, total + nudged(k % 10, delta)))),
                          Set(result, total), Return(result)});
           });
}

// Calculations of ints that no shape of two or three reads holds: bit commands nested under a comparison, a sum of
// two bit commands' results, and four parameters combined in a return.
void StepsOfInts() {
    // The outer comparison gives 8 when the bits 4 and 8 of n are both set: 12 with 4 folded in is
    // 8. That is one number in four, 250,000.
    Beside({"int steps: masked bits compared under a condition", 1'000'000, 250'000, 1}, R"(
        local count = 0
        for n = 1, 1000000 do if ((n & 12) ~ 4) == 8 then count = count + 1 end end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr n = main.Local(kIntType), count = main.Local(kIntType);
               main.Body({Count(1'000'000, n, If(Cmd("位异或", Cmd("位与", n, 12), 4) == 8, Set(count, count + 1))),
                          Return(count)});
           });
    // For n = 1 the first part is 5 and the second is 1 with bit 8 added, 9, so the first pass
    // lowers the sum by 4. On average the parts are 127.5 and 35.5, about 92 more for each pass.
    Beside({"int steps: a masked product less a masked int, accumulated", 1'000'000, 91'998'912, 1}, R"(
        local acc = 0
        for n = 1, 1000000 do acc = acc + ((n * 5) & 255) - ((n & 63) | 8) end
        return acc)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr n = main.Local(kIntType), acc = main.Local(kIntType);
               main.Body(
                   {Count(1'000'000, n, Set(acc, acc + Cmd("位与", n * 5, 255) - Cmd("位或", Cmd("位与", n, 63), 8))),
                    Return(acc)});
           });
    // Each call gives total - n + (n + 1) - 2, one less than before, so a million calls end at
    // -1,000,000.
    Beside({"int steps: four parameters returned combined", 1'000'000, -1'000'000, 1}, R"(
        local function mix(p, q, r, s) return p - q + r - s end
        local total = 0
        for n = 1, 1000000 do total = mix(total, n, n + 1, 2) end
        return total)",
           [&](Program& program) {
               Sub& mix = program.AddSub(kIntType);
               const Expr p = mix.Param(kIntType), q = mix.Param(kIntType), r = mix.Param(kIntType),
                          s = mix.Param(kIntType);
               // The order of the operations matters little to the result but the signs do: the
               // second and the fourth parameter are taken away. The first carries the running
               // total from one call to the next.
               mix.Body({Return(p - q + r - s)});
               const Expr n = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
               program.Main().Body({Count(1'000'000, n, Set(total, mix(total, n, n + 1, 2))), Return(total)});
           });
}

// A subroutine given a member of `type` of a global's records by reference, which holds `stored`, and the pass's int
// taken by 4, whose body `measure` makes from the two; what it returns is summed over a million passes.
void GlobalMemberByReference(const Row& row, const char* script, TypeCode type, const Expr& stored,
                             const std::function<Block(const Expr& given, const Expr& scale)>& measure) {
    // The record type and the subroutine belong to the program, so they are made anew whenever
    // this function runs. `measure` is called once, while the program is built, and gets the two
    // parameters as expressions.
    Beside(row, script, [&](Program& program) {
        RecordType& holder = program.AddRecordType();
        const Id member = holder.Member(type);
        const Expr whole = program.Global(holder.type);
        Sub& sub = program.AddSub(kIntType);
        const Expr given = sub.Param(type, kByRef), scale = sub.Param(kIntType);
        // The body has to return on every path that it can take, because the loop adds up what
        // comes back. The given member is a reference into the global and must be left unchanged,
        // since it is stored just once, before the loop.
        sub.Body(measure(given, scale));
        Sub& main = program.Main();
        const Expr i = main.Local(kIntType), total = main.Local(kIntType);
        main.Body({Set(whole.Member(member), stored),
                   Count(1'000'000, i, Set(total, total + sub(whole.Member(member), i % 4))), Return(total)});
    });
}

// Members of other types given to subroutines: a byte set and a text by reference, read by commands through the
// reference, and logical and int members given to a logical and a short by value.
void MembersOfEveryTypeGiven() {
    // The set has five bytes and the scales 0, 1, 2 and 3 sum to 6, so four passes give 30 and a
    // million 7,500,000.
    GlobalMemberByReference({"parameters: a byte set member by reference measured", 1'000'000, 7'500'000, 1}, R"(
        local function size(data, scale) return #data * scale end
        local pack, total = {data = "\1\2\3\4\5"}, 0
        for i = 1, 1000000 do total = total + size(pack.data, i % 4) end
        return total)",
                            kByteSetType, Bytes{1, 2, 3, 4, 5}, [](const Expr& bytes, const Expr& scale) {
                                return Block{Return(Cmd("取字节集长度", bytes) * scale)};
                            });
    // The name begins with "w", so each call takes the first return, three times the scale: 3 *
    // 1,500,000 = 4,500,000. The second return is there for other words and is not reached with
    // this one.
    GlobalMemberByReference(
        {"parameters: a global's text member by reference, its first letter compared", 1'000'000, 4'500'000, 1}, R"(
        local function starts(name, scale) if name:sub(1, 1) == "w" then return 3 * scale end return scale end
        local entry, total = {name = "willow"}, 0
        for i = 1, 1000000 do total = total + starts(entry.name, i % 4) end
        return total)",
        kTextType, "willow", [](const Expr& word, const Expr& scale) {
            return Block{If(Cmd("取文本左边", word, 1) == "w", Return(scale * 3)), Return(scale)};
        });
    // The logical holds on 333,333 passes, which add 3 each, and fails on 666,667, which take 3
    // away: 999,999 - 2,000,001 = -1,000,002.
    Beside(
        {"parameters: logical and int members given to a logical and a short", 1'000'000, -1'000'002, 1}, R"(
        local function pick(on, step) if on then return step end return -step end
        local state, total = {on = false, step = 3}, 0
        for i = 1, 1000000 do state.on = i % 3 == 0 total = total + pick(state.on, state.step) end
        return total)",
        [&](Program& program) {
            RecordType& flags = program.AddRecordType();
            const Id on = flags.Member(kLogicalType), step = flags.Member(kIntType);
            const Expr state = program.Global(flags.type);
            Sub& pick = program.AddSub(kIntType);
            const Expr truth = pick.Param(kLogicalType), amount = pick.Param(kShortType),
                       signedAmount = pick.Local(kIntType);
            // The negative is written as 0 - amount and goes into an int local, so that both
            // branches only set it and one return follows. The step comes from an int member into
            // a short parameter, and 3 fits there.
            pick.Body({IfElse(truth, Set(signedAmount, amount), Set(signedAmount, 0 - amount)), Return(signedAmount)});
            Sub& main = program.Main();
            const Expr i = main.Local(kIntType), total = main.Local(kIntType);
            main.Body({Set(state.Member(step), 3),
                       Count(1'000'000, i,
                             {Set(state.Member(on), i % 3 == 0),
                              Set(total, total + pick(state.Member(on), state.Member(step)))}),
                       Return(total)});
        });
}

// Commands that give a value of any type or take as many arguments as they are given, picking among variables of other
// types, and plain calls of other text commands, in sums.
void CommandsOfAnyValue() {
    // The three doubles are 3.75 together, and each is chosen 400,000 times: 1,500,000. The
    // quarters add up without rounding.
    Beside({"commands: 多项选择 among doubles in a sum", 1'200'000, 1'500'000, 1}, R"(
        local a, b, c, total = 0.5, 1.25, 2.0, 0.0
        for k = 1, 1200000 do
            local pick = a
            if k % 3 == 1 then pick = b elseif k % 3 == 2 then pick = c end
            total = total + pick
        end
        return math.floor(total))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), a = main.Local(kDoubleType), b = main.Local(kDoubleType),
                          c = main.Local(kDoubleType), total = main.Local(kDoubleType), result = main.Local(kIntType);
               // The choosing number is a calculation from 1 to 3, so it stays within the three
               // values offered. The values must be set before the loop.
               main.Body({Set(a, 0.5), Set(b, 1.25), Set(c, 2.0),
                          Count(1'200'000, k, Set(total, total + Cmd("多项选择", k % 3 + 1, a, b, c))),
                          Set(result, total), Return(result)});
           });
    // Every fourth pass measures "fir" and the others "sycamore": 250,000 * 3 + 750,000 * 8 =
    // 6,750,000.
    Beside({"commands: 选择 between texts, measured", 1'000'000, 6'750'000, 1}, R"(
        local short, long, n = "fir", "sycamore", 0
        for k = 1, 1000000 do
            local w = long
            if k % 4 == 0 then w = short end
            n = n + #w
        end
        return n)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), shorter = main.Local(kTextType), longer = main.Local(kTextType),
                          n = main.Local(kIntType);
               // The chosen text goes straight into the measuring command and into no variable, so
               // the two commands are nested in the sum.
               main.Body({Set(shorter, "fir"), Set(longer, "sycamore"),
                          Count(1'000'000, k, Set(n, n + Cmd("取文本长度", Cmd("选择", k % 4 == 0, shorter, longer)))),
                          Return(n)});
           });
    // The remainders by 7 sum to 21 in seven passes. 142,857 such groups give 2,999,997 and the
    // last pass one more. The seeding has no part in the result, which shows that the command runs
    // just for its effect.
    Beside(
        {"commands: 置随机数种子 standing as a statement in a loop", 1'000'000, 2'999'998, 1}, R"(
        local total = 0
        for k = 1, 1000000 do
            math.randomseed(k % 64)
            total = total + k % 7
        end
        return total)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr k = main.Local(kIntType), total = main.Local(kIntType);
            main.Body({Count(1'000'000, k, {Cmd("置随机数种子", k % 64), Set(total, total + k % 7)}), Return(total)});
        });
    // The letters of "maple" have the codes 109, 97, 112, 108 and 101, 527 together, and 200,000
    // rounds make 105,400,000. The position runs from 1 to 5, so it stays within the word.
    Beside({"commands: 取代码 of a text's letters summed", 1'000'000, 105'400'000, 1}, R"(
        local word, sum = "maple", 0
        for k = 1, 1000000 do sum = sum + word:byte(k % 5 + 1) end
        return sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), word = main.Local(kTextType), sum = main.Local(kIntType);
               main.Body({Set(word, "maple"), Count(1'000'000, k, Set(sum, sum + Cmd("取代码", word, k % 5 + 1))),
                          Return(sum)});
           });
}

// Comparisons stored into logicals of each place, and conditions that join logicals and comparisons by 并且, 或者 and
// 取反.
void LogicalsOfComparisons() {
    // x is below 1000 for k up to 1999 and at least 400,000 for the 200,001 numbers from 800,000
    // on. The two ranges do not meet, so the hits are 1999 + 200,001 = 202,000.
    Beside({"logicals: doubles compared into globals, joined and turned", 1'000'000, 202'000, 1}, R"(
        local hits = 0
        for k = 1, 1000000 do
            local x = k * 0.5
            low, high = x < 1000.0, x >= 400000.0
            if (low or high) and not (low and high) then hits = hits + 1 end
        end
        return hits)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr low = program.Global(kLogicalType), high = program.Global(kLogicalType),
                          k = main.Local(kIntType), x = main.Local(kDoubleType), hits = main.Local(kIntType);
               // Both comparisons are stored before the condition reads them. The condition is
               // true when exactly one of them holds, written with 并且, 或者 and 取反 and not as a
               // comparison of the two.
               main.Body({Count(1'000'000, k,
                                {Set(x, k * 0.5), Set(low, x < 1000.0), Set(high, x >= 400'000.0),
                                 If((low || high) && !(low && high), Set(hits, hits + 1))}),
                          Return(hits)});
           });
    // The first flag holds for "oak", "elm" and "fir", and the second fails for k = 1 and k = 4.
    // Only "fir" meets both halves of the condition, once in each of 250,000 passes.
    Beside({"logicals: texts and ints compared into elements", 1'000'000, 250'000, 1}, R"(
        local names, flags, count = {"ash", "oak", "elm", "fir"}, {false, false}, 0
        for pass = 1, 250000 do
            for k = 1, 4 do
                flags[1] = names[k] > "b"
                flags[2] = k % 3 ~= 1
                if flags[1] and not flags[2] then count = count + 1 end
            end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr names = main.Local(kTextType, {4}), flags = main.Local(kLogicalType, {2}),
                          count = main.Local(kIntType), pass = main.Local(kIntType), k = main.Local(kIntType);
               // The flags are elements with constant indexes, and each round stores both again,
               // so nothing is carried from one name to the next.
               main.Body({Set(names[1], "ash"), Set(names[2], "oak"), Set(names[3], "elm"), Set(names[4], "fir"),
                          Count(250'000, pass,
                                Count(4, k,
                                      {Set(flags[1], names[k] > "b"), Set(flags[2], k % 3 != 1),
                                       If(flags[1] && !flags[2], Set(count, count + 1))})),
                          Return(count)});
           });
    // The remainders of the total by 7 run 3, 6, 2, 5, 1, 4, 0, and four of these seven are above
    // 2. 142,857 rounds give 571,428, and the last pass, with the remainder 3, one more.
    Beside({"logicals: an int sum compared into a member", 1'000'000, 571'429, 1}, R"(
        local state, total, waiting = {ready = false}, 0, 0
        for k = 1, 1000000 do
            total = total + 3
            state.ready = total % 7 <= 2
            if not state.ready then waiting = waiting + 1 end
        end
        return waiting)",
           [&](Program& program) {
               Sub& main = program.Main();
               RecordType& status = program.AddRecordType();
               const Id ready = status.Member(kLogicalType);
               const Expr state = main.Local(status.type), total = main.Local(kIntType), waiting = main.Local(kIntType),
                          k = main.Local(kIntType);
               // The comparison goes into a member of a local record and is read from there,
               // negated, by the next statement. The total reaches 3,000,000 and needs no cutting.
               main.Body({Count(1'000'000, k,
                                {Set(total, total + 3), Set(state.Member(ready), total % 7 <= 2),
                                 If(!state.Member(ready), Set(waiting, waiting + 1))}),
                          Return(waiting)});
           });
}

// Logicals that elements and members hold, turned by 取反 in a condition and joined by 或者 into a global.
void LogicalsWhereTheyLie() {
    // An element is read six passes after it was stored, when k % 4 has moved on by 2, so later on
    // about half of the passes find it false. The first six find untouched elements, which makes
    // the count 500,003 and not 500,000.
    Beside({"logicals: an element turned by 取反 in a 如果", 1'000'000, 500'003, 1}, R"(
        local marks, fresh = {false, false, false, false, false, false}, 0
        for k = 1, 1000000 do
            local j = k % 6 + 1
            if not marks[j] then fresh = fresh + 1 end
            marks[j] = k % 4 < 2
        end
        return fresh)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr marks = main.Local(kLogicalType, {6}), fresh = main.Local(kIntType), k = main.Local(kIntType),
                          j = main.Local(kIntType);
               // The element is tested before it is stored, so the test sees the value of the
               // earlier round. The flags start as false without being set, which the first six
               // passes rely on.
               main.Body({Count(1'000'000, k,
                                {Set(j, k % 6 + 1), If(!marks[j], Set(fresh, fresh + 1)), Set(marks[j], k % 4 < 2)}),
                          Return(fresh)});
           });
    // North holds on 333,333 passes, south on 200,000, and both on the 66,667 where k % 15 is 6.
    // 333,333 + 200,000 - 66,667 = 466,666.
    Beside({"logicals: members joined by 或者 into a global", 1'000'000, 466'666, 1}, R"(
        local gate, open = {north = false, south = false}, 0
        for k = 1, 1000000 do
            gate.north = k % 3 == 0
            gate.south = k % 5 == 1
            either = gate.north or gate.south
            if either then open = open + 1 end
        end
        return open)",
           [&](Program& program) {
               Sub& main = program.Main();
               RecordType& gate = program.AddRecordType();
               const Id north = gate.Member(kLogicalType), south = gate.Member(kLogicalType);
               const Expr passage = main.Local(gate.type), either = program.Global(kLogicalType),
                          open = main.Local(kIntType), k = main.Local(kIntType);
               // Both members are stored anew on each pass and then joined into a global, which
               // the condition reads alone. So the condition itself has no operator in it.
               main.Body({Count(1'000'000, k,
                                {Set(passage.Member(north), k % 3 == 0), Set(passage.Member(south), k % 5 == 1),
                                 Set(either, passage.Member(north) || passage.Member(south)),
                                 If(either, Set(open, open + 1))}),
                          Return(open)});
           });
}

// Loops whose variable is an element or a member, adjusted where it lies on each pass, and one whose bound a float
// member holds, read again on each pass.
void LoopsOverPlaces() {
    // The numbers up to 500,000 sum to 125,000,250,000, which a double holds and an int does not;
    // divided by 1000 it is 125,000,250.
    Beside({"loop places: an element of ints counted, summed into a double", 500'000, 125'000'250, 1}, R"(
        local marks, total = {0, 0, 0, 0}, 0.0
        for k = 1, 500000 do marks[3] = k total = total + marks[3] end
        return math.floor(total / 1000))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr marks = main.Local(kIntType, {4}), total = main.Local(kDoubleType),
                          result = main.Local(kIntType);
               // The third element is the loop's variable. The loop steps it where it lies in the
               // array and the body reads it there, so the body must not store to it.
               main.Body(
                   {Count(500'000, marks[3], Set(total, total + marks[3])), Set(result, total / 1000), Return(result)});
           });
    // From 600,000 down to 0 by twos makes 300,001 passes, and the even numbers below 1000 sum to
    // 249,500. The script starts and ends at the whole numbers that the fractions are cut to.
    Beside({"loop places: a double member counted down by 2 from a fraction", 300'001, 249'500, 1}, R"(
        local cell, low = {at = 0.0}, 0.0
        for v = 600000, 0, -2 do cell.at = v if cell.at < 1000 then low = low + cell.at end end
        return math.floor(low))",
           [&](Program& program) {
               RecordType& record = program.AddRecordType();
               const Id at = record.Member(kDoubleType);
               Sub& main = program.Main();
               const Expr cell = main.Local(record.type), low = main.Local(kDoubleType), result = main.Local(kIntType);
               // The start and the bound are cut to ints, as the loop's command takes them.
               main.Body({For(600'000.75, 0.5, -2, cell.Member(at),
                              If(cell.Member(at) < 1000, Set(low, low + cell.Member(at)))),
                          Set(result, low), Return(result)});
           });
    // From 1 to 900,001 by threes makes 300,001 passes, and the numbers average 450,001, so the
    // sum is 135,000,750,001. A thousandth of it is 135,000,750.
    Beside({"loop places: a bound that a float member holds", 300'001, 135'000'750, 1}, R"(
        local box, sum = {limit = 900001.0}, 0.0
        for k = 1, box.limit, 3 do sum = sum + k end
        return math.floor(sum / 1000))",
           [&](Program& program) {
               RecordType& record = program.AddRecordType();
               const Id limit = record.Member(kFloatType);
               Sub& main = program.Main();
               const Expr box = main.Local(record.type), k = main.Local(kIntType), sum = main.Local(kDoubleType),
                          result = main.Local(kIntType);
               // The bound has to be stored in the member before the loop begins, and the body
               // leaves it alone, so reading it again on a pass gives the same number.
               main.Body({Set(box.Member(limit), 900'001), For(1, box.Member(limit), 3, k, Set(sum, sum + k)),
                          Set(result, sum / 1000), Return(result)});
           });
}

// Elements of arrays of two and three dimensions, by indexes with a number added or taken away, in sums that are
// then divided or taken the remainder of, and in comparisons.
void GridsOfElements() {
    // Each pass averages 38 * 48 inner cells, 182,400 in a hundred passes. The source grid does
    // not change, so the passes store the same averages again and differ just in the row that is
    // added to the total.
    Beside({"grids: five doubles of a grid averaged into another", 182'400, 392, 1}, R"(
        local heat, cool, total = {}, {}, 0.0
        for r = 1, 40 do
            heat[r], cool[r] = {}, {}
            for c = 1, 50 do heat[r][c] = (r * 3 + c) % 17 * 0.5 cool[r][c] = 0.0 end
        end
        for pass = 1, 100 do
            for r = 2, 39 do
                for c = 2, 49 do
                    cool[r][c] = (heat[r][c - 1] + heat[r][c + 1] + heat[r - 1][c] + heat[r + 1][c] + heat[r][c]) / 5.0
                end
            end
            total = total + cool[pass % 38 + 2][25]
        end
        return math.floor(total))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr heat = main.Local(kDoubleType, {40, 50}), cool = main.Local(kDoubleType, {40, 50}),
                          r = main.Local(kIntType), c = main.Local(kIntType), pass = main.Local(kIntType),
                          total = main.Local(kDoubleType), result = main.Local(kIntType);
               // The loops leave out the outermost rows and columns, so the indexes with one added
               // or taken away stay within 40 by 50. pass % 38 + 2 picks one of the rows from 2 to
               // 39, all of which have been filled.
               main.Body({Count(40, r, Count(50, c, Set(heat[r][c], (r * 3 + c) % 17 * 0.5))),
                          Count(100, pass,
                                {For(2, 39, 1, r,
                                     For(2, 49, 1, c,
                                         Set(cool[r][c], (heat[r][c - 1] + heat[r][c + 1] + heat[r - 1][c] +
                                                          heat[r + 1][c] + heat[r][c]) /
                                                             5.0))),
                                 Set(total, total + cool[pass % 38 + 2][25])}),
                          Set(result, Cmd("取整", total)), Return(result)});
           });
    // The cells lie between -100 and 99, so sums of four neighbours can be negative. The script
    // uses math.fmod, which keeps the sign of the number divided, where the % of Lua would give a
    // result from 0 to 6.
    Beside({"grids: shorts of a grid compared with their neighbours", 78'400, 43'920, 1}, R"(
        local g, d, higher, sum = {}, {}, 0, 0
        for r = 1, 30 do
            g[r], d[r] = {}, {}
            for c = 1, 30 do g[r][c] = (r * 37 + c * 11) % 200 - 100 d[r][c] = 0 end
        end
        for pass = 1, 100 do
            for r = 2, 29 do
                for c = 2, 29 do
                    if g[r][c] > g[r][c + 1] then higher = higher + 1 end
                    d[r][c] = math.fmod(g[r - 1][c] + g[r + 1][c] + g[r][c - 1] + g[r][c + 1], 7)
                end
            end
            sum = sum + d[pass % 28 + 2][15]
        end
        return higher * 10 + sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr g = main.Local(kShortType, {30, 30}), d = main.Local(kShortType, {30, 30}),
                          r = main.Local(kIntType), c = main.Local(kIntType), pass = main.Local(kIntType),
                          higher = main.Local(kIntType), sum = main.Local(kIntType);
               // The comparisons and the remainders come from the same grid, which is not changed,
               // and go to a counter and to a second grid. The two results are joined in `higher`
               // as its tenfold plus the sum.
               main.Body({Count(30, r, Count(30, c, Set(g[r][c], (r * 37 + c * 11) % 200 - 100))),
                          Count(100, pass,
                                {For(2, 29, 1, r,
                                     For(2, 29, 1, c,
                                         {If(g[r][c] > g[r][c + 1], Set(higher, higher + 1)),
                                          Set(d[r][c], (g[r - 1][c] + g[r + 1][c] + g[r][c - 1] + g[r][c + 1]) % 7)})),
                                 Set(sum, sum + d[pass % 28 + 2][15])}),
                          Set(higher, higher * 10 + sum), Return(higher)});
           });
    // The first factor starts below zero: for k = 1 the product is -993 * 2 = -1986 and the
    // remainder -986. The script takes math.fmod for this reason. A pass stores 500 remainders and
    // 400 passes make 200,000.
    Beside(
        {"grids: 求余数 of a product into an element", 200'000, 60'045, 1}, R"(
        local a, b, out, check = {}, {}, {}, 0
        for k = 1, 500 do a[k] = k * 7 - 1000 b[k] = k % 13 + 1 out[k] = 0 end
        for pass = 1, 400 do
            for k = 1, 500 do out[k] = math.fmod(a[k] * b[k], 1000) end
            check = check + out[pass % 500 + 1]
        end
        return check)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr a = main.Local(kIntType, {500}), b = main.Local(kIntType, {500}),
                       out = main.Local(kIntType, {500}), k = main.Local(kIntType), pass = main.Local(kIntType),
                       check = main.Local(kIntType);
            // The remainder is taken of the whole product, which stays below 33,000 in size, and
            // stored into a third array. One element is added to the check after each pass.
            main.Body({Count(500, k, {Set(a[k], k * 7 - 1000), Set(b[k], k % 13 + 1)}),
                       Count(400, pass,
                             {Count(500, k, Set(out[k], a[k] * b[k] % 1000)), Set(check, check + out[pass % 500 + 1])}),
                       Return(check)});
        });
    // The cube has 960 elements, and 50 passes store and read each once, 96,000 steps. The stored
    // values average 5.5 + 13 + 13.5 + 25.5 = 57.5, and 48,000 of them sum to 2,760,000.
    Beside({"grids: a 3-D array of ints filled and summed", 96'000, 2'760'000, 1}, R"(
        local cube, total = {}, 0
        for x = 1, 10 do
            cube[x] = {}
            for y = 1, 12 do
                cube[x][y] = {}
                for z = 1, 8 do cube[x][y][z] = 0 end
            end
        end
        for pass = 1, 50 do
            for x = 1, 10 do for y = 1, 12 do for z = 1, 8 do cube[x][y][z] = x + y * 2 + z * 3 + pass end end end
            for x = 1, 10 do for y = 1, 12 do for z = 1, 8 do total = total + cube[x][y][z] end end end
        end
        return total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr cube = main.Local(kIntType, {10, 12, 8}), x = main.Local(kIntType), y = main.Local(kIntType),
                          z = main.Local(kIntType), pass = main.Local(kIntType), total = main.Local(kIntType);
               // The pass is part of the value, so a pass that read old elements would show in the
               // sum. All stores of a pass come before its reads.
               main.Body({Count(50, pass,
                                {Count(10, x, Count(12, y, Count(8, z, Set(cube[x][y][z], x + y * 2 + z * 3 + pass)))),
                                 Count(10, x, Count(12, y, Count(8, z, Set(total, total + cube[x][y][z]))))}),
                          Return(total)});
           });
}

// Texts given back by subroutines and read at once, texts moved between elements, and elements compared by a command
// in a loop's condition.
void TextPartsMovedAndGiven() {
    // The calls return "fig" and "walnut" in turn, 3 and 6 letters, so a pair gives 9 and 500,000
    // pairs 4,500,000.
    Beside({"text parts: a subroutine returning a member's text, measured", 1'000'000, 4'500'000, 1}, R"(
        local shelf = {name = "walnut", other = "fig"}
        local function nameOf(k) if k == 0 then return shelf.name end return shelf.other end
        local total = 0
        for i = 1, 1000000 do total = total + #nameOf(i % 2) end
        return total)",
           [&](Program& program) {
               RecordType& card = program.AddRecordType();
               const Id name = card.Member(kTextType), other = card.Member(kTextType);
               const Expr shelf = program.Global(card.type);
               Sub& nameOf = program.AddSub(kTextType);
               const Expr k = nameOf.Param(kIntType);
               // Each return hands out the text of a member of the global record, which goes on
               // being used by later calls, so the caller's use of the result must not disturb it.
               nameOf.Body({If(k == 0, Return(shelf.Member(name))), Return(shelf.Member(other))});
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), total = main.Local(kIntType);
               main.Body({Set(shelf.Member(name), "walnut"), Set(shelf.Member(other), "fig"),
                          Count(1'000'000, i, Set(total, total + Cmd("取文本长度", nameOf(i % 2)))), Return(total)});
           });
    // The first word moves to the end on each pass and is back in front after eight. 125,000 / 8 =
    // 15,625 times, and seven moves and the one through the local make eight for each pass, a
    // million in all.
    Beside({"text parts: an array of texts shifted by one", 1'000'000, 15'625, 1}, R"(
        local words, check = {"ash", "birch", "cedar", "dogwood", "elm", "fir", "gum", "holly"}, 0
        for pass = 1, 125000 do
            local first = words[1]
            for k = 1, 7 do words[k] = words[k + 1] end
            words[8] = first
            if words[1] == "ash" then check = check + 1 end
        end
        return check)",
           [&](Program& program) {
               static const char* const kTrees[] = {"ash", "birch", "cedar", "dogwood", "elm", "fir", "gum", "holly"};
               Sub& main = program.Main();
               const Expr words = main.Local(kTextType, {8}), first = main.Local(kTextType),
                          pass = main.Local(kIntType), k = main.Local(kIntType), check = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 8; ++at) body += Set(words[at + 1], kTrees[at]);
               // The first word is kept in a local before the loop overwrites its element. The
               // loop copies upwards from the next element, so each word is read before it is
               // replaced.
               body += Count(125'000, pass,
                             {Set(first, words[1]), Count(7, k, Set(words[k], words[k + 1])), Set(words[8], first),
                              If(words[1] == "ash", Set(check, check + 1))});
               body += Return(check);
               main.Body(body);
           });
    // The names rise from the second on, so the walk goes down until it meets "zz", which is not
    // smaller than "alder". From 7, 6 and 5 that is 5, 4 and 3 steps, and the passes together make
    // 799,999.
    Beside({"text parts: 文本比较 of two elements in a while condition", 1'000'000, 799'999, 1}, R"(
        local names, steps = {"zz", "alder", "beech", "cherry", "damson", "elder", "fig"}, 0
        for pass = 1, 200000 do
            local j = 7 - pass % 3
            while names[j - 1] < names[j] do j = j - 1 steps = steps + 1 end
        end
        return steps)",
           [&](Program& program) {
               static const char* const kNames[] = {"zz", "alder", "beech", "cherry", "damson", "elder", "fig"};
               Sub& main = program.Main();
               const Expr names = main.Local(kTextType, {7}), pass = main.Local(kIntType), j = main.Local(kIntType),
                          steps = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 7; ++at) body += Set(names[at + 1], kNames[at]);
               // "zz" in the first element stops the loop at j = 2, so index 0 is not read and no
               // test of j is needed. The command gives a number below zero when its first text
               // comes before its second.
               body += Count(200'000, pass,
                             {Set(j, 7 - pass % 3), While(Cmd("文本比较", names[j - 1], names[j], true) < 0,
                                                          {Set(j, j - 1), Set(steps, steps + 1)})});
               body += Return(steps);
               main.Body(body);
           });
}

// Commands that choose one of their arguments, among members, among texts stored into a local, and in a comparison.
void ChoicesOfOtherShapes() {
    // One pass in five takes the low value: 240,000 * 4 + 960,000 * 9 = 9,600,000.
    Beside(
        {"choices: 选择 between two members", 1'200'000, 9'600'000, 1}, R"(
        local box, total = {lo = 4, hi = 9}, 0
        for k = 1, 1200000 do
            local v = box.hi
            if k % 5 == 0 then v = box.lo end
            total = total + v
        end
        return total)",
        [&](Program& program) {
            Sub& main = program.Main();
            RecordType& bounds = program.AddRecordType();
            const Id lo = bounds.Member(kIntType), hi = bounds.Member(kIntType);
            const Expr box = main.Local(bounds.type), k = main.Local(kIntType), total = main.Local(kIntType);
            main.Body({Set(box.Member(lo), 4), Set(box.Member(hi), 9),
                       Count(1'200'000, k, Set(total, total + Cmd("选择", k % 5 == 0, box.Member(lo), box.Member(hi)))),
                       Return(total)});
        });
    // The words have 2, 5 and 4 letters, 11 for three passes, and 300,000 rounds give 3,300,000.
    Beside({"choices: 多项选择 of texts into a local, measured", 900'000, 3'300'000, 1}, R"(
        local words, n = {"ox", "heron", "lynx"}, 0
        for k = 1, 900000 do
            local w = words[k % 3 + 1]
            n = n + #w
        end
        return n)",
           [&](Program& program) {
               // The words are globals, which the choice finds where they lie.
               const Expr first = program.Global(kTextType), second = program.Global(kTextType),
                          third = program.Global(kTextType);
               Sub& main = program.Main();
               const Expr word = main.Local(kTextType), k = main.Local(kIntType), n = main.Local(kIntType);
               // The chosen text is stored into a local and measured in the next statement, so a
               // pass includes the assignment. The number runs from 1 to 3 as the remainder plus
               // one.
               main.Body({Set(first, "ox"), Set(second, "heron"), Set(third, "lynx"),
                          Count(900'000, k,
                                {Set(word, Cmd("多项选择", k % 3 + 1, first, second, third)),
                                 Set(n, n + Cmd("取文本长度", word))}),
                          Return(n)});
           });
    // 80 is above the limit and 20 is not, so the passes that are no multiple of 3 count: 666,667.
    Beside({"choices: 选择 inside a comparison", 1'000'000, 666'667, 1}, R"(
        local limit, small, big, hits = 50, 20, 80, 0
        for k = 1, 1000000 do
            local v = big
            if k % 3 == 0 then v = small end
            if v > limit then hits = hits + 1 end
        end
        return hits)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr limit = main.Local(kIntType), small = main.Local(kIntType), big = main.Local(kIntType),
                          hits = main.Local(kIntType), k = main.Local(kIntType);
               // The choice is the left side of the comparison and its result goes nowhere else.
               // All three numbers come from variables that do not change in the loop.
               main.Body({Set(limit, 50), Set(small, 20), Set(big, 80),
                          Count(1'000'000, k, If(Cmd("选择", k % 3 == 0, small, big) > limit, Set(hits, hits + 1))),
                          Return(hits)});
           });
}

// Byte sets read where they lie by the commands that measure, cut and search them, and compared for equality.
void ByteSetsWhereTheyLie() {
    Bytes letters;
    // 251 is a prime, so the 48 bytes are all different, and the added one keeps them from being
    // zero. That lets a piece of three bytes occur at one position only, on which the search
    // further down relies.
    for (int k = 0; k < 48; ++k) letters.push_back(static_cast<std::uint8_t>(k * 29 % 251 + 1));
    // The lengths run from 0 to 39 and sum to 780, and 15,000 runs make 11,700,000.
    Beside({"byte sets: a global cut by 取字节集右边 and measured", 600'000, 11'700'000, 1}, R"(
        local parts = {}
        for k = 0, 47 do parts[k + 1] = string.char(k * 29 % 251 + 1) end
        data = table.concat(parts)
        local total = 0
        for k = 1, 600000 do local piece = data:sub(#data - k % 40 + 1) total = total + #piece end
        return total)",
           [&](Program& program) {
               const Expr data = program.Global(kByteSetType);
               Sub& main = program.Main();
               const Expr piece = main.Local(kByteSetType), k = main.Local(kIntType), total = main.Local(kIntType);
               // When k is a multiple of 40 a length of zero is asked for, and the piece is empty.
               // The script reaches the same by starting one past the end.
               main.Body({Set(data, letters),
                          Count(600'000, k,
                                {Set(piece, Cmd("取字节集右边", data, k % 40)),
                                 Set(total, total + Cmd("取字节集长度", piece))}),
                          Return(total)});
           });
    // The first and the third key equal the wanted one, so two of four comparisons hold, 500,000
    // in all. The second is its beginning and the fourth the same bytes in another order, so
    // neither length nor content alone decides.
    Beside(
        {"byte sets: an element of an array of byte sets compared", 1'000'000, 500'000, 1}, R"(
        local keys, wanted, count = {"\7\9", "\7", "\7\9", "\9\7"}, "\7\9", 0
        for pass = 1, 250000 do for k = 1, 4 do if keys[k] == wanted then count = count + 1 end end end
        return count)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr keys = main.Local(kByteSetType, {4}), wanted = main.Local(kByteSetType),
                       count = main.Local(kIntType), pass = main.Local(kIntType), k = main.Local(kIntType);
            main.Body({Set(keys[1], Bytes{7, 9}), Set(keys[2], Bytes{7}), Set(keys[3], Bytes{7, 9}),
                       Set(keys[4], Bytes{9, 7}), Set(wanted, Bytes{7, 9}),
                       Count(250'000, pass, Count(4, k, If(keys[k] == wanted, Set(count, count + 1)))), Return(count)});
        });
    // A piece is found again where it was cut, at k % 16 + 1, because the bytes do not repeat. The
    // positions average 8.5, and 800,000 passes give 6,800,000.
    Beside({"byte sets: pieces of a local found again by 寻找字节集", 800'000, 6'800'000, 1}, R"(
        local parts = {}
        for k = 0, 47 do parts[k + 1] = string.char(k * 29 % 251 + 1) end
        local data, total = table.concat(parts), 0
        for k = 1, 800000 do
            local piece = data:sub(k % 16 + 1, k % 16 + 3)
            total = total + data:find(piece, 1, true)
        end
        return total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr data = main.Local(kByteSetType), piece = main.Local(kByteSetType), k = main.Local(kIntType),
                          total = main.Local(kIntType);
               // The cut takes three bytes from position 16 at the furthest, well within the 48.
               // The search has no start given and begins at the front, so it looks through up to
               // 15 positions before the match.
               main.Body({Set(data, letters),
                          Count(800'000, k,
                                {Set(piece, Cmd("取字节集中间", data, k % 16 + 1, 3)),
                                 Set(total, total + Cmd("寻找字节集", data, piece))}),
                          Return(total)});
           });
}

// Plain calls of text commands where everyday code puts them: a text's end cut into a local, an element turned to
// capitals and compared, and a search that a loop's condition makes on each pass.
void PlainTextCommands() {
    // The lengths 1 to 4 average 2.5, so a million passes sum to 2,500,000.
    Beside({"commands: 取文本右边 of a local into a local, measured", 1'000'000, 2'500'000, 1}, R"(
        local source, total = "harbour", 0
        for k = 1, 1000000 do
            local tail = source:sub(-(k % 4 + 1))
            total = total + #tail
        end
        return total)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), source = main.Local(kTextType), tail = main.Local(kTextType),
                          total = main.Local(kIntType);
               main.Body({Set(source, "harbour"),
                          Count(1'000'000, k,
                                {Set(tail, Cmd("取文本右边", source, k % 4 + 1)),
                                 Set(total, total + Cmd("取文本长度", tail))}),
                          Return(total)});
           });
    // Only "elm" becomes "ELM", and it comes up on every third pass: 300,000.
    Beside({"commands: 到大写 of an element compared", 900'000, 300'000, 1}, R"(
        local names, hits = {"oak", "elm", "ash"}, 0
        for k = 1, 900000 do
            if string.upper(names[k % 3 + 1]) == "ELM" then hits = hits + 1 end
        end
        return hits)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr names = main.Local(kTextType, {3}), k = main.Local(kIntType), hits = main.Local(kIntType);
               // The capitals are made for the comparison and not stored, so the array keeps its
               // small letters and the next round finds them unchanged.
               main.Body({Set(names[1], "oak"), Set(names[2], "elm"), Set(names[3], "ash"),
                          Count(900'000, k, If(Cmd("到大写", names[k % 3 + 1]) == "ELM", Set(hits, hits + 1))),
                          Return(hits)});
           });
    // The line has three commas, so each of 300,000 passes counts three and makes a fourth search
    // that fails.
    Beside({"commands: 寻找文本 in a while loop's condition", 300'000, 900'000, 1}, R"(
        local line, count = "red,green,blue,grey", 0
        for k = 1, 300000 do
            local from = 1
            while string.find(line, ",", from, true) do
                from = string.find(line, ",", from, true) + 1
                count = count + 1
            end
        end
        return count)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr line = main.Local(kTextType), k = main.Local(kIntType), from = main.Local(kIntType),
                          count = main.Local(kIntType);
               // The search starts from whatever `from` holds when it runs. It stands in the
               // condition and again in the body, where the start has not changed yet and the same
               // comma is found.
               const Expr comma = Cmd("寻找文本", line, ",", from, false);
               // The start goes back to 1 for every pass and moves one past each comma that was
               // found; without that step the loop would find the same comma for ever. The count
               // does not enter the search.
               main.Body(
                   {Set(line, "red,green,blue,grey"),
                    Count(300'000, k, {Set(from, 1), While(comma > 0, {Set(from, comma + 1), Set(count, count + 1)})}),
                    Return(count)});
           });
}

// Arguments bound by reference, calls of five parameters, and a call's result among more than two terms.
void ArgumentsByReferenceAndMany() {
    // After the first exchange left is 2.25, after the second 1.5 again, so two passes add 3.75
    // and 500,000 pairs 1,875,000.
    Beside({"binding: two doubles swapped through references", 1'000'000, 1'875'000, 1}, R"(
        local left, right, total = 1.5, 2.25, 0.0
        local function swap() left, right = right, left end
        for k = 1, 1000000 do swap() total = total + left end
        return math.floor(total))",
           [&](Program& program) {
               Sub& swap = program.AddSub();
               const Expr a = swap.Param(kDoubleType, kByRef), b = swap.Param(kDoubleType, kByRef),
                          held = swap.Local(kDoubleType);
               // Each store goes straight to the caller's variable, so the first value has to be
               // kept in a local before it is overwritten. The script exchanges two captured
               // variables in one statement.
               swap.Body({Set(held, a), Set(a, b), Set(b, held)});
               Sub& main = program.Main();
               const Expr left = main.Local(kDoubleType), right = main.Local(kDoubleType),
                          total = main.Local(kDoubleType), k = main.Local(kIntType), result = main.Local(kIntType);
               main.Body({Set(left, 1.5), Set(right, 2.25),
                          Count(1'000'000, k, {swap(left, right), Set(total, total + left)}), Set(result, total),
                          Return(result)});
           });
    // Each call above depth 0 makes two more, so 17 levels have 2 to the power 18, less 1, calls:
    // 262,143. With depth 1 the two ends would give 11 % 7 and 10 % 7, 4 + 3 = 7.
    Beside({"binding: a recursion of five int parameters", 262'143, 443'216, 1}, R"(
        local function spread(depth, a, b, c, d)
            if depth == 0 then return (a + b + c + d) % 7 end
            return spread(depth - 1, b, c, d, a + 1) + spread(depth - 1, d, a, c, b)
        end
        return spread(17, 1, 2, 3, 4))",
           [&](Program& program) {
               Sub& spread = program.AddSub(kIntType);
               const Expr depth = spread.Param(kIntType), a = spread.Param(kIntType), b = spread.Param(kIntType),
                          c = spread.Param(kIntType), d = spread.Param(kIntType);
               // The parameters change places differently in the two calls, so each has to be
               // handed over in its right order. The remainder by 7 at the ends keeps the sums
               // small.
               spread.Body({If(depth == 0, Return((a + b + c + d) % 7)),
                            Return(spread(depth - 1, b, c, d, a + 1) + spread(depth - 1, d, a, c, b))});
               Sub& main = program.Main();
               const Expr result = main.Local(kIntType);
               main.Body({Set(result, spread(17, 1, 2, 3, 4)), Return(result)});
           });
    // The first and the seventh element are each raised 142,857 times by 2, which gives 285,714
    // for one and 571,428 for both.
    Beside({"binding: an element by reference incremented", 1'000'000, 571'428, 1}, R"(
        local counts = {0, 0, 0, 0, 0, 0, 0}
        local function bump(t, i, by) t[i] = t[i] + by end
        for k = 1, 1000000 do bump(counts, k % 7 + 1, 2) end
        return counts[1] + counts[7])",
           [&](Program& program) {
               Sub& bump = program.AddSub();
               const Expr slot = bump.Param(kIntType, kByRef), by = bump.Param(kIntType);
               bump.Body({Set(slot, slot + by)});
               Sub& main = program.Main();
               const Expr counts = main.Local(kIntType, {7}), k = main.Local(kIntType), result = main.Local(kIntType);
               // The element is picked at the call, and the subroutine gets its place and not the
               // array. Lua cannot pass a place, so its function takes the table and the index.
               main.Body({Count(1'000'000, k, bump(counts[k % 7 + 1], 2)), Set(result, counts[1] + counts[7]),
                          Return(result)});
           });
    // The remainders by 9 sum to 3,999,997 and are doubled, the fours add 4,000,000, and the
    // remainders by 5 take 2,000,000 away: 9,999,994.
    Beside({"binding: a call's result between two more terms", 1'000'000, 9'999'994, 1}, R"(
        local function scaled(x, y) return x * 2 + y end
        local acc = 0
        for n = 1, 1000000 do acc = acc + scaled(n % 9, 4) - n % 5 end
        return acc)",
           [&](Program& program) {
               Sub& scaled = program.AddSub(kIntType);
               const Expr x = scaled.Param(kIntType), y = scaled.Param(kIntType);
               scaled.Body({Return(x * 2 + y)});
               Sub& main = program.Main();
               const Expr n = main.Local(kIntType), acc = main.Local(kIntType);
               // The running total is on the left of the call and another remainder on its right,
               // so the first term has to be kept while the call runs.
               main.Body({Count(1'000'000, n, Set(acc, acc + scaled(n % 9, 4) - n % 5)), Return(acc)});
           });
}

// Ints copied one by one into a variable of a wider type and summed into another of that type.
void IntsCopiedAndSummed(const char* name, TypeCode wider, const char* script) {
    // The numbers 1 to 800,000 sum to 320,000,400,000, which is too much for an int, so `acc` must
    // be of the wider type and the sum is divided by 1000 before it goes into `result`.
    Beside({name, 800'000, 320'000'400, 1}, script, [wider](Program& program) {
        Sub& main = program.Main();
        const Expr j = main.Local(kIntType), w = main.Local(wider), acc = main.Local(wider),
                   result = main.Local(kIntType);
        main.Body(
            {Count(800'000, j, {Set(w, j), Set(acc, acc + w)}), Set(result, Cmd("整除", acc, 1000)), Return(result)});
    });
}

// Longs calculated, compared, returned and summed where ints would be: a long parameter whose calls are summed, ints
// copied into a long and summed past what an int holds, and elements of shorts summed into a long.
void LongsWhereIntsWouldBe() {
    {
        // g(26) is 121,393, and the calls are twice the next number of the series less one: 2 *
        // 196,418 - 1 = 392,835.
        Beside({"recursion: a long parameter, its calls summed", 392'835, 121'393, 1}, R"(
            local function g(m) if m <= 1 then return m end return g(m - 2) + g(m - 1) end
            return g(26))",
               [&](Program& program) {
                   Sub& g = program.AddSub(kLongType);
                   const Expr m = g.Param(kLongType), result = program.Main().Local(kIntType);
                   // The smaller step, m - 2, is called first here, and its result waits while the
                   // other call runs. Parameter and result are longs throughout, and only main
                   // turns the last one into an int.
                   g.Body({If(m <= 1, Return(m)), Return(g(m - 2) + g(m - 1))});
                   program.Main().Body({Set(result, g(26)), Return(result)});
               });
    }
    // Each int is stored into a long of its own before it is added, so the pass has a widening
    // assignment and then a sum of two longs. The script's numbers are 64-bit integers throughout
    // and need neither.
    IntsCopiedAndSummed("shapes: ints copied into a long and summed", kLongType, R"(
        local acc = 0
        for j = 1, 800000 do local w = j acc = acc + w end
        return acc // 1000)");
    {
        // One pass over the 500 shorts sums to 74,450, and 4000 passes to 297,800,000. The
        // elements lie between 50 and 249.
        Beside({"shapes: shorts summed into a local long", 2'000'000, 297'800'000, 1}, R"(
            local cells, total = {}, 0
            for k = 1, 500 do cells[k] = k * 13 % 200 + 50 end
            for pass = 1, 4000 do for k = 1, 500 do total = total + cells[k] end end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr cells = main.Local(kShortType, {500}), k = main.Local(kIntType),
                              pass = main.Local(kIntType), total = main.Local(kLongType), result = main.Local(kIntType);
                   // Each element is widened as it is added to the long. The total still fits an
                   // int, so it can be returned without a division.
                   main.Body({Count(500, k, Set(cells[k], k * 13 % 200 + 50)),
                              Count(4000, pass, Count(500, k, Set(total, total + cells[k]))), Set(result, total),
                              Return(result)});
               });
    }
}

// A text that a subroutine returns from an array, measured at once, and 文本比较 of a member with an element.
void TextsReturnedAndCompared() {
    // The fruits have 4, 6, 5, 4 and 4 letters, 23 together, and 180,000 rounds make 4,140,000.
    Beside({"text parts: a subroutine returning an element's text, measured", 900'000, 4'140'000, 1}, R"(
        local shelf = {"plum", "quince", "rowan", "sloe", "teak"}
        local function pick(n) return shelf[n % 5 + 1] end
        local total = 0
        for i = 1, 900000 do total = total + #pick(i) end
        return total)",
           [&](Program& program) {
               static const char* const kFruit[] = {"plum", "quince", "rowan", "sloe", "teak"};
               const Expr shelf = program.Global(kTextType, {5});
               Sub& pick = program.AddSub(kTextType);
               const Expr n = pick.Param(kIntType);
               // The element is returned directly from the global array, with its index calculated
               // in the subroutine, and the caller only measures it.
               pick.Body(Return(shelf[n % 5 + 1]));
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), total = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 5; ++at) body += Set(shelf[at + 1], kFruit[at]);
               body += {Count(900'000, i, Set(total, total + Cmd("取文本长度", pick(i)))), Return(total)};
               main.Body(body);
           });
    // "maple" comes after "aspen", "linden" and "birch" and before the other three. Full rounds of
    // six give 499,998, and the last four passes two more: 500,000.
    Beside({"text parts: 文本比较 of a member and an element", 1'000'000, 500'000, 1}, R"(
        local tag, list, above = {mark = "maple"}, {"aspen", "oak", "linden", "yew", "birch", "mulberry"}, 0
        for k = 1, 1000000 do
            if tag.mark > list[k % 6 + 1] then above = above + 1 end
        end
        return above)",
           [&](Program& program) {
               static const char* const kTrees[] = {"aspen", "oak", "linden", "yew", "birch", "mulberry"};
               RecordType& label = program.AddRecordType();
               const Id mark = label.Member(kTextType);
               Sub& main = program.Main();
               const Expr tag = main.Local(label.type), list = main.Local(kTextType, {6}), k = main.Local(kIntType),
                          above = main.Local(kIntType);
               Block body;
               body += Set(tag.Member(mark), "maple");
               for (int at = 0; at < 6; ++at) body += Set(list[at + 1], kTrees[at]);
               // The command's result is compared with zero, and the sign tells the order. The
               // script compares the two texts directly.
               body += {Count(1'000'000, k,
                              If(Cmd("文本比较", tag.Member(mark), list[k % 6 + 1], true) > 0, Set(above, above + 1))),
                        Return(above)};
               main.Body(body);
           });
}

// Choices among the elements of an array, in a sum, and among members stored into a global.
void ChoicesOfPartsStored() {
    // One pass in four takes 7 and the others 3: 275,000 * 7 + 825,000 * 3 = 4,400,000. The first
    // element is set but not chosen, so a wrong index would change the sum.
    Beside(
        {"choices: 选择 between two elements, summed", 1'100'000, 4'400'000, 1}, R"(
        local costs, sum = {2, 3, 7}, 0
        for n = 1, 1100000 do
            local c = costs[2]
            if n % 4 == 1 then c = costs[3] end
            sum = sum + c
        end
        return sum)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr costs = main.Local(kIntType, {3}), n = main.Local(kIntType), sum = main.Local(kIntType);
            main.Body({Set(costs[1], 2), Set(costs[2], 3), Set(costs[3], 7),
                       Count(1'100'000, n, Set(sum, sum + Cmd("选择", n % 4 == 1, costs[3], costs[2]))), Return(sum)});
        });
    // The values are chosen 266,666, 266,667 and 266,667 times, since the last pass has a
    // remainder of 2: 1,599,996 + 2,933,337 + 5,600,007 = 10,133,340.
    Beside(
        {"choices: 多项选择 of members into a global", 800'000, 10'133'340, 1}, R"(
        local crate, seen = {x = 6, y = 11, z = 21}, 0
        for j = 1, 800000 do
            local r = j % 3
            if r == 0 then held = crate.x elseif r == 1 then held = crate.y else held = crate.z end
            seen = seen + held
        end
        return seen)",
        [&](Program& program) {
            RecordType& box = program.AddRecordType();
            const Id x = box.Member(kIntType), y = box.Member(kIntType), z = box.Member(kIntType);
            const Expr held = program.Global(kIntType);
            Sub& main = program.Main();
            const Expr crate = main.Local(box.type), j = main.Local(kIntType), seen = main.Local(kIntType);
            // The chosen member is stored into a global and read from there for the sum. The order
            // of the choices must match the remainders 0, 1 and 2.
            main.Body({Set(crate.Member(x), 6), Set(crate.Member(y), 11), Set(crate.Member(z), 21),
                       Count(800'000, j,
                             {Set(held, Cmd("多项选择", j % 3 + 1, crate.Member(x), crate.Member(y), crate.Member(z))),
                              Set(seen, seen + held)}),
                       Return(seen)});
        });
}

// A logical member turned by 取反 beside a global logical under 并且, and float members given to double parameters.
void LogicalsAndMembersGiven() {
    // In twelve passes six are multiples of neither 3 nor 4. 83,333 such rounds give 499,998, and
    // of the last four passes the first two count: 500,000.
    Beside({"logicals: a member turned by 取反 under 并且 with a global", 1'000'000, 500'000, 1}, R"(
        local gate, passed = {shut = false}, 0
        for n = 1, 1000000 do
            gate.shut = n % 4 == 0
            open = n % 3 ~= 0
            if open and not gate.shut then passed = passed + 1 end
        end
        return passed)",
           [&](Program& program) {
               RecordType& doors = program.AddRecordType();
               const Id shut = doors.Member(kLogicalType);
               Sub& main = program.Main();
               const Expr open = program.Global(kLogicalType), gate = main.Local(doors.type), n = main.Local(kIntType),
                          passed = main.Local(kIntType);
               // Both logicals are stored again on every pass before the condition joins them. One
               // lies in a local record and is negated, the other is a global that is read as it
               // is.
               main.Body({Count(1'000'000, n,
                                {Set(gate.Member(shut), n % 4 == 0), Set(open, n % 3 != 0),
                                 If(open && !gate.Member(shut), Set(passed, passed + 1))}),
                          Return(passed)});
           });
    // The widths average 0.875, which times 1.5 is 1.3125 for a call and 1,312,500 for a million.
    Beside({"parameters: float members given to double parameters", 1'000'000, 1'312'500, 1}, R"(
        local function area(w, h) return w * h end
        box = {w = 0.0, h = 1.5}
        local total = 0.0
        for i = 1, 1000000 do
            box.w = i % 8 * 0.25
            total = total + area(box.w, box.h)
        end
        return math.floor(total))",
           [&](Program& program) {
               RecordType& sides = program.AddRecordType();
               const Id width = sides.Member(kFloatType), height = sides.Member(kFloatType);
               const Expr box = program.Global(sides.type);
               Sub& area = program.AddSub(kDoubleType);
               const Expr w = area.Param(kDoubleType), h = area.Param(kDoubleType);
               area.Body({Return(w * h)});
               Sub& main = program.Main();
               const Expr i = main.Local(kIntType), total = main.Local(kDoubleType), result = main.Local(kIntType);
               // The floats are widened to the double parameters at each call. The values are
               // multiples of a quarter, so this brings no rounding into the sum.
               main.Body({Set(box.Member(height), 1.5),
                          Count(1'000'000, i,
                                {Set(box.Member(width), i % 8 * 0.25),
                                 Set(total, total + area(box.Member(width), box.Member(height)))}),
                          Set(result, total), Return(result)});
           });
}

// Elements of arrays of three and four dimensions, stored from calculations and summed.
void ElementsOfManyDimensions() {
    // A pass stores 120 elements and reads them again, 9600 steps in 40 passes. The values average
    // 1.75 + 3 - 0.625 + 20.5 = 24.625, and 4800 of them sum to 118,200.
    Beside(
        {"grids: a 3-D array of doubles weighed and summed", 9'600, 118'200, 1}, R"(
        local field, total = {}, 0
        for a = 1, 6 do
            field[a] = {}
            for b = 1, 5 do field[a][b] = {} end
        end
        for pass = 1, 40 do
            for a = 1, 6 do for b = 1, 5 do for c = 1, 4 do field[a][b][c] = a * 0.5 + b - c * 0.25 + pass end end end
            for a = 1, 6 do for b = 1, 5 do for c = 1, 4 do total = total + field[a][b][c] end end end
        end
        return math.floor(total))",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr field = main.Local(kDoubleType, {6, 5, 4}), a = main.Local(kIntType), b = main.Local(kIntType),
                       c = main.Local(kIntType), pass = main.Local(kIntType), total = main.Local(kDoubleType),
                       result = main.Local(kIntType);
            // The reading loops run over the same ranges as the storing ones, 6 by 5 by 4, which
            // are the declared sizes, so each element that is read was stored in the same pass.
            main.Body({Count(40, pass,
                             {Count(6, a, Count(5, b, Count(4, c, Set(field[a][b][c], a * 0.5 + b - c * 0.25 + pass)))),
                              Count(6, a, Count(5, b, Count(4, c, Set(total, total + field[a][b][c]))))}),
                       Set(result, total), Return(result)});
        });
    // Four indexes with 3 * 4 * 2 * 5 = 120 combinations, stored and read in each of 30 passes,
    // make 7200 steps. The very first value is (7 + 3 - 1 + 1 + 1) % 11 = 0.
    Beside(
        {"grids: a 4-D element assigned from a calculation", 7'200, 36'014, 1}, R"(
        local tower, count = {}, 0
        for a = 1, 3 do
            tower[a] = {}
            for b = 1, 4 do
                tower[a][b] = {}
                for c = 1, 2 do tower[a][b][c] = {} end
            end
        end
        for pass = 1, 30 do
            for a = 1, 3 do for b = 1, 4 do for c = 1, 2 do for d = 1, 5 do
                tower[a][b][c][d] = (a * 7 + b * 3 - c + d + pass) % 11
            end end end end
            for a = 1, 3 do for b = 1, 4 do for c = 1, 2 do for d = 1, 5 do
                count = count + tower[a][b][c][d] * 2
            end end end end
        end
        return count)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr tower = main.Local(kIntType, {3, 4, 2, 5}), a = main.Local(kIntType), b = main.Local(kIntType),
                       c = main.Local(kIntType), d = main.Local(kIntType), pass = main.Local(kIntType),
                       count = main.Local(kIntType);
            // The number under the remainder is never negative: its smallest value is 10, with c
            // at 2 and the others at 1. So the sign of a remainder plays no part, and % can stand
            // in the script too.
            main.Body(
                {Count(30, pass,
                       {Count(3, a,
                              Count(4, b,
                                    Count(2, c,
                                          Count(5, d, Set(tower[a][b][c][d], (a * 7 + b * 3 - c + d + pass) % 11))))),
                        Count(3, a, Count(4, b, Count(2, c, Count(5, d, Set(count, count + tower[a][b][c][d] * 2)))))}),
                 Return(count)});
        });
}

// Elements of arrays of numbers given to parameters by reference: a cell of a grid of doubles by its row and column,
// and an element of shorts, which wraps as a short does, with a second argument by value.
void ElementsOfNumbersByReference() {
    // A cell halves and gains 1 on each call, so it goes 1, 1.5, 1.75 and on towards 2. After
    // 100,000 calls for each cell it has reached 2 as far as a double can tell, and two cells give
    // 4.
    Beside(
        {"binding: a grid cell of doubles damped by reference", 600'000, 4, 1}, R"(
        local grid = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}
        local function damp(row, col, f) grid[row][col] = grid[row][col] * f + 1.0 end
        for k = 1, 600000 do damp(k % 2 + 1, k % 3 + 1, 0.5) end
        return math.floor(grid[1][1] + grid[2][3]))",
        [&](Program& program) {
            Sub& damp = program.AddSub();
            const Expr cell = damp.Param(kDoubleType, kByRef), f = damp.Param(kDoubleType);
            damp.Body({Set(cell, cell * f + 1.0)});
            Sub& main = program.Main();
            const Expr grid = main.Local(kDoubleType, {2, 3}), k = main.Local(kIntType), result = main.Local(kIntType);
            // The remainders by 2 and by 3 together run through all six cells, which gives each of
            // them a sixth of the calls. Row and column are worked out at the call and the
            // subroutine gets the place.
            main.Body({Count(600'000, k, damp(grid[k % 2 + 1][k % 3 + 1], 0.5)), Set(result, grid[1][1] + grid[2][3]),
                       Return(result)});
        });
    // The second element is lowered 160,000 times, by 1 on average, to -160,000. A short keeps 16
    // bits of that, and adding 65,536 twice gives -28,928. The script does the same with its last
    // line.
    Beside({"binding: an element of shorts lowered by reference", 800'000, -28'928, 1}, R"(
        local levels = {0, 0, 0, 0, 0}
        local function lower(at, by) levels[at] = levels[at] - by end
        for n = 1, 800000 do lower(n % 5 + 1, n % 3) end
        return (levels[2] + 32768) % 65536 - 32768)",
           [&](Program& program) {
               Sub& lower = program.AddSub();
               const Expr level = lower.Param(kShortType, kByRef), by = lower.Param(kIntType);
               // The subtraction is done with an int and then stored into the short, and it is the
               // store that wraps. Going through the reference it must still write two bytes and
               // no more, or it would reach the next element.
               lower.Body({Set(level, level - by)});
               Sub& main = program.Main();
               const Expr levels = main.Local(kShortType, {5}), n = main.Local(kIntType), result = main.Local(kIntType);
               main.Body({Count(800'000, n, lower(levels[n % 5 + 1], n % 3)), Set(result, levels[2]), Return(result)});
           });
}

// Counting heads bounded where no int lies, a double global or a number with a fraction, and whose variable is a short
// member or an element of ints by an index that a variable holds.
void LoopsOfWideBoundsAndPlaces() {
    // From 2 by threes the last number within the bound is 449,999, which makes 150,000 passes.
    // The remainders by 5 run 2, 0, 3, 1, 4 and average 2, so the sum is 300,000.
    Beside({"wide loops: to a double global, from and by fractions", 150'000, 300'000, 1}, R"(
        local acc = 0
        top = 450000.5
        for j = 2, top, 3 do acc = acc + j % 5 end
        return acc)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr top = program.Global(kDoubleType), j = main.Local(kIntType), acc = main.Local(kIntType);
               // The start and the step are cut to ints, as the loop's command takes them.
               main.Body({Set(top, 450'000.5), For(2.25, top, 3.75, j, Set(acc, acc + j % 5)), Return(acc)});
           });
    // Twice the sum of 1 to 30,000 is 30,000 * 30,001 = 900,030,000. The count stays below the
    // 32,767 of a short, so the loop's variable does not wrap.
    Beside({"wide loops: a short member counted, doubled into a sum", 30'000, 900'030'000, 1}, R"(
        local tally, total = {n = 0}, 0
        for k = 1, 30000 do tally.n = k total = total + tally.n * 2 end
        return total)",
           [&](Program& program) {
               RecordType& record = program.AddRecordType();
               const Id n = record.Member(kShortType);
               Sub& main = program.Main();
               const Expr tally = main.Local(record.type), total = main.Local(kIntType);
               // The member is the loop's variable, and the doubling is done in ints, since 60,000
               // would no longer fit a short.
               main.Body({Count(30'000, tally.Member(n), Set(total, total + tally.Member(n) * 2)), Return(total)});
           });
    // Seven odd numbers in a row have remainders by 7 that sum to 21. 28,571 such groups give
    // 599,991, and the last three numbers add 5, 0 and 2.
    Beside({"wide loops: an element by a variable index counted by 2", 200'000, 599'998, 1}, R"(
        local cells, at, sum = {0, 0, 0}, 2, 0
        for v = 5, 400003, 2 do cells[at] = v sum = sum + cells[at] % 7 end
        return sum)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr cells = main.Local(kIntType, {3}), at = main.Local(kIntType), sum = main.Local(kIntType);
               // The index is read from a variable each time the loop names its element, so it has
               // to stay at 2 while the loop runs. A changed index would leave one element half
               // counted and go on with another.
               main.Body({Set(at, 2), For(5, 400'003, 2, cells[at], Set(sum, sum + cells[at] % 7)), Return(sum)});
           });
}

// Text results of plain command calls where everyday code puts them: cut from a member into another member, turned
// to small letters from a local and returned, and a position found and returned with a number added.
void TextResultsInPlaces() {
    // The cuts have 2 to 6 letters, 4 on average, and 900,000 passes sum to 3,600,000. The source
    // has ten letters, so no cut runs past its end.
    Beside({"commands: 取文本左边 of a member into a member, measured", 900'000, 3'600'000, 1}, R"(
        local sign, total = {caption = "", source = "lighthouse"}, 0
        for n = 1, 900000 do
            sign.caption = sign.source:sub(1, n % 5 + 2)
            total = total + #sign.caption
        end
        return total)",
           [&](Program& program) {
               RecordType& board = program.AddRecordType();
               const Id caption = board.Member(kTextType), source = board.Member(kTextType);
               Sub& main = program.Main();
               const Expr sign = main.Local(board.type), n = main.Local(kIntType), total = main.Local(kIntType);
               // Source and target are members of the same record. The source is not changed by
               // the cut, so each pass starts from the whole word.
               main.Body({Set(sign.Member(source), "lighthouse"),
                          Count(900'000, n,
                                {Set(sign.Member(caption), Cmd("取文本左边", sign.Member(source), n % 5 + 2)),
                                 Set(total, total + Cmd("取文本长度", sign.Member(caption)))}),
                          Return(total)});
           });
    // The first call of a pass always matches and counts one, the second measures five letters:
    // 800,000 + 4,000,000 = 4,800,000.
    Beside({"commands: 到小写 of a local returned by a subroutine", 800'000, 4'800'000, 1}, R"(
        local function quiet(word) local inner = word return string.lower(inner) end
        local loud, mixed, hits, total = "RIVER", "Delta", 0, 0
        for k = 1, 800000 do
            if quiet(loud) == "river" then hits = hits + 1 end
            total = total + #quiet(mixed)
        end
        return hits + total)",
           [&](Program& program) {
               Sub& quiet = program.AddSub(kTextType);
               const Expr word = quiet.Param(kTextType), inner = quiet.Local(kTextType);
               // The parameter is copied into a local first, and the small letters are made from
               // that copy, so the caller's text keeps its capitals for the next call.
               quiet.Body({Set(inner, word), Return(Cmd("到小写", inner))});
               Sub& main = program.Main();
               const Expr k = main.Local(kIntType), loud = main.Local(kTextType), mixed = main.Local(kTextType),
                          hits = main.Local(kIntType), total = main.Local(kIntType), result = main.Local(kIntType);
               main.Body({Set(loud, "RIVER"), Set(mixed, "Delta"),
                          Count(800'000, k,
                                {If(quiet(loud) == "river", Set(hits, hits + 1)),
                                 Set(total, total + Cmd("取文本长度", quiet(mixed)))}),
                          Set(result, hits + total), Return(result)});
           });
    // The semicolon stands at 3, so the call returns 4 and the pass adds 1. A million passes and
    // the 4,000,000 at the end make 5,000,000.
    Beside({"commands: 寻找文本 returned with one added", 1'000'000, 5'000'000, 1}, R"(
        local function after(line) return string.find(line, ";", 1, true) + 1 end
        local record, sum = "ab;cd;ef", 0
        for j = 1, 1000000 do sum = sum + after(record) - 3 end
        return sum + 4000000)",
           [&](Program& program) {
               Sub& after = program.AddSub(kIntType);
               const Expr line = after.Param(kTextType);
               // A search that finds nothing would return its failure value with one added, so the
               // callers depend on the mark being there, as it is in this record.
               after.Body({Return(Cmd("寻找文本", line, ";", Omitted(), false) + 1)});
               Sub& main = program.Main();
               const Expr j = main.Local(kIntType), record = main.Local(kTextType), sum = main.Local(kIntType),
                          result = main.Local(kIntType);
               main.Body({Set(record, "ab;cd;ef"), Count(1'000'000, j, Set(sum, sum + after(record) - 3)),
                          Set(result, sum + 4'000'000), Return(result)});
           });
}

// Byte sets compared where they lie, a member of a global's record in a condition and elements into a logical, and a
// text member of an element of records given by reference.
void MembersAndElementsInPlace() {
    // Two of the three probes differ from the tag, one by its length and one by its order, and
    // each counts 2: 400,000 * 2 = 800,000.
    Beside({"byte sets: a global record's byte set member compared in a condition", 600'000, 800'000, 1}, R"(
        local slot, probes, hits = {tag = "\3\5\8"}, {"\3\5", "\3\5\8", "\8\5\3"}, 0
        for n = 1, 600000 do if slot.tag ~= probes[n % 3 + 1] then hits = hits + 2 end end
        return hits)",
           [&](Program& program) {
               RecordType& holder = program.AddRecordType();
               const Id tag = holder.Member(kByteSetType);
               const Expr slot = program.Global(holder.type);
               Sub& main = program.Main();
               const Expr probes = main.Local(kByteSetType, {3}), hits = main.Local(kIntType), n = main.Local(kIntType);
               // The member lies in a global and the probes in a local array, and both are
               // compared without being copied to a variable first by the program.
               main.Body({Set(slot.Member(tag), Bytes{3, 5, 8}), Set(probes[1], Bytes{3, 5}),
                          Set(probes[2], Bytes{3, 5, 8}), Set(probes[3], Bytes{8, 5, 3}),
                          Count(600'000, n, If(slot.Member(tag) != probes[n % 3 + 1], Set(hits, hits + 2))),
                          Return(hits)});
           });
    // The elements 1, 3 and 5 equal the first, so three of five comparisons hold, 600,000 in all.
    // The first compares with itself in each round.
    Beside(
        {"byte sets: elements of byte sets compared into a logical", 1'000'000, 600'000, 1}, R"(
        local codes, same, runs = {"\1", "\1\2", "\1", "\2\1", "\1"}, false, 0
        for n = 1, 200000 do
            for j = 1, 5 do same = codes[j] == codes[1] if same then runs = runs + 1 end end
        end
        return runs)",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr codes = main.Local(kByteSetType, {5}), same = main.Local(kLogicalType),
                       runs = main.Local(kIntType), n = main.Local(kIntType), j = main.Local(kIntType);
            // The result of the comparison is stored into a logical and that is tested, so a pass
            // has both a store and a condition on it.
            main.Body({Set(codes[1], Bytes{1}), Set(codes[2], Bytes{1, 2}), Set(codes[3], Bytes{1}),
                       Set(codes[4], Bytes{2, 1}), Set(codes[5], Bytes{1}),
                       Count(200'000, n, Count(5, j, {Set(same, codes[j] == codes[1]), If(same, Set(runs, runs + 1))})),
                       Return(runs)});
        });
    // The names have 3, 5 and 10 characters, and two are added to each: 24 for three passes,
    // 7,200,000 for 900,000.
    Beside(
        {"parameters: a text member of an array's record by reference measured", 900'000, 7'200'000, 1}, R"(
        local function width(name, extra) return #name + extra end
        local rows, total = {{name = "ash"}, {name = "birch"}, {name = "cedar tree"}}, 0
        for n = 1, 900000 do total = total + width(rows[n % 3 + 1].name, 2) end
        return total)",
        [&](Program& program) {
            RecordType& entry = program.AddRecordType();
            const Id name = entry.Member(kTextType);
            Sub& width = program.AddSub(kIntType);
            const Expr given = width.Param(kTextType, kByRef), extra = width.Param(kIntType);
            width.Body({Return(Cmd("取文本长度", given) + extra)});
            Sub& main = program.Main();
            const Expr rows = main.Local(entry.type, {3}), n = main.Local(kIntType), total = main.Local(kIntType);
            // The reference leads to a member within an element that the pass picks, so it is
            // worked out for each call. The space in "cedar tree" counts as a character.
            main.Body({Set(rows[1].Member(name), "ash"), Set(rows[2].Member(name), "birch"),
                       Set(rows[3].Member(name), "cedar tree"),
                       Count(900'000, n, Set(total, total + width(rows[n % 3 + 1].Member(name), 2))), Return(total)});
        });
}

// 文本比较 of a local and an element in a branch's condition, and of members of an array's records in a sum.
void TextsOrderedWhereTheyLie() {
    // One colour in five equals the wanted one, which makes 200,000. The script tests for
    // equality, to which a result of zero corresponds.
    Beside({"text parts: 文本比较 of a local and an element, equal ones counted", 1'000'000, 200'000, 1}, R"(
        local colours, wanted, same = {"red", "teal", "navy", "gold", "plum"}, "navy", 0
        for n = 1, 1000000 do
            if wanted == colours[n % 5 + 1] then same = same + 1 end
        end
        return same)",
           [&](Program& program) {
               static const char* const kColours[] = {"red", "teal", "navy", "gold", "plum"};
               Sub& main = program.Main();
               const Expr colours = main.Local(kTextType, {5}), wanted = main.Local(kTextType),
                          n = main.Local(kIntType), same = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 5; ++at) body += Set(colours[at + 1], kColours[at]);
               // The command is asked for the order of two texts, and zero means that they are
               // equal. "teal" and "gold" have the same length as "navy", so the length does not
               // settle the matter.
               body += {
                   Set(wanted, "navy"),
                   Count(1'000'000, n, If(Cmd("文本比较", wanted, colours[n % 5 + 1], true) == 0, Set(same, same + 1))),
                   Return(same)};
               main.Body(body);
           });
    // The neighbouring pairs give -1, 1, -1, 1 and 1, the last being "fig" against "apple", so
    // five passes raise the score by one: 200,000.
    Beside({"text parts: 文本比较 of members of an array's records, summed", 1'000'000, 200'000, 1}, R"(
        local crates = {{tag = "apple"}, {tag = "pear"}, {tag = "kiwi"}, {tag = "lime"}, {tag = "fig"}}
        local score = 0
        for r = 1, 1000000 do
            local a, b = crates[r % 5 + 1].tag, crates[(r + 1) % 5 + 1].tag
            score = score + (a < b and -1 or (a > b and 1 or 0))
        end
        return score)",
           [&](Program& program) {
               static const char* const kFruit[] = {"apple", "pear", "kiwi", "lime", "fig"};
               RecordType& crate = program.AddRecordType();
               const Id tag = crate.Member(kTextType);
               Sub& main = program.Main();
               const Expr crates = main.Local(crate.type, {5}), r = main.Local(kIntType), score = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 5; ++at) body += Set(crates[at + 1].Member(tag), kFruit[at]);
               // The results themselves are summed, so it is not enough that the sign is right:
               // the command has to give exactly -1, 0 or 1, as the script's expression does.
               body += {Count(1'000'000, r,
                              Set(score, score + Cmd("文本比较", crates[r % 5 + 1].Member(tag),
                                                     crates[(r + 1) % 5 + 1].Member(tag), true))),
                        Return(score)};
               main.Body(body);
           });
}

// Loops whose bound a double member or a double variable holds, which the loop's command cuts to an int, one with a
// float for its variable.
void LoopsToWideMembersAndVariables() {
    // From 3 by fours the last number is 700,003, just within the bound, which makes 175,001
    // passes. Nine remainders by 9 sum to 36, so the full groups give 699,984, and the last five
    // passes 19 more.
    Beside({"loop places: a bound that a double member holds, by 4", 175'001, 700'003, 1}, R"(
        local gauge, acc = {ceiling = 700003.5}, 0
        for n = 3, gauge.ceiling, 4 do acc = acc + n % 9 end
        return acc)",
           [&](Program& program) {
               RecordType& record = program.AddRecordType();
               const Id ceiling = record.Member(kDoubleType);
               Sub& main = program.Main();
               const Expr gauge = main.Local(record.type), n = main.Local(kIntType), acc = main.Local(kIntType);
               main.Body({Set(gauge.Member(ceiling), 700'003.5),
                          For(3, gauge.Member(ceiling), 4, n, Set(acc, acc + n % 9)), Return(acc)});
           });
    // From 450,001 down by threes the last value is 1, because the next, -2, lies below the bound.
    // Its half is 0.5, and four times that is 2. The loop has 150,001 passes.
    Beside(
        {"floats: a loop down by 3 to a double bound, its variable halved", 150'001, 2, 1}, R"(
        local floor, last = -0.75, 0
        for f = 450001.0, floor, -3 do last = f / 2 end
        return math.tointeger(last * 4))",
        [&](Program& program) {
            Sub& main = program.Main();
            const Expr f = main.Local(kFloatType), floor = main.Local(kDoubleType), last = main.Local(kDoubleType),
                       n = main.Local(kIntType);
            // Only the last pass counts. The quotient is kept in a double, and the multiplication
            // by 4 makes a whole number of it, so the result does not depend on how a fraction is
            // cut.
            main.Body({Set(floor, -0.75), For(450'001, floor, -3, f, Set(last, f / 2)), Set(n, last * 4), Return(n)});
        });
}

// Narrow numbers widened into a long, one at a time, and the long taken from or added to until it leaves the ints.
void NarrowNumbersWidened() {
    {
        // The shorts lie between 900 and 30,910, within the range of the type. The sum falls below
        // what an int holds, past -9.5 billion. The script negates twice, since its // rounds
        // down, while 整除 cuts towards zero.
        Beside({"shapes: shorts widened into a long, taken from it", 600'000, -9'539'752, 1}, R"(
            local acc = 0
            for i = 1, 600000 do local s = i % 30011 + 900 acc = acc - s end
            return -((-acc) // 1000))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), s = main.Local(kShortType), w = main.Local(kLongType),
                              acc = main.Local(kLongType), result = main.Local(kIntType);
                   // Three assignments follow each other: the calculation into a short, the short
                   // alone into a long, and the long taken from the sum. The middle one is the
                   // widening that the row is about.
                   main.Body({Count(600'000, i, {Set(s, i % 30011 + 900), Set(w, s), Set(acc, acc - w)}),
                              Set(result, Cmd("整除", acc, 1000)), Return(result)});
               });
    }
    {
        // The sum starts at 2,100,000,000, close to the largest int, and the bytes bring it to
        // about 2,214,742,000. It crosses 2,147,483,647 on the way, so a sum kept in an int would
        // wrap and show.
        Beside(
            {"shapes: bytes widened into a long, summed past an int", 900'000, 2'214'742, 1}, R"(
            local acc = 2100000000
            for i = 1, 900000 do local b = i % 256 acc = acc + b end
            return acc // 1000)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr i = main.Local(kIntType), b = main.Local(kByteType), w = main.Local(kLongType),
                           acc = main.Local(kLongType), result = main.Local(kIntType);
                // i % 256 is at most 255, which a byte just holds. The quotient by 1000 brings the
                // long back into the range of an int.
                main.Body({Set(acc, 2'100'000'000), Count(900'000, i, {Set(b, i % 256), Set(w, b), Set(acc, acc + w)}),
                           Set(result, Cmd("整除", acc, 1000)), Return(result)});
            });
    }
}

// A float copied into another or cut into a short or a long and into an int, and a long read alone into a double and
// an int: on each pass the source is set by `next`, read alone into a variable of `into` and into an int, and both are
// summed, the sum divided whole by `divisor`.
void ReadAlone(const Row& row, const char* script, TypeCode source, TypeCode into,
               const std::function<Expr(const Expr&, const Expr&)>& next, int divisor) {
    Beside(row, script, [&](Program& program) {
        Sub& main = program.Main();
        const Expr k = main.Local(kIntType), read = main.Local(source), copy = main.Local(into),
                   whole = main.Local(kIntType), total = main.Local(kDoubleType), result = main.Local(kIntType);
        // The source is read twice, alone on the right side each time, once into the given type
        // and once into an int. `next` is called once, when the program is built, and gets the
        // source itself as well, so that its new value can depend on its old one.
        main.Body(
            {Count(1'000'000, k,
                   {Set(read, next(read, k)), Set(copy, read), Set(whole, read), Set(total, total + copy + whole)}),
             Set(result, Cmd("整除", total, divisor)), Return(result)});
    });
}

void WideNumbersReadAlone() {
    // The levels average 124.875 and their whole parts 124.5, so a pass adds 249.375 and the
    // million divided by 1000 gives 249,375. The quarters are exact in a float.
    ReadAlone(
        {"shapes: a float copied, cut into an int and summed", 1'000'000, 249'375, 1}, R"(
        local total = 0
        for k = 1, 1000000 do
            local level = k % 1000 * 0.25
            local copy = level
            local whole = math.floor(level)
            total = total + copy + whole
        end
        return total // 1000)",
        kFloatType, kFloatType, [](const Expr&, const Expr& k) { return k % 1000 * 0.25; }, 1000);
    // The long grows to 3,000,000 and is added twice on each pass, so the total is
    // 3,000,003,000,000. Divided by a billion it is 3000.
    ReadAlone(
        {"shapes: a long read alone into a double and an int", 1'000'000, 3000, 1}, R"(
        local n, total = 0, 0.0
        for k = 1, 1000000 do
            n = n + 3
            local real = n + 0.0
            local whole = n
            total = total + real + whole
        end
        return total // 1000000000)",
        kLongType, kDoubleType, [](const Expr& n, const Expr&) { return n + 3; }, 1'000'000'000);
    // A float cut into a short and into a long, as it lies.
    constexpr const char* kCutHalves = R"(
        local total = 0
        for k = 1, 1000000 do
            local half = k % 800 * 0.5
            local cut = math.floor(half)
            local whole = math.floor(half)
            total = total + cut + whole
        end
        return total // 1000)";
    // The halves run from 0 to 399.5, which a short can hold once they are cut. None is negative,
    // so cutting and the script's math.floor agree.
    const auto halves = [](const Expr&, const Expr& k) { return k % 800 * 0.5; };
    // The whole parts average 199.5, and each pass adds two of them, 399. Divided by 1000, a
    // million passes give 399,000.
    ReadAlone({"shapes: a float cut into a short and an int, summed", 1'000'000, 399'000, 1}, kCutHalves, kFloatType,
              kShortType, halves, 1000);
    // The script and the result are those of the row before. Only the type that the float is cut
    // into has changed, so a difference between the two times belongs to the long.
    ReadAlone({"shapes: a float cut into a long and an int, summed", 1'000'000, 399'000, 1}, kCutHalves, kFloatType,
              kLongType, halves, 1000);
}

// An int copied into a double, and a long summed onto its second term.
void CopiesWidenedAndSumsOntoTheSecond() {
    // The script adds 0.0 to make its number a float, as the program stores the int into a double.
    // The sum, 320,000,400,000, is far within the whole numbers that a double holds exactly.
    IntsCopiedAndSummed("shapes: ints copied into a double and summed", kDoubleType, R"(
        local acc = 0.0
        for j = 1, 800000 do local w = j + 0.0 acc = acc + w end
        return acc // 1000)");
    {
        // The sum is that of the copied ints, 320,000,400 after the division, but no copy is made
        // on the way.
        Beside(
            {"shapes: ints summed onto a long as its second term", 800'000, 320'000'400, 1}, R"(
            local acc = 0
            for j = 1, 800000 do acc = j + acc end
            return acc // 1000)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr j = main.Local(kIntType), acc = main.Local(kLongType), result = main.Local(kIntType);
                // The accumulating long stands second in its own sum, so the first term is an int
                // that has to be widened. A program that looked for the target only in first place
                // would miss that this is an accumulation.
                main.Body({Count(800'000, j, Set(acc, j + acc)), Set(result, Cmd("整除", acc, 1000)), Return(result)});
            });
    }
}

// A number combined with a call of a subroutine that returns another type of number, stored into a long and a float.
// A subroutine of one parameter that returns it times `factor`, which a row calls beside numbers of other types.
Sub& Scaling(Program& program, TypeCode result, TypeCode parameter, const Expr& factor) {
    // The factor is built into the body as it is, and the product is converted to the result type
    // on return. The subroutine belongs to the given program, so the reference is good for as long
    // as that program is being built.
    Sub& scaling = program.AddSub(result);
    const Expr n = scaling.Param(parameter);
    scaling.Body({Return(n * factor)});
    return scaling;
}

void CallsCombinedIntoWideNumbers() {
    {
        // Each pass adds 3 * i - 2. The whole is 1,500,001,500,000 less 2,000,000, and the script
        // and the program add these back before dividing by a million: 1,500,001.
        Beside({"calls: a long subroutine's call less a short, added into a long", 1'000'000, 1'500'001, 1},
               R"(
            local function triple(n) return n * 3 end
            local total, step = 0, 2
            for i = 1, 1000000 do total = total + (triple(i) - step) end
            return (total + 2000000) // 1000000)",
               [&](Program& program) {
                   Sub& triple = Scaling(program, kLongType, kLongType, 3);
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), total = main.Local(kLongType), step = main.Local(kShortType),
                              result = main.Local(kIntType);
                   // The call returns a long, the step is a short, and the parentheses make their
                   // difference before it is added. The step must be set to 2 first, or the result
                   // would no longer agree with the amount added back at the end.
                   main.Body({Set(step, 2), Count(1'000'000, i, Set(total, total + (triple(i) - step))),
                              Set(result, Cmd("整除", total + 2'000'000, 1'000'000)), Return(result)});
               });
    }
    {
        // The level is overwritten on each pass, so the last one decides: i is 1,000,000, its
        // remainder by 4 is 0, and 3 * 0 - 0.5 = -0.5. Four times that is -2.
        Beside({"calls: an int times a double subroutine's call, less a float, into a float", 1'000'000, -2, 1}, R"(
            local function quarter(n) return n * 0.25 end
            local level, three, half = 0.0, 3, 0.5
            for i = 1, 1000000 do level = three * quarter(i % 4) - half end
            return math.floor(level * 4))",
               [&](Program& program) {
                   Sub& quarter = Scaling(program, kDoubleType, kIntType, 0.25);
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), level = main.Local(kFloatType), three = main.Local(kIntType),
                              half = main.Local(kFloatType), result = main.Local(kIntType);
                   // Four types meet in one statement: an int factor, a double from the call, a
                   // float taken away and a float to store to. The half is given as a float
                   // constant, which it is exactly.
                   main.Body({Set(three, 3), Set(half, Float(0.5f)),
                              Count(1'000'000, i, Set(level, three * quarter(i % 4) - half)), Set(result, level * 4),
                              Return(result)});
               });
    }
}

// Choices among elements of doubles and of a global array of ints, in sums, and among the texts of an array, measured.
void ChoicesOfElements() {
    // 333,333 passes add 3.75 and 666,667 add 0.5: 1,249,998.75 + 333,333.5 = 1,583,332.25, which
    // is cut to 1,583,332.
    Beside({"choices: 选择 between two elements of doubles, summed", 1'000'000, 1'583'332, 1}, R"(
        local rates, acc = {0.5, 1.25, 2.0, 3.75}, 0.0
        for t = 1, 1000000 do
            local r = rates[1]
            if t % 3 == 0 then r = rates[4] end
            acc = acc + r
        end
        return math.floor(acc))",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr rates = main.Local(kDoubleType, {4}), t = main.Local(kIntType), acc = main.Local(kDoubleType),
                          result = main.Local(kIntType);
               // The two elements in the middle are set but not chosen, so a choice that took the
               // wrong one would change the sum.
               main.Body({Set(rates[1], 0.5), Set(rates[2], 1.25), Set(rates[3], 2.0), Set(rates[4], 3.75),
                          Count(1'000'000, t, Set(acc, acc + Cmd("选择", t % 3 == 0, rates[4], rates[1]))),
                          Set(result, acc), Return(result)});
           });
    // The three steps sum to 12 and each is chosen 300,000 times: 3,600,000. The number that
    // chooses is s % 3 + 1, so it stays from 1 to 3.
    Beside({"choices: 多项选择 of elements of a global array, summed", 900'000, 3'600'000, 1}, R"(
        local steps, walked = {3, 8, 1}, 0
        for s = 1, 900000 do
            local r, v = s % 3
            if r == 0 then v = steps[1] elseif r == 1 then v = steps[2] else v = steps[3] end
            walked = walked + v
        end
        return walked)",
           [&](Program& program) {
               const Expr steps = program.Global(kIntType, {3});
               Sub& main = program.Main();
               const Expr s = main.Local(kIntType), walked = main.Local(kIntType);
               main.Body(
                   {Set(steps[1], 3), Set(steps[2], 8), Set(steps[3], 1),
                    Count(900'000, s, Set(walked, walked + Cmd("多项选择", s % 3 + 1, steps[1], steps[2], steps[3]))),
                    Return(walked)});
           });
    // Every fourth pass measures the 4 letters of "wren" and the others the 7 of "kestrel":
    // 800,000 + 4,200,000 = 5,000,000.
    Beside({"choices: 选择 between texts of an array, measured", 800'000, 5'000'000, 1}, R"(
        local names, n = {"wren", "kestrel"}, 0
        for k = 1, 800000 do
            local w = names[2]
            if k % 4 == 0 then w = names[1] end
            n = n + #w
        end
        return n)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr names = main.Local(kTextType, {2}), k = main.Local(kIntType), n = main.Local(kIntType);
               // Three commands or places are nested: the element is chosen, and the choice is
               // measured inside the sum, with no variable for the text in between.
               main.Body({Set(names[1], "wren"), Set(names[2], "kestrel"),
                          Count(800'000, k, Set(n, n + Cmd("取文本长度", Cmd("选择", k % 4 == 0, names[1], names[2])))),
                          Return(n)});
           });
}

// Byte sets of a local array compared where they lie, with a variable into a logical and with another element in a
// condition.
void ByteSetElementsCompared() {
    // The elements 1, 3 and 4 differ from the key and add their numbers, 8 in all. The elements 1
    // and 4 equal the fourth, 2 more, so a pass gives 10 and 250,000 passes 2,500,000.
    Beside({"byte sets: elements of a local array compared with a key and with each other", 1'000'000, 2'500'000, 1},
           R"(
        local bins, key, miss, same = {"\3\4\5", "\3\4", "\5\4\3", "\3\4\5"}, "\3\4", 0, 0
        for pass = 1, 250000 do
            for m = 1, 4 do
                local hit = bins[m] ~= key
                if hit then miss = miss + m end
                if bins[m] == bins[4] then same = same + 1 end
            end
        end
        return miss + same)",
           [&](Program& program) {
               Sub& main = program.Main();
               const Expr bins = main.Local(kByteSetType, {4}), key = main.Local(kByteSetType),
                          hit = main.Local(kLogicalType), miss = main.Local(kIntType), same = main.Local(kIntType),
                          pass = main.Local(kIntType), m = main.Local(kIntType), total = main.Local(kIntType);
               // The first comparison goes through a logical and the second straight into a
               // condition. The key is the beginning of two of the elements, which must still
               // count as different because they are longer.
               main.Body({Set(bins[1], Bytes{3, 4, 5}), Set(bins[2], Bytes{3, 4}), Set(bins[3], Bytes{5, 4, 3}),
                          Set(bins[4], Bytes{3, 4, 5}), Set(key, Bytes{3, 4}),
                          Count(250'000, pass,
                                Count(4, m,
                                      {Set(hit, bins[m] != key), If(hit, Set(miss, miss + m)),
                                       If(bins[m] == bins[4], Set(same, same + 1))})),
                          Set(total, miss + same), Return(total)});
           });
}

// Texts measured by 取文本长度 where they lie: an element of an array and a member of an array's records, in a
// condition and a sum.
void TextsMeasuredWhereTheyLie() {
    // "maple" and "poplar" are longer than three letters, half of the passes, and the tags have 1
    // and 3 letters, 2 on average: 500,000 + 2,000,000 = 2,500,000.
    Beside({"commands: 取文本长度 of an element and a member, compared and summed", 1'000'000, 2'500'000, 1}, R"(
        local words, shelf, long, total = {"fir", "maple", "ash", "poplar"}, {{tag = "a"}, {tag = "bcd"}}, 0, 0
        for n = 1, 1000000 do
            if #words[n % 4 + 1] > 3 then long = long + 1 end
            total = total + #shelf[n % 2 + 1].tag
        end
        return long + total)",
           [&](Program& program) {
               static const char* const kWords[] = {"fir", "maple", "ash", "poplar"};
               RecordType& box = program.AddRecordType();
               const Id tag = box.Member(kTextType);
               Sub& main = program.Main();
               const Expr words = main.Local(kTextType, {4}), shelf = main.Local(box.type, {2}),
                          n = main.Local(kIntType), longer = main.Local(kIntType), total = main.Local(kIntType),
                          result = main.Local(kIntType);
               Block body;
               for (int at = 0; at < 4; ++at) body += Set(words[at + 1], kWords[at]);
               // Both measured texts are picked by an index calculated on the pass, one directly
               // in an array and one as a member of a record in an array. They are measured there
               // and not stored.
               body += {Set(shelf[1].Member(tag), "a"), Set(shelf[2].Member(tag), "bcd"),
                        Count(1'000'000, n,
                              {If(Cmd("取文本长度", words[n % 4 + 1]) > 3, Set(longer, longer + 1)),
                               Set(total, total + Cmd("取文本长度", shelf[n % 2 + 1].Member(tag)))}),
                        Set(result, longer + total), Return(result)};
               main.Body(body);
           });
}

// Texts that commands make where everyday code puts them: to large letters from a member into a local, to small
// letters from an element of a global array and returned, and cut from an element and returned.
void MadeTextsInPlaces() {
    // "harbor" has six letters in either case, and 700,000 passes give 4,200,000.
    Beside(
        {"commands: 到大写 of a member into a local, measured", 700'000, 4'200'000, 1}, R"(
        local card, size = {title = "harbor"}, 0
        for n = 1, 700000 do
            local big = string.upper(card.title)
            size = size + #big
        end
        return size)",
        [&](Program& program) {
            RecordType& note = program.AddRecordType();
            const Id title = note.Member(kTextType);
            Sub& main = program.Main();
            const Expr card = main.Local(note.type), n = main.Local(kIntType), big = main.Local(kTextType),
                       size = main.Local(kIntType);
            // The member keeps its small letters, as the large ones go into a local. The local is
            // replaced on each pass, so the text of the pass before is no longer needed.
            main.Body({Set(card.Member(title), "harbor"),
                       Count(700'000, n,
                             {Set(big, Cmd("到大写", card.Member(title))), Set(size, size + Cmd("取文本长度", big))}),
                       Return(size)});
        });
    // Of "north", "east" and "west" one equals "east", which gives 300,000. "EAST" matches only
    // after its letters have been made small.
    Beside({"commands: 到小写 of an element returned, compared", 900'000, 300'000, 1}, R"(
        local words, hits = {"North", "EAST", "west"}, 0
        local function quiet(k) return string.lower(words[k]) end
        for n = 1, 900000 do if quiet(n % 3 + 1) == "east" then hits = hits + 1 end end
        return hits)",
           [&](Program& program) {
               const Expr words = program.Global(kTextType, {3});
               Sub& quiet = program.AddSub(kTextType);
               const Expr k = quiet.Param(kIntType);
               // The words lie in a global array, and the subroutine gets just the index. The new
               // text is returned at once and the element stays as it was.
               quiet.Body(Return(Cmd("到小写", words[k])));
               Sub& main = program.Main();
               const Expr n = main.Local(kIntType), hits = main.Local(kIntType);
               main.Body({Set(words[1], "North"), Set(words[2], "EAST"), Set(words[3], "west"),
                          Count(900'000, n, If(quiet(n % 3 + 1) == "east", Set(hits, hits + 1))), Return(hits)});
           });
    // "ab" is shorter than the three letters asked for and comes back whole, with 2, and "meadow"
    // gives "dow", with 3. 400,000 pairs of 5 make 2,000,000.
    Beside({"commands: 取文本右边 of an element returned, measured", 800'000, 2'000'000, 1}, R"(
        local names, total = {"ab", "meadow"}, 0
        local function tail(k) return string.sub(names[k], -3) end
        for n = 1, 800000 do total = total + #tail(n % 2 + 1) end
        return total)",
           [&](Program& program) {
               const Expr names = program.Global(kTextType, {2});
               Sub& tail = program.AddSub(kTextType);
               const Expr k = tail.Param(kIntType);
               tail.Body(Return(Cmd("取文本右边", names[k], 3)));
               Sub& main = program.Main();
               const Expr n = main.Local(kIntType), total = main.Local(kIntType);
               main.Body({Set(names[1], "ab"), Set(names[2], "meadow"),
                          Count(800'000, n, Set(total, total + Cmd("取文本长度", tail(n % 2 + 1)))), Return(total)});
           });
}

// Small whole programs of the kind written day to day: words counted, records filtered, a grid walked, lines built
// and padded, a state machine, subroutines of many parameters and of texts, a search, a sort of records, bits packed,
// averages in narrow numbers, an invoice, a calendar, scores kept in records.
void ProgramsOfEveryDay() {
    {
        // The lines have 6, 5, 3 and 2 words, 16 together, and "the" occurs 2, 1, 0 and 1 times.
        // 50,000 rounds give 800,000 words and 200,000 hits, and 8,000,000 + 200,000 is the
        // result.
        Beside({"everyday: words counted in lines cut by 分割文本", 800'000, 8'200'000, 1}, R"(
            local lines = {"the cat sat on the mat", "a dog and the cat", "no pets here", "the end"}
            local words, thes = 0, 0
            for i = 1, 200000 do
                for word in string.gmatch(lines[i % 4 + 1], "[^ ]+") do
                    words = words + 1
                    if word == "the" then thes = thes + 1 end
                end
            end
            return words * 10 + thes)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr lines = main.Local(kTextType, {4}), words = main.Local(kTextType, {0}),
                              i = main.Local(kIntType), k = main.Local(kIntType), count = main.Local(kIntType),
                              thes = main.Local(kIntType), result = main.Local(kIntType);
                   // The words of a line replace those of the line before in one array, which was
                   // declared empty, and the inner loop asks for their number each time. No line
                   // has two spaces together, so there are no empty words to count.
                   main.Body({Set(lines[1], "the cat sat on the mat"), Set(lines[2], "a dog and the cat"),
                              Set(lines[3], "no pets here"), Set(lines[4], "the end"),
                              Count(200'000, i,
                                    {Cmd("复制数组", words, Cmd("分割文本", lines[i % 4 + 1], " ")),
                                     Count(Cmd("取数组成员数", words), k,
                                           {Set(count, count + 1), If(words[k] == "the", Set(thes, thes + 1))})}),
                              Set(result, count * 10 + thes), Return(result)});
               });
    }
    {
        // "oslo" belongs to the multiples of 3, and the first of them that is old enough is number
        // 12, with an age of 30 and a price of 18. The prices of a pass sum to 3180, and 1000
        // passes make 3,180,000.
        Beside(
            {"everyday: records filtered by two conditions, a member summed", 1'000'000, 3'180'000, 1}, R"(
            local cities, people, total = {"oslo", "rome", "lima"}, {}, 0.0
            for k = 1, 1000 do people[k] = {age = k % 60 + 18, price = k % 17 * 1.5, city = cities[k % 3 + 1]} end
            for pass = 1, 1000 do
                for k = 1, 1000 do
                    if people[k].age >= 30 and people[k].city == "oslo" then total = total + people[k].price end
                end
            end
            return math.floor(total))",
            [&](Program& program) {
                RecordType& person = program.AddRecordType();
                const Id age = person.Member(kIntType), price = person.Member(kDoubleType),
                         city = person.Member(kTextType);
                Sub& main = program.Main();
                const Expr cities = main.Local(kTextType, {3}), people = main.Local(person.type, {1000}),
                           k = main.Local(kIntType), pass = main.Local(kIntType), total = main.Local(kDoubleType),
                           result = main.Local(kIntType);
                // The records are filled once, the city through an element of another array, and
                // the timed loops only read. The age is compared first and the text second; their
                // order does not change which records count.
                main.Body({Set(cities[1], "oslo"), Set(cities[2], "rome"), Set(cities[3], "lima"),
                           Count(1000, k,
                                 {Set(people[k].Member(age), k % 60 + 18), Set(people[k].Member(price), k % 17 * 1.5),
                                  Set(people[k].Member(city), cities[k % 3 + 1])}),
                           Count(1000, pass,
                                 Count(1000, k,
                                       If(people[k].Member(age) >= 30 && people[k].Member(city) == "oslo",
                                          Set(total, total + people[k].Member(price))))),
                           Set(result, Cmd("取整", total)), Return(result)});
            });
    }
    {
        // Each last digit fills 1000 of the 10,000 cells. A pass gives 1000 zeros, 10,000 low,
        // 35,000 high and a weight of 25,000, so 1000 + 20,000 + 105,000 + 25,000 = 151,000, and
        // 100 passes 15,100,000.
        Beside({"everyday: a grid walked by nested loops, 判断 and 多项选择 inside", 1'000'000, 15'100'000, 1}, R"(
            local size, grid, picks = 100, {}, {1, 2, 5}
            for r = 1, size do grid[r] = {} for c = 1, size do grid[r][c] = (r * 7 + c * 3) % 10 end end
            local zeros, low, high, weight = 0, 0, 0, 0
            for pass = 1, 100 do
                for r = 1, size do
                    for c = 1, size do
                        local v = grid[r][c]
                        if v == 0 then zeros = zeros + 1
                        elseif v < 5 then low = low + v
                        else high = high + v end
                        weight = weight + picks[v % 3 + 1]
                    end
                end
            end
            return zeros + low * 2 + high * 3 + weight)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr grid = main.Local(kIntType, {100, 100}), r = main.Local(kIntType),
                              c = main.Local(kIntType), pass = main.Local(kIntType), v = main.Local(kIntType),
                              zeros = main.Local(kIntType), low = main.Local(kIntType), high = main.Local(kIntType),
                              weight = main.Local(kIntType), result = main.Local(kIntType);
                   // The cell is copied into v, which both the cases and the choice read. The case
                   // below 5 is reached only by values that are not 0, since that case stands
                   // before it.
                   main.Body({Count(100, r, Count(100, c, Set(grid[r][c], (r * 7 + c * 3) % 10))),
                              Count(100, pass,
                                    Count(100, r,
                                          Count(100, c,
                                                {Set(v, grid[r][c]),
                                                 Switch({{v == 0, Set(zeros, zeros + 1)}, {v < 5, Set(low, low + v)}},
                                                        Set(high, high + v)),
                                                 Set(weight, weight + Cmd("多项选择", v % 3 + 1, 1, 2, 5))}))),
                              Set(result, zeros + low * 2 + high * 3 + weight), Return(result)});
               });
    }
    {
        // For i = 1 the line is "item 1: 1 of 3", 14 characters. It grows with the digits of i, of
        // its remainder by 97 and of its triple.
        Beside({"everyday: a line built by 到文本 and 相加 of pieces, measured", 300'000, 7'320'931, 1}, R"(
            local total = 0
            for i = 1, 300000 do
                local line = "item " .. tostring(i) .. ": " .. tostring(i % 97) .. " of " .. tostring(i * 3)
                total = total + #line
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), line = main.Local(kTextType), total = main.Local(kIntType);
                   // Three numbers are turned into texts within one chain of five joinings, and
                   // the whole is stored once. The line is built anew on each pass, so nothing
                   // accumulates in it.
                   main.Body({Count(300'000, i,
                                    {Set(line, "item " + Cmd("到文本", i) + ": " + Cmd("到文本", i % 97) + " of " +
                                                   Cmd("到文本", i * 3)),
                                     Set(total, total + Cmd("取文本长度", line))}),
                              Return(total)});
               });
    }
    {
        // The first round finds n = 3, odd, and takes three steps. From then on n goes to 6 and is
        // halved to 3 again, four steps a round: 3 + 99,999 * 4 = 399,999 steps, and n adds 3 to
        // the result.
        Beside({"everyday: a state machine on a number in a 判断循环首", 399'999, 400'002, 1}, R"(
            local state, steps, n, done = 1, 0, 0, 0
            while done < 100000 do
                steps = steps + 1
                if state == 1 then n = n + 3 state = 2
                elseif state == 2 then if n % 2 == 0 then state = 3 else state = 4 end
                elseif state == 3 then n = n // 2 state = 4
                else done = done + 1 state = 1 end
            end
            return steps + n % 1000)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr state = main.Local(kIntType), steps = main.Local(kIntType), n = main.Local(kIntType),
                              done = main.Local(kIntType), result = main.Local(kIntType);
                   // The state has to start at 1, as a zero would fall into the last branch and
                   // count a round that was not walked. One case is taken in each pass, and the
                   // new state is looked at by the next pass.
                   main.Body(
                       {Set(state, 1),
                        While(done < 100'000, {Set(steps, steps + 1),
                                               Switch({{state == 1, {Set(n, n + 3), Set(state, 2)}},
                                                       {state == 2, IfElse(n % 2 == 0, Set(state, 3), Set(state, 4))},
                                                       {state == 3, {Set(n, Cmd("整除", n, 2)), Set(state, 4)}}},
                                                      {Set(done, done + 1), Set(state, 1)})}),
                        Set(result, steps + n % 1000), Return(result)});
               });
    }
    {
        // The lengths of the names add 4,666,668. Ten passes give whole parts of 471 for the
        // members, with the tenth taken off, and 529 for the others, 1000 together, which makes
        // 100,000,000 for the rest.
        Beside(
            {"everyday: a subroutine of five parameters: text, double, int, logical, long", 1'000'000, 104'666'668, 1},
            R"(
            local function price(name, rate, count, member, base)
                local total = base + count * rate
                if member then total = total * 0.9 end
                return #name + math.floor(total)
            end
            local names, sum = {"tea", "coffee", "juice"}, 0
            for i = 1, 1000000 do sum = sum + price(names[i % 3 + 1], 1.25, i % 10, i % 2 == 0, 100) end
            return sum)",
            [&](Program& program) {
                Sub& price = program.AddSub(kIntType);
                const Expr name = price.Param(kTextType), rate = price.Param(kDoubleType),
                           count = price.Param(kIntType), member = price.Param(kLogicalType),
                           base = price.Param(kLongType), total = price.Local(kDoubleType);
                // The long base, the int count and the double rate meet in one sum that is a
                // double. The discount is taken before the cut to a whole number: with a count of
                // 2, 102.5 * 0.9 = 92.25 becomes 92.
                price.Body({Set(total, base + count * rate), If(member, Set(total, total * 0.9)),
                            Return(Cmd("取文本长度", name) + Cmd("取整", total))});
                Sub& main = program.Main();
                const Expr names = main.Local(kTextType, {3}), i = main.Local(kIntType), sum = main.Local(kIntType);
                main.Body({Set(names[1], "tea"), Set(names[2], "coffee"), Set(names[3], "juice"),
                           Count(1'000'000, i, Set(sum, sum + price(names[i % 3 + 1], 1.25, i % 10, i % 2 == 0, 100))),
                           Return(sum)});
            });
    }
    {
        // The shown price has six places, a point and two digits, 9 characters, which is 2,700,000
        // for 300,000 passes. The odd passes end in 75 and add 150,000.
        Beside({"everyday: prices written by 到文本 of doubles, padded by 取文本右边 and 取文本左边", 300'000,
                2'850'000, 1},
               R"(
            local total, seventyFives = 0, 0
            for i = 1, 300000 do
                local text = tostring(i % 1000 * 1.5 + 0.25)
                local whole, cents = text:sub(1, #text - 3), text:sub(-2)
                local shown = ("      " .. whole):sub(-6) .. "." .. cents
                if cents == "75" then seventyFives = seventyFives + 1 end
                total = total + #shown
            end
            return total + seventyFives)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), text = main.Local(kTextType), whole = main.Local(kTextType),
                              cents = main.Local(kTextType), shown = main.Local(kTextType),
                              total = main.Local(kIntType), seventyFives = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The first price is 1.75: the left part without its last three characters is
                   // "1", the right part "75", and the shown text five spaces followed by "1.75".
                   // This relies on two digits after the point, which the added 0.25 ensures.
                   main.Body({Count(300'000, i,
                                    {Set(text, Cmd("到文本", i % 1000 * 1.5 + 0.25)),
                                     Set(whole, Cmd("取文本左边", text, Cmd("取文本长度", text) - 3)),
                                     Set(cents, Cmd("取文本右边", text, 2)),
                                     Set(shown, Cmd("取文本右边", "      " + whole, 6) + "." + cents),
                                     If(cents == "75", Set(seventyFives, seventyFives + 1)),
                                     Set(total, total + Cmd("取文本长度", shown))}),
                              Set(result, total + seventyFives), Return(result)});
               });
    }
    {
        // The searches ask for numbers 0 to 1499 of an array of 1000. Those from 1 to 1000 are
        // found at their own index, 500,500 for a round, and 67 times that is 33,533,500.
        Beside({"everyday: a binary search over a sorted array of longs, by reference", 932'063, 33'533'500, 1}, R"(
            local function find(values, count, wanted)
                local low, high = 1, count
                while low <= high do
                    local middle = (low + high) // 2
                    if values[middle] == wanted then return middle
                    elseif values[middle] < wanted then low = middle + 1
                    else high = middle - 1 end
                end
                return 0
            end
            local values, found = {}, 0
            for k = 1, 1000 do values[k] = k * 10000019 end
            for i = 1, 100000 do found = found + find(values, 1000, i % 1500 * 10000019) end
            return found)",
               [&](Program& program) {
                   Sub& find = program.AddSub(kIntType);
                   const Expr values = find.Param(kLongType, kByRef | kArray), count = find.Param(kIntType),
                              wanted = find.Param(kLongType), low = find.Local(kIntType), high = find.Local(kIntType),
                              middle = find.Local(kIntType);
                   // The return inside a case leaves the loop and the subroutine together. A
                   // number that is not there narrows the range until low passes high, and the
                   // final return gives 0, which adds nothing.
                   find.Body({Set(low, 1), Set(high, count),
                              While(low <= high, {Set(middle, Cmd("整除", low + high, 2)),
                                                  Switch({{values[middle] == wanted, Return(middle)},
                                                          {values[middle] < wanted, Set(low, middle + 1)}},
                                                         Set(high, middle - 1))}),
                              Return(0)});
                   Sub& main = program.Main();
                   const Expr array = main.Local(kLongType, {1000}), k = main.Local(kIntType), i = main.Local(kIntType),
                              found = main.Local(kIntType);
                   // The last element is 10,000,019,000, more than an int holds, so the factor is
                   // written as a long and the product is made in longs. With an int factor it
                   // would already be wrong before it was stored.
                   main.Body({Count(1000, k, Set(array[k], Long(10'000'019) * k)),
                              Count(100'000, i, Set(found, found + find(array, 1000, Long(10'000'019) * (i % 1500)))),
                              Return(found)});
               });
    }
    {
        static const char* const kNames[] = {"pear", "apple", "fig",   "plum",  "kiwi",   "lime",
                                             "date", "grape", "melon", "peach", "cherry", "banana"};
        // "apple" comes first after the sort and had the number 2, and "plum" comes last with the
        // number 4: 2 * 100 + 4 = 204, times 2000 passes 408,000. A sort of 12 compares 66 pairs,
        // 132,000 in all.
        Beside({"everyday: a bubble sort of records by a text member", 132'000, 408'000, 1}, R"(
            local names = {"pear", "apple", "fig", "plum", "kiwi", "lime",
                           "date", "grape", "melon", "peach", "cherry", "banana"}
            local people, check = {}, 0
            for k = 1, 12 do people[k] = {name = "", score = 0} end
            for pass = 1, 2000 do
                for k = 1, 12 do people[k].name = names[k] people[k].score = k end
                for top = 12, 2, -1 do
                    for j = 1, top - 1 do
                        if people[j].name > people[j + 1].name then people[j], people[j + 1] = people[j + 1], people[j] end
                    end
                end
                check = check + people[1].score * 100 + people[12].score
            end
            return check)",
               [&](Program& program) {
                   RecordType& person = program.AddRecordType();
                   const Id name = person.Member(kTextType), score = person.Member(kIntType);
                   Sub& main = program.Main();
                   const Expr names = main.Local(kTextType, {12}), people = main.Local(person.type, {12}),
                              held = main.Local(person.type), pass = main.Local(kIntType), k = main.Local(kIntType),
                              top = main.Local(kIntType), j = main.Local(kIntType), check = main.Local(kIntType);
                   Block body;
                   for (int at = 0; at < 12; ++at) body += Set(names[at + 1], kNames[at]);
                   // Whole records are exchanged through a held one, so the score travels with its
                   // name; the check reads the scores to see that it did. The records are filled
                   // again at the start of each pass, so that there is something to sort.
                   body += Count(
                       2000, pass,
                       {Count(12, k, {Set(people[k].Member(name), names[k]), Set(people[k].Member(score), k)}),
                        For(12, 2, -1, top,
                            For(1, top - 1, 1, j,
                                If(people[j].Member(name) > people[j + 1].Member(name),
                                   {Set(held, people[j]), Set(people[j], people[j + 1]), Set(people[j + 1], held)}))),
                        Set(check, check + people[1].Member(score) * 100 + people[12].Member(score))});
                   body += Return(check);
                   main.Body(body);
               });
    }
    {
        // The first packed number is 1 * 256 with 7 in the low byte, 263. Half of the numbers are
        // odd, 500,000, and the folded checksum is 16,384: 516,384 together.
        Beside({"everyday: bits packed by 位与 and 位或, folded by 位异或", 1'000'000, 516'384, 1}, R"(
            local checksum, odd = 0, 0
            for i = 1, 1000000 do
                local packed = (i & 255) * 256 | (i * 7) & 255
                checksum = checksum ~ packed
                if packed & 1 == 1 then odd = odd + 1 end
            end
            return checksum + odd)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), packed = main.Local(kIntType), checksum = main.Local(kIntType),
                              odd = main.Local(kIntType), result = main.Local(kIntType);
                   // The low byte of i is moved up by a multiplication with 256, and as the other
                   // part stays below 256, the two do not overlap. The checksum carries over from
                   // pass to pass and starts at zero.
                   main.Body({Count(1'000'000, i,
                                    {Set(packed, Cmd("位或", Cmd("位与", i, 255) * 256, Cmd("位与", i * 7, 255))),
                                     Set(checksum, Cmd("位异或", checksum, packed)),
                                     If(Cmd("位与", packed, 1) == 1, Set(odd, odd + 1))}),
                              Set(result, checksum + odd), Return(result)});
               });
    }
    {
        // 333,333 steps of 1.75 and 666,667 of 0.25 add up to 749,999.5. That is 749 fills with
        // 999.5 left in the level, whose whole part makes the result 749,999.
        Beside({"everyday: floats picked by 选择, a float level emptied at a bound", 1'000'000, 749'999, 1}, R"(
            local level, fills, low, high = 0.0, 0, 0.25, 1.75
            for i = 1, 1000000 do
                local step = low
                if i % 3 == 0 then step = high end
                level = level + step
                if level >= 1000 then fills = fills + 1 level = level - 1000 end
            end
            return fills * 1000 + math.floor(level))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), level = main.Local(kFloatType), low = main.Local(kFloatType),
                              high = main.Local(kFloatType), fills = main.Local(kIntType),
                              result = main.Local(kIntType);
                   // The level is lowered by 1000 and keeps what is over, so the sum can be
                   // checked at the end. It stays below 1002, and its quarters are exact in a
                   // float.
                   main.Body({Set(low, 0.25), Set(high, 1.75),
                              Count(1'000'000, i,
                                    {Set(level, level + Cmd("选择", i % 3 == 0, high, low)),
                                     If(level >= 1000, {Set(fills, fills + 1), Set(level, level - 1000)})}),
                              Set(result, fills * 1000 + Cmd("取整", level)), Return(result)});
               });
    }
    {
        // The sum always covers the last eight readings. A reading is at most 199, so it fits a
        // byte, and the sum is at most 1592, so it fits a short.
        Beside({"everyday: a running average of bytes in shorts", 1'000'000, 484'998, 1}, R"(
            local window, sum, over = {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0
            for i = 1, 1000000 do
                local slot, reading = i % 8 + 1, i * 13 % 200
                sum = sum - window[slot] + reading
                window[slot] = reading
                if sum // 8 > 100 then over = over + 1 end
            end
            return over)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr window = main.Local(kByteType, {8}), i = main.Local(kIntType),
                              slot = main.Local(kShortType), reading = main.Local(kByteType),
                              sum = main.Local(kShortType), average = main.Local(kShortType),
                              over = main.Local(kIntType);
                   // The old reading leaves the sum before its place in the window is overwritten;
                   // with the two statements exchanged, the sum would lose the new one. The slots
                   // run from 1 to 8, and empty ones count as zero at the start.
                   main.Body({Count(1'000'000, i,
                                    {Set(slot, i % 8 + 1), Set(reading, i * 13 % 200),
                                     Set(sum, sum - window[slot] + reading), Set(window[slot], reading),
                                     Set(average, Cmd("整除", sum, 8)), If(average > 100, Set(over, over + 1))}),
                              Return(over)});
               });
    }
    {
        // The first five passes make "12Fizz4Buzz". The line is measured and emptied after every
        // 50, and 300,000 is a multiple of 50, so nothing is left unmeasured at the end.
        Beside({"everyday: Fizz and Buzz joined into lines by 到文本, measured", 300'000, 1'540'743, 1}, R"(
            local total, line = 0, ""
            for i = 1, 300000 do
                if i % 15 == 0 then line = line .. "FizzBuzz"
                elseif i % 3 == 0 then line = line .. "Fizz"
                elseif i % 5 == 0 then line = line .. "Buzz"
                else line = line .. tostring(i) end
                if i % 50 == 0 then total = total + #line line = "" end
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), line = main.Local(kTextType), total = main.Local(kIntType);
                   // The case for 15 has to stand first, since its multiples also divide by 3 and
                   // by 5 and would be taken by those cases. The line is tested after the piece
                   // has been added, so the fiftieth belongs to it.
                   main.Body({Count(300'000, i,
                                    {Switch({{i % 15 == 0, Set(line, line + "FizzBuzz")},
                                             {i % 3 == 0, Set(line, line + "Fizz")},
                                             {i % 5 == 0, Set(line, line + "Buzz")}},
                                            Set(line, line + Cmd("到文本", i))),
                                     If(i % 50 == 0, {Set(total, total + Cmd("取文本长度", line)), Set(line, "")})}),
                              Return(total)});
               });
    }
    {
        // On the first pass the second quantity becomes 1 and the subtotal 1565. It is above 1200,
        // so it is lowered to 1486.75 and counted as 1486. Twenty products for each of 50,000
        // passes make the million.
        Beside({"everyday: an invoice of quantities and prices, a discount over a bound", 1'000'000, 74'790'578, 1}, R"(
            local quantities, prices, total = {}, {}, 0
            for k = 1, 20 do quantities[k] = k % 5 + 1 prices[k] = k * 2.5 end
            for pass = 1, 50000 do
                quantities[pass % 20 + 1] = pass % 7
                local subtotal = 0.0
                for k = 1, 20 do subtotal = subtotal + quantities[k] * prices[k] end
                if subtotal > 1200 then subtotal = subtotal * 0.95 end
                total = total + math.floor(subtotal)
            end
            return total)",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr quantities = main.Local(kIntType, {20}), prices = main.Local(kDoubleType, {20}),
                              k = main.Local(kIntType), pass = main.Local(kIntType), subtotal = main.Local(kDoubleType),
                              total = main.Local(kIntType);
                   // The changed quantities stay changed for later passes, so the passes must run
                   // in order. The subtotal goes back to zero each time, and the cut to a whole
                   // number is made for each invoice, not for the total.
                   main.Body({Count(20, k, {Set(quantities[k], k % 5 + 1), Set(prices[k], k * 2.5)}),
                              Count(50'000, pass,
                                    {Set(quantities[pass % 20 + 1], pass % 7), Set(subtotal, 0),
                                     Count(20, k, Set(subtotal, subtotal + quantities[k] * prices[k])),
                                     If(subtotal > 1200, Set(subtotal, subtotal * 0.95)),
                                     Set(total, total + Cmd("取整", subtotal))}),
                              Return(total)});
               });
    }
    {
        // A temperature is above 20 degrees when the Fahrenheit value is 68.5 or more, 32 of 80
        // days: 400,000. The mean is 60 Fahrenheit, about 15.56 Celsius, and a thousandth of the
        // sum adds 15,555.
        Beside({"everyday: temperatures converted to doubles, the warm days counted", 1'000'000, 415'555, 1}, R"(
            local warm, sum = 0, 0.0
            for day = 1, 1000000 do
                local fahrenheit = 20 + day * 37 % 80 + 0.5
                local celsius = (fahrenheit - 32) * 5 / 9
                if celsius > 20 then warm = warm + 1 end
                sum = sum + celsius
            end
            return warm + math.floor(sum / 1000))",
               [&](Program& program) {
                   Sub& main = program.Main();
                   const Expr day = main.Local(kIntType), fahrenheit = main.Local(kDoubleType),
                              celsius = main.Local(kDoubleType), warm = main.Local(kIntType),
                              sum = main.Local(kDoubleType), result = main.Local(kIntType);
                   // The multiplication by 5 comes before the division by 9, as in the script, and
                   // both are made in doubles. Another order could round the last digit
                   // differently.
                   main.Body({Count(1'000'000, day,
                                    {Set(fahrenheit, 20 + day * 37 % 80 + 0.5), Set(celsius, (fahrenheit - 32) * 5 / 9),
                                     If(celsius > 20, Set(warm, warm + 1)), Set(sum, sum + celsius)}),
                              Set(result, warm + Cmd("取整", sum / 1000)), Return(result)});
               });
    }
    {
        // The padding brings each name to 12 characters, 6,000,000 in all, the numbers add
        // 1,445,000 digits, and "bob" begins 125,000 lines: 7,570,000.
        Beside(
            {"everyday: a column padded by 取空白文本, its start read by 取文本左边", 500'000, 7'570'000, 1}, R"(
            local names, total = {"ann", "bob", "christine", "dan"}, 0
            for i = 1, 500000 do
                local name = names[i % 4 + 1]
                local line = name .. string.rep(" ", 12 - #name) .. tostring(i % 1000)
                if line:sub(1, 3) == "bob" then total = total + 1 end
                total = total + #line
            end
            return total)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr names = main.Local(kTextType, {4}), name = main.Local(kTextType),
                           line = main.Local(kTextType), i = main.Local(kIntType), total = main.Local(kIntType);
                // The number of spaces is 12 less the length, which for "christine" is 3. A name
                // longer than 12 would ask for a negative number of spaces, and none of these four
                // is.
                main.Body(
                    {Set(names[1], "ann"), Set(names[2], "bob"), Set(names[3], "christine"), Set(names[4], "dan"),
                     Count(500'000, i,
                           {Set(name, names[i % 4 + 1]),
                            Set(line, name + Cmd("取空白文本", 12 - Cmd("取文本长度", name)) + Cmd("到文本", i % 1000)),
                            If(Cmd("取文本左边", line, 3) == "bob", Set(total, total + 1)),
                            Set(total, total + Cmd("取文本长度", line))}),
                     Return(total)});
            });
    }
    {
        // "A5551" and "A7772" pass all three tests. "A1230" fails at its last character, "B2345"
        // at its first, and the two others by their length. Full rounds of six give 333,332, and
        // the last four passes two more.
        Beside({"everyday: codes checked by a logical subroutine of early returns", 1'000'000, 333'334, 1}, R"(
            local function valid(code)
                if #code ~= 5 then return false end
                if code:sub(1, 1) ~= "A" then return false end
                return code:sub(-1) ~= "0"
            end
            local codes, ok = {"A1230", "B2345", "A99", "A5551", "A7772", "C1"}, 0
            for i = 1, 1000000 do if valid(codes[i % 6 + 1]) then ok = ok + 1 end end
            return ok)",
               [&](Program& program) {
                   Sub& valid = program.AddSub(kLogicalType);
                   const Expr code = valid.Param(kTextType);
                   // The length is tested first, so the later cuts work on codes of five
                   // characters. Each early return ends the call, and the last test is itself the
                   // answer.
                   valid.Body({If(Cmd("取文本长度", code) != 5, Return(false)),
                               If(Cmd("取文本左边", code, 1) != "A", Return(false)),
                               Return(Cmd("取文本右边", code, 1) != "0")});
                   Sub& main = program.Main();
                   const Expr codes = main.Local(kTextType, {6}), i = main.Local(kIntType), ok = main.Local(kIntType);
                   main.Body({Set(codes[1], "A1230"), Set(codes[2], "B2345"), Set(codes[3], "A99"),
                              Set(codes[4], "A5551"), Set(codes[5], "A7772"), Set(codes[6], "C1"),
                              Count(1'000'000, i, If(valid(codes[i % 6 + 1]), Set(ok, ok + 1))), Return(ok)});
               });
    }
    {
        // Each player scores 100,000 times, and as seven scores bring 10.5 points, the totals
        // differ only by the last five. The seventh player has the most: 7 * 1,000,000 + 100,000 =
        // 7,100,000.
        Beside({"everyday: scores kept in a global array of records by a subroutine", 1'000'000, 7'100'000, 1}, R"(
            local players = {}
            for k = 1, 10 do players[k] = {hits = 0, total = 0.0} end
            local function score(player, points)
                players[player].hits = players[player].hits + 1
                players[player].total = players[player].total + points
            end
            for i = 1, 1000000 do score(i % 10 + 1, i % 7 * 0.5) end
            local best, bestTotal = 0, -1.0
            for k = 1, 10 do if players[k].total > bestTotal then best, bestTotal = k, players[k].total end end
            return best * 1000000 + players[best].hits)",
               [&](Program& program) {
                   RecordType& player = program.AddRecordType();
                   const Id hits = player.Member(kIntType), points = player.Member(kDoubleType);
                   const Expr players = program.Global(player.type, {10});
                   Sub& score = program.AddSub();
                   const Expr who = score.Param(kIntType), gained = score.Param(kDoubleType);
                   score.Body({Set(players[who].Member(hits), players[who].Member(hits) + 1),
                               Set(players[who].Member(points), players[who].Member(points) + gained)});
                   Sub& main = program.Main();
                   const Expr i = main.Local(kIntType), k = main.Local(kIntType), best = main.Local(kIntType),
                              bestTotal = main.Local(kDoubleType), result = main.Local(kIntType);
                   // The best total starts at -1, below any real total, so the first player always
                   // replaces it. The comparison is strict, so that among equal totals the earlier
                   // player stays.
                   main.Body({Count(1'000'000, i, score(i % 10 + 1, i % 7 * 0.5)), Set(bestTotal, -1),
                              Count(10, k,
                                    If(players[k].Member(points) > bestTotal,
                                       {Set(best, k), Set(bestTotal, players[k].Member(points))})),
                              Set(result, best * 1'000'000 + players[best].Member(hits)), Return(result)});
               });
    }
    {
        // The sentence has 44 characters with 11 vowels. Twenty copies make 880 characters and 220
        // vowels, and 1000 passes 880,000 searches with 220,000 hits.
        Beside(
            {"everyday: vowels found by 寻找文本 of 取文本中间's letters", 880'000, 220'000, 1}, R"(
            local text, vowels = string.rep("the quick brown fox jumps over the lazy dog ", 20), 0
            for pass = 1, 1000 do
                for k = 1, #text do
                    if string.find("aeiou", text:sub(k, k), 1, true) then vowels = vowels + 1 end
                end
            end
            return vowels)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr text = main.Local(kTextType), pass = main.Local(kIntType), k = main.Local(kIntType),
                           vowels = main.Local(kIntType);
                // The letter is searched in the vowels and not the vowels in the text, so the
                // searched text is the constant and the piece changes. A space is not found and
                // does not count.
                main.Body({Set(text, Cmd("取重复文本", 20, "the quick brown fox jumps over the lazy dog ")),
                           Count(1000, pass,
                                 Count(Cmd("取文本长度", text), k,
                                       If(Cmd("寻找文本", "aeiou", Cmd("取文本中间", text, k, 1), Omitted(), false) > 0,
                                          Set(vowels, vowels + 1)))),
                           Return(vowels)});
            });
    }
    {
        // The 400 years from 1900 to 2299 have 146,097 days, whatever year they begin with, and
        // 200 passes make 29,219,400. The year 1900 has no leap day, but 2000 has one, since it
        // divides by 400.
        Beside(
            {"everyday: days of months by 多项选择, leap years by 判断", 960'000, 29'219'400, 1}, R"(
            local lengths, days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}, 0
            for pass = 1, 200 do
                for year = 1900, 2299 do
                    for month = 1, 12 do
                        if month == 2 and ((year % 4 == 0 and year % 100 ~= 0) or year % 400 == 0) then
                            days = days + 29
                        else
                            days = days + lengths[month]
                        end
                    end
                end
            end
            return days)",
            [&](Program& program) {
                Sub& main = program.Main();
                const Expr pass = main.Local(kIntType), year = main.Local(kIntType), month = main.Local(kIntType),
                           days = main.Local(kIntType);
                // The month is compared first, joined to the test of the year by 并且. The month
                // also chooses the length, from 1 to 12, so the twelve numbers must stand in the
                // order of the calendar.
                main.Body({Count(200, pass,
                                 For(1900, 2299, 1, year,
                                     Count(12, month,
                                           IfElse(month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0),
                                                  Set(days, days + 29),
                                                  Set(days, days + Cmd("多项选择", month, 31, 28, 31, 30, 31, 30, 31,
                                                                       31, 30, 31, 30, 31)))))),
                           Return(days)});
            });
    }
}

// The rows run in this order when the benchmark is run, and a group is run only if it is called
// here, so a new function has to be added to the list. The groups share no state, since each row
// builds a program of its own.
const Benchmark kVariants{"variants", [] {
                              CountedLoops();
                              DoublesUnderConditions();
                              FloatsUnderACondition();
                              Recursions();
                              CallsWithArguments();
                              Euclids();
                              TextsOfNumbers();
                              ArraysOfNumbers();
                              LongArray();
                              Joinings();
                              LongTexts();
                              Members();
                              TextComparisons();
                              Sieves();
                              EverydayArithmetic();
                              EverydayArrays();
                              EverydayTexts();
                              EverydaySubroutines();
                              ProgramsOnNumbers();
                              ProgramsOnArrays();
                              ProgramsOnTexts();
                              ProgramsOfSubroutines();
                              EverydayShapes();
                              LoopsOverWideNumbers();
                              FloatsWhereTheyLie();
                              JoinChains();
                              CommandCalls();
                              PartsGivenToSubroutines();
                              FloatsComparedWithEachOther();
                              OperatorCommands();
                              FloatLoopsOfOtherShapes();
                              OptionalParameters();
                              StepsOfInts();
                              MembersOfEveryTypeGiven();
                              CommandsOfAnyValue();
                              LogicalsOfComparisons();
                              LogicalsWhereTheyLie();
                              LoopsOverPlaces();
                              GridsOfElements();
                              TextPartsMovedAndGiven();
                              ChoicesOfOtherShapes();
                              ByteSetsWhereTheyLie();
                              PlainTextCommands();
                              ArgumentsByReferenceAndMany();
                              LongsWhereIntsWouldBe();
                              TextsReturnedAndCompared();
                              ChoicesOfPartsStored();
                              LogicalsAndMembersGiven();
                              ElementsOfManyDimensions();
                              ElementsOfNumbersByReference();
                              LoopsOfWideBoundsAndPlaces();
                              TextResultsInPlaces();
                              MembersAndElementsInPlace();
                              TextsOrderedWhereTheyLie();
                              LoopsToWideMembersAndVariables();
                              NarrowNumbersWidened();
                              CopiesWidenedAndSumsOntoTheSecond();
                              WideNumbersReadAlone();
                              CallsCombinedIntoWideNumbers();
                              ChoicesOfElements();
                              ByteSetElementsCompared();
                              MadeTextsInPlaces();
                              TextsMeasuredWhereTheyLie();
                              ProgramsOfEveryDay();
                          }};

}  // namespace
}  // namespace corl::bench
