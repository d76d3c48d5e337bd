#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// The space bar finishes a rolling shot at once: the player's, the demo's, a replay or the
// computer's in a match. It ends where the animation would have ended it, with the same counts,
// and without the clicks of the steps it skips.
class Afmaken : public Deel {
public:
    explicit Afmaken(BiljartScherm& scherm);
};
