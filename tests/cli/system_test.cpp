// The corner-five system job: the system's stroke played on the real table for start and aim
// numbers, or for a cue ball where it lies and the arrival wanted; the arrival answered in the
// system's numbers beside what the system said; every bad field named.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hoekvijf.h"
#include "jobs.h"

namespace {

using cli::Json;
namespace h5 = biljart::hoekvijf;

Json answer(const Json& job, bool verwacht = true) {
    bool ok = false;
    Json a = cli::answerLine(job.dump(), {}, ok);
    EXPECT_EQ(ok, verwacht) << a.dump();
    return a;
}

TEST(SystemJob, PlaysTheSystemsStrokeAndSaysWhereItArrived) {
    struct Geval {
        double start, aim;
        const char* hoek;
        h5::Hoek h;
    };
    const Geval gevallen[] = {{5, 2, "top-right", h5::Hoek::rechtsBoven},
                              {6, 3, "bottom-left", h5::Hoek::linksOnder},
                              {4, 1, "top-left", h5::Hoek::linksBoven}};
    for (const Geval& g : gevallen) {
        const Json a =
            answer({{"op", "system"}, {"start", g.start}, {"aim", g.aim}, {"corner", g.hoek}});
        const auto t = h5::speel(h5::zetOp(g.start, g.aim, g.h), g.h);
        ASSERT_TRUE(t);
        EXPECT_EQ(a.at("system"), g.start - g.aim);
        EXPECT_EQ(a.at("arrival"), *t);
        EXPECT_EQ(a.at("error"), *t - (g.start - g.aim));
        EXPECT_LT(std::abs(a.at("error").get<double>()), 0.5);
        EXPECT_EQ(a.at("speed"), h5::kSysteemVaart);
        // The stroke the system asks for: one tip of running side, half a tip of follow.
        EXPECT_NEAR(std::abs(a.at("tip")[0].get<double>()), biljart::kTipPx, 1e-12);
    }
}

TEST(SystemJob, FromTheCueBallWhereItLiesAimsForTheArrivalWanted) {
    const Json a = answer({{"op", "system"}, {"cue", {300, 300}}, {"arrival", 3}});
    EXPECT_NEAR(a.at("system").get<double>(), 3, 1e-9);
    EXPECT_EQ(a.at("pos")[2], 300);
    EXPECT_EQ(a.at("pos")[3], 300);
    // The aim number's line from the ball has the start number the answer names.
    const h5::Hoek h = h5::Hoek::rechtsBoven;
    EXPECT_NEAR(*h5::startgetal({300, 300}, h5::richtPunt(a.at("aim").get<double>(), h), h),
                a.at("start").get<double>(), 1e-9);
    EXPECT_LT(std::abs(a.at("error").get<double>()), 0.5);
}

TEST(SystemJob, ABadFieldIsNamed) {
    struct Geval {
        Json job;
        const char* fout;
    };
    const Geval gevallen[] = {
        {{{"op", "system"}, {"aim", 2}}, "missing field \"start\""},
        {{{"op", "system"}, {"start", 9}, {"aim", 2}}, "\"start\" must lie from 0 to 8"},
        {{{"op", "system"}, {"start", 5}, {"aim", 2}, {"corner", "left"}}, "\"corner\" must be"},
        {{{"op", "system"}, {"start", 5}, {"aim", 2}, {"speed", 0}}, "\"speed\" must be positive"},
        {{{"op", "system"}, {"start", 5}, {"cue", {300, 300}}, {"arrival", 3}}, "not both"},
        {{{"op", "system"}, {"cue", {40, 300}}, {"arrival", 3}}, "\"cue\" must be where"},
    };
    for (const Geval& g : gevallen) {
        const Json a = answer(g.job, false);
        EXPECT_NE(a.value("error", std::string()).find(g.fout), std::string::npos) << a.dump();
    }
}

}  // namespace
