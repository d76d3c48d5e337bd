// The cloth against Coriolis's closed forms: a ball sliding until it rolls, a ball rolling to a
// stop, the spin about the vertical running down.
#include "echt/laken.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tafel.h"

namespace {

using echt::Fase;
using echt::Kogel;
using namespace echttest;

constexpr double kMuS = echt::kMuGlijden;

// A ball moving along +x at v with spin w about the y axis (rolling has w = -v/R) and side spin
// about the vertical.
Kogel langsX(double v, double wy, double wz = 0) {
    Kogel k;
    k.x = 1;
    k.y = 0.7;
    k.vx = v;
    k.w = {0, wy, wz};
    return echt::gevestigd(k);
}

struct Glijden {
    const char* naam;
    double v;      // m/s
    double spinR;  // m/s, w R as a forward roll would have it (v: rolling, 0: stun, < 0: draw)
};

class SlidingToRolling : public testing::TestWithParam<Glijden> {};

// Sliding: the slip v - wR falls at (7/2) mu g, so the ball rolls after 2 (v - wR) / (7 mu g),
// at (5 v + 2 wR) / 7, having covered v t - mu g t² / 2 [Coriolis].
TEST_P(SlidingToRolling, TimeSpeedAndPlaceAsTheClosedForm) {
    const Glijden& c = GetParam();
    const Kogel k = langsX(c.v, -c.spinR / kR);
    ASSERT_EQ(k.fase, Fase::glijden);
    const double slip = c.v - c.spinR;
    const double t = 2 * std::abs(slip) / (7 * kMuS * kG);
    const double vRol = (5 * c.v + 2 * c.spinR) / 7;
    const double a = slip > 0 ? -kMuS * kG : kMuS * kG;
    // Rounding only: a few ulps of quantities of order one.
    constexpr double kTol = 1e-12;
    EXPECT_NEAR(echt::faseDuur(k), t, kTol);
    const Kogel n = echt::naOvergang(k);
    EXPECT_NEAR(n.vx, vRol, kTol);
    EXPECT_NEAR(n.x, k.x + c.v * t + 0.5 * a * t * t, kTol);
    EXPECT_EQ(n.vy, 0);
    EXPECT_EQ(n.fase, vRol == 0 ? Fase::rust : Fase::rollen);
    if (n.fase == Fase::rollen) {
        EXPECT_NEAR(n.w.y, -vRol / kR, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(RealCloth, SlidingToRolling,
                         testing::Values(Glijden{"stun", 2.0, 0}, Glijden{"stunSoft", 0.5, 0},
                                         Glijden{"halfRoll", 2.0, 1.0},
                                         Glijden{"overspin", 1.0, 3.0}, Glijden{"draw", 2.0, -2.5},
                                         Glijden{"drawToStop", 2.0, -5.0},
                                         Glijden{"spinOnTheSpot", 0, 1.0}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(RealCloth, RollingStopsAfterVSquaredOverTwoMuRG) {
    for (const double v : {0.3, 1.0, 3.0}) {
        const Kogel k = langsX(v, -v / kR);
        ASSERT_EQ(k.fase, Fase::rollen);
        const double a = echt::kMuRollen * kG;
        EXPECT_NEAR(echt::faseDuur(k), v / a, 1e-12);
        const Kogel n = echt::naOvergang(k);
        EXPECT_NEAR(n.x - k.x, v * v / (2 * a), 1e-9) << v;
        EXPECT_EQ(n.fase, Fase::rust);
        EXPECT_EQ(n.vx, 0);
    }
}

TEST(RealCloth, SideSpinRunsDownAtItsOwnRateAndOutlastsTheRoll) {
    // Rolling with side spin: the spin runs down at 5 mu_sp g / (2R) while the ball rolls, and
    // what is left when it stops turns the ball on the spot.
    const double wz = 100;  // rad/s
    const Kogel k = langsX(0.5, -0.5 / kR, wz);
    const double rate = 5 * echt::kMuDraaien * kG / (2 * kR);
    const double rol = 0.5 / (echt::kMuRollen * kG);
    const Kogel n = echt::naOvergang(k);
    ASSERT_EQ(n.fase, Fase::draaien);
    EXPECT_NEAR(n.w.z, wz - rate * rol, 1e-9);
    EXPECT_NEAR(echt::faseDuur(n), (wz - rate * rol) / rate, 1e-9);
    const Kogel stil = echt::naOvergang(n);
    EXPECT_EQ(stil.fase, Fase::rust);
    EXPECT_EQ(stil.w.z, 0);
    EXPECT_EQ(stil.x, n.x);
}

TEST(RealCloth, SlipAtAnAngleKeepsItsDirectionAndCurvesThePath) {
    // A ball moving along x with spin about x (a slip across its path): the friction is
    // constant, so the path is a parabola that ends tangent to the rolling direction.
    Kogel k;
    k.x = 1;
    k.y = 0.7;
    k.vx = 1.0;
    k.w = {20, -1.0 / kR, 0};
    k = echt::gevestigd(k);
    ASSERT_EQ(k.fase, Fase::glijden);
    const double t = echt::faseDuur(k);
    const Kogel half = echt::verder(k, t / 2);
    const Kogel eind = echt::naOvergang(k);
    // Slip (0, -20 R) stays along -y: all friction along +y, the x motion untouched.
    EXPECT_NEAR(eind.vx, 1.0, 1e-12);
    EXPECT_NEAR(eind.vy, 2.0 / 7 * 20 * kR, 1e-12);
    EXPECT_NEAR(half.y - k.y, 0.5 * kMuS * kG * (t / 2) * (t / 2), 1e-12);
    EXPECT_EQ(eind.fase, Fase::rollen);
}

TEST(RealCloth, EnergyFallsInEveryPhase) {
    const Kogel k = langsX(2.0, 3.0 / kR, 50);
    double vorige = echt::energie(k);
    Kogel n = k;
    while (n.fase != Fase::rust) {
        const double d = echt::faseDuur(n);
        for (int i = 1; i <= 4; ++i) {
            const double e = echt::energie(echt::verder(n, d * i / 4));
            EXPECT_LE(e, vorige * (1 + 1e-15));
            vorige = e;
        }
        n = echt::naOvergang(n);
    }
}

}  // namespace
