// The player's units in the tool's answers: the stroke, the pattern and the cushions in
// diamonds, beside the keys the answers have always had.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "ballen.h"
#include "constanten.h"
#include "diamanten.h"
#include "jobs.h"

namespace {

using cli::Json;

const Json kStart = Json::parse("[208.7,208.7,208.7,254.7,550.1,208.7]");

Json job(const char* op) {
    Json j = {{"op", op}, {"pos", kStart}};
    return j;
}

TEST(ToolUnits, TheStartShot) {
    Json shot = job("shot");
    shot.update({{"target_red", true}, {"aim", 46.5}, {"speed", 1.0}, {"tip", {0, 0}}});
    const Json a = cli::runJob(shot, {.units = true});
    EXPECT_EQ(a["stroke"], Json::parse(R"({"fraction":1.0,"side":"centre","tip_clock":0,)"
                                       R"("tips":0.0,"speed_scale":10})"));
    EXPECT_EQ(a["pattern"], "rood · L · K");
    EXPECT_EQ(a["cushions"], Json::parse(R"([{"rail":"bottom","diamond":2.75,"step":330},)"
                                         R"({"rail":"left","diamond":3.25,"step":485}])"));
    // Only on request: without it the answer is as it always was.
    const Json plain = cli::runJob(shot);
    for (const char* key : {"stroke", "pattern", "cushions"}) EXPECT_FALSE(plain.contains(key));
    // The answer's own keys stay first and as they were.
    EXPECT_EQ(a.begin().key(), "white");
    EXPECT_EQ(a["raaktband"], 2);
}

TEST(ToolUnits, EachAnswerThatHasAStroke) {
    struct Geval {
        const char* naam;
        Json job;
        Json stroke;
    };
    Json drag = job("drag");
    drag.update({{"end", {100, 254.7}}, {"speed", 0.6}});
    Json dragAtRed = job("drag");
    dragAtRed.update({{"end", {550.1, 208.7 + 9}}, {"speed", 0.44}});
    Json hint = job("hint");
    hint.update({{"aim", 46.5}, {"target_red", true}});
    Json margin = job("margin");
    margin.update(
        {{"target_red", true}, {"aim", 16}, {"speed", 0.99}, {"tip", {14.75, 0}}, {"samples", 8}});
    const Geval gevallen[] = {
        {"drag into the cushion", drag,
         Json::parse(R"({"fraction":null,"side":null,"tip_clock":0,"tips":0.0,"speed_scale":6})")},
        // Red lies above white's line to a point below red's centre: its lower (right) half.
        {"drag at red", dragAtRed, {}},
        {"hint", hint,
         Json::parse(
             R"({"fraction":0.145,"side":"left","tip_clock":0,"tips":0.0,"speed_scale":7})")},
        {"margin", margin,
         Json::parse(
             R"({"fraction":0.265,"side":"left","tip_clock":3,"tips":0.75,"speed_scale":10})")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Json a = cli::runJob(g.job, {.units = true});
        ASSERT_TRUE(a.contains("stroke"));
        if (!g.stroke.is_null()) {
            EXPECT_EQ(a["stroke"], g.stroke);
        }
    }
    Json dragUnits = dragAtRed;
    dragUnits["units"] = true;
    const Json a = cli::runJob(dragUnits);
    EXPECT_EQ(a["stroke"]["side"], "right");
    EXPECT_GT(a["stroke"]["fraction"].get<double>(), 0.4);
    EXPECT_LT(a["stroke"]["fraction"].get<double>(), 0.6);
    EXPECT_EQ(a["pattern"].get<std::string>().rfind("rood", 0), 0u);
}

// The cue ball's place after step `j` (the launch before step 1).
biljart::Punt after(const Json& trace, const Json& start, long j) {
    const Json& p = j == 0 ? start : trace[j - 1];
    return {p[0].get<double>(), p[1].get<double>()};
}

bool isLong(const std::string& rail) { return rail == "top" || rail == "bottom"; }

// How far step `j` moved the cue ball towards `rail`, px.
double towards(const Json& trace, const Json& start, const std::string& rail, long j) {
    const biljart::Punt a = after(trace, start, j - 1);
    const biljart::Punt b = after(trace, start, j);
    if (rail == "top") return a.y - b.y;
    if (rail == "bottom") return b.y - a.y;
    if (rail == "left") return a.x - b.x;
    return b.x - a.x;
}

constexpr double kMoves = 0.5;  // px a step: less is no way in or out across the rail
constexpr long kWithin = 10;    // steps before and after a contact to look for them

// The reading worked out from the trace alone: the last step before the contact that moved
// the cue ball towards the rail, carried on to the rail's line; and whether a step soon after
// the contact moves it away again (the velocity across the rail has reversed). A ball that
// comes along the rail is read where it lies at the contact.
struct FromTrace {
    double diamond;
    bool reverses;
};

FromTrace fromTrace(const Json& trace, const Json& start, const std::string& rail, long step) {
    const double line = rail == "top"      ? biljart::kBoven
                        : rail == "bottom" ? biljart::kOnder
                        : rail == "left"   ? biljart::kLinks
                                           : biljart::kRechts;
    biljart::Punt p = after(trace, start, step);
    bool in = false;
    for (long j = step - 1; j >= 1 && j >= step - kWithin && !in; --j) {
        if (towards(trace, start, rail, j) < kMoves) continue;
        in = true;
        const biljart::Punt a = after(trace, start, j - 1);
        const biljart::Punt b = after(trace, start, j);
        p = isLong(rail) ? biljart::Punt{b.x + (line - b.y) * (b.x - a.x) / (b.y - a.y), line}
                         : biljart::Punt{line, b.y + (line - b.x) * (b.y - a.y) / (b.x - a.x)};
    }
    bool out = false;
    const long last = static_cast<long>(trace.size());
    for (long j = step + 1; j <= last && j <= step + kWithin; ++j) {
        out = out || towards(trace, start, rail, j) <= -kMoves;
    }
    const biljart::Diamanten d = biljart::inDiamanten(p);
    return {isLong(rail) ? d.x : d.y, in && out};
}

TEST(ToolUnits, DiamondReadingsAgreeWithTheTraceOf200RandomShots) {
    std::mt19937 random(19);
    std::uniform_real_distribution<double> x(biljart::kLinks + 1, biljart::kRechts - 1);
    std::uniform_real_distribution<double> y(biljart::kBoven + 1, biljart::kOnder - 1);
    std::uniform_real_distribution<double> aim(0, 93), speed(0.2, 1), tip(-20, 20);
    int shots = 0;
    int cushions = 0;
    int reversals = 0;
    while (shots < 200) {
        biljart::Stand stand{};
        for (biljart::Bal b : biljart::kBallen) {
            biljart::Punt p{x(random), y(random)};
            // The balls not yet placed lie at (0, 0), off the table and clear of every place.
            while (!biljart::magLiggen(stand, b, p)) p = {x(random), y(random)};
            biljart::zet(stand, b, p);
        }
        if (biljart::controleer(stand).soort != biljart::Ligfout::Soort::geen) continue;
        Json shot = {
            {"op", "shot"},       {"pos", stand},           {"target_red", shots % 2 == 0},
            {"aim", aim(random)}, {"speed", speed(random)}, {"tip", {tip(random), tip(random)}},
            {"trace", true},      {"units", true}};
        Json a;
        try {
            a = cli::runJob(shot);
        } catch (const cli::JobError&) {
            continue;  // a tip and speed without a launch
        }
        ++shots;
        const Json& trace = a["trace"];
        const Json start = {stand[2], stand[3]};
        for (const Json& c : a["cushions"]) {
            const std::string rail = c["rail"];
            const long step = c["step"];
            SCOPED_TRACE(shot.dump() + " " + c.dump());
            const FromTrace t = fromTrace(trace, start, rail, step);
            ++cushions;
            reversals += t.reverses;
            // To a quarter diamond: the answer's rounding, and the way in bending under spin.
            EXPECT_NEAR(c["diamond"].get<double>(), t.diamond, 0.25);
        }
    }
    // Almost every contact is a rebound; a ball that runs along a rail has none.
    EXPECT_GT(cushions, 300);
    EXPECT_GT(reversals, cushions * 9 / 10);
}

}  // namespace
