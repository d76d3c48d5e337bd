#pragma once

#include <array>
#include <utility>

#include "advisors/parallel.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"

// The searches with options chosen by the caller; the members of Rekenen of the same names use
// the default options. One worker plays every trial on `rek` itself, in order; more give the
// same answers, play the same clicks and leave `rek` in the same state.
namespace biljart {

Rekenen::Schot hintdoe(Rekenen& rek, double pnt, bool rg, const ZoekOpties& opties = {});
std::array<int, kTipAantal> effecten(Rekenen& rek, double vaart, double pnt, bool rg,
                                     const ZoekOpties& opties = {});
std::pair<double, double> besteffect(Rekenen& rek, double vaart, double pnt, bool rg,
                                     const ZoekOpties& opties = {});

}  // namespace biljart
