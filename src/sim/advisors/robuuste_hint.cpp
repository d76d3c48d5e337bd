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

RobuustSchot robuuststeVan(Tafel& werk, const std::vector<Slag>& proeven, const Slag& zonder,
                           const MargeOpties& opties) {
    const auto codes = speelProeven(
        werk, static_cast<int>(proeven.size()), opties.werkers,
        [&proeven](Tafel& kopie, int i) { return speelSlag(kopie, proeven[i]); }, false);
    int soort = 0;  // the best kind that any trial scores
    for (int code : codes) soort = code > soort ? code : soort;
    if (soort == 0) return {zonder, {0, 0, opties.monsters, 0}};

    std::vector<Slag> kandidaten;
    std::vector<SomKeuze> keuzes = {{.soort = soort, .kandidaten = {}}};
    for (std::size_t i = 0; i < proeven.size(); ++i) {
        if (codes[i] != soort) continue;
        keuzes[0].kandidaten.push_back({static_cast<int>(kandidaten.size())});
        kandidaten.push_back(proeven[i]);
    }
    // The largest count of copies that score the kind, the earlier trial among equals; only
    // the copies that can change which trial that is are played.
    KopieTeller teller(werk, kandidaten, opties);
    kiesGrootste(teller, keuzes);
    const int besteRaak = keuzes[0].som;
    const Marge marge{static_cast<double>(besteRaak) / opties.monsters, besteRaak, opties.monsters,
                      soort};
    return {kandidaten[static_cast<std::size_t>(keuzes[0].winnaar)], marge};
}

RobuustSchot robuusteHint(Tafel& tafel, double aim, Bal doel, const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(tafel);
    legStil(tafel, aim, doel);
    const std::unique_ptr<Tafel> kopie = tafel.kopie();
    std::vector<Slag> proeven;
    proeven.reserve(kHintProeven);
    for (int i = 0; i < kHintProeven; ++i) proeven.push_back(hintSlag(hintProef(i, doel)));
    return robuuststeVan(*kopie, proeven, hintSlag(kHintStandaard), opties);
}

}  // namespace biljart
