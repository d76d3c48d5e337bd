#include "bal_bal.h"

#include <algorithm>
#include <cmath>

#include "constanten.h"
#include "laken.h"

// The impact is instantaneous, and the cloth takes no part in it. With n the unit vector from a
// to b and the contact R n from a's centre, the contact points' relative velocity
// u = (v_a + w_a x R n) - (v_b - w_b x R n) splits into the approach speed u.n and a slip across
// the contact (which includes a vertical part, from follow and draw). The normal impulse is
// m (1 + e) (u.n) / 2; friction opposes the slip with at most mu times that, and never more
// than stops the slip [Alciatore TP A.14; Marlow]. The balls stay on the cloth: the impulse's
// vertical part turns the balls but does not lift them.
namespace echt {

namespace {

constexpr double kR = kBalStraal;
constexpr double kM = kBalMassa;

// Whether the cloth drives a into b: a's acceleration along n exceeds b's.
bool duwt(const Kogel& a, const Kogel& b, R3 n) {
    const Versnelling va = versnelling(a), vb = versnelling(b);
    return (va.x - vb.x) * n.x + (va.y - vb.y) * n.y > 0;
}

// A push: one ball's spin drives it into the other at walking pace, and the two stay in
// contact while the cloth takes up the slips. Taken as instantaneous: each slip taken up as
// friction takes it up, then both roll on together with their mean velocity (the contact
// holds them together; it conserves their momentum and takes energy).
void duwSamen(Kogel& a, Kogel& b) {
    a = zonderSlip(a);
    b = zonderSlip(b);
    const double vx = 0.5 * (a.vx + b.vx), vy = 0.5 * (a.vy + b.vy);
    a.vx = b.vx = vx;
    a.vy = b.vy = vy;
    a = rollend(a);
    b = rollend(b);
}

}  // namespace

double botsBallen(Kogel& a, Kogel& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double afstand = std::hypot(dx, dy);
    const R3 n = {dx / afstand, dy / afstand, 0};
    const R3 ra = kR * n, rb = -1.0 * ra;
    const R3 ua = R3{a.vx, a.vy, 0} + kruis(a.w, ra);
    const R3 ub = R3{b.vx, b.vy, 0} + kruis(b.w, rb);
    const R3 u = ua - ub;
    const double nader = punt(u, n);
    if (!(nader > 0)) return 0;
    if (nader < kZachtsteBots && duwt(a, b, n)) {
        duwSamen(a, b);
        return nader;
    }

    const double e = nader < kZachtsteBots ? 1.0 : kBalRestitutie;
    const double normaal = kM * (1 + e) * nader / 2;
    const R3 slip = u - nader * n;
    const double s = lengte(slip);
    R3 wrijving{};  // the friction impulse on a
    if (s > 0) {
        const R3 richting = (1 / s) * slip;
        const double mu = kBalWrijvingA + kBalWrijvingB * std::exp(-kBalWrijvingC * s);
        // The impulse that stops the slip: per unit, each ball's contact point changes by
        // (horizontal part)/m + (R²/I) = 5/(2m) along the slip.
        const double horizontaal = richting.x * richting.x + richting.y * richting.y;
        const double stop = kM * s / (2 * horizontaal + 5);
        wrijving = -std::min(mu * normaal, stop) * richting;
    }
    const R3 ja = wrijving - normaal * n;  // on a; b takes -ja
    a.vx += ja.x / kM;
    a.vy += ja.y / kM;
    b.vx -= ja.x / kM;
    b.vy -= ja.y / kM;
    a.w = a.w + (1 / kTraagheid) * kruis(ra, ja);
    b.w = b.w + (1 / kTraagheid) * kruis(rb, -1.0 * ja);
    a = gevestigd(a);
    b = gevestigd(b);
    return nader;
}

}  // namespace echt
