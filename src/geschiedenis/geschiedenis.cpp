/*
 * Keeps training sessions, shots and matches in one SQLite file, over the single connection each
 * Geschiedenis owns. Opening for play checks the file, compares its version, switches it to WAL
 * and migrates it, in that order; a damaged file is moved aside and a second try starts a new one.
 * Opening for reading changes nothing and accepts just this program's schema version. Writing
 * binds a struct's fields to numbered parameters, with ball positions and strokes as JSON text,
 * and reading takes them back by column number, so each SQL text and the numbers used with it must
 * change together.
 */
#include "geschiedenis.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <thread>

#include "schema.h"
#include "stoot_json.h"

namespace geschiedenis {

namespace fs = std::filesystem;

namespace {

constexpr int kWachtMs = 5000;  // ms a write waits for another game's transaction

// What opening a file found wrong with it.
struct Beschadigd {
    std::string waarom;
};
struct Nieuwer {
    int versie;
};

// Set once, when the file is made: asking again would wait for every other game's reader.
// Two games making the file at the same moment: SQLite answers the switch with "locked" at once,
// without waiting (it would deadlock), so it is asked again until the other game has switched
// the file or the wait is up.
void zetWal(sql::Db& db) {
    using Klok = std::chrono::steady_clock;
    const auto tot = Klok::now() + std::chrono::milliseconds(kWachtMs);
    for (;;) {
        {
            // The braces end this statement before the switch is asked for, so that no read of our
            // own stands in its way. The mode is kept in the file, so a file that is already in
            // WAL returns here at the first look.
            sql::Stmt modus(db, "PRAGMA journal_mode");
            if (!modus.step() || modus.tekst(0) == "wal") return;
        }
        try {
            db.exec("PRAGMA journal_mode = WAL");
            return;
        } catch (const sql::Fout& e) {
            // Only a busy file within the wait is asked again. Any other code, or a wait that is
            // up, goes on to open(), which turns it into its one line.
            if (e.code != SQLITE_BUSY || Klok::now() > tot) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Opens `pad`, checks it and brings it to this version. Answers the reason when the file is
// damaged or newer; throws sql::Fout for every other problem (no folder, no room, ...).
std::variant<std::unique_ptr<sql::Db>, Beschadigd, Nieuwer> probeer(const fs::path& pad) {
    auto db = std::make_unique<sql::Db>(pad.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(db->get(), kWachtMs);
    try {
        // A file just made is an empty database and passes as "ok". SQLite reads the file when a
        // statement needs it, so one that is no database shows up as an error here, not
        // necessarily at the opening above.
        sql::Stmt check(*db, "PRAGMA integrity_check");
        if (check.step() && check.tekst(0) != "ok") {
            // Its first finding, on the one line the player sees.
            const std::string bevinding = check.tekst(0);
            // SQLite heads its findings with "*** in database main ***", whose line break is
            // character 24. Searching from 30 passes that break and cuts after the first finding;
            // with no later break find() gives npos and the whole text stays. The break after the
            // heading then becomes a space.
            std::string regel = bevinding.substr(0, bevinding.find('\n', 30));
            std::replace(regel.begin(), regel.end(), '\n', ' ');
            return Beschadigd{regel};
        }
    } catch (const sql::Fout& e) {
        // Only these two codes count as damage. If a lock or a read error counted too, open()
        // would move a sound file aside.
        if (e.code == SQLITE_NOTADB || e.code == SQLITE_CORRUPT) return Beschadigd{e.what()};
        throw;
    }
    const int versie = static_cast<int>(db->getal("PRAGMA user_version"));
    // Looked at before the switch to WAL, the first step that writes, so a newer program's file is
    // left as it was.
    if (versie > kVersie) return Nieuwer{versie};
    zetWal(*db);
    // In WAL mode, NORMAL loses nothing when the program dies; only a power cut may lose the
    // last shots, and never damages the file.
    db->exec("PRAGMA synchronous = NORMAL");
    // SQLite keeps this setting with the connection, not in the file, so each opening for play
    // sets it again.
    db->exec("PRAGMA foreign_keys = ON");
    const int nu = migreer(*db);
    // Compared once more, because a newer program may have migrated the file since the first look.
    if (nu > kVersie) return Nieuwer{nu};
    return db;
}

void zetOpzij(const fs::path& pad, const fs::path& naar) {
    fs::rename(pad, naar);  // throws when it cannot: then the file stays where it was
    // The file's journal belongs with it.
    for (const char* bij : {"-wal", "-shm"}) {
        std::error_code fout;
        fs::path van = pad;
        // SQLite finds a journal by the database's full name plus this suffix, so the suffix goes
        // behind the new name as well.
        van += bij;
        fs::path doel = naar;
        doel += bij;
        // The error_code forms do not throw: by now the database itself has moved, and trouble
        // with a journal does not undo that.
        if (fs::exists(van, fout)) fs::rename(van, doel, fout);
    }
}

}  // namespace

std::int64_t nuMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

fs::path standaardPad(const char* xdg, const char* home) {
    fs::path basis;
    // getenv answers null for a variable that is not set, hence the test before the first
    // character. With xdg "data", which is not absolute, and home "/h" the folder becomes
    // /h/.local/share/biljart.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        basis = xdg;
    } else if (home && *home && fs::path(home).is_absolute()) {
        basis = fs::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return basis / "biljart" / "geschiedenis.sqlite3";
}

fs::path standaardPad() { return standaardPad(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

fs::path opzij(const fs::path& pad, std::int64_t ms) {
    // The stamp has whole seconds, in UTC as its Z says, so two files set aside within one second
    // get the same stamp; the loop below tells them apart by a number.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stempel[32];
    std::strftime(stempel, sizeof stempel, "%Y%m%dT%H%M%SZ", &tm);
    fs::path naar = pad;
    naar += std::string(".beschadigd-") + stempel;
    // Never over an earlier damaged file.
    for (int n = 2; fs::exists(naar); ++n) {
        // Built from `pad` again each round, so the number replaces the one before: -2, then -3,
        // not -2-3.
        naar = pad;
        naar += std::string(".beschadigd-") + stempel + "-" + std::to_string(n);
    }
    return naar;
}

Geschiedenis::Geschiedenis(fs::path pad, std::unique_ptr<sql::Db> db)
    : pad_(std::move(pad)), db_(std::move(db)) {}

Geopend Geschiedenis::open(const fs::path& pad) {
    const std::string zonder = "; playing without recording";
    if (pad.empty())
        return {nullptr, "no training history: neither XDG_DATA_HOME nor HOME is set" + zonder};
    std::error_code fout;
    // A bare file name has no folder to make: it lies in the working folder.
    if (!pad.parent_path().empty()) fs::create_directories(pad.parent_path(), fout);
    if (fout) {
        return {nullptr, "no training history: cannot make " + pad.parent_path().string() + ": " +
                             fout.message() + zonder};
    }
    std::string melding;
    try {
        // The first round may find damage and move the file, and the second then makes a new one
        // at the same path. Damage in the second round moves nothing more: it leaves the loop for
        // the last return.
        for (int poging = 0; poging < 2; ++poging) {
            auto uitkomst = probeer(pad);
            if (auto* db = std::get_if<std::unique_ptr<sql::Db>>(&uitkomst)) {
                // `melding` is empty when the first try worked; after a second try it tells what
                // was set aside.
                return {std::make_unique<Geschiedenis>(pad, std::move(*db)), melding};
            }
            if (const auto* nieuwer = std::get_if<Nieuwer>(&uitkomst)) {
                return {nullptr, "no training history: " + pad.string() +
                                     " was written by a newer biljart (schema " +
                                     std::to_string(nieuwer->versie) + ", this one knows " +
                                     std::to_string(kVersie) + ")" + zonder};
            }
            if (poging == 1) break;
            // A copy, since the next line empties the variant that holds the text.
            const std::string waarom = std::get<Beschadigd>(uitkomst).waarom;
            uitkomst = {};  // closes the file before it is moved
            const fs::path naar = opzij(pad, nuMs());
            try {
                zetOpzij(pad, naar);
            } catch (const fs::filesystem_error& e) {
                return {nullptr, "no training history: " + pad.string() + " is damaged (" + waarom +
                                     ") and cannot be set aside: " + e.code().message() + zonder};
            }
            melding = "training history " + pad.string() + " was damaged (" + waarom +
                      "): kept as " + naar.filename().string() + ", a new one started";
        }
    } catch (const sql::Fout& e) {
        return {nullptr, "no training history: " + pad.string() + ": " + e.what() + zonder};
    }
    return {nullptr, "no training history: " + pad.string() + " stays damaged" + zonder};
}

std::unique_ptr<Geschiedenis> Geschiedenis::leesAlleen(const fs::path& pad) {
    const std::string naam = pad.string();
    std::error_code fout;
    // Tested first, so that a missing file or a folder gets its own message instead of SQLite's.
    if (!fs::is_regular_file(pad, fout)) throw LeesFout("no training history at " + naam);
    try {
        auto db = std::make_unique<sql::Db>(naam, SQLITE_OPEN_READONLY);
        sqlite3_busy_timeout(db->get(), kWachtMs);
        const auto versie = db->getal("PRAGMA user_version");
        // SQLite answers 0 for a database in which no version was ever set. This LeesFout passes
        // the handler below, which takes only sql::Fout.
        if (versie == 0) throw LeesFout(naam + " is not a training history");
        // Bringing an older file up to date is the game's work, done when it opens it.
        if (versie != kVersie) {
            throw LeesFout(naam + " has schema " + std::to_string(versie) +
                           " of the training history; this program reads schema " +
                           std::to_string(kVersie) +
                           (versie < kVersie ? " (the game updates it when it opens it)" : ""));
        }
        // The count is not used. The query is there so that a missing or unreadable shots table
        // becomes a LeesFout here, and not an sql::Fout at the caller's first read.
        db->getal("SELECT COUNT(*) FROM shots");
        return std::make_unique<Geschiedenis>(pad, std::move(db));
    } catch (const sql::Fout& e) {
        throw LeesFout("the training history " + naam + " cannot be read: " + e.what());
    }
}

std::int64_t Geschiedenis::schrijf(Sessie& sessie, Schot& schot) {
    // The ids are handed out only once the transaction holds: a failed write leaves neither a
    // session row without its shot nor an id that no row has.
    sql::Transactie t(*db_);
    std::int64_t sessieId = sessie.id;
    if (sessieId == 0) {
        sql::Stmt st(*db_, "INSERT INTO sessions (started, level, seed, mode) VALUES (?, ?, ?, ?)");
        st.bind(1, sessie.begin).bind(2, sessie.niveau);
        // SQLite's integers are signed and 64 bits wide, so a seed of 2^64 - 1 is stored as -1;
        // the cast back in sessies() restores it.
        st.bind(3, static_cast<std::int64_t>(sessie.zaad)).bind(4, sessie.modus);
        st.step();
        // Must be read before the shot is inserted, because that INSERT replaces the connection's
        // last row id.
        sessieId = sqlite3_last_insert_rowid(db_->get());
    }
    // Runs with each shot, the first one too, so a session that is cut off already has the time of
    // its last written shot as its end and needs no closing step.
    sql::Stmt eind(*db_, "UPDATE sessions SET ended = ? WHERE id = ?");
    eind.bind(1, schot.tijd).bind(2, sessieId);
    eind.step();

    sql::Stmt st(*db_, R"(INSERT INTO shots (session, time, drill, cue_ball, balls_before, op,
        stroke, played, stray, cushions, red, yellow, red_yellow, carom, point, balls_after,
        pattern, margin, table_model)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    // An empty text is stored as NULL. totalen() relies on it: a shot outside a drill would
    // otherwise be counted under a drill with an empty name.
    const auto tekstOfNull = [](const std::string& s) {
        return s.empty() ? std::nullopt : std::optional<std::string>(s);
    };
    st.bind(1, sessieId).bind(2, schot.tijd).bind(3, tekstOfNull(schot.oefening));
    st.bind(4, std::string(biljart::naamEngels(schot.stootbal)))
        .bind(5, ballenJson(schot.van).dump());
    // The op column is taken from the intended stroke. schoten() does not read it back: it
    // rebuilds both strokes from their JSON.
    st.bind(6, std::string(opVan(schot.bedoeld))).bind(7, stootJson(schot.bedoeld).dump());
    st.bind(8, stootJson(schot.gespeeld).dump()).bind(9, tekstOfNull(schot.strooi));
    st.bind(10, std::int64_t{schot.banden}).bind(11, std::int64_t{schot.rood});
    st.bind(12, std::int64_t{schot.geel}).bind(13, std::int64_t{schot.roodGeel});
    st.bind(14, std::int64_t{schot.carambole}).bind(15, std::int64_t{schot.punt});
    st.bind(16, ballenJson(schot.naar).dump()).bind(17, tekstOfNull(schot.patroon));
    st.bind(18, schot.marge).bind(19, std::string(biljart::naamEngels(schot.tafel)));
    st.step();
    const std::int64_t schotId = sqlite3_last_insert_rowid(db_->get());
    t.commit();
    sessie.id = sessieId;
    sessie.eind = schot.tijd;
    schot.sessie = sessieId;
    schot.id = schotId;
    return schotId;
}

void Geschiedenis::verwijder(std::int64_t schot) {
    // An id without a row deletes nothing and is no error. The session keeps its row and its end
    // time, even when this was its only shot.
    sql::Stmt st(*db_, "DELETE FROM shots WHERE id = ?");
    st.bind(1, schot);
    st.step();
}

std::vector<Sessie> Geschiedenis::sessies() {
    std::vector<Sessie> uit;
    sql::Stmt st(*db_, "SELECT id, started, ended, level, seed, mode FROM sessions ORDER BY id");
    while (st.step()) {
        Sessie s;
        s.id = st.getal(0);
        s.begin = st.getal(1);
        if (!st.isNull(2)) s.eind = st.getal(2);
        s.niveau = st.tekst(3);
        s.zaad = static_cast<std::uint64_t>(st.getal(4));
        s.modus = st.tekst(5);
        uit.push_back(std::move(s));
    }
    return uit;
}

std::vector<Schot> Geschiedenis::schoten(std::optional<std::int64_t> sessie) {
    std::vector<Schot> uit;
    sql::Stmt st(*db_, R"(SELECT id, session, time, drill, cue_ball, balls_before, stroke, played,
        stray, cushions, red, yellow, red_yellow, carom, point, balls_after, pattern, margin,
        table_model FROM shots WHERE ?1 IS NULL OR session = ?1 ORDER BY id)");
    // One bind fills both places of ?1. Without a session it is NULL, the first half of the
    // condition holds for each row, and all shots come back.
    st.bind(1, sessie);
    while (st.step()) {
        Schot s;
        // Columns count from 0 with id in front, so session is 1 here as in the INSERT. From
        // stroke on they lie one lower, 6 against parameter 7, because op is not selected.
        s.id = st.getal(0);
        s.sessie = st.getal(1);
        s.tijd = st.getal(2);
        s.oefening = st.tekst(3);
        const std::string bal = st.tekst(4);
        // Any text other than "yellow" and "red" reads as white, just as any table_model other
        // than "real" reads as the standard table further down.
        s.stootbal = bal == "yellow" ? biljart::Bal::geel
                     : bal == "red"  ? biljart::Bal::rood
                                     : biljart::Bal::wit;
        s.van = ballenUit(Json::parse(st.tekst(5)));
        s.bedoeld = stootUit(Json::parse(st.tekst(6)));
        s.gespeeld = stootUit(Json::parse(st.tekst(7)));
        s.strooi = st.tekst(8);
        s.banden = static_cast<int>(st.getal(9));
        s.rood = static_cast<int>(st.getal(10));
        s.geel = static_cast<int>(st.getal(11));
        s.roodGeel = st.getal(12) != 0;
        s.carambole = st.getal(13) != 0;
        s.punt = st.getal(14) != 0;
        s.naar = ballenUit(Json::parse(st.tekst(15)));
        s.patroon = st.tekst(16);
        if (!st.isNull(17)) s.marge = st.reeel(17);
        s.tafel =
            st.tekst(18) == "real" ? biljart::TafelSoort::echt : biljart::TafelSoort::standaard;
        uit.push_back(std::move(s));
    }
    return uit;
}

std::int64_t Geschiedenis::schrijf(Partij& p) {
    sql::Stmt st(*db_, R"(INSERT INTO matches (started, ended, target, innings_limit, white,
        white_points, white_innings, white_high_run, yellow, yellow_points, yellow_innings,
        yellow_high_run, winner) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    st.bind(1, p.begin).bind(2, p.eind).bind(3, std::int64_t{p.doel});
    st.bind(4, p.beurten ? std::optional<std::int64_t>(*p.beurten) : std::nullopt);
    // Four parameters a player: white has 5 to 8, yellow 9 to 12, which leaves 13 for the winner.
    for (int i = 0; i < 2; ++i) {
        const Partij::Speler& s = p.spelers[static_cast<std::size_t>(i)];
        st.bind(5 + 4 * i, s.wie).bind(6 + 4 * i, std::int64_t{s.punten});
        st.bind(7 + 4 * i, std::int64_t{s.beurten}).bind(8 + 4 * i, std::int64_t{s.hoogsteSerie});
    }
    // A draw has no winner and is stored as NULL; partijen() then leaves `winnaar` empty.
    st.bind(13, p.winnaar ? std::optional<std::string>(*p.winnaar == 0 ? "white" : "yellow")
                          : std::nullopt);
    st.step();  // one statement: its own transaction
    p.id = sqlite3_last_insert_rowid(db_->get());
    return p.id;
}

std::vector<Partij> Geschiedenis::partijen() {
    std::vector<Partij> uit;
    sql::Stmt st(*db_, R"(SELECT id, started, ended, target, innings_limit, white, white_points,
        white_innings, white_high_run, yellow, yellow_points, yellow_innings, yellow_high_run,
        winner FROM matches ORDER BY id)");
    while (st.step()) {
        Partij p;
        p.id = st.getal(0);
        p.begin = st.getal(1);
        p.eind = st.getal(2);
        p.doel = static_cast<int>(st.getal(3));
        if (!st.isNull(4)) p.beurten = static_cast<int>(st.getal(4));
        // The same numbers as in schrijf(): id in front moves the columns up by one and counting
        // from 0 moves them back, so white has 5 to 8 and yellow 9 to 12.
        for (int i = 0; i < 2; ++i) {
            Partij::Speler& s = p.spelers[static_cast<std::size_t>(i)];
            s.wie = st.tekst(5 + 4 * i);
            s.punten = static_cast<int>(st.getal(6 + 4 * i));
            s.beurten = static_cast<int>(st.getal(7 + 4 * i));
            s.hoogsteSerie = static_cast<int>(st.getal(8 + 4 * i));
        }
        if (!st.isNull(13)) p.winnaar = st.tekst(13) == "white" ? 0 : 1;
        uit.push_back(std::move(p));
    }
    return uit;
}

std::vector<Totaal> Geschiedenis::totalen() {
    std::vector<Totaal> uit;
    // point is stored as 0 or 1, so its sum is the number of points. A drill appears only while it
    // has a shot left, so MIN and MAX have a time to answer.
    sql::Stmt st(*db_, R"(SELECT drill, COUNT(*), SUM(point), MIN(time), MAX(time) FROM shots
        WHERE drill IS NOT NULL GROUP BY drill ORDER BY drill)");
    while (st.step()) {
        uit.push_back({st.tekst(0), static_cast<int>(st.getal(1)), static_cast<int>(st.getal(2)),
                       st.getal(3), st.getal(4)});
    }
    return uit;
}

}  // namespace geschiedenis
