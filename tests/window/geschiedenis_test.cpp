// The training history in the window: which shots are recorded (training mode's own, with the
// drill and the session), an undo taking one back, the progress overlay (G), and a history
// that cannot be opened: one line, a note on the rail, and the game plays on.
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "geschiedenis_melding.h"
#include "oefenen_fixture.h"
#include "voortgang_overzicht.h"

namespace {

struct Map {
    std::filesystem::path pad;
    Map() {
        std::string s = (std::filesystem::temp_directory_path() / "venster-XXXXXX").string();
        pad = ::mkdtemp(s.data());
    }
    ~Map() { std::filesystem::remove_all(pad); }
};

class GeschiedenisTest : public OefenTest {
protected:
    Map map;
    geschiedenis::Opnemer opnemer{spel, sessie};
    GeschiedenisMelding melding{s, opnemer};
    VoortgangOverzicht voortgang{s, opnemer, sessie};

    void speelPunt() {
        zetOp(kDriebander, true, 11, 0.49);
        tipKlik();
        speelUit();
    }
};

TEST_F(GeschiedenisTest, RecordsTrainingModesOwnShotsWithDrillAndSession) {
    opnemer.open(map.pad / "g.sqlite3", fouten);
    ASSERT_TRUE(opnemer.geschiedenis());
    speelPunt();  // training mode off: not recorded
    EXPECT_TRUE(opnemer.geschiedenis()->schoten().empty());

    s.dispatchKey("o");
    speelPunt();
    drills.kies(0);
    speelSlag(oefening(0).slag);
    speelUit();
    const auto schoten = opnemer.geschiedenis()->schoten();
    ASSERT_EQ(schoten.size(), 2u);
    EXPECT_EQ(schoten[0].oefening, "");
    EXPECT_TRUE(schoten[0].punt);
    EXPECT_EQ(schoten[0].van, kDriebander);
    EXPECT_EQ(schoten[1].oefening, oefening(0).id);
    EXPECT_EQ(schoten[1].van, oefening(0).stand);
    EXPECT_EQ(schoten[1].naar, s.spel.stand());
    EXPECT_EQ(schoten[1].strooi, "");  // the realistic stroke is off
    EXPECT_FALSE(schoten[1].patroon.empty());
    const auto sessies = opnemer.geschiedenis()->sessies();
    ASSERT_EQ(sessies.size(), 1u);
    EXPECT_EQ(sessies[0].zaad, 2026u);
    EXPECT_EQ(sessies[0].modus, "training");
    EXPECT_EQ(fouten.str(), "");
}

TEST_F(GeschiedenisTest, UndoTakesTheShotOutAndResetStartsANewSession) {
    opnemer.open(map.pad / "g.sqlite3", fouten);
    s.dispatchKey("o");
    speelPunt();
    speelPunt();
    klikPaneel(503, 11);  // H
    EXPECT_EQ(opnemer.geschiedenis()->schoten().size(), 1u);
    klikPaneel(503, 30);  // Reset: the next seed, a new session
    speelPunt();
    EXPECT_EQ(opnemer.geschiedenis()->sessies().size(), 2u);
    EXPECT_EQ(opnemer.geschiedenis()->schoten().size(), 2u);
}

TEST_F(GeschiedenisTest, ProgressOverlayShowsTheDrillAndCloses) {
    opnemer.open(map.pad / "g.sqlite3", fouten);
    s.dispatchKey("o");
    drills.kies(0);
    speelSlag(oefening(0).slag);
    speelUit();
    s.dispatchKey("g");
    ASSERT_TRUE(voortgang.open());
    const auto t = teksten(voortgang.vlak);
    EXPECT_NE(std::find(t.begin(), t.end(), oefening(0).nl), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "1/1  100 %"), t.end());
    s.dispatchKey("space");
    EXPECT_FALSE(voortgang.open());
}

