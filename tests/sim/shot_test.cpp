#include <gtest/gtest.h>

#include <cmath>

#include "builders.h"

namespace {

TEST(Shot, ClickAtEveryBallContactAndNoneWhileSilent) {
    for (bool sound : {true, false}) {
        Rekenen rek = testpos::startPosition();
        rek.geluid = sound;
        rek.plek(46.5, true);
        rek.startpositie(1.0, 0, 0);
        int ballContacts = 0;
        int before = 0;
        biljart::speelUit(rek, [&](const Rekenen& r) {
            const int now = r.raaktrood + r.raaktgeel + r.roodraaktgeel;
            ballContacts += now - before;
            before = now;
        });
        ASSERT_GT(ballContacts, 0);
        EXPECT_EQ(rek.klikken().size(), sound ? static_cast<size_t>(ballContacts) : 0u);
        for (double v : rek.klikken()) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 1);
        }
    }
}

TEST(Shot, FirstPathSnapThenSeparationThenContact) {
    Rekenen rek = testpos::startPosition();
    rek.plek(46.5, true);
    rek.startpositie(1.0, 0, 0);
    const double redX = rek.rx, redY = rek.ry;
    // Run until the snap puts the white ball onto the ghost point.
    int steps = 0;
    while (rek.eerstepad && steps < 1000) {
        rek.stapEen();
        ++steps;
        if (!rek.eerstepad) break;
        rek.stapTwee();
    }
    ASSERT_FALSE(rek.eerstepad);
    EXPECT_EQ(rek.wx, rek.u);
    EXPECT_EQ(rek.wy, rek.v);
    EXPECT_EQ(rek.raaktrood, 0);
    rek.stapTwee();
    // Red is pushed one pixel per axis away from the white ball, which comes from the left
    // and from below.
    EXPECT_EQ(rek.rx, redX + 1);
    EXPECT_EQ(rek.ry, redY - 1);
    rek.stapEen();
    EXPECT_EQ(rek.raaktrood, 1);
}

TEST(Shot, EndsAtRestWithEverythingStill) {
    Rekenen rek = testpos::startPosition();
    rek.plek(70, false);
    rek.startpositie(0.8, 8, -12);
    testpos::playToRest(rek);
    for (double x :
         {rek.wvx, rek.wvy, rek.wvrx, rek.wvry, rek.wfx, rek.wfy, rek.rvx, rek.rvy, rek.rvrx,
          rek.rvry, rek.rfx, rek.rfy, rek.gvx, rek.gvy, rek.gvrx, rek.gvry, rek.gfx, rek.gfy})
        EXPECT_EQ(x, 0);
    for (double x : {rek.wx, rek.rx, rek.gx}) {
        EXPECT_GE(x, 46);
        EXPECT_LE(x, 720);
    }
}

}  // namespace
