// What the history keeps, read back from a real file: sessions and shots field for field, the
// per-drill totals, the migration of every earlier schema, and where the file lives.
#include <gtest/gtest.h>

#include "geschiedenis.h"
#include "schema.h"
#include "tijdelijk.h"
#include "voortgang.h"

namespace {

using geschiedenis::Geschiedenis;
using geschiedenis::Schot;
using geschiedenis::Sessie;

std::unique_ptr<Geschiedenis> open(const std::filesystem::path& pad) {
    auto geopend = Geschiedenis::open(pad);
    EXPECT_EQ(geopend.melding, "");
    return std::move(geopend.geschiedenis);
}

TEST(Opslag, SessionsAndShotsReadBackFieldForField) {
    TijdelijkeMap map;
    std::vector<Sessie> sessies = {
        {0, 1'800'000'000'000, std::nullopt, "club", 4711, "training"},
        {0, 1'800'000'100'000, std::nullopt, "strong", 999'999, "training+stray"}};
    std::vector<Schot> geschreven;
    {
        auto g = open(map.db());
        ASSERT_TRUE(g);
        for (int n = 0; n < 6; ++n) {
            Schot s = voorbeeldSchot(n, n < 4 ? "kort-1" : "", n == 5);
            if (n == 4) s.marge.reset(), s.patroon.clear(), s.strooi.clear();
            g->schrijf(sessies[n / 3], s);
            geschreven.push_back(s);
        }
    }
    // A new connection: what is read comes from the file.
    auto g = open(map.db());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sessies(), sessies);
    EXPECT_EQ(sessies[0].eind, geschreven[2].tijd);  // a session ends with its last shot
    EXPECT_EQ(g->schoten(), geschreven);
    const auto tweede = g->schoten(sessies[1].id);
    ASSERT_EQ(tweede.size(), 3u);
    EXPECT_EQ(tweede.front(), geschreven[3]);
}

// A computer's win with a limit of innings, and a draw between two people without one.
std::vector<geschiedenis::Partij> voorbeeldPartijen() {
    geschiedenis::Partij winst{0,
                               1'800'000'000'000,
                               1'800'000'900'000,
                               25,
                               40,
                               {{{"player", 11, 40, 3}, {"computer strong", 25, 40, 7}}},
                               1};
    geschiedenis::Partij gelijk{
        0,           1'800'001'000'000, 1'800'002'000'000,
        15,          std::nullopt,      {{{"player", 15, 30, 4}, {"player 2", 15, 30, 2}}},
        std::nullopt};
    return {winst, gelijk};
}

TEST(Opslag, MatchesReadBackFieldForField) {
    TijdelijkeMap map;
    std::vector<geschiedenis::Partij> geschreven = voorbeeldPartijen();
    {
        auto g = open(map.db());
        ASSERT_TRUE(g);
        for (auto& p : geschreven) EXPECT_GT(g->schrijf(p), 0);
    }
    auto g = open(map.db());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->partijen(), geschreven);
    EXPECT_NE(geschreven[0].id, geschreven[1].id);
    EXPECT_DOUBLE_EQ(geschreven[0].spelers[1].moyenne(), 25.0 / 40);
}

TEST(Opslag, PerDrillTotals) {
    TijdelijkeMap map;
    auto g = open(map.db());
    ASSERT_TRUE(g);
    Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
    // drill, point
    const std::pair<const char*, bool> reeks[] = {{"a", true}, {"b", false}, {"a", false},
                                                  {"", true},  {"a", true},  {"b", false}};
    int n = 0;
    for (const auto& [oefening, punt] : reeks) {
        Schot s = voorbeeldSchot(n++, oefening);
        s.punt = punt;
        g->schrijf(sessie, s);
    }
    const auto totalen = g->totalen();
    ASSERT_EQ(totalen.size(), 2u);  // a shot outside a drill has no total of its own
    EXPECT_EQ(totalen[0].oefening, "a");
    EXPECT_EQ(totalen[0].schoten, 3);
    EXPECT_EQ(totalen[0].punten, 2);
    EXPECT_EQ(totalen[0].eerste, voorbeeldSchot(0).tijd);
    EXPECT_EQ(totalen[0].laatste, voorbeeldSchot(4).tijd);
    EXPECT_EQ(totalen[1].oefening, "b");
    EXPECT_EQ(totalen[1].schoten, 2);
    EXPECT_EQ(totalen[1].punten, 0);
}

// Every earlier version, with a shot written as that version wrote it, comes up to this one
// with its shots kept.
class Migratie : public ::testing::TestWithParam<int> {};

TEST_P(Migratie, FromEveryEarlierVersion) {
    const int van = GetParam();
    TijdelijkeMap map;
    std::filesystem::create_directories(map.db().parent_path());
    {
        geschiedenis::sql::Db db(map.db().string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (van > 0) {
            ASSERT_EQ(geschiedenis::migreer(db, van), van);
            db.exec("INSERT INTO sessions VALUES (1, 5, 6, 'club', 7, 'training')");
            db.exec(R"(INSERT INTO shots (session, time, drill, cue_ball, balls_before, op, stroke,
                played, stray, cushions, red, yellow, red_yellow, carom, point, balls_after)
                VALUES (1, 6, 'x', 'white', '[1,2,3,4,5,6]', 'drag', '{"end":[1,2],"speed":0.5}',
                '{"end":[1,2],"speed":0.5}', NULL, 3, 1, 1, 0, 1, 1, '[6,5,4,3,2,1]'))");
        }
    }
    auto g = open(map.db());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->db().getal("PRAGMA user_version"), geschiedenis::kVersie);
    const auto schoten = g->schoten();
    ASSERT_EQ(schoten.size(), van > 0 ? 1u : 0u);
    Sessie sessie{0, 10, std::nullopt, "club", 8, "training"};
    Schot nieuw = voorbeeldSchot(1, "x");
    g->schrijf(sessie, nieuw);  // the new columns take values
    const auto na = g->schoten();
    EXPECT_EQ(na.back(), nieuw);
    geschiedenis::Partij partij = voorbeeldPartijen().front();
    g->schrijf(partij);  // and it keeps matches
    EXPECT_EQ(g->partijen(), std::vector<geschiedenis::Partij>{partij});
    if (van > 0) {
        EXPECT_EQ(na.front().naar, (biljart::Stand{6, 5, 4, 3, 2, 1}));
        EXPECT_FALSE(na.front().marge.has_value());
        EXPECT_EQ(na.front().tafel, biljart::TafelSoort::standaard);  // before the real table
        EXPECT_EQ(g->totalen().at(0).schoten, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Versies, Migratie, ::testing::Range(0, geschiedenis::kVersie));

TEST(Opslag, WhereTheFileLives) {
    struct Geval {
        const char* xdg;
        const char* home;
        const char* pad;
    };
    const Geval gevallen[] = {
        {"/d", "/h", "/d/biljart/geschiedenis.sqlite3"},
        {nullptr, "/h", "/h/.local/share/biljart/geschiedenis.sqlite3"},
        {"", "/h", "/h/.local/share/biljart/geschiedenis.sqlite3"},
        {"relatief", "/h", "/h/.local/share/biljart/geschiedenis.sqlite3"},  // never relative
        {nullptr, nullptr, ""},
        {nullptr, "relatief", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(geschiedenis::standaardPad(g.xdg, g.home).string(), g.pad)
            << (g.xdg ? g.xdg : "-") << " " << (g.home ? g.home : "-");
    }
}

TEST(Opslag, FolderIsMadeAndFileIsWal) {
    TijdelijkeMap map;
    auto g = open(map.pad / "a" / "b" / "geschiedenis.sqlite3");
    ASSERT_TRUE(g);
    geschiedenis::sql::Stmt st(g->db(), "PRAGMA journal_mode");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.tekst(0), "wal");
}

}  // namespace

namespace {

// Progress as the overlay shows it: a session's figures counted as training mode counts them,
// and a drill's success per day.
TEST(Voortgang, SessionFiguresAndDrillDays) {
    TijdelijkeMap map;
    auto g = open(map.db());
    ASSERT_TRUE(g);
    Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
    constexpr std::int64_t kDag = 86'400'000;            // ms
    constexpr std::int64_t kMiddag = 1'800'000'000'000;  // ms
    // point, point, miss | point, miss: 3 points in 2 innings (a miss ends its inning), high
    // run 2.
    const std::pair<bool, std::int64_t> reeks[] = {{true, kMiddag},
                                                   {true, kMiddag + 1000},
                                                   {false, kMiddag + 2000},
                                                   {true, kMiddag + kDag},
                                                   {false, kMiddag + kDag + 1000}};
    int n = 0;
    for (const auto& [punt, tijd] : reeks) {
        Schot s = voorbeeldSchot(n++, "a");
        s.punt = punt;
        s.tijd = tijd;
        g->schrijf(sessie, s);
    }
    const auto cijfers = geschiedenis::sessieCijfers(*g);
    ASSERT_EQ(cijfers.size(), 1u);
    EXPECT_EQ(cijfers[0].schoten, 5);
    EXPECT_EQ(cijfers[0].punten, 3);
    EXPECT_EQ(cijfers[0].beurten, 2);
    EXPECT_EQ(cijfers[0].hoogsteSerie, 2);
    const auto verloop = geschiedenis::verloop(*g, kMiddag - kDag);
    ASSERT_EQ(verloop.size(), 1u);
    ASSERT_EQ(verloop[0].dagen.size(), 2u);
    EXPECT_EQ(verloop[0].dagen[0].schoten, 3);
    EXPECT_EQ(verloop[0].dagen[0].punten, 2);
    EXPECT_EQ(verloop[0].dagen[1].schoten, 2);
    EXPECT_EQ(verloop[0].dagen[1].punten, 1);
    EXPECT_EQ(verloop[0].dagen[1].nummer, verloop[0].dagen[0].nummer + 1);
    EXPECT_EQ(geschiedenis::dagNummer(*g, kMiddag + kDag), verloop[0].dagen[1].nummer);
    EXPECT_TRUE(geschiedenis::verloop(*g, kMiddag + 2 * kDag).empty());  // none played since
}

}  // namespace

namespace {

// An undone shot leaves the history; the others stay.
TEST(Opslag, UndoneShotIsTakenOut) {
    TijdelijkeMap map;
    auto g = open(map.db());
    ASSERT_TRUE(g);
    Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
    std::vector<std::int64_t> ids;
    for (int n = 0; n < 3; ++n) {
        Schot s = voorbeeldSchot(n, "a");
        ids.push_back(g->schrijf(sessie, s));
    }
    g->verwijder(ids[1]);
    const auto schoten = g->schoten();
    ASSERT_EQ(schoten.size(), 2u);
    EXPECT_EQ(schoten[0].id, ids[0]);
    EXPECT_EQ(schoten[1].id, ids[2]);
}

}  // namespace
