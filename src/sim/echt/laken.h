#pragma once

#include "kogel.h"

// The cloth: how one ball moves between events, in closed form [Coriolis; LG]. In each phase the
// centre's acceleration is constant, so its path is a parabola (sliding) or a straight line
// (rolling) and every quantity is a polynomial of degree two or less in the time:
//   sliding   the contact point slips; friction mu_s g opposes the slip, whose direction stays
//             fixed while its size falls at (7/2) mu_s g, so the phase lasts 2|u| / (7 mu_s g);
//   rolling   the contact point is at rest; the rolling resistance mu_r g slows the centre
//             along its velocity until it stops, after |v| / (mu_r g);
//   spinning  no translation; only the spin about the vertical is left;
// and in every phase the spin about the vertical falls at a constant rate until it is zero.
namespace echt {

// The centre's acceleration during the state's phase, m/s².
struct Versnelling {
    double x = 0, y = 0;
};

// The phase the state is in, with the spin made exact for rolling and tiny remainders cleared:
// a slip too small to time is taken up at once as friction would take it up, a speed or spin
// too small to matter is zero. Never adds energy.
Kogel gevestigd(Kogel k);

// The state with its slip taken up at once, as friction would take it up (dv = (2/7) du): rolling,
// or without translation. Never adds energy.
Kogel zonderSlip(Kogel k);

// The state rolling with its velocity (the spin about the horizontal made to match), or without
// translation if it has none.
Kogel rollend(Kogel k);

// s the state stays in its phase (a state from `gevestigd`); infinity at rest.
double faseDuur(const Kogel& k);

Versnelling versnelling(const Kogel& k);

// The state dt later within its phase (0 <= dt <= faseDuur(k)).
Kogel verder(const Kogel& k, double dt);

// The state at the end of its phase, in the phase that follows.
Kogel naOvergang(const Kogel& k);

// The kinetic plus rotational energy, J.
double energie(const Kogel& k);

}  // namespace echt
