// The training session over the game model, without a window: tables of moves (training mode on
// and off, a drill chosen and played, scored, missed, undone, put back and nudged, a reset) with
// the board's figures, the drill's tally and what the history would hold after each; the turns
// of a match; and what a match keeps out while it runs.
#include "sessie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer.h"
#include "echte_tafel_stoot.h"
#include "strooier.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;
using spel::Bron;

const training::Bibliotheek& bieb() {
    static const training::Bibliotheek b = training::laadBibliotheek(BILJART_DRILLS_SOURCE);
    return b;
}

void speelUit(spel::Spel& spel) {
    while (spel.stap()) {
    }
    spel.rondAf();
}

// Red at aim 11, speed 0.49, centre tip: a three-cushion point from here.
constexpr Stand kPunt = {411, 137, 378, 287, 172, 347};
constexpr Slag kLangzaamRood{Bal::rood, 11, 0.49, {0, 0}};
constexpr Slag kStartSlag{Bal::rood, biljart::kVolRaak, 1, {0, 0}};  // scores nothing

// The model and the session, with the drills, and the shots the history would hold: each one
// the session counted on the board, less those it took back.
struct Training {
    spel::Spel spel;
    training::Sessie sessie{spel, 2026};
    int opgenomen = 0;
    std::vector<std::uint64_t> begonnen;
    int geeindigd = 0;

    Training() {
        sessie.zetBibliotheek(bieb());
        sessie.schotGeteld.luister(
            [this](const training::GeteldSchot& g) { opgenomen += g.opBord; });
        sessie.schotTeruggenomen.luister(
            [this](const training::GeteldSchot& g) { opgenomen -= g.opBord; });
        sessie.begonnen.luister([this](std::uint64_t zaad) { begonnen.push_back(zaad); });
        sessie.geeindigd.luister([this] { ++geeindigd; });
    }
    const training::Oefening& oefening() const {
        return bieb().oefeningen.at(sessie.actief().value());
    }
    void speel(const Slag& slag, Bron bron = Bron::speler) {
        spel.speel(slag, bron);
        speelUit(spel);
    }
};

enum class Zet {
    oefenen,    // O: training mode on or off
    echt,       // E: the realistic stroke on or off (training mode with it)
    kies1,      // the library's second drill chosen
    raak,       // its recommended stroke, from where the balls lie: a point
    mis,        // full and soft at its object ball: no point
    vrij,       // a point from a position of the player's own, outside the drill
    demo,       // the demo plays the drill's stroke: counts nothing
    terug,      // the undo
    zetTerug,   // the drill's position back
    verschuif,  // the drill's object balls nudged
    reset,
};

// After a move: the board's points, innings and run, the drill's tally, and the history's shots.
struct Na {
    Zet zet;
    int punten, beurten, serie;
    int raak, pogingen;
    int opgenomen;
};

struct Reeks {
    const char* name;
    std::vector<Na> zetten;
};

void PrintTo(const Reeks& r, std::ostream* os) { *os << r.name; }

void doe(Training& t, Zet zet) {
    switch (zet) {
        case Zet::oefenen:
            t.sessie.schakel(!t.sessie.oefenen(), false);
            break;
        case Zet::echt:
            t.sessie.schakel(true, !t.sessie.echteStoot());
            break;
        case Zet::kies1:
            ASSERT_TRUE(t.sessie.kies(1));
            break;
        case Zet::raak:
            t.speel(t.oefening().slag);
            break;
        case Zet::mis:
            t.speel({t.oefening().slag.doel, biljart::kVolRaak, 0.22, {0, 0}});
            break;
        case Zet::vrij:
            t.spel.rek.starten(kPunt);
            t.speel(kLangzaamRood);
            break;
        case Zet::demo:
            t.speel(t.oefening().slag, Bron::demo);
            break;
        case Zet::terug:
            t.spel.terug();
            break;
        case Zet::zetTerug:
            ASSERT_TRUE(t.sessie.zetTerug());
            break;
        case Zet::verschuif:
            ASSERT_TRUE(t.sessie.verschuif());
            break;
        case Zet::reset:
            t.spel.reset();
            break;
    }
}

class SessieRegels : public testing::TestWithParam<Reeks> {};

