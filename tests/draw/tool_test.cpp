// biljart-sim draw run as a user runs it: the files it writes, and the ones it must not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ballen.h"
#include "draw_job.h"
#include "drill_sheet.h"
#include "files.h"
#include "table_view.h"
#include "tool_run.h"

namespace {

using drawtest::quoted;
using drawtest::run;
using drawtest::TempDir;
using drawtest::ToolRun;
using nlohmann::json;

const bool kRegistered = [] {
    cli::draw::registerDrawOp();
    return true;
}();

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

// A link named by --out keeps pointing where it did, at the new picture; the picture it
// pointed to is replaced, in its own folder, with nothing left beside it.
TEST(DrawTool, OutThroughALinkReplacesThePictureTheLinkPointsTo) {
    const TempDir dir;
    drawtest::fs::create_directory(dir / "sheets");
    std::ofstream(dir / "sheets/week.png") << "last week's picture";
    drawtest::fs::create_symlink("sheets/week.png", dir / "latest.png");
    const ToolRun r = run("draw shot " + kStartShot + " --out " + (dir / "latest.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["out"], dir / "latest.png");
    ASSERT_TRUE(drawtest::fs::is_symlink(drawtest::fs::symlink_status(dir / "latest.png")))
        << "the link was replaced by the picture";
    EXPECT_EQ(drawtest::fs::read_symlink(dir / "latest.png"), "sheets/week.png");
    EXPECT_EQ(drawtest::decodeFile(dir / "sheets/week.png").width(), 766);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"latest.png", "sheets"}));
    EXPECT_EQ(drawtest::readFile(dir / "sheets/week.png"), drawtest::readFile(dir / "latest.png"));
    std::vector<std::string> sheets;
    for (const auto& e : drawtest::fs::directory_iterator(dir / "sheets"))
        sheets.push_back(e.path().filename().string());
    EXPECT_EQ(sheets, std::vector<std::string>{"week.png"});
}

// A picture is a file like any other the user makes: mode 0666 less the umask, whether it is
// new or replaces one of another mode.
TEST(DrawTool, APictureGetsTheModeOfAnyNewFile) {
    constexpr ::mode_t kUmasks[] = {022, 002, 077, 027};
    for (const ::mode_t umask : kUmasks) {
        for (const bool replaces : {false, true}) {
            const TempDir dir;
            if (replaces) {
                std::ofstream(dir / "shot.png") << "last week's picture";
                ::chmod((dir / "shot.png").c_str(), 0600);
            }
            char mask[8];
            std::snprintf(mask, sizeof mask, "%03o", umask);
            const ToolRun r = run("draw shot " + kStartShot + " --out " + (dir / "shot.png"),
                                  std::string("umask ") + mask + ";");
            ASSERT_EQ(r.status, 0) << r.err;
            struct ::stat st {};
            ASSERT_EQ(::stat((dir / "shot.png").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0666 & ~umask)
                << "umask " << mask << (replaces ? ", over a file of mode 0600" : "");
        }
    }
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
        // The tool's drawing program draws what the drawing code draws in this process.
        job["out"] = dir / "c.png";
        cli::runJob(cli::Json::parse(job.dump()));
        EXPECT_EQ(drawtest::readFile(dir / "a.png"), drawtest::readFile(dir / "c.png")) << c.flags;
    }
}

// The language: --lang, else the locale's (C under the test runner: the game's Dutch), read by
// the tool and handed to its drawing program. Only the strip under the table changes, where the
// pattern and the stroke are said in it; the table is the same picture.
TEST(DrawTool, TheLanguageChangesTheWordsUnderTheTableOnly) {
    const TempDir dir;
    const std::string shot = "draw shot --aim 11 --speed 0.74 --out ";
    const auto draw = [&](const std::string& name, const std::string& flags,
                          const std::string& prefix = "") {
        const ToolRun r = run(shot + (dir / name) + flags, prefix);
        EXPECT_EQ(r.status, 0) << flags << ": " << r.err;
        return drawtest::readFile(dir / name);
    };
    const auto plain = draw("plain.png", "");
    const auto dutch = draw("nl.png", " --lang nl");
    const auto english = draw("en.png", " --lang en");
    EXPECT_EQ(plain, dutch);
    EXPECT_EQ(draw("locale.png", "", "env -u LC_ALL LANG=en_US.UTF-8"), english);
    EXPECT_EQ(draw("flag.png", " --lang nl", "env -u LC_ALL LANG=en_US.UTF-8"), dutch);
    const ToolRun batch = run("batch --lang en", "",
                              json{{"op", "draw"},
                                   {"what", "shot"},
                                   {"aim", 11},
                                   {"speed", 0.74},
                                   {"tip", {0, 0}},
                                   {"target_red", true},
                                   {"out", dir / "batch.png"},
                                   {"pos", {208.7, 208.7, 208.7, 254.7, 550.1, 208.7}}}
                                      .dump() +
                                  "\n");
    ASSERT_EQ(batch.status, 0) << batch.out;
    EXPECT_EQ(drawtest::readFile(dir / "batch.png"), english);

    const canvas::Image nl = drawtest::decodeFile(dir / "nl.png");
    const canvas::Image en = drawtest::decodeFile(dir / "en.png");
    ASSERT_EQ(nl.width(), en.width());
    ASSERT_EQ(nl.height(), en.height());
    int tableDiffers = 0, stripDiffers = 0;
    for (int y = 0; y < nl.height(); ++y) {
        for (int x = 0; x < nl.width(); ++x) {
            const canvas::Colour a = nl.pixel(x, y), b = en.pixel(x, y);
            const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
            (y < cli::draw::kTableHeight ? tableDiffers : stripDiffers) += !same;
        }
    }
    EXPECT_EQ(tableDiffers, 0);
    EXPECT_GT(stripDiffers, 0);
}

