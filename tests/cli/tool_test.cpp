#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs the built tool as a user would, through the shell.
namespace {

struct ToolRun {
    int status;
    std::string out;
};

ToolRun run(const std::string& args, const std::string& input = "") {
    const std::string command =
        (input.empty() ? std::string() : "printf '%s\\n' '" + input + "' | ") + BILJART_SIM + " " +
        args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun r{-1, ""};
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Tool, FlagsGiveTheSameAnswerAsABatchJob) {
    const ToolRun flags =
        run("shot --pos 208.7,208.7,208.7,254.7,550.1,208.7 --target red --aim 46.5 "
            "--speed 1.0 --tip 0,0");
    const ToolRun batch =
        run("batch", R"({"op":"shot","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
                     R"("target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0]})");
    EXPECT_EQ(flags.status, 0);
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(nlohmann::json::parse(flags.out), nlohmann::json::parse(batch.out));
}

TEST(Tool, MarginAndRobustFlagsGiveTheSameAnswerAsBatchJobs) {
    struct Case {
        const char* args;
        const char* job;
    };
    const Case cases[] = {
        {"margin --aim 16 --speed 0.99 --tip 14.75,0 --level strong --samples 16",
         R"({"op":"margin","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,)"
         R"("aim":16,"speed":0.99,"tip":[14.75,0],"level":"strong","samples":16})"},
        {"margin --aim 16 --speed 0.99 --tip 14.75,0 --sigma 3,0,0.02",
         R"({"op":"margin","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,)"
         R"("aim":16,"speed":0.99,"tip":[14.75,0],"sigma":[3,0,0.02]})"},
        {"hint --robust --samples 4",
         R"({"op":"hint","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,)"
         R"("aim":46.5,"robust":true,"samples":4})"},
    };
    for (const Case& c : cases) {
        const ToolRun flags = run(c.args);
        const ToolRun batch = run("batch", c.job);
        EXPECT_EQ(flags.status, 0) << c.args;
        EXPECT_EQ(batch.status, 0) << c.args;
        EXPECT_EQ(nlohmann::json::parse(flags.out), nlohmann::json::parse(batch.out)) << c.args;
    }
}

// The real table from the command line: --table, --toward and --events are the job's fields.
TEST(Tool, RealTableFlagsGiveTheSameAnswerAsBatchJobs) {
    struct Case {
        const char* args;
        const char* job;
    };
    const Case cases[] = {
        {"shot --table real --aim 15 --speed 0.9 --tip 14.75,0 --events",
         R"({"op":"shot","table":"real","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
         R"("target_red":true,"aim":15,"speed":0.9,"tip":[14.75,0],"events":true})"},
        {"shot --table real --toward 400,100 --speed 0.8 --tip 0,-10",
         R"({"op":"shot","table":"real","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
         R"("toward":[400,100],"speed":0.8,"tip":[0,-10]})"},
        {"drag --table real --to 400,254.7 --tip 0,20",
         R"({"op":"drag","table":"real","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
         R"("end":[400,254.7],"speed":0.5,"tip":[0,20]})"},
        {"tipmap --table real --aim 20 --speed 0.8",
         R"({"op":"tipmap","table":"real","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
         R"("target_red":true,"aim":20,"speed":0.8})"},
    };
    for (const Case& c : cases) {
        const ToolRun flags = run(c.args);
        const ToolRun batch = run("batch", c.job);
        EXPECT_EQ(flags.status, 0) << c.args;
        EXPECT_EQ(batch.status, 0) << c.args;
        // A tip map's answer is followed by its picture of the face: its first line is the JSON.
        const auto json = [](const std::string& out) {
            return nlohmann::json::parse(out.substr(0, out.find('\n')));
        };
        EXPECT_EQ(json(flags.out), json(batch.out)) << c.args;
    }
    EXPECT_EQ(run("shot --toward 400,100").status, 2) << "toward is the real table's";
    EXPECT_EQ(run("shot --table pool").status, 2);
}

TEST(Tool, DragFollowsTheEndPoint) {
    const ToolRun r = run("drag --to 400,254.7 --speed 0.5");
    ASSERT_EQ(r.status, 0);
    const auto a = nlohmann::json::parse(r.out);
    EXPECT_GT(a["steps"].get<int>(), 0);
}

