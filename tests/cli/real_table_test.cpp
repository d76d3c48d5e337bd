// The tool's jobs on the real table: the table's own answers, events a script can follow, the
// stroke straight at a point, and bad input named by its field.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "advisors/zoeken.h"
#include "constanten.h"
#include "echte_tafel.h"
#include "jobs.h"

namespace {

using cli::Json;

const Json kPos = Json::array({208.7, 208.7, 208.7, 254.7, 550.1, 208.7});

Json realShot(double aim, double speed, Json tip = Json::array({0, 0})) {
    return {{"op", "shot"}, {"table", "real"}, {"pos", kPos},          {"target_red", true},
            {"aim", aim},   {"speed", speed},  {"tip", std::move(tip)}};
}

Json answer(const Json& job, const cli::JobOptions& options = {}) {
    std::istringstream in(job.dump() + "\n");
    std::ostringstream out;
    cli::runBatch(in, out, options);
    return Json::parse(out.str());
}

biljart::EchteTafel played(const biljart::Slag& slag) {
    biljart::EchteTafel tafel(biljart::kStartPositie);
    biljart::lanceer(tafel, slag);
    tafel.speelUit();
    return tafel;
}

TEST(RealTableJobs, AShotAnswersTheRealTablesOutcomeWithTodaysKeys) {
    const Json a = answer(realShot(30, 0.9, {8, -4}));
    const biljart::EchteTafel tafel = played({biljart::Bal::rood, 30, 0.9, {8, -4}});
    const biljart::Stand s = tafel.stand();
    EXPECT_EQ(a["white"], Json::array({s[2], s[3]}));
    EXPECT_EQ(a["red"], Json::array({s[4], s[5]}));
    EXPECT_EQ(a["yellow"], Json::array({s[0], s[1]}));
    EXPECT_EQ(a["raaktband"], tafel.tellers().raaktband);
    EXPECT_EQ(a["raaktrood"], tafel.tellers().raaktrood);
    EXPECT_EQ(a["clicks"], Json(tafel.klikken()));
    EXPECT_GT(a["steps"].get<long>(), 0);
    // The standard table's keys but its own side spin and long-cushion count; a miscue flag.
    std::vector<std::string> keys;
    for (const auto& item : a.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"white", "red", "yellow", "steps", "raaktband",
                                              "raaktrood", "raaktgeel", "roodraaktgeel",
                                              "driebander", "carambole", "clicks", "miscue"}));
}

TEST(RealTableJobs, EventsComeInTimeOrderWithEveryBallsState) {
    Json job = realShot(15, 1.0, {14.75, 0});
    job["events"] = true;
    const Json a = answer(job);
    const Json& events = a.at("events");
    ASSERT_GT(events.size(), 2u);
    EXPECT_EQ(events.front()["kind"], "cue");
    EXPECT_EQ(events.back()["kind"], "stop");
    const std::set<std::string> kinds = {"cue",      "ball", "cushion", "rolling",
                                         "spinning", "stop", "miscue"};
    const std::set<std::string> names = {"white", "red", "yellow"};
    const std::set<std::string> rails = {"top", "bottom", "left", "right"};
    double t = 0;
    int contacts = 0;
    int cueCushions = 0;
    for (const Json& e : events) {
        EXPECT_GE(e["t"].get<double>(), t);
        t = e["t"].get<double>();
        const std::string kind = e["kind"];
        EXPECT_TRUE(kinds.count(kind)) << kind;
        const Json& balls = e["balls"];
        ASSERT_FALSE(balls.empty());
        EXPECT_TRUE(names.count(balls[0].get<std::string>()));
        if (kind == "ball") {
            ++contacts;
            ASSERT_EQ(balls.size(), 2u);
            EXPECT_TRUE(names.count(balls[1].get<std::string>()));
        }
        if (kind == "cushion") {
            ASSERT_EQ(balls.size(), 2u);
            EXPECT_TRUE(rails.count(balls[1].get<std::string>())) << balls[1];
            cueCushions += balls[0] == "white";
        }
        for (const std::string& ball : names) {
            const Json& b = e.at(ball);
            ASSERT_EQ(b.at("pos").size(), 2u);
            ASSERT_EQ(b.at("vel").size(), 2u);
            ASSERT_EQ(b.at("spin").size(), 3u);
            // On the bed, between the cushion faces.
            EXPECT_GT(b["pos"][0].get<double>(), 38);
            EXPECT_LT(b["pos"][0].get<double>(), 728);
            EXPECT_GT(b["pos"][1].get<double>(), 38);
            EXPECT_LT(b["pos"][1].get<double>(), 383);
        }
    }
    EXPECT_EQ(contacts, static_cast<int>(a["clicks"].size()));
    EXPECT_EQ(cueCushions, a["raaktband"].get<int>());
    // The last event leaves every ball where the answer has it, at rest.
    for (const char* ball : {"white", "red", "yellow"}) {
        EXPECT_EQ(events.back()[ball]["pos"], a[ball]);
        EXPECT_EQ(events.back()[ball]["vel"], Json::array({0.0, 0.0}));
    }
}

