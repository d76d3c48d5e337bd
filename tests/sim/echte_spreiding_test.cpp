// The error model on the real table in a player's units: a stray of the cue's direction turns the
// cue ball's line by that angle at any distance, the tip moves by millimetres on the ball, the
// margins and robust searches there stray so, and the standard table keeps its own units.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "builders.h"
#include "echte_tafel.h"
#include "standaard_tafel.h"

namespace {

using biljart::Bal;
using biljart::EchteTafel;
using biljart::Stand;

constexpr double kGraad = std::numbers::pi / 180;  // rad

double hoekVan(const Stand& stand, double richtpunt, Bal doel) {
    EchteTafel tafel(stand);
    tafel.richt(richtpunt, doel);
    return tafel.richting().hoek;
}

struct Draai {
    const char* naam;
    Stand stand;
    double richtpunt;
    Bal doel;
    double graden;    // the turn asked
    double verwacht;  // deg, the turn of the cue ball's line
};

constexpr Stand kDichtbij = {300, 200, 320, 215, 500, 300};  // white 25 px from yellow
constexpr Stand kVer = {100, 100, 600, 360, 650, 60};        // white 590 px from yellow

constexpr Draai kDraaien[] = {
    {"FullBallClockwise", testpos::kStart, 46.5, Bal::rood, 0.5, 0.5},
    {"FullBallAnticlockwise", testpos::kStart, 46.5, Bal::rood, -0.5, -0.5},
    {"ThinHit", testpos::kStart, 12, Bal::rood, 0.2, 0.2},
    {"CloseBalls", kDichtbij, 30, Bal::geel, 1, 1},
    {"FarBalls", kVer, 60, Bal::geel, 0.1, 0.1},
    {"FarBallsBigTurn", kVer, 46.5, Bal::geel, -20, -20}};

class RealAimStray : public testing::TestWithParam<Draai> {};

TEST_P(RealAimStray, TurnsTheCueBallsLineByTheAngle) {
    const Draai& c = GetParam();
    const double voor = hoekVan(c.stand, c.richtpunt, c.doel);
    const double richtpunt =
        biljart::gedraaidRichtpunt(c.stand, c.doel, c.richtpunt, c.graden * kGraad);
    const double na = hoekVan(c.stand, richtpunt, c.doel);
    EXPECT_NEAR((na - voor) / kGraad, c.verwacht, 1e-3) << "new aim " << richtpunt;
}

INSTANTIATE_TEST_SUITE_P(Turns, RealAimStray, testing::ValuesIn(kDraaien),
                         [](const auto& info) { return std::string(info.param.naam); });

// Past the object ball's side the line stops a right angle off the line of centres.
TEST(RealAimStray, StopsAtTheObjectBallsSide) {
    const biljart::Punt w = biljart::punt(kDichtbij, Bal::wit);
    const biljart::Punt o = biljart::punt(kDichtbij, Bal::geel);
    const double haaks = std::atan2(o.y - w.y, o.x - w.x) + std::numbers::pi / 2;
    for (const double graden : {80.0, 100.0}) {
        const double r = biljart::gedraaidRichtpunt(kDichtbij, Bal::geel, 70, graden * kGraad);
        EXPECT_NEAR(hoekVan(kDichtbij, r, Bal::geel), haaks, 1e-9) << graden;
    }
}

// The same stray on both tables from the start: on the real table the launch turns by the angle
// however far the object ball lies; on the standard table a slider stray is a sideways offset
// at the object ball, so its angle shrinks with the distance.
TEST(RealAimStray, IsAnAngleAtAnyDistance) {
    const biljart::EchteSpreiding een = {1, 0, 0};  // 1 degree
    const biljart::Afwijking z = {1, 0, 0, 0};
    for (const Stand& stand : {kDichtbij, kVer}) {
        const biljart::Slag slag{Bal::geel, 40, 0.8, {}};
        const biljart::Slag gestrooid = biljart::verstoord(stand, slag, een, z);
        EXPECT_NEAR(hoekVan(stand, gestrooid.richtpunt, Bal::geel) - hoekVan(stand, 40, Bal::geel),
                    kGraad, 1e-9);
        EXPECT_EQ(gestrooid.tip, slag.tip);
        EXPECT_EQ(gestrooid.vaart, slag.vaart);
    }
}

// Over the 4,096 fixed samples at club level, from the start position: the cue's direction, the
// tip across and up and the speed stray by the level's standard deviations. With n = 4,096 a
// sample's standard deviation has a relative standard error of 1 / sqrt(2 (n - 1)) = 1.1 %; 5 %
// is 4.5 of them.
TEST(RealAimStray, TheFixedSamplesSpreadByTheLevelsPlayerUnits) {
    const biljart::Slag slag{Bal::rood, 30, 0.8, {10, -5}};
    const biljart::EchteSpreiding s = biljart::kEchtClub;
    const double voor = hoekVan(testpos::kStart, slag.richtpunt, slag.doel);
    constexpr int n = biljart::kMeesteMonsters;
    double som[4] = {}, kwadraat[4] = {};
    biljart::MargeOpties opties;
    for (int k = 0; k < n; ++k) {
        const biljart::Slag g =
            biljart::verstoord(biljart::TafelSoort::echt, testpos::kStart, slag, opties, k);
        const double x[4] = {(hoekVan(testpos::kStart, g.richtpunt, g.doel) - voor) / kGraad,
                             (g.tip.x - slag.tip.x) / biljart::kTipPxPerMm,
                             (g.tip.y - slag.tip.y) / biljart::kTipPxPerMm,
                             g.vaart / slag.vaart - 1};
        for (int i = 0; i < 4; ++i) {
            som[i] += x[i];
            kwadraat[i] += x[i] * x[i];
        }
    }
    const double verwacht[4] = {s.graden, s.mm, s.mm, s.vaart};
    for (int i = 0; i < 4; ++i) {
        const double gemiddeld = som[i] / n;
        const double sd = std::sqrt(kwadraat[i] / n - gemiddeld * gemiddeld);
        EXPECT_NEAR(sd, verwacht[i], 0.05 * verwacht[i]) << "part " << i;
        EXPECT_NEAR(gemiddeld, 0, 4.5 * verwacht[i] / std::sqrt(n)) << "part " << i;
    }
}

// A margin on each table strays in that table's units only: the other table's deviations change
// nothing, its own change the margin.
TEST(RealAimStray, EachTableStraysInItsOwnUnits) {
    // The robust Hint's stroke from the start on each table.
    const biljart::Slag opEcht{Bal::geel, 71, 0.94, {14.75, 0}};
    const biljart::Slag opStandaard{Bal::rood, 16, 0.99, {14.75, 0}};
    biljart::MargeOpties club;
    club.werkers = 1;
    biljart::MargeOpties andereStandaard = club;
    andereStandaard.spreiding = {40, 30, 0.5};
    biljart::MargeOpties andereEcht = club;
    andereEcht.echt = {5, 20, 0.5};

    const EchteTafel echt(testpos::kStart);
    const biljart::Marge m = biljart::margeVan(echt, opEcht, club);
    ASSERT_GT(m.raak, 0) << "the stroke scores on the real table";
    EXPECT_EQ(biljart::margeVan(echt, opEcht, andereStandaard).raak, m.raak);
    EXPECT_LT(biljart::margeVan(echt, opEcht, andereEcht).raak, m.raak);

    const biljart::StandaardTafel standaard(testpos::kStart);
    const biljart::Marge s = biljart::margeVan(standaard, opStandaard, club);
    ASSERT_GT(s.raak, 0) << "the stroke scores on the standard table";
    EXPECT_EQ(biljart::margeVan(standaard, opStandaard, andereEcht).raak, s.raak);
    EXPECT_LT(biljart::margeVan(standaard, opStandaard, andereStandaard).raak, s.raak);
}

}  // namespace
