// How fast the searches run, on one thread and on all of them. The argument is the number of
// worker threads, 0 for one per hardware thread; wall-clock time is measured, so the ratio
// of the two rows is the speed-up. The steps counter is what the plain order simulates.
#include <benchmark/benchmark.h>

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
            biljart::effecten(rek, 1.0, kFullBall, true, {.werkers = threads}));
    report(state, threads, benchsteps::ofTipMap(kStart, kFullBall, true, 1.0));
}

// Every one of the 660 trials: nothing scores.
void BM_ShotFinderAllTrials(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kNothingScores);
    rek.geluid = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(biljart::hintdoe(rek, kFullBall, true, {.werkers = threads}));
    report(state, threads, benchsteps::ofShotFinder(kNothingScores, true));
}

// Stops at its first three-cushion point.
void BM_ShotFinderFromStart(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kStart);
    rek.geluid = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(biljart::hintdoe(rek, kFullBall, true, {.werkers = threads}));
    report(state, threads, benchsteps::ofShotFinder(kStart, true));
}

void BM_BestAim(benchmark::State& state) {
    const int threads = workers(state);
    Rekenen rek(kStart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            biljart::besteffect(rek, 1.0, kFullBall, true, {.werkers = threads}));
    }
    report(state, threads, benchsteps::ofBestAim(kStart, true, 1.0));
}

BENCHMARK(BM_TipMap)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderAllTrials)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderFromStart)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestAim)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
