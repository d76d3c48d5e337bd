#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "advisors/zoeken.h"
#include "constanten.h"
#include "jobs.h"
#include "rekenen.h"
#include "uitspelen.h"

namespace {

using cli::Json;

const std::string kPos = "[208.7,208.7,208.7,254.7,550.1,208.7]";
const std::string kShot =
    R"({"op":"shot","pos":)" + kPos + R"(,"target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0]})";

std::vector<Json> answers(const std::string& input, int& status, bool trace = false) {
    std::istringstream in(input);
    std::ostringstream out;
    status = cli::runBatch(in, out, {.trace = trace});
    std::vector<Json> lines;
    std::istringstream back(out.str());
    for (std::string line; std::getline(back, line);) lines.push_back(Json::parse(line));
    return lines;
}

TEST(Batch, ShotAnswersTheOutcomeOfTheSimulation) {
    int status = -1;
    const auto out = answers(kShot + "\n", status);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(status, 0);
    const Json& a = out[0];

    Rekenen rek(biljart::kStartPositie);
    rek.plek(biljart::kVolRaak, true);
    rek.startpositie(1.0, 0, 0);
    const long steps = biljart::speelUit(rek);
    EXPECT_EQ(a["white"], Json::array({rek.wx, rek.wy}));
    EXPECT_EQ(a["red"], Json::array({rek.rx, rek.ry}));
    EXPECT_EQ(a["yellow"], Json::array({rek.gx, rek.gy}));
    EXPECT_EQ(a["steps"], steps);
    EXPECT_EQ(a["raaktband"], rek.raaktband);
    EXPECT_EQ(a["raaktrood"], rek.raaktrood);
    EXPECT_EQ(a["carambole"], rek.carambole());
    EXPECT_EQ(a["clicks"], Json(rek.klikken()));
    EXPECT_FALSE(a["clicks"].empty());
    const std::vector<std::string> keys = {
        "white",         "red",        "yellow",    "steps", "raaktband", "raaktrood", "raaktgeel",
        "roodraaktgeel", "driebander", "carambole", "hr",    "llk",       "clicks"};
    std::vector<std::string> order;
    for (const auto& item : a.items()) order.push_back(item.key());
    EXPECT_EQ(order, keys);
}

TEST(Batch, ShotCountsABallPushedAlongAsTouched) {
    // The white ball takes red, three cushions, then drives yellow along without a contact.
    int status = -1;
    const auto out = answers(R"({"op":"shot","pos":[560,320,470,150,560,80],"target_red":true,)"
                             R"("aim":12,"speed":0.931,"tip":[22,-4]})"
                             "\n",
                             status);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]["raaktgeel"], 1);
    EXPECT_EQ(out[0]["carambole"], true);
    EXPECT_EQ(out[0]["driebander"], false);
    EXPECT_EQ(out[0]["yellow"], Json::array({492.0, 252.0}));
    EXPECT_EQ(out[0]["clicks"].size(), 2u);  // red twice; the push makes no sound
}

TEST(Batch, AnswersEveryLineInOrderAndGoesOnAfterErrors) {
    const std::string input = kShot + "\n" + "not json\n" + "\n" + R"({"op":"drag","pos":)" + kPos +
                              R"(,"end":[400,254.7],"speed":0.5,"id":"d1"})" + "\n" +
                              R"({"op":"fly","id":3})" + "\n";
    int status = -1;
    const auto out = answers(input, status);
    ASSERT_EQ(out.size(), 4u);  // the blank line is no job
    EXPECT_TRUE(out[0].contains("steps"));
    EXPECT_TRUE(out[1].contains("error"));
    EXPECT_EQ(out[2]["id"], "d1");
    EXPECT_TRUE(out[2].contains("steps"));
    EXPECT_EQ(out[3]["id"], 3);
    EXPECT_EQ(out[3]["error"], "unknown op \"fly\"");
    EXPECT_EQ(status, 2);
}

