#pragma once

#include "rekenen.h"
#include "tafel.h"

// One silent trial of a search: launch from the present aim, run to rest, put the balls back
// and clear the counters. Returns 2 for a three-cushion point, 1 for a carom, else 0.
namespace biljart {

int speelProef(Tafel& tafel, double vaart, Tip tip);

// The same for a trial already launched: play to rest, balls back, counters clear; the
// three-cushion flag stays as the trial left it (the shot finder stops on it).
int speelGelanceerd(Tafel& tafel);

// The state in which a finished trial leaves the table for the next one: the balls back from
// the snapshot and at rest, the counters and the three-cushion flag clear. What the last launch
// left beside the motion (vergeetAanloop) and the aim stay: the next launch and aim set them
// anew.
void naProef(Tafel& tafel);

// The same on the game's own simulation.
int speelProef(Rekenen& rek, double vaart, double tipX, double tipY);
int speelGelanceerd(Rekenen& rek);
void naProef(Rekenen& rek);

// Switches the sound off for the time of a search and on again when it ends, however it ends:
// a search's trials are never heard, and the game's sound must not stay off after a failure.
class GeluidUit {
public:
    explicit GeluidUit(Tafel& tafel) : tafel_(&tafel) { tafel.zetGeluid(false); }
    explicit GeluidUit(Rekenen& rek) : rek_(&rek) { rek.geluid = false; }
    ~GeluidUit() {
        if (tafel_) tafel_->zetGeluid(true);
        if (rek_) rek_->geluid = true;
    }
    GeluidUit(const GeluidUit&) = delete;
    GeluidUit& operator=(const GeluidUit&) = delete;

private:
    Tafel* tafel_ = nullptr;
    Rekenen* rek_ = nullptr;
};

}  // namespace biljart