TEST(Tool, EachSubcommandPlaysAtItsOwnDefaultSpeed) {
    struct Case {
        const char* defaults;
        const char* spelledOut;
    };
    // Every subcommand once had one speed, that of the last one set up.
    const Case cases[] = {
        {"drag --to 400,254.7", "drag --to 400,254.7 --speed 0.5"},
        {"shot --tip 0,0", "shot --tip 0,0 --speed 1"},
        {"tipmap --aim 11", "tipmap --aim 11 --speed 1"},
    };
    for (const Case& c : cases) {
        const ToolRun defaults = run(c.defaults);
        const ToolRun spelledOut = run(c.spelledOut);
        ASSERT_EQ(defaults.status, 0) << c.defaults;
        EXPECT_EQ(defaults.out, spelledOut.out) << c.defaults;
    }
}

TEST(Tool, BadInputExitsWithTwo) {
    struct Case {
        const char* args;
        const char* input;
    };
    const Case cases[] = {{"shot --speed -1", ""},
                          {"shot --target green", ""},
                          {"shot --pos 1,2", ""},
                          {"fly", ""},
                          {"margin --level pro", ""},
                          {"margin --samples 0", ""},
                          {"margin --samples 4097", ""},
                          {"margin --sigma -1,0,0", ""},
                          {"margin --sigma 1,2", ""},
                          {"margin --level club --sigma 1,1,0.1", ""},
                          {"margin --tip 0,-23.6", ""},
                          {"tipmap --level strong", ""},
                          {"batch", "{oops"}};
    for (const Case& c : cases) EXPECT_EQ(run(c.args, c.input).status, 2) << c.args;
}

TEST(Tool, TipmapAlsoDrawsTheCueBallFace) {
    const ToolRun r = run("tipmap --pos 411,137,378,287,172,347 --aim 11 --speed 0.49");
    ASSERT_EQ(r.status, 0);
    const auto firstLine = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(nlohmann::json::parse(firstLine)["codes"].size(), 163u);
    EXPECT_NE(r.out.find('#'), std::string::npos);  // the centre tip scores a point
    EXPECT_NE(r.out.find("three-cushion"), std::string::npos);
}

// The drills' listing: every drill of the library with its stroke, as text and as the file's
// own JSON (with --table real, every drill of the real table with its stroke there); a library
// that cannot be read gives exit status 2 and no listing.
TEST(Tool, DrillsListsTheLibrary) {
    const std::string file = BILJART_DRILLS_SOURCE;
    const nlohmann::json library = nlohmann::json::parse(std::ifstream(file));
    const ToolRun json = run("drills --json --drills " + file);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(nlohmann::json::parse(json.out), library);
    const ToolRun text = run("drills --drills " + file);
    EXPECT_EQ(text.status, 0);
    const ToolRun real = run("drills --table real --drills " + file);
    EXPECT_EQ(real.status, 0);
    int onReal = 0;
    for (const auto& drill : library.at("drills")) {
        const std::string id = drill.at("id");
        if (drill.contains("real")) {
            ++onReal;
            const std::string line = "  " + id + "  " + drill.at("en").get<std::string>() + " / " +
                                     drill.at("nl").get<std::string>() + "\n";
            const auto at = real.out.find(line);
            ASSERT_NE(at, std::string::npos) << id << " on the real table";
            const std::string rest = real.out.substr(at + line.size());
            const std::string stroke = rest.substr(rest.find('\n') + 1);
            const auto& s = drill.at("real").at("stroke");
            EXPECT_EQ(stroke.rfind("    " + s.at("ball").get<std::string>() + ", aim " +
                                       std::to_string(s.at("aim").get<int>()) + ",",
                                   0),
                      0u)
                << id << ": " << stroke.substr(0, stroke.find('\n'));
        }
        // The standard table's listing holds the drills with a stroke there.
        if (!drill.contains("stroke")) {
            EXPECT_EQ(text.out.find("  " + id + "  "), std::string::npos) << id;
            continue;
        }
        const std::string line = "  " + id + "  " + drill.at("en").get<std::string>() + " / " +
                                 drill.at("nl").get<std::string>() + "\n";
        const auto at = text.out.find(line);
        ASSERT_NE(at, std::string::npos) << id;
        // Its stroke two lines down, with its object ball and margin.
        const std::string rest = text.out.substr(at + line.size());
        const std::string stroke = rest.substr(rest.find('\n') + 1);
        EXPECT_EQ(
            stroke.rfind("    " + drill.at("stroke").at("ball").get<std::string>() + ", aim ", 0),
            0u)
            << id;
    }
    EXPECT_GE(onReal, 30);
    const ToolRun missing = run("drills --drills " + file + ".missing");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
}

}  // namespace

