// The realistic stroke on the real table: strays in a player's units from the seed's sequence,
// the same every time; strays that give no stroke passed over; how it strayed in words.
#include "echte_tafel_stoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "advisors/verstoord.h"
#include "constanten.h"
#include "echte_tafel.h"

namespace {

using biljart::Bal;
using biljart::Slag;

constexpr biljart::Stand kStart = {208.7, 208.7, 208.7, 254.7, 550.1, 208.7};
constexpr Slag kSlag{Bal::rood, 40, 0.8, {0, 0}};

std::vector<Slag> strays(std::uint64_t zaad, int n, Slag slag = kSlag,
                         biljart::EchteSpreiding s = biljart::kEchtClub) {
    std::vector<Slag> uit;
    std::uint64_t k = 0;
    for (int i = 0; i < n; ++i) uit.push_back(training::strooi(slag, s, zaad, k, kStart));
    return uit;
}

TEST(RealTableStroke, TheSameSeedGivesTheSameStrays) {
    const std::vector<Slag> a = strays(77, 40);
    EXPECT_EQ(a, strays(77, 40));
    const std::vector<Slag> b = strays(78, 40);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], b[i]) << i;
    // Stray k of the seed, as the margins' copies stray: the same function, the seed's numbers.
    EXPECT_EQ(a[0],
              biljart::verstoord(kStart, kSlag, biljart::kEchtClub, biljart::afwijking(77, 0)));
}

TEST(RealTableStroke, AStrayOffTheBallIsPassedOver) {
    // A tip 2 mm inside the ball's edge at 3 o'clock: strays of 5 mm leave the ball about half
    // the time; those are passed over, so more strays are drawn than strokes played.
    const Slag rand{Bal::rood, 40, 0.8, {biljart::kTipBalStraal - 2 * biljart::kTipPxPerMm, 0}};
    std::uint64_t k = 0;
    for (int i = 0; i < 20; ++i) {
        const Slag s = training::strooi(rand, {0, 5, 0}, 5, k, kStart);
        EXPECT_LT(std::hypot(s.tip.x, s.tip.y), biljart::kTipBalStraal) << i;
    }
    EXPECT_GT(k, 25u);
}

TEST(RealTableStroke, ADragShotTurnsByTheStraysAngle) {
    const biljart::Punt wit = biljart::punt(kStart, Bal::wit);
    const training::EchteSleep sleep{{{400, 254.7}, 0.5}, {0, -10}};
    std::uint64_t k = 0;
    const training::EchteSleep g = training::strooi(sleep, wit, biljart::kEchtSterk, 31, k);
    const biljart::Afwijking z = biljart::afwijking(31, 0);
    const double hoek = std::atan2(g.schot.eind.y - wit.y, g.schot.eind.x - wit.x);
    EXPECT_NEAR(hoek, biljart::kEchtSterk.graden * z.richt * std::numbers::pi / 180, 1e-12);
    EXPECT_NEAR(g.schot.vaart, 0.5 * (1 + 0.03 * z.vaart), 1e-12);
    EXPECT_NEAR(g.tip.y - sleep.tip.y, 1.5 * biljart::kTipPxPerMm * z.tipY, 1e-12);
    EXPECT_EQ(k, 1u);
}

struct Woorden {
    biljart::Afwijking z;
    const char* tekst;
};

class RealTableWords : public testing::TestWithParam<Woorden> {};

TEST_P(RealTableWords, SayHowTheStrokeStrayedInAPlayersUnits) {
    const Woorden& c = GetParam();
    const Slag gespeeld = biljart::verstoord(kStart, kSlag, {0.3, 1, 0.03}, c.z);
    EXPECT_EQ(training::beschrijfEcht(kSlag, gespeeld, kStart), c.tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Strays, RealTableWords,
    testing::Values(Woorden{{1, 0, -1, 1}, "0,3\u00b0 rechts, tip 1 mm hoger, 3 % harder"},
                    Woorden{{-2, 3, 0, -1}, "0,6\u00b0 links, tip 3 mm rechts, 3 % zachter"},
                    Woorden{{0.1, 0.2, 0.2, 0.1}, "zuiver"}));

}  // namespace
