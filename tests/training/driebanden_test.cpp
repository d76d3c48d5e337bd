// Three-cushion scoring, as the training session counts it over the game model: after each shot
// of a sequence, the points, innings, average, run and high run, while the game's three counters
// go on as they always have. Only the player's own shots count; an undo takes back exactly the
// shot it undoes.
#include "driebanden.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sessie.h"
#include "spel.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;
using spel::Bron;

// Red at aim 11, speed 0.49, centre tip: a three-cushion point here, a carom without three
// cushions there; the start shot scores nothing.
constexpr Stand kPunt = {411, 137, 378, 287, 172, 347};
constexpr Stand kCarambole = {200, 152, 703, 196, 254, 134};
constexpr Stand kStart = biljart::kStartPositie;
constexpr Slag kLangzaamRood{Bal::rood, 11, 0.49, {0, 0}};
constexpr Slag kStartSlag{Bal::rood, biljart::kVolRaak, 1, {0, 0}};

enum class Zet { punt, carambole, mis, demoPunt, demoMis, terug, herhaling, reset, hint };

struct Na {
    Zet zet;
    int punten, beurten, serie, hoogste;
    double moyenne;
};

struct Reeks {
    const char* name;
    std::vector<Na> zetten;
};

void PrintTo(const Reeks& r, std::ostream* os) { *os << r.name; }

void speelUit(spel::Spel& spel) {
    while (spel.stap()) {
    }
    spel.rondAf();
}

// Plays one move on the model, and the same on a second model without a session, whose counters
// the first one's must keep.
class Speler {
public:
    spel::Spel spel;
    std::unique_ptr<training::Sessie> scoring;  // with training mode on
    std::optional<spel::Lancering> laatste;

    explicit Speler(bool metScoring = true) {
        if (metScoring) {
            scoring = std::make_unique<training::Sessie>(spel);
            scoring->schakel(true, false);
        }
        spel.begonnen.luister([this](const spel::Lancering& l) {
            if (l.bron != Bron::herhaling) laatste = l;
        });
    }

    void doe(Zet z) {
        switch (z) {
            case Zet::punt:
                schiet(kPunt, kLangzaamRood, Bron::speler);
                break;
            case Zet::carambole:
                schiet(kCarambole, kLangzaamRood, Bron::speler);
                break;
            case Zet::mis:
                schiet(kStart, kStartSlag, Bron::speler);
                break;
            case Zet::demoPunt:
                schiet(kPunt, kLangzaamRood, Bron::demo);
                break;
            case Zet::demoMis:
                schiet(kStart, kStartSlag, Bron::demo);
                break;
            case Zet::terug:
                spel.terug();
                break;
            case Zet::herhaling:
                spel.herhaal(*laatste);
                speelUit(spel);
                break;
            case Zet::reset:
                spel.reset();
                break;
            case Zet::hint:
                spel.zoekSchot();  // takes the undo's snapshot where the balls lie
                break;
        }
    }

private:
    void schiet(const Stand& van, const Slag& slag, Bron bron) {
        spel.rek.starten(van);
        spel.speel(slag, bron);
        speelUit(spel);
    }
};

class Scoring : public testing::TestWithParam<Reeks> {};

TEST_P(Scoring, CountsTheFiguresAfterEachShotAndLeavesTheCountersAsTheyWere) {
    Speler met;
    Speler zonder(false);  // the same moves, no scoring listening
    Speler uit;
    uit.scoring->schakel(false, false);
    int stap = 0;
    for (const Na& na : GetParam().zetten) {
        SCOPED_TRACE("move " + std::to_string(stap++));
        met.doe(na.zet);
        zonder.doe(na.zet);
        uit.doe(na.zet);
        const training::Cijfers& c = met.scoring->cijfers();
        EXPECT_EQ(c.punten, na.punten);
        EXPECT_EQ(c.beurten, na.beurten);
        EXPECT_EQ(c.serie, na.serie);
        EXPECT_EQ(c.hoogsteSerie, na.hoogste);
        EXPECT_NEAR(c.moyenne(), na.moyenne, 5e-4);  // three decimals, as shown
        EXPECT_EQ(met.spel.telling.caramboles, zonder.spel.telling.caramboles);
        EXPECT_EQ(met.spel.telling.driebanders, zonder.spel.telling.driebanders);
        EXPECT_EQ(met.spel.telling.beurten, zonder.spel.telling.beurten);
        // With training mode off, the session counts nothing at all.
        EXPECT_EQ(uit.scoring->cijfers(), training::Cijfers{});
    }
}