TEST(Batch, TraceHoldsThePositionsAfterEveryStep) {
    int status = -1;
    const auto out = answers(kShot + "\n", status, true);
    ASSERT_EQ(out.size(), 1u);
    const Json& trace = out[0]["trace"];
    ASSERT_EQ(trace.size(), out[0]["steps"].get<size_t>());
    EXPECT_EQ(trace.back()[0], out[0]["white"][0]);
    EXPECT_EQ(trace.back()[3], out[0]["red"][1]);

    const std::string traced = kShot.substr(0, kShot.size() - 1) + R"(,"trace":true})";
    const auto again = answers(traced + "\n", status);
    EXPECT_EQ(again[0]["trace"], trace);
}

struct BadJob {
    const char* name;
    std::string line;
    std::string errorPart;
};

void PrintTo(const BadJob& c, std::ostream* os) { *os << c.name; }

class BadInput : public testing::TestWithParam<BadJob> {};

TEST_P(BadInput, AnswersAnErrorNamingTheProblem) {
    bool ok = true;
    const Json answer = cli::answerLine(GetParam().line, {}, ok);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(answer.contains("error"));
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().errorPart), std::string::npos)
        << answer["error"];
}

const std::string kShotWith(const std::string& fields) { return R"({"op":"shot",)" + fields + "}"; }
const std::string kGood = R"("target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0])";
const std::string kMarginWith(const std::string& fields) {
    return R"({"op":"margin","pos":)" + kPos + R"(,"target_red":true,"aim":46.5,)" + fields + "}";
}
const std::string kTipSpeed = R"("speed":1,"tip":[0,0])";

