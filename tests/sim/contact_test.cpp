#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "builders.h"

namespace {

using testpos::placed;

Rekenen::EventVector only(int entry) {
    Rekenen::EventVector ev{};
    ev.fill(-1);
    ev[0] = 0.02;
    ev[entry] = 1;
    return ev;
}

TEST(Cushion, ShortCushionReversesAndDampsAfterLongOnes) {
    struct Case {
        int llk;
        double vx, vrx;
    };
    const Case cases[] = {{0, -255, 120}, {1, -255, 120}, {2, -255 / 1.49, 120 / 1.49}};
    for (const Case& c : cases) {
        Rekenen rek = testpos::whiteMoving(719, 200, 300, 0, 300, 0);
        rek.llk = c.llk;
        rek.snelheidVerandering(only(1));
        EXPECT_NEAR(rek.wvx, c.vx, 1e-9) << "llk " << c.llk;
        EXPECT_NEAR(rek.wvrx, c.vrx, 1e-9);
        EXPECT_EQ(rek.wvy, 0);
        EXPECT_EQ(rek.raaktband, 1);
        EXPECT_EQ(rek.llk, 0);
        EXPECT_EQ(rek.wfx, 1);
        EXPECT_EQ(rek.wfy, 0);
    }
}

TEST(Cushion, LongCushionKicksSideSpinAlongIt) {
    Rekenen rek = testpos::whiteMoving(300, 47, 0, -300, 0, -300);
    rek.hr = 50;
    rek.snelheidVerandering(only(2));
    EXPECT_NEAR(rek.wvx, 22.3607, 1e-4);
    EXPECT_NEAR(rek.wvy, 255, 1e-9);
    EXPECT_NEAR(rek.wvry, -120, 1e-9);
    EXPECT_EQ(rek.wfx, 0);  // from the velocity before the kick
    EXPECT_EQ(rek.wfy, -1);
    EXPECT_NEAR(rek.hr, 35.3553, 1e-4);
    EXPECT_EQ(rek.llk, 1);
    EXPECT_EQ(rek.raaktband, 1);
}

TEST(Cushion, KickDirectionAtEachCushion) {
    // Positive side spin throws the rebound a quarter turn clockwise from the cushion's
    // outward direction.
    struct Case {
        int entry;
        double x, y;
        double kickX, kickY;
    };
    const double k = 10 / 2.2360679775;
    const Case cases[] = {{1, 47, 200, 0, -k},    // left: up
                          {1, 719, 200, 0, k},    // right: down
                          {2, 300, 47, k, 0},     // top: right
                          {2, 300, 374, -k, 0}};  // bottom: left
    for (const Case& c : cases) {
        Rekenen rek = testpos::whiteMoving(c.x, c.y, 0, 0, 0, 0);
        rek.hr = 10;
        rek.snelheidVerandering(only(c.entry));
        EXPECT_NEAR(rek.wvx, c.kickX, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(rek.wvy, c.kickY, 1e-12) << c.x << "," << c.y;
    }
}

TEST(Cushion, NotesTheRailItTook) {
    using biljart::Gebeurtenis;
    struct Case {
        int entry;
        double x, y;
        Gebeurtenis rail;
    };
    const Case cases[] = {{1, 47, 200, Gebeurtenis::BandLinks},
                          {1, 719, 200, Gebeurtenis::BandRechts},
                          {2, 300, 47, Gebeurtenis::BandBoven},
                          {2, 300, 374, Gebeurtenis::BandOnder}};
    for (const Case& c : cases) {
        Rekenen rek = testpos::whiteMoving(c.x, c.y, 0, 0, 0, 0);
        rek.stapEen();  // a step at rest: nothing happens, and the course notes nothing
        EXPECT_TRUE(rek.verloop().dezeStap().empty());
        rek.snelheidVerandering(only(c.entry));
        const auto noted = rek.verloop().dezeStap();
        ASSERT_EQ(noted.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(noted[0], c.rail) << c.x << "," << c.y;
    }
}

TEST(Cushion, ObjectBallsReboundUncounted) {
    Rekenen rek = placed(300, 300, 47, 200, 500, 374);
    rek.rvx = -200;
    rek.rvrx = -200;
    rek.gvy = 100;
    rek.snelheidVerandering(only(3));
    rek.snelheidVerandering(only(6));
    EXPECT_NEAR(rek.rvx, 170, 1e-12);
    EXPECT_NEAR(rek.rvrx, -80, 1e-12);
    EXPECT_EQ(rek.rfx, -1);
    EXPECT_NEAR(rek.gvy, -85, 1e-12);
    EXPECT_EQ(rek.gfy, 1);
    EXPECT_EQ(rek.raaktband, 0);
}

struct Exchange {
    const char* name;
    double rx, ry, wvx;
    double wAfterX, wAfterY, rAfterX, rAfterY;
    double volume;
};

void PrintTo(const Exchange& c, std::ostream* os) { *os << c.name; }

class BallExchange : public testing::TestWithParam<Exchange> {};

TEST_P(BallExchange, SwapsAlongTheLineOfCentresAndClicks) {
    const Exchange& c = GetParam();
    Rekenen rek = placed(200, 200, c.rx, c.ry, 600, 100);
    rek.wvx = rek.wvrx = c.wvx;
    rek.snelheidVerandering(only(7));
    // The red centre is given to four decimals, so the directions are good to about 1e-3.
    constexpr double kTol = 1e-3;
    EXPECT_NEAR(rek.wvx, c.wAfterX, kTol);
    EXPECT_NEAR(rek.wvy, c.wAfterY, kTol);
    EXPECT_NEAR(rek.rvx, c.rAfterX, kTol);
    EXPECT_NEAR(rek.rvy, c.rAfterY, kTol);
    EXPECT_EQ(rek.wvrx, c.wvx);  // roll velocities untouched
    EXPECT_EQ(rek.raaktrood, 1);
    ASSERT_EQ(rek.klikken().size(), 1u);
    EXPECT_NEAR(rek.klikken()[0], c.volume, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Contacts, BallExchange,
                         testing::Values(Exchange{"headOn", 218, 200, 400, 0, 0, 400, 0, 0.5128},
                                         Exchange{"sixtyDegrees", 209, 215.5885, 300, 225,
                                                  -129.9038, 75, 129.9038, 0.1923},
                                         Exchange{"hard", 218, 200, 900, 0, 0, 900, 0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BallContact, HeadOnSlipDirections) {
    Rekenen rek = placed(200, 200, 218, 200, 600, 100);
    rek.wvx = rek.wvrx = 400;
    rek.snelheidVerandering(only(7));
    EXPECT_EQ(rek.wfx, 1);
    EXPECT_EQ(rek.rfx, -1);
}

TEST(BallContact, EqualAndOppositeSwapWithSilentClick) {
    Rekenen rek = placed(200, 200, 218, 200, 600, 100);
    rek.wvx = 300;
    rek.rvx = -300;
    rek.snelheidVerandering(only(7));
    EXPECT_NEAR(rek.wvx, -300, 1e-12);
    EXPECT_NEAR(rek.rvx, 300, 1e-12);
    ASSERT_EQ(rek.klikken().size(), 1u);
    EXPECT_EQ(rek.klikken()[0], 0);
}

TEST(BallContact, YellowRedTouchLeavesWhiteAlone) {
    Rekenen rek = placed(500, 300, 218, 200, 200, 200);
    rek.gvx = rek.gvrx = rek.rvx = rek.rvrx = 100;
    rek.wfx = 0.6;
    rek.wfy = 0.8;
    rek.snelheidVerandering(only(9));
    EXPECT_EQ(rek.gvx, 100);
    EXPECT_EQ(rek.rvx, 100);
    EXPECT_TRUE(rek.roodraaktgeel);
    EXPECT_EQ(rek.rfx, 0);
    EXPECT_EQ(rek.gfx, 0);
    EXPECT_EQ(rek.wfx, 0.6);
    EXPECT_EQ(rek.wfy, 0.8);
}

TEST(BallContact, SlipOfExactlyOneHundredthHasNoDirection) {
    // A contact that changes no velocity: white at rest with a slip of exactly 0.01.
    Rekenen rek = placed(200, 200, 218, 200, 600, 100);
    rek.wvrx = 0.01;
    rek.wfx = 1;
    rek.snelheidVerandering(only(7));
    EXPECT_EQ(rek.wfx, 0);
    EXPECT_EQ(rek.wfy, 0);
}

TEST(BallContact, NoClickWhileSoundIsOff) {
    Rekenen rek = placed(200, 200, 218, 200, 600, 100);
    rek.geluid = false;
    rek.wvx = 400;
    rek.snelheidVerandering(only(7));
    EXPECT_TRUE(rek.klikken().empty());
    EXPECT_EQ(rek.rvx, 400);
}

// The white ball's contacts in order; 'c' a cushion, 'r' red, 'y' yellow, 'x' yellow-red.
struct Sequence {
    const char* contacts;
    bool point;
};

void PrintTo(const Sequence& c, std::ostream* os) { *os << c.contacts; }

class ThreeCushionRule : public testing::TestWithParam<Sequence> {};

TEST_P(ThreeCushionRule, DecidesAtTheSecondObjectBall) {
    Rekenen rek = placed(300, 200, 318, 200, 282, 200);
    for (const char* p = GetParam().contacts; *p; ++p) {
        switch (*p) {
            case 'c':
                rek.snelheidVerandering(only(2));
                break;
            case 'r':
                rek.snelheidVerandering(only(7));
                break;
            case 'y':
                rek.snelheidVerandering(only(8));
                break;
            case 'x':
                rek.snelheidVerandering(only(9));
                break;
        }
    }
    EXPECT_EQ(rek.driebander, GetParam().point) << GetParam().contacts;
}

INSTANTIATE_TEST_SUITE_P(Sequences, ThreeCushionRule,
                         testing::Values(Sequence{"ycccr", true}, Sequence{"cccyr", true},
                                         Sequence{"cyccr", true}, Sequence{"yccr", false},
                                         Sequence{"ycccyr", false}, Sequence{"yxcccr", false},
                                         Sequence{"ycccxr", false}, Sequence{"ycccrx", true},
                                         Sequence{"ycccrr", true}, Sequence{"rcccy", true},
                                         Sequence{"ccccr", false}));

TEST(BallContact, NotesEachContactWithTheCountersBeforeIt) {
    using biljart::Gebeurtenis;
    Rekenen rek = placed(300, 200, 318, 200, 282, 200);
    rek.stapEen();
    Rekenen::EventVector ev = only(2);
    ev[7] = ev[8] = ev[9] = 1;
    rek.snelheidVerandering(ev);
    const auto noted = rek.verloop().dezeStap();
    EXPECT_EQ(std::vector<Gebeurtenis>(noted.begin(), noted.end()),
              (std::vector<Gebeurtenis>{Gebeurtenis::BandBoven, Gebeurtenis::WitRood,
                                        Gebeurtenis::WitGeel, Gebeurtenis::RoodGeel}));
    EXPECT_EQ(rek.verloop().eersteStap(Gebeurtenis::WitGeel), 1);
    EXPECT_EQ(rek.verloop().eersteStap(Gebeurtenis::WitDuwtGeel), 0);
}

TEST(ThreeCushionRule, RedAndYellowInOneStepCountRedFirst) {
    Rekenen rek = placed(300, 200, 318, 200, 282, 200);
    rek.raaktband = 3;
    Rekenen::EventVector ev{};
    ev.fill(-1);
    ev[0] = 0.02;
    ev[7] = ev[8] = 1;
    rek.snelheidVerandering(ev);
    EXPECT_TRUE(rek.driebander);
    EXPECT_EQ(rek.raaktrood, 1);
    EXPECT_EQ(rek.raaktgeel, 1);
    EXPECT_EQ(rek.klikken().size(), 2u);
}

}  // namespace
