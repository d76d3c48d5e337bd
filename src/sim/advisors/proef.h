#pragma once

#include "rekenen.h"

// One silent trial of a search: launch from the present aim, run to rest, put the balls back
// and clear the counters. Returns 2 for a three-cushion point, 1 for a carom, else 0.
namespace biljart {

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY);

// The same for a trial already launched: play to rest, balls back, counters clear; the
// three-cushion flag stays as the trial left it (the shot finder stops on it).
int speelGelanceerd(Rekenen& rek);

// Switches the sound off for the time of a search and on again when it ends, however it ends:
// a search's trials are never heard, and the game's sound must not stay off after a failure.
class GeluidUit {
public:
    explicit GeluidUit(Rekenen& rek) : rek_(rek) { rek_.geluid = false; }
    ~GeluidUit() { rek_.geluid = true; }
    GeluidUit(const GeluidUit&) = delete;
    GeluidUit& operator=(const GeluidUit&) = delete;

private:
    Rekenen& rek_;
};

// The state in which a finished trial leaves `rek` for the next one: the balls back from the
// snapshot and at rest, the counters and the three-cushion flag clear. The side spin, `llk`,
// `eerstepad` and the aim values stay: the next launch and aim set them anew.
void naProef(Rekenen& rek);

}  // namespace biljart
