// The match's rules as sequences of shots (1 a three-cushion point, 0 anything else), with both
// players' figures and whose turn it is after every shot, and how the match ended.
#include "wedstrijd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using training::Afloop;
using training::Regels;
using training::Wedstrijd;

// After a shot: who is to play next, and each player's points, innings, run and high run.
struct Bord {
    int aan;
    int p1, b1, s1, h1;
    int p2, b2, s2, h2;
};

struct Reeks {
    const char* naam;
    Regels regels;
    std::string schoten;  // '1' a point, '0' a miss
    std::vector<Bord> borden;
    Afloop afloop;
    std::optional<int> winnaar;
};

void PrintTo(const Reeks& r, std::ostream* os) { *os << r.naam; }

class Regelreeks : public testing::TestWithParam<Reeks> {};

TEST_P(Regelreeks, TheBoardAfterEveryShot) {
    const Reeks& r = GetParam();
    ASSERT_EQ(r.schoten.size(), r.borden.size());
    Wedstrijd w(r.regels);
    for (std::size_t i = 0; i < r.schoten.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i + 1));
        ASSERT_FALSE(w.voorbij());
        w.schot(r.schoten[i] == '1');
        const Bord& b = r.borden[i];
        const auto& s1 = w.speler(0);
        const auto& s2 = w.speler(1);
        if (!w.voorbij()) {
            EXPECT_EQ(w.aanStoot(), b.aan);
        }
        EXPECT_EQ((std::vector<int>{s1.punten, s1.beurten, s1.serie, s1.hoogsteSerie}),
                  (std::vector<int>{b.p1, b.b1, b.s1, b.h1}));
        EXPECT_EQ((std::vector<int>{s2.punten, s2.beurten, s2.serie, s2.hoogsteSerie}),
                  (std::vector<int>{b.p2, b.b2, b.s2, b.h2}));
    }
    EXPECT_EQ(w.afloop(), r.afloop);
    EXPECT_EQ(w.winnaar(), r.winnaar);
    if (w.voorbij()) {
        EXPECT_THROW(w.schot(true), std::logic_error);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Matches, Regelreeks, testing::Values(
    Reeks{"TurnPassesOnAMissAndARunGoesOn", {3, std::nullopt}, "01100",
          {{1, 0, 1, 0, 0,  0, 0, 0, 0},
           {1, 0, 1, 0, 0,  1, 1, 1, 1},
           {1, 0, 1, 0, 0,  2, 1, 2, 2},
           {0, 0, 1, 0, 0,  2, 1, 0, 2},
           {1, 0, 2, 0, 0,  2, 1, 0, 2}},
          Afloop::bezig, std::nullopt},
    // The first reaches the target in his second inning; the second's second inning falls short.
    Reeks{"TheSecondGetsHisLastInningAndFallsShort", {2, std::nullopt}, "010110",
          {{1, 0, 1, 0, 0,  0, 0, 0, 0},
           {1, 0, 1, 0, 0,  1, 1, 1, 1},
           {0, 0, 1, 0, 0,  1, 1, 0, 1},
           {0, 1, 2, 1, 1,  1, 1, 0, 1},
           {1, 2, 2, 0, 2,  1, 1, 0, 1},
           {1, 2, 2, 0, 2,  1, 2, 0, 1}},
          Afloop::gewonnen, 0},
    // Nobody plays past the target, in the equalising inning neither.
    Reeks{"AnEqualisingInningDrawsAtTheTarget", {2, std::nullopt}, "1111",
          {{0, 1, 1, 1, 1,  0, 0, 0, 0},
           {1, 2, 1, 0, 2,  0, 0, 0, 0},
           {1, 2, 1, 0, 2,  1, 1, 1, 1},
           {1, 2, 1, 0, 2,  2, 1, 0, 2}},
          Afloop::gelijk, std::nullopt},
    Reeks{"TheSecondReachingTheTargetFirstWinsAtOnce", {2, std::nullopt}, "011",
          {{1, 0, 1, 0, 0,  0, 0, 0, 0},
           {1, 0, 1, 0, 0,  1, 1, 1, 1},
           {1, 0, 1, 0, 0,  2, 1, 0, 2}},
          Afloop::gewonnen, 1},
    Reeks{"TheInningsLimitEndsItOnPoints", {15, 2}, "10000",
          {{0, 1, 1, 1, 1,  0, 0, 0, 0},
           {1, 1, 1, 0, 1,  0, 0, 0, 0},
           {0, 1, 1, 0, 1,  0, 1, 0, 0},
           {1, 1, 2, 0, 1,  0, 1, 0, 0},
           {1, 1, 2, 0, 1,  0, 2, 0, 0}},
          Afloop::gewonnen, 0},
    Reeks{"TheInningsLimitEndsItInADraw", {15, 1}, "1010",
          {{0, 1, 1, 1, 1,  0, 0, 0, 0},
           {1, 1, 1, 0, 1,  0, 0, 0, 0},
           {1, 1, 1, 0, 1,  1, 1, 1, 1},
           {1, 1, 1, 0, 1,  1, 1, 0, 1}},
          Afloop::gelijk, std::nullopt}));
// clang-format on

TEST(Regels, ATargetOrALimitBelowOneIsRefused) {
    EXPECT_THROW(Wedstrijd(Regels{0, std::nullopt}), std::invalid_argument);
    EXPECT_THROW(Wedstrijd(Regels{15, 0}), std::invalid_argument);
    EXPECT_NO_THROW(Wedstrijd(Regels{1, 1}));
}

}  // namespace