INSTANTIATE_TEST_SUITE_P(
    Jobs, BadInput,
    testing::Values(
        BadJob{"malformed", "{\"op\":", "malformed JSON"},
        BadJob{"notAnObject", "[1,2]", "JSON object"}, BadJob{"noOp", R"({"pos":[]})", "\"op\""},
        BadJob{"unknownOp", R"({"op":"jump"})", "unknown op"},
        BadJob{"missingPos", kShotWith(kGood), "missing field \"pos\""},
        BadJob{"shortPos", kShotWith(R"("pos":[1,2,3],)" + kGood), "six numbers"},
        BadJob{"textInPos", kShotWith(R"("pos":[208.7,"a",208.7,254.7,550.1,208.7],)" + kGood),
               "number"},
        BadJob{"overflow", kShotWith(R"("pos":[1e999,208.7,208.7,254.7,550.1,208.7],)" + kGood),
               "malformed JSON"},
        BadJob{"offTable", kShotWith(R"("pos":[20,208.7,208.7,254.7,550.1,208.7],)" + kGood),
               "yellow ball is off the table"},
        BadJob{"belowBottom", kShotWith(R"("pos":[208.7,208.7,208.7,376,550.1,208.7],)" + kGood),
               "white ball is off the table"},
        // On or just beyond each cushion line, where no ball may be placed by hand either (the
        // bottom one may be passed by less than two pixels).
        BadJob{"justLeft", kShotWith(R"("pos":[46.99,208.7,208.7,254.7,550.1,208.7],)" + kGood),
               "yellow ball is off the table"},
        BadJob{"onTheLeftLine", kShotWith(R"("pos":[47,208.7,208.7,254.7,550.1,208.7],)" + kGood),
               "yellow ball is off the table"},
        BadJob{"justRight", kShotWith(R"("pos":[208.7,208.7,208.7,254.7,719.01,208.7],)" + kGood),
               "red ball is off the table"},
        BadJob{"justAbove", kShotWith(R"("pos":[208.7,208.7,208.7,254.7,550.1,46.99],)" + kGood),
               "red ball is off the table"},
        BadJob{"justBelow", kShotWith(R"("pos":[208.7,208.7,208.7,376,550.1,208.7],)" + kGood),
               "white ball is off the table"},
        BadJob{"tooClose", kShotWith(R"("pos":[208.7,208.7,208.7,226,550.1,208.7],)" + kGood),
               "closer than 18"},
        BadJob{"touching", kShotWith(R"("pos":[208.7,208.7,208.7,226.7,550.1,208.7],)" + kGood),
               "yellow and the white ball are closer than 18"},
        BadJob{"targetNotFlag",
               kShotWith("\"pos\":" + kPos + R"(,"target_red":1,"aim":46.5,"speed":1,"tip":[0,0])"),
               "true or false"},
        BadJob{
            "zeroSpeed",
            kShotWith("\"pos\":" + kPos + R"(,"target_red":true,"aim":46.5,"speed":0,"tip":[0,0])"),
            "positive"},
        BadJob{
            "hugeSpeed",
            kShotWith("\"pos\":" + kPos + R"(,"target_red":true,"aim":46.5,"speed":9,"tip":[0,0])"),
            "at most"},
        BadJob{"tipNoSlip",
               kShotWith("\"pos\":" + kPos +
                         R"(,"target_red":true,"aim":46.5,"speed":1,"tip":[0,-23.6])"),
               "slip direction"},
        BadJob{
            "tipShape",
            kShotWith("\"pos\":" + kPos + R"(,"target_red":true,"aim":46.5,"speed":1,"tip":[0])"),
            "[x, y]"},
        BadJob{"dragNoEnd", R"({"op":"drag","pos":)" + kPos + R"(,"speed":0.5})", "\"end\""},
        BadJob{"hintNoAim", R"({"op":"hint","pos":)" + kPos + R"(,"target_red":true})", "\"aim\""},
        // This library alone has no pictures: the tool registers them where it has the window.
        BadJob{"drawNotBuiltIn", R"({"op":"draw","what":"shot","out":"x.png"})",
               "drawing is not built into this biljart-sim"},
        // The margin job and the error model of the robust searches.
        BadJob{"marginNoTip", kMarginWith(R"("speed":1)"), "missing field \"tip\""},
        BadJob{"marginNoSlip", kMarginWith(R"("speed":1,"tip":[0,-23.6])"), "slip direction"},
        BadJob{"unknownLevel", kMarginWith(kTipSpeed + R"(,"level":"pro")"), "\"level\" must be"},
        BadJob{"levelNotText", kMarginWith(kTipSpeed + R"(,"level":2)"), "\"level\" must be"},
        BadJob{"levelAndSigma", kMarginWith(kTipSpeed + R"(,"level":"club","sigma":[1,1,0.1])"),
               "not both"},
        BadJob{"sigmaShape", kMarginWith(kTipSpeed + R"(,"sigma":[1,1])"), "\"sigma\" must be ["},
        BadJob{"sigmaText", kMarginWith(kTipSpeed + R"(,"sigma":[1,"a",0.1])"),
               "\"sigma\" must be a number"},
        BadJob{"sigmaNegative", kMarginWith(kTipSpeed + R"(,"sigma":[1,1,-0.1])"),
               "\"sigma\" must not be negative"},
        BadJob{"sigmaOverflow", kMarginWith(kTipSpeed + R"(,"sigma":[1e999,1,0.1])"),
               "malformed JSON"},
        BadJob{"noSamples", kMarginWith(kTipSpeed + R"(,"samples":0)"), "\"samples\" must be"},
        BadJob{"tooManySamples", kMarginWith(kTipSpeed + R"(,"samples":4097)"),
               "\"samples\" must be"},
        BadJob{"halfASample", kMarginWith(kTipSpeed + R"(,"samples":2.5)"), "\"samples\" must be"},
        BadJob{"samplesAsText", kMarginWith(kTipSpeed + R"(,"samples":"64")"),
               "\"samples\" must be"},
        BadJob{"samplesTrue", kMarginWith(kTipSpeed + R"(,"samples":true)"), "\"samples\" must be"},
        BadJob{"robustNotFlag",
               R"({"op":"hint","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"robust":1})",
               "\"robust\" must be true or false"},
        BadJob{"levelWithoutRobust",
               R"({"op":"tipmap","pos":)" + kPos +
                   R"(,"aim":46.5,"target_red":true,"speed":1,"level":"strong"})",
               "go with \"robust\": true"},
        BadJob{"robustBadSamples",
               R"({"op":"bestaim","pos":)" + kPos +
                   R"(,"aim":46.5,"target_red":true,"speed":1,"robust":true,"samples":-1})",
               "\"samples\" must be"}),
    [](const auto& info) { return std::string(info.param.name); });

