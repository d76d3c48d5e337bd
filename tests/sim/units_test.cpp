// The player's units: the hit as a ball fraction, the tip as clock and tips, the speed scale,
// diamond readings of cushion contacts and the pattern of a played shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advisors/zoeken.h"
#include "builders.h"
#include "diamanten.h"
#include "patroon.h"
#include "spoor.h"
#include "stootmaat.h"

namespace {

using biljart::Bal;
using biljart::Kussen;
using biljart::Punt;
using biljart::Zijde;

// The cue ball at (100, 200) shoots along +x; the object ball's centre lies `naast` px below
// the line (to the right as seen along it) 150 px on.
struct RaakGeval {
    const char* naam;
    double naast;  // px
    double fractie;
    Zijde zijde;
    const char* tekst;
};

constexpr RaakGeval kRaakGevallen[] = {
    {"vol", 0, 1, Zijde::midden, "vol"},
    // The ghost ball's centre half a ball (a radius) off the object ball's centre line.
    {"half links", 9, 0.5, Zijde::links, "½ bal links"},
    {"half rechts", -9, 0.5, Zijde::rechts, "½ bal rechts"},
    {"driekwart rechts", -4.5, 0.75, Zijde::rechts, "¾ bal rechts"},
    {"kwart links", 13.5, 0.25, Zijde::links, "¼ bal links"},
    // To the eighth between thin and full: ⅛, ⅜, ⅝ and ⅞ apart from the quarters.
    {"achtste links", 15.75, 0.125, Zijde::links, "⅛ bal links"},
    {"drie achtste rechts", -11.25, 0.375, Zijde::rechts, "⅜ bal rechts"},
    {"vijf achtste links", 6.75, 0.625, Zijde::links, "⅝ bal links"},
    {"bijna vol rechts", -2.88, 0.84, Zijde::rechts, "⅞ bal rechts"},
    // The thinnest aim: the ghost ball's centre a whole ball off.
    {"dunst links", 18, 0, Zijde::links, "mis"},
    {"dun rechts", -17, 1.0 / 18, Zijde::rechts, "dun rechts"},
    {"ernaast", 30, -2.0 / 3, Zijde::links, "mis"},
};

TEST(Raak, FractionAndSideFromTheLine) {
    for (const RaakGeval& g : kRaakGevallen) {
        SCOPED_TRACE(g.naam);
        const biljart::Raak r = biljart::raakVan({100, 200}, 3, 0, {250, 200 + g.naast});
        EXPECT_NEAR(r.fractie, g.fractie, 1e-12);
        EXPECT_EQ(r.zijde, g.zijde);
        EXPECT_EQ(biljart::raakTekst(r), g.tekst);
    }
}

// The same line turned: the side is the player's, whichever way he faces on the table.
TEST(Raak, SideDoesNotDependOnTheDirection) {
    // Shooting up the table (−y), an object ball to the right on screen (+x) is right of the line.
    EXPECT_EQ(biljart::raakVan({200, 300}, 0, -1, {209, 150}).zijde, Zijde::links);
    EXPECT_EQ(biljart::raakVan({200, 300}, 0, -1, {191, 150}).zijde, Zijde::rechts);
    // Shooting left (−x), right of the line is up the screen.
    EXPECT_EQ(biljart::raakVan({600, 200}, -1, 0, {450, 191}).zijde, Zijde::links);
}

// The panel's aim: the start aim is a full ball, and aims either side of it take red on
// opposite sides, thinner the further they go.
TEST(Raak, TheSliderAimsOnTheSimulation) {
    double vorige = 1;
    for (double richt : {46.5, 40.0, 30.0, 20.0, 10.0}) {
        Rekenen rek = testpos::startPosition();
        const biljart::Slag slag = testpos::slag(richt, true, 0.5, 0, 0);
        rek.plek(slag.richtpunt, true);
        const biljart::Stootmaat m = biljart::stootmaatVan(rek, slag);
        ASSERT_TRUE(m.raak.has_value());
        if (richt == 46.5) {
            EXPECT_NEAR(m.raak->fractie, 1, 1e-6);
        } else {
            EXPECT_LT(m.raak->fractie, vorige) << richt;
            EXPECT_EQ(m.raak->zijde, Zijde::links) << richt;
        }
        vorige = m.raak->fractie;
        Rekenen spiegel = testpos::startPosition();
        spiegel.plek(2 * 46.5 - richt, true);
        const biljart::Stootmaat s =
            biljart::stootmaatVan(spiegel, testpos::slag(2 * 46.5 - richt, true, 0.5, 0, 0));
        EXPECT_NEAR(s.raak->fractie, m.raak->fractie, 1e-6) << richt;
    }
}

struct TipGeval {
    const char* naam;
    double x, y;  // tips, right and down
    int klok;
    double tips;
    const char* tekst;
};

constexpr TipGeval kTipGevallen[] = {
    {"midden", 0, 0, 0, 0, "midden"},
    {"bijna midden", 0.1, 0, 0, 0, "midden"},
    {"hoog", 0, -1, 12, 1, "12 uur, 1 tip"},
    {"rechts", 1.5, 0, 3, 1.5, "3 uur, 1½ tip"},
    {"laag", 0, 2, 6, 2, "6 uur, 2 tip"},
    {"links", -0.5, 0, 9, 0.5, "9 uur, ½ tip"},
    // Right and up at 60 degrees from 12 o'clock: two o'clock.
    {"rechtsboven", 0.8660254, -0.5, 2, 1, "2 uur, 1 tip"},
    {"linksonder", -1.2990381, 0.75, 8, 1.5, "8 uur, 1½ tip"},
};

TEST(Tip, ClockAndTips) {
    for (const TipGeval& g : kTipGevallen) {
        SCOPED_TRACE(g.naam);
        const biljart::Tipmaat t =
            biljart::tipmaatVan({g.x * biljart::kTipPx, g.y * biljart::kTipPx});
        EXPECT_EQ(t.klok, g.klok);
        EXPECT_DOUBLE_EQ(t.tips, g.tips);
        EXPECT_EQ(biljart::tipTekst(t), g.tekst);
    }
}

TEST(Tip, TheBallsEdgeIsTwoAndAHalfTips) {
    // The cue-ball picture's edge: a match ball is 61.5 mm, a tip 12 mm.
    const biljart::Tipmaat rand = biljart::tipmaatVan({biljart::kTipBalStraal, 0});
    EXPECT_EQ(rand.klok, 3);
    EXPECT_DOUBLE_EQ(rand.tips, 2.5);
}

TEST(Kracht, TenthsOfFullSpeed) {
    constexpr struct {
        double vaart;
        int kracht;
    } kGevallen[] = {{0.01, 1}, {0.1, 1}, {0.24, 2}, {0.5, 5}, {0.74, 7}, {1, 10}, {1.3, 13}};
    for (const auto& g : kGevallen) EXPECT_EQ(biljart::krachtVan(g.vaart), g.kracht) << g.vaart;
}

TEST(StootTekst, TheWholeLine) {
    const biljart::Stootmaat m{biljart::Raak{0.5, Zijde::links}, Bal::rood,
                               biljart::Tipmaat{2, 1.5}, 7};
    EXPECT_EQ(biljart::stootTekst(m), "½ bal links · 2 uur, 1½ tip · kracht 7");
}

struct DiamantGeval {
    Kussen kussen;
    Punt centrum;  // the ball's centre touching the cushion
    double diamant;
};

// At each rail's ends (a ball in the corner touches it a ball's radius in) and middle.
constexpr DiamantGeval kDiamantGevallen[] = {
    {Kussen::Boven, {biljart::kLinks, biljart::kBoven}, 0},
    {Kussen::Boven, {383, biljart::kBoven}, 4},
    {Kussen::Boven, {biljart::kRechts, biljart::kBoven}, 8},
    {Kussen::Onder, {biljart::kLinks, biljart::kOnder}, 0},
    {Kussen::Onder, {383, biljart::kOnder}, 4},
    {Kussen::Onder, {biljart::kRechts, biljart::kOnder}, 8},
    {Kussen::Links, {biljart::kLinks, biljart::kBoven}, 0},
    {Kussen::Links, {biljart::kLinks, 210.5}, 2},
    {Kussen::Links, {biljart::kLinks, biljart::kOnder}, 4},
    {Kussen::Rechts, {biljart::kRechts, biljart::kBoven}, 0},
    {Kussen::Rechts, {biljart::kRechts, 210.5}, 2},
    {Kussen::Rechts, {biljart::kRechts, biljart::kOnder}, 4},
    // A quarter either side of the first diamond on the top rail.
    {Kussen::Boven, {38 + 1.25 * 86.25, biljart::kBoven}, 1.25},
    {Kussen::Boven, {38 + 0.8 * 86.25, biljart::kBoven}, 0.75},
};

TEST(Diamanten, ReadingsAtEachRailsEndsAndMiddle) {
    for (const DiamantGeval& g : kDiamantGevallen) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(g.kussen) << " " << g.centrum.x << "," << g.centrum.y);
        EXPECT_DOUBLE_EQ(biljart::opKwart(biljart::lezing(g.kussen, g.centrum)), g.diamant);
    }
}

