// The robust tip map and best-aim search: every tip played at the aim (or at every aim of the
// list), then the perturbed copies of the tips that score, each tip's copies played once and
// counted for both kinds: all of them for the map, which shows every tip's margin, and for the
// best aim only as many as its choice of two aims needs.
#include <memory>
#include <utility>
#include <vector>

#include "advisors/marge.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/somkeuze.h"
#include "advisors/verstoord.h"

namespace biljart {

namespace {

// Trial i plays tip i % 163 at aim richten[i / 163].
template <std::size_t N>
std::vector<int> speelTips(Tafel& werk, const std::array<double, N>& richten, Bal doel,
                           double vaart, int werkers) {
    return speelProeven(
        werk, static_cast<int>(N) * kTipAantal, werkers,
        [&richten, doel, vaart](Tafel& kopie, int i) {
            return speelSlag(kopie,
                             {doel, richten[i / kTipAantal], vaart, kTipGrid[i % kTipAantal]});
        },
        false);
}

// The strokes of the trials that score, in trial order; their trial numbers go to `scorend`.
template <std::size_t N>
std::vector<Slag> scorendeSlagen(const std::array<double, N>& richten, Bal doel, double vaart,
                                 const std::vector<int>& codes, std::vector<int>& scorend) {
    std::vector<Slag> slagen;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == 0) continue;
        scorend.push_back(static_cast<int>(i));
        slagen.push_back({doel, richten[i / kTipAantal], vaart, kTipGrid[i % kTipAantal]});
    }
    return slagen;
}

// The tellingen of every trial that scores, in trial order; those that score nothing count 0.
template <std::size_t N>
std::vector<Telling> telScorende(Tafel& werk, const std::array<double, N>& richten, Bal doel,
                                 double vaart, const std::vector<int>& codes,
                                 const MargeOpties& opties) {
    std::vector<int> scorend;
    const std::vector<Slag> slagen = scorendeSlagen(richten, doel, vaart, codes, scorend);
    const std::vector<Telling> geteld = telKopieen(werk, slagen, opties);
    std::vector<Telling> tellingen(codes.size());
    for (std::size_t k = 0; k < scorend.size(); ++k) tellingen[scorend[k]] = geteld[k];
    return tellingen;
}

}  // namespace

RobuusteKaart robuusteEffecten(Tafel& tafel, double vaart, double aim, Bal doel,
                               const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(tafel);
    legStil(tafel, aim, doel);
    const std::unique_ptr<Tafel> kopie = tafel.kopie();
    Tafel& werk = *kopie;
    const std::array<double, 1> richten = {aim};
    const std::vector<int> codes = speelTips(werk, richten, doel, vaart, opties.werkers);
    const std::vector<Telling> tellingen = telScorende(werk, richten, doel, vaart, codes, opties);
    RobuusteKaart kaart;
    for (int i = 0; i < kTipAantal; ++i) {
        kaart.codes[i] = codes[i];
        const int raak = codes[i] == 2 ? tellingen[i].drie : tellingen[i].carom;
        kaart.marges[i] = static_cast<double>(raak) / opties.monsters;
    }
    return kaart;
}

RobuusteRichting robuustBesteffect(Tafel& tafel, double vaart, double aim, Bal doel,
                                   const MargeOpties& opties) {
    controleer(opties);
    const GeluidUit stil(tafel);
    legStil(tafel, aim, doel);
    const std::unique_ptr<Tafel> kopie = tafel.kopie();
    Tafel& werk = *kopie;
    std::array<double, kRichtAantal> richten{};
    for (int a = 0; a < kRichtAantal; ++a) richten[a] = kRichtLijst[a];
    const std::vector<int> codes = speelTips(werk, richten, doel, vaart, opties.werkers);

    // Aim a's three-cushion sum counts the copies that score a point of its tips that score one,
    // its carom sum the copies that score at least a carom of all its scoring tips.
    std::vector<int> scorend;
    std::vector<Slag> slagen = scorendeSlagen(richten, doel, vaart, codes, scorend);
    const std::vector<std::vector<int>> perRichting(kRichtAantal);
    std::vector<SomKeuze> keuzes = {{.soort = 2, .kandidaten = perRichting},
                                    {.soort = 1, .kandidaten = perRichting}};
    for (std::size_t k = 0; k < scorend.size(); ++k) {
        const int a = scorend[k] / kTipAantal;
        if (codes[scorend[k]] == 2) keuzes[0].kandidaten[a].push_back(static_cast<int>(k));
        keuzes[1].kandidaten[a].push_back(static_cast<int>(k));
    }
    KopieTeller teller(werk, std::move(slagen), opties);
    kiesGrootste(teller, keuzes);

    // The sums are whole counts of copies, so equal sums compare equal exactly. Each winner's
    // sum is exact and every other aim's lies below it (or equals it, after it): offered alone,
    // the winners give the answer that every aim offered in list order gives.
    RichtKeuze keuze;
    if (keuzes[0].winnaar >= 0) keuze.neem(kRichtLijst[keuzes[0].winnaar], keuzes[0].som, 0);
    if (keuzes[1].winnaar >= 0) keuze.neem(kRichtLijst[keuzes[1].winnaar], 0, keuzes[1].som);
    const double n = opties.monsters;
    return {keuze.uitkomst(), {keuze.besteDrie() / n, keuze.besteCarom() / n}};
}

}  // namespace biljart
