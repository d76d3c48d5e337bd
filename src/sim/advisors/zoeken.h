#pragma once

#include <array>
#include <utility>

#include "advisors/tipgrid.h"
#include "rekenen.h"

// The searches with the number of threads chosen by the caller; the members of Rekenen of the
// same names use zoekWerkers(). One worker plays every trial on `rek` itself, in order; more
// give the same answers and leave `rek` in the same state.
namespace biljart {

Rekenen::Schot hintdoe(Rekenen& rek, double pnt, bool rg, int werkers);
std::array<int, kTipAantal> effecten(Rekenen& rek, double vaart, double pnt, bool rg, int werkers);
std::pair<double, double> besteffect(Rekenen& rek, double vaart, double pnt, bool rg, int werkers);

}  // namespace biljart
