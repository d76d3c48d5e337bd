// The error model's samples and the margin of one shot.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "builders.h"
#include "margin_oracle.h"
#include "same_state.h"

namespace {

using biljart::MargeOpties;
using biljart::Spreiding;

constexpr Rekenen::Startvector kFirstTrialScores = {411, 137, 378, 287, 172, 347};
constexpr Rekenen::Startvector kStart = testpos::kStart;

TEST(Samples, AreTheFixedSequence) {
    // splitmix64 from seed 0, as its authors publish it: a mistyped constant shows here.
    EXPECT_EQ(biljart::splitmix64(0, 0), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(biljart::splitmix64(0, 1), 0x6E789E6AA1B965F4ull);
    // A few samples pinned to the bit: every margin ever computed depends on them.
    struct Pinned {
        int k;
        biljart::Afwijking z;
    };
    const Pinned pinned[] = {
        {0,
         {0x1.c2827e5ae008ep-1, -0x1.16bb2aaafbbc7p+1, 0x1.b455cb390bfbep-4, 0x1.a7cee39399485p-3}},
        {1,
         {-0x1.d098ddc73a631p-5, -0x1.2919197165d52p+0, -0x1.4b5b92dde17c2p+1,
          -0x1.bbf995e68f5cfp-1}},
        {63,
         {-0x1.63ae5bae1263dp-2, 0x1.713a189e75bdcp-2, -0x1.b53ac248a6ccdp-1,
          0x1.c053200ecb0bbp-1}},
        {4095,
         {-0x1.e803ab4cc1955p-1, 0x1.a5442671d72b9p+0, 0x1.35ea7e2ce3bp-1, -0x1.731ecc11c49e4p-1}},
    };
    for (const Pinned& p : pinned) {
        const biljart::Afwijking z = biljart::afwijking(p.k);
        EXPECT_EQ(z.richt, p.z.richt) << p.k;
        EXPECT_EQ(z.tipX, p.z.tipX) << p.k;
        EXPECT_EQ(z.tipY, p.z.tipY) << p.k;
        EXPECT_EQ(z.vaart, p.z.vaart) << p.k;
    }
}

TEST(Samples, AreStandardNormalAndIndependent) {
    // 4,096 samples: the mean of each deviate within 4 standard errors (0.0625) of 0, its
    // variance within 0.1 of 1, and the deviates uncorrelated within 0.07.
    constexpr int n = biljart::kMeesteMonsters;
    double sum[4] = {};
    double sq[4] = {};
    double cross[4][4] = {};
    for (int k = 0; k < n; ++k) {
        const biljart::Afwijking a = biljart::afwijking(k);
        const double z[4] = {a.richt, a.tipX, a.tipY, a.vaart};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(std::isfinite(z[i]));
            sum[i] += z[i];
            sq[i] += z[i] * z[i];
            for (int j = 0; j < i; ++j) cross[i][j] += z[i] * z[j];
        }
    }
    for (int i = 0; i < 4; ++i) {
        const double mean = sum[i] / n;
        EXPECT_NEAR(mean, 0, 0.0625) << i;
        EXPECT_NEAR(sq[i] / n - mean * mean, 1, 0.1) << i;
        for (int j = 0; j < i; ++j) EXPECT_NEAR(cross[i][j] / n, 0, 0.07) << i << "," << j;
    }
}

// Shots whose copies score both kinds, so that counting the wrong kind changes the margin.
struct ShotCase {
    const char* name;
    Rekenen::Startvector pos;
    biljart::Slag shot;
    Spreiding sigma;
    int samples;
    int code;  // the shot itself, a guard on the fixture
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

constexpr ShotCase kShots[] = {
    // Three-cushion point; of 64 club copies 7 make the point, 29 at least a carom.
    {"pointOnYellow", kFirstTrialScores, testpos::slag(11, false, 0.99, 0, 0), biljart::kClub, 64,
     2},
    // Carom only; 3 of its copies make a point, which counts as a carom.
    {"caromOnYellow", kFirstTrialScores, testpos::slag(26, false, 0.84, 0, 0), biljart::kClub, 64,
     1},
    {"caromStartBeginner", kStart, testpos::slag(81, true, 0.84, 0, 0), biljart::kBeginner, 40, 1},
    {"pointStartOnYellowStrong", kStart, testpos::slag(11, false, 0.99, 0, 0), biljart::kSterk, 48,
     2},
    {"startShotScoresNothing", kStart, testpos::slag(46.5, true, 1, 0, 0), biljart::kClub, 64, 0},
};

class ShotMargin : public testing::TestWithParam<ShotCase> {};

TEST_P(ShotMargin, IsTheShareOfItsCopiesPlayedOneByOne) {
    const ShotCase& c = GetParam();
    const testpos::CopyCounts alone = testpos::copiesAlone(c.pos, c.shot, c.sigma, c.samples);
    ASSERT_EQ(alone.code, c.code);
    if (c.code == 2) {
        ASSERT_LT(alone.points, alone.caroms) << "the kind must matter here";
    }
    if (c.code == 1) {
        ASSERT_GT(alone.points, 0) << "a point must count as a carom here";
    }

    const Rekenen rek(c.pos);
    const biljart::Slag& s = c.shot;
    const biljart::Marge m =
        biljart::margeVan(rek, s, {.spreiding = c.sigma, .monsters = c.samples, .werkers = 1});
    EXPECT_EQ(m.code, c.code);
    EXPECT_EQ(m.raak, testpos::scoredAlone(alone));
    EXPECT_EQ(m.monsters, c.samples);
    EXPECT_EQ(m.aandeel, static_cast<double>(m.raak) / c.samples);
}

TEST_P(ShotMargin, IsTheSameBitsOnAnyNumberOfWorkers) {
    const ShotCase& c = GetParam();
    const Rekenen rek(c.pos);
    const biljart::Slag& s = c.shot;
    auto with = [&](int workers) {
        return biljart::margeVan(rek, s,
                                 {.spreiding = c.sigma, .monsters = c.samples, .werkers = workers});
    };
    const biljart::Marge one = with(1);
    for (int workers : {2, 3}) {
        const biljart::Marge many = with(workers);
        EXPECT_TRUE(testpos::sameBits(many.aandeel, one.aandeel)) << workers;
        EXPECT_EQ(many.raak, one.raak) << workers;
        EXPECT_EQ(many.code, one.code) << workers;
    }
}

TEST_P(ShotMargin, WithoutDeviationsIsOneOrZeroExactly) {
    const ShotCase& c = GetParam();
    const Rekenen rek(c.pos);
    const biljart::Slag& s = c.shot;
    for (int samples : {1, 64, 333}) {
        const biljart::Marge m =
            biljart::margeVan(rek, s, {.spreiding = {0, 0, 0}, .monsters = samples, .werkers = 2});
        EXPECT_EQ(m.aandeel, c.code == 0 ? 0.0 : 1.0) << samples;
        EXPECT_EQ(m.raak, c.code == 0 ? 0 : samples) << samples;
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotMargin, testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Margin, MoreSamplesOnlyAddCopies) {
    // Copy k is the same whatever the number asked for: one more sample adds one copy, which
    // scores or not, to the copies already counted.
    const ShotCase& c = kShots[0];
    const Rekenen rek(c.pos);
    const biljart::Slag& s = c.shot;
    int before = 0;
    for (int samples = 1; samples <= 64; ++samples) {
        const int scored =
            biljart::margeVan(rek, s, {.spreiding = c.sigma, .monsters = samples, .werkers = 2})
                .raak;
        EXPECT_TRUE(scored == before || scored == before + 1) << samples;
        before = scored;
    }
}

TEST(Margin, LeavesTheObjectAsItWas) {
    // A copy is played, not the object: a rolling ball stays rolling, the snapshot stays.
    Rekenen rek(kFirstTrialScores);
    rek.history();
    rek.rvx = 12;
    rek.raaktband = 2;
    const Rekenen before = rek;
    const biljart::Marge m =
        biljart::margeVan(rek, testpos::slag(11, false, 0.99, 0, 0), {.werkers = 2});
    EXPECT_GT(m.raak, 0);
    testpos::expectSameState(rek, before);
}

TEST(Margin, StrokesWithoutALaunchScoreNothingAndEnd) {
    // No slip direction, no forward speed, faster than any stroke: each counts as a miss and
    // leaves the object at rest at its snapshot with finite values.
    struct Row {
        const char* name;
        biljart::Slag slag;
    };
    const Row rows[] = {
        {"noSlipDirection", testpos::slag(11, false, 0.99, 0, -23.6)},
        {"zeroSpeed", testpos::slag(11, false, 0, 0, 0)},
        {"backwards", testpos::slag(11, false, -0.5, 0, 0)},
        {"tooFast", testpos::slag(11, false, 2.01, 0, 0)},
        {"nanSpeed", testpos::slag(11, false, std::nan(""), 0, 0)},
    };
    for (const Row& r : rows) {
        Rekenen rek(kFirstTrialScores);
        biljart::legStil(rek, 11, biljart::doelVan(false));
        EXPECT_EQ(biljart::speelSlag(rek, r.slag), 0) << r.name;
        EXPECT_TRUE(biljart::startEindig(rek)) << r.name;
        EXPECT_EQ(rek.wx, kFirstTrialScores[2]) << r.name;
        EXPECT_EQ(rek.wvx, 0) << r.name;
    }
    // A speed deviation so wide that many copies go backwards or too fast: a number, soon.
    const biljart::Marge wide =
        biljart::margeVan(Rekenen(kFirstTrialScores), testpos::slag(11, false, 0.99, 0, 0),
                          {.spreiding = {2, 3, 5}, .werkers = 2});
    EXPECT_GE(wide.aandeel, 0);
    EXPECT_LE(wide.aandeel, 1);
    EXPECT_EQ(
        biljart::margeVan(Rekenen(kFirstTrialScores), testpos::slag(11, false, 0.99, 0, -23.6))
            .aandeel,
        0);
}

TEST(Margin, ANearMissAtTheFastestStrokeIsPlayedAndOneAboveIsNot) {
    // Copies that strayed in aim and tip only, of a shot at the fastest stroke: their speed is
    // that of the shot to the bit. The first that scores alike, launched, at that speed and at
    // the speeds just below and just above it.
    const Spreiding aimAndTip{biljart::kClub.richt, biljart::kClub.tip, 0};
    const double below = std::nextafter(biljart::kSnelsteSlag, 0.0);
    const double above = std::nextafter(biljart::kSnelsteSlag, 3.0);
    biljart::Slag copy{};
    int code = 0;
    for (int k = 0; k < biljart::kStandaardMonsters && code == 0; ++k) {
        copy = biljart::verstoord({biljart::Bal::rood, 16, biljart::kSnelsteSlag, {0, 0}},
                                  aimAndTip, k);
        code = testpos::launchedAlone(kStart, copy);
        for (double speed : {below, above}) {
            biljart::Slag s = copy;
            s.vaart = speed;
            if (testpos::launchedAlone(kStart, s) != code) code = 0;
        }
    }
    ASSERT_NE(code, 0) << "no copy scores at the fastest speed";
    ASSERT_EQ(copy.vaart, biljart::kSnelsteSlag);

    // The bound is inclusive: a copy at it is played and scores; one above it is no stroke.
    struct Row {
        double speed;
        int code;
    };
    const Row rows[] = {{below, code}, {biljart::kSnelsteSlag, code}, {above, 0}};
    for (const Row& r : rows) {
        biljart::Slag s = copy;
        s.vaart = r.speed;
        Rekenen rek(kStart);
        biljart::legStil(rek, 16, biljart::Bal::rood);
        EXPECT_EQ(biljart::speelSlag(rek, s), r.code) << r.speed;
    }
}

TEST(Margin, RefusesOptionsOutOfRange) {
    struct Row {
        const char* name;
        MargeOpties opties;
        bool refused;
    };
    const double inf = INFINITY;
    const Row rows[] = {
        {"noSamples", {.monsters = 0}, true},
        {"negativeSamples", {.monsters = -3}, true},
        {"tooManySamples", {.monsters = biljart::kMeesteMonsters + 1}, true},
        {"oneSample", {.monsters = 1}, false},
        {"mostSamples", {.monsters = biljart::kMeesteMonsters}, false},
        {"negativeAim", {.spreiding = {-1, 3, 0.05}}, true},
        {"negativeTip", {.spreiding = {2, -0.001, 0.05}}, true},
        {"negativeSpeed", {.spreiding = {2, 3, -0.05}}, true},
        {"nanAim", {.spreiding = {std::nan(""), 3, 0.05}}, true},
        {"infiniteTip", {.spreiding = {2, inf, 0.05}}, true},
        {"zeros", {.spreiding = {0, 0, 0}}, false},
    };
    for (const Row& r : rows) {
        if (r.refused) {
            EXPECT_THROW(biljart::controleer(r.opties), std::invalid_argument) << r.name;
            EXPECT_THROW(
                biljart::margeVan(Rekenen(kStart), testpos::slag(46.5, true, 1, 0, 0), r.opties),
                std::invalid_argument)
                << r.name;
        } else {
            EXPECT_NO_THROW(biljart::controleer(r.opties)) << r.name;
        }
    }
}

TEST(Levels, HaveTheirDeviations) {
    struct Row {
        biljart::Niveau niveau;
        Spreiding sigma;
    };
    const Row rows[] = {{biljart::Niveau::sterk, {1, 1.5, 0.03}},
                        {biljart::Niveau::club, {2, 3, 0.05}},
                        {biljart::Niveau::beginner, {4, 5, 0.08}}};
    for (const Row& r : rows) {
        const Spreiding s = biljart::spreidingVan(r.niveau);
        EXPECT_EQ(s.richt, r.sigma.richt);
        EXPECT_EQ(s.tip, r.sigma.tip);
        EXPECT_EQ(s.vaart, r.sigma.vaart);
    }
    const MargeOpties standard;
    EXPECT_EQ(standard.spreiding.tip, biljart::kClub.tip);
    EXPECT_EQ(standard.monsters, 64);
}

}  // namespace
