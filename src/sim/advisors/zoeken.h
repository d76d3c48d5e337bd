#pragma once

#include <array>
#include <utility>

#include "advisors/parallel.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"
#include "slag.h"
#include "tafel.h"

// The searches: many silent trial shots from where the balls lie, each put back afterwards, on
// any table model. `doel` is the object ball aimed at now (red or yellow). One worker plays
// every trial on the table itself, in order; more give the same answers, play the same clicks
// and leave the table in the same state.
namespace biljart {

// The shot finder: the first of its grid's trials that scores a three-cushion point, else the
// first carom, else a fixed default. Heard while the sound is on.
Slag hintdoe(Tafel& tafel, Bal doel, const ZoekOpties& opties = {});
// The tip map: every tip of the grid at aim position `pnt`; 2 three-cushion point, 1 carom, 0.
std::array<int, kTipAantal> effecten(Tafel& tafel, double vaart, double pnt, Bal doel,
                                     const ZoekOpties& opties = {});
// The best-aim search: (best three-cushion aim, best carom aim); ends with three full clicks.
std::pair<double, double> besteffect(Tafel& tafel, double vaart, Bal doel,
                                     const ZoekOpties& opties = {});

// The same on the game's own simulation.
Slag hintdoe(Rekenen& rek, Bal doel, const ZoekOpties& opties = {});
std::array<int, kTipAantal> effecten(Rekenen& rek, double vaart, double pnt, Bal doel,
                                     const ZoekOpties& opties = {});
std::pair<double, double> besteffect(Rekenen& rek, double vaart, Bal doel,
                                     const ZoekOpties& opties = {});

}  // namespace biljart
