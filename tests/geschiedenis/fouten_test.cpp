// The faults a player's disk can have. Each time the game must still start (opening never
// throws), say what is wrong in one line, and lose nothing of the old file: a damaged file is
// kept aside byte for byte and a fresh one records; a file it may not write is left as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "geschiedenis.h"
#include "tijdelijk.h"

namespace {

namespace fs = std::filesystem;
using geschiedenis::Geschiedenis;

std::string lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schrijfBytes(const fs::path& pad, const std::string& bytes) {
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << bytes;
}

// A history of `n` shots, closed (so its journal is folded into the file).
void maakGeschiedenis(const fs::path& pad, int n) {
    auto g = Geschiedenis::open(pad).geschiedenis;
    ASSERT_TRUE(g);
    geschiedenis::Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
    for (int i = 0; i < n; ++i) {
        // Appended rather than "d" + ...: g++ 12 at -O3 warns falsely (-Wrestrict) on that form.
        std::string oefening = "d";
        oefening += std::to_string(i % 7);
        auto s = voorbeeldSchot(i, std::move(oefening));
        g->schrijf(sessie, s);
    }
}

// Runs `doe` in a child process as a user without rights to the folder (root passes over
// permissions), answering its exit status.
int alsGewoneGebruiker(const fs::path& map, const std::function<int()>& doe) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::getuid() == 0) {
            fs::permissions(map.parent_path(), fs::perms::others_exec, fs::perm_options::add);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        }
        ::_exit(doe());
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

enum class Gevolg { opzij, nietOpnemen };

struct Fout {
    const char* naam;
    std::function<void(const fs::path&)> maak;  // spoils the file (made with 300 shots)
    Gevolg gevolg;
    const char* inMelding;
};

const Fout kFouten[] = {
    {"RandomBytes",
     [](const fs::path& p) {
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         schrijfBytes(p, bytes);
     },
     Gevolg::opzij, "was damaged"},
    {"Truncated",
     [](const fs::path& p) {
         const std::string bytes = lees(p);
         schrijfBytes(p, bytes.substr(0, bytes.size() / 2));
     },
     Gevolg::opzij, "was damaged"},
    {"FailsIntegrityCheck",  // a table page overwritten in the middle of the file
     [](const fs::path& p) {
         std::string bytes = lees(p);
         for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 600; ++i) bytes[i] = 'x';
         schrijfBytes(p, bytes);
     },
     Gevolg::opzij, "was damaged"},
    {"NewerSchema",
     [](const fs::path& p) {
         geschiedenis::sql::Db db(p.string(), SQLITE_OPEN_READWRITE);
         db.exec("PRAGMA user_version = 99");
     },
     Gevolg::nietOpnemen, "written by a newer biljart (schema 99"},
};

class Fouten : public ::testing::TestWithParam<Fout> {};

