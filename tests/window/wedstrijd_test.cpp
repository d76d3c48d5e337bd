// A match in the window (W): the form, the turns of a human against the computer or against a
// second human, the board's figures, what the match keeps out, leaving it and its end.
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "diamant_weergave.h"
#include "oefen_lijst.h"
#include "oefenbord.h"
#include "opnemer.h"
#include "sessie.h"
#include "sporen.h"
#include "tekststijl.h"
#include "training.h"
#include "training_fixture.h"
#include "wedstrijdleiding.h"

namespace {

using biljart::Bal;
using Gevolg = WedstrijdKeuze::Gevolg;

// The form's keys, each followed by what the form then shows and would start.
struct KeuzeGeval {
    const char* naam;
    std::vector<std::string> toetsen;
    std::vector<std::string> regels;  // the three values
    Gevolg laatste;
};

const KeuzeGeval kKeuzeGevallen[] = {
    {"AsItOpens", {}, {"computer (club)", "15 punten", "geen grens"}, Gevolg::niets},
    {"OpponentsBothWays",
     {"left", "left", "left"},
     {"tweede speler", "15 punten", "geen grens"},
     Gevolg::niets},
    {"StrongIsTheLast",
     {"right", "right", "right"},
     {"computer (sterk)", "15 punten", "geen grens"},
     Gevolg::niets},
    {"TargetsStep",
     {"down", "right", "right", "right"},
     {"computer (club)", "40 punten", "geen grens"},
     Gevolg::niets},
    {"DigitsTypeATarget",
     {"down", "3", "return"},
     {"computer (club)", "3 punten", "geen grens"},
     Gevolg::begin},
    {"TypedDigitsAppendAndBackspaceTakesOneBack",
     {"down", "1", "2", "0", "backspace"},
     {"computer (club)", "12 punten", "geen grens"},
     Gevolg::niets},
    {"NoTargetDoesNotStart",
     {"down", "0", "return"},
     {"computer (club)", "0 punten", "geen grens"},
     Gevolg::niets},
    {"ALimitOnAndOffAgain",
     {"up", "right", "right", "left", "left"},
     {"computer (club)", "15 punten", "geen grens"},
     Gevolg::niets},
    {"ALimitTyped",
     {"up", "3", "0"},
     {"computer (club)", "15 punten", "hoogstens 30"},
     Gevolg::niets},
    {"EscapeCloses", {"escape"}, {"computer (club)", "15 punten", "geen grens"}, Gevolg::sluit},
};

class KeuzeTest : public testing::TestWithParam<KeuzeGeval> {};

TEST_P(KeuzeTest, KeysChangeTheFormsLines) {
    WedstrijdKeuze keuze;
    Gevolg gevolg = Gevolg::niets;
    for (const std::string& t : GetParam().toetsen) gevolg = keuze.toets({t, false, false});
    std::vector<std::string> waarden;
    for (const auto& [label, waarde] : wedstrijdbeeld::keuzeRegels(keuze)) {
        waarden.push_back(waarde);
    }
    EXPECT_EQ(waarden, GetParam().regels);
    EXPECT_EQ(gevolg, GetParam().laatste);
}

INSTANTIATE_TEST_SUITE_P(Form, KeuzeTest, testing::ValuesIn(kKeuzeGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// The match over the session (a fixed seed), with the recorder, and the parts whose keys a match
// keeps out (training mode, the drills) or lets through (the tracks).
class WedstrijdTest : public TrainingTest {
protected:
    training::Sessie sessie{spel, 2026};
    geschiedenis::Opnemer opnemer{spel, sessie};
    Sporen sporen{s};
    Oefenbord modus{s, sessie};
    OefenLijst drills{s, sessie, sporen};
    Wedstrijdleiding deel{s, sessie};
    KnopToetsen knoppen{s};

    // W, then the form's keys, then Enter; the strays of both players from the session's fixed
    // seed.
    void start(std::initializer_list<const char*> toetsen) {
        s.dispatchKey("w");
        ASSERT_TRUE(deel.keuzeOpen());
        for (const char* t : toetsen) s.dispatchKey(t);
        s.dispatchKey("return");
        ASSERT_TRUE(sessie.wedstrijd());
        ASSERT_FALSE(deel.keuzeOpen());
    }
    const training::Wedstrijd& w() const { return *sessie.wedstrijd(); }

    // The board as it should read for the match's figures: the names, then each figure's
    // white value, label and yellow value (the target stands on the rail).
    static std::vector<std::string> bordVoor(const training::Wedstrijd& w) {
        std::vector<std::string> t{"Wit", "Geel"};
        const char* labels[] = {"Punten", "Beurten", "Moyenne", "Serie", "Hoogste serie"};
        const auto waarde = [&w](int speler, int r) {
            const training::Cijfers& c = w.speler(speler);
            const int n[] = {c.punten, c.beurten, 0, c.serie, c.hoogsteSerie};
            return r == 2 ? tekststijl::moyenne(c.moyenne()) : std::to_string(n[r]);
        };
        for (int r = 0; r < 5; ++r) {
            t.push_back(waarde(0, r));
            t.push_back(labels[r]);
            t.push_back(waarde(1, r));
        }
        return t;
    }
    std::vector<std::string> bord() const { return wedstrijdbeeld::teksten(deel.bord); }
    // The rail's right-hand text: whose turn, the computer thinking, or the question.
    std::string rechts() const {
        const std::vector<std::string> t = wedstrijdbeeld::teksten(deel.strook);
        return t.size() < 2 ? "" : t.back();
    }
    // A stroke from the start position that scores nothing: full on red.
    void misser() {
        ASSERT_FALSE(sessie.computerAanStoot());
        s.richten.aanwijzen({46.5, 25});
        s.spel.zetVaart(1);
        tipKlik();
        ASSERT_TRUE(s.spel.rolt());
        speelUit();
    }
    // The computer's turn: thinks after a moment, then strikes; until the turn is back or the
    // match is over. Checks the board after each of its shots. Answers the shots played.
    int computerSpeelt() {
        int schoten = 0;
        while (sessie.computerAanStoot() && schoten < 40) {
            EXPECT_EQ(rechts(), "De computer denkt na\u2026");
            EXPECT_FALSE(s.spel.rolt());  // drawn before the search runs
            s.advance(Wedstrijdleiding::kDenkMs);
            EXPECT_TRUE(s.spel.rolt()) << "the computer did not strike";
            EXPECT_EQ(s.spel.stootbal(), Bal::geel);
            EXPECT_EQ(rechts(), "Aan stoot: Geel \u2014 computer (club)");
            if (!s.spel.rolt()) break;
            speelUit();
            ++schoten;
            if (sessie.wedstrijd()) {
                EXPECT_EQ(bord(), bordVoor(w()));
            }
        }
        return schoten;
    }
};

TEST_F(WedstrijdTest, WOpensTheFormWhichEscapeClosesWithNothingChanged) {
    EXPECT_FALSE(deel.keuzeOpen());
    EXPECT_FALSE(s.shown(deel.bord));
    s.dispatchKey("w");
    ASSERT_TRUE(deel.keuzeOpen());
    const std::vector<std::string> t = wedstrijdbeeld::teksten(deel.keuzeVlak);
    EXPECT_EQ(t[0], "WEDSTRIJD");
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 7),
              (std::vector<std::string>{"Tegenstander", "computer (club)", "Partij tot",
                                        "15 punten", "Beurten", "geen grens"}));
    s.dispatchKey("down");
    s.dispatchKey("2");
    EXPECT_EQ(wedstrijdbeeld::teksten(deel.keuzeVlak)[4], "2 punten");
    s.dispatchKey("escape");
    EXPECT_FALSE(deel.keuzeOpen());
    EXPECT_FALSE(sessie.wedstrijd());
    EXPECT_TRUE(s.spel.handwerk());
}

TEST_F(WedstrijdTest, AgainstTheComputerTheTurnPassesAndTheBoardFollowsEveryShot) {
    s.dispatchKey("o");
    s.dispatchKey("e");   // the realistic stroke: remembered for the human, then switched off
    klikPaneel(503, 68);  // the demo on
    start({"down", "5"});
    EXPECT_FALSE(sessie.oefenen());
    EXPECT_FALSE(sessie.echteStoot());
    EXPECT_FALSE(s.advies.start);  // the demo off
    EXPECT_TRUE(sessie.mensenStrooien());
    EXPECT_EQ(s.spel.stand(), biljart::kStartPositie);
    EXPECT_EQ(s.spel.stootbal(), Bal::wit);
    EXPECT_EQ(w().regels().doel, 5);
    EXPECT_TRUE(s.shown(deel.bord));
    EXPECT_EQ(bord(), bordVoor(w()));
    EXPECT_EQ(rechts(), "Aan stoot: Wit");
    EXPECT_TRUE(s.spel.verstoring);  // the human's strokes stray

    s.spel.verstoring = nullptr;  // this one exact, so that it misses
    misser();
    EXPECT_EQ(w().speler(0).beurten, 1);
    EXPECT_EQ(w().aanStoot(), 1);
    EXPECT_EQ(bord(), bordVoor(w()));
    EXPECT_EQ(s.spel.stootbal(), Bal::geel);
    EXPECT_EQ(s.spel.richten().doel, Bal::rood);

    // While the computer thinks, the player's presses and keys reach nothing.
    const int klikken = static_cast<int>(s.spel.rek.klikken().size());
    tipKlik();
    klikPaneel(503, 49);  // Hint
    s.dispatchKey("t");
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_FALSE(sporen.aan);
    EXPECT_EQ(static_cast<int>(s.spel.rek.klikken().size()), klikken);

    const int schoten = computerSpeelt();
    EXPECT_GE(schoten, 1);
    if (sessie.wedstrijd()) {
        EXPECT_EQ(w().aanStoot(), 0);
        EXPECT_EQ(s.spel.stootbal(), Bal::wit);
        EXPECT_EQ(rechts(), "Aan stoot: Wit");
        EXPECT_EQ(w().speler(1).beurten, 1);
    }
}

TEST_F(WedstrijdTest, KeysDuringTheComputersStrokeAreIgnored) {
    start({});
    misser();
    s.advance(Wedstrijdleiding::kDenkMs);
    ASSERT_TRUE(s.spel.rolt());
    s.dispatchKey("o");
    s.dispatchKey("t");
    s.advance(200);
    EXPECT_FALSE(sessie.oefenen());
    EXPECT_FALSE(sporen.aan);
    speelUit();
}

TEST_F(WedstrijdTest, CtrlQQuitsDuringTheComputersStroke) {
    start({});
    misser();
    s.advance(Wedstrijdleiding::kDenkMs);
    ASSERT_TRUE(s.spel.rolt());
    s.dispatchKey("q");
    EXPECT_FALSE(s.closed());
    s.dispatchKey("q", false, true);
    EXPECT_TRUE(s.closed());
}

TEST_F(WedstrijdTest, WhatWouldBreakTheMatchDoesNothingWhileItRuns) {
    start({"left", "left", "left"});     // a second player
    zetOp(kDriebander, true, 11, 0.49);  // the test's own position, not a player's hand
    const biljart::Stand stand = s.spel.stand();
    klikPaneel(503, 30);  // Reset
    EXPECT_EQ(s.spel.stand(), stand);
    klikPaneel(503, 68);  // Demo
    EXPECT_FALSE(s.advies.start);
    sleepRechts(s.spel.rek.rx, s.spel.rek.ry, {{300, 200}});  // red by hand
    EXPECT_EQ(s.spel.stand(), stand);
    for (const char* t : {"o", "e", "F2", "right", "v", "w"}) s.dispatchKey(t);
    EXPECT_FALSE(sessie.oefenen());
    EXPECT_FALSE(drills.lijstOpen());
    EXPECT_FALSE(sessie.actief());
    EXPECT_FALSE(deel.keuzeOpen());
    EXPECT_EQ(s.spel.stand(), stand);
    tipKlik();  // the point
    speelUit();
    ASSERT_EQ(w().speler(0).punten, 1);
    klikPaneel(503, 11);  // H: the point stays
    EXPECT_NE(s.spel.stand(), stand);
    EXPECT_EQ(w().speler(0).punten, 1);
    EXPECT_EQ(bord(), bordVoor(w()));
    // Keys that change nothing of the match still work.
    s.dispatchKey("t");
    EXPECT_TRUE(sporen.aan);
}

TEST_F(WedstrijdTest, TwoPlayersTakeTurnsEachWithHisOwnBall) {
    start({"left", "left", "left"});
    EXPECT_EQ(rechts(), "Aan stoot: Wit");
    misser();
    EXPECT_FALSE(sessie.computerAanStoot());
    EXPECT_EQ(w().aanStoot(), 1);
    EXPECT_EQ(s.spel.stootbal(), Bal::geel);
    EXPECT_EQ(rechts(), "Aan stoot: Geel");
    EXPECT_EQ(wedstrijdbeeld::teksten(deel.strook)[0],
              "Wit: speler   Geel: tweede speler   partij tot 15 punten");
    // The second player's stroke: his tip on the cue-ball picture strikes yellow.
    std::optional<spel::SchotKlaar> klaar;
    s.spel.klaar.luister([&klaar](const spel::SchotKlaar& k) { klaar = k; });
    tipKlik();
    ASSERT_TRUE(s.spel.rolt());
    speelUit();
    ASSERT_TRUE(klaar);
    EXPECT_EQ(klaar->stootbal, Bal::geel);
    EXPECT_EQ(w().speler(1).beurten, 1);
    EXPECT_EQ(bord(), bordVoor(w()));
    if (!klaar->uitslag.driebander) {
        EXPECT_EQ(s.spel.stootbal(), Bal::wit);
        EXPECT_EQ(rechts(), "Aan stoot: Wit");
    }
}

TEST_F(WedstrijdTest, YellowsDragShotStartsFromYellow) {
    start({"left", "left", "left"});
    misser();
    ASSERT_EQ(s.spel.stootbal(), Bal::geel);
    const biljart::Punt geel = s.spel.bal(Bal::geel);
    s.dispatchPress(tafel, Button::Left, geel.x + 2, geel.y - 2);
    s.dispatchMotion(tafel, geel.x + 120, geel.y + 40);
    s.dispatchRelease(tafel, Button::Left, geel.x + 120, geel.y + 40);
    ASSERT_TRUE(s.spel.rolt());
    speelUit();
    EXPECT_NE(s.spel.bal(Bal::geel), geel);
    EXPECT_EQ(w().speler(1).beurten, 1);
}

TEST_F(WedstrijdTest, EscapeAsksOnceAnyOtherKeyGoesOnASecondLeaves) {
    start({"left", "left", "left"});
    s.dispatchKey("escape");
    EXPECT_EQ(rechts(), "Wedstrijd verlaten? Druk nogmaals Escape");
    s.dispatchKey("t");  // goes on, and does nothing else
    EXPECT_TRUE(sessie.wedstrijd());
    EXPECT_FALSE(sporen.aan);
    EXPECT_EQ(rechts(), "Aan stoot: Wit");
    misser();
    s.dispatchKey("escape");
    s.dispatchKey("escape");
    EXPECT_FALSE(sessie.wedstrijd());
    EXPECT_FALSE(s.shown(deel.bord));
    EXPECT_FALSE(s.shown(deel.strook));
    EXPECT_TRUE(s.spel.handwerk());
    EXPECT_FALSE(s.toetsen.voorrang);
    EXPECT_EQ(s.spel.stootbal(), Bal::wit);
    s.dispatchKey("t");
    EXPECT_TRUE(sporen.aan);
}

TEST_F(WedstrijdTest, LeavingWhileTheComputerThinksStopsItsStroke) {
    start({});
    misser();
    ASSERT_TRUE(sessie.computerAanStoot());
    s.dispatchKey("escape");
    EXPECT_EQ(rechts(), "Wedstrijd verlaten? Druk nogmaals Escape");
    s.dispatchKey("escape");
    EXPECT_FALSE(sessie.wedstrijd());
    s.advance(10 * Wedstrijdleiding::kDenkMs);
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_EQ(s.spel.stootbal(), Bal::wit);
    tipKlik();  // the player's clicks play again
    EXPECT_TRUE(s.spel.rolt());
    speelUit();
}

// The panel's three counters as they read.
std::vector<std::string> tellerTeksten(const canvas::Canvas& paneel) {
    std::vector<std::string> t;
    for (const canvas::Item& i : paneel.items()) {
        const auto* tekst = std::get_if<canvas::Text>(&i.shape);
        if (tekst &&
            (tekst->text.starts_with("Caramboles") || tekst->text.starts_with("Driebanders") ||
             tekst->text.starts_with("BEURTEN"))) {
            t.push_back(tekst->text);
        }
    }
    return t;
}

TEST_F(WedstrijdTest, LeavingWhileTheComputersShotRollsCreditsItToNoOne) {
    start({});
    misser();
    s.advance(Wedstrijdleiding::kDenkMs);
    ASSERT_TRUE(s.spel.rolt());
    s.dispatchKey("escape");
    s.dispatchKey("escape");
    speelUit();
    s.advance(200);
    ASSERT_FALSE(sessie.wedstrijd());
    // The match began from a reset; neither the player's stroke in it nor the computer's counts.
    EXPECT_EQ(s.spel.telling.caramboles, 0);
    EXPECT_EQ(s.spel.telling.driebanders, 0);
    EXPECT_EQ(s.spel.telling.beurten, 0);
    EXPECT_EQ(tellerTeksten(paneel),
              (std::vector<std::string>{"Caramboles: 0", "Driebanders: 0", "BEURTEN: 0"}));
    // The player's own shots count again.
    misser();
    EXPECT_EQ(s.spel.telling.beurten, 1);
}

// Training mode and the realistic stroke as the player had them, however the match ended.
struct NaWedstrijd {
    const char* name;
    const char* toetsen;  // before the match: "o", "oe" or none
    bool oefenen, echteStoot;
    int einde;  // 0 left between strokes, 1 left while the computer's stroke rolls, 2 played out
};

void PrintTo(const NaWedstrijd& g, std::ostream* os) { *os << g.name; }

class ModusNaWedstrijd : public WedstrijdTest, public testing::WithParamInterface<NaWedstrijd> {};

TEST_P(ModusNaWedstrijd, IsAsBeforeIt) {
    const NaWedstrijd& g = GetParam();
    for (const char* t = g.toetsen; *t; ++t) s.dispatchKey(std::string(1, *t));
    ASSERT_EQ(sessie.oefenen(), g.oefenen);
    ASSERT_EQ(sessie.echteStoot(), g.echteStoot);
    if (g.einde == 2) {
        start({"down", "1", "down", "1"});  // over after the computer's first inning
        misser();
        computerSpeelt();
        s.dispatchKey("return");  // closes the summary
    } else {
        start({});
        if (g.einde == 1) {
            misser();
            s.advance(Wedstrijdleiding::kDenkMs);
            ASSERT_TRUE(s.spel.rolt());
        }
        s.dispatchKey("escape");
        s.dispatchKey("escape");
        speelUit();
        s.advance(200);
    }
    ASSERT_FALSE(sessie.wedstrijd());
    EXPECT_EQ(sessie.oefenen(), g.oefenen);
    EXPECT_EQ(sessie.echteStoot(), g.echteStoot);
    EXPECT_EQ(static_cast<bool>(s.spel.verstoring), g.echteStoot);
}

INSTANTIATE_TEST_SUITE_P(Einden, ModusNaWedstrijd,
                         testing::Values(NaWedstrijd{"trainingLeft", "o", true, false, 0},
                                         NaWedstrijd{"realisticLeft", "oe", true, true, 0},
                                         NaWedstrijd{"realisticLeftWhileItRolls", "oe", true, true,
                                                     1},
                                         NaWedstrijd{"realisticPlayedOut", "oe", true, true, 2},
                                         NaWedstrijd{"trainingPlayedOut", "o", true, false, 2},
                                         NaWedstrijd{"plainPlayedOut", "", false, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two people with the realistic stroke: the line in the player's units reads, after the stroke,
// the stroke the panel read before it, although the stroke played strayed from it.
TEST_F(WedstrijdTest, TheStrokeLineReadsTheStrokeThePanelSetWhenTheStrokeStrays) {
    DiamantWeergave eenheden{s, sessie, sporen.tekening};
    s.dispatchKey("o");
    s.dispatchKey("e");
    s.dispatchKey("d");
    start({"left", "left", "left"});
    ASSERT_TRUE(sessie.mensenStrooien());
    std::optional<spel::Lancering> lancering;
    spel.begonnen.luister([&lancering](const spel::Lancering& l) { lancering = l; });
    const auto regel = [&eenheden] {
        std::string t;
        for (const std::string& r : eenheden.regel.regels()) t += (t.empty() ? "" : " · ") + r;
        return t;
    };
    for (int schot = 0; schot < 4; ++schot) {
        s.richten.aanwijzen({60.0 + 2 * schot, 25});
        for (int i = 0; i < 4; ++i) s.dispatchWheel(tafel, -120);
        const Paar c = halfwitMidden();
        s.dispatchMotion(paneel, c.x + 12, c.y - 6);
        const std::string voor = regel();
        tipKlik(12, -6);
        ASSERT_TRUE(lancering);
        EXPECT_NE(lancering->gespeeld, lancering->bedoeld);  // the stroke strayed
        // The line before it may still carry the last stroke's pattern under the stroke.
        EXPECT_EQ(voor.rfind(regel(), 0), 0u) << voor << " / " << regel();
        speelUit();
        s.advance(200);
        lancering.reset();
    }
}

TEST_F(WedstrijdTest, AtTheEndTheSummaryTheHistoryAndTheOrdinaryGameAgain) {
    std::string map = (std::filesystem::temp_directory_path() / "wedstrijd.XXXXXX").string();
    ASSERT_NE(::mkdtemp(map.data()), nullptr);
    std::ostringstream fouten;
    opnemer.open(std::filesystem::path(map) / "g.sqlite3", fouten);
    ASSERT_TRUE(opnemer.geschiedenis()) << fouten.str();
    // To one point in at most one inning each: over after the computer's first inning.
    start({"down", "1", "down", "1"});
    misser();
    computerSpeelt();
    ASSERT_FALSE(sessie.wedstrijd());
    ASSERT_TRUE(sessie.laatsteWedstrijd());
    const training::Wedstrijd& l = *sessie.laatsteWedstrijd();
    EXPECT_TRUE(l.voorbij());
    EXPECT_TRUE(deel.uitslagOpen());
    const std::vector<std::string> t = wedstrijdbeeld::teksten(deel.uitslag);
    EXPECT_EQ(t[0], wedstrijdbeeld::afloopTekst(l));
    EXPECT_EQ(t[0], l.winnaar() ? (*l.winnaar() == 1 ? "Geel wint" : "Wit wint") : "Gelijkspel");
    const std::vector<std::string> namen(t.begin() + 2, t.begin() + 6);
    EXPECT_EQ(namen, (std::vector<std::string>{"Wit", "speler", "Geel", "computer (club)"}));
    // Each figure's label, then white's and yellow's values.
    const std::vector<std::string> cijfers(t.begin() + 6, t.begin() + 18);
    EXPECT_EQ(
        cijfers,
        (std::vector<std::string>{
            "Punten", std::to_string(l.speler(0).punten), std::to_string(l.speler(1).punten),
            "Beurten", std::to_string(l.speler(0).beurten), std::to_string(l.speler(1).beurten),
            "Moyenne", tekststijl::moyenne(l.speler(0).moyenne()),
            tekststijl::moyenne(l.speler(1).moyenne()), "Hoogste serie",
            std::to_string(l.speler(0).hoogsteSerie), std::to_string(l.speler(1).hoogsteSerie)}));
    // In the history, as it ended.
    const std::vector<geschiedenis::Partij> partijen = opnemer.geschiedenis()->partijen();
    ASSERT_EQ(partijen.size(), 1u);
    const geschiedenis::Partij& p = partijen[0];
    EXPECT_EQ(p.doel, 1);
    EXPECT_EQ(p.beurten, 1);
    EXPECT_EQ(p.winnaar, l.winnaar());
    EXPECT_LE(p.begin, p.eind);
    for (int i = 0; i < 2; ++i) {
        const auto& sp = p.spelers[static_cast<std::size_t>(i)];
        EXPECT_EQ(sp.wie, i == 0 ? "player" : "computer club");
        EXPECT_EQ(sp.punten, l.speler(i).punten);
        EXPECT_EQ(sp.beurten, l.speler(i).beurten);
        EXPECT_EQ(sp.hoogsteSerie, l.speler(i).hoogsteSerie);
    }
    opnemer.sluit();
    std::filesystem::remove_all(map);
    EXPECT_FALSE(s.shown(deel.bord));
    EXPECT_TRUE(s.spel.handwerk());
    EXPECT_EQ(s.spel.stootbal(), Bal::wit);
    s.dispatchKey("t");  // closes the summary, and does nothing else
    EXPECT_FALSE(deel.uitslagOpen());
    EXPECT_FALSE(sporen.aan);
    tipKlik();
    EXPECT_TRUE(s.spel.rolt());
    speelUit();
}

}  // namespace