// The drawing program is the one at its place beside the tool's own file: a tool copied
// elsewhere without it says so and draws nothing, whatever program of that name the PATH or
// the working folder holds; given its drawing program at that place, it draws.
TEST(DrawTool, FindsItsDrawingProgramFromItsOwnFileOnly) {
    const TempDir dir;
    for (const char* folder : {"bin", "impostor", "work"})
        drawtest::fs::create_directory(dir / folder);
    const std::string tool = dir / "bin/biljart-sim";
    drawtest::fs::copy_file(BILJART_SIM, tool);
    // Would leave a mark where it was run.
    const std::string impostor = "#!/bin/sh\ntouch " + (dir / "impostor-ran") + "\n";
    for (const char* where : {"impostor/biljart-sim-draw", "work/biljart-sim-draw"}) {
        std::ofstream(dir / where) << impostor;
        drawtest::fs::permissions(dir / where, drawtest::fs::perms::owner_all);
    }
    const std::string prefix =
        "cd " + quoted(dir / "work") + " && PATH=" + quoted(dir / "impostor") + ":\"$PATH\"";
    const auto runCopy = [&] {
        return run("draw shot " + kStartShot + " --out shot.png", prefix, "", tool);
    };
    // Where the build puts the drawing program, from the tool's folder, as installed.
    const drawtest::fs::path fromTool =
        drawtest::fs::relative(BILJART_SIM_DRAW, drawtest::fs::path(BILJART_SIM).parent_path());
    const std::string program = (dir.path() / "bin" / fromTool).lexically_normal().string();
    const ToolRun without = runCopy();
    EXPECT_EQ(without.status, 2);
    EXPECT_NE(without.err.find(program + ", which cannot be started"), std::string::npos)
        << without.err;
    EXPECT_FALSE(drawtest::fs::exists(dir / "impostor-ran"));
    EXPECT_FALSE(drawtest::fs::exists(dir / "work/shot.png"));

    drawtest::fs::create_directories(drawtest::fs::path(program).parent_path());
    drawtest::fs::copy_file(BILJART_SIM_DRAW, program);
    const ToolRun with = runCopy();
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_FALSE(drawtest::fs::exists(dir / "impostor-ran"));
    EXPECT_EQ(drawtest::decodeFile(dir / "work/shot.png").width(), 766);
}

// A path given as a flag is bytes, not always UTF-8: the picture goes exactly there, and the
// answer shows the name as the batch shows any text that is not UTF-8.
TEST(DrawTool, OutMayNameAFileThatIsNotUtf8) {
    const TempDir dir;
    const std::string name = "sh\xf6t.png";  // Latin-1
    const ToolRun r = run("draw shot " + kStartShot + " --out " + quoted(dir / name));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["width"], 766);
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
    EXPECT_EQ(drawtest::decodeFile(dir / name).height(), 493);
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
    for (const char* what : {"shot", "drag", "tipmap", "atlas", "drill", "drills", "progress"}) {
        EXPECT_NE(help.find(what), std::string::npos) << what;
    }
}

// A drill's picture and the sheet of all drills, from the library a flag names: each drill's
// balls where the library puts them on its small table of the sheet.
TEST(DrawTool, DrawsADrillAndTheSheetOfAllDrills) {
    const TempDir dir;
    const std::string file = BILJART_DRILLS_SOURCE;
    const training::Bibliotheek library = training::laadBibliotheek(file);
    const ToolRun one =
        run("draw drill korte-hoek-1 --drills " + file + " --out " + (dir / "a.png"));
    ASSERT_EQ(one.status, 0) << one.err;
    const json said = json::parse(one.out);
    const canvas::Image drill = drawtest::decodeFile(dir / "a.png");
    EXPECT_EQ(said,
              (json{{"out", dir / "a.png"}, {"width", drill.width()}, {"height", drill.height()}}));

    const ToolRun sheet = run("draw drills --drills " + file + " --out " + (dir / "all.png"));
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const canvas::Image all = drawtest::decodeFile(dir / "all.png");
    for (std::size_t i = 0; i < library.oefeningen.size(); ++i) {
        const training::Oefening& o = library.oefeningen[i];
        const cli::draw::DrillCell cell = cli::draw::drillCell(library, i);
        for (const biljart::Bal b : biljart::kBallen) {
            const biljart::Punt p = biljart::punt(o.stand, b);
            const canvas::Colour c = all.pixel(static_cast<int>(cell.x + cell.scale * p.x),
                                               static_cast<int>(cell.y + cell.scale * p.y));
            SCOPED_TRACE(o.id + " " + biljart::naamEngels(b));
            // Not the cloth's blue: a ball lies there.
            EXPECT_FALSE(c.b > c.r + 60 && c.b > c.g)
                << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    }
    const ToolRun unknown = run("draw drill nope --drills " + file + " --out " + (dir / "b.png"));
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no drill \"nope\" in the library"), std::string::npos)
        << unknown.err;
    const ToolRun missing =
        run("draw drills --drills " + (dir / "none.json") + " --out " + (dir / "c.png"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(dir / "none.json"), std::string::npos) << missing.err;
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.png", "all.png"}));
}

}  // namespace
