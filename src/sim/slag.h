#pragma once

#include "ballen.h"
#include "constanten.h"
#include "rekenen.h"

// A stroke as the player sets it up, and the one way it is launched on a simulation.
namespace biljart {

// Where the cue tip strikes: the offset from the centre of the cue-ball picture on the panel,
// panel px, x to the right and y downwards.
struct Tip {
    double x = 0;
    double y = 0;
    friend bool operator==(const Tip&, const Tip&) = default;
};

// A stroke: the object ball aimed at (red or yellow), the aim position on the slider, the speed
// setting (a fraction of kMaxSnelheid) and the tip.
struct Slag {
    Bal doel = Bal::rood;
    double richtpunt = kVolRaak;
    double vaart = 1;
    Tip tip{};
    friend bool operator==(const Slag&, const Slag&) = default;
};

// A drag shot: straight from the cue ball towards `eind` at speed setting `vaart`. The standard
// table strikes it without spin; the real table strikes it with `tip`.
struct Sleepschot {
    Punt eind{};
    double vaart = 1;
    Tip tip{};
    friend bool operator==(const Sleepschot&, const Sleepschot&) = default;
};

constexpr bool opRood(Bal doel) { return doel == Bal::rood; }
// The object ball of the target flag: red (true) or yellow.
constexpr Bal doelVan(bool opRood) { return opRood ? Bal::rood : Bal::geel; }

// Aims with plek and launches with startpositie.
void lanceer(Rekenen& rek, const Slag& slag);

// Launches with losbandstartpositie. It does not aim: the first path still ends on the ghost
// point of the last aim, as the drag shot always has.
void lanceer(Rekenen& rek, const Sleepschot& schot);

}  // namespace biljart
