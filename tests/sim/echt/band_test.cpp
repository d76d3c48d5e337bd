// The cushion as a coach reads it: the angle a ball comes off at, with and without side, rolling
// or sliding into it. Angles are from the cushion's perpendicular; "off" is the direction just
// after the impact, "settled" the direction once the ball rolls again (the cloth bends the path
// in between).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tafel.h"

namespace {

using namespace echttest;

struct Afkaatsing {
    double in, af, gezet;  // degrees from the perpendicular
    bool rolde;            // the ball rolled into the cushion
};

// White travels `aanloop` m to the top cushion, meeting it at `hoek` degrees from the
// perpendicular, moving to the right; a positive side offset is running side there.
Afkaatsing kaats(double hoek, double snelheid, double zij, double hoogte, double aanloop = 0.6) {
    const double h = radialen(hoek);
    const Vec2 start = {1.42 - aanloop * std::sin(h), echt::kRandAfstand + aanloop * std::cos(h)};
    Simulatie sim = alleenWit(start);
    sim.stoot(stoot(graden(std::atan2(-std::cos(h), std::sin(h))), snelheid, zij, hoogte));
    sim.speelUit();
    Afkaatsing a{};
    const auto band = eerste(sim, Soort::band, 1);
    EXPECT_TRUE(band);
    if (!band) return a;
    const echt::Bal voor = sim.op(std::nextafter(band->t, 0.0))[1];
    a.in = graden(std::atan2(voor.vel.x, -voor.vel.y));
    a.rolde = voor.fase == echt::Fase::rollen;
    const echt::Bal& na = band->na[1];
    a.af = graden(std::atan2(na.vel.x, na.vel.y));
    std::size_t i = 0;
    while (sim.gebeurtenissen()[i].t < band->t) ++i;
    const auto rol = eerste(sim, Soort::rollen, 1, i);
    a.gezet = rol ? graden(std::atan2(rol->na[1].vel.x, rol->na[1].vel.y)) : a.af;
    return a;
}

TEST(RealCushion, RollingBallComesOffShortAndSettlesWide) {
    // The cushion's friction shortens the angle off it; the forward roll the ball keeps then
    // bends its path wider than the mirror angle (the natural angle).
    for (const double hoek : {15.0, 30.0, 45.0, 60.0}) {
        const Afkaatsing a = kaats(hoek, kMidden, 0, 0.4);
        ASSERT_TRUE(a.rolde);
        EXPECT_LT(a.af, a.in) << hoek;
        EXPECT_GT(a.gezet, a.in + 2) << hoek;
        std::cout << "natural angle, no side, medium: in " << a.in << ", off " << a.af
                  << ", settled " << a.gezet << "\n";
    }
}

TEST(RealCushion, SlidingBallComesOffShorterThanARollingOne) {
    // Sliding in without roll (a stun, a short run at speed), the ball has no forward roll to
    // bend it wide: it settles at a shorter angle than the same ball rolling in.
    const Afkaatsing glij = kaats(30, kMidden, 0, 0, 0.05);
    const Afkaatsing rol = kaats(30, kMidden, 0, 0.4);
    ASSERT_FALSE(glij.rolde);
    EXPECT_LT(glij.gezet, rol.gezet - 3);
    std::cout << "sliding in at 30: settles " << glij.gezet << "; rolling: " << rol.gezet << "\n";
}

TEST(RealCushion, RunningSideWidensAndGrowsWithSpeed) {
    // One tip of running side at 15 degrees in. A match table: about +5 degrees at soft speed,
    // +19 at medium; here the spin that reaches the cushion, and the cushion's friction, which
    // the ball's roll shares with the side spin, give less at medium (see the figures).
    double vorige = 0;
    for (const double v : {kZacht, kMidden, kVol}) {
        const Afkaatsing a = kaats(15, v, 0.39, 0.3);
        const Afkaatsing zonder = kaats(15, v, 0, 0.3);
        EXPECT_GT(a.af - zonder.af, 4) << v;
        EXPECT_GE(a.af - a.in, vorige - 0.5) << v;
        vorige = a.af - a.in;
        std::cout << "running side at 15 in, " << v << " m/s: off " << a.af - a.in
                  << " wider than in; settled " << a.gezet - a.in << " wider\n";
    }
}

TEST(RealCushion, ReverseSideAtFullSpeedAsOnAMatchTable) {
    // One tip of reverse side at full speed: 30, 45 and 60 degrees in come off at about 19, 40
    // and 60 (the match-table figures).
    struct Geval {
        double in, af;
    };
    for (const Geval c : {Geval{30, 19}, Geval{45, 40}, Geval{60, 60}}) {
        const Afkaatsing a = kaats(c.in, kVol, -0.39, 0.3);
        // Squirt turns the ball by about a degree and a half before it arrives.
        EXPECT_NEAR(a.af, c.af, 2.5) << c.in;
        std::cout << "reverse side, full, " << c.in << " in (" << a.in << " at arrival): off "
                  << a.af << ", settled " << a.gezet << "\n";
    }
}

TEST(RealCushion, StraightInComesStraightBackSlower) {
    // Rolling straight in: straight back, the normal speed reduced by the cushion (and by the
    // cloth during the impact) to about four fifths.
    const Afkaatsing a = kaats(0, kMidden, 0, 0.4);
    EXPECT_NEAR(a.af, 0, 1e-9);
    Simulatie sim = alleenWit({1.42, 0.6});
    sim.stoot(stoot(-90, kMidden, 0, 0.4));
    sim.speelUit();
    const auto band = eerste(sim, Soort::band, 1);
    ASSERT_TRUE(band);
    const double in = -sim.op(std::nextafter(band->t, 0.0))[1].vel.y;
    const double uit = band->na[1].vel.y;
    EXPECT_GT(uit / in, 0.70);
    EXPECT_LT(uit / in, 0.85);
    std::cout << "straight in: back at " << uit / in << " of the speed in\n";
}

}  // namespace
