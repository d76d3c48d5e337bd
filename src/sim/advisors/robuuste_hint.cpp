// The robust shot finder: the plain finder's grid, every trial played, and among the scoring
// trials of the best kind the one whose perturbed copies score most often.
#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/marge.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/verstoord.h"

namespace biljart {

namespace {

Slag slagVan(const Rekenen& rek, const HintProef& p) {
    return {static_cast<double>(p.richt), p.doelRood, 0.01 * p.snelheid, rek.A[p.spin],
            rek.B[p.spin]};
}

}  // namespace

RobuustSchot robuusteHint(Rekenen& rek, double aim, bool rg, const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(rek);
    legStil(rek, aim, rg);
    Rekenen werk = rek;

    const auto codes = speelProeven(
        werk, kHintProeven, opties.werkers,
        [&rek, rg](Rekenen& kopie, int i) {
            return speelSlag(kopie, slagVan(rek, hintProef(i, rg)));
        },
        false);
    int soort = 0;  // the best kind that any trial scores
    for (int code : codes) soort = code > soort ? code : soort;
    if (soort == 0) return {hintSchot(rek, kHintStandaard), {0, 0, opties.monsters, 0}};

    std::vector<int> kandidaten;
    std::vector<Slag> slagen;
    for (int i = 0; i < kHintProeven; ++i) {
        if (codes[i] != soort) continue;
        kandidaten.push_back(i);
        slagen.push_back(slagVan(rek, hintProef(i, rg)));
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
    return {hintSchot(rek, hintProef(kandidaten[beste], rg)), marge};
}

}  // namespace biljart
