// The computer's search on the real table: it finds a three-cushion point where the shot finder's
// grid finds only caroms, plays it from the game as the game stands, and answers the same for any
// number of workers.
#include "computer_echt.h"

#include <gtest/gtest.h>

#include <memory>

#include "computer.h"

namespace {

using biljart::Bal;
using biljart::Niveau;

// On the real table the robust shot finder finds only caroms from here, on either object ball;
// yellow at aim 81, speed 0.99 with one tip of right side scores a point.
constexpr biljart::Stand kAlleenCarom = {463, 217, 431, 208, 444, 280};

// A game on the real table with the balls of kAlleenCarom, white to play.
class EchteComputer : public ::testing::Test {
protected:
    void SetUp() override {
        spel.kiesTafel(biljart::TafelSoort::echt);
        ASSERT_TRUE(spel.leg(kAlleenCarom));
    }
    spel::Spel spel;
};

TEST_F(EchteComputer, TheShotFinderFindsOnlyCaromsHere) {
    for (const Bal doel : {Bal::rood, Bal::geel}) {
        const std::unique_ptr<biljart::Tafel> werk = spel.tafel().kopie();
        const biljart::RobuustSchot schot = biljart::robuusteHint(
            *werk, biljart::kVolRaak, doel, biljart::margeOpties(Niveau::club));
        EXPECT_EQ(schot.marge.code, 1);
    }
}

TEST_F(EchteComputer, FindsAPointWhereTheShotFinderFindsOnlyCaroms) {
    for (const Niveau niveau : biljart::kNiveaus) {
        SCOPED_TRACE(biljart::naamEngels(niveau));
        ASSERT_TRUE(spel.leg(kAlleenCarom));
        const biljart::Stand voor = spel.stand();
        const training::Zet zet = training::bedenk(spel, niveau);
        EXPECT_EQ(zet.keus, training::Keus::punt);
        EXPECT_EQ(zet.marge.code, 2);
        EXPECT_GT(zet.marge.raak, 0);
        EXPECT_EQ(spel.stand(), voor);
        // Played exactly, the chosen stroke scores.
        spel.speel(zet.slag, spel::Bron::demo);
        while (spel.stap()) {
        }
        EXPECT_TRUE(spel.rondAf().driebander);
    }
}

TEST_F(EchteComputer, TheSameAnswerForAnyNumberOfWorkers) {
    biljart::MargeOpties opties = biljart::margeOpties(Niveau::club);
    opties.werkers = 1;
    const biljart::RobuustSchot een = training::zoekEchteZet(spel.tafel(), opties);
    opties.werkers = 2;
    const biljart::RobuustSchot twee = training::zoekEchteZet(spel.tafel(), opties);
    EXPECT_EQ(een.schot, twee.schot);
    EXPECT_EQ(een.marge.raak, twee.marge.raak);
    EXPECT_EQ(een.marge.code, 2);
}

}  // namespace