TEST_P(Fouten, GameStartsOneLineNothingLost) {
    const Fout& fout = GetParam();
    TijdelijkeMap map;
    maakGeschiedenis(map.db(), 300);
    fout.maak(map.db());
    const std::string oud = lees(map.db());

    auto geopend = Geschiedenis::open(map.db());
    EXPECT_NE(geopend.melding.find(fout.inMelding), std::string::npos) << geopend.melding;
    EXPECT_EQ(geopend.melding.find('\n'), std::string::npos);
    if (fout.gevolg == Gevolg::nietOpnemen) {
        EXPECT_FALSE(geopend.geschiedenis);
        EXPECT_NE(geopend.melding.find("playing without recording"), std::string::npos);
        EXPECT_EQ(lees(map.db()), oud);
        return;
    }
    // The old bytes beside it, under the name the line gives; a fresh file records.
    ASSERT_TRUE(geopend.geschiedenis);
    std::vector<fs::path> opzij;
    for (const auto& e : fs::directory_iterator(map.db().parent_path())) {
        if (e.path().filename().string().find(".beschadigd-") != std::string::npos &&
            e.path().extension() != ".sqlite3-wal") {
            opzij.push_back(e.path());
        }
    }
    ASSERT_EQ(opzij.size(), 1u);
    EXPECT_EQ(lees(opzij[0]), oud);
    EXPECT_NE(geopend.melding.find(opzij[0].filename().string()), std::string::npos);
    geschiedenis::Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
    auto s = voorbeeldSchot(1);
    geopend.geschiedenis->schrijf(sessie, s);
    EXPECT_EQ(geopend.geschiedenis->schoten().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bestand, Fouten, ::testing::ValuesIn(kFouten),
                         [](const auto& info) { return std::string(info.param.naam); });

// Found twice on one day, the second damaged file does not go over the first.
TEST(Opzij, NeverOverAnEarlierOne) {
    TijdelijkeMap map;
    const fs::path pad = map.pad / "g.sqlite3";
    const fs::path eerste = geschiedenis::opzij(pad, 1'800'000'000'000);
    schrijfBytes(eerste, "a");
    const fs::path tweede = geschiedenis::opzij(pad, 1'800'000'000'000);
    EXPECT_NE(eerste, tweede);
    EXPECT_EQ(eerste.parent_path(), map.pad);
    EXPECT_EQ(tweede.parent_path(), map.pad);
}

// A folder the game may not write: with the file already there, and before there is one.
TEST(ReadOnlyFolder, PlaysWithoutRecordingFileUntouched) {
    for (const bool bestaat : {true, false}) {
        TijdelijkeMap map;
        fs::create_directories(map.db().parent_path());
        if (bestaat) maakGeschiedenis(map.db(), 20);
        const std::string oud = bestaat ? lees(map.db()) : "";
        fs::permissions(map.pad, fs::perms::owner_all | fs::perms::others_exec);
        fs::permissions(map.db().parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                    fs::perms::others_read |
                                                    fs::perms::others_exec);
        if (bestaat) fs::permissions(map.db(), fs::perms::others_read, fs::perm_options::add);
        const int status = alsGewoneGebruiker(map.db().parent_path(), [&] {
            auto geopend = Geschiedenis::open(map.db());
            if (geopend.geschiedenis) return 1;
            if (geopend.melding.find("playing without recording") == std::string::npos) return 2;
            if (geopend.melding.find(map.db().string()) == std::string::npos) return 3;
            return 0;
        });
        EXPECT_EQ(status, 0) << "file there: " << bestaat;
        EXPECT_EQ(fs::exists(map.db()), bestaat);
        if (bestaat) {
            EXPECT_EQ(lees(map.db()), oud);
        }
    }
}

// A full disk, as a limit on the size of a file: opening a fresh file, and a write in the middle
// of a session, fail with one line; the shots written before stay whole.
TEST(FullDisk, OpenAndWriteFailCleanly) {
    TijdelijkeMap map;
    fs::create_directories(map.db().parent_path());
    maakGeschiedenis(map.db(), 5);
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        const rlimit grens{64 * 1024, 64 * 1024};  // bytes per file
        ::setrlimit(RLIMIT_FSIZE, &grens);
        // Too small for even a fresh file's first pages and journal.
        const rlimit klein{512, 512};
        auto g = Geschiedenis::open(map.db()).geschiedenis;
        if (!g) ::_exit(1);
        geschiedenis::Sessie sessie{0, 2, std::nullopt, "club", 2, "training"};
        int code = 0;
        try {
            for (int i = 0; i < 100000; ++i) {
                auto s = voorbeeldSchot(i);
                s.patroon.assign(200, 'p');
                g->schrijf(sessie, s);
            }
        } catch (const geschiedenis::sql::Fout& e) {
            code = e.code;
        }
        // The kernel says "file too large" where a full disk says "no space": SQLite calls
        // the one an I/O error and the other SQLITE_FULL. Both stop the recording alike.
        if (code != SQLITE_FULL && code != SQLITE_IOERR) ::_exit(2);
        g.reset();
        ::setrlimit(RLIMIT_FSIZE, &klein);
        auto vers = Geschiedenis::open(map.pad / "vers" / "g.sqlite3");
        if (vers.geschiedenis ||
            vers.melding.find("playing without recording") == std::string::npos)
            ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto g = Geschiedenis::open(map.db());
    EXPECT_EQ(g.melding, "");  // no damage: still the same file
    ASSERT_TRUE(g.geschiedenis);
    EXPECT_GE(g.geschiedenis->schoten().size(), 5u);
    EXPECT_EQ(g.geschiedenis->db().getal(
                  "SELECT COUNT(*) FROM shots WHERE time < 1800000005000 AND session = 1"),
              5);
}

// A shot whose write fails takes the row of its new session with it, and the session is written
// with the next shot that succeeds: never a session without shots, never an id without a row.
TEST(FailedShot, LeavesNoSessionBehindAndTheNextShotWritesIt) {
    TijdelijkeMap map;
    auto g = Geschiedenis::open(map.db()).geschiedenis;
    ASSERT_TRUE(g);
    g->db().exec(
        "CREATE TRIGGER weiger BEFORE INSERT ON shots BEGIN SELECT RAISE(ABORT, 'full'); END");
    geschiedenis::Sessie sessie{0, 2, std::nullopt, "club", 2, "training"};
    auto eerste = voorbeeldSchot(1);
    EXPECT_THROW(g->schrijf(sessie, eerste), geschiedenis::sql::Fout);
    EXPECT_EQ(g->db().getal("SELECT COUNT(*) FROM sessions"), 0);
    EXPECT_EQ(sessie.id, 0);
    EXPECT_EQ(eerste.id, 0);

    g->db().exec("DROP TRIGGER weiger");
    auto tweede = voorbeeldSchot(2);
    ASSERT_NO_THROW(g->schrijf(sessie, tweede));
    EXPECT_EQ(g->sessies().size(), 1u);
    ASSERT_EQ(g->schoten().size(), 1u);
    EXPECT_EQ(g->schoten()[0].sessie, sessie.id);
}

}  // namespace

// A bare file name has no folder to make: it is the file in the working folder.
TEST(BareName, OpensTheFileInTheWorkingFolder) {
    const TijdelijkeMap map;
    const std::filesystem::path eerder = std::filesystem::current_path();
    std::filesystem::current_path(map.pad);
    auto geopend = geschiedenis::Geschiedenis::open("g.sqlite3");
    std::filesystem::current_path(eerder);
    ASSERT_TRUE(geopend.geschiedenis) << geopend.melding;
    EXPECT_EQ(geopend.melding, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(map.pad / "g.sqlite3"));
}
