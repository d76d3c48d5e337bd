// A shot or drag job with "stray": played as the game's realistic stroke plays it, from the same
// seed to the same stroke, the stroke played answered beside the outcome.
#include <gtest/gtest.h>

#include <string>

#include "echte_stoot.h"
#include "echte_tafel_stoot.h"
#include "jobs.h"
#include "rekenen.h"

namespace {

using cli::Json;

const Json kPos = Json::array({208.7, 208.7, 208.7, 254.7, 550.1, 208.7});

Json shotJob() {
    return {{"op", "shot"}, {"pos", kPos},   {"target_red", true},
            {"aim", 16},    {"speed", 0.99}, {"tip", {14.75, 0}}};
}
Json dragJob() { return {{"op", "drag"}, {"pos", kPos}, {"end", {400, 254.7}}, {"speed", 0.5}}; }

Json answer(const Json& job) {
    bool ok = false;
    Json a = cli::answerLine(job.dump(), {}, ok);
    EXPECT_TRUE(ok) << a.dump();
    return a;
}

Json with(Json job, const Json& extra) {
    for (const auto& [key, value] : extra.items()) job[key] = value;
    return job;
}

TEST(StrayJob, PlaysTheGamesStrayOfTheSeedAndIndex) {
    struct Case {
        Json stray;
        biljart::Spreiding spreiding;
    };
    const Case cases[] = {{"club", biljart::kClub},
                          {"strong", biljart::kSterk},
                          {"beginner", biljart::kBeginner},
                          {Json::array({3, 2, 0.1}), {3, 2, 0.1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stray.dump());
        for (const std::uint64_t index : {0u, 7u}) {
            const Json job =
                with(shotJob(), {{"stray", c.stray}, {"seed", 2026}, {"index", index}});
            const Json a = answer(job);
            std::uint64_t k = index;
            const biljart::Slag played =
                training::strooi({biljart::Bal::rood, 16, 0.99, {14.75, 0}}, c.spreiding, 2026, k,
                                 Rekenen(biljart::Stand{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}));
            EXPECT_EQ(a.at("played").at("aim"), played.richtpunt);
            EXPECT_EQ(a.at("played").at("speed"), played.vaart);
            EXPECT_EQ(a.at("played").at("tip"), Json::array({played.tip.x, played.tip.y}));
            // The same job again: the same stroke and outcome, to the bit.
            EXPECT_EQ(answer(job), a);
            // The outcome is the played stroke's, as an exact job of it answers.
            Json exact = shotJob();
            exact["aim"] = played.richtpunt;
            exact["speed"] = played.vaart;
            exact["tip"] = Json::array({played.tip.x, played.tip.y});
            Json without = a;
            without.erase("played");
            EXPECT_EQ(answer(exact), without);
        }
    }
}

TEST(StrayJob, OnTheRealTableStraysInAPlayersUnits) {
    struct Case {
        Json stray;
        biljart::EchteSpreiding spreiding;
    };
    const Case cases[] = {{"club", biljart::kEchtClub},
                          {"beginner", biljart::kEchtBeginner},
                          {Json::array({0.5, 2, 0.1}), {0.5, 2, 0.1}}};
    const biljart::Slag meant{biljart::Bal::geel, 71, 0.94, {14.75, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stray.dump());
        const Json job = {{"op", "shot"},        {"table", "real"},  {"pos", kPos},
                          {"target_red", false}, {"aim", 71},        {"speed", 0.94},
                          {"tip", {14.75, 0}},   {"stray", c.stray}, {"seed", 11}};
        const Json a = answer(job);
        std::uint64_t k = 0;
        const biljart::Slag played = training::strooi(
            meant, c.spreiding, 11, k, biljart::Stand{208.7, 208.7, 208.7, 254.7, 550.1, 208.7});
        EXPECT_EQ(a.at("played").at("aim"), played.richtpunt);
        EXPECT_EQ(a.at("played").at("speed"), played.vaart);
        EXPECT_EQ(a.at("played").at("tip"), Json::array({played.tip.x, played.tip.y}));
    }
}

TEST(StrayJob, AnotherSeedStraysOtherwiseAndNoStrayIsTheExactStroke) {
    for (const Json& job : {shotJob(), dragJob()}) {
        SCOPED_TRACE(job.dump());
        const Json a = answer(with(job, {{"stray", "club"}, {"seed", 1}}));
        const Json b = answer(with(job, {{"stray", "club"}, {"seed", 2}}));
        EXPECT_NE(a.at("played"), b.at("played"));
        // Deviations of nothing play the stroke as meant.
        Json none = answer(with(job, {{"stray", {0, 0, 0}}, {"seed", 1}}));
        none.erase("played");
        EXPECT_EQ(none, answer(job));
    }
}

TEST(StrayJob, AWrongStrayOrSeedIsNamed) {
    struct Case {
        Json extra;
        const char* error;
    };
    const Case cases[] = {
        {{{"stray", "club"}}, "\"stray\" needs a \"seed\""},
        {{{"seed", 3}}, "\"seed\" and \"index\" go with \"stray\""},
        {{{"stray", "pro"}, {"seed", 3}}, "\"stray\" must be \"strong\", \"club\" or \"beginner\""},
        {{{"stray", {1, -1, 0}}, {"seed", 3}}, "\"stray\" must not be negative"},
        {{{"stray", 2}, {"seed", 3}}, "\"stray\" must be \"strong\", \"club\", \"beginner\" or"},
        {{{"stray", "club"}, {"seed", 1.5}}, "\"seed\" must be a whole number from 0 to 2^53"},
        {{{"stray", "club"}, {"seed", 1}, {"index", -1}},
         "\"index\" must be a whole number from 0 to 2^53"},
    };
    for (const Case& c : cases) {
        bool ok = true;
        const Json a = cli::answerLine(with(shotJob(), c.extra).dump(), {}, ok);
        EXPECT_FALSE(ok) << c.extra.dump();
        EXPECT_NE(a.value("error", std::string()).find(c.error), std::string::npos) << a.dump();
    }
}

}  // namespace
