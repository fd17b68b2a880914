/*
 * Holds the list of benchmarks, the timing, the report and the command line. Static Benchmark
 * objects enter themselves in the list before main starts; main then sets the profiling flag and
 * the row filter and runs the benchmarks whose names match. These call back into MedianTime,
 * Report and Profile, which read that shared state, so it must be set before the first one runs.
 */
#include <windows.h>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "bench.h"

namespace corl::bench {
namespace {

// A static inside a function is made at first use. The Benchmark objects of other files register
// during static initialization, whose order between files is not fixed, so a plain global might
// not exist yet.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

std::string rowFilter;
bool profiling = false;

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // Starting with 1000.0 makes the division one of doubles, which keeps fractions of a
    // millisecond.
    return 1000.0 * count.QuadPart / frequency.QuadPart;
}

}  // namespace

// A second benchmark of the same name would replace the first.
Benchmark::Benchmark(const char* name, void (*run)()) { Benchmarks()[name] = run; }

double MedianTime(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare) prepare();
        const double start = Now();
        work();
        times.push_back(Now() - start);
    }
    std::ranges::sort(times);
    // `runs` must be at least 1. Five runs give the third time; an even number gives the upper of
    // the two in the middle.
    return times[times.size() / 2];
}

std::pair<double, double> MedianTimesInTurn(const std::function<void()>& first, const std::function<void()>& second,
                                            int runs) {
    std::vector<double> firstTimes, secondTimes;
    for (int i = 0; i < runs; ++i) {
        double start = Now();
        first();
        firstTimes.push_back(Now() - start);
        start = Now();
        second();
        secondTimes.push_back(Now() - start);
    }
    std::ranges::sort(firstTimes);
    std::ranges::sort(secondTimes);
    return {firstTimes[firstTimes.size() / 2], secondTimes[secondTimes.size() / 2]};
}

void Report(const std::string& work, double time, const std::string& peer, double peerTime, double target) {
    if (!Chosen(work)) return;
    // The row is missed only above the target: 30 ms beside 10 ms with a target of 2 prints 3.00
    // and MISSED, while 20 ms still passes.
    std::printf("%-52s %9.1f  %-22s %9.1f %6.2f %6.1f%s\n", work.c_str(), time, peer.c_str(), peerTime, time / peerTime,
                target, time > target * peerTime ? "  MISSED" : "");
    std::fflush(stdout);
}

// Without a filter the search is for an empty text, which is found in every name.
bool Chosen(const std::string& work) { return work.find(rowFilter) != std::string::npos; }

bool Profiling() { return profiling; }

// Outside callgrind the requests do nothing.
void Profile(const std::string& label, const std::function<void()>& work) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    // A toggle, not a switch on: it starts the counting only if callgrind was started with
    // collection off. The second one, before the dump, restores that state for the next row.
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
}

}  // namespace corl::bench

// corl_bench [--profile] [BENCHMARK [ROW]]: each name picks those that hold it.
int main(int argc, char** argv) {
    std::vector<std::string_view> words(argv + 1, argv + argc);
    corl::bench::profiling = !words.empty() && words.front() == "--profile";
    if (corl::bench::profiling) words.erase(words.begin());
    const std::string_view benchmark = words.empty() ? "" : words[0];
    if (words.size() > 1) corl::bench::rowFilter = words[1];
    if (!corl::bench::profiling)
        std::printf("%-52s %9s  %-22s %9s %6s %6s\n", "work", "ms", "beside", "ms", "ratio", "target");
    for (const auto& [name, run] : corl::bench::Benchmarks()) {
        if (name.find(benchmark) != std::string::npos) run();
    }
}
