// The recorded track of a shot against the same shot stepped by hand.
#include "spoor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "builders.h"

namespace {

using biljart::Bal;
using biljart::Spoor;
using biljart::Stand;

Rekenen launched(const Rekenen::Startvector& pos, double aim, bool red, double speed,
                 double tipX = 0, double tipY = 0) {
    Rekenen rek(pos);
    rek.plek(aim, red);
    rek.startpositie(speed, tipX, tipY);
    return rek;
}

// The shot stepped by hand, noting the cue ball's cushion count when it first has touched both
// object balls, and the step at which red first meets yellow.
struct ByHand {
    std::vector<Stand> standen;
    int cushionsAtSecondBall = -1;
    long secondBallStep = 0;
    long redYellowStep = 0;
};

ByHand byHand(Rekenen rek) {
    ByHand h;
    biljart::speelUit(rek, [&](const Rekenen& r) {
        h.standen.push_back(biljart::standVan(r));
        if (h.cushionsAtSecondBall < 0 && r.raaktrood > 0 && r.raaktgeel > 0) {
            h.cushionsAtSecondBall = r.raaktband;
            h.secondBallStep = static_cast<long>(h.standen.size());
        }
        if (h.redYellowStep == 0 && r.roodraaktgeel) {
            h.redYellowStep = static_cast<long>(h.standen.size());
        }
    });
    return h;
}

int count(const Spoor& s, Bal a, Bal b) {
    int n = 0;
    for (const auto& c : s.balContacten) n += c.a == a && c.b == b;
    return n;
}

TEST(Spoor, PathsAreTheStepsOfTheShotItself) {
    const Rekenen rek = launched(testpos::kStart, 46.5, true, 1.0);
    const Spoor s = biljart::neemSpoorOp(rek);
    // The object it was taken from has not moved, and nothing was heard through it.
    EXPECT_EQ(rek.wx, 208.7);
    EXPECT_NE(rek.wvx, 0);
    EXPECT_TRUE(rek.klikken().empty());
    EXPECT_EQ(s.begin, biljart::standVan(rek));
    EXPECT_EQ(s.standen, byHand(rek).standen);
    EXPECT_EQ(s.standen.size(), 568u);
}

TEST(Spoor, BallContactsCushionsAndTheSecondBall) {
    struct Case {
        const char* name;
        Rekenen rek;
        int whiteRed, whiteYellow, redYellow;
        bool point;
    };
    const Case cases[] = {
        {"startMissesYellow", launched(testpos::kStart, 46.5, true, 1.0), 2, 0, 0, false},
        {"threeCushion", launched({411, 137, 378, 287, 172, 347}, 11, true, 0.49), 1, 1, 0, true},
        {"redIntoYellow", launched({400, 200, 200, 200, 300, 200}, 46.5, true, 0.6), 1, 0, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Spoor s = biljart::neemSpoorOp(c.rek);
        Rekenen played = c.rek;
        biljart::speelUit(played);
        EXPECT_EQ(count(s, Bal::wit, Bal::rood), c.whiteRed);
        EXPECT_EQ(count(s, Bal::wit, Bal::geel), c.whiteYellow);
        EXPECT_EQ(count(s, Bal::rood, Bal::geel), c.redYellow);
        EXPECT_EQ(static_cast<int>(s.banden.size()), played.raaktband);
        EXPECT_EQ(s.driebander, c.point);
        EXPECT_EQ(s.carambole, played.carambole());

        const ByHand h = byHand(c.rek);
        if (h.cushionsAtSecondBall >= 0) {
            EXPECT_EQ(s.tweedeBalStap, h.secondBallStep);
            EXPECT_EQ(s.geteldeBanden(), h.cushionsAtSecondBall);
        } else {
            EXPECT_EQ(s.tweedeBalStap, 0);
            EXPECT_EQ(s.geteldeBanden(), played.raaktband);
        }
        for (const auto& contact : s.balContacten) {
            // Where the two balls touched: about a radius from each centre.
            const Stand& at = s.standen[contact.stap - 1];
            const auto centre = [&at](Bal k) {
                return std::pair{at[2 * static_cast<int>(k)], at[2 * static_cast<int>(k) + 1]};
            };
            for (Bal k : {contact.a, contact.b}) {
                const auto [x, y] = centre(k);
                EXPECT_NEAR(std::hypot(contact.x - x, contact.y - y), 9, 1.5);
            }
            if (contact.a == Bal::rood) {
                EXPECT_EQ(contact.stap, h.redYellowStep);
            }
        }
        for (const auto& band : s.banden) {
            EXPECT_EQ(band.x, biljart::punt(s.standen[band.stap - 1], Bal::wit).x);
            EXPECT_EQ(band.y, biljart::punt(s.standen[band.stap - 1], Bal::wit).y);
        }
    }
}

}  // namespace
