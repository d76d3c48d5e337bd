#pragma once

#include <utility>

#include "ballen.h"
#include "echt/staat.h"
#include "verloop.h"

// The real table's shot counted from its events, exactly as the standard table's contact
// response counts a shot: the cue ball's (white's) cushions, its contacts with red and yellow,
// the three-cushion point at its first contact with its second object ball (telWitContact:
// three or more cushions before it, the first ball touched once, red and yellow not met), and
// the red-meets-yellow flag. Events are counted one by one, in the engine's order.
namespace biljart {

// The rail of a cushion event.
constexpr Kussen kussenVan(echt::Rail rail) {
    switch (rail) {
        case echt::Rail::boven:
            return Kussen::Boven;
        case echt::Rail::onder:
            return Kussen::Onder;
        case echt::Rail::links:
            return Kussen::Links;
        case echt::Rail::rechts:
            break;
    }
    return Kussen::Rechts;
}

// What event `g` does to the shot's counters.
void telGebeurtenis(Tellers& tellers, const echt::Gebeurtenis& g);

// The two balls of a contact (soort bal) as a track names them: the cue ball first, else red.
std::pair<Bal, Bal> paarVan(const echt::Gebeurtenis& g);

// The volume of a contact's click, by the standard table's rule on the real impact: the sum of
// the two balls' velocities along their line of centres just after it (which the contact's
// impulse leaves as it was before), px/s, over kKlikSchaal, at most 1.
double klikVolume(const echt::Gebeurtenis& g);

}  // namespace biljart
