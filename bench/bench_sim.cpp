// How fast one shot runs: simulated time steps per second of the plain step loop.
#include <benchmark/benchmark.h>

#include "bench_steps.h"
#include "constanten.h"
#include "rekenen.h"
#include "uitspelen.h"

namespace {

using benchsteps::kStart;

void BM_CentreShot(benchmark::State& state) {
    for (auto _ : state) {
        Rekenen rek(kStart);
        rek.plek(biljart::kVolRaak, true);
        rek.startpositie(1.0, 0, 0);
        biljart::speelUit(rek);
        benchmark::DoNotOptimize(rek.wx);
    }
    const long steps = benchsteps::ofTrial(kStart, biljart::kVolRaak, true, 1.0, 0, 0);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_CentreShot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
