#pragma once

#include "rekenen.h"

// One silent trial of a search: launch from the present aim, run to rest, put the balls back
// and clear the counters. Returns 2 for a three-cushion point, 1 for a carom, else 0.
namespace biljart {

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY);

// Steps a launched shot until stapTwee reports rest.
inline void speelUit(Rekenen& rek) {
    do {
        rek.stapEen();
    } while (rek.stapTwee());
}

}  // namespace biljart
