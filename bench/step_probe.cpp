// Plays one tip map from the start position (red, aim 46.5, full speed) and prints how many
// time steps it simulated. bench/instructions runs it under callgrind to count the
// instructions of one step; run it with BILJART_THREADS=1 so every trial stays on this thread.
#include <cstdio>

#include "advisors/tipgrid.h"
#include "advisors/zoeken.h"
#include "constanten.h"
#include "rekenen.h"
#include "uitspelen.h"

namespace {

constexpr Rekenen::Startvector kStart = biljart::kStartPositie;
constexpr double kAim = biljart::kVolRaak;
constexpr bool kRed = true;
constexpr double kSpeed = 1.0;

// The tip map's trials again, one by one, counting the steps; the same shots as effecten plays.
long stepsOfTipMap() {
    Rekenen rek(kStart);
    rek.geluid = false;
    rek.history();
    rek.plek(kAim, kRed);
    long steps = 0;
    for (const biljart::Tip& tip : biljart::kTipGrid) {
        rek.startpositie(kSpeed, tip.x, tip.y);
        steps += biljart::speelUit(rek);
        rek.terugzetten();
        rek.terugzetten2();
        rek.driebander = false;
    }
    return steps;
}

}  // namespace

int main() {
    Rekenen rek(kStart);
    const auto codes = biljart::effecten(rek, kSpeed, kAim, biljart::doelVan(kRed));
    int scoring = 0;
    for (int c : codes) scoring += c > 0;
    std::printf("%ld\n", stepsOfTipMap());
    std::fprintf(stderr, "tips that score: %d\n", scoring);
    return 0;
}
