#include "echte_telling.h"

#include <algorithm>
#include <cmath>

#include "echte_maten.h"

namespace biljart {

std::pair<Bal, Bal> paarVan(const echt::Gebeurtenis& g) {
    const auto a = static_cast<Bal>(g.bal);
    const auto b = static_cast<Bal>(g.ander);
    if (a == Bal::wit || b == Bal::wit) return {Bal::wit, a == Bal::wit ? b : a};
    return {Bal::rood, Bal::geel};
}

void telGebeurtenis(Tellers& t, const echt::Gebeurtenis& g) {
    if (g.soort == echt::Soort::band) {
        if (g.bal == index(Bal::wit)) ++t.raaktband;
        return;
    }
    if (g.soort != echt::Soort::bal) return;
    const auto [a, b] = paarVan(g);
    if (a != Bal::wit) {
        t.roodraaktgeel = true;
    } else if (b == Bal::rood) {
        telWitContact(t.raaktrood, t.raaktgeel, t.raaktband, t.roodraaktgeel, t.driebander);
    } else {
        telWitContact(t.raaktgeel, t.raaktrood, t.raaktband, t.roodraaktgeel, t.driebander);
    }
}

double klikVolume(const echt::Gebeurtenis& g) {
    const echt::Bal& a = g.na[g.bal];
    const echt::Bal& b = g.na[g.ander];
    const double dx = a.pos.x - b.pos.x;
    const double dy = a.pos.y - b.pos.y;
    const Punt som = echtpx::snelheidPx({a.vel.x + b.vel.x, a.vel.y + b.vel.y});
    const double m = std::fabs(som.x * dx + som.y * dy) / std::hypot(dx, dy);
    return std::min(1.0, m / kKlikSchaal);
}

}  // namespace biljart