// The chart reads as one: its axes (the rate, the first and the last day), and a single day
// of a drill as a bar with its value rather than a lone dot.
TEST_F(GeschiedenisTest, ProgressShowsAxesAndASingleDayAsABarWithItsValue) {
    opnemer.open(map.pad / "g.sqlite3", fouten);
    s.dispatchKey("o");
    drills.kies(0);
    for (int i = 0; i < 3; ++i) {
        speelSlag(oefening(0).slag);
        speelUit();
        s.advance(3000);  // the drill's position back
    }
    s.dispatchKey("g");
    ASSERT_TRUE(voortgang.open());
    const auto t = teksten(voortgang.vlak);
    const auto heeft = [&t](const std::string& tekst) {
        return std::find(t.begin(), t.end(), tekst) != t.end();
    };
    EXPECT_TRUE(heeft("100 %"));
    EXPECT_TRUE(heeft("0 %"));
    const std::time_t nu = std::time(nullptr);
    std::tm tm{};
    localtime_r(&nu, &tm);
    char vandaag[16];
    std::strftime(vandaag, sizeof vandaag, "%d-%m", &tm);
    EXPECT_TRUE(heeft(vandaag)) << vandaag;
    const geschiedenis::Verloop v = geschiedenis::verloop(*opnemer.geschiedenis(), 0).front();
    ASSERT_EQ(v.dagen.size(), 1u);
    EXPECT_TRUE(
        heeft(std::to_string(v.dagen[0].punten) + "/" + std::to_string(v.dagen[0].schoten)));
    int staven = 0;
    for (const canvas::Item& i : voortgang.vlak.items()) {
        const auto* r = std::get_if<canvas::Rectangle>(&i.shape);
        staven += r && r->style.fill.has_value() && r->box.x1 - r->box.x0 < 20;
    }
    EXPECT_EQ(staven, 1);
}

// The last matches are listed under the drills, as the history's reader hands them: the last
// first.
TEST(Voortgang, ListsTheLastMatches) {
    voortgang::Cijfers c;
    c.nu = 1'766'000'000'000;
    for (int i = 0; i < voortgang::kPartijen; ++i) {
        geschiedenis::Partij p;
        p.begin = c.nu - (i + 1) * 3'600'000;
        p.spelers = {{{"player", 15 - i, 20, 4}, {"computer club", 9, 20, 3}}};
        p.winnaar = 0;
        c.partijen.push_back(p);
    }
    canvas::Canvas vlak(voortgang::kBreedte, voortgang::kHoogte, canvas::Colour(0, 0, 0));
    voortgang::teken(vlak, c, voortgang::kHoogte, [](const std::string& id) { return id; });
    std::vector<std::string> rijen;
    for (const canvas::Item& i : vlak.items()) {
        const auto* t = std::get_if<canvas::Text>(&i.shape);
        if (t && t->text.ends_with(" beurten")) {
            rijen.push_back(t->text.substr(t->text.find("   ") + 3));
        }
    }
    EXPECT_EQ(rijen, (std::vector<std::string>{"wit 15 - 9 geel (computer club)   20 beurten",
                                               "wit 14 - 9 geel (computer club)   20 beurten",
                                               "wit 13 - 9 geel (computer club)   20 beurten",
                                               "wit 12 - 9 geel (computer club)   20 beurten"}));
}

TEST_F(GeschiedenisTest, NoHistoryOneLineAndTheGamePlaysOn) {
    std::ofstream(map.pad / "bestand") << "a file where the folder should be";
    opnemer.open(map.pad / "bestand" / "g.sqlite3", fouten);
    EXPECT_FALSE(opnemer.geschiedenis());
    const std::string regel = fouten.str();
    EXPECT_EQ(regel.rfind("biljart: no training history: cannot make ", 0), 0u) << regel;
    EXPECT_EQ(std::count(regel.begin(), regel.end(), '\n'), 1);
    EXPECT_TRUE(s.shown(melding.strook));
    EXPECT_EQ(teksten(melding.strook),
              std::vector<std::string>{"Geschiedenis niet beschikbaar: er wordt niets bewaard"});
    s.dispatchKey("o");
    speelPunt();
    EXPECT_EQ(cijfers().front(), "Punten 1");
    s.dispatchKey("g");
    const auto t = teksten(voortgang.vlak);
    EXPECT_NE(std::find(t.begin(), t.end(), "Geen geschiedenis: uitgeschakeld of niet te openen"),
              t.end());
}

}  // namespace