// A match between computer players: reproducible from its seed, its scoreboard consistent with
// the rules, many matches summed as the single ones they are made of.
TEST(ToolMatch, TheSameSeedPlaysTheSameMatch) {
    const std::string args = "match --level strong --vs club --target 2 --seed 41 --json";
    const ToolRun a = run(args), b = run(args);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    const auto j = nlohmann::json::parse(a.out);
    const auto& wit = j["players"][0];
    const auto& geel = j["players"][1];
    EXPECT_EQ(wit["level"], "strong");
    EXPECT_EQ(geel["level"], "club");
    // Equal innings at the end, as the second player always gets his last inning.
    EXPECT_EQ(wit["innings"], geel["innings"]);
    const int pw = wit["points"], pg = geel["points"];
    EXPECT_TRUE(pw == 2 || pg == 2);
    if (pw == pg) {
        EXPECT_EQ(j["result"], "draw");
        EXPECT_TRUE(j["winner"].is_null());
    } else {
        EXPECT_EQ(j["winner"], pw > pg ? "white" : "yellow");
    }
    EXPECT_DOUBLE_EQ(wit["average"].get<double>(), pw / wit["innings"].get<double>());
    EXPECT_NE(run("match --level strong --vs club --target 2 --seed 42 --json").out, a.out);

    const ToolRun tekst = run("match --level strong --vs club --target 2 --seed 41");
    EXPECT_NE(tekst.out.find("points"), std::string::npos);
    EXPECT_NE(tekst.out.find(pw == pg  ? "a draw"
                             : pw > pg ? "white wins"
                                       : "yellow wins"),
              std::string::npos);
}

TEST(ToolMatch, ManyMatchesSumTheirOwnMatchesWithAnInterval) {
    // Each match alone, then the three together: the sums are the matches', and the interval is
    // the ratio estimator's over matches (the innings of one match are not independent).
    std::vector<double> punten, beurten;
    for (int seed = 7; seed < 10; ++seed) {
        const auto j = nlohmann::json::parse(
            run("match --level beginner --vs strong --target 1 --innings 3 --json --seed " +
                std::to_string(seed))
                .out);
        punten.push_back(j["players"][1]["points"].get<double>());
        beurten.push_back(j["players"][1]["innings"].get<double>());
    }
    const auto j = nlohmann::json::parse(
        run("match --level beginner --vs strong --target 1 --innings 3 --games 3 --seed 7 --json")
            .out);
    ASSERT_EQ(j["levels"].size(), 2u);
    const auto& sterk = j["levels"][1];
    EXPECT_EQ(sterk["level"], "strong");
    const double somPunten = punten[0] + punten[1] + punten[2];
    const double somBeurten = beurten[0] + beurten[1] + beurten[2];
    EXPECT_EQ(sterk["points"].get<double>(), somPunten);
    EXPECT_EQ(sterk["innings"].get<double>(), somBeurten);
    const double gemiddeld = sterk["average"];
    EXPECT_DOUBLE_EQ(gemiddeld, somPunten / somBeurten);
    // Half-width z * sqrt(sum (p_i - R b_i)^2 / (n (n - 1))) / mean(b), n = 3 matches.
    double kwadraten = 0;
    for (int i = 0; i < 3; ++i) {
        kwadraten += (punten[i] - gemiddeld * beurten[i]) * (punten[i] - gemiddeld * beurten[i]);
    }
    const double z = 1.959963984540054;  // the two-sided 95 % normal quantile
    const double half = z * std::sqrt(kwadraten / 6) / (somBeurten / 3);
    ASSERT_GT(half, 0) << "the three matches must differ for the interval to say anything";
    EXPECT_NEAR(sterk["interval"][0].get<double>(), gemiddeld - half, 1e-12);
    EXPECT_NEAR(sterk["interval"][1].get<double>(), gemiddeld + half, 1e-12);
}

TEST(ToolMatch, BadInputExitsWithTwo) {
    for (const char* args : {"match --level pro", "match --vs none", "match --target 0",
                             "match --innings 0", "match --seed 1000000", "match --games 0"}) {
        EXPECT_EQ(run(args).status, 2) << args;
    }
}
