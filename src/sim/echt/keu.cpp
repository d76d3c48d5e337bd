#include "keu.h"

#include <algorithm>
#include <cmath>

#include "constanten.h"
#include "laken.h"

// The cue's impact [Alciatore TP A.30, A.31]. The tip meets the ball at r = R (-c d + a s + b u),
// d the cue's direction, s the player's right, u up, (a, b) the tip's offset in radii and
// c = sqrt(1 - a² - b²). With the tip holding the ball (no slip), the impulse along the cue is
// that of a centre hit scaled by the ratio of the effective masses,
//     P = P0 (1/M + 1/m) / (1/M + 1/m + (a² + b²) R² / I),
// so an off-centre hit leaves the ball a little slower and turning with r x P / I. While the tip
// holds the ball, the ball's turning pushes the tip sideways; only the shaft's end mass m_e takes
// part in that, so the ball takes a sideways impulse
//     Q = -P (5/2) a c / (1 + m/m_e + (5/2)(1 - a²))
// and leaves off the cue's line, away from the side it was struck on: the squirt.
// Past the miscue limit the tip slides off: without friction the impulse goes through the
// centre along the surface's normal, with the normal part of a centre hit's impulse: the ball
// leaves weaker, off the line, without spin.
namespace echt {

namespace {

constexpr double kR = kBalStraal;
constexpr double kM = kBalMassa;

}  // namespace

Aanstoot keuStoot(const Kogel& k, const Stoot& s) {
    const R3 d = {std::cos(s.richting), std::sin(s.richting), 0};
    const R3 rechts = {-d.y, d.x, 0};  // d x up, with up = -z
    const R3 op = {0, 0, -1};
    const double a = s.zij, b = s.hoogte;
    const double uit2 = a * a + b * b;
    const double c = std::sqrt(std::max(0.0, 1 - uit2));
    const double p0 = kM * s.snelheid;  // the impulse of a centre hit

    Aanstoot na{k, false, 0};
    R3 j{};
    if (uit2 > kMiskeuGrens * kMiskeuGrens) {
        na.miskeu = true;
        const R3 normaal = c * d - a * rechts;  // the normal's horizontal part
        j = (p0 * c) * normaal;
    } else {
        constexpr double kLicht = 1 / kKeuMassa + 1 / kM;
        const double p = p0 * kLicht / (kLicht + uit2 * kR * kR / kTraagheid);
        const double q = -p * 2.5 * a * c / (1 + kM / kKeuEindmassa + 2.5 * (1 - a * a));
        j = p * d + q * rechts;
        const R3 r = kR * (-c * d + a * rechts + b * op);
        na.bal.w = na.bal.w + (1 / kTraagheid) * kruis(r, j);
    }
    na.bal.vx += j.x / kM;
    na.bal.vy += j.y / kM;
    na.bal = gevestigd(na.bal);
    na.snelheid = std::hypot(na.bal.vx, na.bal.vy);
    return na;
}

}  // namespace echt
