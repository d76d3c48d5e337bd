// The drills follow the table (F3): the list holds the table's drills with their margins there, a
// drill chosen gets its stroke there, and a table chosen while drilling keeps the drill where it
// has a stroke and ends it, with a note, where it has none; each table keeps its own tallies.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "oefenen_fixture.h"

namespace {

using biljart::Bal;
using biljart::TafelSoort;

std::string procent(double aandeel) { return std::to_string(std::lround(100 * aandeel)) + "%"; }

class OefenTafelTest : public OefenTest {
protected:
    const training::Bibliotheek alles = training::laadBibliotheek(BILJART_DRILLS_SOURCE);

    // The list's texts: each drill's name is followed by its margin.
    std::vector<std::string> lijstTeksten() {
        s.dispatchKey("F2");
        EXPECT_TRUE(drills.lijstOpen());
        std::vector<std::string> t = teksten(drills.lijst);
        s.dispatchKey("escape");
        return t;
    }
    static std::string naVolgend(const std::vector<std::string>& t, const std::string& naam) {
        const auto i = std::find(t.begin(), t.end(), naam);
        return i == t.end() || i + 1 == t.end() ? "(not listed)" : *(i + 1);
    }
    std::size_t index(const std::string& id) const {
        const auto& o = sessie.bibliotheek().oefeningen;
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (o[i].id == id) return i;
        }
        ADD_FAILURE() << id << " is not on this table";
        return 0;
    }
    std::string melding() const {
        const std::vector<std::string> t = teksten(drills.melding);
        return s.shown(drills.melding) && !t.empty() ? t.front() : "";
    }
};

TEST_F(OefenTafelTest, OnTheRealTableTheListHoldsItsDrillsWithTheirMarginsAndGivesTheirStroke) {
    ASSERT_EQ(fouten.str(), "");
    ASSERT_TRUE(s.spel.kiesTafel(TafelSoort::echt));
    ASSERT_GE(alles.echteOefeningen.size(), 30u);
    const std::vector<std::string> t = lijstTeksten();
    for (const training::Oefening& o : alles.echteOefeningen) {
        EXPECT_EQ(naVolgend(t, o.nl), procent(o.marge)) << o.id;
    }
    for (const training::Oefening& o : alles.oefeningen) {
        const bool echt = std::any_of(alles.echteOefeningen.begin(), alles.echteOefeningen.end(),
                                      [&o](const training::Oefening& e) { return e.id == o.id; });
        if (!echt) {
            EXPECT_EQ(std::count(t.begin(), t.end(), o.nl), 0) << o.id;
        }
    }

    // A drill whose real stroke aims at yellow, chosen from the list: its position and that ball.
    const auto& echte = sessie.bibliotheek().oefeningen;
    const auto geel = std::find_if(echte.begin(), echte.end(), [](const training::Oefening& o) {
        return o.slag.doel == Bal::geel;
    });
    ASSERT_NE(geel, echte.end());
    s.dispatchKey("F2");
    for (auto i = echte.begin(); i != geel; ++i) s.dispatchKey("down");
    s.dispatchKey("return");
    ASSERT_TRUE(sessie.actief());
    const training::Oefening& o = echte[*sessie.actief()];
    EXPECT_EQ(o.id, geel->id);
    EXPECT_EQ(s.spel.stand(), o.stand);
    EXPECT_EQ(s.spel.richten().doel, Bal::geel);
    EXPECT_EQ(s.richten.p(), biljart::kVolRaak);
    // Its stroke there, set on the panel and pressed, scores on the real table.
    speelSlag(o.slag);
    speelUit();
    EXPECT_EQ(s.spel.telling.driebanders, 1);
    EXPECT_EQ(teksten(drills.vlak), (std::vector<std::string>{o.nl + ": 1/1"}));
}

TEST_F(OefenTafelTest, ADrillOfBothTablesStaysAcrossF3LaidAnewWithEachTablesStrokeAndTally) {
    const training::Oefening& beide = *alles.oefening("rond-de-tafel-2");
    ASSERT_EQ(training::opEchteTafel(alles).oefening(beide.id)->id, beide.id);
    drills.kies(index(beide.id));
    speelSlag({beide.slag.doel, biljart::kVolRaak, 0.22, {0, 0}});  // full and soft: no point
    speelUit();
    EXPECT_EQ(teksten(drills.vlak)[0], beide.nl + ": 0/1");
    klikPaneel(95, 50);  // the other object ball on the panel
    ASSERT_NE(s.spel.richten().doel, beide.slag.doel);

    ASSERT_TRUE(s.spel.kiesTafel(TafelSoort::echt));
    ASSERT_TRUE(sessie.actief());
    const training::Oefening& echt = sessie.bibliotheek().oefeningen[*sessie.actief()];
    EXPECT_EQ(echt.id, beide.id);
    EXPECT_EQ(s.spel.stand(), beide.stand);
    EXPECT_EQ(s.spel.richten().doel, echt.slag.doel);
    EXPECT_EQ(s.richten.p(), biljart::kVolRaak);
    EXPECT_EQ(teksten(drills.vlak)[0], beide.nl + ": 0/0");  // the real table's own tally
    EXPECT_EQ(melding(), "");

    ASSERT_TRUE(s.spel.kiesTafel(TafelSoort::standaard));
    EXPECT_EQ(sessie.bibliotheek().oefeningen[*sessie.actief()].marge, beide.marge);
    EXPECT_EQ(teksten(drills.vlak)[0], beide.nl + ": 0/1");
}

TEST_F(OefenTafelTest, ADrillWithoutAStrokeOnTheNewTableEndsAndTheRailSaysSo) {
    const training::Oefening& standaard = alles.oefeningen.front();
    ASSERT_EQ(training::opEchteTafel(alles).oefening(standaard.id), nullptr);
    drills.kies(0);
    ASSERT_TRUE(sessie.actief());

    ASSERT_TRUE(s.spel.kiesTafel(TafelSoort::echt));
    EXPECT_FALSE(sessie.actief());
    EXPECT_FALSE(s.shown(drills.vlak));
    EXPECT_EQ(
        melding(),
        standaard.nl + ": geen stoot op de echte tafel, oefening gestopt (F2 kiest een andere)");
    s.advance(OefenLijst::kMeldingMs);
    EXPECT_EQ(melding(), "");
    // The arrows go round the real table's drills.
    s.dispatchKey("right");
    ASSERT_TRUE(sessie.actief());
    EXPECT_EQ(sessie.bibliotheek().oefeningen[*sessie.actief()].id, alles.echteOefeningen[0].id);
}

}  // namespace
