#pragma once

#include "kogel.h"

// When the next contact comes, from states at one moment: these only compute times and never
// change a state (the responses are elsewhere). Each looks no further than the end of the phases
// involved: after that the motion changes, and the transition's event asks again.
namespace echt {

struct BandTreffer {
    double t;  // s from now; infinity for none
    Rail rail;
};

// The first cushion the ball meets.
BandTreffer bandTijd(const Kogel& k);

// When two balls first meet, s from now; infinity for none.
double balTijd(const Kogel& a, const Kogel& b);

// How long the state's path stays one closed form for the contact predictions: its phase while
// it translates, for ever while it does not (a ball that only spins stays where it is).
double padDuur(const Kogel& k);

}  // namespace echt
