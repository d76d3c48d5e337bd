#include <gtest/gtest.h>

#include <cmath>

#include "builders.h"
#include "stap_delen.h"

namespace {

using testpos::placed;
using testpos::whiteMoving;

Rekenen::EventVector events(const Rekenen& rek) { return biljart::stap::voorspel(rek); }

// The step's earliest contact time, with the contacts at that time marked as the step marks
// them: 1, every other entry -1; nothing marked when no entry is a contact.
double kleinsteT(Rekenen::EventVector& ev) {
    const biljart::stap::Kleinste k = biljart::stap::kleinsteT(ev);
    if (k.contact) biljart::stap::markeer(ev, k.h);
    return k.h;
}

TEST(Step, AllAtRestPredictsNothingAndEnds) {
    Rekenen rek = testpos::startPosition();
    auto ev = events(rek);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ev[i], 1.02);
    EXPECT_EQ(kleinsteT(ev), 0.02);
    EXPECT_FALSE(biljart::stap::kleinsteT(ev).contact);
    rek.stapEen();
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_FALSE(rek.stapTwee());
}

TEST(Step, KleinsteTMarksEveryEntryEqualToTheMinimum) {
    Rekenen rek = testpos::startPosition();
    Rekenen::EventVector ev{0.02, 0.01, 1.02, 0.01, 0.5, 1.02, 1.02, 0.015, 1.02, 1.02};
    EXPECT_EQ(kleinsteT(ev), 0.01);
    EXPECT_EQ(ev, (Rekenen::EventVector{0.02, 1, -1, 1, -1, -1, -1, -1, -1, -1}));
    // An entry of exactly one full step is marked too.
    Rekenen::EventVector full{0.02, 1.02, 0.02, 1.02, 1.02, 1.02, 1.02, 1.02, 1.02, 1.02};
    EXPECT_EQ(kleinsteT(full), 0.02);
    EXPECT_EQ(full[2], 1);
}

struct CushionCase {
    const char* name;
    double x, y, vx, vy;
    double entry1, entry2;  // predicted times
    double step;
    double endX, endY;  // white ball after stapEen
};

void PrintTo(const CushionCase& c, std::ostream* os) { *os << c.name; }

class CushionPrediction : public testing::TestWithParam<CushionCase> {};

