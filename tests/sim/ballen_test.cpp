// Where a ball may lie: one rule for placing a ball by hand and for a position the tool is given.
#include "ballen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using biljart::Bal;
using biljart::Ligfout;
using Soort = biljart::Ligfout::Soort;

struct Plek {
    const char* name;
    biljart::Punt p;
    bool mag;
};

void PrintTo(const Plek& c, std::ostream* os) { *os << c.name; }

class MagLiggen : public testing::TestWithParam<Plek> {};

// Yellow placed among white at (300, 200) and red at (500, 200).
TEST_P(MagLiggen, StrictlyInsideTheLinesAndMoreThanTouchingFromTheOthers) {
    const biljart::Stand stand = {100, 100, 300, 200, 500, 200};
    EXPECT_EQ(biljart::magLiggen(stand, Bal::geel, GetParam().p), GetParam().mag);
}

INSTANTIATE_TEST_SUITE_P(Places, MagLiggen,
                         testing::Values(Plek{"free", {200, 300}, true},
                                         Plek{"onLeftLine", {47, 300}, false},
                                         Plek{"justInsideLeft", {47.001, 300}, true},
                                         Plek{"onRightLine", {719, 300}, false},
                                         Plek{"onTopLine", {200, 47}, false},
                                         Plek{"bottomLinePassed", {200, 375.9}, true},
                                         Plek{"twoPastBottom", {200, 376}, false},
                                         Plek{"touchingWhite", {318, 200}, false},
                                         Plek{"justClearOfWhite", {318.001, 200}, true},
                                         Plek{"onRed", {505, 205}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Controleer, NamesTheFirstBallOffTheTableThenTheFirstPairTooClose) {
    struct Rij {
        biljart::Stand stand;
        Soort soort;
        Bal a, b;
    };
    const Rij rijen[] = {
        {biljart::kStartPositie, Soort::geen, Bal::geel, Bal::geel},
        {{100, 100, 719, 200, 30, 200}, Soort::vanTafel, Bal::wit, Bal::wit},
        {{100, 100, 110, 110, 700, 380}, Soort::vanTafel, Bal::rood, Bal::rood},
        {{100, 100, 300, 200, 310, 200}, Soort::teDicht, Bal::wit, Bal::rood},
        {{300, 200, 318, 200, 310, 200}, Soort::teDicht, Bal::geel, Bal::wit},
    };
    for (const Rij& r : rijen) {
        const Ligfout f = biljart::controleer(r.stand);
        EXPECT_EQ(f.soort, r.soort);
        if (r.soort == Soort::geen) continue;
        EXPECT_EQ(f.a, r.a);
        EXPECT_EQ(f.b, r.b);
    }
}

}  // namespace