// The most near misses a job may ask for is accepted, one more is not; the search jobs are
// checked without running them.
TEST(Batch, SamplesRunFromOneToTheMostAllowed) {
    struct Row {
        int samples;
        bool accepted;
    };
    constexpr Row rows[] = {{0, false},
                            {1, true},
                            {biljart::kMeesteMonsters, true},
                            {biljart::kMeesteMonsters + 1, false}};
    const std::string searches[] = {
        R"({"op":"hint","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"robust":true)",
        R"({"op":"tipmap","pos":)" + kPos +
            R"(,"aim":46.5,"target_red":true,"speed":1,"robust":true)",
        R"({"op":"bestaim","pos":)" + kPos +
            R"(,"aim":46.5,"target_red":true,"speed":1,"robust":true)"};
    for (const Row& r : rows) {
        const std::string samples = R"(,"samples":)" + std::to_string(r.samples);
        // The start shot scores nothing, so its margin plays no near miss whatever the count.
        bool ok = !r.accepted;
        const Json margin = cli::answerLine(kMarginWith(kTipSpeed + samples), {}, ok);
        EXPECT_EQ(ok, r.accepted) << r.samples << ": " << margin;
        if (r.accepted) {
            EXPECT_EQ(margin["samples"], r.samples);
        }
        for (const std::string& search : searches) {
            ok = !r.accepted;
            const Json answer = cli::answerLine(search + samples + "}", {.searches = false}, ok);
            EXPECT_EQ(ok, r.accepted) << search << samples << ": " << answer;
            if (!r.accepted) {
                EXPECT_NE(answer.value("error", "").find("\"samples\" must be"), std::string::npos)
                    << answer;
            }
        }
    }
}

// Every field of the error model needs "robust": true in a search job, "samples" as much as
// "level" and "sigma": a plain search would silently leave it unused.
TEST(Batch, ErrorModelFieldsWithoutRobustAreRefused) {
    const std::string jobs[] = {
        R"({"op":"hint","pos":)" + kPos + R"(,"aim":46.5,"target_red":true)",
        R"({"op":"tipmap","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"speed":1)",
        R"({"op":"bestaim","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"speed":1)"};
    const std::string fields[] = {R"(,"level":"strong")", R"(,"sigma":[1,1,0.1])",
                                  R"(,"samples":16)"};
    for (const std::string& job : jobs) {
        for (const std::string& field : fields) {
            for (const std::string robust : {"", R"(,"robust":false)"}) {
                bool ok = true;
                const std::string line = job + field + robust + "}";
                const Json answer = cli::answerLine(line, {.searches = false}, ok);
                EXPECT_FALSE(ok) << line;
                EXPECT_EQ(answer.value("error", ""),
                          "\"level\", \"sigma\" and \"samples\" go with \"robust\": true")
                    << line;
            }
        }
    }
}

TEST(Batch, ABadTraceFieldFailsAlsoWhenEveryShotIsTraced) {
    const std::string line = kShot.substr(0, kShot.size() - 1) + R"(,"trace":"yes"})";
    for (bool trace : {false, true}) {
        bool ok = true;
        const Json answer = cli::answerLine(line, {.trace = trace}, ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(answer["error"], "\"trace\" must be true or false");
    }
}

TEST(Batch, SearchesCanBeCheckedWithoutRunning) {
    bool ok = false;
    const Json skipped = cli::answerLine(
        R"({"op":"bestaim","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"speed":1.0})",
        {.searches = false}, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(skipped.contains("skipped"));
    const Json bad = cli::answerLine(
        R"({"op":"bestaim","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"speed":0})",
        {.searches = false}, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(bad.contains("error"));
}

TEST(Batch, SearchJobs) {
    int status = -1;
    const std::string input =
        R"({"op":"hint","pos":)" + kPos + R"(,"aim":46.5,"target_red":true})" + "\n" +
        R"({"op":"tipmap","pos":)" + kPos + R"(,"aim":46.5,"target_red":true,"speed":1.0})" + "\n";
    const auto out = answers(input, status);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(status, 0);
    Rekenen rek({208.7, 208.7, 208.7, 254.7, 550.1, 208.7});
    const auto shot = biljart::hintdoe(rek, biljart::doelVan(true));
    EXPECT_EQ(out[0]["hint"], Json::array({shot.tip.x, shot.tip.y, !biljart::opRood(shot.doel),
                                           shot.vaart, shot.richtpunt}));
    EXPECT_EQ(out[1]["codes"].size(), 163u);
    EXPECT_EQ(out[1]["codes"], Json(biljart::effecten(rek, 1.0, 46.5, biljart::doelVan(true))));
}

