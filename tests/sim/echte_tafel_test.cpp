// The real table in table pixels: the ghost ball two real radii from the object ball on the
// slider's line, a centre hit as fast as on the standard table, the panel's ball as the ball,
// where balls may lie, and the shot scored from its events as the standard table scores.
#include "echte_tafel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "builders.h"
#include "echte_telling.h"
#include "maak_tafel.h"
#include "stootmaat.h"

namespace {

using biljart::Bal;
using biljart::EchteTafel;
using biljart::Punt;
using biljart::Stand;
using biljart::echtpx::kSchaal;
using biljart::echtpx::kStraal;

constexpr double kPx = 1e-9;  // px: rounding of the conversions, far under a thousandth of a px

// The share of a ball's width by which the slider's aim moves the object ball off the cue
// ball's line: 0 at a full hit, 1 at the thinnest.
double aandeel(double richtpunt) {
    return (biljart::kRichtHelling * richtpunt - biljart::kRichtNul) / biljart::kRaakAfstand;
}

struct Richten {
    const char* naam;
    Stand stand;
    double richtpunt;
    Bal doel;
};

constexpr Richten kRichten[] = {
    {"FullBall", testpos::kStart, 46.5, Bal::rood},
    {"HalfBallRight", testpos::kStart, 46.5 + 9 / biljart::kRichtHelling, Bal::rood},
    {"ThinLeft", testpos::kStart, 10, Bal::rood},
    {"ThinnestEnd", testpos::kStart, 88, Bal::geel},
    {"CloseBallsDiagonal", {300, 200, 320, 215, 500, 300}, 30, Bal::geel},
    {"FarUpward", {100, 100, 600, 360, 650, 60}, 70, Bal::rood},
};

class RealGhostBall : public testing::TestWithParam<Richten> {};

TEST_P(RealGhostBall, TwoRealRadiiFromTheObjectBallOnTheSlidersLine) {
    const Richten& c = GetParam();
    EchteTafel tafel(c.stand);
    const Stand stand = tafel.stand();
    const auto box = tafel.richt(c.richtpunt, c.doel);
    const Punt w = biljart::punt(stand, Bal::wit);
    const Punt o = biljart::punt(stand, c.doel);
    const Punt g{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
    EXPECT_NEAR(box[2] - box[0], 2 * kStraal, kPx) << "the ghost ball has the real ball's size";
    EXPECT_NEAR(std::hypot(g.x - o.x, g.y - o.y), 2 * kStraal, 1e-6);

    const double hoek = tafel.richting().hoek;
    const double ux = std::cos(hoek);
    const double uy = std::sin(hoek);
    // The ghost ball lies ahead on the cue ball's line, and the object ball off that line by
    // the slider's share of a real ball's width, on the side the standard table turns to.
    EXPECT_NEAR(ux * (g.y - w.y) - uy * (g.x - w.x), 0, 1e-6);
    EXPECT_GT(ux * (g.x - w.x) + uy * (g.y - w.y), 0);
    const double naast = ux * (o.y - w.y) - uy * (o.x - w.x);
    EXPECT_NEAR(std::abs(naast), std::abs(aandeel(c.richtpunt)) * 2 * kStraal, 1e-6);
    Rekenen standaard(c.stand);
    standaard.plek(c.richtpunt, biljart::opRood(c.doel));
    const double recht = std::atan2(o.y - w.y, o.x - w.x);
    EXPECT_EQ(std::signbit(hoek - recht), std::signbit(standaard.starthoek - recht));
    EXPECT_EQ(tafel.richting().spook, g);
    const auto lijn = tafel.richtlijn();
    EXPECT_EQ((Punt{lijn[0], lijn[1]}), w);
    EXPECT_EQ((Punt{lijn[2], lijn[3]}), g);
}

INSTANTIATE_TEST_SUITE_P(Aims, RealGhostBall, testing::ValuesIn(kRichten),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(RealGhostBallOffTheSlider, PastTheThinnestHitTheLinesNearestPoint) {
    EchteTafel tafel(testpos::kStart);
    const auto box = tafel.richt(95, Bal::rood);
    const Punt g{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
    const Punt o = biljart::punt(tafel.stand(), Bal::rood);
    EXPECT_NEAR(std::hypot(g.x - o.x, g.y - o.y), aandeel(95) * 2 * kStraal, 1e-6);
}

// A centre hit leaves along the aim at the standard table's launch speed.
TEST(RealLaunch, ACentreHitIsAsFastAsOnTheStandardTable) {
    for (double vaart : {0.25, 0.5, 1.0, 1.02, 2.0}) {
        SCOPED_TRACE(vaart);
        EchteTafel tafel(testpos::kStart);
        tafel.richt(30, Bal::rood);
        tafel.stoot(vaart, {0, 0});
        const echt::Gebeurtenis& keu = tafel.gebeurtenissen().front();
        ASSERT_EQ(keu.soort, echt::Soort::keu);
        const echt::Vec2 v = keu.na[biljart::index(Bal::wit)].vel;
        Rekenen standaard(testpos::kStart);
        standaard.plek(30, true);
        standaard.startpositie(vaart, 0, 0);
        const double px = std::hypot(standaard.wvx, standaard.wvy);
        EXPECT_NEAR(std::hypot(v.x, v.y) / kSchaal, px, 1e-9 * px);
        EXPECT_NEAR(std::atan2(v.y, v.x), tafel.richting().hoek, 1e-12);
    }
}

struct TipGeval {
    biljart::Tip tip;
    double zij;     // ball radii, to the right
    double hoogte;  // ball radii, up (follow)
};

constexpr TipGeval kTips[] = {
    {{0, 0}, 0, 0},        {{57, 0}, 1, 0},      {{-57, 0}, -1, 0},
    {{0, 57}, 0, -1},      {{0, -28.5}, 0, 0.5}, {{14.25, 14.25}, 0.25, -0.25},
    {{-22.8, 0}, -0.4, 0},
};

TEST(RealLaunch, ThePanelsCueBallIsTheBall) {
    for (const TipGeval& c : kTips) {
        const echt::Stoot s = biljart::echteStoot(0.5, 0.8, c.tip);
        EXPECT_NEAR(s.zij, c.zij, 1e-15) << c.tip.x << ", " << c.tip.y;
        EXPECT_NEAR(s.hoogte, c.hoogte, 1e-15) << c.tip.x << ", " << c.tip.y;
        EXPECT_EQ(s.bal, biljart::index(Bal::wit));
        EXPECT_EQ(s.richting, 0.5);
    }
}

// The engine's miscue limit, in ball radii, is where the panel's tip passes that share of the
// picture's ball radius.
TEST(RealLaunch, AMiscuePastTheLimitOnThePanel) {
    const double grens = echt::kMiskeuGrens * biljart::kTipBalStraal;  // panel px
    for (const auto& [tip, miskeu] :
         {std::pair{biljart::Tip{grens - 1, 0}, false}, std::pair{biljart::Tip{0, grens + 1}, true},
          std::pair{biljart::Tip{-(grens + 1), 0}, true},
          std::pair{biljart::Tip{0, -(grens - 1)}, false}}) {
        EchteTafel tafel(testpos::kStart);
        tafel.richt(46.5, Bal::rood);
        tafel.stoot(0.5, tip);
        EXPECT_EQ(tafel.miskeu(), miskeu) << tip.x << ", " << tip.y;
        EXPECT_EQ(tafel.gebeurtenissen().front().soort,
                  miskeu ? echt::Soort::miskeu : echt::Soort::keu);
    }
}

// A tip on or past the ball's edge is no stroke: nothing moves, and a near miss that strays
// there scores nothing, as an unplayable stroke on the standard table does.
TEST(RealLaunch, ATipOffTheBallIsNoStroke) {
    EchteTafel tafel(testpos::kStart);
    const Stand voor = tafel.stand();
    biljart::lanceer(tafel, testpos::slag(46.5, true, 1.0, 57, 0));
    EXPECT_FALSE(tafel.startEindig());
    EXPECT_FALSE(tafel.stap());
    EXPECT_EQ(tafel.stand(), voor);
    biljart::legStil(tafel, 46.5, Bal::rood);
    EXPECT_EQ(biljart::speelSlag(tafel, testpos::slag(46.5, true, 1.0, 40, 45)), 0);
    const biljart::Marge m =
        biljart::margeVan(tafel, testpos::slag(46.5, true, 1.0, 0, 0),
                          {.spreiding = {0, 200, 0}, .monsters = 8, .werkers = 1});
    EXPECT_EQ(m.monsters, 8);
}

TEST(RealPlacing, BallsLieWhereTheirRealSizeLetsThem) {
    using biljart::TafelSoort;
    using Soort = biljart::Ligfout::Soort;
    const auto soortVan = [](TafelSoort t, const Stand& s) { return controleer(t, s).soort; };
    // 16 px apart: too close for the standard table's 18 px balls, not for the real ones.
    const Stand dicht = {300, 200, 316, 200, 500, 300};
    EXPECT_EQ(soortVan(TafelSoort::standaard, dicht), Soort::teDicht);
    EXPECT_EQ(soortVan(TafelSoort::echt, dicht), Soort::geen);
    // 46 px from the left face's 38: past the standard table's cushion line, on the real bed.
    const Stand opDeBand = {46, 200, 300, 200, 500, 300};
    EXPECT_EQ(soortVan(TafelSoort::standaard, opDeBand), Soort::vanTafel);
    EXPECT_EQ(soortVan(TafelSoort::echt, opDeBand), Soort::geen);
    const double rand = biljart::echtpx::kVlakLinks + biljart::echtpx::kRand;
    EXPECT_EQ(soortVan(TafelSoort::echt, {rand + 1e-6, 200, 300, 200, 500, 300}), Soort::geen);
    EXPECT_EQ(soortVan(TafelSoort::echt, {rand - 1e-6, 200, 300, 200, 500, 300}), Soort::vanTafel);
    EXPECT_EQ(soortVan(TafelSoort::echt, {300, 383 - 7, 300, 200, 500, 300}), Soort::vanTafel);
    const double raak = 2 * kStraal;
    EXPECT_EQ(soortVan(TafelSoort::echt, {300, 200, 300 + raak + 1e-6, 200, 500, 300}),
              Soort::geen);
    const Stand overlap = {300, 200, 300 + raak - 1e-6, 200, 500, 300};
    const biljart::Ligfout fout = controleer(TafelSoort::echt, overlap);
    EXPECT_EQ(fout.soort, Soort::teDicht);
    EXPECT_EQ(fout.a, Bal::geel);
    EXPECT_EQ(fout.b, Bal::wit);
}

// --- scoring from the events ---

constexpr int Y = 0, W = 1, R = 2;  // the engine's ball numbers: yellow, white, red

struct Ev {
    echt::Soort soort;
    int bal;
    int ander = -1;
};

constexpr Ev band(int bal) { return {echt::Soort::band, bal}; }
constexpr Ev bal(int a, int b) { return {echt::Soort::bal, a, b}; }

struct Telgeval {
    const char* naam;
    std::vector<Ev> events;
    biljart::Tellers tellers;  // raaktband, raaktrood, raaktgeel, roodraaktgeel, driebander
};

const Telgeval kTelgevallen[] = {
    {"ThreeCushionsThenTheSecondBall",
     {bal(W, R), band(W), band(W), band(W), bal(Y, W)},
     {3, 1, 1, false, true}},
    {"CushionsFirstCountToo",
     {band(W), band(W), band(W), bal(Y, W), bal(W, R)},
     {3, 1, 1, false, true}},
    {"CushionsAroundTheFirstBall",
     {band(W), bal(Y, W), band(W), band(W), bal(W, R)},
     {3, 1, 1, false, true}},
    {"TwoCushionsIsACaromOnly", {bal(W, R), band(W), band(W), bal(Y, W)}, {2, 1, 1, false, false}},
    {"RedYellowKissBeforeTheSecondBall",
     {bal(W, R), bal(Y, R), band(W), band(W), band(W), bal(Y, W)},
     {3, 1, 1, true, false}},
    {"KissAfterThePointKeepsIt",
     {bal(W, R), band(W), band(W), band(W), bal(Y, W), bal(Y, R)},
     {3, 1, 1, true, true}},
    {"FirstBallTwiceBeforeTheSecond",
     {bal(W, R), band(W), band(W), band(W), bal(W, R), bal(Y, W)},
     {3, 2, 1, false, false}},
    {"OtherBallsCushionsDoNotCount",
     {bal(W, R), band(R), band(R), band(Y), band(W), bal(Y, W)},
     {1, 1, 1, false, false}},
    {"PhaseEventsCountNothing",
     {{echt::Soort::keu, W},
      {echt::Soort::rollen, W},
      bal(W, R),
      {echt::Soort::draaien, R},
      band(W),
      band(W),
      band(W),
      {echt::Soort::stop, R},
      bal(Y, W),
      {echt::Soort::stop, W}},
     {3, 1, 1, false, true}},
    {"NoContactNoCarom", {band(W), band(W), band(W), band(W)}, {4, 0, 0, false, false}},
};

class ScoringFromEvents : public testing::TestWithParam<Telgeval> {};

TEST_P(ScoringFromEvents, AsTheStandardTableCounts) {
    biljart::Tellers t{};
    for (const Ev& e : GetParam().events) {
        echt::Gebeurtenis g;
        g.soort = e.soort;
        g.bal = static_cast<std::int8_t>(e.bal);
        g.ander = static_cast<std::int8_t>(e.ander);
        biljart::telGebeurtenis(t, g);
    }
    EXPECT_EQ(t, GetParam().tellers);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ScoringFromEvents, testing::ValuesIn(kTelgevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// A contact's click: the standard table's rule, the sum of the two velocities along the line
// of centres in px/s over 780, at most 1.
TEST(RealClicks, TheStandardTablesVolumeRuleOnTheRealImpact) {
    struct Geval {
        echt::Vec2 va, vb;  // m/s, white's and red's velocity just after; red lies to the right
        double volume;
    };
    const double v390 = 390 * kSchaal;  // m/s of 390 px/s
    const Geval gevallen[] = {
        {{0, 0}, {v390, 0}, 0.5},                      // a stun shot: red takes it all
        {{0.1 * v390, 0.7}, {0.9 * v390, -0.3}, 0.5},  // across the line counts nothing
        {{-v390, 0}, {v390, 0}, 0},                    // head-on, equal and opposite
        {{0, 0}, {4 * v390, 0}, 1},                    // capped
    };
    for (const Geval& c : gevallen) {
        echt::Gebeurtenis g;
        g.soort = echt::Soort::bal;
        g.bal = W;
        g.ander = R;
        g.na[W].pos = {1.0, 0.5};
        g.na[R].pos = {1.0 + 2 * echt::kBalStraal, 0.5};
        g.na[W].vel = c.va;
        g.na[R].vel = c.vb;
        EXPECT_NEAR(biljart::klikVolume(g), c.volume, 1e-12);
    }
}

TEST(RealClicks, EveryContactOfTwoBallsClicksOnceWhileTheSoundIsOn) {
    EchteTafel tafel(testpos::kStart);
    tafel.richt(46.5, Bal::rood);
    tafel.stoot(1.0, {0, 0});
    tafel.speelUit();
    int contacten = 0;
    for (const echt::Gebeurtenis& g : tafel.gebeurtenissen())
        contacten += g.soort == echt::Soort::bal;
    ASSERT_GT(contacten, 0);
    EXPECT_EQ(static_cast<int>(tafel.klikken().size()), contacten);
    EchteTafel stil(testpos::kStart);
    stil.zetGeluid(false);
    stil.richt(46.5, Bal::rood);
    stil.stoot(1.0, {0, 0});
    stil.speelUit();
    EXPECT_TRUE(stil.klikken().empty());
}

// The track's cushions at the cue ball's exact place: its centre the nose's distance from the
// cushion's face. Drag shots towards each rail reach all four.
TEST(RealTrack, CushionsWhereTheCueBallTouchedThem) {
    using biljart::Kussen;
    const double rand = biljart::echtpx::kRand;
    bool gezien[4] = {};
    for (const Punt eind : {Punt{300, 30}, Punt{300, 390}, Punt{30, 260}, Punt{740, 250}}) {
        EchteTafel tafel(testpos::kStart);
        biljart::lanceer(tafel, biljart::Sleepschot{eind, 1.5});
        for (const biljart::BandContact& b : tafel.spoor().banden) {
            gezien[static_cast<int>(b.kussen)] = true;
            switch (b.kussen) {
                case Kussen::Links:
                    EXPECT_NEAR(b.x, 38 + rand, 1e-6);
                    break;
                case Kussen::Rechts:
                    EXPECT_NEAR(b.x, 728 - rand, 1e-6);
                    break;
                case Kussen::Boven:
                    EXPECT_NEAR(b.y, 38 + rand, 1e-6);
                    break;
                case Kussen::Onder:
                    EXPECT_NEAR(b.y, 383 - rand, 1e-6);
                    break;
            }
        }
    }
    for (bool g : gezien) EXPECT_TRUE(g);
}

}  // namespace
