#include "beside.h"

#include <lua.hpp>

#include <memory>
#include <stdexcept>

#include "bench.h"
#include "support/probe.h"

namespace corl::bench {

void Beside(const Row& row, const char* script, const std::function<void(test::Program&)>& make) {
    if (!Chosen(row.work)) return;
    test::Program program;
    // The tests' own library is named by every program of theirs, and looking for it costs a run about a millisecond.
    // A program built for use names only the libraries it calls, and these call the core alone.
    program.libraries.pop_back();
    make(program);
    const Bytes image = program.Image();
    const auto ours = [&] {
        const int result = test::RunImage(image.data(), image.size()).exitValue;
        if (result != row.expected) throw std::logic_error(row.work + ": " + std::to_string(result));
    };
    const auto lua = [&] {
        const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
        luaL_openlibs(state.get());
        if (luaL_dostring(state.get(), script) || lua_tointeger(state.get(), -1) != row.expected)
            throw std::logic_error(row.work + " in Lua: " + luaL_tolstring(state.get(), -1, nullptr));
    };
    if (Profiling()) {
        // Every run talks to the tests' probe, and the first loads it: load it here, so that what is counted is the
        // program's run alone, as Lua's count is its script's.
        test::Probe();
        // Read by scripts/profile.
        const std::string turns = " | " + std::to_string(row.turns);
        Profile(row.work + " | ours" + turns, ours);
        Profile(row.work + " | Lua 5.4" + turns, lua);
        return;
    }
    const auto [time, luaTime] = MedianTimesInTurn(ours, lua);
    Report(row.work, time, "Lua 5.4", luaTime, row.target);
}

}  // namespace corl::bench
