// biljart-sim draw progress: the training history's plots from a history file of its own, and
// the one clear line when the history or the drill is not there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files.h"
#include "geschiedenis.h"
#include "tijdelijk.h"
#include "tool_run.h"

namespace {

using drawtest::quoted;
using drawtest::run;
using drawtest::TempDir;

constexpr std::int64_t kDag = 86'400'000;  // ms

// A history at `pad` with `oefeningen` drills, each played on three of the last days, over two
// sessions.
void schrijfGeschiedenis(const std::string& pad, int oefeningen) {
    auto geopend = geschiedenis::Geschiedenis::open(pad);
    ASSERT_TRUE(geopend.geschiedenis) << geopend.melding;
    const std::int64_t nu = geschiedenis::nuMs();
    geschiedenis::Sessie eerste{0, nu - 3 * kDag, std::nullopt, "club", 1, "training"};
    geschiedenis::Sessie tweede{0, nu - kDag, std::nullopt, "club", 2, "training"};
    int n = 0;
    for (int o = 0; o < oefeningen; ++o) {
        for (int dag : {3, 2, 1}) {
            for (int i = 0; i < 3; ++i, ++n) {
                geschiedenis::Schot s = voorbeeldSchot(n, "oefening-" + std::to_string(o));
                s.tijd = nu - dag * kDag + i * 1000;
                geopend.geschiedenis->schrijf(dag > 1 ? eerste : tweede, s);
            }
        }
    }
}

// How many pixels have the plots' line colour in the drills' column.
int lijnPixels(const canvas::Image& beeld) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < 360; ++x) {
            const auto p = beeld.pixel(x, y);
            n += p.r == 250 && p.g == 210 && p.b == 90;
        }
    }
    return n;
}

struct Plaatje {
    const char* naam;
    int oefeningen;     // in the history
    const char* extra;  // flags
    int hoogte;         // px: 400 holds six drills, each more 50
};

void PrintTo(const Plaatje& c, std::ostream* os) { *os << c.naam; }

class ProgressPicture : public testing::TestWithParam<Plaatje> {};

TEST_P(ProgressPicture, HasTheOverlaysSizeOrGrowsForEveryDrill) {
    const Plaatje& c = GetParam();
    const TempDir dir;
    schrijfGeschiedenis(dir / "g.sqlite3", c.oefeningen);
    const auto r = run("draw progress --db " + quoted(dir / "g.sqlite3") + " --out " +
                       quoted(dir / "p.png") + " " + c.extra);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"height\":" + std::to_string(c.hoogte)), std::string::npos) << r.out;
    const canvas::Image beeld = drawtest::decodeFile(dir / "p.png");
    EXPECT_EQ(beeld.width(), 720);
    EXPECT_EQ(beeld.height(), c.hoogte);
    EXPECT_GT(lijnPixels(beeld), 0) << "no drill's plot drawn";
}

INSTANTIATE_TEST_SUITE_P(Drills, ProgressPicture,
                         testing::Values(Plaatje{"allOfTwo", 2, "", 400},
                                         Plaatje{"allOfEight", 8, "", 500},
                                         Plaatje{"oneOfEight", 8, "--drill oefening-5", 400}));

// The drills are named in the language: the library's Dutch or English name. A drill the library
// does not hold keeps its id in either.
TEST(ProgressPicture, NamesTheDrillsInTheLanguage) {
    const TempDir dir;
    for (const char* oefening : {"korte-hoek-1", "niet-in-de-bibliotheek"}) {
        {
            auto geopend = geschiedenis::Geschiedenis::open(dir / (std::string(oefening) + ".db"));
            ASSERT_TRUE(geopend.geschiedenis) << geopend.melding;
            geschiedenis::Sessie sessie{
                0, geschiedenis::nuMs() - kDag, std::nullopt, "club", 1, "training"};
            geschiedenis::Schot s = voorbeeldSchot(0, oefening);
            s.tijd = sessie.begin + 1000;
            geopend.geschiedenis->schrijf(sessie, s);
        }
        std::vector<unsigned char> beelden[2];
        for (int i : {0, 1}) {
            const std::string uit = dir / (std::string(oefening) + std::to_string(i) + ".png");
            const auto r =
                run("draw progress --db " + quoted(dir / (std::string(oefening) + ".db")) +
                    " --out " + quoted(uit) + (i == 0 ? " --lang nl" : " --lang en"));
            ASSERT_EQ(r.status, 0) << r.err;
            beelden[i] = drawtest::readFile(uit);
        }
        if (std::string(oefening) == "korte-hoek-1") {
            EXPECT_NE(beelden[0], beelden[1]) << "Korte hoek 1 and Short angle 1 look alike";
        } else {
            EXPECT_EQ(beelden[0], beelden[1]);
        }
    }
}

struct Fout {
    const char* naam;
    // Prepares the folder and answers the value of --db.
    std::function<std::string(const TempDir&)> db;
    const char* reden;  // part of the one line on standard error
    const char* extra = "";
    bool rootLeestToch = false;
};

