// Each shot's table in the history, against a real SQLite file: the recorder writes the table the
// model played on, the tool's job names the real table, and the progress counts one table's shots.
#include <gtest/gtest.h>

#include <sstream>

#include "opnemer.h"
#include "stoot_json.h"
#include "tijdelijk.h"
#include "voortgang.h"

namespace {

using biljart::TafelSoort;
using geschiedenis::Schot;
using geschiedenis::Sessie;

// The model, a training session and its recorder writing into a real file.
class TafelOpname : public testing::Test {
protected:
    void SetUp() override {
        std::ostringstream fouten;
        opnemer.open(map.db(), fouten);
        ASSERT_NE(opnemer.geschiedenis(), nullptr) << fouten.str();
        sessie.schakel(true, false);
    }
    TijdelijkeMap map;
    spel::Spel spel;
    training::Sessie sessie{spel, 5};
    geschiedenis::Opnemer opnemer{spel, sessie};
};

TEST_F(TafelOpname, TheRecorderWritesTheTableEachShotWasPlayedOn) {
    const biljart::Slag slag{biljart::Bal::rood, biljart::kVolRaak, 0.6, {0, 0}};
    for (const TafelSoort soort : {TafelSoort::echt, TafelSoort::standaard}) {
        ASSERT_TRUE(spel.kiesTafel(soort));
        spel.speel(slag, spel::Bron::speler);
        while (spel.stap()) {
        }
        spel.rondAf();
    }
    const std::vector<Schot> schoten = opnemer.geschiedenis()->schoten();
    ASSERT_EQ(schoten.size(), 2u);
    EXPECT_EQ(schoten[0].tafel, TafelSoort::echt);
    EXPECT_EQ(schoten[1].tafel, TafelSoort::standaard);
    EXPECT_EQ(geschiedenis::job(schoten[0]).value("table", ""), "real");
    EXPECT_FALSE(geschiedenis::job(schoten[1]).contains("table"));
}

// A drag shot on the real table strikes with a tip: the history keeps it, so the shot read back
// and its job play the same stroke; a drag on the standard table stays without one.
TEST_F(TafelOpname, ARealTableDragKeepsItsTip) {
    const biljart::Tip tip{7.5, -4.25};  // panel px: right side, follow
    for (const TafelSoort soort : {TafelSoort::echt, TafelSoort::standaard}) {
        ASSERT_TRUE(spel.kiesTafel(soort));
        const biljart::Punt w = spel.bal(spel.stootbal());
        spel.sleep.eind = {w.x + 150, w.y - 40};
        spel.sleep.tip = tip;
        spel.speelSleep(spel::Bron::speler);
        while (spel.stap()) {
        }
        spel.rondAf();
    }
    const std::vector<Schot> schoten = opnemer.geschiedenis()->schoten();
    ASSERT_EQ(schoten.size(), 2u);
    const auto* echt = std::get_if<biljart::Sleepschot>(&schoten[0].gespeeld);
    ASSERT_NE(echt, nullptr);
    EXPECT_EQ(echt->tip, tip);
    const auto job = geschiedenis::job(schoten[0]);
    ASSERT_TRUE(job.contains("tip"));
    EXPECT_EQ(job["tip"][0].get<double>(), tip.x);
    EXPECT_EQ(job["tip"][1].get<double>(), tip.y);
    const auto* standaard = std::get_if<biljart::Sleepschot>(&schoten[1].gespeeld);
    ASSERT_NE(standaard, nullptr);
    EXPECT_EQ(standaard->tip, biljart::Tip{});
    EXPECT_FALSE(geschiedenis::job(schoten[1]).contains("tip"));
}

// Two sessions: one on both tables, one on the real table alone.
TEST(TafelInGeschiedenis, TheProgressCountsOneTablesShots) {
    TijdelijkeMap map;
    auto geopend = geschiedenis::Geschiedenis::open(map.db());
    ASSERT_EQ(geopend.melding, "");
    auto& g = geopend.geschiedenis;
    ASSERT_TRUE(g);
    Sessie beide{0, 1, std::nullopt, "club", 1, "training"};
    Sessie echt{0, 2, std::nullopt, "club", 2, "training"};
    struct Rij {
        Sessie* sessie;
        TafelSoort tafel;
        bool punt;
    };
    const Rij rijen[] = {{&beide, TafelSoort::standaard, true},
                         {&beide, TafelSoort::echt, false},
                         {&beide, TafelSoort::standaard, true},
                         {&echt, TafelSoort::echt, true}};
    int n = 0;
    for (const Rij& r : rijen) {
        Schot s = voorbeeldSchot(n++, "a");
        s.tafel = r.tafel;
        s.punt = r.punt;
        g->schrijf(*r.sessie, s);
    }
    const auto standaard = geschiedenis::sessieCijfers(*g, TafelSoort::standaard);
    ASSERT_EQ(standaard.size(), 1u);  // the real table's own session is not the standard's
    EXPECT_EQ(standaard[0].sessie.id, beide.id);
    EXPECT_EQ(standaard[0].schoten, 2);
    EXPECT_EQ(standaard[0].punten, 2);
    const auto echte = geschiedenis::sessieCijfers(*g, TafelSoort::echt);
    ASSERT_EQ(echte.size(), 2u);
    EXPECT_EQ(echte[0].schoten, 1);
    EXPECT_EQ(echte[0].punten, 0);
    EXPECT_EQ(echte[1].schoten, 1);
    EXPECT_EQ(geschiedenis::sessieCijfers(*g).size(), 2u);  // every table: as before

    const auto verloopEcht = geschiedenis::verloop(*g, 0, TafelSoort::echt);
    ASSERT_EQ(verloopEcht.size(), 1u);
    EXPECT_EQ(verloopEcht[0].schoten, 2);
    EXPECT_EQ(verloopEcht[0].punten, 1);
    int dagSchoten = 0;
    for (const auto& d : verloopEcht[0].dagen) dagSchoten += d.schoten;
    EXPECT_EQ(dagSchoten, 2);
    EXPECT_EQ(geschiedenis::verloop(*g, 0)[0].schoten, 4);
}

}  // namespace
