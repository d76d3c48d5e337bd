#pragma once

#include "constanten.h"
#include "rekenen.h"
#include "slag.h"
#include "uitspelen.h"

// Standard positions for the simulation tests.
namespace testpos {

// yellow x, y, white x, y, red x, y
inline constexpr Rekenen::Startvector kStart = biljart::kStartPositie;

// Positions that make the searches decisive: the shot finder's first trial scores a
// three-cushion point; no trial scores at all; trials score caroms only; a carom comes before
// the first point.
inline constexpr Rekenen::Startvector kFirstTrialScores = {411, 137, 378, 287, 172, 347};
inline constexpr Rekenen::Startvector kNothingScores = {417, 309, 388, 352, 546, 81};
inline constexpr Rekenen::Startvector kOnlyCaroms = {200, 152, 703, 196, 254, 134};
inline constexpr Rekenen::Startvector kCaromThenPoint = {276, 274, 549, 314, 616, 75};

inline Rekenen startPosition() { return Rekenen(kStart); }

// A stroke as these tests write it: aim position, at red (or yellow), speed, tip x, tip y.
constexpr biljart::Slag slag(double richt, bool rood, double vaart, double tipX, double tipY) {
    return {biljart::doelVan(rood), richt, vaart, {tipX, tipY}};
}

// White, red and yellow placed at the given centres, all at rest, counters clear.
inline Rekenen placed(double wx, double wy, double rx, double ry, double gx, double gy) {
    return Rekenen({gx, gy, wx, wy, rx, ry});
}

// White ball moving with the given velocity and roll velocity, red and yellow far away
// in the corners at rest.
inline Rekenen whiteMoving(double x, double y, double vx, double vy, double vrx, double vry) {
    Rekenen rek = placed(x, y, 700, 60, 700, 360);
    rek.wvx = vx;
    rek.wvy = vy;
    rek.wvrx = vrx;
    rek.wvry = vry;
    return rek;
}

// Steps a launched shot to rest; returns the number of steps.
inline int playToRest(Rekenen& rek) { return static_cast<int>(biljart::speelUit(rek)); }

}  // namespace testpos
