// The route of a shot: which rail each cushion is, whether a ball came first, and the checks of
// the families, on tracks made up to show each one.
#include "route.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using biljart::Bal;
using biljart::BandContact;
using training::Rail;

TEST(Route, NamesEachCushionsRailByTheNearestCushionLine) {
    const struct {
        BandContact c;
        Rail rail;
    } gevallen[] = {{{1, 300, 47.2}, Rail::boven}, {{1, 300, 373.6}, Rail::onder},
                    {{1, 47.1, 200}, Rail::links}, {{1, 718.9, 200}, Rail::rechts},
                    {{1, 50, 47.5}, Rail::boven},  {{1, 47.5, 52}, Rail::links}};
    for (const auto& g : gevallen)
        EXPECT_EQ(training::railVan(g.c), g.rail) << g.c.x << "," << g.c.y;
}

// A made-up track: the cue ball (white) from (200, 200), the steps' places given, the first
// object ball met in `balStap`, the second in `tweede`.
biljart::Spoor spoor(const std::vector<biljart::Punt>& wit, long balStap, long tweede,
                     const std::vector<BandContact>& banden,
                     biljart::Stand begin = {300, 100, 200, 200, 500, 300}) {
    biljart::Spoor s;
    s.begin = begin;
    for (const biljart::Punt& p : wit) {
        biljart::Stand st = begin;
        biljart::zet(st, Bal::wit, p);
        s.standen.push_back(st);
    }
    s.balContacten.push_back({balStap, Bal::wit, Bal::rood, 0, 0});
    s.tweedeBalStap = tweede;
    s.banden = banden;
    return s;
}

TEST(Route, TakesTheCushionsUpToTheSecondBallAfterTheFirstBall) {
    const std::vector<biljart::Punt> wit(40, {300, 200});
    const biljart::Spoor s =
        spoor(wit, 2, 30, {{5, 300, 47}, {10, 719, 100}, {20, 400, 374}, {35, 47, 200}});
    const training::Route r = training::routeVan(s);
    EXPECT_TRUE(r.balEerst);
    EXPECT_EQ(r.eersteBal, Bal::rood);
    EXPECT_EQ(r.rails, (std::vector<Rail>{Rail::boven, Rail::rechts, Rail::onder}));
    EXPECT_EQ(training::routeTekst(r), "bal, lang, kort, lang");
    EXPECT_TRUE(training::volgtFamilie("natuurlijk", s, Bal::rood));
    // Its first cushion is far from the corner.
    EXPECT_FALSE(training::volgtFamilie("korte-hoek", s, Bal::rood));
    EXPECT_FALSE(training::volgtFamilie("lange-hoek", s, Bal::rood));
    EXPECT_TRUE(training::volgtFamilie("no-such-family", s, Bal::rood));   // no route of its own
    EXPECT_FALSE(training::volgtFamilie("no-such-family", s, Bal::geel));  // but its first ball

    const biljart::Spoor bandEerst = spoor(wit, 6, 30, {{5, 300, 47}});
    const training::Route eerst = training::routeVan(bandEerst);
    EXPECT_FALSE(eerst.balEerst);  // a cushion before the ball
    EXPECT_EQ(training::routeTekst(eerst), "lang");
    EXPECT_FALSE(training::volgtFamilie("no-such-family", bandEerst, Bal::rood));
}

struct Familie {
    const char* id;
    std::vector<BandContact> banden;
    bool volgt;
};

void PrintTo(const Familie& f, std::ostream* os) { *os << f.id << (f.volgt ? "" : "_not"); }

class Families : public testing::TestWithParam<Familie> {};

