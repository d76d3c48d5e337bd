// The computer opponent and a headless match: its choice from a position with a known point, the
// same match from the same seed whatever the number of workers, and a match that reaches its
// end by the rules.
#include "partij.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "strooier.h"

namespace {

using biljart::Bal;
using biljart::Niveau;

// Red at aim 11, speed 0.49, centre tip scores a three-cushion point from here with white.
constexpr biljart::Stand kPunt = {411, 137, 378, 287, 172, 347};

// The same position with white and yellow exchanged.
biljart::Stand gewisseld(const biljart::Stand& s) { return {s[2], s[3], s[0], s[1], s[4], s[5]}; }

TEST(Computer, FindsAPointWithEitherCueBallAndLeavesTheGameAsItWas) {
    for (const Bal stootbal : {Bal::wit, Bal::geel}) {
        SCOPED_TRACE(biljart::naamEngels(stootbal));
        spel::Spel spel;
        spel.kiesStootbal(stootbal);
        ASSERT_TRUE(spel.leg(stootbal == Bal::wit ? kPunt : gewisseld(kPunt)));
        const biljart::Stand voor = spel.stand();
        const training::Zet zet = training::bedenk(spel, Niveau::sterk);
        EXPECT_EQ(zet.keus, training::Keus::punt);
        EXPECT_EQ(zet.marge.code, 2);
        EXPECT_GT(zet.marge.raak, 0);
        EXPECT_NE(zet.slag.doel, stootbal);
        EXPECT_EQ(spel.stand(), voor);
        // Played exactly, the chosen stroke scores.
        spel.speel(zet.slag, spel::Bron::demo);
        while (spel.stap()) {
        }
        EXPECT_TRUE(spel.rondAf().driebander);
    }
}

// Every shot of a match in order: who played it, from where, what he meant and what it scored.
std::vector<training::Beurtschot> schotenVan(training::PartijOpties opties, int werkers) {
    opties.computer.werkers = werkers;
    std::vector<training::Beurtschot> schoten;
    training::speelPartij(opties, [&](const training::Beurtschot& s, const training::Wedstrijd&) {
        schoten.push_back(s);
    });
    return schoten;
}

TEST(Partij, TheSameSeedPlaysTheSameMatchWithAnyNumberOfWorkers) {
    const training::PartijOpties opties{{2, 3}, {Niveau::club, Niveau::beginner}, 77, {16, 1}};
    const auto een = schotenVan(opties, 1);
    const auto twee = schotenVan(opties, 2);
    ASSERT_EQ(een.size(), twee.size());
    ASSERT_FALSE(een.empty());
    for (std::size_t i = 0; i < een.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(een[i].speler, twee[i].speler);
        EXPECT_EQ(een[i].van, twee[i].van);
        EXPECT_EQ(een[i].zet.slag, twee[i].zet.slag);
        EXPECT_EQ(een[i].uitslag.driebander, twee[i].uitslag.driebander);
    }
    // Another seed strays differently, so the match is another.
    auto anders = opties;
    anders.zaad = 78;
    const auto ander = schotenVan(anders, 2);
    bool verschil = ander.size() != een.size();
    for (std::size_t i = 0; !verschil && i < een.size(); ++i)
        verschil = !(een[i].van == ander[i].van);
    EXPECT_TRUE(verschil);
}

TEST(Partij, EachPlayerStrikesHisOwnBallAndTheMatchEndsByTheRules) {
    const training::PartijOpties opties{{2, 4}, {Niveau::sterk, Niveau::sterk}, 5, {16, 2}};
    training::Wedstrijd gezien(opties.regels);
    int schoten = 0;
    const training::Wedstrijd w = training::speelPartij(
        opties, [&](const training::Beurtschot& s, const training::Wedstrijd& na) {
            ++schoten;
            // Replaying the match's own rules on what each shot scored gives the same board.
            EXPECT_EQ(s.speler, gezien.aanStoot());
            EXPECT_NE(s.zet.slag.doel, s.speler == 0 ? Bal::wit : Bal::geel);
            gezien.schot(s.uitslag.driebander);
            EXPECT_EQ(gezien, na);
        });
    EXPECT_TRUE(w.voorbij());
    EXPECT_GT(schoten, 0);
    EXPECT_TRUE(w.speler(0).punten == 2 || w.speler(1).punten == 2 || w.speler(1).beurten == 4);
}

// The computer's choice between its answers on red and on the other ball: the better kind, then
// the more forgiving, and red when the two are equal.
TEST(Computer, ChoosesTheBetterKindThenTheMoreForgivingAndRedAmongEquals) {
    struct Geval {
        const char* naam;
        int codeRood, raakRood, codeAndere, raakAndere;
        bool rood;  // red chosen
    };
    constexpr Geval kGevallen[] = {
        {"equalPoints", 2, 40, 2, 40, true},       {"equalCaroms", 1, 12, 1, 12, true},
        {"equalNothing", 0, 0, 0, 0, true},        {"otherMoreForgiving", 2, 40, 2, 41, false},
        {"redMoreForgiving", 2, 41, 2, 40, true},  {"otherPointRedCarom", 1, 60, 2, 5, false},
        {"redPointOtherCarom", 2, 5, 1, 60, true},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        biljart::RobuustSchot rood{{Bal::rood, 30, 0.5, {}}, {0, g.raakRood, 64, g.codeRood}};
        biljart::RobuustSchot andere{{Bal::geel, 60, 0.7, {}}, {0, g.raakAndere, 64, g.codeAndere}};
        EXPECT_EQ(&training::kiesDoel(rood, andere), g.rood ? &rood : &andere);
    }
}

// Each player's strays, as played minus meant, in his units of his level's deviations: aim, tip
// across, tip up and speed, every shot.
std::array<std::vector<double>, 2> strooiingen(const training::PartijOpties& opties) {
    std::array<std::vector<double>, 2> uit;
    training::speelPartij(opties, [&](const training::Beurtschot& s, const training::Wedstrijd&) {
        const biljart::Spreiding sp = training::computerSpreiding(opties.niveaus[s.speler]);
        const biljart::Slag& m = s.zet.slag;
        const biljart::Slag& g = s.gespeeld;
        auto& v = uit[static_cast<std::size_t>(s.speler)];
        v.insert(v.end(), {(g.richtpunt - m.richtpunt) / sp.richt, (g.tip.x - m.tip.x) / sp.tip,
                           (g.tip.y - m.tip.y) / sp.tip, (g.vaart / m.vaart - 1) / sp.vaart});
    });
    return uit;
}

// Both players at the same level with one seed still stray from sequences of their own.
TEST(Partij, ThePlayersStrayFromSequencesOfTheirOwn) {
    const training::PartijOpties opties{{5, 4}, {Niveau::club, Niveau::club}, 11, {16, 2}};
    const auto s = strooiingen(opties);
    ASSERT_GE(s[0].size(), 16u);
    ASSERT_GE(s[1].size(), 16u);
    // One sequence for both would give the same deviates, up to the rounding of played - meant.
    double verschil = 0;
    for (std::size_t i = 0; i < 16; ++i) verschil = std::max(verschil, std::abs(s[0][i] - s[1][i]));
    EXPECT_GT(verschil, 1e-6);
}

// A strong player against a beginner: each strays at his own level. In units of his own level's
// deviations every player's strays are standard normal; over 4 x 12 or more deviates the sample
// standard deviation of a unit normal lies within 0.6 .. 1.5 with a chance above 99.9 % (the
// chi-square bounds), while the beginner strayed at the strong level's size would give about 0.2
// and the strong player at the beginner's about 5.
TEST(Partij, EachPlayerStraysAtHisOwnLevel) {
    const training::PartijOpties opties{{30, 12}, {Niveau::sterk, Niveau::beginner}, 3, {16, 2}};
    const auto s = strooiingen(opties);
    for (int speler : {0, 1}) {
        SCOPED_TRACE(speler);
        const auto& v = s[static_cast<std::size_t>(speler)];
        ASSERT_GE(v.size(), 48u);
        double som = 0;
        for (double x : v) som += x * x;
        const double sd = std::sqrt(som / static_cast<double>(v.size()));
        EXPECT_GT(sd, 0.6);
        EXPECT_LT(sd, 1.5);
    }
}

// On the real table a stroke strays at the striker's level there, not at the model's: one
// stray of one sequence, from a model at club level, scaled by the level given (strong 3 %,
// beginner 8 % of speed; nothing else of the stroke is near a limit here).
TEST(Partij, OnTheRealTableTheStrokeStraysAtTheStrikersLevel) {
    spel::Spel spel;
    spel.kiesTafel(biljart::TafelSoort::echt);
    ASSERT_EQ(spel.niveau(), Niveau::club);
    const biljart::Slag bedoeld{Bal::rood, biljart::kVolRaak, 0.5, {}};
    const auto snelheid = [&](Niveau niveau) {
        std::uint64_t volgende = 0;
        const spel::Gespeeld g =
            training::strooi(spel, bedoeld, spel.stand(), training::computerSpreiding(niveau),
                             biljart::echteSpreidingVan(niveau), 7, volgende);
        return std::get<biljart::Slag>(g).vaart / bedoeld.vaart - 1;
    };
    const double sterk = snelheid(Niveau::sterk);
    ASSERT_NE(sterk, 0);
    EXPECT_NEAR(snelheid(Niveau::beginner) / sterk, 0.08 / 0.03, 1e-9);
}

}  // namespace
