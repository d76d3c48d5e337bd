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

SpoorOpname::SpoorOpname(const Rekenen& gelanceerd) { spoor_.begin = standVan(gelanceerd); }

void SpoorOpname::naStap(const Rekenen& r) {
    spoor_.standen.push_back(standVan(r));
    const long stap = static_cast<long>(spoor_.standen.size());
    for (Gebeurtenis g : r.verloop().dezeStap()) gebeurd_.push_back({stap, g});
}

Spoor SpoorOpname::klaar(const Rekenen& inRust) && {
    Spoor& spoor = spoor_;
    const Verloop& verloop = inRust.verloop();
    bool rood = false;
    bool geel = false;
    for (const auto& [bij, g] : gebeurd_) {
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
    spoor.carambole = inRust.carambole();
    spoor.driebander = inRust.driebander;
    return std::move(spoor_);
}

Spoor neemSpoorOp(const Rekenen& gelanceerd) {
    Rekenen kopie = gelanceerd;
    kopie.sound1 = std::make_shared<SilentClickSound>();
    SpoorOpname opname(kopie);
    speelUit(kopie, [&opname](const Rekenen& r) { opname.naStap(r); });
    return std::move(opname).klaar(kopie);
}

}  // namespace biljart
