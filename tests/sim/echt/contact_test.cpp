// Contacts the event loop must not get wrong: a pass that only grazes, balls frozen together or
// against a cushion, and events that fall at the same moment.
#include <gtest/gtest.h>

#include <cmath>

#include "tafel.h"

namespace {

using namespace echttest;
using echt::Rail;

int aantal(const Simulatie& sim, Soort soort) {
    int n = 0;
    for (const Gebeurtenis& g : sim.gebeurtenissen()) n += g.soort == soort;
    return n;
}

struct Scheren {
    const char* naam;
    double afstand;  // m, the centres' distance at the closest approach, less 2R
    bool raakt;
};

void PrintTo(const Scheren& s, std::ostream* os) { *os << s.naam; }

class Grazing : public testing::TestWithParam<Scheren> {};

// White passes red on a straight line (a centre hit slides straight): the solver must see a
// contact that closes the gap by a nanometre, and none that misses by one.
TEST_P(Grazing, ContactOnlyWhereTheBallsOverlap) {
    const Scheren& c = GetParam();
    Simulatie sim = witEnRood({0.5, 0.7}, {1.2, 0.7 + 2 * kR + c.afstand});
    sim.stoot(stoot(0, 2.0));
    sim.speelUit();
    EXPECT_EQ(aantal(sim, Soort::bal) > 0, c.raakt);
}

INSTANTIATE_TEST_SUITE_P(RealContacts, Grazing,
                         testing::Values(Scheren{"overlapByANanometre", -1e-9, true},
                                         Scheren{"overlapByAMicrometre", -1e-6, true},
                                         Scheren{"missByANanometre", 1e-9, false},
                                         Scheren{"missByAMillimetre", 1e-3, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(RealContacts, FrozenPairPassesTheBlowOnThroughTheMiddleBall) {
    // Red and yellow touch on white's line; white arrives sliding without spin (a stun). The
    // blow goes through red into yellow at the same moment, and yellow leaves with
    // ((1 + e) / 2)² of white's speed, as two impacts in a row give it.
    Simulatie sim = witEnRood({1.0, 0.7}, {1.2, 0.7}, {1.2 + 2 * kR, 0.7});
    sim.stoot(stoot(0, 1.5));
    sim.speelUit();
    const auto g = sim.gebeurtenissen();
    std::vector<Gebeurtenis> ballen;
    for (const Gebeurtenis& e : g) {
        if (e.soort == Soort::bal) ballen.push_back(e);
    }
    ASSERT_GE(ballen.size(), 2u);
    EXPECT_EQ(ballen[0].bal, 1);
    EXPECT_EQ(ballen[0].ander, 2);
    EXPECT_EQ(ballen[1].t, ballen[0].t);
    EXPECT_EQ(ballen[1].bal, 0);
    EXPECT_EQ(ballen[1].ander, 2);
    const double v = ballen[0].stootsnelheid;
    const double e = echt::kBalRestitutie;
    // Every impact that follows at that moment adds little: within 2 %.
    const Gebeurtenis& na = ballen.back();
    EXPECT_NEAR(snelheid(na.na[0]), (1 + e) * (1 + e) / 4 * v, 0.02 * v);
    EXPECT_LT(snelheid(na.na[2]), 0.05 * v);
    EXPECT_LT(snelheid(na.na[1]), 0.05 * v);
}

TEST(RealContacts, BallFrozenToACushionReboundsAtOnce) {
    // Red rests against the right cushion; white drives it straight in. Red meets the cushion
    // at the moment it is struck and comes back; no centre ever passes the contact line.
    const double rand = echt::kLengte - echt::kRandAfstand;
    Simulatie sim = witEnRood({rand - 0.5, 0.7}, {rand, 0.7});
    sim.stoot(stoot(0, 2.0));
    sim.speelUit();
    const auto bal = eerste(sim, Soort::bal, 2);
    const auto band = eerste(sim, Soort::band, 2);
    ASSERT_TRUE(bal && band);
    EXPECT_EQ(band->t, bal->t);
    EXPECT_EQ(band->rail, Rail::rechts);
    EXPECT_LT(band->na[2].vel.x, 0);
    for (const Gebeurtenis& g : sim.gebeurtenissen()) {
        for (const echt::Bal& b : g.na) EXPECT_LE(b.pos.x, rand + 1e-12);
    }
}

TEST(RealContacts, TwoBallsStruckAtOnceAreBothAnsweredAtThatMoment) {
    // Red and yellow lie mirrored about white's line, each 1.2 R off it: white meets both at
    // one moment (to rounding: the two offsets are not exact mirror images in binary). Both
    // contacts are answered there, in the balls' order, and each object ball leaves along its
    // line of centres, away from white's line.
    const double y = 0.7;
    Simulatie sim = witEnRood({0.6, y}, {1.2, y + 1.2 * kR}, {1.2, y - 1.2 * kR});
    sim.stoot(stoot(0, 2.0));
    std::vector<Gebeurtenis> ballen;
    while (ballen.size() < 2 && sim.volgende()) {
        const Gebeurtenis& g = sim.gebeurtenissen().back();
        if (g.soort == Soort::bal) ballen.push_back(g);
    }
    ASSERT_EQ(ballen.size(), 2u);
    EXPECT_NEAR(ballen[0].t, ballen[1].t, 1e-12);
    EXPECT_EQ(ballen[0].bal, 0);  // yellow first: pairs go in the balls' order
    EXPECT_EQ(ballen[1].ander, 2);
    const echt::Ballen& na = ballen[1].na;
    EXPECT_LT(na[0].vel.y, 0);
    EXPECT_GT(na[2].vel.y, 0);
    EXPECT_GT(na[0].vel.x, 0);
    EXPECT_GT(na[2].vel.x, 0);
}

TEST(RealContacts, BallIntoTheCornerMeetsBothCushionsAtOnce) {
    // Straight into the bottom-left corner at 45 degrees: both cushions at one moment, acting
    // together, so the ball comes back out of the corner on the line it came in on.
    const double d = echt::kRandAfstand;
    Simulatie sim = witEnRood({d + 0.5, echt::kBreedte - d - 0.5}, kHoekRechtsBoven);
    sim.stoot(stoot(135, 2.0));
    sim.speelUit();
    const auto eersteBand = eerste(sim, Soort::band, 1);
    ASSERT_TRUE(eersteBand);
    std::size_t i = 0;
    while (sim.gebeurtenissen()[i].t != eersteBand->t) ++i;
    const Gebeurtenis& tweede = sim.gebeurtenissen()[i + 1];
    EXPECT_EQ(tweede.soort, Soort::band);
    EXPECT_EQ(tweede.t, eersteBand->t);
    EXPECT_NE(tweede.rail, eersteBand->rail);
    const echt::Bal& uit = tweede.na[1];
    // The two velocity components come from mirror-image sums: equal to rounding.
    EXPECT_NEAR(uit.vel.x, -uit.vel.y, 1e-12);
    EXPECT_GT(uit.vel.x, 0);
}

}  // namespace
