#pragma once

#include <array>

#include "slag.h"

// The shot finder's grid of trials, shared by the plain finder and the robust one.
namespace biljart {

// The tips of the two spin settings: through the centre, and 14.75 panel px right of it.
inline constexpr std::array<Tip, 2> kSpinTips = {Tip{0, 0}, Tip{14.75, 0}};

// The grid, outermost first: spin setting (2), object ball (the target, then the other),
// speed 49, 54, ..., 99 (11), aim position 11, 16, ..., 81 (15).
constexpr int kRichtpunten = 15;
constexpr int kSnelheden = 11;
constexpr int kPerBal = kSnelheden * kRichtpunten;
constexpr int kPerSpin = 2 * kPerBal;
constexpr int kHintProeven = 2 * kPerSpin;

struct HintProef {
    int spin;
    Bal doel;
    int snelheid;  // speed setting in hundredths
    int richt;     // aim position
};

constexpr Bal andereDoelbal(Bal doel) { return doel == Bal::rood ? Bal::geel : Bal::rood; }

inline HintProef hintProef(int i, Bal doel) {
    return {i / kPerSpin, i / kPerBal % 2 == 0 ? doel : andereDoelbal(doel),
            49 + 5 * (i / kRichtpunten % kSnelheden), 11 + 5 * (i % kRichtpunten)};
}

// The answer when no trial scores.
constexpr HintProef kHintStandaard = {0, Bal::geel, 80, 50};

inline Slag hintSlag(const HintProef& p) {
    return {p.doel, static_cast<double>(p.richt), 0.01 * p.snelheid, kSpinTips[p.spin]};
}

}  // namespace biljart
