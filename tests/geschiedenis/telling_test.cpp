// One count of a drill: tables of moves over the game model, the training session and the
// recorder writing into a real SQLite file (shots, misses, undos, replays, nudges, the drill's
// position put back, a reset), with the board, the drill's tally and the history read back from
// the file after each move; and after every move the three agree.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "driebanden.h"
#include "opnemer.h"
#include "tijdelijk.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;
using spel::Bron;

// Red at aim 11, speed 0.49, centre tip: a three-cushion point from here.
constexpr Stand kPunt = {411, 137, 378, 287, 172, 347};
constexpr Slag kLangzaamRood{Bal::rood, 11, 0.49, {0, 0}};

enum class Zet {
    kies1,      // the library's second drill chosen
    raak,       // its recommended stroke, from where the balls lie: a point from its position
    mis,        // full and soft at its object ball: no point
    vrij,       // a point from a position of the player's own, outside the drill
    demo,       // the demo plays the drill's stroke: counts nothing
    herhaal,    // R: the last shot shown again
    terug,      // the undo
    zetTerug,   // the drill's position back
    verschuif,  // the drill's object balls nudged
    reset,
};

// After a move: the board's points and innings, the drill's own tally and its nudged one, and
// the shots in the history's file.
struct Na {
    Zet zet;
    int punten, beurten;
    int raak, pogingen;
    int verschovenRaak, verschovenPogingen;
    int schoten;
};

struct Reeks {
    const char* name;
    std::vector<Na> zetten;
};

void PrintTo(const Reeks& r, std::ostream* os) { *os << r.name; }

struct Telling {
    TijdelijkeMap map;
    spel::Spel spel;
    training::Sessie sessie{spel, 29};
    geschiedenis::Opnemer opnemer{spel, sessie};
    std::ostringstream fouten;
    std::optional<spel::Lancering> laatste;
    std::size_t voorReset = 0;  // the history's shots of sessions a reset ended

    Telling() {
        opnemer.open(map.db(), fouten);
        sessie.zetBibliotheek(training::laadBibliotheek(BILJART_DRILLS_SOURCE));
        sessie.schakel(true, false);
        spel.begonnen.luister([this](const spel::Lancering& l) {
            if (l.bron != Bron::herhaling) laatste = l;
        });
    }
    const training::Oefening& oefening() const {
        return sessie.bibliotheek().oefeningen.at(sessie.actief().value());
    }
    void rolUit() {
        while (spel.stap()) {
        }
        spel.rondAf();
    }
    void speel(const Slag& slag, Bron bron = Bron::speler) {
        spel.speel(slag, bron);
        rolUit();
    }
    std::vector<geschiedenis::Schot> schoten() { return opnemer.geschiedenis()->schoten(); }
};

void doe(Telling& t, Zet zet) {
    switch (zet) {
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
        case Zet::herhaal:
            ASSERT_TRUE(t.laatste);
            t.spel.herhaal(*t.laatste);
            t.rolUit();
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
            t.voorReset = t.schoten().size();
            t.spel.reset();
            break;
    }
}

// The board, the drill's tally and this session's shots in the file say the same: the board's
// figures are those of the session's shots counted one by one, the tally's attempts and points
// those of its shots from the drill's own position, the nudged tally those from anywhere else it
// was laid.
void stemmenOvereen(Telling& t) {
    const std::vector<geschiedenis::Schot> alle = t.schoten();
    ASSERT_GE(alle.size(), t.voorReset);
    const training::Oefening& o = t.sessie.bibliotheek().oefeningen[1];
    training::Cijfers bord;
    training::Turf turf;
    for (std::size_t i = t.voorReset; i < alle.size(); ++i) {
        const geschiedenis::Schot& s = alle[i];
        bord = training::telSchot(bord, s.punt);
        if (s.oefening != o.id) continue;
        const bool eigen = s.van == o.stand;
        (eigen ? turf.pogingen : turf.verschovenPogingen) += 1;
        (eigen ? turf.raak : turf.verschovenRaak) += s.punt;
    }
    EXPECT_EQ(t.sessie.cijfers(), bord);
    EXPECT_EQ(t.sessie.turf(o.id), turf);
}

class EenTelling : public testing::TestWithParam<Reeks> {};

TEST_P(EenTelling, BoardTallyAndHistoryAgreeAfterEveryMove) {
    Telling t;
    ASSERT_TRUE(t.opnemer.geschiedenis()) << t.fouten.str();
    int stap = 0;
    for (const Na& na : GetParam().zetten) {
        SCOPED_TRACE("move " + std::to_string(stap++));
        ASSERT_NO_FATAL_FAILURE(doe(t, na.zet));
        EXPECT_EQ(t.sessie.cijfers().punten, na.punten);
        EXPECT_EQ(t.sessie.cijfers().beurten, na.beurten);
        const training::Turf turf = t.sessie.turf(t.sessie.bibliotheek().oefeningen[1].id);
        EXPECT_EQ(turf.raak, na.raak);
        EXPECT_EQ(turf.pogingen, na.pogingen);
        EXPECT_EQ(turf.verschovenRaak, na.verschovenRaak);
        EXPECT_EQ(turf.verschovenPogingen, na.verschovenPogingen);
        EXPECT_EQ(t.schoten().size(), static_cast<std::size_t>(na.schoten));
        stemmenOvereen(t);
    }
    EXPECT_EQ(t.fouten.str(), "");
}

