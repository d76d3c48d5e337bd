// The drill search: its grid holds strokes the panel can set and the drills' file can hold, with
// follow, draw, either side and soft strokes at either ball; and what it finds for a family
// follows that family's route from the ball it aims at, with the margin a margin gives.
#include "oefen_zoek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "advisors/hintgrid.h"
#include "oefeningen.h"
#include "rekenen.h"
#include "route.h"
#include "spoor.h"
#include "stootmaat.h"

namespace {

using biljart::Bal;

TEST(DrillSearch, EveryTrialIsAStrokeThePanelSetsAndTheFileHolds) {
    for (const auto* proeven : {&training::oefenProeven(), &training::bredeProeven()}) {
        for (const biljart::Slag& s : *proeven) {
            EXPECT_GE(s.richtpunt, training::kRichtMin);
            EXPECT_LE(s.richtpunt, training::kRichtMax);
            EXPECT_GT(s.vaart, 0);
            EXPECT_LE(s.vaart, training::kVaartMax);
            EXPECT_LT(s.tip.x * s.tip.x + s.tip.y * s.tip.y, training::kTipCirkel2);
        }
    }
}

// The wide trials reach the panel's limits, which the real table's cross-table and reverse
// routes need, and only those families on that table play them.
TEST(DrillSearch, TheWideTrialsReachThePanelsLimitsForTheRealTablesHardFamiliesAlone) {
    double snelst = 0, verste = 0, dunst = training::kRichtMax;
    for (const biljart::Slag& s : training::bredeProeven()) {
        snelst = std::max(snelst, s.vaart);
        verste = std::max(verste, std::hypot(s.tip.x, s.tip.y) / biljart::kTipPx);  // tips
        dunst = std::min(dunst, s.richtpunt);
    }
    EXPECT_GT(snelst, 1.0);
    EXPECT_GT(verste, 1.3);
    EXPECT_EQ(dunst, training::kRichtMin);
    for (const std::string& f : training::familiesMetRoute()) {
        EXPECT_FALSE(training::zoektBreed(f, biljart::TafelSoort::standaard)) << f;
        EXPECT_EQ(training::zoektBreed(f, biljart::TafelSoort::echt),
                  f == "dwars" || f == "tegeneffect")
            << f;
    }
}

// Where a family is played with follow, draw, the other side or a soft stroke, the search can
// find it: the game's shot finder tries only the centre and one tip at 3 o'clock, at strength 5
// to 10.
TEST(DrillSearch, TriesFollowDrawEitherSideAndSoftStrokesAtEitherBall) {
    std::set<int> klokken, krachten;
    std::set<Bal> ballen;
    double verste = 0;  // tips from the centre
    for (const biljart::Slag& s : training::oefenProeven()) {
        const biljart::Tipmaat tip = biljart::tipmaatVan(s.tip);
        klokken.insert(tip.klok);
        verste = std::max(verste, tip.tips);
        krachten.insert(biljart::krachtVan(s.vaart));
        ballen.insert(s.doel);
    }
    for (int klok : {0, 12, 3, 6, 9}) EXPECT_TRUE(klokken.count(klok)) << klok << " o'clock";
    EXPECT_GE(verste, 1.25);
    EXPECT_LE(*krachten.begin(), 3);
    EXPECT_EQ(*krachten.rbegin(), 10);
    EXPECT_EQ(ballen, (std::set<Bal>{Bal::rood, Bal::geel}));
    EXPECT_GT(training::oefenProeven().size(), static_cast<std::size_t>(biljart::kHintProeven));
}

struct Positie {
    const char* name;
    biljart::Stand stand;
};

void PrintTo(const Positie& p, std::ostream* os) { *os << p.name; }

class DrillSearchAt : public testing::TestWithParam<Positie> {};

// Each family's stroke, played, scores a point along its route from the ball it aims at, and its
// margin is the one margeVan gives it.
TEST_P(DrillSearchAt, FindsForEachFamilyAStrokeThatFollowsItFromTheBallItAimsAt) {
    const biljart::Stand& stand = GetParam().stand;
    const std::vector<training::OefenSlag> gevonden = training::zoekOefenSlagen(stand);
    EXPECT_GE(gevonden.size(), 3u);
    for (const training::OefenSlag& s : gevonden) {
        SCOPED_TRACE(s.familie);
        Rekenen gelanceerd(stand);
        biljart::lanceer(gelanceerd, s.slag);
        const biljart::Spoor spoor = biljart::neemSpoorOp(gelanceerd);
        EXPECT_TRUE(spoor.driebander);
        EXPECT_EQ(training::routeVan(spoor).eersteBal, s.slag.doel);
        EXPECT_TRUE(training::volgtFamilie(s.familie, spoor, s.slag.doel));
        const biljart::Marge m = biljart::margeVan(Rekenen(stand), s.slag);
        EXPECT_EQ(s.marge.aandeel, m.aandeel);
        EXPECT_EQ(s.marge.raak, m.raak);
        EXPECT_EQ(s.marge.code, 2);
    }
}

// The start, and a position where yellow lies between white and red, so that many strokes at red
// meet yellow first (the library once recommended such a stroke here).
INSTANTIATE_TEST_SUITE_P(
    Positions, DrillSearchAt,
    testing::Values(Positie{"start", {208.7, 208.7, 208.7, 254.7, 550.1, 208.7}},
                    Positie{"yellowBeforeRed", {300.9, 197.5, 282.0, 166.4, 301.8, 355.7}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
