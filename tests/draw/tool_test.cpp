// biljart-sim draw run as a user runs it: the files it writes, and the ones it must not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "files.h"

namespace {

using drawtest::TempDir;
using nlohmann::json;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `prefix biljart-sim args` through the shell, its output kept in files of its own.
ToolRun run(const std::string& args, const std::string& prefix = "",
            const std::string& input = "") {
    const TempDir io;
    const std::string in = io / "in";
    { std::ofstream(in) << input; }
    const std::string command = prefix + " " + BILJART_SIM + " " + args + " <" + in + " >" +
                                (io / "out") + " 2>" + (io / "err");
    const int raw = std::system(("bash -c " + quoted(command)).c_str());
    ToolRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto text = [](const std::string& path) {
        const auto bytes = drawtest::readFile(path);
        return std::string(bytes.begin(), bytes.end());
    };
    r.out = text(io / "out");
    r.err = text(io / "err");
    return r;
}

const std::string kStartShot =
    "--pos 208.7,208.7,208.7,254.7,550.1,208.7 --target red --aim 46.5 --speed 1 --tip 0,0";

// Every name in the folder with the bytes of the regular files.
std::map<std::string, std::vector<unsigned char>> contents(const TempDir& dir) {
    std::map<std::string, std::vector<unsigned char>> all;
    for (const std::string& name : dir.names()) {
        const bool file = drawtest::fs::is_regular_file(drawtest::fs::symlink_status(dir / name));
        all[name] = file ? drawtest::readFile(dir / name) : std::vector<unsigned char>{};
    }
    return all;
}

struct BadOut {
    const char* name;
    // Prepares the folder and answers the value of --out.
    std::function<std::string(const TempDir&)> out;
    const char* reason;  // part of the one line on standard error
    const char* prefix = "";
    bool rootWritesAnyway = false;
};

void PrintTo(const BadOut& c, std::ostream* os) { *os << c.name; }

class BadOutTest : public testing::TestWithParam<BadOut> {};

TEST_P(BadOutTest, FailsWithOneClearLineAndLeavesNothingBehind) {
    const BadOut& c = GetParam();
    if (c.rootWritesAnyway && ::geteuid() == 0) GTEST_SKIP() << "root writes there anyway";
    const TempDir dir;
    const std::string out = c.out(dir);
    const auto before = contents(dir);
    const ToolRun r = run("draw shot " + kStartShot + " --out " + quoted(out), c.prefix);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(out), std::string::npos) << "names the path: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(contents(dir), before) << "a file was left behind or changed";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadOutTest,
    testing::Values(
        BadOut{"folderMissing", [](const TempDir& d) { return d / "missing/shot.png"; },
               "does not exist"},
        BadOut{"parentIsAFile",
               [](const TempDir& d) {
                   std::ofstream(d / "notes.txt") << "notes";
                   return d / "notes.txt/shot.png";
               },
               "is not a folder"},
        BadOut{"nameIsAFolder",
               [](const TempDir& d) {
                   drawtest::fs::create_directory(d / "shots");
                   return d / "shots";
               },
               "it is a folder"},
        BadOut{"nameEndsInASlash", [](const TempDir& d) { return d / "new/"; }, "names a folder"},
        BadOut{"underProc", [](const TempDir&) { return std::string("/proc/biljart-draw.png"); },
               "No such file or directory"},
        BadOut{"pipe",
               [](const TempDir& d) {
                   ::mkfifo((d / "pipe.png").c_str(), 0600);
                   return d / "pipe.png";
               },
               "not a regular file"},
        BadOut{"linkToNothing",
               [](const TempDir& d) {
                   drawtest::fs::create_symlink("nowhere.png", d / "link.png");
                   return d / "link.png";
               },
               "a link to nothing"},
        // The file grows past the size limit halfway: the write fails, not only the open.
        BadOut{"fileSizeLimit", [](const TempDir& d) { return d / "shot.png"; }, "File too large",
               "trap '' XFSZ; ulimit -f 8;"},
        // A picture that cannot be written whole leaves the one it would replace as it was.
        BadOut{"fileSizeLimitOverAnOldPicture",
               [](const TempDir& d) {
                   std::ofstream(d / "shot.png") << "last week's picture";
                   return d / "shot.png";
               },
               "File too large", "trap '' XFSZ; ulimit -f 8;"},
        BadOut{"readOnlyFolder",
               [](const TempDir& d) {
                   drawtest::fs::create_directory(d / "locked");
                   drawtest::fs::permissions(d / "locked", drawtest::fs::perms::owner_read |
                                                               drawtest::fs::perms::owner_exec);
                   return d / "locked/shot.png";
               },
               "Permission denied", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawTool, OutIsRequiredAndMustNameAFile) {
    const TempDir dir;
    const ToolRun missing = run("draw shot " + kStartShot);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--out is required"), std::string::npos) << missing.err;
    const ToolRun empty = run("draw tipmap --out ''");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("\"out\" must name a file"), std::string::npos) << empty.err;
}

TEST(DrawTool, ReplacesAnExistingFileWithTheWholePicture) {
    const TempDir dir;
    std::ofstream(dir / "shot.png") << "last week's picture";
    const ToolRun r = run("draw shot " + kStartShot + " --out " + (dir / "shot.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out),
              (json{{"out", dir / "shot.png"}, {"width", 766}, {"height", 493}}));
    const canvas::Image picture = drawtest::decodeFile(dir / "shot.png");
    EXPECT_EQ(picture.width(), 766);
    EXPECT_EQ(picture.height(), 493);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"shot.png"});
}

