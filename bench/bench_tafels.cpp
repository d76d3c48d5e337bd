// The two tables side by side, through the one interface the searches use: random shots per
// second, and the searches from the start position (Hint, Effect and the second Hint, each plain
// and robust), so their figures can be quoted side by side. The goal: a shot, and a search, on
// the real table cost at most three times what they cost on the standard table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "advisors/marge.h"
#include "advisors/zoeken.h"
#include "constanten.h"
#include "maak_tafel.h"

namespace {

using biljart::Bal;
using biljart::Stand;
using biljart::TafelSoort;

struct Schot {
    Stand stand;
    biljart::Slag slag;
};

// A uniform draw from [lo, hi) scaled by hand: the standard distributions differ between
// libraries, and both tables must play the very same shots everywhere.
double tussen(std::mt19937_64& gen, double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(gen() >> 11) * 0x1p-53;
}

// Positions where the balls may lie on both tables (the standard table's rule is the stricter),
// and strokes as the panel sets them: either object ball, any aim on the slider, speed 0.2 to
// 1.5, a tip within the tip map's grid.
std::vector<Schot> willekeurigeSchoten(int aantal) {
    std::mt19937_64 gen(28);
    std::vector<Schot> schoten;
    while (static_cast<int>(schoten.size()) < aantal) {
        Stand s{};
        for (double& c : s) c = 0;
        for (Bal b : biljart::kBallen) {
            biljart::zet(s, b,
                         {tussen(gen, biljart::kLinks + 1, biljart::kRechts - 1),
                          tussen(gen, biljart::kBoven + 1, biljart::kOnder - 1)});
        }
        if (biljart::controleer(s).soort != biljart::Ligfout::Soort::geen) continue;
        const double r = tussen(gen, 0, 28);
        const double hoek = tussen(gen, 0, 6.283185307179586);
        schoten.push_back({s,
                           {gen() % 2 ? Bal::rood : Bal::geel,
                            tussen(gen, 6, 88),
                            tussen(gen, 0.2, 1.5),
                            {r * std::cos(hoek), r * std::sin(hoek)}}});
    }
    return schoten;
}

TafelSoort soortVan(const benchmark::State& state) {
    return state.range(0) == 0 ? TafelSoort::standaard : TafelSoort::echt;
}

void BM_RandomShots(benchmark::State& state) {
    const TafelSoort soort = soortVan(state);
    state.SetLabel(biljart::naamEngels(soort));
    static const std::vector<Schot> schoten = willekeurigeSchoten(1000);
    const auto tafel = biljart::maakTafel(soort, biljart::kStartPositie);
    long stappen = 0;
    for (auto _ : state) {
        stappen = 0;
        for (const Schot& s : schoten) {
            tafel->zet(s.stand);
            biljart::lanceer(*tafel, s.slag);
            stappen += tafel->speelUit();
            tafel->wisTellers();
        }
        benchmark::DoNotOptimize(tafel->stand());
    }
    const auto n = static_cast<double>(schoten.size());
    state.counters["shots/s"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["time/shot"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Steps of 20 ms or less on the standard table, frames of 20 ms on the real one.
    state.counters["steps/shot"] = static_cast<double>(stappen) / n;
}

// The long search from the start position, on one worker and on two.
void BM_BestAimFromStart(benchmark::State& state) {
    const TafelSoort soort = soortVan(state);
    const int werkers = static_cast<int>(state.range(1));
    state.SetLabel(biljart::naamEngels(soort));
    const auto tafel = biljart::maakTafel(soort, biljart::kStartPositie);
    for (auto _ : state) {
        benchmark::DoNotOptimize(biljart::besteffect(*tafel, 1.0, Bal::rood, {.werkers = werkers}));
    }
    state.counters["threads"] = werkers;
}

// The robust Hint's stroke from the start on each table, where the tip maps are drawn: on red at
// aim 16 on the standard table, on yellow at aim 71 on the real one; 38 and some tips score.
struct Richtpunt {
    Bal doel;
    double pnt;
};
Richtpunt scorendRichtpunt(TafelSoort soort) {
    return soort == TafelSoort::standaard ? Richtpunt{Bal::rood, 16} : Richtpunt{Bal::geel, 71};
}

constexpr int kWerkers = 2;  // the machine's cores, as the window's searches use them

biljart::MargeOpties robuusteOpties() {
    biljart::MargeOpties o;
    o.werkers = kWerkers;
    return o;
}

// Hint from the start position (the window's first press), plain and robust at club level.
void BM_Hint(benchmark::State& state) {
    const TafelSoort soort = soortVan(state);
    const bool robuust = state.range(1) != 0;
    state.SetLabel(std::string(biljart::naamEngels(soort)) + (robuust ? ", robust" : ""));
    const auto tafel = biljart::maakTafel(soort, biljart::kStartPositie);
    for (auto _ : state) {
        if (robuust) {
            benchmark::DoNotOptimize(
                biljart::robuusteHint(*tafel, biljart::kVolRaak, Bal::rood, robuusteOpties()));
        } else {
            benchmark::DoNotOptimize(biljart::hintdoe(*tafel, Bal::rood, {.werkers = kWerkers}));
        }
    }
}

// Effect: the tip map at full speed where the robust Hint aims, plain and robust.
void BM_Effect(benchmark::State& state) {
    const TafelSoort soort = soortVan(state);
    const bool robuust = state.range(1) != 0;
    state.SetLabel(std::string(biljart::naamEngels(soort)) + (robuust ? ", robust" : ""));
    const auto tafel = biljart::maakTafel(soort, biljart::kStartPositie);
    const Richtpunt r = scorendRichtpunt(soort);
    for (auto _ : state) {
        if (robuust) {
            benchmark::DoNotOptimize(
                biljart::robuusteEffecten(*tafel, 1.0, r.pnt, r.doel, robuusteOpties()));
        } else {
            benchmark::DoNotOptimize(
                biljart::effecten(*tafel, 1.0, r.pnt, r.doel, {.werkers = kWerkers}));
        }
    }
}

// The second Hint: the best-aim search from the start position on red, plain and robust.
void BM_SecondHint(benchmark::State& state) {
    const TafelSoort soort = soortVan(state);
    const bool robuust = state.range(1) != 0;
    state.SetLabel(std::string(biljart::naamEngels(soort)) + (robuust ? ", robust" : ""));
    const auto tafel = biljart::maakTafel(soort, biljart::kStartPositie);
    for (auto _ : state) {
        if (robuust) {
            benchmark::DoNotOptimize(biljart::robuustBesteffect(*tafel, 1.0, biljart::kVolRaak,
                                                                Bal::rood, robuusteOpties()));
        } else {
            benchmark::DoNotOptimize(
                biljart::besteffect(*tafel, 1.0, Bal::rood, {.werkers = kWerkers}));
        }
    }
}

BENCHMARK(BM_RandomShots)->ArgName("real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestAimFromStart)
    ->ArgNames({"real", "threads"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Each search on both tables, plain and robust, in one run.
const bool kZoektochten = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> zoektochten[] = {
        {"BM_Hint", BM_Hint}, {"BM_Effect", BM_Effect}, {"BM_SecondHint", BM_SecondHint}};
    for (const auto& [naam, functie] : zoektochten) {
        benchmark::RegisterBenchmark(naam, functie)
            ->ArgNames({"real", "robust"})
            ->Args({0, 0})
            ->Args({1, 0})
            ->Args({0, 1})
            ->Args({1, 1})
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
