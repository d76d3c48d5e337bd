// How fast the preview answers a pointer motion over the cue-ball picture: the shot under the
// pointer played silently on a copy of the simulation, and its tracks drawn anew on the table.
// A 60 Hz pointer moves every 16.7 ms; the preview should answer within 2 ms. The motions
// alternate between two tip points, so every one of them is a new shot (the same point twice
// is not worked out again). Full speed, from the start position.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "biljart_scherm.h"
#include "canvas/offscreen.h"
#include "spel.h"
#include "voorbeeld.h"

namespace {

// The window with the preview alone, over a silent model.
struct Venster {
    spel::Spel spel;
    BiljartScherm s{std::make_shared<canvas::ManualClock>(), spel};
    Voorbeeld voorbeeld{s};
    double x = 0, y = 0;  // the cue-ball picture's centre

    Venster() {
        s.dispatchKey("p");
        const auto c = s.boventafel_canvas.coords(s.paneel.halfwit);
        x = c[0];
        y = c[1];
    }
    // Hovers over the centre or one pixel right of it, turn about.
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
    Venster v;
    long i = 0;
    for (auto _ : state) v.beweeg(i++);
    if (!v.voorbeeld.tekening.getoond()) state.SkipWithError("no preview shown");
    v.rapporteer(state);
}

// The same, with the whole window drawn after each motion, as a frame on screen would be.
void BM_PreviewMotionAndFrame(benchmark::State& state) {
    Venster v;
    long i = 0;
    for (auto _ : state) {
        v.beweeg(i++);
        benchmark::DoNotOptimize(canvas::renderToSurface(v.s));
    }
    v.rapporteer(state);
}

BENCHMARK(BM_PreviewMotion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewMotionAndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // drawing needs no display
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
