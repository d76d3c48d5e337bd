#include <gtest/gtest.h>

#include <cmath>

#include "builders.h"

namespace {

using testpos::placed;

TEST(Plek, StartPositionFullBallOnRed) {
    Rekenen rek = testpos::startPosition();
    const auto box = rek.plek(46.5, true);
    EXPECT_NEAR(rek.starthoek, -0.1339327, 1e-7);
    EXPECT_NEAR(rek.u, 532.2612, 1e-4);
    EXPECT_NEAR(rek.v, 211.1036, 1e-4);
    EXPECT_NEAR(box[0], 523.2612, 1e-4);
    EXPECT_NEAR(box[1], 202.1036, 1e-4);
    EXPECT_NEAR(box[2], 541.2612, 1e-4);
    EXPECT_NEAR(box[3], 220.1036, 1e-4);
    const auto line = rek.lijnplek();
    EXPECT_EQ(line[0], 208.7);
    EXPECT_EQ(line[1], 254.7);
    EXPECT_EQ(line[2], rek.u);
    EXPECT_EQ(line[3], rek.v);
}

TEST(Plek, StartPositionFullBallOnYellow) {
    Rekenen rek = testpos::startPosition();
    rek.plek(46.5, false);
    EXPECT_NEAR(rek.starthoek, -1.5707963, 1e-7);
    EXPECT_NEAR(rek.u, 208.7, 1e-6);
    EXPECT_NEAR(rek.v, 226.7, 1e-6);
}

struct AimCase {
    double aim;
    double angle, u, v;
};

void PrintTo(const AimCase& c, std::ostream* os) { *os << "aim " << c.aim; }

class GhostBall : public testing::TestWithParam<AimCase> {};

TEST_P(GhostBall, WhiteAt200ObjectAt300) {
    const AimCase& c = GetParam();
    for (bool red : {true, false}) {
        Rekenen rek =
            red ? placed(200, 200, 300, 200, 200, 300) : placed(200, 200, 200, 300, 300, 200);
        rek.plek(c.aim, red);
        EXPECT_NEAR(rek.starthoek, c.angle, 1e-7) << c.aim;
        EXPECT_NEAR(rek.u, c.u, 1e-4) << c.aim;
        EXPECT_NEAR(rek.v, c.v, 1e-4) << c.aim;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slider, GhostBall,
    testing::Values(AimCase{46.5, 0, 282, 200}, AimCase{88, 0.1802439, 295.1925, 217.3461},
                    AimCase{5, -0.1802439, 295.1925, 182.6539},
                    AimCase{87, 0.1802439 * 17.566265081 / 18.000000021, 292.7876, 216.4918},
                    AimCase{6, -0.1802439 * 17.566265059 / 17.999999999, 292.7876, 183.5082}));

TEST(Plek, ThinnestAimStillPassesWithin18) {
    Rekenen rek = placed(200, 200, 300, 200, 200, 300);
    rek.plek(88, true);
    // Distance from the object ball's centre to the aim line.
    const double miss = std::fabs(std::sin(rek.starthoek) * 100);
    EXPECT_NEAR(miss, 17.927, 1e-3);
}

TEST(Plek, WithoutRealRootTakesTheClosestPointOfTheRay) {
    Rekenen rek = placed(200, 200, 300, 200, 200, 300);
    const auto box = rek.plek(0, true);
    for (double x : box) EXPECT_TRUE(std::isfinite(x));
    // The closest point of the ray to the object ball: its distance is the ray's miss.
    const double ux = rek.u - 200, vy = rek.v - 200;
    EXPECT_NEAR(ux * (300 - rek.u) + vy * (200 - rek.v), 0, 1e-6);
    EXPECT_NEAR(std::atan2(vy, ux), rek.starthoek, 1e-9);

    // With the object ball 20 away there is a real root, 18 from its centre.
    Rekenen near = placed(200, 200, 220, 200, 200, 300);
    near.plek(0, true);
    EXPECT_NEAR(std::hypot(near.u - 220, near.v - 200), 18, 1e-9);
}

}  // namespace
