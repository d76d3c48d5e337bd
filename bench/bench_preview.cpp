// How fast the preview answers a pointer motion over the cue-ball picture: the shot under the
// pointer played silently on a copy of the simulation, and its tracks drawn anew on the table.
// A 60 Hz pointer moves every 16.7 ms; the preview should answer within 2 ms at the 95th
// percentile. Every motion is to a new tip point, so every one of them is a new shot (the same
// point twice is not worked out again). Full speed, from the start position, on the
// standard table (table:0) and on the real table (table:1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "biljart_scherm.h"
#include "canvas/offscreen.h"
#include "spel.h"
#include "voorbeeld.h"

namespace {

constexpr int kPunten = 1000;       // pointer positions timed one by one
constexpr double kPuntStraal = 28;  // px, within the cue-ball picture's click circle (29.5)

// The window with the preview alone, over a silent model, on the table of `echt`.
struct Venster {
    spel::Spel spel;
    BiljartScherm s{std::make_shared<canvas::ManualClock>(), spel};
    Voorbeeld voorbeeld{s};
    double x = 0, y = 0;  // the cue-ball picture's centre

    explicit Venster(bool echt) {
        if (echt) spel.kiesTafel(biljart::TafelSoort::echt);
        s.dispatchKey("p");
        const auto c = s.boventafel_canvas.coords(s.paneel.halfwit);
        x = c[0];
        y = c[1];
    }
    // Hovers over the centre or one pixel right of it, turn about: two shots in turn.
    void beweeg(long i) {
        s.dispatchMotion(s.boventafel_canvas, x + static_cast<double>(i & 1), y);
    }
    void rapporteer(benchmark::State& state) const {
        const SpoorTekening& tekening = voorbeeld.tekening;
        const biljart::Spoor& spoor = *tekening.spoor();
        state.counters["steps"] = static_cast<double>(spoor.standen.size());
        state.counters["items"] = static_cast<double>(tekening.items().size());
    }
};

void BM_PreviewMotion(benchmark::State& state) {
    Venster v(state.range(0) != 0);
    long i = 0;
    for (auto _ : state) v.beweeg(i++);
    if (!v.voorbeeld.tekening.getoond()) state.SkipWithError("no preview shown");
    v.rapporteer(state);
}

// The same, with the whole window drawn after each motion, as a frame on screen would be.
void BM_PreviewMotionAndFrame(benchmark::State& state) {
    Venster v(state.range(0) != 0);
    long i = 0;
    for (auto _ : state) {
        v.beweeg(i++);
        benchmark::DoNotOptimize(canvas::renderToSurface(v.s));
    }
    v.rapporteer(state);
}

// Each motion timed on its own over 1,000 pointer positions spread over the cue-ball picture
// (a sunflower spiral: every tip a different shot, short and long ones), so the 95th percentile
// can be read: Google Benchmark's aggregates give means and medians only.
void BM_PreviewMotionPercentiles(benchmark::State& state) {
    Venster v(state.range(0) != 0);
    const double gulden = 3.141592653589793 * (3 - std::sqrt(5.0));  // rad, the golden angle
    std::vector<double> tijden;
    long getoond = 0;
    for (auto _ : state) {
        tijden.clear();
        for (int k = 0; k < kPunten; ++k) {
            const double r = kPuntStraal * std::sqrt((k + 0.5) / kPunten);
            const double px = v.x + r * std::cos(gulden * k);
            const double py = v.y + r * std::sin(gulden * k);
            const auto t0 = std::chrono::steady_clock::now();
            v.s.dispatchMotion(v.s.boventafel_canvas, px, py);
            tijden.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
            getoond += v.voorbeeld.tekening.getoond() ? 1 : 0;
        }
    }
    if (getoond == 0) state.SkipWithError("no preview shown");
    state.counters["shown"] = static_cast<double>(getoond);
    std::sort(tijden.begin(), tijden.end());
    state.counters["motions"] = static_cast<double>(tijden.size());
    state.counters["median_ms"] = tijden[tijden.size() / 2];
    state.counters["p95_ms"] = tijden[tijden.size() * 95 / 100];
    state.counters["max_ms"] = tijden.back();
}

BENCHMARK(BM_PreviewMotion)->Arg(0)->Arg(1)->ArgName("table")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewMotionAndFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("table")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewMotionPercentiles)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("table")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // drawing needs no display
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