using Z = Zet;
INSTANTIATE_TEST_SUITE_P(
    Sequences, Scoring,
    testing::Values(
        Reeks{"aPointAfterTwoMisses",
              {{Z::mis, 0, 1, 0, 0, 0}, {Z::mis, 0, 2, 0, 0, 0}, {Z::punt, 1, 3, 1, 1, 1.0 / 3}}},
        Reeks{"aPointContinuesTheInning",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::punt, 2, 1, 2, 2, 2},
               {Z::mis, 2, 1, 0, 2, 2},
               {Z::punt, 3, 2, 1, 2, 1.5}}},
        Reeks{"aCaromWithoutThreeCushionsEndsTheInning",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::carambole, 1, 1, 0, 1, 1},
               {Z::carambole, 1, 2, 0, 1, 0.5}}},
        Reeks{"theHighRunStaysWhenARunEnds",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::punt, 2, 1, 2, 2, 2},
               {Z::punt, 3, 1, 3, 3, 3},
               {Z::mis, 3, 1, 0, 3, 3},
               {Z::punt, 4, 2, 1, 3, 2}}},
        Reeks{"anUndoOfAPointTakesItBack",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::punt, 2, 1, 2, 2, 2},
               {Z::terug, 1, 1, 1, 1, 1},
               {Z::terug, 1, 1, 1, 1, 1},  // the same snapshot again: nothing more
               {Z::mis, 1, 1, 0, 1, 1}}},
        Reeks{"anUndoOfAMissTakesBackItsInning",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::mis, 1, 1, 0, 1, 1},
               {Z::mis, 1, 2, 0, 1, 0.5},
               {Z::terug, 1, 1, 0, 1, 1},
               {Z::punt, 2, 2, 1, 1, 1}}},
        Reeks{"anUndoOfTheFirstMissLeavesNothing",
              {{Z::mis, 0, 1, 0, 0, 0}, {Z::terug, 0, 0, 0, 0, 0}}},
        Reeks{"aDemoShotBetweenTwoOfThePlayersCountsNothing",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::demoMis, 1, 1, 1, 1, 1},
               {Z::punt, 2, 1, 2, 2, 2},
               {Z::demoPunt, 2, 1, 2, 2, 2},
               {Z::terug, 2, 1, 2, 2, 2},  // undoes the demo's shot, which counted nothing
               {Z::mis, 2, 1, 0, 2, 2}}},
        Reeks{"aReplayCountsNothingAndTheUndoStillTakesBackTheShot",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::herhaling, 1, 1, 1, 1, 1},
               {Z::terug, 0, 0, 0, 0, 0},
               {Z::herhaling, 0, 0, 0, 0, 0},
               {Z::terug, 0, 0, 0, 0, 0}}},
        Reeks{"anUndoAfterASearchTakesNothingBack",
              {{Z::punt, 1, 1, 1, 1, 1}, {Z::hint, 1, 1, 1, 1, 1}, {Z::terug, 1, 1, 1, 1, 1}}},
        Reeks{"aReplayAfterASearchLeavesItsUndoTakingNothingBack",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::hint, 1, 1, 1, 1, 1},
               {Z::herhaling, 1, 1, 1, 1, 1},
               {Z::terug, 1, 1, 1, 1, 1}}},
        Reeks{"aResetStartsANewSession",
              {{Z::punt, 1, 1, 1, 1, 1},
               {Z::mis, 1, 1, 0, 1, 1},
               {Z::reset, 0, 0, 0, 0, 0},
               {Z::terug, 0, 0, 0, 0, 0},
               {Z::punt, 1, 1, 1, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Driebanden, TellsEveryChangeOfTheFigures) {
    Speler s;
    std::vector<training::Cijfers> gehoord;
    s.scoring->geteld.luister([&](const training::Cijfers& c) { gehoord.push_back(c); });
    s.doe(Zet::punt);
    s.doe(Zet::demoMis);  // no change: nothing heard
    s.doe(Zet::terug);
    ASSERT_EQ(gehoord.size(), 1u);  // the demo shot was undone, which counted nothing
    EXPECT_EQ(gehoord.back().punten, 1);
    s.doe(Zet::reset);
    ASSERT_EQ(gehoord.size(), 2u);
    EXPECT_EQ(gehoord.back(), training::Cijfers{});
}

}  // namespace