TEST(RealTableJobs, TheTraceSamplesTheTwentyMillisecondFrames) {
    Json job = realShot(46.5, 0.6);
    job["trace"] = true;
    const Json a = answer(job);
    ASSERT_EQ(a["trace"].size(), a["steps"].get<std::size_t>());
    const Json& last = a["trace"].back();
    EXPECT_EQ(Json::array({last[0], last[1]}), a["white"]);
    EXPECT_EQ(Json::array({last[2], last[3]}), a["red"]);
}

// "toward" is the real table's drag shot with a tip: the cue ball leaves straight at the point.
TEST(RealTableJobs, TowardSendsTheCueBallStraightAtThePoint) {
    const Json toward = {{"op", "shot"}, {"table", "real"}, {"pos", kPos},   {"toward", {400, 100}},
                         {"speed", 0.8}, {"tip", {0, -10}}, {"events", true}};
    const Json a = answer(toward);
    ASSERT_FALSE(a.contains("error")) << a.dump();
    const Json& cue = a["events"][0]["white"]["vel"];
    const double hoek = std::atan2(cue[1].get<double>(), cue[0].get<double>());
    EXPECT_NEAR(hoek, std::atan2(100 - 254.7, 400 - 208.7), 1e-12);
    const Json drag = {{"op", "drag"}, {"table", "real"}, {"pos", kPos},   {"end", {400, 100}},
                       {"speed", 0.8}, {"tip", {0, -10}}, {"events", true}};
    EXPECT_EQ(answer(drag), a);
}

TEST(RealTableJobs, TheSearchesAnswerAsOnTheRealTable) {
    const Json hint = {
        {"op", "hint"}, {"table", "real"}, {"pos", kPos}, {"aim", 46.5}, {"target_red", true}};
    biljart::EchteTafel tafel(biljart::kStartPositie);
    const biljart::Slag found = biljart::hintdoe(tafel, biljart::Bal::rood);
    EXPECT_EQ(answer(hint)["hint"],
              Json::array({found.tip.x, found.tip.y, false, found.vaart, found.richtpunt}));
    const Json tipmap = {{"op", "tipmap"}, {"table", "real"},    {"pos", kPos},
                         {"aim", 20},      {"target_red", true}, {"speed", 0.8}};
    biljart::EchteTafel kaart(biljart::kStartPositie);
    EXPECT_EQ(answer(tipmap)["codes"], Json(biljart::effecten(kaart, 0.8, 20, biljart::Bal::rood)));
}

TEST(RealTableJobs, ABatchTableGoesToEveryJobThatNamesNone) {
    Json plain = realShot(30, 0.9);
    plain.erase("table");
    EXPECT_EQ(answer(plain, {.table = "real"}), answer(realShot(30, 0.9)));
    Json standard = plain;
    standard["table"] = "standard";
    EXPECT_EQ(answer(standard, {.table = "real"}), answer(plain));
    EXPECT_EQ(answer(standard), answer(plain)) << "the standard table is the default";
}

struct Bad {
    const char* name;
    Json job;
    const char* says;  // a part of the error message: the field it names
};

TEST(RealTableJobs, BadInputNamesTheField) {
    Json toward = {
        {"op", "shot"}, {"table", "real"}, {"pos", kPos}, {"toward", {400, 100}}, {"speed", 0.8}};
    Json towardStandard = toward;
    towardStandard.erase("table");
    Json towardOwnCentre = toward;
    towardOwnCentre["toward"] = {208.7, 254.7};
    Json towardAndAim = toward;
    towardAndAim["aim"] = 30;
    Json eventsStandard = realShot(30, 1);
    eventsStandard.erase("table");
    eventsStandard["events"] = true;
    Json unknown = realShot(30, 1);
    unknown["table"] = "pool";
    Json notText = realShot(30, 1);
    notText["table"] = 2;
    Json overlap = realShot(30, 1);
    overlap["pos"] = {300, 200, 310, 200, 500, 300};
    Json offBed = realShot(30, 1);
    offBed["pos"] = {40, 200, 310, 200, 500, 300};
    Json dragOwnCentre = {
        {"op", "drag"}, {"table", "real"}, {"pos", kPos}, {"end", {208.7, 254.7}}, {"speed", 0.5}};
    const Json tipOffTheBall = realShot(30, 1, {40, -41});
    Json marginTipOff = tipOffTheBall;
    marginTipOff["op"] = "margin";
    const Bad cases[] = {
        {"TowardOnTheStandardTable", towardStandard, "\"toward\""},
        {"TowardAtTheCueBallsCentre", towardOwnCentre, "\"toward\""},
        {"TowardWithAnAim", towardAndAim, "\"toward\""},
        {"EventsOnTheStandardTable", eventsStandard, "\"events\""},
        {"AnUnknownTable", unknown, "\"table\""},
        {"ATableThatIsNoName", notText, "\"table\""},
        {"RealBallsOverlapping", overlap, "overlap"},
        {"ARealBallOffTheBed", offBed, "off the table"},
        {"ADragAtTheCueBallsCentre", dragOwnCentre, "\"end\""},
        {"ATipOffTheBall", tipOffTheBall, "\"tip\""},
        {"AMarginsTipOffTheBall", marginTipOff, "\"tip\""},
    };
    for (const Bad& c : cases) {
        const Json a = answer(c.job);
        ASSERT_TRUE(a.contains("error")) << c.name << ": " << a.dump();
        EXPECT_NE(a["error"].get<std::string>().find(c.says), std::string::npos)
            << c.name << ": " << a["error"];
    }
}

}  // namespace
