// The history's export: its columns, and a shot played through the game model with a strayed
// stroke, recorded, exported and fed back to the batch as a job, which plays it to the same
// result.
#include "history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "launch.h"
#include "opname.h"
#include "spel.h"
#include "stoot_json.h"

namespace {

using cli::Json;

struct Map {
    std::filesystem::path pad;
    Map() {
        std::string s = (std::filesystem::temp_directory_path() / "history-XXXXXX").string();
        pad = ::mkdtemp(s.data());
    }
    ~Map() { std::filesystem::remove_all(pad); }
};

constexpr biljart::Stand kPunt = {411, 137, 378, 287, 172, 347};

struct Gespeeld {
    std::unique_ptr<geschiedenis::Geschiedenis> g;
    std::vector<spel::SchotKlaar> klaar;
};

// Three shots through the model, each strayed by a fixed amount, recorded as the game does.
Gespeeld speelEnBewaar(const std::filesystem::path& pad) {
    Gespeeld uit{geschiedenis::Geschiedenis::open(pad).geschiedenis, {}};
    spel::Spel spel(kPunt);
    spel.verstoring = [](const spel::Gespeeld& bedoeld, const biljart::Stand&) -> spel::Gespeeld {
        if (const auto* slag = std::get_if<biljart::Slag>(&bedoeld)) {
            biljart::Slag s = *slag;
            s.richtpunt += 0.37;
            s.vaart *= 1.013;
            s.tip.x += 0.4;
            return s;
        }
        auto sleep = std::get<biljart::Sleepschot>(bedoeld);
        sleep.eind.x += 1.5;
        return sleep;
    };
    spel.klaar.luister([&](const spel::SchotKlaar& k) { uit.klaar.push_back(k); });
    geschiedenis::Sessie sessie{0, 1, std::nullopt, "club", 3, "training+stray"};
    const biljart::Slag slagen[] = {{biljart::Bal::rood, 11, 0.49, {0, 0}},
                                    {biljart::Bal::geel, 30, 0.8, {3, -4}},
                                    {biljart::Bal::rood, 0, 0.6, {-2, 5}}};
    for (const auto& slag : slagen) {
        spel.speel(slag, spel::Bron::speler);
        while (spel.stap()) {
        }
        spel.rondAf();
        geschiedenis::Schot s = geschiedenis::schotUit(uit.klaar.back());
        s.tijd = 1'800'000'000'000;
        s.strooi = "club";
        uit.g->schrijf(sessie, s);
    }
    return uit;
}

TEST(HistoryExport, ExportedShotPlaysAgainThroughTheBatch) {
    Map map;
    auto gespeeld = speelEnBewaar(map.pad / "g.sqlite3");
    const Json rijen = cli::historyJson(*gespeeld.g);
    ASSERT_EQ(rijen.size(), 3u);
    std::ostringstream jobs;
    for (const Json& rij : rijen) jobs << rij.at("job").dump() << '\n';
    std::istringstream in(jobs.str());
    std::ostringstream out;
    ASSERT_EQ(cli::runBatch(in, out), 0);
    std::istringstream antwoorden(out.str());
    std::string regel;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        ASSERT_TRUE(std::getline(antwoorden, regel));
        const Json a = Json::parse(regel);
        const spel::SchotKlaar& k = gespeeld.klaar[i];
        // The stroke as played, not as meant.
        EXPECT_NE(rijen[i].at("aim"), rijen[i].at("intended").at("aim"));
        const biljart::Stand naar = {a["yellow"][0], a["yellow"][1], a["white"][0],
                                     a["white"][1],  a["red"][0],    a["red"][1]};
        EXPECT_EQ(naar, k.naar) << "shot " << i;
        EXPECT_EQ(a["driebander"].get<bool>(), k.uitslag.driebander);
        EXPECT_EQ(a["raaktband"].get<int>(), k.uitslag.raaktband);
        EXPECT_EQ(rijen[i].at("after"), geschiedenis::ballenJson(k.naar));
        EXPECT_EQ(rijen[i].at("point").get<bool>(), k.uitslag.driebander);
    }
}

