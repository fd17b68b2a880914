// Benchmarks: each file adds its own with a static Benchmark, and reports one row for each target.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace corl::bench {

struct Benchmark {
    Benchmark(const char* name, void (*run)());
};

// The median time of several runs, in milliseconds; `prepare` runs untimed before each.
double MedianTime(const std::function<void()>& work, int runs = 5, const std::function<void()>& prepare = {});
// The median times of two works run in turn, one run of each after the other, so that a change in the machine's load
// while they run weighs on both alike.
std::pair<double, double> MedianTimesInTurn(const std::function<void()>& first, const std::function<void()>& second,
                                            int runs = 5);

// Prints our time beside a peer's, or beside our own on a smaller input, and the most that the ratio may be.
// Only the rows that the command line chooses are printed.
void Report(const std::string& work, double time, const std::string& peer, double peerTime, double target);

// Whether the command line's row filter, if any, is part of the row's name.
bool Chosen(const std::string& work);

// With --profile on the command line, rows are counted under callgrind rather than timed.
bool Profiling();
// Runs `work` once, counting only its instructions, and dumps the count under `label`.
void Profile(const std::string& label, const std::function<void()>& work);

}  // namespace corl::bench
