// The best-aim search's whole table, against the search itself.
#include "atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "advisors/proef.h"
#include "advisors/zoeken.h"
#include "constanten.h"

namespace {

struct Question {
    const char* name;
    Rekenen::Startvector pos;
    bool red;
    double speed;
};

const Question kQuestions[] = {
    {"startRed", biljart::kStartPositie, true, 1.0},
    {"startYellowSlow", biljart::kStartPositie, false, 0.6},
    {"corner", {411, 137, 378, 287, 172, 347}, true, 0.49},
};

struct Counts {
    std::array<int, biljart::kRichtAantal> threeCushion{};
    std::array<int, biljart::kRichtAantal> carom{};
};

// The search's own loop as one worker plays it: the snapshot taken once, every tip at every
// aim on the one simulation, counted as the search counts.
Counts searchCounts(const Question& q) {
    Rekenen rek(q.pos);
    const biljart::GeluidUit silent(rek);
    rek.history();
    Counts c;
    for (int a = 0; a < biljart::kRichtAantal; ++a) {
        rek.plek(biljart::kRichtLijst[a], q.red);
        for (const biljart::Tip& tip : biljart::kTipGrid) {
            const int code = biljart::speelProef(rek, q.speed, tip.x, tip.y);
            c.threeCushion[a] += code == 2;
            c.carom[a] += code >= 1;
        }
    }
    return c;
}

TEST(Atlas, CountsAndBestAimsAreTheSearchsOwn) {
    for (const Question& q : kQuestions) {
        SCOPED_TRACE(q.name);
        const cli::draw::Atlas atlas = cli::draw::playAtlas(q.pos, q.speed, q.red);
        const Counts expected = searchCounts(q);
        EXPECT_EQ(atlas.threeCushion, expected.threeCushion);
        EXPECT_EQ(atlas.carom, expected.carom);
        for (int a = 0; a < biljart::kRichtAantal; ++a) {
            const auto& codes = atlas.codes[a];
            EXPECT_EQ(atlas.threeCushion[a], std::count(codes.begin(), codes.end(), 2));
            EXPECT_EQ(atlas.carom[a],
                      atlas.threeCushion[a] + std::count(codes.begin(), codes.end(), 1));
        }
        Rekenen rek(q.pos);
        EXPECT_EQ(atlas.best, biljart::besteffect(rek, q.speed, biljart::doelVan(q.red)));
    }
}

TEST(Atlas, AimsAreFoundInTheSearchsList) {
    EXPECT_EQ(cli::draw::aimIndex(6), 0);
    EXPECT_EQ(cli::draw::aimIndex(27), 21);
    EXPECT_EQ(cli::draw::aimIndex(67), 22);
    EXPECT_EQ(cli::draw::aimIndex(88), 43);
    EXPECT_EQ(cli::draw::aimIndex(47.5), -1);  // the search's "nothing scores"
    EXPECT_EQ(cli::draw::aimIndex(46.5), -1);
}

}  // namespace
