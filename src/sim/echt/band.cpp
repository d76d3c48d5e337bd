#include "band.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "constanten.h"
#include "laken.h"
#include "vector3.h"

// The cushion's impact, after [Mathavan] with the geometry of [Han]: the nose touches the ball at
// I, above the centre, at the angle theta (sin theta = (h - R) / R); the cloth touches it at C,
// below. The impulse is built up in small steps of the normal impulse P at I. In each step:
//   - friction at I opposes the slip of the ball's surface over the nose, mu_w dP at most;
//   - the ball does not leave the cloth, so the cloth's normal impulse takes the vertical part
//     of the impulses at the noses: dN = dP sin(theta) - (vertical part of the friction at I);
//   - friction at C opposes the slip over the cloth, mu_s dN at most;
//   - no friction does more in a step than stop its slip.
// Compression lasts while the ball still approaches the nose; restitution ends when the normal
// impulse has given back e² of the work it took in compression (Stronge's energetic
// restitution, as [Mathavan] uses it). The impact is instantaneous: the ball does not move.
// Each step takes its increments at the state half a step on (the midpoint rule), and the
// moment the approach stops is placed within its step, so few steps keep the answer close.
// In a corner both noses step together, each with its own compression and restitution.
//
// With n the horizontal unit vector into a cushion, the nose's contact is r = R (c n - s z) (z
// down, s and c the sine and cosine of theta); the ball approaches it at c (v . n), and its
// surface slips over it at v + w x r less that approach along r / R.
namespace echt {

namespace {

constexpr double kR = kBalStraal;
constexpr double kM = kBalMassa;
constexpr double kS = kNeusSin;
constexpr double kC = kNeusCos;

R3 normaalVan(Rail r) {
    switch (r) {
        case Rail::boven:
            return {0, -1, 0};
        case Rail::onder:
            return {0, 1, 0};
        case Rail::links:
            return {-1, 0, 0};
        case Rail::rechts:
            break;
    }
    return {1, 0, 0};
}

void zetOpLijn(Kogel& k, Rail rail) {
    switch (rail) {
        case Rail::boven:
            k.y = kRandAfstand;
            break;
        case Rail::onder:
            k.y = kBreedte - kRandAfstand;
            break;
        case Rail::links:
            k.x = kRandAfstand;
            break;
        case Rail::rechts:
            k.x = kLengte - kRandAfstand;
            break;
    }
}

struct Neus {
    R3 n;                // into the cushion
    R3 r;                // the contact from the centre
    double dP = 0;       // the step of normal impulse
    double werkIn = 0;   // the work the normal impulse took in compression
    double werkUit = 0;  // and has given back since
    bool indrukken = true;
    bool klaar = false;
};

struct Toestand {
    R3 v, w;
};

// The friction impulse against a slip u, at most `max`, never more than stops it: per unit of
// impulse along t the slip changes by (horizontal part of t)²/m + 5/(2m) (the cloth keeps the
// centre from moving vertically, the ball turns freely).
R3 wrijving(R3 u, double max) {
    const double s = lengte(u);
    if (!(s > 0)) return {};
    const R3 t = (1 / s) * u;
    const double perEenheid = (t.x * t.x + t.y * t.y + 2.5) / kM;
    return -std::min(max, s / perEenheid) * t;
}

Toestand plus(const Toestand& a, const Toestand& d, double schaal) {
    return {a.v + schaal * d.v, a.w + schaal * d.w};
}

// The increments of velocity and spin over `schaal` of a step of every nose still acting, from
// the state b.
Toestand stapVan(const Toestand& b, const std::array<Neus, 2>& neuzen, int aantal, double schaal) {
    const R3 rC = kR * kOmlaag;
    R3 dv{}, dw{};
    double omlaag = 0;  // the vertical impulse the cloth must take
    for (int i = 0; i < aantal; ++i) {
        const Neus& neus = neuzen[i];
        if (neus.klaar) continue;
        const double dP = schaal * neus.dP;
        const R3 k1 = (1 / kR) * neus.r;
        const R3 uI = b.v + kruis(b.w, neus.r);
        const double nader = punt(uI, k1);
        const R3 f = wrijving(uI - nader * k1, kMuBand * dP);
        dv = dv + (-dP) * k1 + f;
        dw = dw + kruis(neus.r, f);
        omlaag += -dP * k1.z + f.z;
    }
    const double dN = std::max(0.0, omlaag);
    const R3 uC = b.v + kruis(b.w, rC);
    const R3 fC = wrijving({uC.x, uC.y, 0}, kMuGlijden * dN);
    dv = dv + fC;
    dw = dw + kruis(rC, fC);
    return {(1 / kM) * R3{dv.x, dv.y, 0}, (1 / kTraagheid) * dw};
}

}  // namespace

bool tegenBand(const Kogel& k, Rail rail) {
    switch (rail) {
        case Rail::boven:
            return k.y <= kRandAfstand + kOpDeLijn && k.vy < 0;
        case Rail::onder:
            return k.y >= kBreedte - kRandAfstand - kOpDeLijn && k.vy > 0;
        case Rail::links:
            return k.x <= kRandAfstand + kOpDeLijn && k.vx < 0;
        case Rail::rechts:
            break;
    }
    return k.x >= kLengte - kRandAfstand - kOpDeLijn && k.vx > 0;
}

double botsBand(Kogel& k, std::span<const Rail> rails) {
    // A ball that the cloth drives into the cushion at walking pace leans on it: the cushion
    // holds it while the cloth takes up its slip, and it rolls on along the cushion.
    double eersteNader = 0;
    for (const Rail rail : rails) {
        const R3 n = normaalVan(rail);
        eersteNader = std::max(eersteNader, k.vx * n.x + k.vy * n.y);
    }
    const Versnelling a = versnelling(k);
    bool leunt = false;
    for (const Rail rail : rails) {
        const R3 n = normaalVan(rail);
        const double nader = k.vx * n.x + k.vy * n.y;
        leunt = leunt || (nader > 0 && nader < kZachtsteBots && a.x * n.x + a.y * n.y > 0);
    }
    if (leunt) {
        k = zonderSlip(k);
        for (const Rail rail : rails) {
            zetOpLijn(k, rail);
            const R3 n = normaalVan(rail);
            const double nader = k.vx * n.x + k.vy * n.y;
            if (nader > 0) {
                k.vx -= nader * n.x;
                k.vy -= nader * n.y;
            }
        }
        k = rollend(k);
        return eersteNader;
    }
    std::array<Neus, 2> neuzen;
    int aantal = 0;
    for (const Rail rail : rails) {
        zetOpLijn(k, rail);
        const R3 n = normaalVan(rail);
        const double nader = k.vx * n.x + k.vy * n.y;
        if (!(nader > 0) || aantal == 2) continue;
        Neus& neus = neuzen[aantal++];
        neus.n = n;
        neus.r = kR * (kC * n - kS * kOmlaag);
        // About kBandStappen steps until the approach stops.
        neus.dP = kM * nader / (kC * kBandStappen);
        const double e = nader < kZachtsteBots ? 1.0 : kBandRestitutie;
        neus.werkUit = -e * e;  // a fraction of werkIn until compression ends
    }
    if (aantal == 0) return 0;

    Toestand b = {{k.vx, k.vy, 0}, k.w};
    for (int stap = 0; stap < 400 * kBandStappen; ++stap) {
        bool bezig = false;
        for (int i = 0; i < aantal; ++i) bezig = bezig || !neuzen[i].klaar;
        if (!bezig) break;
        // The midpoint rule: the step's increments taken at the state half a step on.
        const Toestand half = plus(b, stapVan(b, neuzen, aantal, 0.5), 1);
        const Toestand d = stapVan(half, neuzen, aantal, 1);
        const Toestand na = plus(b, d, 1);
        // The work of each normal impulse over the step, and where each contact stands.
        double deel = 1;
        for (int i = 0; i < aantal; ++i) {
            Neus& neus = neuzen[i];
            if (neus.klaar) continue;
            const double voor = kC * punt(b.v, neus.n);
            const double daarna = kC * punt(na.v, neus.n);
            double terug = -0.5 * (voor + daarna) * neus.dP;  // work given back
            if (neus.indrukken) {
                if (daarna > 0) {
                    neus.werkIn += 0.5 * (voor + daarna) * neus.dP;
                    continue;
                }
                // The approach stops within the step (the speed runs linearly through it):
                // compression before that, restitution after.
                const double tot = voor / (voor - daarna);
                neus.werkIn += 0.5 * voor * tot * neus.dP;
                neus.indrukken = false;
                neus.werkUit = -neus.werkUit * neus.werkIn;  // e² of the work taken in
                terug = -0.5 * daarna * (1 - tot) * neus.dP;
            }
            // Giving back: the last step only as far as the restitution goes.
            if (terug >= neus.werkUit && terug > 0) {
                deel =
                    std::min(deel, 1 - (terug - neus.werkUit) / (-0.5 * (voor + daarna) * neus.dP));
                neus.klaar = true;
            }
            neus.werkUit -= terug;
        }
        b = plus(b, d, deel);
    }

    k.vx = b.v.x;
    k.vy = b.v.y;
    k.w = b.w;
    k = gevestigd(k);
    return eersteNader;
}

}  // namespace echt
