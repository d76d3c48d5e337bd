// What the picture of a shot shows, against the shot's own track.
#include "shot_scene.h"

#include <gtest/gtest.h>

#include "constanten.h"
#include "launch.h"
#include "shots.h"
#include "spoor.h"

namespace {

using biljart::Bal;
using drawtest::ShotCase;

Rekenen launched(const cli::Json& job) {
    return job["op"] == "drag" ? cli::launchedDrag(job) : cli::launchedShot(job);
}

class ShotSceneTest : public testing::TestWithParam<ShotCase> {};

TEST_P(ShotSceneTest, PathsAreTheBallsCentresFromTheLaunchThroughEveryStep) {
    const biljart::Spoor track = biljart::neemSpoorOp(launched(GetParam().job));
    const cli::draw::ShotScene scene = cli::draw::shotScene(track, "how");
    EXPECT_EQ(scene.steps, static_cast<long>(track.standen.size()));
    EXPECT_EQ(scene.begin, track.begin);
    EXPECT_EQ(scene.end, track.standen.back());
    ASSERT_FALSE(scene.paths[biljart::index(Bal::wit)].empty()) << "the cue ball always moves";
    for (int b = 0; b < 3; ++b) {
        const auto& path = scene.paths[b];
        bool moved = false;
        for (const auto& s : track.standen)
            moved =
                moved || s[2 * b] != track.begin[2 * b] || s[2 * b + 1] != track.begin[2 * b + 1];
        if (!moved) {
            EXPECT_TRUE(path.empty()) << "ball " << b << " never moved";
            continue;
        }
        ASSERT_EQ(path.size(), track.standen.size() + 1) << "ball " << b;
        EXPECT_EQ(path.front().x, track.begin[2 * b]);
        EXPECT_EQ(path.front().y, track.begin[2 * b + 1]);
        for (std::size_t i = 0; i < track.standen.size(); ++i) {
            ASSERT_EQ(path[i + 1].x, track.standen[i][2 * b]) << "ball " << b << " step " << i;
            ASSERT_EQ(path[i + 1].y, track.standen[i][2 * b + 1]) << "ball " << b << " step " << i;
        }
    }
}

TEST_P(ShotSceneTest, ContactsAndTheCountedCushionsAreMarked) {
    const biljart::Spoor track = biljart::neemSpoorOp(launched(GetParam().job));
    const cli::draw::ShotScene scene = cli::draw::shotScene(track, "how");
    ASSERT_EQ(scene.contacts.size(), track.balContacten.size());
    for (std::size_t i = 0; i < scene.contacts.size(); ++i) {
        EXPECT_EQ(scene.contacts[i].x, track.balContacten[i].x);
        EXPECT_EQ(scene.contacts[i].y, track.balContacten[i].y);
    }
    // Numbered up to the second object ball: the cushions that decide a point, no more.
    ASSERT_EQ(static_cast<int>(scene.cushions.size()), track.geteldeBanden());
    constexpr double d = cli::draw::kCushionLabelOffset;
    for (std::size_t i = 0; i < scene.cushions.size(); ++i) {
        const auto& m = scene.cushions[i];
        EXPECT_EQ(m.number, static_cast<int>(i) + 1);
        EXPECT_EQ(m.centre.x, track.banden[i].x);
        EXPECT_EQ(m.centre.y, track.banden[i].y);
        // On the cushion the ball touched: across the nearest cushion line, level with it.
        const bool left = m.label.x == biljart::kLinks - d && m.label.y == m.centre.y &&
                          m.centre.x < biljart::kLinks + 2;
        const bool right = m.label.x == biljart::kRechts + d && m.label.y == m.centre.y &&
                           m.centre.x > biljart::kRechts - 2;
        const bool top = m.label.y == biljart::kBoven - d && m.label.x == m.centre.x &&
                         m.centre.y < biljart::kBoven + 2;
        const bool bottom = m.label.y == biljart::kOnder + d && m.label.x == m.centre.x &&
                            m.centre.y > biljart::kOnder - 2;
        EXPECT_TRUE(left || right || top || bottom)
            << "cushion " << m.number << " at " << m.centre.x << "," << m.centre.y
            << " labelled at " << m.label.x << "," << m.label.y;
    }
}

TEST_P(ShotSceneTest, CaptionSaysWhatTheShotScoredAndHowItWasPlayed) {
    const biljart::Spoor track = biljart::neemSpoorOp(launched(GetParam().job));
    const cli::draw::ShotScene scene = cli::draw::shotScene(track, "aim 46.5 at red");
    EXPECT_EQ(scene.outcome.rfind(GetParam().outcome, 0), 0u) << scene.outcome;
    EXPECT_EQ(scene.details,
              std::to_string(track.standen.size()) + " steps  \u00b7  aim 46.5 at red");
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotSceneTest, testing::ValuesIn(drawtest::shotCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ShotScene, EveryCushionCountsWhenTheCueBallNeverReachesItsSecondBall) {
    // The drag of the table above takes two cushions and no ball: both are numbered.
    const auto cases = drawtest::shotCases();
    const biljart::Spoor track = biljart::neemSpoorOp(cli::launchedDrag(cases.back().job));
    ASSERT_EQ(track.tweedeBalStap, 0);
    ASSERT_GE(track.banden.size(), 2u);
    EXPECT_EQ(cli::draw::shotScene(track, "").cushions.size(), track.banden.size());
}

TEST(ShotScene, TwoCushionsAtACornerAreNumberedEachOnItsOwnCushion) {
    // From the start: the right cushion at the top right corner, then, a step later at the
    // same centre, the top one.
    const biljart::Spoor track =
        biljart::neemSpoorOp(cli::launchedShot(drawtest::shotJob(13, true, 0.67, 13, 12)));
    const cli::draw::ShotScene scene = cli::draw::shotScene(track, "");
    ASSERT_GE(scene.cushions.size(), 2u);
    const auto& first = scene.cushions[0];
    const auto& second = scene.cushions[1];
    ASSERT_EQ(track.banden[1].stap, track.banden[0].stap + 1);
    ASSERT_EQ(first.centre.y, second.centre.y);
    constexpr double d = cli::draw::kCushionLabelOffset;
    EXPECT_EQ(first.label.x, biljart::kRechts + d);
    EXPECT_EQ(first.label.y, first.centre.y);
    EXPECT_EQ(second.label.x, second.centre.x);
    EXPECT_EQ(second.label.y, biljart::kBoven - d);
}

TEST(ShotScene, ABallPushedAlongIsMarkedAndCountedAsTouched) {
    // The white ball takes red, three cushions, then drives yellow along without a contact.
    const cli::Json job = {{"op", "shot"},       {"pos", {560, 320, 470, 150, 560, 80}},
                           {"target_red", true}, {"aim", 12},
                           {"speed", 0.931},     {"tip", {22, -4}}};
    const biljart::Spoor track = biljart::neemSpoorOp(cli::launchedShot(job));
    const cli::draw::ShotScene scene = cli::draw::shotScene(track, "");
    ASSERT_EQ(scene.contacts.size(), 3u);
    // The ring where white first pushed yellow, between the two centres of that step.
    const biljart::Stand& at = track.standen[208];
    const biljart::Punt wit = biljart::punt(at, biljart::Bal::wit);
    const biljart::Punt geel = biljart::punt(at, biljart::Bal::geel);
    EXPECT_EQ(scene.contacts[2].x, (wit.x + geel.x) / 2);
    EXPECT_EQ(scene.contacts[2].y, (wit.y + geel.y) / 2);
    EXPECT_EQ(scene.outcome, "Carom, no three-cushion point: 3 cushions before the second ball");
    EXPECT_EQ(scene.cushions.size(), 3u);
}

}  // namespace