// The two commands that read a history: the progress picture and the listing.
enum class Lezer { tekening, lijst };

struct Geval {
    Lezer lezer;
    Fout fout;
};

void PrintTo(const Geval& c, std::ostream* os) {
    *os << (c.lezer == Lezer::tekening ? "draw " : "history ") << c.fout.naam;
}

std::string opdracht(Lezer lezer, const std::string& db, const TempDir& dir) {
    if (lezer == Lezer::lijst) return "history --db " + quoted(db);
    return "draw progress --db " + quoted(db) + " --out " + quoted(dir / "p.png");
}

class HistoryFout : public testing::TestWithParam<Geval> {};

// The names in the folder but SQLite's own companions of a file in WAL mode, which a reader
// may leave beside the history as the game does.
std::vector<std::string> namen(const TempDir& dir) {
    std::vector<std::string> uit = dir.names();
    std::erase_if(uit,
                  [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
    return uit;
}

TEST_P(HistoryFout, OneClearLineStatusTwoNothingWrittenAndTheHistoryUntouched) {
    const Fout& c = GetParam().fout;
    if (c.rootLeestToch && ::geteuid() == 0) GTEST_SKIP() << "root reads it anyway";
    const TempDir dir;
    const std::string db = c.db(dir);
    std::error_code geen;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, geen);
    const auto voor = namen(dir);
    const auto bytes = drawtest::readFile(db);
    const auto r = run(opdracht(GetParam().lezer, db, dir) + " " + c.extra);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.reden), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(namen(dir), voor) << "a file was left behind or set aside";
    EXPECT_EQ(drawtest::readFile(db), bytes) << "the history was changed";
}

// A history written at `pad` with its schema version set to `versie` afterwards.
std::string metVersie(const TempDir& d, int versie) {
    schrijfGeschiedenis(d / "g.sqlite3", 1);
    sqlite3* db = nullptr;
    sqlite3_open((d / "g.sqlite3").c_str(), &db);
    sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(versie)).c_str(), nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return d / "g.sqlite3";
}

// What can be wrong with the file itself, for both readers.
std::vector<Geval> bestandFouten(Lezer lezer) {
    return {
        {lezer,
         {"missing", [](const TempDir& d) { return d / "nergens.sqlite3"; },
          "no training history at"}},
        {lezer,
         {"randomBytes",
          [](const TempDir& d) {
              std::ofstream(d / "g.sqlite3") << std::string(8192, '\x5a');
              return d / "g.sqlite3";
          },
          "file is not a database"}},
        {lezer,
         {"unreadable",
          [](const TempDir& d) {
              schrijfGeschiedenis(d / "g.sqlite3", 1);
              std::filesystem::permissions(d / "g.sqlite3", std::filesystem::perms::none);
              return d / "g.sqlite3";
          },
          "cannot be read", "", true}},
        {lezer,
         {"empty",
          [](const TempDir& d) {
              std::ofstream(d / "g.sqlite3").flush();
              return d / "g.sqlite3";
          },
          "is not a training history"}},
        {lezer,
         {"newerSchema", [](const TempDir& d) { return metVersie(d, 99); }, "has schema 99"}},
        {lezer,
         {"olderSchema", [](const TempDir& d) { return metVersie(d, 2); },
          "the game updates it when it opens it"}},
    };
}

std::vector<Geval> alleGevallen() {
    std::vector<Geval> uit = {
        {Lezer::tekening,
         {"unknownDrill",
          [](const TempDir& d) {
              schrijfGeschiedenis(d / "g.sqlite3", 2);
              return d / "g.sqlite3";
          },
          "no drill \"nergens\" in the training history", "--drill nergens"}}};
    for (Lezer lezer : {Lezer::tekening, Lezer::lijst}) {
        for (Geval& g : bestandFouten(lezer)) uit.push_back(std::move(g));
    }
    return uit;
}

INSTANTIATE_TEST_SUITE_P(Histories, HistoryFout, testing::ValuesIn(alleGevallen()),
                         [](const testing::TestParamInfo<Geval>& info) {
                             return std::string(info.param.lezer == Lezer::tekening ? "draw_"
                                                                                    : "history_") +
                                    info.param.fout.naam;
                         });

// A bare file name is the history in the working folder, for both readers.
TEST(HistoryName, ABareNameIsTheFileInTheWorkingFolder) {
    const TempDir dir;
    schrijfGeschiedenis(dir / "g.sqlite3", 1);
    const std::string cd = "cd " + quoted(dir.path()) + " &&";
    const auto lijst = run("history --db g.sqlite3", cd);
    EXPECT_EQ(lijst.status, 0) << lijst.err;
    EXPECT_NE(lijst.out.find("sessions: 2"), std::string::npos) << lijst.out;
    const auto tekening = run("draw progress --db g.sqlite3 --out p.png", cd);
    EXPECT_EQ(tekening.status, 0) << tekening.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "p.png"));
}

}  // namespace
