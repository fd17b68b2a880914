#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "bench.h"

namespace corl::bench {
namespace {

std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * count.QuadPart / frequency.QuadPart;
}

}  // namespace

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
    return times[times.size() / 2];
}

void Report(const std::string& work, double time, const std::string& peer, double peerTime, double target) {
    std::printf("%-52s %9.1f  %-22s %9.1f %6.2f %6.1f%s\n", work.c_str(), time, peer.c_str(), peerTime, time / peerTime,
                target, time > target * peerTime ? "  MISSED" : "");
    std::fflush(stdout);
}

}  // namespace corl::bench

int main(int argc, char** argv) {
    std::printf("%-52s %9s  %-22s %9s %6s %6s\n", "work", "ms", "beside", "ms", "ratio", "target");
    for (const auto& [name, run] : corl::bench::Benchmarks()) {
        if (argc < 2 || name.find(argv[1]) != std::string::npos) run();
    }
}
