// The robust best-aim search and shot finder count only the copies that can change their
// answers. Held here to the same searches counting every copy: the same answers, sums and
// margins to the bit, and their object left in the very same state, on one worker and on two.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "replay_cases.h"
#include "robust_reference.h"
#include "same_state.h"
#include "search_cases.h"

namespace {

using testpos::sameBits;

// Under the sanitizers a shot takes several times as long, and every search plays its 7,172 tips
// or 660 trials before any copy: fewer copies there, and one row in ten.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr int kMostSamples = kSanitized ? 8 : biljart::kStandaardMonsters;
constexpr int kEveryNthRow = kSanitized ? 10 : 1;

constexpr int kRandomPositions = 50;
constexpr std::uint32_t kSeed = 20250523;
constexpr biljart::Spreiding kLevels[] = {biljart::kSterk, biljart::kClub, biljart::kBeginner};
// Few samples make equal sums, and so the rule for equals, common; the positions of the parallel
// tests have the searches' own 64.
constexpr int kSampleCounts[] = {1, 2, 4, 8, 32};

struct Row {
    std::string name;
    testpos::SearchCase at;
    biljart::Spreiding spreiding;
    int samples;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

std::vector<Row> rows() {
    std::vector<Row> rows;
    for (const testpos::SearchCase& c : testpos::kSearchCases)
        rows.push_back({c.name, c, biljart::kClub, kMostSamples});
    // Positions that the window allows, anything from a slow shot to full speed.
    replay::Draw d(kSeed);
    for (int i = 0; i < kRandomPositions; ++i) {
        testpos::SearchCase c{};
        c.pos = replay::drawPosition(d);
        c.red = d.below(2) == 0;
        c.aim = 5 + d.below(84);
        c.speed = d.between(0.4, 1.02);
        c.leftovers = d.below(2) == 0;
        const biljart::Spreiding level = kLevels[d.below(3)];
        const int samples = std::min(kMostSamples, kSampleCounts[d.below(5)]);
        rows.push_back({"random" + std::to_string(i), c, level, samples});
    }
    std::vector<Row> kept;
    for (std::size_t i = 0; i < rows.size(); i += kEveryNthRow) kept.push_back(rows[i]);
    return kept;
}

class CountingOnlyWhatMatters : public testing::TestWithParam<Row> {
protected:
    biljart::MargeOpties options(int workers) const {
        return {
            .spreiding = GetParam().spreiding, .monsters = GetParam().samples, .werkers = workers};
    }
};

TEST_P(CountingOnlyWhatMatters, BestAimAsEveryCopyCounted) {
    const testpos::SearchCase& c = GetParam().at;
    const biljart::Bal doel = biljart::doelVan(c.red);
    Rekenen all = testpos::atCall(c);
    const biljart::RobuusteRichting expected =
        testpos::bestAimCountingAll(all, c.speed, c.aim, doel, options(2));
    for (int workers : {1, 2}) {
        SCOPED_TRACE(workers);
        Rekenen rek = testpos::atCall(c);
        const biljart::RobuusteRichting found =
            biljart::robuustBesteffect(rek, c.speed, c.aim, doel, options(workers));
        EXPECT_EQ(found.beste, expected.beste);
        EXPECT_TRUE(sameBits(found.sommen.first, expected.sommen.first))
            << found.sommen.first << " / " << expected.sommen.first;
        EXPECT_TRUE(sameBits(found.sommen.second, expected.sommen.second))
            << found.sommen.second << " / " << expected.sommen.second;
        testpos::expectSameState(rek, all);
    }
}

TEST_P(CountingOnlyWhatMatters, ShotFinderAsEveryCopyCounted) {
    const testpos::SearchCase& c = GetParam().at;
    const biljart::Bal doel = biljart::doelVan(c.red);
    Rekenen all = testpos::atCall(c);
    const biljart::RobuustSchot expected =
        testpos::shotFinderCountingAll(all, c.aim, doel, options(2));
    for (int workers : {1, 2}) {
        SCOPED_TRACE(workers);
        Rekenen rek = testpos::atCall(c);
        const biljart::RobuustSchot found =
            biljart::robuusteHint(rek, c.aim, doel, options(workers));
        EXPECT_EQ(found.schot.doel, expected.schot.doel);
        EXPECT_TRUE(sameBits(found.schot.richtpunt, expected.schot.richtpunt));
        EXPECT_TRUE(sameBits(found.schot.vaart, expected.schot.vaart));
        EXPECT_TRUE(sameBits(found.schot.tip.x, expected.schot.tip.x));
        EXPECT_TRUE(sameBits(found.schot.tip.y, expected.schot.tip.y));
        EXPECT_TRUE(sameBits(found.marge.aandeel, expected.marge.aandeel));
        EXPECT_EQ(found.marge.raak, expected.marge.raak);
        EXPECT_EQ(found.marge.monsters, expected.marge.monsters);
        EXPECT_EQ(found.marge.code, expected.marge.code);
        testpos::expectSameState(rek, all);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, CountingOnlyWhatMatters, testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
