#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "advisors/zoeken.h"
#include "builders.h"

namespace {

using biljart::kTipAantal;
using biljart::kTipGrid;

using testpos::kCaromThenPoint;
using testpos::kFirstTrialScores;
using testpos::kNothingScores;
using testpos::kOnlyCaroms;
using testpos::kStart;

// The outcome of one trial played alone on a fresh object: 2, 1 or 0.
int trialAlone(const Rekenen::Startvector& pos, double aim, bool red, double speed, double tipX,
               double tipY) {
    Rekenen rek(pos);
    rek.plek(aim, red);
    rek.startpositie(speed, tipX, tipY);
    testpos::playToRest(rek);
    return rek.driebander ? 2 : rek.carambole() ? 1 : 0;
}

// A shot as the finder's grid writes it: tip x, tip y, aim at yellow, speed, aim position.
biljart::Slag schot(double tipX, double tipY, bool geel, double vaart, double richt) {
    return {biljart::doelVan(!geel), richt, vaart, {tipX, tipY}};
}

struct GridAnswer {
    biljart::Slag shot;
    bool caromBeforePoint = false;
};

// Every trial of the shot finder's grid in order, each on its own: the first three-cushion
// trial, else the first carom, else the default.
GridAnswer hintOracle(const Rekenen::Startvector& pos, bool rg) {
    std::optional<biljart::Slag> carom;
    const double tipX[] = {0, 14.75};
    for (int spin = 0; spin < 2; ++spin)
        for (bool red : {rg, !rg})
            for (int n = 49; n <= 99; n += 5)
                for (int a = 11; a <= 81; a += 5) {
                    const int code = trialAlone(pos, a, red, 0.01 * n, tipX[spin], 0);
                    const biljart::Slag shot = schot(tipX[spin], 0, !red, 0.01 * n, double(a));
                    if (code == 2) return {shot, carom.has_value()};
                    if (code == 1 && !carom) carom = shot;
                }
    return {carom.value_or(schot(0, 0, true, 0.8, 50)), false};
}

void expectSameShot(const biljart::Slag& a, const biljart::Slag& b) {
    EXPECT_EQ(a.tip.x, b.tip.x);
    EXPECT_EQ(a.tip.y, b.tip.y);
    EXPECT_EQ(a.doel, b.doel);
    EXPECT_EQ(a.vaart, b.vaart);
    EXPECT_EQ(a.richtpunt, b.richtpunt);
}

// What every search leaves: the balls where they were, at rest, counters clear, the sound
// on, and the snapshot of the positions taken at the call.
void expectRestoredAfterSearch(const Rekenen& rek, const Rekenen::Startvector& pos) {
    EXPECT_EQ(rek.gx, pos[0]);
    EXPECT_EQ(rek.gy, pos[1]);
    EXPECT_EQ(rek.wx, pos[2]);
    EXPECT_EQ(rek.wy, pos[3]);
    EXPECT_EQ(rek.rx, pos[4]);
    EXPECT_EQ(rek.ry, pos[5]);
    for (double x :
         {rek.wvx, rek.wvy, rek.wvrx, rek.wvry, rek.wfx, rek.wfy, rek.rvx, rek.rvy, rek.rvrx,
          rek.rvry, rek.rfx, rek.rfy, rek.gvx, rek.gvy, rek.gvrx, rek.gvry, rek.gfx, rek.gfy})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(rek.raaktband + rek.raaktrood + rek.raaktgeel, 0);
    EXPECT_FALSE(rek.roodraaktgeel);
    EXPECT_FALSE(rek.driebander);
    EXPECT_TRUE(rek.geluid);
    EXPECT_EQ(rek.wxt, pos[2]);
    EXPECT_EQ(rek.ryt, pos[5]);
}

struct HintCase {
    const char* name;
    Rekenen::Startvector pos;
    bool red;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class ShotFinder : public testing::TestWithParam<HintCase> {};

TEST_P(ShotFinder, AnswersLikeTheGridPlayedInOrder) {
    const HintCase& c = GetParam();
    Rekenen rek(c.pos);
    rek.starten({60, 60, 600, 300, 300, 100});
    rek.history();  // an older snapshot, replaced by the search
    rek.starten(c.pos);
    rek.wvrx = 3;  // left over from earlier: a launch resets it
    const biljart::Slag found = biljart::hintdoe(rek, biljart::doelVan(c.red));
    expectSameShot(found, hintOracle(c.pos, c.red).shot);
    expectRestoredAfterSearch(rek, c.pos);
}

INSTANTIATE_TEST_SUITE_P(Positions, ShotFinder,
                         testing::Values(HintCase{"firstTrialScores", kFirstTrialScores, true},
                                         HintCase{"nothingScores", kNothingScores, true},
                                         HintCase{"nothingScoresYellow", kNothingScores, false},
                                         HintCase{"onlyCaroms", kOnlyCaroms, true},
                                         HintCase{"caromThenPoint", kCaromThenPoint, true},
                                         HintCase{"startOnYellow", kStart, false},
                                         HintCase{"startOnRed", kStart, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShotFinder, PositionsAreDecisive) {
    // Guards the fixtures above: each really shows the rule it is named after.
    expectSameShot(hintOracle(kFirstTrialScores, true).shot, schot(0, 0, false, 0.49, 11));
    expectSameShot(hintOracle(kNothingScores, true).shot, schot(0, 0, true, 0.8, 50));
    EXPECT_EQ(trialAlone(kOnlyCaroms, 11, true, 0.49, 0, 0), 1);
    EXPECT_TRUE(hintOracle(kCaromThenPoint, true).caromBeforePoint);
}

TEST(ShotFinder, StopsAfterTheFirstThreeCushionTrial) {
    // With the sound on, the clicks heard are those of the one trial alone.
    Rekenen one(kFirstTrialScores);
    one.plek(11, true);
    one.startpositie(0.49, 0, 0);
    testpos::playToRest(one);

    Rekenen rek(kFirstTrialScores);
    biljart::hintdoe(rek, biljart::doelVan(true));
    EXPECT_EQ(rek.klikken(), one.klikken());
}

TEST(ShotFinder, FlagAlreadySetRunsNoTrial) {
    Rekenen rek(kFirstTrialScores);
    rek.driebander = true;
    expectSameShot(biljart::hintdoe(rek, biljart::doelVan(true)), schot(0, 0, true, 0.8, 50));
    EXPECT_TRUE(rek.klikken().empty());
    expectRestoredAfterSearch(rek, kFirstTrialScores);
}

TEST(TipMap, CodesMatchEachTipPlayedAlone) {
    Rekenen rek(kFirstTrialScores);
    rek.geluid = false;
    const auto codes = biljart::effecten(rek, 0.49, 11, biljart::doelVan(true));
    int points = 0;
    for (int i = 0; i < kTipAantal; ++i) {
        EXPECT_EQ(codes[i],
                  trialAlone(kFirstTrialScores, 11, true, 0.49, kTipGrid[i].x, kTipGrid[i].y))
            << "tip " << kTipGrid[i].x << "," << kTipGrid[i].y;
        points += codes[i] == 2;
    }
    // The centre tip scores a three-cushion point here: code 2, not 1.
    int centreIndex = -1;
    for (int i = 0; i < kTipAantal; ++i)
        if (kTipGrid[i].x == 0 && kTipGrid[i].y == 0) centreIndex = i;
    EXPECT_EQ(codes[centreIndex], 2);
    EXPECT_GT(points, 0);
    expectRestoredAfterSearch(rek, kFirstTrialScores);
    EXPECT_TRUE(rek.klikken().empty());  // no trial is heard and no end signal
    // The launch direction and ghost point stay those of the aim handed in.
    Rekenen aimed(kFirstTrialScores);
    aimed.plek(11, true);
    EXPECT_EQ(rek.starthoek, aimed.starthoek);
    EXPECT_EQ(rek.u, aimed.u);
    EXPECT_EQ(rek.v, aimed.v);
}

TEST(TipMap, NothingScoresGivesZeros) {
    Rekenen rek(kNothingScores);
    const auto codes = biljart::effecten(rek, 0.49, 11, biljart::doelVan(true));
    for (int code : codes) EXPECT_EQ(code, 0);
}

TEST(TipGrid, HasTheRowsOfTheCueBallFace) {
    EXPECT_EQ(kTipGrid.size(), 163u);
    EXPECT_EQ(kTipGrid.front().x, -28);
    EXPECT_EQ(kTipGrid.front().y, -4);
    EXPECT_EQ(kTipGrid.back().x, 24);
    EXPECT_EQ(kTipGrid.back().y, 16);
    // Offsets per column a = -28, -24, ..., 24.
    constexpr int perColumn[] = {3, 9, 11, 13, 13, 13, 14, 14, 14, 13, 13, 13, 11, 9};
    int i = 0;
    for (int column = 0; column < 14; ++column) {
        const int a = -28 + 4 * column;
        for (int k = 0; k < perColumn[column]; ++k, ++i) {
            EXPECT_EQ(kTipGrid[i].x, a);
            if (k > 0) {
                EXPECT_EQ(kTipGrid[i].y, kTipGrid[i - 1].y + 4);
            }
        }
    }
}

TEST(BestAim, ChoiceRules) {
    struct Offer {
        int aim, points, caroms;
    };
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        double point, carom;
    };
    const Case cases[] = {
        {"nothing", {{6, 0, 0}, {88, 0, 0}}, 47.5, 47.5},
        {"caromsOnly", {{6, 0, 2}, {7, 0, 5}, {88, 0, 1}}, 47.5, 7},
        {"tieGoesToTheEarlier", {{6, 4, 9}, {27, 1, 1}, {88, 4, 9}}, 6, 6},
        {"lastCanWin", {{6, 1, 1}, {87, 1, 1}, {88, 2, 3}}, 88, 88},
        {"separately", {{10, 3, 3}, {70, 1, 8}}, 10, 70},
    };
    for (const Case& c : cases) {
        biljart::RichtKeuze keuze;
        for (const Offer& o : c.offers) keuze.neem(o.aim, o.points, o.caroms);
        EXPECT_EQ(keuze.uitkomst(), (std::pair<double, double>{c.point, c.carom})) << c.name;
    }
}

TEST(BestAim, AimList) {
    EXPECT_EQ(biljart::kRichtLijst.front(), 6);
    EXPECT_EQ(biljart::kRichtLijst[21], 27);
    EXPECT_EQ(biljart::kRichtLijst[22], 67);
    EXPECT_EQ(biljart::kRichtLijst.back(), 88);
}

TEST(BestAim, NothingScoresEndsWithThreeFullClicks) {
    Rekenen rek(kNothingScores);
    rek.geluid = false;
    EXPECT_EQ(biljart::besteffect(rek, 0.49, biljart::doelVan(true)),
              (std::pair<double, double>{47.5, 47.5}));
    EXPECT_EQ(rek.klikken(), (std::vector<double>{1.0, 1.0, 1.0}));
    expectRestoredAfterSearch(rek, kNothingScores);
    Rekenen last(kNothingScores);
    last.plek(88, true);
    EXPECT_EQ(rek.u, last.u);
    EXPECT_EQ(rek.v, last.v);
}

TEST(BestAim, CountsAgreeWithTheTipMapOfEveryAim) {
    Rekenen rek(kFirstTrialScores);
    const auto best = biljart::besteffect(rek, 0.49, biljart::doelVan(true));
    biljart::RichtKeuze keuze;
    for (int aim : biljart::kRichtLijst) {
        Rekenen map(kFirstTrialScores);
        int points = 0;
        int caroms = 0;
        for (int code : biljart::effecten(map, 0.49, aim, biljart::doelVan(true))) {
            points += code == 2;
            caroms += code >= 1;
        }
        keuze.neem(aim, points, caroms);
    }
    EXPECT_EQ(best, keuze.uitkomst());
    EXPECT_EQ(best, (std::pair<double, double>{11, 77}));
}

// At a speed that is not a number no trial comes to rest: the search fails, and the sound it
// switched off is on again, on one worker and on several.
TEST(Searches, AFailingSearchSwitchesTheSoundOnAgain) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    for (int workers : {1, 2}) {
        Rekenen rek = testpos::startPosition();
        EXPECT_THROW(
            biljart::effecten(rek, notANumber, 46.5, biljart::Bal::rood, {.werkers = workers}),
            biljart::GeenRust)
            << workers;
        EXPECT_TRUE(rek.geluid) << workers;
        rek.geluid = true;
        EXPECT_THROW(biljart::besteffect(rek, notANumber, biljart::Bal::rood, {.werkers = workers}),
                     biljart::GeenRust)
            << workers;
        EXPECT_TRUE(rek.geluid) << workers;
    }
}

}  // namespace
