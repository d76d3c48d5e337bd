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

struct Reach {
    const char* name;
    double p, q;
    int kind;
    double miss;
};

void PrintTo(const Reach& c, std::ostream* os) { *os << c.name; }

class ReachTest : public testing::TestWithParam<Reach> {};

TEST_P(ReachTest, YellowAlone) {
    const Reach& c = GetParam();
    Rekenen rek = placed(200, 200, 700, 60, 300, 200);
    rek.wg = 100;
    rek.wr = 1000;
    const auto [kind, miss] = rek.binnenschootsbereik(c.p, c.q);
    EXPECT_EQ(kind, c.kind);
    EXPECT_NEAR(miss, c.miss, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(DragPoints, ReachTest,
                         testing::Values(Reach{"centre", 250, 200, 1, 0},
                                         Reach{"below", 250, 205, 1, 9.9627},
                                         Reach{"above", 250, 195, 1, -9.9627},
                                         Reach{"away", 200, 260, 0, 0},
                                         Reach{"onWhite", 200, 200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reach, NearerStoredDistanceWinsAndRedWinsTies) {
    Rekenen rek = placed(200, 200, 400, 205, 300, 200);
    rek.wg = 100;
    rek.wr = 200.0625;
    EXPECT_EQ(rek.binnenschootsbereik(250, 200).first, 1);
    Rekenen tie = placed(200, 200, 350, 205, 350, 195);
    tie.wg = tie.wr = 150;
    EXPECT_EQ(tie.binnenschootsbereik(250, 200).first, 2);
}

TEST(Reach, ExactlyEighteenIsOutOfReach) {
    // Reach point at (300, 200) and the yellow centre 18 straight below it.
    Rekenen rek = placed(200, 200, 700, 60, 300, 218);
    rek.wg = 100;
    rek.wr = 1000;
    EXPECT_EQ(rek.binnenschootsbereik(250, 200).first, 0);
}

TEST(Reach, UsesTheStoredDistanceUntilRefreshed) {
    Rekenen rek = placed(200, 200, 700, 60, 300, 200);
    rek.wg = 100;
    rek.gx = 350;  // moved by hand
    EXPECT_EQ(rek.binnenschootsbereik(250, 200).first, 0);
    rek.wgwrafstand();
    EXPECT_EQ(rek.wg, 150);
    EXPECT_EQ(rek.binnenschootsbereik(250, 200), (std::pair<int, double>{1, 0}));
}

TEST(Reach, DragMissAndAimPositionShareOneScale) {
    // Dragging 9.9627 right of yellow and aiming at 46.5 + 2.30555 * 9.9627 give the same
    // lateral offset to within 0.0003 %.
    const double h = 0.43373494 * (46.5 + 2.30555 * 9.9627) - 20.168674699;
    EXPECT_NEAR(h, 9.9627, 9.9627 * 3e-6);
}

}  // namespace