using Z = Zet;
INSTANTIATE_TEST_SUITE_P(
    Sequences, EenTelling,
    testing::Values(
        Reeks{"aPointAndAMissEachUndoneWhereverTheyCounted",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 0, 0, 1},
               {Z::zetTerug, 1, 1, 1, 1, 0, 0, 1},
               {Z::mis, 1, 1, 1, 2, 0, 0, 2},  // the miss ends the inning the point began
               {Z::zetTerug, 1, 1, 1, 2, 0, 0, 2},
               {Z::terug, 1, 1, 1, 1, 0, 0, 1},
               {Z::terug, 1, 1, 1, 1, 0, 0, 1},  // the same shot again: nothing more
               {Z::raak, 2, 1, 2, 2, 0, 0, 2},
               {Z::terug, 1, 1, 1, 1, 0, 0, 1}}},
        Reeks{"anUndoAfterAReplayTakesTheShotOutEverywhere",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 0, 0, 1},
               {Z::herhaal, 1, 1, 1, 1, 0, 0, 1},  // a replay shows the shot, counts nothing
               {Z::herhaal, 1, 1, 1, 1, 0, 0, 1},
               {Z::terug, 0, 0, 0, 0, 0, 0, 0},
               {Z::zetTerug, 0, 0, 0, 0, 0, 0, 0},
               {Z::mis, 0, 1, 0, 1, 0, 0, 1},
               {Z::herhaal, 0, 1, 0, 1, 0, 0, 1},
               {Z::zetTerug, 0, 1, 0, 1, 0, 0, 1},
               {Z::terug, 0, 0, 0, 0, 0, 0, 0}}},
        Reeks{"nudgedPositionsAreTalliedApartFromTheDrillsOwn",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 0, 0, 1},
               {Z::verschuif, 1, 1, 1, 1, 0, 0, 1},
               {Z::mis, 1, 1, 1, 1, 0, 1, 2},
               {Z::zetTerug, 1, 1, 1, 1, 0, 1, 2},  // the nudged position again
               {Z::mis, 1, 2, 1, 1, 0, 2, 3},
               {Z::terug, 1, 1, 1, 1, 0, 1, 2},
               {Z::kies1, 1, 1, 1, 1, 0, 1, 2},  // the drill's own position again
               {Z::mis, 1, 2, 1, 2, 0, 1, 3},
               {Z::verschuif, 1, 2, 1, 2, 0, 1, 3},
               {Z::mis, 1, 3, 1, 2, 0, 2, 4},
               {Z::herhaal, 1, 3, 1, 2, 0, 2, 4},
               {Z::terug, 1, 2, 1, 2, 0, 1, 3}}},
        Reeks{"aShotFromElsewhereIsOnTheBoardNeitherInTheTallyNorTheDrillsShots",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::vrij, 1, 1, 0, 0, 0, 0, 1},
               {Z::zetTerug, 1, 1, 0, 0, 0, 0, 1},
               {Z::raak, 2, 1, 1, 1, 0, 0, 2},
               {Z::terug, 1, 1, 0, 0, 0, 0, 1}}},
        Reeks{"theDemoCountsNowhereAndItsUndoTakesNothingBack",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 0, 0, 1},
               {Z::zetTerug, 1, 1, 1, 1, 0, 0, 1},
               {Z::demo, 1, 1, 1, 1, 0, 0, 1},
               {Z::terug, 1, 1, 1, 1, 0, 0, 1}}},
        Reeks{"aResetStartsTheCountsAfreshAndTheHistoryKeepsWhatWasPlayed",
              {{Z::kies1, 0, 0, 0, 0, 0, 0, 0},
               {Z::raak, 1, 1, 1, 1, 0, 0, 1},
               {Z::verschuif, 1, 1, 1, 1, 0, 0, 1},
               {Z::mis, 1, 1, 1, 1, 0, 1, 2},
               {Z::reset, 0, 0, 0, 0, 0, 0, 2},
               {Z::terug, 0, 0, 0, 0, 0, 0, 2},  // nothing left to take back
               {Z::kies1, 0, 0, 0, 0, 0, 0, 2},
               {Z::mis, 0, 1, 0, 1, 0, 0, 3},
               {Z::terug, 0, 0, 0, 0, 0, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
