#include "echte_maten.h"

#include <cmath>

namespace biljart::echtpx {

bool losVan(Punt a, Punt b) {
    const echt::Vec2 ma = naarMeter(a);
    const echt::Vec2 mb = naarMeter(b);
    return std::hypot(ma.x - mb.x, ma.y - mb.y) >= 2 * echt::kBalStraal;
}

Ligfout controleer(const Stand& stand) {
    for (Bal b : kBallen) {
        if (!echtpx::opTafel(punt(stand, b))) return {Ligfout::Soort::vanTafel, b, b};
    }
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (!echtpx::losVan(punt(stand, kBallen[a]), punt(stand, kBallen[b]))) {
                return {Ligfout::Soort::teDicht, kBallen[a], kBallen[b]};
            }
        }
    }
    return {};
}

}  // namespace biljart::echtpx
