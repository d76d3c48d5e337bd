// The drills' library: the installed file is read and checked; each of its positions is valid,
// its balls two ball widths apart and kept so by a nudge, and its recommended stroke, played,
// scores a three-cushion point along its family's route starting with the ball it aims at, with
// a margin of at least 0.30 at club level; and every fault of a file is named.
#include "oefeningen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "oefen_zoek.h"
#include "patroon.h"
#include "rekenen.h"
#include "route.h"
#include "spoor.h"
#include "verschuif.h"

namespace {

using training::Json;

const training::Bibliotheek& bieb() {
    static const training::Bibliotheek b = training::laadBibliotheek(BILJART_DRILLS_SOURCE);
    return b;
}

TEST(Library, HoldsAtLeastThirtyPositionsInAtLeastEightFamiliesEachWithItsRoute) {
    const training::Bibliotheek& b = bieb();
    EXPECT_GE(b.oefeningen.size(), 30u);
    EXPECT_GE(b.families.size(), 8u);
    std::set<std::string> ids;
    for (const training::Oefening& o : b.oefeningen) EXPECT_TRUE(ids.insert(o.id).second) << o.id;
    const auto& metRoute = training::familiesMetRoute();
    for (const training::Familie& f : b.families) {
        EXPECT_NE(std::find(metRoute.begin(), metRoute.end(), f.id), metRoute.end()) << f.id;
        int n = 0;
        for (const training::Oefening& o : b.oefeningen) n += o.familie == f.id;
        EXPECT_GE(n, 3) << f.id;
    }
}

// The README's drill paragraph says what the file holds: how many positions in how many
// families, and names each family (as the list over the table does, in English).
TEST(Library, IsTheOneTheReadmeDescribes) {
    std::ifstream in(BILJART_README_SOURCE);
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    const char* const woorden[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                   "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    const training::Bibliotheek& b = bieb();
    ASSERT_LT(b.families.size(), std::size(woorden));
    const std::string zin = "The library holds " + std::to_string(b.oefeningen.size()) +
                            " positions in " + woorden[b.families.size()] + " families";
    const auto begin = readme.find(zin);
    ASSERT_NE(begin, std::string::npos) << zin;
    std::string families = readme.substr(begin, readme.find('.', begin) - begin);
    std::replace(families.begin(), families.end(), '\n', ' ');
    for (const training::Familie& f : b.families) {
        std::string naam = f.en;
        naam[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(naam[0])));
        EXPECT_NE(families.find(naam), std::string::npos) << naam << " in: " << families;
    }
}

// Every drill of the library, one test of each kind each.
std::vector<std::string> drillIds() {
    std::vector<std::string> ids;
    for (const training::Oefening& o : bieb().oefeningen) ids.push_back(o.id);
    return ids;
}

class Drill : public testing::TestWithParam<std::string> {
protected:
    const training::Oefening& o = *bieb().oefening(GetParam());
};

// No kiss and no frozen ball by accident: a drill drills the route it names.
TEST_P(Drill, LiesWithEveryTwoBallsTwoBallWidthsApart) {
    EXPECT_EQ(biljart::controleer(o.stand).soort, biljart::Ligfout::Soort::geen);
    EXPECT_GE(training::kleinsteAfstand(o.stand), training::kRuimte);
}

// Nudged (V) over many seeds, the balls still lie two ball widths apart, and most nudges move
// them.
TEST_P(Drill, KeepsTwoBallWidthsApartWhenNudged) {
    constexpr std::uint64_t kZaden = 64, kPerZaad = 8;
    int bewogen = 0;
    double kleinste = training::kleinsteAfstand(o.stand);
    std::string waar = "the drill itself";  // where the two closest balls were found
    for (std::uint64_t zaad = 0; zaad < kZaden; ++zaad) {
        for (std::uint64_t k = 0; k < kPerZaad; ++k) {
            const biljart::Stand n = training::verschuif(o.stand, biljart::Bal::wit, zaad, k);
            if (training::kleinsteAfstand(n) < kleinste) {
                kleinste = training::kleinsteAfstand(n);
                waar = "seed " + std::to_string(zaad) + ", nudge " + std::to_string(k);
            }
            bewogen += n != o.stand;
        }
    }
    EXPECT_GE(kleinste, training::kRuimte) << waar;
    EXPECT_GT(bewogen, static_cast<int>(kZaden * kPerZaad / 2));
}

// The recommended stroke, played from its position: a three-cushion point along its family's
// route, starting with the ball it aims at, as the tool's pattern of it shows
// ("rood · L · K · L · geel" for a stroke at red).
TEST_P(Drill, ItsStrokeScoresAlongItsFamilysRouteStartingWithTheBallItAimsAt) {
    Rekenen gelanceerd(o.stand);
    biljart::lanceer(gelanceerd, o.slag);
    const biljart::Spoor spoor = biljart::neemSpoorOp(gelanceerd);
    EXPECT_TRUE(spoor.driebander);
    const std::string patroon = biljart::patroon(spoor);
    EXPECT_EQ(patroon.rfind(biljart::naamNederlands(o.slag.doel), 0), 0u) << patroon;
    EXPECT_TRUE(training::volgtFamilie(o.familie, spoor, o.slag.doel))
        << training::routeTekst(training::routeVan(spoor));
}

// The margin over 64 near misses as recorded and at least 0.30, over 4,096 at least 0.30 too,
// and the drill search finds the stroke: the best of its grid for the family from the position.
TEST_P(Drill, ItsStrokeForgivesAClubPlayerThreeTimesInTenAndIsTheDrillSearchs) {
    biljart::MargeOpties fijn;
    fijn.monsters = biljart::kMeesteMonsters;
    const biljart::Marge m = biljart::margeVan(Rekenen(o.stand), o.slag);
    EXPECT_EQ(m.code, 2);
    EXPECT_EQ(m.aandeel, o.marge);
    EXPECT_GE(m.aandeel, 0.30);
    EXPECT_GE(biljart::margeVan(Rekenen(o.stand), o.slag, fijn).aandeel, 0.30);
    const auto gevonden = training::zoekOefenSlagen(o.stand);
    const auto familie = std::find_if(gevonden.begin(), gevonden.end(),
                                      [this](const auto& s) { return s.familie == o.familie; });
    ASSERT_NE(familie, gevonden.end());
    EXPECT_EQ(familie->slag, o.slag) << training::naarJson(training::Oefening{
        o.id, o.familie, o.nl, o.en, o.stand, familie->slag, familie->marge.aandeel})["stroke"];
    EXPECT_EQ(familie->marge.aandeel, o.marge);
}

INSTANTIATE_TEST_SUITE_P(Library, Drill, testing::ValuesIn(drillIds()), [](const auto& info) {
    std::string naam = info.param;
    std::replace(naam.begin(), naam.end(), '-', '_');
    return naam;
});

// A small library that is right, for the faults below to break one field each.
Json goed() {
    return Json::parse(R"({"schema": 2,
        "families": [{"id": "korte-hoek", "nl": "Korte hoek", "en": "Short angle",
                      "route_nl": "bal, lang, kort, lang", "route_en": "ball, long, short, long"}],
        "drills": [{"id": "korte-hoek-1", "family": "korte-hoek", "nl": "Korte hoek 1",
                    "en": "Short angle 1",
                    "balls": {"yellow": [411, 137], "white": [378, 287], "red": [172, 347]},
                    "stroke": {"ball": "red", "aim": 11, "speed": 0.49, "tip": [0, 0]},
                    "margin": 0.5,
                    "real": {"stroke": {"ball": "red", "aim": 14, "speed": 0.59, "tip": [0, -11.12]},
                             "margin": 0.4}}]})");
}

