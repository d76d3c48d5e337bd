// Aim geometry: the ghost-ball aim from a slider position and the aim line. Nothing here moves a
// ball.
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
