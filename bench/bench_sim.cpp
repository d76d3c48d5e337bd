// How fast the simulation and its searches run. Each benchmark reports the simulated time
// steps per second as a counter; the step counts come from replaying the same trials.
#include <benchmark/benchmark.h>

#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"

namespace {

constexpr Rekenen::Startvector kStart = {208.7, 208.7, 208.7, 254.7, 550.1, 208.7};
// No trial of the shot finder scores here: it plays all 660.
constexpr Rekenen::Startvector kNothingScores = {428, 280, 422, 301, 697, 93};

long stepsOfTrial(const Rekenen::Startvector& pos, double aim, bool red, double speed, double tipX,
                  double tipY, int* code = nullptr) {
    Rekenen rek(pos);
    rek.plek(aim, red);
    rek.startpositie(speed, tipX, tipY);
    long steps = 0;
    do {
        rek.stapEen();
        ++steps;
    } while (rek.stapTwee());
    if (code) *code = rek.driebander ? 2 : rek.carambole() ? 1 : 0;
    return steps;
}

long stepsOfTipMap(const Rekenen::Startvector& pos, double aim, bool red, double speed) {
    long steps = 0;
    for (const auto& tip : biljart::kTipGrid) steps += stepsOfTrial(pos, aim, red, speed, tip.x, tip.y);
    return steps;
}

long stepsOfShotFinder(const Rekenen::Startvector& pos, bool rg) {
    long steps = 0;
    const double tipX[] = {0, 14.75};
    for (int spin = 0; spin < 2; ++spin)
        for (bool red : {rg, !rg})
            for (int n = 49; n <= 99; n += 5)
                for (int a = 11; a <= 81; a += 5) {
                    int code = 0;
                    steps += stepsOfTrial(pos, a, red, 0.01 * n, tipX[spin], 0, &code);
                    if (code == 2) return steps;
                }
    return steps;
}

void reportSteps(benchmark::State& state, long stepsPerRun) {
    state.counters["steps"] = static_cast<double>(stepsPerRun);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(stepsPerRun),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CentreShot(benchmark::State& state) {
    for (auto _ : state) {
        Rekenen rek(kStart);
        rek.plek(46.5, true);
        rek.startpositie(1.0, 0, 0);
        biljart::speelUit(rek);
        benchmark::DoNotOptimize(rek.wx);
    }
    reportSteps(state, stepsOfTrial(kStart, 46.5, true, 1.0, 0, 0));
}

void BM_TipMap(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state) benchmark::DoNotOptimize(rek.effecten(1.0, 46.5, true));
    reportSteps(state, stepsOfTipMap(kStart, 46.5, true, 1.0));
}

void BM_ShotFinderAllTrials(benchmark::State& state) {
    Rekenen rek(kNothingScores);
    rek.geluid = false;
    for (auto _ : state) benchmark::DoNotOptimize(rek.hintdoe(46.5, true));
    reportSteps(state, stepsOfShotFinder(kNothingScores, true));
}

void BM_ShotFinderFromStart(benchmark::State& state) {
    Rekenen rek(kStart);
    rek.geluid = false;
    for (auto _ : state) benchmark::DoNotOptimize(rek.hintdoe(46.5, true));
    reportSteps(state, stepsOfShotFinder(kStart, true));
}

void BM_BestAim(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state) benchmark::DoNotOptimize(rek.besteffect(1.0, 46.5, true));
    long steps = 0;
    for (int aim : biljart::kRichtLijst) steps += stepsOfTipMap(kStart, aim, true, 1.0);
    reportSteps(state, steps);
}

BENCHMARK(BM_CentreShot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TipMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderAllTrials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotFinderFromStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestAim)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
