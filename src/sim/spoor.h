#pragma once

#include <vector>

#include "rekenen.h"
#include "uitspelen.h"

// The track of a shot: where the three balls went, where two balls met and where the cue ball
// took its cushions, as the shot's course noted them. Recorded on a silent copy, so the game
// can show a shot's paths before or while it plays it, and the tool can draw them.
namespace biljart {

// Two balls met in step `stap` (1 is the first step); (x, y) is the point where they touched,
// halfway between their centres after that step. A ball pushed along without a contact of the
// two counts as touched at its first push, and is marked there.
struct BalContact {
    long stap;
    Bal a;
    Bal b;
    double x;
    double y;
};

// The cue ball took a cushion in step `stap`; (x, y) is its centre after that step, `kussen`
// the cushion (in a corner two follow each other at almost the same centre).
struct BandContact {
    long stap;
    double x;
    double y;
    Kussen kussen = Kussen::Links;
};

struct Spoor {
    Stand begin;                 // the positions at the launch
    std::vector<Stand> standen;  // after every step; the last one is at rest
    std::vector<BalContact> balContacten;
    std::vector<BandContact> banden;  // the cue ball's, in order
    // The step in which the cue ball first met its second object ball (it has then touched
    // both), or 0 when it never did. Its cushions up to and in that step are the ones that
    // decide a three-cushion point.
    long tweedeBalStap = 0;
    bool carambole = false;
    bool driebander = false;

    // How many of the cue ball's cushions count towards the point: those up to its second
    // object ball, or all of them when it never got there.
    int geteldeBanden() const;
};

// Plays the shot that `gelanceerd` has just been launched with to rest, on a silent copy, and
// records its track. `gelanceerd` itself is not changed, so the copy
// plays exactly the shot the object would play.
Spoor neemSpoorOp(const Rekenen& gelanceerd);

}  // namespace biljart