TEST(Diamanten, TheContactLiesWhereTheWayInMeetsTheWayOut) {
    // In 8 px above the top line, out 8 px: the contact is halfway along the step.
    const Punt p = biljart::raakpunt(Kussen::Boven, {100, 55}, {110, 55});
    EXPECT_DOUBLE_EQ(p.x, 105);
    EXPECT_DOUBLE_EQ(p.y, biljart::kBoven);
    // On the right rail, in 2 px and out 6: a quarter of the way.
    const Punt q = biljart::raakpunt(Kussen::Rechts, {717, 200}, {713, 208});
    EXPECT_DOUBLE_EQ(q.x, biljart::kRechts);
    EXPECT_DOUBLE_EQ(q.y, 202);
}

// A track by hand: the pattern reads its contacts in order, a cushion before a ball in the same
// step, and leaves out red and yellow meeting each other.
TEST(Patroon, FromKnownContacts) {
    using biljart::BalContact;
    using biljart::BandContact;
    struct Geval {
        const char* naam;
        std::vector<BandContact> banden;
        std::vector<BalContact> ballen;
        const char* patroon;
    };
    const BalContact witRood{0, Bal::wit, Bal::rood, 0, 0};
    const BalContact witGeel{0, Bal::wit, Bal::geel, 0, 0};
    const BalContact roodGeel{0, Bal::rood, Bal::geel, 0, 0};
    const auto op = [](BalContact c, long stap) {
        c.stap = stap;
        return c;
    };
    const Geval gevallen[] = {
        {"niets", {}, {}, ""},
        {"bal eerst",
         {{5, 0, 0, Kussen::Boven}, {9, 0, 0, Kussen::Rechts}, {14, 0, 0, Kussen::Onder}},
         {op(witRood, 2), op(witGeel, 20)},
         "rood · L · K · L · geel"},
        {"band eerst",
         {{2, 0, 0, Kussen::Onder}, {9, 0, 0, Kussen::Links}, {14, 0, 0, Kussen::Boven}},
         {op(witGeel, 5), op(roodGeel, 7), op(witGeel, 8), op(witRood, 20)},
         "band · L · geel · K · L · rood"},
        {"cushions after the second ball are not in it",
         {{5, 0, 0, Kussen::Rechts}, {30, 0, 0, Kussen::Boven}},
         {op(witRood, 2), op(witGeel, 20)},
         "rood · K · geel"},
        {"one ball only", {{5, 0, 0, Kussen::Links}}, {op(witRood, 2)}, "rood · K"},
        {"cushion and ball in one step",
         {{4, 0, 0, Kussen::Links}},
         {op(witRood, 4)},
         "band · K · rood"},
    };
    for (const Geval& g : gevallen) {
        biljart::Spoor spoor;
        spoor.banden = g.banden;
        spoor.balContacten = g.ballen;
        EXPECT_EQ(biljart::patroon(spoor), g.patroon) << g.naam;
    }
}

