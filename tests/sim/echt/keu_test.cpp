// The cue: the launch and the spin from the tip's offset, the squirt from the cue's end mass, the
// miscue past the limit, and what a player sees of it: draw and follow after a full hit.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tafel.h"

namespace {

using namespace echttest;

constexpr double kM = echt::kBalMassa;
constexpr double kMe = echt::kKeuEindmassa;

// The ball just after the cue left it, struck along +x.
Gebeurtenis aanstoot(double zij, double hoogte, double v = 2.0) {
    Simulatie sim = alleenWit({1.0, 0.7});
    sim.stoot(stoot(0, v, zij, hoogte));
    return sim.gebeurtenissen()[0];
}

// The squirt: the ball leaves off the cue's line, away from the side struck, by
// tan(alpha) = (5/2) a sqrt(1 - a²) / (1 + m/m_e + (5/2)(1 - a²)) for a side offset a in radii
// [Alciatore TP A.31]; 1 to 3 degrees at half a radius with a shaft's end mass.
TEST(RealCue, SquirtAsTheEndMassGivesIt) {
    for (const double a : {0.1, 0.2, 0.3, 0.4, 0.5}) {
        const Gebeurtenis g = aanstoot(a, 0);
        const double hoek = -richtingVan(g.na[1].vel);  // to the left of +x is -y
        const double verwacht =
            graden(std::atan(2.5 * a * std::sqrt(1 - a * a) / (1 + kM / kMe + 2.5 * (1 - a * a))));
        EXPECT_NEAR(hoek, verwacht, 1e-9) << "offset " << a;
        std::cout << "squirt at " << a << " R: " << hoek << " deg\n";
    }
    const double half = -richtingVan(aanstoot(0.5, 0).na[1].vel);
    EXPECT_GE(half, 1.0);
    EXPECT_LE(half, 3.0);
    // Struck on the left it squirts to the right; struck above or below, not at all.
    EXPECT_NEAR(richtingVan(aanstoot(-0.3, 0).na[1].vel), -richtingVan(aanstoot(0.3, 0).na[1].vel),
                1e-12);
    EXPECT_EQ(aanstoot(0, -0.4).na[1].vel.y, 0);
}

// The speed and the spin: with the tip holding the ball, an offset of (a, b) radii gives the
// impulse along the cue P = m v0 (1/M + 1/m) / (1/M + 1/m + (5/2)(a² + b²)/m), and the end mass
// a sideways Q = -P tan(alpha), tan(alpha) = (5/2) a c / (1 + m/m_e + (5/2)(1 - a²)),
// c = sqrt(1 - a² - b²) [Alciatore TP A.30, A.31]. Their moments turn the ball: follow and draw
// w R = -(5/2) b P/m about the horizontal across the cue, side w R = (5/2)(a - c tan(alpha)) P/m
// about the vertical (the squirt's impulse takes a little of the side spin back).
TEST(RealCue, SpeedAndSpinFromTheTipOffset) {
    struct Geval {
        double a, b;
    };
    for (const Geval c :
         {Geval{0, 0}, Geval{0, 0.4}, Geval{0, -0.5}, Geval{0.3, 0}, Geval{-0.3, 0.3}}) {
        const double v0 = 2.0;
        const Gebeurtenis g = aanstoot(c.a, c.b, v0);
        const echt::Bal& b = g.na[1];
        const double licht = 1 / echt::kKeuMassa + 1 / kM;
        const double vP = v0 * licht / (licht + 2.5 * (c.a * c.a + c.b * c.b) / kM);
        const double cc = std::sqrt(1 - c.a * c.a - c.b * c.b);
        const double tanAlpha = 2.5 * c.a * cc / (1 + kM / kMe + 2.5 * (1 - c.a * c.a));
        constexpr double kTol = 1e-12;  // rounding of quantities of order one
        EXPECT_NEAR(b.vel.x, vP, kTol) << c.a << "," << c.b;
        EXPECT_NEAR(b.vel.y, -tanAlpha * vP, kTol) << c.a << "," << c.b;
        EXPECT_NEAR(b.spin.y * kR, -2.5 * c.b * vP, kTol) << c.a << "," << c.b;
        EXPECT_NEAR(b.spin.z * kR, 2.5 * (c.a - cc * tanAlpha) * vP, kTol) << c.a << "," << c.b;
    }
}

// Past the miscue limit the tip slides off: the ball leaves without spin, weaker, off the
// cue's line away from the side struck (along the surface's normal at the tip: atan(a / c)).
TEST(RealCue, MiscuePastHalfTheRadius) {
    const Gebeurtenis binnen = aanstoot(0.35, 0.35);
    EXPECT_EQ(binnen.soort, Soort::keu);
    const Gebeurtenis g = aanstoot(0.45, 0.35);
    EXPECT_EQ(g.soort, Soort::miskeu);
    const echt::Bal& b = g.na[1];
    EXPECT_EQ(b.spin.x, 0);
    EXPECT_EQ(b.spin.y, 0);
    EXPECT_EQ(b.spin.z, 0);
    const double c = std::sqrt(1 - 0.45 * 0.45 - 0.35 * 0.35);
    EXPECT_NEAR(-richtingVan(b.vel), graden(std::atan(0.45 / c)), 1e-9);
    EXPECT_LT(snelheid(b), 0.8 * 2.0);
    EXPECT_NEAR(g.stootsnelheid, snelheid(b), 1e-12);
}

// Draw and follow after a full hit, as a coach reads them: where the cue ball comes to rest,
// in diamonds past the contact (negative: back toward where it came from). The published
// behaviour of a match table: from one diamond at medium speed with full draw it comes back
// about a diamond; from two diamonds the draw has worn off and it does not come back.
TEST(RealCue, DrawAndFollowAfterAFullHit) {
    const auto rust = [](double afstand, double snelheid, double hoogte) {
        Simulatie sim = witEnRood({2.0 - afstand * kDiamant, 0.7}, {2.0, 0.7});
        sim.stoot(stoot(0, snelheid, 0, hoogte));
        sim.speelUit();
        const auto raak = eerste(sim, Soort::bal, 1);
        EXPECT_TRUE(raak);
        return raak ? (sim.ballen()[1].pos.x - raak->na[1].pos.x) / kDiamant : 0.0;
    };
    const double trekEen = rust(1, kMidden, -0.5);
    const double trekTwee = rust(2, kMidden, -0.5);
    const double trekEenZacht = rust(1, kZacht, -0.5);
    const double volgEen = rust(1, kZacht, 0.4);
    std::cout << "draw from 1 diamond, medium: " << trekEen << "; from 2: " << trekTwee
              << "; from 1, soft: " << trekEenZacht << "; follow from 1, soft: " << volgEen
              << " diamonds\n";
    EXPECT_LT(trekEen, -0.5);
    EXPECT_GT(trekEen, -1.3);
    EXPECT_GT(trekTwee, -0.1);
    EXPECT_GT(trekEenZacht, -0.1);
    EXPECT_GT(volgEen, 0.3);
}

}  // namespace
