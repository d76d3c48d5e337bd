// The computer opponent and a headless match: its choice from a position with a known point, the
// same match from the same seed whatever the number of workers, and a match that reaches its
// end by the rules.
#include "partij.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