// The cue ball's contacts are recorded and exported ball by ball: a shot that touches only
// yellow is a yellow contact in the file and in the export, none with red.
TEST(HistoryExport, AShotTouchingOnlyYellowIsAYellowContact) {
    Map map;
    auto g = geschiedenis::Geschiedenis::open(map.pad / "g.sqlite3").geschiedenis;
    ASSERT_TRUE(g);
    // White straight behind yellow, red far off the line; full and soft at yellow.
    constexpr biljart::Stand kVoorGeel = {300, 170, 200, 170, 600, 300};
    spel::Spel spel(kVoorGeel);
    std::optional<spel::SchotKlaar> klaar;
    spel.klaar.luister([&klaar](const spel::SchotKlaar& k) { klaar = k; });
    spel.speel(biljart::Slag{biljart::Bal::geel, biljart::kVolRaak, 0.2, {0, 0}},
               spel::Bron::speler);
    while (spel.stap()) {
    }
    spel.rondAf();
    ASSERT_TRUE(klaar);
    ASSERT_GT(klaar->uitslag.raaktgeel, 0);
    ASSERT_EQ(klaar->uitslag.raaktrood, 0);
    geschiedenis::Sessie sessie{0, 1, std::nullopt, "club", 3, "training"};
    geschiedenis::Schot schot = geschiedenis::schotUit(*klaar);
    schot.tijd = 1'800'000'000'000;
    g->schrijf(sessie, schot);

    const std::vector<geschiedenis::Schot> gelezen = g->schoten();
    ASSERT_EQ(gelezen.size(), 1u);
    EXPECT_EQ(gelezen[0].geel, klaar->uitslag.raaktgeel);
    EXPECT_EQ(gelezen[0].rood, 0);
    const Json rijen = cli::historyJson(*g);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].at("yellow").get<int>(), klaar->uitslag.raaktgeel);
    EXPECT_EQ(rijen[0].at("red").get<int>(), 0);
}

// Beside the job's fields, the stroke as played in a player's units: as `shot --units` reads
// the job that plays it again.
TEST(HistoryExport, TheStrokePlayedInAPlayersUnits) {
    Map map;
    auto gespeeld = speelEnBewaar(map.pad / "g.sqlite3");
    const Json rijen = cli::historyJson(*gespeeld.g);
    ASSERT_EQ(rijen.size(), 3u);
    for (const Json& rij : rijen) {
        const cli::Launched l = cli::launchedShotOnTable(rij.at("job"));
        ASSERT_TRUE(l.maat.raak);
        EXPECT_DOUBLE_EQ(rij.at("fraction").get<double>(),
                         std::round(l.maat.raak->fractie * 1000) / 1000);
        EXPECT_EQ(rij.at("tip_clock").get<int>(), l.maat.tip.klok);
        EXPECT_DOUBLE_EQ(rij.at("tips").get<double>(), l.maat.tip.tips);
        EXPECT_EQ(rij.at("speed_scale").get<int>(), l.maat.kracht);
    }
    // The second shot: at yellow from aim 30 with the tip up and right, strayed a little.
    EXPECT_EQ(rijen[1].at("side"), "left");
    EXPECT_GT(rijen[1].at("tips").get<double>(), 0);
    EXPECT_EQ(rijen[1].at("speed_scale").get<int>(), 8);
}

TEST(HistoryExport, CsvColumnsAndRows) {
    Map map;
    auto gespeeld = speelEnBewaar(map.pad / "g.sqlite3");
    std::istringstream csv(cli::historyCsv(*gespeeld.g));
    std::string kop, regel;
    std::getline(csv, kop);
    EXPECT_EQ(
        kop,
        "id,session,time,drill,cue_ball,op,pos,target_red,aim,speed,tip,end,fraction,side,"
        "tip_clock,tips,speed_scale,stray,intended,cushions,red,yellow,red_yellow,carom,point,"
        "pattern,margin,after,job");
    const Json rijen = cli::historyJson(*gespeeld.g);
    int n = 0;
    while (std::getline(csv, regel)) {
        // id, session, time, no drill, cue ball, op, then the balls in quotes.
        const std::string begin = std::to_string(rijen[n]["id"].get<int>()) + ",1," +
                                  "2027-01-15T08:00:00.000Z,,white,shot,\"[";
        EXPECT_EQ(regel.substr(0, begin.size()), begin) << regel;
        ++n;
    }
    EXPECT_EQ(n, 3);
}

TEST(HistoryExport, TextShowsSessionFigures) {
    Map map;
    auto gespeeld = speelEnBewaar(map.pad / "g.sqlite3");
    const std::string tekst = cli::historyText(*gespeeld.g);
    EXPECT_NE(tekst.find("sessions: 1"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("training+stray"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("matches: 0"), std::string::npos) << tekst;

    geschiedenis::Partij partij{
        0,  1'800'000'000'000, 1'800'000'600'000,
        15, std::nullopt,      {{{"player", 9, 21, 2}, {"computer club", 15, 21, 4}}},
        1};
    gespeeld.g->schrijf(partij);
    const std::string metPartij = cli::historyText(*gespeeld.g);
    EXPECT_NE(metPartij.find("matches: 1"), std::string::npos) << metPartij;
    EXPECT_NE(metPartij.find("white (player) 9 in 21, average 0.429, high run 2 against yellow "
                             "(computer club) 15 in 21, average 0.714, high run 4  yellow won"),
              std::string::npos)
        << metPartij;
}

}  // namespace
