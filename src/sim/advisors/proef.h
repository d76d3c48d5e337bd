#pragma once

#include "rekenen.h"

// One silent trial of a search: launch from the present aim, run to rest, put the balls back
// and clear the counters. Returns 2 for a three-cushion point, 1 for a carom, else 0.
namespace biljart {

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY);

// The same, but the three-cushion flag stays as the trial left it: the shot finder stops on it.
int speelProefMetVlag(Rekenen& rek, double vaart, double tipX, double tipY);

// Steps a launched shot until stapTwee reports rest.
inline void speelUit(Rekenen& rek) {
    do {
        rek.stapEen();
    } while (rek.stapTwee());
}

// The state in which a finished trial leaves `rek` for the next one: the balls back from the
// snapshot and at rest, the counters and the three-cushion flag clear. The side spin, `llk`,
// `eerstepad` and the aim values stay: the next launch and aim set them anew.
void naProef(Rekenen& rek);

}  // namespace biljart
