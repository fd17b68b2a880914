#include <lua.hpp>

#include "bench.h"
#include "support/program.h"

namespace corl::bench {
namespace {

using namespace test;

double TimeOf(const Program& program, int expected) {
    const Bytes image = program.Image();
    return MedianTime([&] {
        if (RunImage(image.data(), image.size()).exitValue != expected) throw std::logic_error("a wrong result");
    });
}

double TimeOfLua(const char* script, int expected) {
    return MedianTime([&] {
        const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
        if (luaL_dostring(lua.get(), script) || lua_tointeger(lua.get(), -1) != expected)
            throw std::logic_error("Lua failed");
    });
}

void CountedLoop() {
    Program program;
    const Expr i = program.Main().Local(kIntType), total = program.Main().Local(kIntType);
    program.Main().Body({Count(3'000'000, i, If(i > 5, Set(total, i * 3 + 7))), Return(total)});
    const char* script = "local total = 0 for i = 1, 3000000 do if i > 5 then total = i * 3 + 7 end end return total";
    Report("counted loop, 3,000,000 turns", TimeOf(program, 9'000'007), "Lua 5.4", TimeOfLua(script, 9'000'007), 2);
}

void Fibonacci() {
    Program program;
    Sub& fibonacci = program.AddSub(kIntType);
    const Expr n = fibonacci.Param(kIntType), result = program.Main().Local(kIntType);
    fibonacci.Body({If(n < 2, Return(n)), Return(fibonacci(n - 1) + fibonacci(n - 2))});
    program.Main().Body({Set(result, fibonacci(28)), Return(result)});
    const char* script = "local function f(n) if n < 2 then return n end return f(n - 1) + f(n - 2) end return f(28)";
    Report("recursive Fibonacci of 28", TimeOf(program, 317'811), "Lua 5.4", TimeOfLua(script, 317'811), 2);
}

void Sieve() {
    constexpr int kSize = 1'000'000, kPrimes = 78'498;
    Program program;
    Sub& main = program.Main();
    const Expr marks = main.Local(kIntType, {kSize}), i = main.Local(kIntType), j = main.Local(kIntType),
               count = main.Local(kIntType);
    main.Body(
        {For(2, kSize, 1, i, If(marks[i] == 0, {Set(count, count + 1), For(i + i, kSize, i, j, Set(marks[j], 1))})),
         Return(count)});
    const char* script = R"(
        local marks, count = {}, 0
        for i = 1, 1000000 do marks[i] = 0 end
        for i = 2, 1000000 do
            if marks[i] == 0 then count = count + 1 for j = i + i, 1000000, i do marks[j] = 1 end end
        end
        return count)";
    Report("sieve of 1,000,000", TimeOf(program, kPrimes), "Lua 5.4", TimeOfLua(script, kPrimes), 2);
}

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
    look.Body({Set(look.Local(kTextType), array[5]), Return(Cmd("取数组成员数", array))});
    program.Main().Body({Repeat(50'000, look(texts)), Return(look(texts))});
    return TimeOf(program, size);
}

const Benchmark kInterpreter{"interpreter", [] {
                                 CountedLoop();
                                 Fibonacci();
                                 Sieve();
                                 Report("加入成员, 80,000 integers", TimeOfAppending(kIntType, 5, 80'000), "20,000",
                                        TimeOfAppending(kIntType, 5, 20'000), 5);
                                 Report("加入成员, 80,000 texts", TimeOfAppending(kTextType, "text", 80'000), "20,000",
                                        TimeOfAppending(kTextType, "text", 20'000), 5);
                                 Report("passing, indexing and counting 100,000 texts", TimeOfLooking(100'000),
                                        "10 texts", TimeOfLooking(10), 1.3);
                             }};

}  // namespace
}  // namespace corl::bench
