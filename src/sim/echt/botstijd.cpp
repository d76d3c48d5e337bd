#include "botstijd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constanten.h"
#include "laken.h"
#include "nulpunten.h"

namespace echt {

namespace {

constexpr double kNooit = std::numeric_limits<double>::infinity();
constexpr double kRaak = 2 * kBalStraal;  // m, two touching balls' centres apart

bool beweegt(const Kogel& k) { return k.fase == Fase::glijden || k.fase == Fase::rollen; }

}  // namespace

double padDuur(const Kogel& k) { return beweegt(k) ? faseDuur(k) : kNooit; }

BandTreffer bandTijd(const Kogel& k) {
    BandTreffer beste{kNooit, Rail::boven};
    if (!beweegt(k)) return beste;
    const double T = faseDuur(k);
    const Versnelling a = versnelling(k);
    // Each rail's gap: how far the centre is inside the line it touches that cushion on.
    const auto probeer = [&](Rail rail, double c0, double c1, double c2) {
        const double t = eersteSluiting2(c0, c1, c2, T, kStilSnelheid, kGraasBand);
        if (t < beste.t) beste = {t, rail};
    };
    probeer(Rail::boven, k.y - kRandAfstand, k.vy, 0.5 * a.y);
    probeer(Rail::onder, kBreedte - kRandAfstand - k.y, -k.vy, -0.5 * a.y);
    probeer(Rail::links, k.x - kRandAfstand, k.vx, 0.5 * a.x);
    probeer(Rail::rechts, kLengte - kRandAfstand - k.x, -k.vx, -0.5 * a.x);
    return beste;
}

double balTijd(const Kogel& a, const Kogel& b) {
    const double T = std::min(padDuur(a), padDuur(b));
    if (T == kNooit) return kNooit;
    const Versnelling aa = versnelling(a), ab = versnelling(b);
    const double px = a.x - b.x, py = a.y - b.y;
    const double qx = a.vx - b.vx, qy = a.vy - b.vy;
    const double cx = aa.x - ab.x, cy = aa.y - ab.y;
    // Out of reach: the relative path cannot cover the gap within the window.
    const double p = std::hypot(px, py);
    const double bereik = std::hypot(qx, qy) * T + 0.5 * std::hypot(cx, cy) * T * T;
    if (p - kRaak > bereik) return kNooit;
    // |p + q t + c t²/2|² - (2R)².
    const Veelterm gap = {px * px + py * py - kRaak * kRaak, 2 * (px * qx + py * qy),
                          qx * qx + qy * qy + px * cx + py * cy, qx * cx + qy * cy,
                          0.25 * (cx * cx + cy * cy)};
    return eersteSluiting(gap, T, 2 * kRaak * kStilSnelheid, kGraasBallen);
}

}  // namespace echt
