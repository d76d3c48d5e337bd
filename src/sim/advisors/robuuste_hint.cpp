// The robust shot finder: the plain finder's grid, every trial played, and among the scoring
// trials of the best kind the one whose perturbed copies score most often.
#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/marge.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/verstoord.h"

namespace biljart {

RobuustSchot robuusteHint(Rekenen& rek, double aim, Bal doel, const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(rek);
    legStil(rek, aim, doel);
    Rekenen werk = rek;

    const auto codes = speelProeven(
        werk, kHintProeven, opties.werkers,
        [doel](Rekenen& kopie, int i) { return speelSlag(kopie, hintSlag(hintProef(i, doel))); },
        false);
    int soort = 0;  // the best kind that any trial scores
    for (int code : codes) soort = code > soort ? code : soort;
    if (soort == 0) return {hintSlag(kHintStandaard), {0, 0, opties.monsters, 0}};

    std::vector<int> kandidaten;
    std::vector<Slag> slagen;
    for (int i = 0; i < kHintProeven; ++i) {
        if (codes[i] != soort) continue;
        kandidaten.push_back(i);
        slagen.push_back(hintSlag(hintProef(i, doel)));
    }
    const std::vector<Telling> tellingen = telKopieen(werk, slagen, opties);

    // Only a strictly larger count replaces the best: among equals the earlier trial stays.
    std::size_t beste = 0;
    int besteRaak = -1;
    for (std::size_t k = 0; k < kandidaten.size(); ++k) {
        const int raak = soort == 2 ? tellingen[k].drie : tellingen[k].carom;
        if (raak > besteRaak) {
            beste = k;
            besteRaak = raak;
        }
    }
    const Marge marge{static_cast<double>(besteRaak) / opties.monsters, besteRaak, opties.monsters,
                      soort};
    return {hintSlag(hintProef(kandidaten[beste], doel)), marge};
}

}  // namespace biljart
