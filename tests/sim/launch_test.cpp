#include <gtest/gtest.h>

#include <cmath>

#include "builders.h"

namespace {

TEST(Construction, StartsAtRestAtTheStartPosition) {
    const Rekenen rek = testpos::startPosition();
    EXPECT_EQ(rek.gx, 208.7);
    EXPECT_EQ(rek.gy, 208.7);
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_EQ(rek.wy, 254.7);
    EXPECT_EQ(rek.rx, 550.1);
    EXPECT_EQ(rek.ry, 208.7);
    for (double x : {rek.wvx, rek.wvy, rek.rvx, rek.rvy, rek.gvx, rek.gvy, rek.wvrx, rek.wvry,
                     rek.rvrx, rek.rvry, rek.gvrx, rek.gvry, rek.hr})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(rek.raaktband + rek.raaktrood + rek.raaktgeel + rek.llk, 0);
    EXPECT_FALSE(rek.roodraaktgeel);
    EXPECT_FALSE(rek.driebander);
    EXPECT_TRUE(rek.geluid);
    EXPECT_EQ(rek.lengte, 766);
    EXPECT_EQ(rek.breedte, 421);
    EXPECT_EQ(rek.dt, 0.02);
    // Fields that get their value later start at zero.
    EXPECT_EQ(rek.starthoek, 0);
    EXPECT_FALSE(rek.eerstepad);
}

TEST(Construction, StartenSetsOnlyThePositions) {
    Rekenen rek = testpos::placed(300, 300, 400, 300, 200, 200);
    rek.raaktrood = 2;
    rek.wvx = 5;
    rek.history();
    rek.starten(testpos::kStart);
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_EQ(rek.ry, 208.7);
    EXPECT_EQ(rek.raaktrood, 2);
    EXPECT_EQ(rek.wvx, 5);
    EXPECT_EQ(rek.wxt, 300);
}

struct TipLaunch {
    const char* name;
    double speed, tipX, tipY;
    double vx, vrx, fx, hr;
};

void PrintTo(const TipLaunch& c, std::ostream* os) { *os << c.name; }

class CueTipLaunch : public testing::TestWithParam<TipLaunch> {};

TEST_P(CueTipLaunch, SetsVelocitySpinAndSlip) {
    const TipLaunch& c = GetParam();
    Rekenen rek = testpos::startPosition();
    rek.starthoek = 0;
    rek.startpositie(c.speed, c.tipX, c.tipY);
    constexpr double kTol = 0.01;
    EXPECT_NEAR(rek.wvx, c.vx, kTol);
    EXPECT_NEAR(rek.wvy, 0, 1e-9);
    EXPECT_NEAR(rek.wvrx, c.vrx, kTol);
    EXPECT_NEAR(rek.wvry, 0, 1e-9);
    EXPECT_EQ(rek.wfx, c.fx);
    EXPECT_EQ(rek.wfy, 0);
    EXPECT_NEAR(rek.hr, c.hr, kTol);
    EXPECT_TRUE(rek.eerstepad);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, CueTipLaunch,
    testing::Values(TipLaunch{"centre", 1, 0, 0, 820, 0, -1, 0},
                    TipLaunch{"draw", 1, 0, 24, 574.93, -584.68, -1, 0},
                    TipLaunch{"follow", 1, 0, -28, 528.47, 626.99, 1, 0},
                    TipLaunch{"rightHalfSpeed", 0.5, 14.75, 0, 347.68, 0, -1, 27.16},
                    TipLaunch{"rightFullSpeed", 1, 14.75, 0, 695.36, 0, -1, 434.60},
                    TipLaunch{"left", 1, -14.75, 0, 695.36, 0, -1, -434.60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CueTipLaunch, LeavesPositionsCountersAndOtherBallsVelocity) {
    Rekenen rek = testpos::startPosition();
    rek.raaktrood = 1;
    rek.driebander = true;
    rek.rvy = 3;
    rek.gvx = 4;
    rek.rvx = 5;
    rek.gvy = 6;
    rek.rfx = 1;
    rek.gfy = 1;
    rek.llk = 4;
    rek.starthoek = 0.3;
    rek.startpositie(0.7, 4, -8);
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_EQ(rek.raaktrood, 1);
    EXPECT_TRUE(rek.driebander);
    EXPECT_EQ(rek.rvy, 3);
    EXPECT_EQ(rek.gvx, 4);
    EXPECT_EQ(rek.rvx, 0);
    EXPECT_EQ(rek.gvy, 0);
    EXPECT_EQ(rek.rfx, 0);
    EXPECT_EQ(rek.gfy, 0);
    EXPECT_EQ(rek.llk, 0);
    EXPECT_EQ(rek.starthoek, 0.3);
    EXPECT_NEAR(std::atan2(rek.wvy, rek.wvx), 0.3, 1e-12);
}

TEST(DragLaunch, ShootsAtTheEndPointWithoutSpin) {
    struct Case {
        double endX, endY, speed, angle, vx, vy;
    };
    constexpr Case cases[] = {
        {400, 254.7, 0.5, 0, 410, 0},         // straight to the right
        {208.7, 254.7, 0.5, 0, 410, 0},       // on the centre: to the right as well
        {208.7, 100, 1, -M_PI / 2, 0, -820},  // straight up the screen
    };
    for (const Case& c : cases) {
        Rekenen rek = testpos::startPosition();
        rek.hr = 99;  // left from an earlier shot
        rek.wvrx = 7;
        rek.losbandstartpositie(c.speed, c.endX, c.endY);
        EXPECT_NEAR(rek.starthoek, c.angle, 1e-12);
        EXPECT_NEAR(rek.wvx, c.vx, 1e-9);
        EXPECT_NEAR(rek.wvy, c.vy, 1e-9);
        EXPECT_EQ(rek.wvrx, 0);
        EXPECT_EQ(rek.wvry, 0);
        EXPECT_NEAR(rek.wfx, -std::cos(c.angle), 1e-12);
        EXPECT_NEAR(rek.wfy, -std::sin(c.angle), 1e-12);
        EXPECT_EQ(rek.hr, 0);
        EXPECT_TRUE(rek.eerstepad);
    }
}

TEST(Counters, CaramboleNeedsBothObjectBalls) {
    struct Case {
        int rood, geel;
        bool carom;
    };
    constexpr Case cases[] = {{3, 0, false}, {0, 2, false}, {1, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        Rekenen rek = testpos::startPosition();
        rek.raaktrood = c.rood;
        rek.raaktgeel = c.geel;
        EXPECT_EQ(rek.carambole(), c.carom) << c.rood << "," << c.geel;
    }
}

TEST(Counters, BeurtJudgesThenClears) {
    Rekenen rek = testpos::startPosition();
    rek.raaktrood = 1;
    rek.raaktgeel = 1;
    rek.raaktband = 4;
    rek.roodraaktgeel = true;
    rek.driebander = true;
    rek.llk = 3;
    EXPECT_FALSE(rek.beurt());
    EXPECT_EQ(rek.raaktrood + rek.raaktgeel + rek.raaktband, 0);
    EXPECT_FALSE(rek.roodraaktgeel);
    EXPECT_FALSE(rek.driebander);
    EXPECT_EQ(rek.llk, 3);
    EXPECT_TRUE(rek.beurt());  // no contact at all: a turn
}

TEST(Counters, Terugzetten2KeepsTheThreeCushionFlag) {
    Rekenen rek = testpos::startPosition();
    rek.raaktrood = rek.raaktgeel = rek.raaktband = 2;
    rek.roodraaktgeel = rek.driebander = true;
    rek.llk = 2;
    rek.hr = 5;
    rek.terugzetten2();
    EXPECT_EQ(rek.raaktrood + rek.raaktgeel + rek.raaktband, 0);
    EXPECT_FALSE(rek.roodraaktgeel);
    EXPECT_TRUE(rek.driebander);
    EXPECT_EQ(rek.llk, 2);
    EXPECT_EQ(rek.hr, 5);
}

TEST(Snapshot, TerugzettenRestoresThePositionsOnly) {
    Rekenen rek = testpos::startPosition();
    rek.history();
    rek.wx = 300;
    rek.ry = 100;
    rek.gx = 500;
    rek.wvx = 7;
    rek.terugzetten();
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_EQ(rek.ry, 208.7);
    EXPECT_EQ(rek.gx, 208.7);
    EXPECT_EQ(rek.wvx, 7);
    rek.terugzetten();
    EXPECT_EQ(rek.wx, 208.7);
}

}  // namespace
