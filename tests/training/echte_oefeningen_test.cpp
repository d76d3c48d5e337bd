// The drills' library on the real table: at least 30 positions in at least 8 families, each
// lying where the real balls may, two real ball widths apart, and its real-table stroke scoring
// a point along its family's route from the ball it aims at, forgiving a club player (in a
// player's units) three times in ten, and found by the drill search on the real table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "echte_maten.h"
#include "echte_tafel.h"
#include "oefen_zoek.h"
#include "oefeningen.h"
#include "patroon.h"
#include "route.h"

namespace {

using training::Json;

const training::Bibliotheek& echt() {
    static const training::Bibliotheek b =
        training::opEchteTafel(training::laadBibliotheek(BILJART_DRILLS_SOURCE));
    return b;
}

// Eight of the nine families: the cross-table route scores on the real table only with margins
// under 0.30 at club level, even with the wide trials (the README says what the search found).
TEST(RealLibrary, HoldsAtLeastThirtyPositionsInAtLeastEightFamilies) {
    const training::Bibliotheek& b = echt();
    EXPECT_GE(b.oefeningen.size(), 30u);
    EXPECT_GE(b.families.size(), 8u);
    for (const training::Familie& f : b.families) {
        int n = 0;
        for (const training::Oefening& o : b.oefeningen) n += o.familie == f.id;
        EXPECT_GE(n, 3) << f.id;
    }
}

// A drill of the real table alone is not offered on the standard one, and one of both keeps its
// position and its standard stroke there.
TEST(RealLibrary, EachTableOffersItsOwnDrills) {
    const training::Bibliotheek alles = training::laadBibliotheek(BILJART_DRILLS_SOURCE);
    std::set<std::string> standaard;
    for (const training::Oefening& o : alles.oefeningen) standaard.insert(o.id);
    int beide = 0;
    for (const training::Oefening& o : echt().oefeningen) {
        const training::Oefening* daar = alles.oefening(o.id);
        if (!daar) continue;
        ++beide;
        EXPECT_EQ(daar->stand, o.stand) << o.id;
    }
    EXPECT_LT(beide, static_cast<int>(echt().oefeningen.size())) << "some are the real table's";
    EXPECT_EQ(alles.oefeningen.size(), 36u) << "the standard table's drills are all still there";
}

std::vector<std::string> drillIds() {
    std::vector<std::string> ids;
    for (const training::Oefening& o : echt().oefeningen) ids.push_back(o.id);
    return ids;
}

class RealDrill : public testing::TestWithParam<std::string> {
protected:
    const training::Oefening& o = *echt().oefening(GetParam());
};

TEST_P(RealDrill, LiesWhereTheRealBallsMayTwoBallWidthsApart) {
    EXPECT_EQ(biljart::echtpx::controleer(o.stand).soort, biljart::Ligfout::Soort::geen);
    EXPECT_GE(training::kleinsteAfstand(o.stand), 4 * biljart::echtpx::kStraal);
}

TEST_P(RealDrill, ItsStrokeScoresAlongItsFamilysRouteStartingWithTheBallItAimsAt) {
    const biljart::Spoor spoor = training::spoorVan(biljart::TafelSoort::echt, o.stand, o.slag);
    EXPECT_TRUE(spoor.driebander);
    const std::string patroon = biljart::patroon(spoor);
    EXPECT_EQ(patroon.rfind(biljart::naamNederlands(o.slag.doel), 0), 0u) << patroon;
    EXPECT_TRUE(training::volgtFamilie(o.familie, spoor, o.slag.doel))
        << training::routeTekst(training::routeVan(spoor));
}

TEST_P(RealDrill, ItsStrokeForgivesAClubPlayerThreeTimesInTenAndIsTheDrillSearchs) {
    biljart::MargeOpties fijn;
    fijn.monsters = biljart::kMeesteMonsters;
    const biljart::EchteTafel tafel(o.stand);
    const biljart::Marge m = biljart::margeVan(tafel, o.slag);
    EXPECT_EQ(m.code, 2);
    EXPECT_EQ(m.aandeel, o.marge);
    EXPECT_GE(m.aandeel, 0.30);
    EXPECT_GE(biljart::margeVan(tafel, o.slag, fijn).aandeel, 0.30);
    const auto gevonden = training::zoekOefenSlagen(o.stand, {}, biljart::TafelSoort::echt);
    const auto familie = std::find_if(gevonden.begin(), gevonden.end(),
                                      [this](const auto& s) { return s.familie == o.familie; });
    ASSERT_NE(familie, gevonden.end());
    EXPECT_EQ(familie->slag, o.slag) << training::naarJson(training::Oefening{
        o.id, o.familie, o.nl, o.en, o.stand, familie->slag, familie->marge.aandeel})["stroke"];
    EXPECT_EQ(familie->marge.aandeel, o.marge);
}

INSTANTIATE_TEST_SUITE_P(Library, RealDrill, testing::ValuesIn(drillIds()), [](const auto& info) {
    std::string naam = info.param;
    std::replace(naam.begin(), naam.end(), '-', '_');
    return naam;
});

// A drill of one table only is read so and written back so.
TEST(RealLibrary, ADrillOfOneTableIsReadAndWrittenSo) {
    const Json j = Json::parse(R"({"schema": 2,
        "families": [{"id": "ticky", "nl": "Ticky", "en": "Ticky",
                      "route_nl": "bal, band", "route_en": "ball, rail"}],
        "drills": [{"id": "ticky-1", "family": "ticky", "nl": "Ticky 1", "en": "Ticky 1",
                    "balls": {"yellow": [411, 137], "white": [378, 287], "red": [172, 347]},
                    "stroke": {"ball": "red", "aim": 11, "speed": 0.49, "tip": [0, 0]},
                    "margin": 0.5},
                   {"id": "ticky-2", "family": "ticky", "nl": "Ticky 2", "en": "Ticky 2",
                    "balls": {"yellow": [211, 137], "white": [378, 287], "red": [172, 347]},
                    "real": {"stroke": {"ball": "red", "aim": 14, "speed": 0.59, "tip": [0, 0]},
                             "margin": 0.4}}]})");
    const training::Bibliotheek b = training::leesBibliotheek(j);
    ASSERT_EQ(b.oefeningen.size(), 1u);
    EXPECT_EQ(b.oefeningen[0].id, "ticky-1");
    ASSERT_EQ(b.echteOefeningen.size(), 1u);
    EXPECT_EQ(b.echteOefeningen[0].id, "ticky-2");
    EXPECT_EQ(b.echteOefeningen[0].slag.richtpunt, 14);
    EXPECT_EQ(b.echteOefeningen[0].marge, 0.4);
    EXPECT_EQ(training::naarJson(b), j);
    EXPECT_EQ(training::opEchteTafel(b).families.size(), 1u);
}

}  // namespace
