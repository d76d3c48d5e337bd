// biljart-sim's start, as a script that calls it once per position pays it: a whole process
// that plays the start shot, timed by the wall clock, with the tool against the same tool as
// the build without the window makes it (which links no drawing code). The tool should cost
// no more than the window-less one: its pictures run in a program of their own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "processes.h"

namespace {

const std::vector<std::string> kShotJob = {
    "shot",     "--pos",   "208.7,208.7,208.7,254.7,550.1,208.7",
    "--target", "red",     "--aim",
    "46.5",     "--speed", "1",
    "--tip",    "0,0"};

void BM_ShotJob(benchmark::State& state, const char* tool) {
    bench::timeProcess(state, tool, kShotJob);
}

// Both in turn, so that the machine's drift weighs on both alike: the time of a pair, each
// one's mean and the ratio of the tool's time to the window-less one's.
void BM_ShotJobInTurns(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration tool{};
    Clock::duration windowless{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const int a = bench::runProcess(BILJART_SIM, kShotJob);
        const auto t1 = Clock::now();
        const int b = bench::runProcess(BILJART_SIM_WINDOWLESS, kShotJob);
        const auto t2 = Clock::now();
        if (a != 0 || b != 0) {
            state.SkipWithError("a shot job failed");
            break;
        }
        tool += t1 - t0;
        windowless += t2 - t1;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() /
               static_cast<double>(state.iterations());
    };
    if (state.iterations() == 0 || windowless.count() == 0) return;
    state.counters["tool_ms"] = ms(tool);
    state.counters["windowless_ms"] = ms(windowless);
    state.counters["ratio"] = ms(tool) / ms(windowless);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ShotJob, tool, BILJART_SIM)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShotJob, windowless, BILJART_SIM_WINDOWLESS)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ShotJobInTurns)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
