#pragma once

#include "jobs.h"
#include "rekenen.h"
#include "slag.h"
#include "spoor.h"
#include "stootmaat.h"

// The player's units in the tool's answers, beside the simulation's numbers: the stroke as a
// ball fraction and side, the tip as a clock and tips and the speed on a scale of 1 to 10; a
// played shot's pattern and its cushions in diamonds.
namespace cli {

// {"fraction", "side", "tip_clock", "tips", "speed_scale"}. fraction: 1 a full ball, 0.5 a
// half ball, 0 the thinnest touch, below 0 a miss; side "left" or "right" (the half of the
// object ball the cue ball takes, seen from behind it) or "centre", fraction to a thousandth; both
// null for a drag line that reaches no object ball. tip_clock 1 to 12, 0 at the centre; tips to a
// quarter.
Json strokeJson(const biljart::Stootmaat& maat);

// The stroke of `slag` from the position `rek` holds (aimed on a copy).
Json strokeJson(const Rekenen& rek, const biljart::Slag& slag);
Json strokeJson(const biljart::Tafel& tafel, const biljart::Slag& slag);
biljart::Stootmaat aimedStroke(const biljart::Tafel& tafel, const biljart::Slag& slag);

// Adds "pattern" and "cushions" ({"rail", "diamond", "step"} of each cue-ball cushion up to its
// second object ball) of a played shot's track to `answer`. The pattern is always written in
// Dutch, as the game's history writes it, whatever the language: scripts read it.
void addPattern(Json& answer, const biljart::Spoor& track);

// The stroke, and a played shot's pattern, as a player says them, in the language set (the
// tool's --lang): {"stroke": "½ ball left · 2 o'clock, 1½ tips · speed 7", "pattern": "red ·
// S · L · L · S · yellow"}.
Json wordsJson(const biljart::Stootmaat& maat, const biljart::Spoor* track = nullptr);

// The English name of a rail: "left", "right", "top", "bottom".
const char* railName(biljart::Kussen k);

}  // namespace cli
