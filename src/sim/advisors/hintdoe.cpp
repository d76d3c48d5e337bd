// The shot finder: up to 660 silent trials in a fixed grid order; the first three-cushion
// trial ends the search, else the first carom is kept, else a fixed default.
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/zoeken.h"
#include "rekenen.h"

namespace biljart {

namespace {

// The grid, outermost first: spin setting (2), object ball (the target, then the other),
// speed 49, 54, ..., 99 (11), aim position 11, 16, ..., 81 (15).
constexpr int kRichtpunten = 15;
constexpr int kSnelheden = 11;
constexpr int kPerBal = kSnelheden * kRichtpunten;
constexpr int kPerSpin = 2 * kPerBal;
constexpr int kProeven = 2 * kPerSpin;

struct HintProef {
    int spin;
    bool doelRood;
    int snelheid;
    int richt;
};

HintProef hintProef(int i, bool rg) {
    return {i / kPerSpin, i / kPerBal % 2 == 0 ? rg : !rg, 49 + 5 * (i / kRichtpunten % kSnelheden),
            11 + 5 * (i % kRichtpunten)};
}

// Plays one trial of the grid; the three-cushion flag stays as the trial left it.
int speelHintProef(Rekenen& rek, const HintProef& p) {
    rek.plek(p.richt, p.doelRood);
    return speelProefMetVlag(rek, 0.01 * p.snelheid, rek.A[p.spin], rek.B[p.spin]);
}

Rekenen::Schot schot(const Rekenen& rek, const HintProef& p) {
    return {rek.A[p.spin], rek.B[p.spin], !p.doelRood, 0.01 * p.snelheid,
            static_cast<double>(p.richt)};
}

constexpr HintProef kStandaard = {0, false, 80, 50};

}  // namespace

Rekenen::Schot hintdoe(Rekenen& rek, double aim, bool rg, int werkers) {
    rek.history(aim, rg);
    HintProef gevonden = kStandaard;

    // A run with the sound on is heard trial by trial, and one that finds the flag already set
    // plays nothing: both stay on this thread.
    if (werkers <= 1 || rek.geluid || rek.driebander) {
        bool caromOnthouden = false;
        for (int i = 0; i < kProeven && !rek.driebander; ++i) {
            const HintProef p = hintProef(i, rg);
            const int code = speelHintProef(rek, p);
            if (code == 2 || (code == 1 && !caromOnthouden)) gevonden = p;
            caromOnthouden = caromOnthouden || code == 1;
        }
    } else {
        const auto codes = speelProeven(
            rek, kProeven, werkers,
            [rg](Rekenen& kopie, int i) { return speelHintProef(kopie, hintProef(i, rg)); }, true);
        int carom = -1;
        int punt = -1;
        for (int i = 0; i < kProeven && punt < 0; ++i) {
            if (codes[i] == 2) punt = i;
            if (codes[i] == 1 && carom < 0) carom = i;
        }
        if (punt >= 0) {
            gevonden = hintProef(punt, rg);
        } else if (carom >= 0) {
            gevonden = hintProef(carom, rg);
        }
    }
    rek.driebander = false;
    return schot(rek, gevonden);
}

}  // namespace biljart

Rekenen::Schot Rekenen::hintdoe(double aim, bool rg) {
    return biljart::hintdoe(*this, aim, rg, biljart::zoekWerkers());
}
