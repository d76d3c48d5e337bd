// The computer opponent's thinking time per stroke, median and 95th percentile, over the
// positions that its own matches produce: each level against itself from the start position,
// every position of a few matches timed again on its own, on the standard table and on the real
// one (the same positions; any the real table refuses to lay out is left out).
// It should stay well under half a second at the 95th percentile, so the computer feels like a
// player, not a wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "partij.h"

namespace {

constexpr int kPartijen = 3;  // matches per level, seeds 1 .. 3
constexpr int kDoel = 15;

struct Positie {
    biljart::Stand van;
    biljart::Bal stootbal;
};

// Played once per level, however often the benchmark is repeated.
const std::vector<Positie>& posities(biljart::Niveau niveau) {
    static std::map<biljart::Niveau, std::vector<Positie>> gespeeld;
    if (const auto it = gespeeld.find(niveau); it != gespeeld.end()) return it->second;
    std::vector<Positie>& uit = gespeeld[niveau];
    for (int g = 1; g <= kPartijen; ++g) {
        training::PartijOpties opties{
            {kDoel, std::nullopt}, {niveau, niveau}, static_cast<std::uint64_t>(g), {}};
        training::speelPartij(
            opties, [&](const training::Beurtschot& s, const training::Wedstrijd&) {
                uit.push_back({s.van, s.speler == 0 ? biljart::Bal::wit : biljart::Bal::geel});
            });
    }
    return uit;
}

void bedenken(benchmark::State& state, biljart::TafelSoort tafel) {
    const auto niveau = static_cast<biljart::Niveau>(state.range(0));
    const std::vector<Positie>& lijst = posities(niveau);
    std::vector<double> tijden;
    for (auto _ : state) {
        tijden.clear();
        for (const Positie& p : lijst) {
            spel::Spel spel;
            spel.kiesTafel(tafel);
            spel.kiesStootbal(p.stootbal);
            if (!spel.leg(p.van)) continue;
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(training::bedenk(spel, niveau));
            tijden.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    std::sort(tijden.begin(), tijden.end());
    state.counters["positions"] = static_cast<double>(tijden.size());
    state.counters["median_ms"] = tijden[tijden.size() / 2];
    state.counters["p95_ms"] = tijden[tijden.size() * 95 / 100];
    state.counters["max_ms"] = tijden.back();
}

void BM_Bedenken(benchmark::State& state) { bedenken(state, biljart::TafelSoort::standaard); }
void BM_BedenkenEcht(benchmark::State& state) { bedenken(state, biljart::TafelSoort::echt); }

void perNiveau(benchmark::internal::Benchmark* b) {
    b->Arg(static_cast<int>(biljart::Niveau::beginner))
        ->Arg(static_cast<int>(biljart::Niveau::club))
        ->Arg(static_cast<int>(biljart::Niveau::sterk))
        ->ArgName("level")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Bedenken)->Apply(perNiveau);
BENCHMARK(BM_BedenkenEcht)->Apply(perNiveau);

}  // namespace

BENCHMARK_MAIN();
