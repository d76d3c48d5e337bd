// The tip map and the best-aim search: every tip of the grid played silently at a fixed aim.
#include <memory>

#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "advisors/zoeken.h"
#include "standaard_tafel.h"

namespace biljart {

std::array<int, kTipAantal> effecten(Tafel& tafel, double vaart, double aim, Bal doel,
                                     const ZoekOpties& opties) {
    const GeluidUit stil(tafel);
    tafel.bewaar();
    tafel.richt(aim, doel);
    std::array<int, kTipAantal> codes{};
    if (opties.werkers <= 1) {
        for (int i = 0; i < kTipAantal; ++i) codes[i] = speelProef(tafel, vaart, kTipGrid[i]);
    } else {
        const auto gespeeld = speelProeven(
            tafel, kTipAantal, opties.werkers,
            [vaart](Tafel& kopie, int i) { return speelProef(kopie, vaart, kTipGrid[i]); }, false);
        for (int i = 0; i < kTipAantal; ++i) codes[i] = gespeeld[i];
    }
    return codes;
}

namespace {

// Plays every tip at every aim of the list and offers each aim's counts to `keuze`, in list
// order.
void zoekBesteRichting(Tafel& tafel, double vaart, Bal doel, const ZoekOpties& opties,
                       RichtKeuze& keuze) {
    tafel.bewaar();
    if (opties.werkers <= 1) {
        for (int p : kRichtLijst) {
            tafel.richt(p, doel);
            int drie = 0;
            int carom = 0;
            for (const Tip& tip : kTipGrid) {
                const int code = speelProef(tafel, vaart, tip);
                drie += code == 2;
                carom += code >= 1;
            }
            keuze.neem(p, drie, carom);
        }
    } else {
        // Trial i plays tip i % 163 at aim i / 163, on whichever copy takes it. Each aim is
        // worked out once, here, from the snapshot's positions that every trial starts from,
        // and handed to the copies as it stands.
        std::array<Richting, kRichtAantal> richtingen{};
        for (int a = 0; a < kRichtAantal; ++a) {
            tafel.richt(kRichtLijst[a], doel);
            richtingen[a] = tafel.richting();
        }
        const auto codes = speelProeven(
            tafel, kRichtAantal * kTipAantal, opties.werkers,
            [vaart, &richtingen](Tafel& kopie, int i) {
                kopie.neemRichting(richtingen[i / kTipAantal]);
                return speelProef(kopie, vaart, kTipGrid[i % kTipAantal]);
            },
            false);
        for (int a = 0; a < kRichtAantal; ++a) {
            int drie = 0;
            int carom = 0;
            for (int t = 0; t < kTipAantal; ++t) {
                const int code = codes[a * kTipAantal + t];
                drie += code == 2;
                carom += code >= 1;
            }
            keuze.neem(kRichtLijst[a], drie, carom);
        }
    }
}

}  // namespace

std::pair<double, double> besteffect(Tafel& tafel, double vaart, Bal doel,
                                     const ZoekOpties& opties) {
    RichtKeuze keuze;
    {
        const GeluidUit stil(tafel);
        zoekBesteRichting(tafel, vaart, doel, opties, keuze);
    }
    // Three overlapping full-volume clicks tell the player the long search is over.
    const std::shared_ptr<ClickSound> klank = tafel.klank();
    klank->setVolume(1.0);
    klank->play();
    klank->play();
    klank->play();
    return keuze.uitkomst();
}

std::array<int, kTipAantal> effecten(Rekenen& rek, double vaart, double aim, Bal doel,
                                     const ZoekOpties& opties) {
    StandaardTafel tafel(rek);
    return effecten(tafel, vaart, aim, doel, opties);
}

std::pair<double, double> besteffect(Rekenen& rek, double vaart, Bal doel,
                                     const ZoekOpties& opties) {
    StandaardTafel tafel(rek);
    return besteffect(tafel, vaart, doel, opties);
}

}  // namespace biljart