TEST_P(Families, FollowTheirRoutes) {
    const std::vector<biljart::Punt> wit(60, {300, 200});
    const biljart::Spoor s = spoor(wit, 1, 50, GetParam().banden);
    EXPECT_EQ(training::volgtFamilie(GetParam().id, s, Bal::rood), GetParam().volgt);
    // Aimed at yellow, a track that meets red first drills another pattern than its family's.
    EXPECT_FALSE(training::volgtFamilie(GetParam().id, s, Bal::geel));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, Families,
    testing::Values(Familie{"korte-hoek", {{5, 600, 47}, {10, 719, 100}, {20, 650, 374}}, true},
                    Familie{"korte-hoek", {{5, 600, 47}, {10, 719, 100}, {20, 400, 374}}, false},
                    Familie{"rond-de-tafel",
                            {{5, 600, 47}, {10, 719, 100}, {20, 300, 374}, {30, 47, 200}},
                            true},
                    Familie{"rond-de-tafel", {{5, 600, 47}, {10, 719, 100}, {20, 300, 374}}, false},
                    Familie{"lange-hoek", {{5, 719, 100}, {10, 600, 374}, {20, 400, 47}}, true},
                    Familie{"lange-hoek", {{5, 719, 100}, {10, 600, 374}, {20, 400, 374}}, false},
                    Familie{"kort-lang-kort", {{5, 719, 100}, {10, 600, 374}, {20, 47, 200}}, true},
                    Familie{"dubbele-band", {{5, 400, 47}, {10, 500, 374}, {20, 719, 200}}, true},
                    Familie{"dubbele-band", {{5, 400, 47}, {10, 500, 47}, {20, 719, 200}}, false},
                    Familie{"dwars", {{5, 300, 47}, {10, 400, 374}, {20, 500, 47}}, true},
                    Familie{"dwars", {{5, 300, 47}, {10, 719, 200}, {20, 500, 47}}, false}),
    [](const auto& info) {
        std::string naam = std::string(info.param.id) + (info.param.volgt ? "" : "_not") + "_" +
                           std::to_string(info.index);
        for (char& c : naam) c = c == '-' ? '_' : c;
        return naam;
    });

TEST(Route, AReverseTurnsBackAlongItsFirstLongRail) {
    // Along +x to the top rail in step 10, then back along -x, the next cushion in step 30.
    std::vector<biljart::Punt> heen;
    for (int i = 1; i <= 60; ++i) {
        const double x = i <= 10 ? 300 + 5 * i : 350 - 5 * (i - 10);
        heen.push_back({x, i <= 10 ? 100.0 - 5 * i : 47.0 + 5 * (i - 10)});
    }
    const std::vector<BandContact> banden{{10, 350, 47}, {30, 250, 374}, {40, 47, 300}};
    EXPECT_TRUE(training::volgtFamilie("tegeneffect", spoor(heen, 1, 50, banden), Bal::rood));
    EXPECT_FALSE(training::volgtFamilie("tegeneffect", spoor(heen, 1, 50, banden), Bal::geel));
    // Going on along +x it is no reverse.
    std::vector<biljart::Punt> door;
    for (int i = 1; i <= 60; ++i)
        door.push_back({300.0 + 5 * i, i <= 10 ? 100.0 - 5 * i : 47.0 + 5 * (i - 10)});
    EXPECT_FALSE(training::volgtFamilie("tegeneffect", spoor(door, 1, 50, banden), Bal::rood));
    // Turned by the next cushion a step later, not by its spin: no reverse either.
    const std::vector<BandContact> meteen{{10, 350, 47}, {11, 719, 60}, {40, 47, 300}};
    EXPECT_FALSE(training::volgtFamilie("tegeneffect", spoor(heen, 1, 50, meteen), Bal::rood));
    // Turned by the first ball two steps before the rail (along +x to it, along -x from it on):
    // the way before the rail is measured from the ball, and it does not turn.
    std::vector<biljart::Punt> afgeketst;
    for (int i = 1; i <= 60; ++i) {
        const double x = i <= 8 ? 300 + 5 * i : 340 - 5 * (i - 8);
        afgeketst.push_back({x, i <= 10 ? 100.0 - 5.3 * i : 47.0 + 5 * (i - 10)});
    }
    EXPECT_FALSE(training::volgtFamilie("tegeneffect", spoor(afgeketst, 8, 50, banden), Bal::rood));
}

TEST(Route, ATickyTakesTheRailBehindTheFirstBall) {
    const std::vector<biljart::Punt> wit(60, {300, 200});
    // Red lies 10 from the top cushion line; the cue ball takes that rail 20 from it.
    const biljart::Stand begin = {300, 300, 200, 200, 400, 57};
    const std::vector<BandContact> banden{{5, 415, 47}, {15, 500, 374}, {30, 719, 200}};
    EXPECT_TRUE(training::volgtFamilie("ticky", spoor(wit, 2, 50, banden, begin), Bal::rood));
    EXPECT_FALSE(training::volgtFamilie("ticky", spoor(wit, 2, 50, banden, begin), Bal::geel));
    const std::vector<BandContact> ver{{5, 600, 47}, {15, 500, 374}, {30, 719, 200}};
    EXPECT_FALSE(training::volgtFamilie("ticky", spoor(wit, 2, 50, ver, begin), Bal::rood));
    const biljart::Stand midden = {300, 300, 200, 200, 400, 150};
    EXPECT_FALSE(training::volgtFamilie("ticky", spoor(wit, 2, 50, banden, midden), Bal::rood));
}

}  // namespace
