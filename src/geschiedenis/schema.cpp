#include "schema.h"

#include <string>

namespace geschiedenis {

namespace {

// Times are milliseconds since 1970 (UTC). Balls are JSON arrays in the tool's order (yellow x,
// y, white x, y, red x, y); strokes are JSON objects with the tool's job fields.
constexpr const char* kNaarV1 = R"(
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    ended INTEGER,
    level TEXT NOT NULL,
    seed INTEGER NOT NULL,
    mode TEXT NOT NULL
);
CREATE TABLE shots (
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL REFERENCES sessions(id),
    time INTEGER NOT NULL,
    drill TEXT,
    cue_ball TEXT NOT NULL,
    balls_before TEXT NOT NULL,
    op TEXT NOT NULL,
    stroke TEXT NOT NULL,
    played TEXT NOT NULL,
    stray TEXT,
    cushions INTEGER NOT NULL,
    red INTEGER NOT NULL,
    yellow INTEGER NOT NULL,
    red_yellow INTEGER NOT NULL,
    carom INTEGER NOT NULL,
    point INTEGER NOT NULL,
    balls_after TEXT NOT NULL
);
CREATE INDEX shots_session ON shots(session);
)";

constexpr const char* kNaarV2 = R"(
ALTER TABLE shots ADD COLUMN pattern TEXT;
ALTER TABLE shots ADD COLUMN margin REAL;
CREATE INDEX shots_drill ON shots(drill, time);
)";

// Matches as they ended: who played white and yellow ("player", "player 2" or "computer LEVEL"),
// each one's figures, and the winner (NULL for a draw).
constexpr const char* kNaarV3 = R"(
CREATE TABLE matches (
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    ended INTEGER NOT NULL,
    target INTEGER NOT NULL,
    innings_limit INTEGER,
    white TEXT NOT NULL,
    white_points INTEGER NOT NULL,
    white_innings INTEGER NOT NULL,
    white_high_run INTEGER NOT NULL,
    yellow TEXT NOT NULL,
    yellow_points INTEGER NOT NULL,
    yellow_innings INTEGER NOT NULL,
    yellow_high_run INTEGER NOT NULL,
    winner TEXT
);
)";

// Each shot's table ("standard" or "real"); the shots before it were all on the standard table.
constexpr const char* kNaarV4 = R"(
ALTER TABLE shots ADD COLUMN table_model TEXT NOT NULL DEFAULT 'standard';
)";

constexpr const char* kStappen[] = {kNaarV1, kNaarV2, kNaarV3,
                                    kNaarV4};  // step i leads to version i + 1
static_assert(std::size(kStappen) == kVersie);

}  // namespace

int migreer(sql::Db& db, int tot) {
    sql::Transactie t(db);
    // Read inside the transaction: another game may have migrated the file meanwhile.
    int versie = static_cast<int>(db.getal("PRAGMA user_version"));
    if (versie >= tot) return versie;
    for (; versie < tot; ++versie) db.exec(kStappen[versie]);
    db.exec(("PRAGMA user_version = " + std::to_string(versie)).c_str());
    t.commit();
    return versie;
}

}  // namespace geschiedenis