TEST_P(CushionPrediction, PredictsAndStopsAtTheLine) {
    const CushionCase& c = GetParam();
    Rekenen rek = whiteMoving(c.x, c.y, c.vx, c.vy, c.vx, c.vy);
    auto ev = events(rek);
    EXPECT_NEAR(ev[1], c.entry1, 1e-12);
    EXPECT_NEAR(ev[2], c.entry2, 1e-12);
    const bool contact = biljart::stap::kleinsteT(ev).contact;
    EXPECT_EQ(kleinsteT(ev), c.step);
    // The step answers an entry when it is a contact of that moment.
    EXPECT_EQ(contact && ev[1] > 0, c.entry1 == c.step);
    EXPECT_EQ(contact && ev[2] > 0, c.entry2 == c.step);
    Rekenen stepped = whiteMoving(c.x, c.y, c.vx, c.vy, c.vx, c.vy);
    stepped.stapEen();
    EXPECT_EQ(stepped.wx, c.endX);
    EXPECT_EQ(stepped.wy, c.endY);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CushionPrediction,
    testing::Values(CushionCase{"leftHalfStep", 52, 200, -500, 0, 0.01, 1.02, 0.01, 47, 200},
                    CushionCase{"cornerBoth", 52, 52, -500, -500, 0.01, 0.01, 0.01, 47, 47},
                    // 57 - 10 is not below 47: no contact, the full step lands on the line
                    CushionCase{"endsOnLine", 57, 200, -500, 0, 1.02, 1.02, 0.02, 47, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Step, BallOnTheLineIsAnsweredNextStepWithoutMoving) {
    Rekenen rek = whiteMoving(57, 200, -500, 0, -500, 0);
    rek.stapEen();
    rek.stapTwee();
    ASSERT_EQ(rek.wx, 47);
    auto ev = events(rek);
    EXPECT_EQ(ev[1], 0);
    rek.stapEen();
    EXPECT_EQ(rek.wx, 47);
    EXPECT_GT(rek.wvx, 0);
    EXPECT_EQ(rek.raaktband, 1);
}

TEST(Step, BallBeyondTheLineMovingOutIsAnsweredAtOnce) {
    Rekenen rek = whiteMoving(300, 375, 0, 100, 0, 100);
    auto ev = events(rek);
    EXPECT_NEAR(ev[2], -0.01, 1e-12);
    rek.stapEen();
    EXPECT_EQ(rek.wy, 375);
    EXPECT_NEAR(rek.wvy, -85, 1e-12);
    EXPECT_EQ(rek.raaktband, 1);
    rek.stapTwee();
    rek.stapEen();  // a normal full step back into the table
    EXPECT_LT(rek.wy, 375 - 85 * 0.02 + 0.1);
    EXPECT_EQ(rek.raaktband, 1);
}

TEST(Motion, SlowBallsAreNotUpdated) {
    Rekenen rek = whiteMoving(300, 200, 0.03, 0, 0.03, 0);
    rek.hr = 5;
    rek.eerstepad = true;
    biljart::stap::beweegAlle(rek, 0.01);
    EXPECT_EQ(rek.wx, 300);
    EXPECT_EQ(rek.wvx, 0.03);
    EXPECT_EQ(rek.hr, 5);
    EXPECT_TRUE(rek.eerstepad);  // a shortened step would otherwise end the first path
}

TEST(Motion, RollingBallsJitterPastZero) {
    struct Case {
        double v, moved, after;
    };
    constexpr Case cases[] = {{0.032, 0.00064, -0.277}, {0.2, 0.004, -0.109}};
    for (const Case& c : cases) {
        Rekenen rek = whiteMoving(300, 200, c.v, 0, c.v, 0);
        biljart::stap::beweegAlle(rek, 0.02);
        EXPECT_NEAR(rek.wx - 300, c.moved, 1e-12);
        EXPECT_NEAR(rek.wvx, c.after, 1e-9);
        EXPECT_EQ(rek.wvrx, rek.wvx);
    }
}

TEST(Motion, SlipTooSmallForADirectionRollsAfterOneStep) {
    // Slip above the rolling margin (0.0001 per component) and below the least slip with a
    // direction (0.01): no friction acts, and the step makes the ball roll.
    struct Case {
        double vx, vy, vrx, vry;
    };
    constexpr Case cases[] = {{100, 0, 100.0005, 0}, {100, 0, 99.991, 0}, {0, -50, 0, -50.006}};
    for (const Case& c : cases) {
        Rekenen rek = whiteMoving(300, 200, c.vx, c.vy, c.vrx, c.vry);
        rek.stapEen();
        EXPECT_EQ(rek.wvrx, rek.wvx) << c.vrx;
        EXPECT_EQ(rek.wvry, rek.wvy) << c.vry;
    }
}

TEST(Motion, CentreHitSlides116StepsThenRolls) {
    Rekenen rek = whiteMoving(300, 200, 820, 0, 0, 0);
    rek.wfx = -1;
    int sliding = 0;
    while (rek.wvrx != rek.wvx && sliding < 1000) {
        biljart::stap::beweegAlle(rek, 0.02);
        ++sliding;
    }
    EXPECT_EQ(sliding, 117);  // 116 sliding steps, rolling from the 117th
    EXPECT_NEAR(rek.wvx, 586, 1e-9);
}

TEST(Motion, SideSpinDecaysPerMovingBall) {
    struct Case {
        double hr;
        int moving;
        double after;
    };
    constexpr Case cases[] = {{10, 1, 9.0}, {10, 3, 7.0}, {0.5, 2, 0}, {-10, 1, -9.0}};
    for (const Case& c : cases) {
        Rekenen rek = placed(300, 200, 500, 200, 400, 300);
        rek.hr = c.hr;
        double* velocities[] = {&rek.wvx, &rek.rvx, &rek.gvx};
        double* rolls[] = {&rek.wvrx, &rek.rvrx, &rek.gvrx};
        for (int b = 0; b < c.moving; ++b) *velocities[b] = *rolls[b] = 50;
        rek.stapEen();
        EXPECT_NEAR(rek.hr, c.after, 1e-12) << c.hr << " with " << c.moving;
    }
}

TEST(Motion, FirstPathSnapsOntoTheGhostPoint) {
    struct Case {
        double ghostX;
        bool snaps;
    };
    constexpr Case cases[] = {{324, true}, {324.1, false}};
    for (const Case& c : cases) {
        Rekenen rek = whiteMoving(300, 300, 500, 0, 0, 0);
        rek.wfx = -1;
        rek.eerstepad = true;
        rek.u = c.ghostX;
        rek.v = 300;
        biljart::stap::beweegAlle(rek, 0.02);
        EXPECT_NEAR(rek.wvx, 498, 1e-9);
        EXPECT_EQ(rek.wx, c.snaps ? c.ghostX : 310);
        EXPECT_EQ(rek.eerstepad, !c.snaps);
    }
}

TEST(Motion, ShortenedStepEndsTheFirstPath) {
    Rekenen rek = whiteMoving(52, 200, -500, 0, -500, 0);
    rek.eerstepad = true;
    rek.u = 30;  // beyond the cushion: never reached
    rek.v = 200;
    rek.stapEen();
    EXPECT_FALSE(rek.eerstepad);
}

TEST(Separation, PushesTheObjectBallOnePixelPerAxis) {
    struct Case {
        double yellowX, afterX, afterY;
    };
    constexpr Case cases[] = {{318, 319, 301}, {319, 320, 301}};
    for (const Case& c : cases) {
        Rekenen rek = placed(300, 300, 600, 100, c.yellowX, 300);
        rek.stapTwee();
        EXPECT_EQ(rek.gx, c.afterX);
        EXPECT_EQ(rek.gy, c.afterY);
        EXPECT_EQ(rek.wx, 300);
        EXPECT_EQ(rek.wy, 300);
    }
}

TEST(Separation, BallsPlacedCloseEndMoreThan19Apart) {
    Rekenen rek = placed(300, 300, 318.5, 300, 600, 100);
    rek.stapTwee();
    EXPECT_GT(std::hypot(rek.rx - rek.wx, rek.ry - rek.wy), 19);
}

TEST(Separation, RedClampCarriesTheWhiteBall) {
    // Red at the left cushion line after a step: one pixel back in, white along.
    Rekenen rek = placed(300, 200, 47, 100, 500, 300);
    rek.stapTwee();
    EXPECT_EQ(rek.rx, 48);
    EXPECT_EQ(rek.wx, 301);

    // Placed one pixel below the bottom line: clamped to 373, white two pixels up.
    Rekenen low = placed(300, 200, 500, 375, 100, 100);
    low.stapTwee();
    EXPECT_EQ(low.ry, 373);
    EXPECT_EQ(low.wy, 198);
    EXPECT_EQ(low.gy, 100);
}

TEST(Separation, RedPushedOffYellowIntoTheCushionMovesWhiteNotYellow) {
    // Yellow just right of red, both near the left cushion: pass 3 pushes red to x <= 47.
    Rekenen rek = placed(300, 300, 48, 200, 60, 200);
    rek.stapTwee();
    EXPECT_GT(rek.rx, 47);
    EXPECT_EQ(rek.gx, 60);
    EXPECT_EQ(rek.gy, 200);
    EXPECT_GT(rek.wx, 300);
}

TEST(Rest, SumOfAbsoluteVelocitiesBelowTwoEndsTheShot) {
    struct Case {
        double wvx, wvy, rvy;
        bool goesOn;
    };
    constexpr Case cases[] = {
        {1.0, 0.9, 0, false}, {1.0, 1.0, 0, true}, {1.5, 0, 0.4, false}, {-1.0, -1.0, 0, true}};
    for (const Case& c : cases) {
        Rekenen rek = placed(300, 300, 500, 200, 100, 100);
        rek.wvx = c.wvx;
        rek.wvy = c.wvy;
        rek.rvy = c.rvy;
        rek.wvrx = rek.rfx = rek.gvry = 0.5;
        EXPECT_EQ(rek.stapTwee(), c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(rek.wvx, 0);
            EXPECT_EQ(rek.rvy, 0);
            EXPECT_EQ(rek.wvrx, 0);
            EXPECT_EQ(rek.rfx, 0);
            EXPECT_EQ(rek.gvry, 0);
        }
    }
}

TEST(BallContactTime, ApproachingBallsMeetAt18) {
    Rekenen rek = testpos::startPosition();
    // 20 apart closing at 100 px/s: 18 apart after 0.02 s.
    EXPECT_NEAR(biljart::stap::botsTijd(-20, 0, 100, 0), 0.02, 1e-12);
    // Parallel motion never meets; receding balls neither.
    EXPECT_EQ(biljart::stap::botsTijd(-20, 0, 0, 0), 1.02);
    EXPECT_EQ(biljart::stap::botsTijd(-20, 0, -100, 0), 1.02);
    // Overlapping at the start: the later root, when they part to 18 again.
    EXPECT_NEAR(biljart::stap::botsTijd(-17, 0, -100, 0), 0.01, 1e-12);
}

}  // namespace
