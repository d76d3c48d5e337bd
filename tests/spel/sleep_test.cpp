// Which object ball a drag line reaches: the nearer one by the distances measured when the drag
// started, signed by the side the line passes.
#include <gtest/gtest.h>

#include <string>

#include "spel.h"

namespace {

using biljart::Bal;

// White, red and yellow at the given centres (the tests' order), in the balls' order.
biljart::Stand geplaatst(double wx, double wy, double rx, double ry, double gx, double gy) {
    return {gx, gy, wx, wy, rx, ry};
}

struct Reach {
    const char* name;
    double p, q;
    int kind;  // 0 nothing, 1 yellow, 2 red
    double miss;
};

void PrintTo(const Reach& c, std::ostream* os) { *os << c.name; }

int soort(const spel::Bereik& b) {
    if (!b.bal) return 0;
    return *b.bal == Bal::rood ? 2 : 1;
}

class ReachTest : public testing::TestWithParam<Reach> {};

TEST_P(ReachTest, YellowAlone) {
    const Reach& c = GetParam();
    spel::Spel spel(geplaatst(200, 200, 700, 60, 300, 200));
    spel.sleep.wg = 100;
    spel.sleep.wr = 1000;
    const spel::Bereik b = spel.sleepNaar({c.p, c.q});
    EXPECT_EQ(soort(b), c.kind);
    EXPECT_NEAR(b.mis, c.miss, 1e-4);
    EXPECT_EQ(spel.sleep.eind, (biljart::Punt{c.p, c.q}));
}

INSTANTIATE_TEST_SUITE_P(DragPoints, ReachTest,
                         testing::Values(Reach{"centre", 250, 200, 1, 0},
                                         Reach{"below", 250, 205, 1, 9.9627},
                                         Reach{"above", 250, 195, 1, -9.9627},
                                         Reach{"away", 200, 260, 0, 0},
                                         Reach{"onWhite", 200, 200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reach, StartsWithTheDistancesOfTheStartPosition) {
    const spel::Spel spel;
    EXPECT_EQ(spel.sleep.wg, 46.0);
    EXPECT_EQ(spel.sleep.wr, 344.4850649883098);
}

TEST(Reach, NearerStoredDistanceWinsAndRedWinsTies) {
    spel::Spel spel(geplaatst(200, 200, 400, 205, 300, 200));
    spel.sleep.wg = 100;
    spel.sleep.wr = 200.0625;
    EXPECT_EQ(soort(spel.sleepNaar({250, 200})), 1);
    spel::Spel gelijk(geplaatst(200, 200, 350, 205, 350, 195));
    gelijk.sleep.wg = gelijk.sleep.wr = 150;
    EXPECT_EQ(soort(gelijk.sleepNaar({250, 200})), 2);
}

TEST(Reach, ExactlyEighteenIsOutOfReach) {
    // Reach point at (300, 200) and the yellow centre 18 straight below it.
    spel::Spel spel(geplaatst(200, 200, 700, 60, 300, 218));
    spel.sleep.wg = 100;
    spel.sleep.wr = 1000;
    EXPECT_EQ(soort(spel.sleepNaar({250, 200})), 0);
}

TEST(Reach, UsesTheStoredDistanceUntilMeasuredAgain) {
    spel::Spel spel(geplaatst(200, 200, 700, 60, 300, 200));
    spel.sleep.wg = 100;
    spel.rek.gx = 350;  // moved by hand
    EXPECT_EQ(soort(spel.sleepNaar({250, 200})), 0);
    spel.meetAfstanden();
    EXPECT_EQ(spel.sleep.wg, 150);
    const spel::Bereik b = spel.sleepNaar({250, 200});
    EXPECT_EQ(soort(b), 1);
    EXPECT_EQ(b.mis, 0);
}

TEST(Reach, DragMissAndAimPositionShareOneScale) {
    // Dragging 9.9627 right of yellow and aiming at 46.5 + 2.30555 * 9.9627 give the same
    // lateral offset to within 0.0003 %.
    const double h = 0.43373494 * (46.5 + 2.30555 * 9.9627) - 20.168674699;
    EXPECT_NEAR(h, 9.9627, 9.9627 * 3e-6);
}

}  // namespace
