// Benchmarks: each file adds its own with a static Benchmark, and reports one row for each target.
#pragma once

#include <functional>
#include <string>

namespace corl::bench {

struct Benchmark {
    Benchmark(const char* name, void (*run)());
};

// The median time of several runs, in milliseconds; `prepare` runs untimed before each.
double MedianTime(const std::function<void()>& work, int runs = 5, const std::function<void()>& prepare = {});

// Prints our time beside a peer's, or beside our own on a smaller input, and the most that the ratio may be.
void Report(const std::string& work, double time, const std::string& peer, double peerTime, double target);

}  // namespace corl::bench
