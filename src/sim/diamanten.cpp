#include "diamanten.h"

#include <algorithm>
#include <cmath>

namespace biljart {

namespace {

// How far a centre lies inside the line that a ball touching cushion `k` has its centre on.
double binnen(Kussen k, Punt p) {
    switch (k) {
        case Kussen::Links:
            return p.x - kLinks;
        case Kussen::Rechts:
            return kRechts - p.x;
        case Kussen::Boven:
            return p.y - kBoven;
        case Kussen::Onder:
            break;
    }
    return kOnder - p.y;
}

}  // namespace

double opKwart(double x) { return std::round(4 * x) / 4; }

Punt raakpunt(Kussen k, Punt voor, Punt na) {
    const double in = std::max(0.0, binnen(k, voor));
    const double uit = std::max(0.0, binnen(k, na));
    // A ball that slides along the cushion is on it all the step: its end is the contact.
    const double t = in + uit > 0 ? in / (in + uit) : 1.0;
    if (isLang(k)) {
        return {voor.x + t * (na.x - voor.x), k == Kussen::Boven ? kBoven : kOnder};
    }
    return {k == Kussen::Links ? kLinks : kRechts, voor.y + t * (na.y - voor.y)};
}

}  // namespace biljart