TEST_P(SessieRegels, BoardTallyAndHistoryAgreeAfterEveryMove) {
    Training t;
    int stap = 0;
    for (const Na& na : GetParam().zetten) {
        SCOPED_TRACE("move " + std::to_string(stap++));
        ASSERT_NO_FATAL_FAILURE(doe(t, na.zet));
        const training::Cijfers& c = t.sessie.cijfers();
        EXPECT_EQ(c.punten, na.punten);
        EXPECT_EQ(c.beurten, na.beurten);
        EXPECT_EQ(c.serie, na.serie);
        const training::Turf turf = t.sessie.turf(bieb().oefeningen[1].id);
        EXPECT_EQ(turf.raak, na.raak);
        EXPECT_EQ(turf.pogingen, na.pogingen);
        EXPECT_EQ(t.opgenomen, na.opgenomen);
    }
}

using Z = Zet;
INSTANTIATE_TEST_SUITE_P(
    Sequences, SessieRegels,
    testing::Values(
        // As the window's drill test plays it: a point, the position back, a miss, the position
        // back at once, the undo of the miss.
        Reeks{"aDrillPlayedAndTheMissUndone",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 1, 1},
               {Z::zetTerug, 1, 1, 1, 1, 1, 1},
               {Z::mis, 1, 1, 0, 1, 2, 2},
               {Z::zetTerug, 1, 1, 0, 1, 2, 2},
               {Z::terug, 1, 1, 1, 1, 1, 1},
               {Z::terug, 1, 1, 1, 1, 1, 1}}},  // the same shot again: nothing more
        Reeks{"theUndoOfAPointTakesItOffTheBoardTheTallyAndTheHistory",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 1, 1},
               {Z::terug, 0, 0, 0, 0, 0, 0}}},
        Reeks{"withTrainingModeOffTheTallyCountsAndTheBoardAndHistoryDoNot",
              {{Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::raak, 0, 0, 0, 1, 1, 0},
               {Z::zetTerug, 0, 0, 0, 1, 1, 0},
               {Z::oefenen, 0, 0, 0, 1, 1, 0},
               {Z::raak, 1, 1, 1, 2, 2, 1},
               {Z::oefenen, 1, 1, 1, 2, 2, 1},
               // The undo takes the shot back wherever it counted, training mode on or not.
               {Z::terug, 0, 0, 0, 1, 1, 0}}},
        Reeks{"aShotFromElsewhereCountsOnTheBoardNotInTheTally",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::vrij, 1, 1, 1, 0, 0, 1},
               {Z::terug, 0, 0, 0, 0, 0, 0}}},
        // Its nudged positions are tallied apart (the history's table tests check that tally).
        Reeks{"aNudgedPositionIsNotInTheDrillsOwnTallyUntilItIsChosenAgain",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::verschuif, 0, 0, 0, 0, 0, 0},
               {Z::mis, 0, 1, 0, 0, 0, 1},
               {Z::zetTerug, 0, 1, 0, 0, 0, 1},
               {Z::mis, 0, 2, 0, 0, 0, 2},
               {Z::kies1, 0, 2, 0, 0, 0, 2},
               {Z::raak, 1, 3, 1, 1, 1, 3}}},
        Reeks{"theDemosShotCountsNowhereAndItsUndoTakesNothingBack",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 1, 1},
               {Z::zetTerug, 1, 1, 1, 1, 1, 1},
               {Z::demo, 1, 1, 1, 1, 1, 1},
               {Z::terug, 1, 1, 1, 1, 1, 1}}},
        Reeks{"theRealisticStrokeCountsAsAnyOfThePlayersShots",
              {{Z::echt, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::mis, 0, 1, 0, 0, 1, 1},
               {Z::terug, 0, 0, 0, 0, 0, 0}}},
        Reeks{"aResetEndsTheDrillAndStartsANewSession",
              {{Z::oefenen, 0, 0, 0, 0, 0, 0},
               {Z::kies1, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 1, 1},
               {Z::reset, 0, 0, 0, 0, 0, 1},
               {Z::terug, 0, 0, 0, 0, 0, 1},  // nothing left to take back
               {Z::vrij, 1, 1, 1, 0, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sessie, TrainingModeOnStartsASessionOffEndsItAndAResetStartsTheNextSeed) {
    Training t;
    t.sessie.schakel(true, false);
    t.sessie.schakel(true, true);  // E as well: the same session
    EXPECT_EQ(t.begonnen, (std::vector<std::uint64_t>{2026}));
    EXPECT_TRUE(t.spel.verstoring);
    t.spel.reset();
    const std::uint64_t volgend = training::volgendZaad(2026);
    EXPECT_EQ(t.sessie.zaad(), volgend);
    EXPECT_EQ(t.begonnen, (std::vector<std::uint64_t>{2026, volgend}));
    EXPECT_EQ(t.geeindigd, 1);
    t.sessie.schakel(false, true);  // O off takes E with it
    EXPECT_FALSE(t.sessie.echteStoot());
    EXPECT_FALSE(t.spel.verstoring);
    EXPECT_EQ(t.geeindigd, 2);
}

TEST(Sessie, TheRealisticStrokeStraysEachStrokeFromTheSessionsSeedAtTheLevel) {
    Training t;
    t.sessie.schakel(true, true);
    t.spel.zetNiveau(biljart::Niveau::beginner);
    t.spel.rek.starten(kPunt);
    std::optional<spel::SchotKlaar> klaar;
    t.spel.klaar.luister([&klaar](const spel::SchotKlaar& k) { klaar = k; });
    t.speel(kLangzaamRood);
    std::uint64_t k = 0;
    const Slag verwacht =
        training::strooi(kLangzaamRood, biljart::kBeginner, 2026, k, Rekenen(kPunt));
    ASSERT_TRUE(klaar);
    EXPECT_EQ(std::get<Slag>(klaar->gespeeld), verwacht);
    EXPECT_EQ(t.sessie.volgende(), k);
    EXPECT_EQ(t.sessie.afwijking(), training::beschrijf(kLangzaamRood, verwacht));
}

// A match between two people: each strikes his own ball, a point continues the inning, anything
// else passes the turn once its end has been shown, and the second player's last inning
// equalises.
struct Beurt {
    bool punt;      // the shot at the table scores
    int aanStoot;   // then: whose turn
    int wit, geel;  // the points
    bool voorbij;
};

TEST(Sessie, AMatchsTurnsPassAndEndAsTheRulesSay) {
    Training t;
    t.sessie.schakel(true, true);
    ASSERT_TRUE(t.sessie.beginWedstrijd({2, std::nullopt}, std::nullopt));
    EXPECT_FALSE(t.sessie.oefenen());
    EXPECT_TRUE(t.sessie.mensenStrooien());
    EXPECT_EQ(t.spel.stand(), biljart::kStartPositie);
    constexpr Beurt kBeurten[] = {
        {true, 0, 1, 0, false},   // white's point: he plays on
        {false, 1, 1, 0, false},  // his miss passes the turn
        {false, 0, 1, 0, false},
        {true, 1, 2, 0, false},  // the target ends his inning: yellow's last, to equalise
        {true, 1, 2, 1, false},
        {true, 1, 2, 2, true}};  // equalised: a draw
    int gewijzigd = 0;
    t.sessie.wedstrijdGewijzigd.luister([&gewijzigd] { ++gewijzigd; });
    std::optional<training::Wedstrijd> voorbij;
    t.sessie.wedstrijdVoorbij.luister([&voorbij](const training::Wedstrijd& w) { voorbij = w; });
    for (const Beurt& b : kBeurten) {
        SCOPED_TRACE(gewijzigd);
        // A person's strokes stray at the level shown as the match began; these are played
        // exact, so that the table plays as written.
        EXPECT_TRUE(t.spel.verstoring);
        t.spel.verstoring = nullptr;
        const Bal stoot = t.spel.stootbal();
        ASSERT_EQ(stoot, t.sessie.wedstrijd()->aanStoot() == 0 ? Bal::wit : Bal::geel);
        // The striker's own ball at a point's place, or the start shot that scores nothing.
        if (b.punt) {
            Stand van = kPunt;
            if (stoot == Bal::geel) std::swap(van[0], van[2]), std::swap(van[1], van[3]);
            t.spel.rek.starten(t.spel.rollen.velden(van));
            t.spel.kiesDoel(Bal::rood);
            t.speel(kLangzaamRood);
        } else {
            t.spel.rek.starten(t.spel.rollen.velden(biljart::kStartPositie));
            t.speel(kStartSlag);
        }
        t.sessie.volgendeBeurt();
        if (b.voorbij) {
            ASSERT_TRUE(voorbij);
            EXPECT_EQ(voorbij->speler(0).punten, b.wit);
            EXPECT_EQ(voorbij->speler(1).punten, b.geel);
            break;
        }
        ASSERT_TRUE(t.sessie.wedstrijd());
        EXPECT_EQ(t.sessie.wedstrijd()->aanStoot(), b.aanStoot);
        EXPECT_EQ(t.spel.stootbal(), b.aanStoot == 0 ? Bal::wit : Bal::geel);
        EXPECT_EQ(t.sessie.wedstrijd()->speler(0).punten, b.wit);
        EXPECT_EQ(t.sessie.wedstrijd()->speler(1).punten, b.geel);
    }
    // Over: a draw at two, the ordinary game again, with training mode and the realistic
    // stroke as they were before the match.
    EXPECT_FALSE(t.sessie.wedstrijd());
    EXPECT_EQ(voorbij->afloop(), training::Afloop::gelijk);
    EXPECT_TRUE(t.spel.handwerk());
    EXPECT_EQ(t.spel.stootbal(), Bal::wit);
    EXPECT_TRUE(t.sessie.oefenen());
    EXPECT_TRUE(t.sessie.echteStoot());
    EXPECT_TRUE(t.spel.verstoring);
}

TEST(Sessie, WhileAMatchRunsTrainingTheDrillsAndTheHandWorkAreRefused) {
    Training t;
    ASSERT_TRUE(t.sessie.kies(1));
    ASSERT_TRUE(t.sessie.beginWedstrijd({15, std::nullopt}, biljart::Niveau::club));
    EXPECT_FALSE(t.sessie.actief());  // the reset ended the drill
    EXPECT_FALSE(t.sessie.beginWedstrijd({15, std::nullopt}, std::nullopt));
    t.sessie.schakel(true, true);
    EXPECT_FALSE(t.sessie.oefenen());
    EXPECT_FALSE(t.sessie.kies(0));
    EXPECT_FALSE(t.sessie.naast(1));
    EXPECT_FALSE(t.sessie.verschuif());
    EXPECT_FALSE(t.spel.handwerk());
    EXPECT_FALSE(t.spel.reset());
    EXPECT_FALSE(t.spel.plaats(Bal::rood, {300, 200}));
    EXPECT_FALSE(t.spel.leg(kPunt));
    t.speel(kStartSlag);
    EXPECT_FALSE(t.spel.terug());
    t.sessie.verlaatWedstrijd();
    EXPECT_TRUE(t.spel.handwerk());
    EXPECT_TRUE(t.spel.terug());
    EXPECT_TRUE(t.sessie.kies(0));
}

// The strong computer's turn in a match whose white missed: it plays the start stroke. `klaar`
// gets the shot's end, `van` the position it was played from.
void computerSpeeltStart(Training& t, std::optional<spel::SchotKlaar>& klaar, Stand& van) {
    ASSERT_TRUE(t.sessie.beginWedstrijd({15, std::nullopt}, biljart::Niveau::sterk));
    t.speel(kStartSlag);  // white misses
    t.sessie.volgendeBeurt();
    ASSERT_TRUE(t.sessie.computerAanStoot());
    ASSERT_EQ(t.spel.stootbal(), Bal::geel);
    t.spel.klaar.luister([&klaar](const spel::SchotKlaar& k) { klaar = k; });
    van = t.spel.stand();
    t.speel(kStartSlag, Bron::computer);
}

TEST(Sessie, TheComputersStrokeStraysAtItsOwnLevelFromItsOwnSeed) {
    Training t;
    std::optional<spel::SchotKlaar> klaar;
    Stand van{};
    computerSpeeltStart(t, klaar, van);
    ASSERT_TRUE(klaar);
    // Strayed as the session's stray 0 of yellow's seed at the strong computer's size, on the
    // simulation's fields, where yellow strikes as white.
    std::uint64_t k = 0;
    const Slag verwacht =
        training::strooi(kStartSlag, training::computerSpreiding(biljart::Niveau::sterk),
                         t.sessie.wedstrijdZaden()[1], k, Rekenen(t.spel.rollen.velden(van)));
    EXPECT_EQ(std::get<Slag>(klaar->gespeeld), verwacht);
    EXPECT_EQ(t.sessie.wedstrijd()->speler(1).beurten, 1);
    // The computer's stroke that cannot be played is a miss: the turn passes.
    t.sessie.volgendeBeurt();
    if (t.sessie.computerAanStoot()) {
        t.sessie.mist();
        EXPECT_FALSE(t.sessie.computerAanStoot());
    }
}

// On the real table the computer's stroke strays at its calibrated size there, not at a
// player's of its level.
TEST(Sessie, OnTheRealTableTheComputersStrokeStraysAtItsCalibratedSize) {
    Training t;
    t.spel.kiesTafel(biljart::TafelSoort::echt);
    std::optional<spel::SchotKlaar> klaar;
    Stand van{};
    computerSpeeltStart(t, klaar, van);
    ASSERT_TRUE(klaar);
    std::uint64_t k = 0;
    const Slag verwacht =
        training::strooi(kStartSlag, training::computerEchteSpreiding(biljart::Niveau::sterk),
                         t.sessie.wedstrijdZaden()[1], k, t.spel.rollen.velden(van));
    EXPECT_EQ(std::get<Slag>(klaar->gespeeld), verwacht);
}

}  // namespace