// A scoring shot from the start position: the robust Hint's answer there.
const std::string kScoringMargin = R"({"op":"margin","pos":)" + kPos +
                                   R"(,"target_red":true,"aim":16,"speed":0.99,"tip":[14.75,0]})";

TEST(Batch, MarginJobAnswersTheMarginOfTheShot) {
    struct Row {
        const char* name;
        std::string extra;  // fields added to the scoring shot
        biljart::MargeOpties options;
    };
    const Row rows[] = {
        {"default", "", {}},
        {"strong", R"(,"level":"strong")", {.spreiding = biljart::kSterk}},
        {"beginnerFew",
         R"(,"level":"beginner","samples":10)",
         {.spreiding = biljart::kBeginner, .monsters = 10}},
        {"sigma",
         R"(,"sigma":[3,0,0.02],"samples":33.0)",
         {.spreiding = {3, 0, 0.02}, .monsters = 33}},
        {"perfect", R"(,"sigma":[0,0,0])", {.spreiding = {0, 0, 0}}},
    };
    for (const Row& r : rows) {
        bool ok = false;
        const std::string line =
            kScoringMargin.substr(0, kScoringMargin.size() - 1) + r.extra + "}";
        const Json a = cli::answerLine(line, {}, ok);
        ASSERT_TRUE(ok) << r.name << ": " << a;
        const biljart::Marge m = biljart::margeVan(
            Rekenen(biljart::kStartPositie), {biljart::Bal::rood, 16, 0.99, {14.75, 0}}, r.options);
        EXPECT_EQ(a, (Json{{"margin", m.aandeel}, {"scored", m.raak}, {"samples", m.monsters}}))
            << r.name;
    }
    // The start shot scores nothing: margin 0, and no copy played.
    bool ok = false;
    EXPECT_EQ(cli::answerLine(kMarginWith(kTipSpeed), {}, ok),
              (Json{{"margin", 0.0}, {"scored", 0}, {"samples", 64}}));
    EXPECT_EQ(cli::answerLine(kScoringMargin, {.searches = false}, ok),
              (Json{{"skipped", "search not run"}}));
}

TEST(Batch, RobustSearchJobsAnswerTheRobustSearches) {
    const std::string common = R"(,"aim":46.5,"target_red":true,"robust":true,"samples":4)";
    int status = -1;
    const std::string input =
        R"({"op":"hint","pos":)" + kPos + common + "}\n" + R"({"op":"tipmap","pos":)" +
        "[276,274,549,314,616,75]" +
        R"(,"aim":81,"target_red":true,"robust":true,"samples":4,"speed":1})" + "\n" +
        R"({"op":"bestaim","pos":)" + kPos + common + R"(,"speed":1})" + "\n";
    const auto out = answers(input, status);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(status, 0);
    const biljart::MargeOpties options{.monsters = 4};

    Rekenen hintRek(biljart::kStartPositie);
    const auto hint = biljart::robuusteHint(hintRek, 46.5, biljart::doelVan(true), options);
    const auto& s = hint.schot;
    EXPECT_EQ(out[0], (Json{{"hint", Json::array({s.tip.x, s.tip.y, !biljart::opRood(s.doel),
                                                  s.vaart, s.richtpunt})},
                            {"margin", hint.marge.aandeel}}));

    Rekenen mapRek({276, 274, 549, 314, 616, 75});
    const auto map = biljart::robuusteEffecten(mapRek, 1.0, 81, biljart::doelVan(true), options);
    EXPECT_EQ(out[1], (Json{{"codes", map.codes}, {"margins", map.marges}}));

    Rekenen aimRek(biljart::kStartPositie);
    const auto best =
        biljart::robuustBesteffect(aimRek, 1.0, 46.5, biljart::doelVan(true), options);
    EXPECT_EQ(out[2], (Json{{"best", Json::array({best.beste.first, best.beste.second})},
                            {"sums", Json::array({best.sommen.first, best.sommen.second})}}));
}

}  // namespace
