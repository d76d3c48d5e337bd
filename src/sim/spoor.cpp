#include "spoor.h"

#include <memory>
#include <utility>

#include "klik.h"

namespace biljart {

namespace {

// The two balls of a contact or a push, in the order the track names them.
std::pair<BalKleur, BalKleur> ballenVan(Gebeurtenis g) {
    switch (isDuw(g) ? contactVan(g) : g) {
        case Gebeurtenis::WitRood:
            return {BalKleur::Wit, BalKleur::Rood};
        case Gebeurtenis::WitGeel:
            return {BalKleur::Wit, BalKleur::Geel};
        default:
            return {BalKleur::Rood, BalKleur::Geel};
    }
}

}  // namespace

int Spoor::geteldeBanden() const {
    if (tweedeBalStap == 0) return static_cast<int>(banden.size());
    int n = 0;
    for (const BandContact& b : banden) n += b.stap <= tweedeBalStap;
    return n;
}

Spoor neemSpoorOp(const Rekenen& gelanceerd) {
    Rekenen kopie = gelanceerd;
    kopie.sound1 = std::make_shared<SilentClickSound>();

    Spoor spoor;
    spoor.begin = standVan(kopie);
    // Every step's cushions, contacts and first pushes; whether a push counts is known at rest.
    std::vector<std::pair<long, Gebeurtenis>> gebeurd;
    long stap = 0;
    speelUit(kopie, [&](const Rekenen& r) {
        ++stap;
        spoor.standen.push_back(standVan(r));
        for (Gebeurtenis g : r.verloop().dezeStap()) gebeurd.push_back({stap, g});
    });

    const Verloop& verloop = kopie.verloop();
    bool rood = false;
    bool geel = false;
    for (const auto& [bij, g] : gebeurd) {
        if (!verloop.telt(g)) continue;
        const Stand& s = spoor.standen[bij - 1];
        if (isBand(g)) {
            spoor.banden.push_back({bij, s[0], s[1], kussenVan(g)});
            continue;
        }
        const auto [a, b] = ballenVan(g);
        const auto midden = [&s](BalKleur k, int as) { return s[2 * static_cast<int>(k) + as]; };
        spoor.balContacten.push_back(
            {bij, a, b, (midden(a, 0) + midden(b, 0)) / 2, (midden(a, 1) + midden(b, 1)) / 2});
        rood = rood || (a == BalKleur::Wit && b == BalKleur::Rood);
        geel = geel || (a == BalKleur::Wit && b == BalKleur::Geel);
        if (spoor.tweedeBalStap == 0 && rood && geel) spoor.tweedeBalStap = bij;
    }
    spoor.carambole = kopie.carambole();
    spoor.driebander = kopie.driebander;
    return spoor;
}

}  // namespace biljart
