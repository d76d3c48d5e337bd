// The corner-five system on the real table in table pixels: its numbers on the rails' diamonds,
// the start number read back from a ball and its aim line, the aim number for an arrival, the
// stroke it asks for, and where a played shot arrives, in all four corners.
#include "hoekvijf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using biljart::Punt;
using namespace biljart::hoekvijf;

constexpr Hoek kHoeken[] = {Hoek::rechtsBoven, Hoek::linksBoven, Hoek::rechtsOnder,
                            Hoek::linksOnder};

struct Getal {
    double getal;
    Punt punt;  // where it lies with the first rail at the top, the second on the right
};

TEST(CornerFive, NumbersLieOnTheDiamondsAsPlayersCountThem) {
    // Start numbers: 5 in the bottom-left corner, half less a diamond to the right, one more a
    // diamond up the left rail.
    const Getal starts[] = {{5, {38, 410.5}},   {4.5, {124.25, 410.5}}, {3, {383, 410.5}},
                            {1, {728, 410.5}},  {6, {10.5, 296.75}},    {7, {10.5, 210.5}},
                            {8, {10.5, 124.25}}};
    for (const Getal& g : starts) {
        EXPECT_EQ(startPunt(g.getal, Hoek::rechtsBoven), g.punt) << g.getal;
    }
    // Aim and arrival numbers: diamonds from the second rail's end.
    EXPECT_EQ(richtPunt(0, Hoek::rechtsBoven), (Punt{728, 10.5}));
    EXPECT_EQ(richtPunt(2, Hoek::rechtsBoven), (Punt{555.5, 10.5}));
    EXPECT_EQ(aankomstPunt(3, Hoek::rechtsBoven), (Punt{469.25, 410.5}));
    // Mirrored into the other corners.
    EXPECT_EQ(richtPunt(2, Hoek::linksBoven), (Punt{210.5, 10.5}));
    EXPECT_EQ(richtPunt(2, Hoek::rechtsOnder), (Punt{555.5, 410.5}));
    EXPECT_EQ(startPunt(7, Hoek::linksOnder), (Punt{755.5, 210.5}));
}

struct Lijn {
    double d, f;
};
// Start and aim numbers players use, from both start rails.
constexpr Lijn kLijnen[] = {{5, 2}, {5, 3}, {4.5, 2}, {4, 1}, {3.5, 1},
                            {6, 3}, {6, 4}, {7, 4},   {8, 5}, {5, 1}};

class CornerFiveLines : public testing::TestWithParam<Hoek> {};

TEST_P(CornerFiveLines, AStartNumberIsReadBackFromABallOnItsLine) {
    for (const Lijn& l : kLijnen) {
        const Punt a = startPunt(l.d, GetParam()), b = richtPunt(l.f, GetParam());
        for (const double deel : {0.1, 0.3, 0.6}) {
            const Punt bal{a.x + deel * (b.x - a.x), a.y + deel * (b.y - a.y)};
            const auto d = startgetal(bal, b, GetParam());
            ASSERT_TRUE(d) << l.d << " - " << l.f;
            EXPECT_NEAR(*d, l.d, 1e-9) << l.d << " - " << l.f << " at " << deel;
        }
    }
}

TEST_P(CornerFiveLines, TheAimNumberForAnArrivalIsTheOneWhoseLineGivesIt) {
    for (const Lijn& l : kLijnen) {
        const Punt a = startPunt(l.d, GetParam()), b = richtPunt(l.f, GetParam());
        const Punt bal{a.x + 0.3 * (b.x - a.x), a.y + 0.3 * (b.y - a.y)};
        const auto f = richtgetal(bal, l.d - l.f, GetParam());
        ASSERT_TRUE(f) << l.d << " - " << l.f;
        EXPECT_NEAR(*f, l.f, 1e-6) << l.d << " - " << l.f;
    }
}

TEST_P(CornerFiveLines, RunningSideTurnsTheBallRoundItsCorner) {
    const biljart::Tip tip = systeemTip(GetParam());
    const bool gespiegeld = GetParam() == Hoek::linksBoven || GetParam() == Hoek::rechtsOnder;
    EXPECT_EQ(tip.x, gespiegeld ? -biljart::kTipPx : biljart::kTipPx);
    EXPECT_EQ(tip.y, -biljart::kTipPx / 2) << "half a tip of follow";
}

// The real table follows the system in every corner alike (the table is symmetric), and to a
// fraction of a diamond for the pairs that arrive from 2 to 4 on the third rail (the engine's
// own check, tests/sim/echt/systeem_test.cpp): within half a diamond each, a quarter on average.
// From 8 the ball arrives about a diamond long, as players correct for (the README's table).
TEST_P(CornerFiveLines, ThePlayedShotArrivesWhereTheSystemSays) {
    constexpr Lijn kParen[] = {{5, 2}, {5, 3}, {5, 1}, {4.5, 2}, {4, 2},
                               {4, 1}, {6, 3}, {6, 4}, {7, 4},   {3.5, 1}};
    double som = 0;
    for (const Lijn& l : kParen) {
        const auto t = speel(zetOp(l.d, l.f, GetParam()), GetParam());
        const auto recht = speel(zetOp(l.d, l.f, Hoek::rechtsBoven), Hoek::rechtsBoven);
        ASSERT_TRUE(t && recht) << l.d << " - " << l.f;
        EXPECT_NEAR(*t, *recht, 1e-6) << "mirrored alike";
        EXPECT_LT(std::abs(*t - (l.d - l.f)), 0.5) << l.d << " - " << l.f << " arrives at " << *t;
        som += std::abs(*t - (l.d - l.f));
    }
    EXPECT_LT(som / std::size(kParen), 0.25);
}

std::string hoekNaam(const testing::TestParamInfo<Hoek>& info) {
    constexpr const char* kNamen[] = {"TopRight", "TopLeft", "BottomRight", "BottomLeft"};
    return kNamen[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerFiveLines, testing::ValuesIn(kHoeken), hoekNaam);

// A shot whose third cushion is not the third rail has no arrival: straight up and down.
TEST(CornerFive, AShotThatMissesTheThirdRailHasNoArrival) {
    const Opzet o = zetOp(5, 2, Hoek::rechtsBoven);
    biljart::EchteTafel tafel(o.stand);
    const Punt wit = biljart::punt(o.stand, biljart::Bal::wit);
    biljart::lanceer(tafel, biljart::Sleepschot{{wit.x, 10.5}, 1.0}, {});
    tafel.speelUit();
    EXPECT_FALSE(aankomstgetal(tafel, Hoek::rechtsBoven));
}

}  // namespace
