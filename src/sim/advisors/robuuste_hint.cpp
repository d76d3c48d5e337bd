// The robust shot finder: the plain finder's grid, every trial played, and among the scoring
// trials of the best kind the one whose perturbed copies score most often, found with only the
// copies that can change which one that is.
#include <memory>
#include <utility>
#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/marge.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/somkeuze.h"
#include "advisors/verstoord.h"

namespace biljart {

RobuustSchot robuusteHint(Tafel& tafel, double aim, Bal doel, const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(tafel);
    legStil(tafel, aim, doel);
    const std::unique_ptr<Tafel> kopie = tafel.kopie();
    Tafel& werk = *kopie;

    const auto codes = speelProeven(
        werk, kHintProeven, opties.werkers,
        [doel](Tafel& kopie, int i) { return speelSlag(kopie, hintSlag(hintProef(i, doel))); },
        false);
    int soort = 0;  // the best kind that any trial scores
    for (int code : codes) soort = code > soort ? code : soort;
    if (soort == 0) return {hintSlag(kHintStandaard), {0, 0, opties.monsters, 0}};

    std::vector<int> kandidaten;
    std::vector<Slag> slagen;
    std::vector<SomKeuze> keuzes = {{.soort = soort, .kandidaten = {}}};
    for (int i = 0; i < kHintProeven; ++i) {
        if (codes[i] != soort) continue;
        keuzes[0].kandidaten.push_back({static_cast<int>(kandidaten.size())});
        kandidaten.push_back(i);
        slagen.push_back(hintSlag(hintProef(i, doel)));
    }
    // The largest count of copies that score the kind, the earlier trial among equals; only
    // the copies that can change which trial that is are played.
    KopieTeller teller(werk, std::move(slagen), opties);
    kiesGrootste(teller, keuzes);
    const int beste = keuzes[0].winnaar;
    const int besteRaak = keuzes[0].som;
    const Marge marge{static_cast<double>(besteRaak) / opties.monsters, besteRaak, opties.monsters,
                      soort};
    return {hintSlag(hintProef(kandidaten[beste], doel)), marge};
}

}  // namespace biljart
