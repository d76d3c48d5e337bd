#include "events_json.h"

#include "ballen.h"
#include "echte_maten.h"
#include "echte_telling.h"
#include "units_json.h"

namespace cli {

namespace {

using biljart::Bal;

const char* kindName(echt::Soort soort) {
    switch (soort) {
        case echt::Soort::keu:
            return "cue";
        case echt::Soort::bal:
            return "ball";
        case echt::Soort::band:
            return "cushion";
        case echt::Soort::rollen:
            return "rolling";
        case echt::Soort::draaien:
            return "spinning";
        case echt::Soort::stop:
            return "stop";
        case echt::Soort::miskeu:
            break;
    }
    return "miscue";
}

Json balls(const echt::Gebeurtenis& g) {
    if (g.soort == echt::Soort::bal) {
        const auto [a, b] = biljart::paarVan(g);
        return Json::array({biljart::naamEngels(a), biljart::naamEngels(b)});
    }
    const char* ball = biljart::naamEngels(static_cast<Bal>(g.bal));
    if (g.soort == echt::Soort::band)
        return Json::array({ball, railName(biljart::kussenVan(g.rail))});
    return Json::array({ball});
}

Json state(const echt::Bal& b) {
    const biljart::Punt p = biljart::echtpx::naarPixels(b.pos);
    const biljart::Punt v = biljart::echtpx::snelheidPx(b.vel);
    return {{"pos", Json::array({p.x, p.y})},
            {"vel", Json::array({v.x, v.y})},
            {"spin", Json::array({b.spin.x, b.spin.y, b.spin.z})}};
}

}  // namespace

Json eventsJson(std::span<const echt::Gebeurtenis> events) {
    Json list = Json::array();
    for (const echt::Gebeurtenis& g : events) {
        Json event = {{"t", g.t}, {"kind", kindName(g.soort)}, {"balls", balls(g)}};
        for (Bal b : {Bal::wit, Bal::rood, Bal::geel})
            event[biljart::naamEngels(b)] = state(g.na[biljart::index(b)]);
        list.push_back(std::move(event));
    }
    return list;
}

}  // namespace cli
