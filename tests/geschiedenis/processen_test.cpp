// Processes at once: two games recording into one file both keep every shot, and a game killed
// at any moment leaves a whole file that holds every shot it had committed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "geschiedenis.h"
#include "tijdelijk.h"

namespace {

namespace fs = std::filesystem;
using geschiedenis::Geschiedenis;

// A child that writes `n` shots (or until killed) of session seed `zaad`, appending each shot's
// id to `log` once its transaction has committed. Never returns.
[[noreturn]] void schrijver(const fs::path& db, const fs::path& log, int zaad, int n) {
    auto g = Geschiedenis::open(db).geschiedenis;
    if (!g) ::_exit(1);
    std::FILE* f = std::fopen(log.c_str(), "a");
    geschiedenis::Sessie sessie{
        0, 1, std::nullopt, "club", static_cast<std::uint64_t>(zaad), "training"};
    try {
        for (int i = 0; i < n; ++i) {
            // Appended rather than "d" + ...: GCC 12 at -O3 warns falsely on that operator+.
            std::string oefening = "d";
            oefening += std::to_string(zaad);
            auto s = voorbeeldSchot(i, oefening);
            const auto id = g->schrijf(sessie, s);
            std::fprintf(f, "%lld\n", static_cast<long long>(id));
            std::fflush(f);  // in the kernel's hands: a kill does not lose it
        }
    } catch (const std::exception&) {
        ::_exit(2);
    }
    ::_exit(0);
}

std::set<std::int64_t> gelogd(const fs::path& log) {
    std::set<std::int64_t> ids;
    std::ifstream in(log);
    for (std::int64_t id; in >> id;) ids.insert(id);
    return ids;
}

std::set<std::int64_t> inBestand(Geschiedenis& g) {
    std::set<std::int64_t> ids;
    for (const auto& s : g.schoten()) ids.insert(s.id);
    return ids;
}

TEST(Processen, TwoGamesBothRecordEveryShot) {
    constexpr int kSchoten = 300;
    TijdelijkeMap map;
    pid_t kinderen[2];
    for (int k = 0; k < 2; ++k) {
        kinderen[k] = ::fork();
        if (kinderen[k] == 0)
            schrijver(map.db(), map.pad / ("log" + std::to_string(k)), k + 1, kSchoten);
    }
    for (pid_t kind : kinderen) {
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    auto g = Geschiedenis::open(map.db()).geschiedenis;
    ASSERT_TRUE(g);
    const auto totalen = g->totalen();
    ASSERT_EQ(totalen.size(), 2u);
    EXPECT_EQ(totalen[0].schoten, kSchoten);
    EXPECT_EQ(totalen[1].schoten, kSchoten);
    EXPECT_EQ(g->sessies().size(), 2u);
}

// Two games started at the same moment on a new file: both must record, neither may play
// without. Each round releases both children at once, as a pipe's closing wakes them together.
TEST(Processen, TwoGamesOpeningANewFileAtOnceBothRecord) {
    constexpr int kRondes = 60;
    TijdelijkeMap map;
    for (int ronde = 0; ronde < kRondes; ++ronde) {
        const fs::path db = map.pad / std::to_string(ronde) / "geschiedenis.sqlite3";
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t kinderen[2];
        for (pid_t& kind : kinderen) {
            kind = ::fork();
            if (kind == 0) {
                ::close(start[1]);
                char c;
                (void)!::read(start[0], &c, 1);  // returns when the parent closes its end
                ::_exit(Geschiedenis::open(db).geschiedenis ? 0 : 1);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        for (pid_t kind : kinderen) {
            int status = 0;
            ::waitpid(kind, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0) << "a game played without recording, round " << ronde;
        }
    }
}

TEST(Processen, KilledAtRandomMomentsLosesNoCommittedShot) {
    constexpr int kKeer = 100;
    TijdelijkeMap map;
    const fs::path log = map.pad / "log";
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> wacht(0, 40);  // ms before the kill
    std::size_t meeste = 0;
    for (int keer = 0; keer < kKeer; ++keer) {
        const pid_t kind = ::fork();
        if (kind == 0) schrijver(map.db(), log, keer, 1'000'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(wacht(rng)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << keer;

        // Opening checks the file's integrity: a damaged one would be set aside, with a line.
        auto g = Geschiedenis::open(map.db());
        ASSERT_EQ(g.melding, "") << "kill " << keer;
        {
            geschiedenis::sql::Stmt check(g.geschiedenis->db(), "PRAGMA integrity_check");
            ASSERT_TRUE(check.step());
            ASSERT_EQ(check.tekst(0), "ok") << "kill " << keer;
        }
        const auto ids = inBestand(*g.geschiedenis);
        for (std::int64_t id : gelogd(log)) {
            ASSERT_TRUE(ids.count(id)) << "shot " << id << ", kill " << keer;
        }
        meeste = ids.size();
    }
    EXPECT_GT(meeste, 0u);  // the kills did not all come before the first shot
}

}  // namespace
