#pragma once

#include "rekenen.h"

// The shot finder's grid of trials, shared by the plain finder and the robust one.
namespace biljart {

// The grid, outermost first: spin setting (2), object ball (the target, then the other),
// speed 49, 54, ..., 99 (11), aim position 11, 16, ..., 81 (15).
constexpr int kRichtpunten = 15;
constexpr int kSnelheden = 11;
constexpr int kPerBal = kSnelheden * kRichtpunten;
constexpr int kPerSpin = 2 * kPerBal;
constexpr int kHintProeven = 2 * kPerSpin;

struct HintProef {
    int spin;
    bool doelRood;
    int snelheid;  // speed setting in hundredths
    int richt;     // aim position
};

inline HintProef hintProef(int i, bool rg) {
    return {i / kPerSpin, i / kPerBal % 2 == 0 ? rg : !rg, 49 + 5 * (i / kRichtpunten % kSnelheden),
            11 + 5 * (i % kRichtpunten)};
}

// The answer when no trial scores.
constexpr HintProef kHintStandaard = {0, false, 80, 50};

inline Rekenen::Schot hintSchot(const Rekenen& rek, const HintProef& p) {
    return {rek.A[p.spin], rek.B[p.spin], !p.doelRood, 0.01 * p.snelheid,
            static_cast<double>(p.richt)};
}

}  // namespace biljart
