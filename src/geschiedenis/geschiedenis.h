#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ballen.h"
#include "slag.h"
#include "sqlite.h"
#include "tafel.h"

// The training history: the sessions of training mode and every shot they counted, in an SQLite
// file that outlives the window. Plain C++ over SQLite's C interface, no window.
//
// The file is in WAL mode with a busy timeout, so two games open at once both write; each shot
// is one transaction, so a crash or a kill loses at most the shot being written. A file that is
// not a database or fails its integrity check at open is renamed aside (never deleted) and a
// fresh one started; one that a newer program wrote is left alone and not written.
namespace geschiedenis {

using Stoot = std::variant<biljart::Slag, biljart::Sleepschot>;

struct Sessie {
    std::int64_t id = 0;               // 0 until it is written, with its first shot
    std::int64_t begin = 0;            // ms since 1970, UTC
    std::optional<std::int64_t> eind;  // ms: the last shot's time
    std::string niveau;                // the level shown: "strong", "club" or "beginner"
    std::uint64_t zaad = 0;            // the realistic stroke's seed
    std::string modus;                 // "training", or "training+stray" with the realistic stroke
    friend bool operator==(const Sessie&, const Sessie&) = default;
};

struct Schot {
    std::int64_t id = 0;
    std::int64_t sessie = 0;
    std::int64_t tijd = 0;  // ms since 1970, UTC
    std::string oefening;   // the drill's id; empty outside a drill
    biljart::Bal stootbal = biljart::Bal::wit;
    biljart::Stand van{};   // the balls before
    Stoot bedoeld;          // the stroke or drag shot the player meant
    Stoot gespeeld;         // as it was played: differs only when it strayed
    std::string strooi;     // the level of the stray ("club", ...); empty for an exact stroke
    int banden = 0;         // the cue ball's cushions
    int rood = 0;           // its contacts with red
    int geel = 0;           // with the other object ball
    bool roodGeel = false;  // red and the other object ball met
    bool carambole = false;
    bool punt = false;            // a three-cushion point
    std::string patroon;          // the route in words, where known
    std::optional<double> marge;  // the intended stroke's margin at the level, where known
    biljart::Stand naar{};        // the balls after
    biljart::TafelSoort tafel = biljart::TafelSoort::standaard;  // the table it was played on
    friend bool operator==(const Schot&, const Schot&) = default;
};

// A match played to its end.
struct Partij {
    std::int64_t id = 0;
    std::int64_t begin = 0, eind = 0;  // ms since 1970, UTC
    int doel = 15;                     // points to win
    std::optional<int> beurten;        // the limit of innings, when there was one
    struct Speler {
        std::string wie;  // "player", "player 2" or "computer beginner|club|strong"
        int punten = 0;
        int beurten = 0;
        int hoogsteSerie = 0;
        double moyenne() const {
            return beurten == 0 ? 0.0 : static_cast<double>(punten) / beurten;
        }
        friend bool operator==(const Speler&, const Speler&) = default;
    };
    std::array<Speler, 2> spelers;  // white, yellow
    std::optional<int> winnaar;     // 0 white, 1 yellow; none: a draw
    friend bool operator==(const Partij&, const Partij&) = default;
};

// A drill's shots and points over the whole history.
struct Totaal {
    std::string oefening;
    int schoten = 0;
    int punten = 0;
    std::int64_t eerste = 0, laatste = 0;  // ms
};

class Geschiedenis;

// What opening found: the history (none when it cannot be written) and, when something was
// wrong, one line that says what and what was done about it.
struct Geopend {
    std::unique_ptr<Geschiedenis> geschiedenis;
    std::string melding;
};

// A history that cannot be read as it is: the one line that says why.
class LeesFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Geschiedenis {
public:
    // Opens or makes the file, its folder too (a bare file name is the file in the working
    // folder). Never throws: a problem is in the answer's line.
    static Geopend open(const std::filesystem::path& pad);

    // Opens the file as it is, read-only, for a reader: it never makes, migrates, repairs or sets
    // aside the player's file. Throws LeesFout when it is missing, cannot be read, or holds
    // another schema than this program's.
    static std::unique_ptr<Geschiedenis> leesAlleen(const std::filesystem::path& pad);

    // Writes one shot, and its session with the first one (setting sessie.id), in one
    // transaction. Throws sql::Fout when the file cannot take it (a full disk, ...).
    std::int64_t schrijf(Sessie& sessie, Schot& schot);

    // Writes a match that has ended, in one transaction (setting partij.id). Throws sql::Fout
    // when the file cannot take it.
    std::int64_t schrijf(Partij& partij);
    std::vector<Partij> partijen();

    // Takes back a shot that the player undid: training mode no longer counts it.
    void verwijder(std::int64_t schot);

    std::vector<Sessie> sessies();
    // Every shot in order, or those of one session.
    std::vector<Schot> schoten(std::optional<std::int64_t> sessie = std::nullopt);
    std::vector<Totaal> totalen();

    const std::filesystem::path& pad() const { return pad_; }
    sql::Db& db() { return *db_; }

    explicit Geschiedenis(std::filesystem::path pad, std::unique_ptr<sql::Db> db);

private:
    std::filesystem::path pad_;
    std::unique_ptr<sql::Db> db_;
};

// $XDG_DATA_HOME/biljart/geschiedenis.sqlite3, or ~/.local/share/biljart/ when that is unset
// or not absolute; empty when neither variable helps. Never the working directory.
std::filesystem::path standaardPad(const char* xdgDataHome, const char* home);
std::filesystem::path standaardPad();  // from the environment

// The name a damaged file is kept under: beside it, with the time it was found.
std::filesystem::path opzij(const std::filesystem::path& pad, std::int64_t ms);

std::int64_t nuMs();

}  // namespace geschiedenis
