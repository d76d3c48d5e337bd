// The tip map and the best-aim search: every tip of the grid played silently at a fixed aim.
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "advisors/zoeken.h"
#include "rekenen.h"

namespace biljart {

std::array<int, kTipAantal> effecten(Rekenen& rek, double vaart, double aim, Bal doel,
                                     const ZoekOpties& opties) {
    const GeluidUit stil(rek);
    rek.history();
    rek.plek(aim, opRood(doel));
    std::array<int, kTipAantal> codes{};
    if (opties.werkers <= 1) {
        for (int i = 0; i < kTipAantal; ++i) {
            codes[i] = speelProef(rek, vaart, kTipGrid[i].x, kTipGrid[i].y);
        }
    } else {
        const auto gespeeld = speelProeven(
            rek, kTipAantal, opties.werkers,
            [vaart](Rekenen& kopie, int i) {
                return speelProef(kopie, vaart, kTipGrid[i].x, kTipGrid[i].y);
            },
            false);
        for (int i = 0; i < kTipAantal; ++i) codes[i] = gespeeld[i];
    }
    return codes;
}

namespace {

// Plays every tip at every aim of the list and offers each aim's counts to `keuze`, in list
// order.
void zoekBesteRichting(Rekenen& rek, double vaart, Bal doel, const ZoekOpties& opties,
                       RichtKeuze& keuze) {
    const bool rg = opRood(doel);
    rek.history();
    if (opties.werkers <= 1) {
        for (int p : kRichtLijst) {
            rek.plek(p, rg);
            int drie = 0;
            int carom = 0;
            for (const Tip& tip : kTipGrid) {
                const int code = speelProef(rek, vaart, tip.x, tip.y);
                drie += code == 2;
                carom += code >= 1;
            }
            keuze.neem(p, drie, carom);
        }
    } else {
        // Trial i plays tip i % 163 at aim i / 163, on whichever copy takes it. Each aim is
        // worked out once, here, from the snapshot's positions that every trial starts from,
        // and handed to the copies as it stands.
        struct Richting {
            double hoek, u, v;
        };
        std::array<Richting, kRichtAantal> richtingen{};
        for (int a = 0; a < kRichtAantal; ++a) {
            rek.plek(kRichtLijst[a], rg);
            richtingen[a] = {rek.starthoek, rek.u, rek.v};
        }
        const auto codes = speelProeven(
            rek, kRichtAantal * kTipAantal, opties.werkers,
            [vaart, &richtingen](Rekenen& kopie, int i) {
                const Tip& tip = kTipGrid[i % kTipAantal];
                const Richting& r = richtingen[i / kTipAantal];
                kopie.starthoek = r.hoek;
                kopie.u = r.u;
                kopie.v = r.v;
                return speelProef(kopie, vaart, tip.x, tip.y);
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

std::pair<double, double> besteffect(Rekenen& rek, double vaart, Bal doel,
                                     const ZoekOpties& opties) {
    RichtKeuze keuze;
    {
        const GeluidUit stil(rek);
        zoekBesteRichting(rek, vaart, doel, opties, keuze);
    }
    // Three overlapping full-volume clicks tell the player the long search is over.
    rek.sound1->setVolume(1.0);
    rek.sound1->play();
    rek.sound1->play();
    rek.sound1->play();
    return keuze.uitkomst();
}

}  // namespace biljart
