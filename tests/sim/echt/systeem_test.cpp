// The corner-five system as three-cushion players use it: from a cue-ball number D through a
// first-rail diamond F, with running side, the ball comes to the third rail at D - F. On a match
// table the system holds to a fraction of a diamond; this checks the real table against it.
//
// Numbering (Alciatore TP 7.2, the traditional one) with the first rail at the top, the second
// on the right, the third at the bottom (where the ball starts): D is 5 at the bottom-left
// corner, a half less per diamond along the bottom rail, one more per diamond up the left rail;
// F and T count diamonds from the right-hand end of the top and bottom rails. Lines run through
// the diamonds, which sit on the frame outside the cushions' noses, as the game's table picture
// has them; the arrival T is read where the ball's line into the third rail crosses the line of
// the diamonds.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tafel.h"

namespace {

using namespace echttest;

// m, from a cushion's nose line out to its diamonds: 27.5 px in the game's table picture, at its
// scale of 690 px for 2.84 m.
constexpr double kDiamantLijn = 27.5 * echt::kLengte / 690;

Vec2 vanafPunt(double d) {
    if (d <= 5) return {(5 - d) * 2 * kDiamant, echt::kBreedte + kDiamantLijn};
    return {-kDiamantLijn, echt::kBreedte - (d - 5) * kDiamant};
}
Vec2 eersteBandPunt(double f) { return {echt::kLengte - f * kDiamant, -kDiamantLijn}; }

// Where the ball comes to the third rail, as T; NaN if its third cushion is another.
double aankomst(double d, double f, double snelheid, double zij, double hoogte) {
    const Vec2 a = vanafPunt(d), b = eersteBandPunt(f);
    const double lengte = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / lengte, uy = (b.y - a.y) / lengte;
    // The cue ball on the line, 0.3 m inside the bed from both the bottom and the left cushion.
    Vec2 wit = a;
    for (double s = 0; wit.x < 0.3 || wit.y > echt::kBreedte - 0.3; s += 0.001) {
        wit = {a.x + ux * s, a.y + uy * s};
    }
    // Red and yellow out of the ball's way, at the left cushion.
    Simulatie sim;
    sim.zet({Vec2{0.08, 0.08}, wit, Vec2{0.08, 0.5}});
    sim.stoot({1, std::atan2(uy, ux), snelheid, zij, hoogte});
    sim.speelUit();
    int banden = 0;
    for (const Gebeurtenis& g : sim.gebeurtenissen()) {
        if (g.soort != Soort::band || g.bal != 1 || ++banden < 3) continue;
        if (g.rail != echt::Rail::onder) break;
        const echt::Bal in = sim.op(std::nextafter(g.t, 0.0))[1];
        const double s = (echt::kBreedte + kDiamantLijn - in.pos.y) / in.vel.y;
        return (echt::kLengte - (in.pos.x + in.vel.x * s)) / kDiamant;
    }
    return std::nan("");
}

TEST(RealCornerFive, ArrivesWhereTheSystemSays) {
    struct Paar {
        double d, f;
    };
    // Start and aim numbers players use, each arriving between 2 and 4 on the third rail.
    constexpr Paar kParen[] = {{5, 2}, {5, 3}, {5, 1}, {4.5, 2}, {4, 2},
                               {4, 1}, {6, 3}, {6, 4}, {7, 4},   {3.5, 1}};
    // One tip of running side, a little above centre, at medium speed: the system's stroke.
    double som = 0;
    for (const Paar& p : kParen) {
        const double t = aankomst(p.d, p.f, kMidden, 0.39, 0.2);
        const double fout = t - (p.d - p.f);
        ASSERT_FALSE(std::isnan(t)) << p.d << " - " << p.f;
        EXPECT_LT(std::abs(fout), 0.5) << p.d << " - " << p.f;
        som += std::abs(fout);
        std::cout << "corner five: " << p.d << " - " << p.f << " = " << p.d - p.f << ", arrives at "
                  << t << " (" << fout << " diamonds)\n";
    }
    const double gemiddeld = som / std::size(kParen);
    std::cout << "corner five: mean error " << gemiddeld << " diamonds\n";
    // A match table holds the system to about 0.2 diamond.
    EXPECT_LT(gemiddeld, 0.25);
}

TEST(RealCornerFive, RunningSideLengthensTheRoute) {
    // Without side the ball comes off every cushion shorter: it arrives further from the
    // corner than with running side.
    const double met = aankomst(5, 2, kMidden, 0.39, 0.2);
    const double zonder = aankomst(5, 2, kMidden, 0, 0.2);
    EXPECT_GT(zonder, met + 0.1);
}

}  // namespace
