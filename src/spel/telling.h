#pragma once

#include "gebeurtenissen.h"
#include "signaal.h"

// The game's three counters: caroms (the cue ball touched both other balls), three-cushion
// points, and turns (every shot that is no carom). A replay shows a shot again and counts
// nothing; every other shot counts, whoever played it, while the counters count at all.
namespace spel {

class Telling {
public:
    enum class Teller { caramboles, driebanders, beurten };

    int caramboles = 0;
    int driebanders = 0;
    int beurten = 0;
    // Off while a match runs: its board counts the match's shots, these only the player's own
    // outside it (also a stroke that ends after he left the match).
    bool telt = true;

    // Each counter that changed, in the order above.
    Signaal<Teller> gewijzigd;

    void tel(const SchotKlaar& klaar);
    void tel(const Uitslag& uitslag);
    // All three back to 0, each announced.
    void wis();
};

}  // namespace spel
