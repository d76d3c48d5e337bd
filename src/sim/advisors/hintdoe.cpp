// The shot finder: up to 660 trials in a fixed grid order, heard only while the sound is on;
// the first three-cushion trial ends the search, else the first carom is kept, else a fixed
// default.
#include <memory>
#include <vector>

#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/zoeken.h"
#include "klik.h"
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

Rekenen::Schot hintdoe(Rekenen& rek, double aim, bool rg, const ZoekOpties& opties) {
    rek.history(aim, rg);
    HintProef gevonden = kStandaard;

    // A run that finds the flag already set plays no trial at all.
    if (opties.werkers <= 1 || rek.driebander) {
        bool caromOnthouden = false;
        for (int i = 0; i < kProeven && !rek.driebander; ++i) {
            const HintProef p = hintProef(i, rg);
            const int code = speelHintProef(rek, p);
            if (code == 2 || (code == 1 && !caromOnthouden)) gevonden = p;
            caromOnthouden = caromOnthouden || code == 1;
        }
    } else {
        // With the sound on every trial is heard: each copy records the clicks of the trials it
        // plays, and they are played here afterwards in the plain order, up to the trial that
        // ends the search, as one thread would have played them.
        std::vector<std::vector<double>> klikken(rek.geluid ? kProeven : 0);
        const auto codes = speelProeven(
            rek, kProeven, opties.werkers,
            [rg, &klikken](Rekenen& kopie, int i) {
                if (klikken.empty()) return speelHintProef(kopie, hintProef(i, rg));
                const auto opname = std::make_shared<RecordingClickSound>();
                kopie.sound1 = opname;
                const int code = speelHintProef(kopie, hintProef(i, rg));
                klikken[i] = std::move(opname->plays);
                return code;
            },
            true);
        int carom = -1;
        int punt = -1;
        int laatste = kProeven - 1;
        for (int i = 0; i < kProeven && punt < 0; ++i) {
            if (codes[i] == 2) punt = laatste = i;
            if (codes[i] == 1 && carom < 0) carom = i;
        }
        if (!klikken.empty()) {
            for (int i = 0; i <= laatste; ++i) {
                for (const double volume : klikken[i]) {
                    rek.sound1->setVolume(volume);
                    rek.sound1->play();
                }
            }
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

Rekenen::Schot Rekenen::hintdoe(double aim, bool rg) { return biljart::hintdoe(*this, aim, rg); }
