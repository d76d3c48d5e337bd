#pragma once

#include <array>
#include <string>
#include <vector>

#include "spoor.h"
#include "verloop.h"

// A played shot as players write it down: its pattern ("rood · L · K · L · geel") and where the
// cue ball took its cushions, in diamonds.
namespace biljart {

// A cushion of the cue ball: the rail, the reading on it to a quarter diamond, the step.
struct BandLezing {
    Kussen kussen;
    double diamant;
    long stap;
};

// The cue ball's cushions up to and in the step it met its second object ball (all of them when
// it never did), read where the ball met the cushion.
std::vector<BandLezing> bandLezingen(const Spoor& spoor);

// The first contact, a ball or "band", then every cushion as L (long) or K (short), and each
// object ball where the cue ball first meets it, up to the second: "band · L · rood · K · L ·
// geel", in English "cushion · L · red · S · L · yellow" (the language set, taal.h). A shot that
// touches nothing has an empty pattern. A ball and a cushion in one step are read cushion first.
// The track is the simulation's (white the cue ball); `kleuren` names the colour of each of its
// balls, in the balls' order, where the game gives another ball the cue.
std::string patroon(const Spoor& spoor, const std::array<Bal, 3>& kleuren = kBallen);

// The Dutch name the pattern uses for a ball (taal::_ translates it).
const char* naamNederlands(Bal b);

}  // namespace biljart
