#pragma once

// Step counts of the benchmarked work, found by replaying the same trials one by one, so the
// benchmarks can report simulated time steps per second.
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "constanten.h"
#include "rekenen.h"
#include "uitspelen.h"

namespace benchsteps {

constexpr Rekenen::Startvector kStart = biljart::kStartPositie;
// No trial of the shot finder scores here: it plays all 660.
constexpr Rekenen::Startvector kNothingScores = {428, 280, 422, 301, 697, 93};

inline long ofTrial(const Rekenen::Startvector& pos, double aim, bool red, double speed,
                    double tipX, double tipY, int* code = nullptr) {
    Rekenen rek(pos);
    rek.plek(aim, red);
    rek.startpositie(speed, tipX, tipY);
    const long steps = biljart::speelUit(rek);
    if (code) *code = rek.driebander ? 2 : rek.carambole() ? 1 : 0;
    return steps;
}

inline long ofTipMap(const Rekenen::Startvector& pos, double aim, bool red, double speed) {
    long steps = 0;
    for (const auto& tip : biljart::kTipGrid) steps += ofTrial(pos, aim, red, speed, tip.x, tip.y);
    return steps;
}

// The trials of the shot finder in grid order, up to its first three-cushion point.
inline long ofShotFinder(const Rekenen::Startvector& pos, bool rg) {
    long steps = 0;
    const double tipX[] = {0, 14.75};
    for (int spin = 0; spin < 2; ++spin)
        for (bool red : {rg, !rg})
            for (int n = 49; n <= 99; n += 5)
                for (int a = 11; a <= 81; a += 5) {
                    int code = 0;
                    steps += ofTrial(pos, a, red, 0.01 * n, tipX[spin], 0, &code);
                    if (code == 2) return steps;
                }
    return steps;
}

inline long ofBestAim(const Rekenen::Startvector& pos, bool red, double speed) {
    long steps = 0;
    for (int aim : biljart::kRichtLijst) steps += ofTipMap(pos, aim, red, speed);
    return steps;
}

}  // namespace benchsteps
