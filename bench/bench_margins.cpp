// How long margins and the robust searches take on two workers, from the start position with
// the full-ball aim on red at full speed. Wall-clock time, like the search benchmarks.
#include <benchmark/benchmark.h>

#include "advisors/marge.h"
#include "advisors/zoeken.h"
#include "constanten.h"
#include "rekenen.h"

namespace {

constexpr Rekenen::Startvector kStart = biljart::kStartPositie;
constexpr double kFullBall = biljart::kVolRaak;
const biljart::MargeOpties kTwoWorkers{.werkers = 2};

// The start shot scores nothing, so its margin is 0 after the shot itself.
void BM_MarginStartShot(benchmark::State& state) {
    const Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::margeVan(rek, {biljart::Bal::rood, kFullBall, 1.0, {0, 0}}, kTwoWorkers));
}

// A shot that scores (the robust Hint's from the start position): the shot and 64 copies.
void BM_MarginScoringShot(benchmark::State& state) {
    const Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::margeVan(rek, {biljart::Bal::rood, 16, 0.99, {14.75, 0}}, kTwoWorkers));
}

void BM_RobustHint(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::robuusteHint(rek, kFullBall, biljart::doelVan(true), kTwoWorkers));
}

// At the full-ball aim no tip scores: the map's 163 shots and no copies.
void BM_RobustTipMap(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::robuusteEffecten(rek, 1.0, kFullBall, biljart::doelVan(true), kTwoWorkers));
}

// At aim 16, the robust best aim, 38 tips score: 64 copies of each.
void BM_RobustTipMapAim16(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::robuusteEffecten(rek, 1.0, 16, biljart::doelVan(true), kTwoWorkers));
}

// The plain best-aim search beside it, in the same run: the robust one plays the same 7,172
// tips first, then the copies that its choice of aims needs.
void BM_PlainBestAim(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::besteffect(rek, 1.0, biljart::doelVan(true), {.werkers = 2}));
}

void BM_RobustBestAim(benchmark::State& state) {
    Rekenen rek(kStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            biljart::robuustBesteffect(rek, 1.0, kFullBall, biljart::doelVan(true), kTwoWorkers));
}

BENCHMARK(BM_MarginStartShot)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarginScoringShot)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RobustHint)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RobustTipMap)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RobustTipMapAim16)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBestAim)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RobustBestAim)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
