// How fast the searches run, on one thread and on all of them. The argument is the number of
// worker threads, 0 for one per hardware thread; wall-clock time is measured, so the ratio
// of the two rows is the speed-up. The steps counter is what the plain order simulates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "advisors/zoeken.h"
#include "bench_steps.h"
#include "constanten.h"
#include "rekenen.h"

namespace {

using benchsteps::kNothingScores;
using benchsteps::kStart;
constexpr double kFullBall = biljart::kVolRaak;

int workers(const benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (n > 0) return n;
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware == 0 ? 1 : static_cast<int>(hardware);
}

void report(benchmark::State& state, int threads, long stepsPerRun) {
    state.counters["threads"] = threads;
    state.counters["steps"] = static_cast<double>(stepsPerRun);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(stepsPerRun),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TipMap(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::effecten(rek, 1.0, kFullBall, biljart::doelVan(true), {.werkers = threads}));
    report(state, threads, benchsteps::ofTipMap(kStart, kFullBall, true, 1.0));
}

// Every one of the 660 trials: nothing scores.
void BM_ShotFinderAllTrials(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kNothingScores);
    rek.geluid = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::hintdoe(rek, biljart::doelVan(true), {.werkers = threads}));
    report(state, threads, benchsteps::ofShotFinder(kNothingScores, true));
}

// Stops at its first three-cushion point.
void BM_ShotFinderFromStart(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kStart);
    rek.geluid = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::hintdoe(rek, biljart::doelVan(true), {.werkers = threads}));
    report(state, threads, benchsteps::ofShotFinder(kStart, true));
}

void BM_BestAim(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kStart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            biljart::besteffect(rek, 1.0, biljart::doelVan(true), {.werkers = threads}));
    }
    report(state, threads, benchsteps::ofBestAim(kStart, true, 1.0));
}

// The process's threads, counted in /proc: the pool's and this one.
int threadsInProcess() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++n;
    }
    return n;
}

// 1,000 tip maps in a row on one process: the thread count before the first search, after it
// and after the last shows that the searches reuse the pool's threads instead of starting
// their own.
void BM_ThousandTipMaps(benchmark::State& state) {
    const int threads = workers(state);
    const int atStart = threadsInProcess();
    Rekenen rek(kStart);
    benchmark::DoNotOptimize(
        biljart::effecten(rek, 1.0, kFullBall, biljart::doelVan(true), {.werkers = threads}));
    const int afterFirst = threadsInProcess();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(biljart::effecten(rek, 1.0, kFullBall, biljart::doelVan(true),
                                                       {.werkers = threads}));
        }
    }
    state.counters["threads_at_start"] = atStart;
    state.counters["threads_after_first"] = afterFirst;
    state.counters["threads_after_1001"] = threadsInProcess();
}

// First, so that its count at the start sees no pool thread yet.
BENCHMARK(BM_ThousandTipMaps)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TipMap)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderAllTrials)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderFromStart)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestAim)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