// Played shots from the start position.
TEST(Patroon, PlayedShotsFromTheStart) {
    struct Geval {
        const char* naam;
        Rekenen gelanceerd;
        const char* patroon;
    };
    Rekenen start = testpos::startPosition();
    biljart::lanceer(start, biljart::Slag{});
    Rekenen hint = testpos::startPosition();
    const biljart::Slag hintSlag = biljart::hintdoe(hint, Bal::rood);
    biljart::lanceer(hint, hintSlag);
    // Straight left from white into the left cushion, then back across to the right one.
    Rekenen band = testpos::startPosition();
    band.plek(biljart::kVolRaak, true);
    biljart::lanceer(band, biljart::Sleepschot{{100, 254.7}, 0.6});
    const Geval gevallen[] = {
        // The full ball at red at full speed: red, the bottom rail, the left rail, no yellow.
        {"start", start, "rood · L · K"},
        {"hint", hint, "rood · K · L · L · K · geel"},
        {"band eerst", band, "band · K · K"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(biljart::patroon(biljart::neemSpoorOp(g.gelanceerd)), g.patroon) << g.naam;
    }
}

TEST(BandLezingen, HintsShotFromTheStart) {
    Rekenen rek = testpos::startPosition();
    const biljart::Slag slag = biljart::hintdoe(rek, Bal::rood);
    biljart::lanceer(rek, slag);
    const std::vector<biljart::BandLezing> l = biljart::bandLezingen(biljart::neemSpoorOp(rek));
    // Right rail near its top, top rail near its right end, bottom near its left, left rail.
    const std::vector<std::pair<Kussen, double>> verwacht = {
        {Kussen::Rechts, 0.5}, {Kussen::Boven, 7.5}, {Kussen::Onder, 1.5}, {Kussen::Links, 3.25}};
    ASSERT_EQ(l.size(), verwacht.size());
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].kussen, verwacht[i].first) << i;
        EXPECT_DOUBLE_EQ(l[i].diamant, verwacht[i].second) << i;
    }
}

}  // namespace
