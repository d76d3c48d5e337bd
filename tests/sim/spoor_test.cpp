// The recorded track of a shot against the same shot stepped by hand.
#include "spoor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "builders.h"

namespace {

using biljart::Bal;
using biljart::Kussen;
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

// The cue ball's cushions as the contact response noted them, step by step.
std::vector<std::pair<long, Kussen>> railsByHand(Rekenen rek) {
    std::vector<std::pair<long, Kussen>> rails;
    long stap = 0;
    biljart::speelUit(rek, [&](const Rekenen& r) {
        ++stap;
        for (biljart::Gebeurtenis g : r.verloop().dezeStap()) {
            if (biljart::isBand(g)) rails.push_back({stap, biljart::kussenVan(g)});
        }
    });
    return rails;
}

TEST(Spoor, EachCushionOnTheRailTheCueBallTook) {
    // Into the top right corner: the right cushion, then in the next step, without moving on,
    // the top one, at the same centre.
    const Rekenen corner = launched(testpos::kStart, 13, true, 0.67, 13, 12);
    const Spoor s = biljart::neemSpoorOp(corner);
    ASSERT_GE(s.banden.size(), 2u);
    EXPECT_EQ(s.banden[1].stap, s.banden[0].stap + 1);
    EXPECT_EQ(s.banden[1].x, s.banden[0].x);
    EXPECT_EQ(s.banden[1].y, s.banden[0].y);
    EXPECT_EQ(s.banden[0].kussen, Kussen::Rechts);
    EXPECT_EQ(s.banden[1].kussen, Kussen::Boven);

    for (const Rekenen& rek : {corner, launched(testpos::kStart, 46.5, true, 1.0),
                               launched({411, 137, 378, 287, 172, 347}, 11, true, 0.49)}) {
        std::vector<std::pair<long, Kussen>> rails;
        for (const auto& b : biljart::neemSpoorOp(rek).banden) rails.push_back({b.stap, b.kussen});
        EXPECT_EQ(rails, railsByHand(rek));
    }
}

TEST(Spoor, APushThatCountsIsMarkedAsAContact) {
    using Contact = std::tuple<long, Bal, Bal>;
    constexpr Bal W = Bal::wit, R = Bal::rood, G = Bal::geel;
    struct Case {
        const char* name;
        Rekenen rek;
        std::vector<Contact> contacts;
        long secondBall;
    };
    const Case cases[] = {
        // Red twice, then yellow driven along from step 209 on: the second ball.
        {"whitePushesYellow",
         launched({560, 320, 470, 150, 560, 80}, 12, true, 0.931, 22, -4),
         {{10, W, R}, {18, W, R}, {209, W, G}},
         209},
        // The push after the first path's snap belongs to the contact in the next step.
        {"pushAfterTheSnap",
         launched(testpos::kStart, 46.5, true, 1.0),
         {{20, W, R}, {213, W, R}},
         0},
        {"yellowPushesRed",
         launched({652.87171807043273, 218.64073666029893, 703.73880903658062, 340.62312410439506,
                   679.04413505651462, 237.47231853969026},
                  81.794423620772506, true, 0.43598990017490225, -22.088538164479274,
                  18.762444002459084),
         {{24, W, R}, {32, R, G}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Spoor s = biljart::neemSpoorOp(c.rek);
        std::vector<Contact> contacts;
        for (const auto& b : s.balContacten) {
            contacts.push_back({b.stap, b.a, b.b});
            // Where the two balls touched: about a radius from each centre.
            const Stand& at = s.standen[b.stap - 1];
            for (Bal k : {b.a, b.b}) {
                const biljart::Punt p = biljart::punt(at, k);
                EXPECT_NEAR(std::hypot(b.x - p.x, b.y - p.y), 9, 1.5);
            }
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(s.tweedeBalStap, c.secondBall);
        Rekenen played = c.rek;
        biljart::speelUit(played);
        EXPECT_EQ(s.carambole, played.carambole());
        EXPECT_EQ(s.driebander, played.driebander);
    }
}

}  // namespace
