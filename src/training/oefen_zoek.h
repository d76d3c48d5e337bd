#pragma once

#include <string>
#include <vector>

#include "advisors/marge.h"
#include "ballen.h"
#include "slag.h"
#include "spoor.h"
#include "tafel.h"

// The drill search: for a position, the stroke of each family of classic positions that a player
// scores most often along that family's route, starting with the ball it aims at. Its grid is
// finer than the game's shot finder's (advisors/hintgrid.h, which the window's Hint keeps as it
// is): follow, draw, either side and soft strokes, so that a family played with them is found.
namespace training {

// The tips, in panel px (x right, y down): the centre, then half a tip, one tip and one and a
// quarter tips (biljart::kTipPx each) at 12, half past 1, 3, half past 4, 6, half past 7, 9 and
// half past 10 o'clock; rounded to a hundredth of a px, as the drills' file keeps them.
const std::vector<biljart::Tip>& oefenTips();

// The grid, outermost first: tip (oefenTips), object ball (red, then yellow), speed setting
// 0.24 to 0.99 in steps of 0.05 (16), aim position 11 to 81 in steps of 5 (15).
const std::vector<biljart::Slag>& oefenProeven();

// On the real table the cross-table and the reverse families score only near the panel's limits
// (the hardest stroke, the thinnest aim, the most side), so for them the search plays these
// trials too: tips as oefenTips with a ring at 1.32 tips (the cue-ball picture's edge), object
// ball, speed setting 0.24 to 1.02 in steps of 0.03 (27), aim position 6 to 87 in steps of 3
// (28). The other families, and the standard table, keep oefenProeven alone.
const std::vector<biljart::Slag>& bredeProeven();
bool zoektBreed(const std::string& familie, biljart::TafelSoort soort);

struct OefenSlag {
    std::string familie;
    biljart::Slag slag;
    biljart::Marge marge;  // over the options' copies
};

// For each family with a route (familiesMetRoute, in its order) that some trial of the grid
// follows from the balls where `stand` has them on that kind of table, scoring a point: the
// trial whose perturbed copies (in that table's units of the options) score a point most often,
// the earlier trial among equals. Throws std::invalid_argument for options that
// biljart::controleer rejects.
std::vector<OefenSlag> zoekOefenSlagen(const biljart::Stand& stand,
                                       const biljart::MargeOpties& opties = {},
                                       biljart::TafelSoort soort = biljart::TafelSoort::standaard);

// The track of `slag` played from the balls of `stand` on that kind of table: what the route of
// a drill is read from.
biljart::Spoor spoorVan(biljart::TafelSoort soort, const biljart::Stand& stand,
                        const biljart::Slag& slag);

}  // namespace training
