#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "geschiedenis.h"
#include "sessie.h"
#include "spel.h"

// Keeps the training history as the game model and the training session tell it: every shot that
// training mode counts (the player's own, while it is on) at the model's "shot ended", one
// transaction each, with its session (the level, the seed of the realistic stroke, the mode), the
// drill being played, the route and, while the advice is robust, the intended stroke's margin;
// and every match played to its end. An undo that takes back a recorded shot takes it out of the
// history too, as the session takes back its counts.
//
// Without a history (switched off, or the file could not be opened) it records nothing; a write
// that fails is said once and recording stops, the game plays on.
namespace geschiedenis {

class Opnemer {
public:
    Opnemer(const spel::Spel& spel, training::Sessie& sessie);
    Opnemer(const Opnemer&) = delete;
    Opnemer& operator=(const Opnemer&) = delete;

    // Opens the history (see Geschiedenis::open); a problem goes to `fouten` in one line, which
    // later problems go to as well, and is told.
    void open(const std::filesystem::path& pad, std::ostream& fouten);
    // The history written to, or none.
    Geschiedenis* geschiedenis() const { return geschiedenis_.get(); }
    // Stops recording and closes the file.
    void sluit() { geschiedenis_.reset(); }

    // What went wrong, for a player to read: at the start a damaged file set aside, or no history
    // at all; later a write that failed.
    enum class Probleem { opzijGezet, nietBeschikbaar, schrijvenMislukt };
    spel::Signaal<Probleem> gemeld;

private:
    void schrijf(const training::GeteldSchot& geteld);
    void neemTerug();
    void bewaarWedstrijd(const training::Wedstrijd& wedstrijd);

    const spel::Spel& spel_;
    const training::Sessie& sessie_;
    std::unique_ptr<Geschiedenis> geschiedenis_;
    std::ostream* fouten_ = nullptr;
    Sessie rij_;                           // the session's row; id 0 until its first shot
    std::optional<std::int64_t> laatste_;  // the last shot written, while an undo can take it back
    std::int64_t wedstrijdBegin_ = 0;      // ms since 1970
};

}  // namespace geschiedenis
