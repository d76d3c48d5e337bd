#include "advisors/verstoord.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <utility>

#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "echte_tafel.h"
#include "standaard_tafel.h"

namespace biljart {

Slag verstoord(const Slag& slag, const Spreiding& spreiding, int k) {
    return verstoord(slag, spreiding, afwijking(k));
}

Slag verstoord(const Slag& slag, const Spreiding& spreiding, const Afwijking& z) {
    return {slag.doel,
            slag.richtpunt + spreiding.richt * z.richt,
            slag.vaart * (1 + spreiding.vaart * z.vaart),
            {slag.tip.x + spreiding.tip * z.tipX, slag.tip.y + spreiding.tip * z.tipY}};
}

Slag verstoord(const Stand& stand, const Slag& slag, const EchteSpreiding& spreiding,
               const Afwijking& z) {
    const double draai = spreiding.graden * z.richt * std::numbers::pi / 180;
    const double tip = spreiding.mm * kTipPxPerMm;
    return {slag.doel,
            gedraaidRichtpunt(stand, slag.doel, slag.richtpunt, draai),
            slag.vaart * (1 + spreiding.vaart * z.vaart),
            {slag.tip.x + tip * z.tipX, slag.tip.y + tip * z.tipY}};
}

Slag verstoord(TafelSoort soort, const Stand& stand, const Slag& slag, const MargeOpties& opties,
               int k) {
    if (soort == TafelSoort::echt) return verstoord(stand, slag, opties.echt, afwijking(k));
    return verstoord(slag, opties.spreiding, k);
}

int speelSlag(Tafel& tafel, const Slag& slag) {
    // A deviation as large as the speed itself would send the ball backwards, and one many
    // times it might not come to rest within the step cap: no player's stroke does either.
    if (!(slag.vaart > 0 && slag.vaart <= kSnelsteSlag)) return 0;
    lanceer(tafel, slag);
    if (!tafel.startEindig()) {
        naProef(tafel);
        return 0;
    }
    const int code = speelGelanceerd(tafel);
    tafel.wisDriebander();
    return code;
}

void legStil(Tafel& tafel, double aim, Bal doel) {
    tafel.bewaar();
    naProef(tafel);
    tafel.vergeetAanloop();
    tafel.richt(aim, doel);
}

int speelSlag(Rekenen& rek, const Slag& slag) {
    StandaardTafel tafel(rek);
    return speelSlag(tafel, slag);
}

void legStil(Rekenen& rek, double aim, Bal doel) {
    StandaardTafel tafel(rek);
    legStil(tafel, aim, doel);
}

KopieTeller::KopieTeller(Rekenen& werk, std::vector<Slag> slagen, const MargeOpties& opties)
    : eigen_(std::make_unique<StandaardTafel>(werk)),
      werk_(*eigen_),
      slagen_(std::move(slagen)),
      opties_(opties),
      begin_(werk_.stand()),
      geteld_(slagen_.size()),
      tellingen_(slagen_.size()) {}

KopieTeller::KopieTeller(Tafel& werk, std::vector<Slag> slagen, const MargeOpties& opties)
    : werk_(werk),
      slagen_(std::move(slagen)),
      opties_(opties),
      begin_(werk_.stand()),
      geteld_(slagen_.size()),
      tellingen_(slagen_.size()) {}

void KopieTeller::telVerder(const std::vector<int>& welke, int stuk) {
    struct Kopie {
        int slag;
        int monster;
    };
    std::vector<Kopie> kopieen;
    for (int i : welke) {
        const int tot = std::min(opties_.monsters, geteld_[i] + stuk);
        for (int k = geteld_[i]; k < tot; ++k) kopieen.push_back({i, k});
    }
    // Each trial plays the sample its index names; it depends on nothing else, so the copies
    // are the same whichever thread plays them.
    const auto codes = speelProeven(
        werk_, static_cast<int>(kopieen.size()), opties_.werkers,
        [this, &kopieen](Tafel& kopie, int t) {
            const Kopie& k = kopieen[t];
            return speelSlag(kopie,
                             verstoord(kopie.soort(), begin_, slagen_[k.slag], opties_, k.monster));
        },
        false);
    for (std::size_t t = 0; t < codes.size(); ++t) {
        geteld_[kopieen[t].slag] = kopieen[t].monster + 1;
        Telling& telling = tellingen_[kopieen[t].slag];
        telling.drie += codes[t] == 2;
        telling.carom += codes[t] >= 1;
    }
}

std::vector<Telling> telKopieen(Tafel& werk, const std::vector<Slag>& slagen,
                                const MargeOpties& opties) {
    // Trial t plays sample t % n of stroke t / n.
    KopieTeller teller(werk, slagen, opties);
    std::vector<int> alle(slagen.size());
    std::iota(alle.begin(), alle.end(), 0);
    teller.telVerder(alle, opties.monsters);
    return teller.tellingen();
}

std::vector<Telling> telKopieen(Rekenen& werk, const std::vector<Slag>& slagen,
                                const MargeOpties& opties) {
    StandaardTafel tafel(werk);
    return telKopieen(tafel, slagen, opties);
}

}  // namespace biljart
