#include "spoor.h"

#include <memory>
#include <utility>

#include "klik.h"

namespace biljart {

namespace {

// The two balls of a contact or a push, in the order the track names them.
std::pair<Bal, Bal> ballenVan(Gebeurtenis g) {
    switch (isDuw(g) ? contactVan(g) : g) {
        case Gebeurtenis::WitRood:
            return {Bal::wit, Bal::rood};
        case Gebeurtenis::WitGeel:
            return {Bal::wit, Bal::geel};
        default:
            return {Bal::rood, Bal::geel};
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
            const Punt wit = punt(s, Bal::wit);
            spoor.banden.push_back({bij, wit.x, wit.y, kussenVan(g)});
            continue;
        }
        const auto [a, b] = ballenVan(g);
        const Punt pa = punt(s, a);
        const Punt pb = punt(s, b);
        spoor.balContacten.push_back({bij, a, b, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
        rood = rood || (a == Bal::wit && b == Bal::rood);
        geel = geel || (a == Bal::wit && b == Bal::geel);
        if (spoor.tweedeBalStap == 0 && rood && geel) spoor.tweedeBalStap = bij;
    }
    spoor.carambole = kopie.carambole();
    spoor.driebander = kopie.driebander;
    return spoor;
}

}  // namespace biljart
