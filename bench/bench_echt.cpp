// The real table's engine: random shots per second, played from a fixed set of random
// positions and strokes (echt::proefschoten), one engine reused as a search would reuse it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "echt/constanten.h"
#include "echt/proefschoten.h"
#include "echt/simulatie.h"

namespace {

void BM_EchtWillekeurigeSchoten(benchmark::State& state) {
    const auto schoten = echt::proefschoten(1000, 28);
    echt::Simulatie sim;
    long gebeurtenissen = 0;
    for (auto _ : state) {
        gebeurtenissen = 0;
        for (const echt::Proefschot& s : schoten) {
            sim.zet(s.posities);
            sim.stoot(s.stoot);
            sim.speelUit();
            gebeurtenissen += static_cast<long>(sim.gebeurtenissen().size());
        }
        benchmark::DoNotOptimize(sim.ballen());
    }
    const auto n = static_cast<double>(schoten.size());
    state.counters["shots/s"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["events/shot"] = static_cast<double>(gebeurtenissen) / n;
    state.counters["time/shot"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EchtWillekeurigeSchoten)->Unit(benchmark::kMillisecond);

// The game's start position, white struck at red's centre at the panel's full speed (3.4 m/s
// at the game's scale): the shot bench_sim times on the game's own table.
void BM_EchtBeginstoot(benchmark::State& state) {
    echt::Simulatie sim;
    const echt::Vec2 wit = {echt::kBeginWitX, echt::kBeginWitY};
    const echt::Vec2 rood = {echt::kBeginRoodX, echt::kBeginRoodY};
    const double richting = std::atan2(rood.y - wit.y, rood.x - wit.x);
    std::size_t gebeurtenissen = 0;
    for (auto _ : state) {
        sim.zet({echt::Vec2{echt::kBeginGeelX, echt::kBeginGeelY}, wit, rood});
        sim.stoot({1, richting, 820 * echt::kSpelSchaal, 0, 0});
        sim.speelUit();
        gebeurtenissen = sim.gebeurtenissen().size();
        benchmark::DoNotOptimize(sim.ballen());
    }
    state.counters["events"] = static_cast<double>(gebeurtenissen);
}

BENCHMARK(BM_EchtBeginstoot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