TEST(DrawTool, NeedsNoDisplay) {
    for (const char* env :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
          "env -u DISPLAY SDL_VIDEODRIVER=dummy", "env -u DISPLAY SDL_VIDEODRIVER=offscreen"}) {
        const TempDir dir;
        const ToolRun r = run("draw tipmap --out " + (dir / "map.png"), env);
        EXPECT_EQ(r.status, 0) << env << ": " << r.err;
        EXPECT_EQ(drawtest::decodeFile(dir / "map.png").width(), 1522) << env;
    }
}

TEST(DrawTool, FlagsDrawWhatTheBatchJobDraws) {
    struct Case {
        const char* flags;
        json job;
    };
    const json pos = {208.7, 208.7, 208.7, 254.7, 550.1, 208.7};
    const Case cases[] = {
        {"shot --aim 11 --speed 0.79",
         {{"what", "shot"}, {"aim", 11}, {"speed", 0.79}, {"target_red", true}, {"tip", {0, 0}}}},
        {"drag --to 400,254.7", {{"what", "drag"}, {"end", {400, 254.7}}, {"speed", 0.5}}},
        {"tipmap --aim 84 --target red",
         {{"what", "tipmap"}, {"aim", 84}, {"speed", 1}, {"target_red", true}}},
        {"atlas --target yellow --speed 0.6",
         {{"what", "atlas"}, {"aim", 46.5}, {"speed", 0.6}, {"target_red", false}}},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const ToolRun flags = run(std::string("draw ") + c.flags + " --out " + (dir / "a.png"));
        json job = c.job;
        job["op"] = "draw";
        job["pos"] = pos;
        job["out"] = dir / "b.png";
        const ToolRun batch = run("batch", "", job.dump() + "\n");
        ASSERT_EQ(flags.status, 0) << c.flags << ": " << flags.err;
        ASSERT_EQ(batch.status, 0) << c.flags << ": " << batch.out;
        EXPECT_EQ(json::parse(batch.out)["out"], dir / "b.png");
        EXPECT_EQ(drawtest::readFile(dir / "a.png"), drawtest::readFile(dir / "b.png")) << c.flags;
    }
}

TEST(DrawTool, BatchAnswersEveryDrawLineAndGoesOnAfterAFailure) {
    const TempDir dir;
    const std::string pos = R"("pos":[208.7,208.7,208.7,254.7,550.1,208.7])";
    const std::string shot = pos + R"(,"target_red":true,"aim":46.5,"speed":1,"tip":[0,0])";
    const std::string input =
        R"({"op":"draw","what":"shot",)" + shot + R"(,"out":")" + (dir / "a.png") + "\"}\n" +
        R"({"op":"draw","what":"film",)" + shot + R"(,"out":")" + (dir / "b.png") + "\"}\n" +
        R"({"op":"draw","what":"shot",)" + shot + "}\n" + R"({"op":"draw","what":"shot",)" + shot +
        R"(,"out":")" + (dir / "none/c.png") + "\"}\n" + R"({"op":"shot",)" + shot + "}\n";
    const ToolRun r = run("batch", "", input);
    EXPECT_EQ(r.status, 2);
    std::vector<json> answers;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 5u) << r.out;
    EXPECT_EQ(answers[0], (json{{"out", dir / "a.png"}, {"width", 766}, {"height", 493}}));
    EXPECT_NE(answers[1]["error"].get<std::string>().find("\"what\" must be"), std::string::npos);
    EXPECT_EQ(answers[2]["error"], "missing field \"out\"");
    EXPECT_NE(answers[3]["error"].get<std::string>().find("does not exist"), std::string::npos);
    EXPECT_EQ(answers[4]["steps"], 568);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.png"});
}

TEST(DrawTool, HelpListsEveryPicture) {
    EXPECT_NE(run("--help").out.find("draw"), std::string::npos);
    const std::string help = run("draw --help").out;
    for (const char* what : {"shot", "drag", "tipmap", "atlas"}) {
        EXPECT_NE(help.find(what), std::string::npos) << what;
    }
}

}  // namespace
