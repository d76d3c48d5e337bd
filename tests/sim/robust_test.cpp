// The robust searches: the shot finder, the tip map and the best-aim search by margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/marge.h"
#include "advisors/richtkeuze.h"
#include "advisors/zoeken.h"
#include "builders.h"
#include "margin_oracle.h"
#include "same_state.h"

namespace {

using biljart::kTipAantal;
using biljart::kTipGrid;
using biljart::MargeOpties;

using testpos::kCaromThenPoint;
using testpos::kFirstTrialScores;
using testpos::kNothingScores;
using testpos::kOnlyCaroms;
using testpos::kStart;

int tipIndex(int x, int y) {
    for (int i = 0; i < kTipAantal; ++i)
        if (kTipGrid[i].x == x && kTipGrid[i].y == y) return i;
    return -1;
}

biljart::Marge marginOf(const Rekenen::Startvector& pos, const biljart::Slag& s,
                        const MargeOpties& opties) {
    return biljart::margeVan(Rekenen(pos), s, opties);
}

void expectSameShot(const biljart::Slag& a, const biljart::Slag& b) {
    EXPECT_EQ(a.tip.x, b.tip.x);
    EXPECT_EQ(a.tip.y, b.tip.y);
    EXPECT_EQ(a.doel, b.doel);
    EXPECT_EQ(a.vaart, b.vaart);
    EXPECT_EQ(a.richtpunt, b.richtpunt);
}

// What every robust search leaves: the balls where they were and at rest, counters, flag and
// side spin clear, the snapshot and the aim of the call, the sound on, nothing heard.
void expectLaidStill(const Rekenen& rek, const Rekenen::Startvector& pos, double aim, bool red) {
    Rekenen expected(pos);
    expected.history();
    expected.plek(aim, red);
    EXPECT_EQ(rek.gx, pos[0]);
    EXPECT_EQ(rek.wy, pos[3]);
    EXPECT_EQ(rek.rx, pos[4]);
    for (double x : {rek.wvx, rek.wvy, rek.wvrx, rek.wvry, rek.wfx, rek.wfy, rek.rvx, rek.rvy,
                     rek.rvrx, rek.rvry, rek.rfx, rek.rfy, rek.gvx, rek.gvy, rek.gvrx, rek.gvry,
                     rek.gfx, rek.gfy, rek.hr})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(rek.raaktband + rek.raaktrood + rek.raaktgeel + rek.llk, 0);
    EXPECT_FALSE(rek.roodraaktgeel);
    EXPECT_FALSE(rek.driebander);
    EXPECT_FALSE(rek.eerstepad);
    EXPECT_TRUE(rek.geluid);
    EXPECT_TRUE(rek.klikken().empty());
    EXPECT_EQ(rek.wxt, pos[2]);
    EXPECT_EQ(rek.starthoek, expected.starthoek);
    EXPECT_EQ(rek.u, expected.u);
    EXPECT_EQ(rek.v, expected.v);
}

// An object as a search may find it: an older snapshot, a ball still rolling, counters set,
// the sound off.
Rekenen withLeftovers(const Rekenen::Startvector& pos) {
    Rekenen rek(pos);
    rek.history();
    rek.rvy = 40;
    rek.gvx = -0.5;
    rek.raaktband = 2;
    rek.hr = 7;
    rek.driebander = true;
    rek.geluid = false;
    return rek;
}

struct Position {
    const char* name;
    Rekenen::Startvector pos;
    bool red;
};

void PrintTo(const Position& c, std::ostream* os) { *os << c.name; }

constexpr Position kPositions[] = {
    {"firstTrialScores", kFirstTrialScores, true},
    {"firstTrialScoresYellow", kFirstTrialScores, false},
    {"nothingScores", kNothingScores, true},
    {"onlyCaroms", kOnlyCaroms, true},
    {"caromThenPoint", kCaromThenPoint, true},
    {"startOnRed", kStart, true},
    {"startOnYellow", kStart, false},
};

class RobustHint : public testing::TestWithParam<Position> {};

TEST_P(RobustHint, MarginNeverBelowThePlainShotsMargin) {
    const Position& c = GetParam();
    const MargeOpties opties{.werkers = 2};
    Rekenen plainRek(c.pos);
    const biljart::Slag plain = biljart::hintdoe(plainRek, biljart::doelVan(c.red));
    Rekenen rek(c.pos);
    const biljart::RobuustSchot robust =
        biljart::robuusteHint(rek, 46.5, biljart::doelVan(c.red), opties);
    const biljart::Marge plainMargin = marginOf(c.pos, plain, opties);
    EXPECT_GE(robust.marge.raak, plainMargin.raak);
    EXPECT_GE(robust.marge.aandeel, plainMargin.aandeel);
    // The margin answered is the found shot's own, and of the kind the plain finder found.
    const biljart::Marge own = marginOf(c.pos, robust.schot, opties);
    EXPECT_EQ(robust.marge.raak, own.raak);
    EXPECT_EQ(robust.marge.aandeel, own.aandeel);
    EXPECT_EQ(robust.marge.code, plainMargin.code);
    expectLaidStill(rek, c.pos, 46.5, c.red);
}

// Every trial of the grid with its own margin, computed alone: among the trials of the best
// kind the largest margin, the earliest among equals. Few samples, so that margins tie.
TEST_P(RobustHint, AnswersLikeEveryTrialsMarginComputedAlone) {
    const Position& c = GetParam();
    const MargeOpties opties{.monsters = 4, .werkers = 1};
    Rekenen grid(c.pos);
    std::vector<biljart::Marge> margins;
    int kind = 0;
    for (int i = 0; i < biljart::kHintProeven; ++i) {
        const biljart::Slag s = biljart::hintSlag(biljart::hintProef(i, biljart::doelVan(c.red)));
        margins.push_back(marginOf(c.pos, s, opties));
        kind = std::max(kind, margins.back().code);
    }
    int best = -1;
    int ties = 0;
    for (int i = 0; i < biljart::kHintProeven; ++i) {
        if (margins[i].code != kind || kind == 0) continue;
        if (best < 0 || margins[i].raak > margins[best].raak) {
            best = i;
            ties = 0;
        } else if (margins[i].raak == margins[best].raak) {
            ++ties;
        }
    }
    const biljart::Slag expected = biljart::hintSlag(
        best < 0 ? biljart::kHintStandaard : biljart::hintProef(best, biljart::doelVan(c.red)));
    Rekenen rek(c.pos);
    const biljart::RobuustSchot robust =
        biljart::robuusteHint(rek, 46.5, biljart::doelVan(c.red), {.monsters = 4});
    expectSameShot(robust.schot, expected);
    EXPECT_EQ(robust.marge.raak, best < 0 ? 0 : margins[best].raak);
    if (kind > 0) {
        EXPECT_GT(ties, 0) << "no later trial ties with the best: the tie rule goes untested";
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, RobustHint, testing::ValuesIn(kPositions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RobustHint, NothingScoresGivesThePlainDefault) {
    Rekenen rek(kNothingScores);
    const biljart::RobuustSchot robust = biljart::robuusteHint(rek, 40, biljart::doelVan(true));
    expectSameShot(robust.schot, {biljart::Bal::geel, 50, 0.8, {0, 0}});
    EXPECT_EQ(robust.marge.aandeel, 0);
    EXPECT_EQ(robust.marge.code, 0);
}

TEST(RobustSearches, SameAnswersAndStateOnAnyNumberOfWorkers) {
    const MargeOpties one{.monsters = 8, .werkers = 1};
    Rekenen hintOne = withLeftovers(kCaromThenPoint);
    const auto hint = biljart::robuusteHint(hintOne, 33, biljart::doelVan(true), one);
    Rekenen mapOne = withLeftovers(kFirstTrialScores);
    const auto map = biljart::robuusteEffecten(mapOne, 0.49, 11, biljart::doelVan(true), one);
    Rekenen aimOne = withLeftovers(kFirstTrialScores);
    const auto aim = biljart::robuustBesteffect(aimOne, 0.49, 46.5, biljart::doelVan(true),
                                                {.monsters = 2, .werkers = 1});
    expectLaidStill(hintOne, kCaromThenPoint, 33, true);
    expectLaidStill(mapOne, kFirstTrialScores, 11, true);
    expectLaidStill(aimOne, kFirstTrialScores, 46.5, true);
    for (int workers : {2, 3}) {
        SCOPED_TRACE(workers);
        const MargeOpties many{.monsters = 8, .werkers = workers};
        Rekenen hintMany = withLeftovers(kCaromThenPoint);
        const auto h = biljart::robuusteHint(hintMany, 33, biljart::doelVan(true), many);
        expectSameShot(h.schot, hint.schot);
        EXPECT_TRUE(testpos::sameBits(h.marge.aandeel, hint.marge.aandeel));
        testpos::expectSameState(hintMany, hintOne);

        Rekenen mapMany = withLeftovers(kFirstTrialScores);
        const auto m = biljart::robuusteEffecten(mapMany, 0.49, 11, biljart::doelVan(true), many);
        EXPECT_EQ(m.codes, map.codes);
        for (int i = 0; i < kTipAantal; ++i)
            EXPECT_TRUE(testpos::sameBits(m.marges[i], map.marges[i]));
        testpos::expectSameState(mapMany, mapOne);

        Rekenen aimMany = withLeftovers(kFirstTrialScores);
        const auto a = biljart::robuustBesteffect(aimMany, 0.49, 46.5, biljart::doelVan(true),
                                                  {.monsters = 2, .werkers = workers});
        EXPECT_EQ(a.beste, aim.beste);
        EXPECT_TRUE(testpos::sameBits(a.sommen.first, aim.sommen.first));
        EXPECT_TRUE(testpos::sameBits(a.sommen.second, aim.sommen.second));
        testpos::expectSameState(aimMany, aimOne);
    }
}

TEST(RobustTipMap, CodesOfThePlainMapAndEachTipsOwnMargin) {
    const MargeOpties opties{.spreiding = biljart::kSterk, .monsters = 24, .werkers = 2};
    Rekenen plain(kCaromThenPoint);
    const auto codes = biljart::effecten(plain, 1.0, 81, biljart::doelVan(true));
    Rekenen rek(kCaromThenPoint);
    const biljart::RobuusteKaart map =
        biljart::robuusteEffecten(rek, 1.0, 81, biljart::doelVan(true), opties);
    EXPECT_EQ(map.codes, codes);
    int points = 0;
    int caroms = 0;
    for (int i = 0; i < kTipAantal; ++i) {
        const biljart::Marge own =
            biljart::margeVan(Rekenen(kCaromThenPoint),
                              testpos::slag(81, true, 1.0, kTipGrid[i].x, kTipGrid[i].y), opties);
        EXPECT_EQ(map.marges[i], own.aandeel) << kTipGrid[i].x << "," << kTipGrid[i].y;
        points += codes[i] == 2;
        caroms += codes[i] == 1;
    }
    EXPECT_GT(points, 0);  // both kinds of tips are on this map
    EXPECT_GT(caroms, 0);
    expectLaidStill(rek, kCaromThenPoint, 81, true);
}

// Found once by a scan of tip maps (club level, 64 samples) over the test positions: at aim
// 81 on red at full speed the three-cushion region of the tip map is a broad band whose left
// border runs down the column x = 8. The dot (8, -4) on that border misses to its left at
// (4, -4); the dot (12, -4) beside it has point neighbours on all four sides.
constexpr Rekenen::Startvector kBandOfPoints = kCaromThenPoint;
constexpr double kBandAim = 81;
constexpr int kEdgeDot[] = {8, -4};
constexpr int kInnerDot[] = {12, -4};
constexpr std::pair<int, int> kNeighbours[] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}};

TEST(RobustTipMap, ADotOnTheEdgeOfAScoringRegionHasASmallerMarginThanOneInside) {
    Rekenen rek(kBandOfPoints);
    const biljart::RobuusteKaart map =
        biljart::robuusteEffecten(rek, 1.0, kBandAim, biljart::doelVan(true));
    auto code = [&map](int x, int y) {
        const int i = tipIndex(x, y);
        return i < 0 ? 0 : map.codes[i];
    };
    const int edge = tipIndex(kEdgeDot[0], kEdgeDot[1]);
    const int inner = tipIndex(kInnerDot[0], kInnerDot[1]);
    ASSERT_EQ(map.codes[edge], 2);
    ASSERT_EQ(code(kEdgeDot[0] - 4, kEdgeDot[1]), 0);
    for (const auto& [dx, dy] : kNeighbours)
        ASSERT_EQ(code(kInnerDot[0] + dx, kInnerDot[1] + dy), 2);
    EXPECT_LT(map.marges[edge], map.marges[inner]);

    // And over the whole map: the border dots on average below the inner ones.
    double edgeSum = 0;
    double innerSum = 0;
    int edges = 0;
    int inners = 0;
    for (int i = 0; i < kTipAantal; ++i) {
        if (map.codes[i] != 2) continue;
        bool inside = true;
        for (const auto& [dx, dy] : kNeighbours)
            inside = inside && code(kTipGrid[i].x + dx, kTipGrid[i].y + dy) == 2;
        (inside ? innerSum : edgeSum) += map.marges[i];
        ++(inside ? inners : edges);
    }
    ASSERT_GT(edges, 5);
    ASSERT_GT(inners, 5);
    EXPECT_LT(edgeSum / edges, innerSum / inners);
}

// Every aim of the list with every tip, each scoring tip's copies played alone: the sums of
// their counts pick the aims by RichtKeuze's rules. Beginner's deviations and few samples keep
// it short. Each row catches a wrong sum: from the start the carom aim has point tips, whose
// copies that carom count for it; at the second position copies of carom tips make points often
// enough to change the three-cushion aim if they counted for it.
TEST(RobustBestAim, AgreesWithEveryTipsCopiesPlayedAlone) {
    struct Row {
        const char* name;
        Rekenen::Startvector pos;
        double speed;
    };
    const Row rows[] = {{"start", kStart, 1.0}, {"onlyCaroms", kOnlyCaroms, 0.8}};
    const biljart::Spreiding sigma = biljart::kBeginner;
    constexpr int kSamples = 4;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        biljart::RichtKeuze keuze;
        int pointTips = 0;
        int copyPointsOfCaromTips = 0;
        for (int aim : biljart::kRichtLijst) {
            Rekenen map(r.pos);
            const auto codes = biljart::effecten(map, r.speed, aim, biljart::doelVan(true));
            int points = 0;
            int caroms = 0;
            for (int i = 0; i < kTipAantal; ++i) {
                if (codes[i] == 0) continue;
                const biljart::Slag tip{biljart::Bal::rood, static_cast<double>(aim), r.speed,
                                        kTipGrid[i]};
                const testpos::CopyCounts c = testpos::copiesAlone(r.pos, tip, sigma, kSamples);
                if (codes[i] == 2) points += c.points;
                if (codes[i] == 1) copyPointsOfCaromTips += c.points;
                pointTips += codes[i] == 2;
                caroms += c.caroms;
            }
            keuze.neem(aim, points, caroms);
        }
        ASSERT_GT(pointTips, 0);
        ASSERT_GT(copyPointsOfCaromTips, 0);
        Rekenen rek(r.pos);
        const biljart::RobuusteRichting found =
            biljart::robuustBesteffect(rek, r.speed, 46.5, biljart::doelVan(true),
                                       {.spreiding = sigma, .monsters = kSamples, .werkers = 2});
        EXPECT_EQ(found.beste, keuze.uitkomst());
        EXPECT_EQ(found.sommen.first, keuze.besteDrie() / double(kSamples));
        EXPECT_EQ(found.sommen.second, keuze.besteCarom() / double(kSamples));
        expectLaidStill(rek, r.pos, 46.5, true);
    }
}

TEST(RobustBestAim, NothingScoresGivesTheDefaultAndNoSignal) {
    Rekenen rek(kNothingScores);
    const biljart::RobuusteRichting found =
        biljart::robuustBesteffect(rek, 0.49, 40, biljart::doelVan(true));
    EXPECT_EQ(found.beste, (std::pair<double, double>{47.5, 47.5}));
    EXPECT_EQ(found.sommen, (std::pair<double, double>{0, 0}));
    expectLaidStill(rek, kNothingScores, 40, true);
}

}  // namespace
