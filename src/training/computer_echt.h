#pragma once

#include <vector>

#include "advisors/marge.h"
#include "slag.h"
#include "tafel.h"

// The computer's search on the real table. The shot finder's grid (one tip of side, speeds to
// 0.99) finds mostly caroms there: a three-cushion stroke on a match table wants running side,
// follow or draw, and a speed the grid's coarse steps pass by. This grid has those, for both
// object balls, and keeps the robust finder's rule: the best kind found, then the most forgiving.
namespace training {

// The tips, in panel px (x right, y down): the centre, one tip (biljart::kTipPx) of side either
// way, of follow and of draw, and one tip at half past 1, half past 4, half past 7 and half past
// 10 o'clock.
const std::vector<biljart::Tip>& echteComputerTips();

// The grid, outermost first: object ball (red, then yellow, so red wins among equals), tip
// (echteComputerTips), speed setting 0.39 to 0.99 in steps of 0.05 (13), aim position 11 to 81
// in steps of 5 (15).
const std::vector<biljart::Slag>& echteComputerProeven();

// Among the grid's strokes from the balls where `tafel` has them, those of the best kind scored
// (a point, else a carom), the one whose perturbed copies (opties.echt) score that kind most
// often, the earlier among equals; when nothing scores, a centre-ball stroke with margin 0.
// `tafel` is not changed. The same answer for any number of workers. Throws
// std::invalid_argument for options that biljart::controleer rejects.
biljart::RobuustSchot zoekEchteZet(const biljart::Tafel& tafel, const biljart::MargeOpties& opties);

}  // namespace training
