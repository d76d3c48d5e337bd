// Aim geometry: the ghost-ball aim from a slider position, the aim line, the reach test of a
// drag on the table, and the drag end point. Nothing here moves a ball.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

using namespace biljart;

std::array<double, 4> Rekenen::plek(double aim, bool rg) {
    const double h = kRichtHelling * aim - kRichtNul;
    const double ox = rg ? rx : gx;
    const double oy = rg ? ry : gy;
    const double dx = ox - wx;
    const double dy = oy - wy;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double alpha = h * std::asin(9.0 / L) / 9.0;

    const double zx = wx + (dx * std::cos(alpha) - dy * std::sin(alpha));
    const double zy = wy + (dx * std::sin(alpha) + dy * std::cos(alpha));
    starthoek = std::atan2(zy - wy, zx - wx);

    // First point on the ray W -> Z where the white ball touches the object ball.
    const double rayX = zx - wx;
    const double rayY = zy - wy;
    const double a = rayX * rayX + rayY * rayY;
    const double b = 2 * (rayX * (wx - ox) + rayY * (wy - oy));
    const double c = (wx - ox) * (wx - ox) + (wy - oy) * (wy - oy) - kRaakAfstand2;
    const double disc = b * b - 4 * a * c;
    // Without a real root (aims far outside the slider, e.g. a drag shot's 0 on undo) the
    // ray's closest point to the object ball stands in, so the ghost circle stays drawable.
    const double mu = disc < 0 ? -b / (2 * a) : (-b - std::sqrt(disc)) / (2 * a);
    u = wx + mu * rayX;
    v = wy + mu * rayY;
    return {u - 9, v - 9, u + 9, v + 9};
}

std::array<double, 4> Rekenen::lijnplek() const { return {wx, wy, u, v}; }

std::pair<int, double> Rekenen::binnenschootsbereik(double p, double q) const {
    const double D = std::sqrt((p - wx) * (p - wx) + (q - wy) * (q - wy));
    // A drag point on the white ball's centre has no direction: nothing is within reach.
    if (D == 0) return {0, 0};

    // Signed distance from a ball's centre to the point of the drag ray at `afstand`
    // from the white ball, or nothing when a ball there would not overlap it.
    auto bereik = [&](double bx, double by, double afstand, double& mis) {
        const double reachX = wx + afstand * (p - wx) / D;
        const double reachY = wy + afstand * (q - wy) / D;
        const double s = (reachX - bx) * (reachX - bx) + (reachY - by) * (reachY - by);
        if (!(s < kRaakAfstand2)) return false;
        mis = std::sqrt(s);
        if ((by - wy) * (p - wx) - (q - wy) * (bx - wx) > 0) mis = -mis;
        return true;
    };
    double mg = 0;
    double mr = 0;
    const bool geel = bereik(gx, gy, wg, mg);
    const bool rood = bereik(rx, ry, wr, mr);
    if (geel && rood) return wg < wr ? std::pair{1, mg} : std::pair{2, mr};
    if (geel) return {1, mg};
    if (rood) return {2, mr};
    return {0, 0};
}

void Rekenen::wgwrafstand() {
    wg = std::sqrt((wx - gx) * (wx - gx) + (wy - gy) * (wy - gy));
    wr = std::sqrt((wx - rx) * (wx - rx) + (wy - ry) * (wy - ry));
}

void Rekenen::eindpuntlijn(double x, double y) {
    eindx = x;
    eindy = y;
}