struct Fout {
    const char* name;
    void (*breek)(Json&);
    const char* melding;  // part of the message
};

void PrintTo(const Fout& f, std::ostream* os) { *os << f.name; }

class Faults : public testing::TestWithParam<Fout> {};

TEST_P(Faults, AreNamedWithTheirPlace) {
    Json j = goed();
    ASSERT_NO_THROW(training::leesBibliotheek(j));
    GetParam().breek(j);
    try {
        training::leesBibliotheek(j);
        ADD_FAILURE() << "accepted";
    } catch (const training::BibliotheekFout& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().melding), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);  // one line
    }
}

Json& drill(Json& j) { return j["drills"][0]; }

INSTANTIATE_TEST_SUITE_P(
    Files, Faults,
    testing::Values(
        Fout{"notAnObject", [](Json& j) { j = Json::array(); }, "must be a JSON object"},
        Fout{"noSchema", [](Json& j) { j.erase("schema"); }, "missing field \"schema\""},
        Fout{"laterSchema", [](Json& j) { j["schema"] = 3; },
             "\"schema\" is 3; this game reads schema 2"},
        Fout{"earlierSchema", [](Json& j) { j["schema"] = 1; },
             "\"schema\" is 1; this game reads schema 2"},
        Fout{"schemaNotAWholeNumber", [](Json& j) { j["schema"] = 1.5; },
             "\"schema\" must be a whole number"},
        Fout{"noFamilies", [](Json& j) { j["families"] = Json::array(); }, "\"families\""},
        Fout{"familyWithoutName", [](Json& j) { j["families"][0].erase("nl"); },
             "family 1: missing field \"nl\""},
        Fout{"familyTwice", [](Json& j) { j["families"].push_back(j["families"][0]); },
             "family \"korte-hoek\": the id is used twice"},
        Fout{"drillsNotAList", [](Json& j) { j["drills"] = 3; }, "\"drills\" must be a list"},
        Fout{"idWithCapitals", [](Json& j) { drill(j)["id"] = "Korte"; },
             "drill 1: \"id\" may hold only"},
        Fout{"drillTwice", [](Json& j) { j["drills"].push_back(drill(j)); },
             "drill \"korte-hoek-1\": the id is used twice"},
        Fout{"unknownFamily", [](Json& j) { drill(j)["family"] = "massé"; }, "no family \"massé\""},
        Fout{"emptyName", [](Json& j) { drill(j)["en"] = ""; }, "\"en\" must be a text"},
        Fout{"noWhite", [](Json& j) { drill(j)["balls"].erase("white"); },
             "missing field \"white\""},
        Fout{"ballOffTheCloth",
             [](Json& j) {
                 drill(j)["balls"]["red"] = {172, 400};
             },
             "the red ball is off the cloth"},
        Fout{"ballsTouching",
             [](Json& j) {
                 drill(j)["balls"]["red"] = {378, 300};
             },
             "the white and the red ball are closer than 18"},
        Fout{"notANumber",
             [](Json& j) {
                 drill(j)["balls"]["yellow"] = {"a", 1};
             },
             "\"yellow\" must be a number"},
        Fout{"whiteIsTheCueBall", [](Json& j) { drill(j)["stroke"]["ball"] = "white"; },
             "\"ball\" must be \"red\" or \"yellow\""},
        Fout{"aimOffTheSlider", [](Json& j) { drill(j)["stroke"]["aim"] = 90; },
             "\"aim\" must lie from 6 to 87"},
        Fout{"noSpeed", [](Json& j) { drill(j)["stroke"]["speed"] = 0; }, "\"speed\" must be"},
        Fout{"fasterThanThePanel", [](Json& j) { drill(j)["stroke"]["speed"] = 1.2; },
             "at most 1.023"},
        Fout{"tipOffTheBall",
             [](Json& j) {
                 drill(j)["stroke"]["tip"] = {25, 20};
             },
             "\"tip\" must lie on the cue ball"},
        Fout{"marginAboveOne", [](Json& j) { drill(j)["margin"] = 1.5; },
             "\"margin\" must lie from 0 to 1"},
        Fout{"realNotAnObject", [](Json& j) { drill(j)["real"] = 3; },
             "drill \"korte-hoek-1\", \"real\": must be an object"},
        Fout{"realWithoutStroke", [](Json& j) { drill(j)["real"].erase("stroke"); },
             "\"real\": missing field \"stroke\""},
        Fout{"realAimOffTheSlider", [](Json& j) { drill(j)["real"]["stroke"]["aim"] = 3; },
             "\"real\": \"aim\" must lie from 6 to 87"},
        Fout{"realMarginBelowZero", [](Json& j) { drill(j)["real"]["margin"] = -0.1; },
             "\"real\": \"margin\" must lie from 0 to 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file, one that is not JSON and a bad one are each named with their path.
TEST(Library, AFileThatCannotBeUsedIsNamed) {
    const std::string pad = testing::TempDir() + "oefeningen-test.json";
    std::remove(pad.c_str());
    const auto melding = [&pad] {
        try {
            training::laadBibliotheek(pad);
        } catch (const training::BibliotheekFout& e) {
            return std::string(e.what());
        }
        return std::string("(accepted)");
    };
    EXPECT_EQ(melding(), pad + ": No such file or directory");
    std::ofstream(pad) << "{\"schema\": 1,";
    EXPECT_EQ(melding().rfind(pad + ": not JSON: ", 0), 0u) << melding();
    std::ofstream(pad) << "{\"schema\": 7}";
    EXPECT_EQ(melding(), pad + ": \"schema\" is 7; this game reads schema 2");
    std::ofstream(pad) << goed().dump();
    EXPECT_EQ(melding(), "(accepted)");
    std::remove(pad.c_str());
}

TEST(Library, WritesWhatItReads) {
    const training::Bibliotheek b = training::leesBibliotheek(goed());
    EXPECT_EQ(training::naarJson(b), goed());
    EXPECT_EQ(training::naarJson(training::leesBibliotheek(training::naarJson(bieb()))),
              training::naarJson(bieb()));
}

}  // namespace
