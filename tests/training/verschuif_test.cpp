// Nudging a position: the object balls move by up to half a ball, never onto another ball or
// off the cloth, and never closer than two ball widths to another ball (nor, where two lay
// closer, closer than they lay); the cue ball stays; the same seed and number give the same
// nudge.
#include "verschuif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "oefeningen.h"

namespace {

using biljart::Bal;
using biljart::Stand;

struct Positie {
    const char* name;
    Stand stand;
};

void PrintTo(const Positie& p, std::ostream* os) { *os << p.name; }

class Nudge : public testing::TestWithParam<Positie> {};

double afstand(biljart::Punt a, biljart::Punt b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_P(Nudge, MovesTheObjectBallsByUpToHalfABallWhereTheyMayLie) {
    const Stand& stand = GetParam().stand;
    double verst = 0;
    int bewogen = 0;
    for (std::uint64_t k = 0; k < 500; ++k) {
        const Stand n = training::verschuif(stand, Bal::wit, 42, k);
        ASSERT_EQ(biljart::controleer(n).soort, biljart::Ligfout::Soort::geen) << k;
        EXPECT_EQ(biljart::punt(n, Bal::wit), biljart::punt(stand, Bal::wit));
        for (Bal b : {Bal::geel, Bal::rood}) {
            const double d = afstand(biljart::punt(n, b), biljart::punt(stand, b));
            EXPECT_LE(d, training::kVerschuifMax);
            verst = std::max(verst, d);
        }
        for (const auto& [a, b] : {std::pair{Bal::geel, Bal::wit}, std::pair{Bal::geel, Bal::rood},
                                   std::pair{Bal::wit, Bal::rood}}) {
            const double voor = afstand(biljart::punt(stand, a), biljart::punt(stand, b));
            EXPECT_GE(afstand(biljart::punt(n, a), biljart::punt(n, b)),
                      std::min(training::kRuimte, voor))
                << k;
        }
        bewogen += n != stand;
        EXPECT_EQ(n, training::verschuif(stand, Bal::wit, 42, k));
    }
    EXPECT_GT(bewogen, 450);  // a few draws may find no place, and keep the position
    EXPECT_GT(verst, 0.9 * training::kVerschuifMax);  // the whole half ball is used
}

// Where a ball lies by the cushion, or two balls lie near two ball widths or closer, many draws
// do not fit.
INSTANTIATE_TEST_SUITE_P(
    Positions, Nudge,
    testing::Values(Positie{"open", {411, 137, 378, 287, 172, 347}},
                    Positie{"twoWidthsApart", {378, 250, 378, 287, 415, 287}},
                    Positie{"redInTheCorner", {411, 137, 378, 287, 48, 48}},
                    Positie{"yellowAgainstWhite", {397, 287, 378, 287, 172, 347}},
                    Positie{"objectBallsTouching", {190.5, 347, 378, 287, 172, 347}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Nudge, AnotherSeedOrNumberGivesAnotherNudge) {
    const Stand open = {411, 137, 378, 287, 172, 347};
    const Stand n = training::verschuif(open, Bal::wit, 42, 0);
    EXPECT_NE(n, training::verschuif(open, Bal::wit, 43, 0));
    EXPECT_NE(n, training::verschuif(open, Bal::wit, 42, 1));
    // With yellow as the cue ball, white moves and yellow stays.
    const Stand g = training::verschuif(open, Bal::geel, 42, 0);
    EXPECT_EQ(biljart::punt(g, Bal::geel), biljart::punt(open, Bal::geel));
    EXPECT_NE(biljart::punt(g, Bal::wit), biljart::punt(open, Bal::wit));
}

}  // namespace
