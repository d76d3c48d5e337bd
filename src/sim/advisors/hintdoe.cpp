// The shot finder: up to 660 trials in a fixed grid order, heard only while the sound is on;
// the first three-cushion trial ends the search, else the first carom is kept, else a fixed
// default.
#include <memory>
#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/zoeken.h"
#include "klik.h"
#include "standaard_tafel.h"

namespace biljart {

namespace {

// Plays one trial of the grid; the three-cushion flag stays as the trial left it.
int speelHintProef(Tafel& tafel, const HintProef& p) {
    lanceer(tafel, hintSlag(p));
    return speelGelanceerd(tafel);
}

}  // namespace

Slag hintdoe(Tafel& tafel, Bal doel, const ZoekOpties& opties) {
    tafel.bewaar();
    HintProef gevonden = kHintStandaard;

    // A run that finds the flag already set plays no trial at all.
    if (opties.werkers <= 1 || tafel.tellers().driebander) {
        bool caromOnthouden = false;
        for (int i = 0; i < kHintProeven && !tafel.tellers().driebander; ++i) {
            const HintProef p = hintProef(i, doel);
            const int code = speelHintProef(tafel, p);
            if (code == 2 || (code == 1 && !caromOnthouden)) gevonden = p;
            caromOnthouden = caromOnthouden || code == 1;
        }
    } else {
        // With the sound on every trial is heard: each copy records the clicks of the trials it
        // plays, and they are played here afterwards in the plain order, up to the trial that
        // ends the search, as one thread would have played them.
        std::vector<std::vector<double>> klikken(tafel.geluid() ? kHintProeven : 0);
        const auto codes = speelProeven(
            tafel, kHintProeven, opties.werkers,
            [doel, &klikken](Tafel& kopie, int i) {
                if (klikken.empty()) return speelHintProef(kopie, hintProef(i, doel));
                const auto opname = std::make_shared<RecordingClickSound>();
                kopie.zetKlank(opname);
                const int code = speelHintProef(kopie, hintProef(i, doel));
                klikken[i] = std::move(opname->plays);
                return code;
            },
            true);
        int carom = -1;
        int punt = -1;
        int laatste = kHintProeven - 1;
        for (int i = 0; i < kHintProeven && punt < 0; ++i) {
            if (codes[i] == 2) punt = laatste = i;
            if (codes[i] == 1 && carom < 0) carom = i;
        }
        if (!klikken.empty()) {
            for (int i = 0; i <= laatste; ++i) {
                for (const double volume : klikken[i]) tafel.klik(volume);
            }
        }
        if (punt >= 0) {
            gevonden = hintProef(punt, doel);
        } else if (carom >= 0) {
            gevonden = hintProef(carom, doel);
        }
    }
    tafel.wisDriebander();
    return hintSlag(gevonden);
}

Slag hintdoe(Rekenen& rek, Bal doel, const ZoekOpties& opties) {
    StandaardTafel tafel(rek);
    return hintdoe(tafel, doel, opties);
}

}  // namespace biljart
