#pragma once

#include "handwerk.h"
#include "paar.h"
#include "richten.h"
#include "spel.h"
#include "tafel_zicht.h"

// The table view's handlers: placing balls with the right button, and choosing the object ball
// by clicking it.
class Balplaatsing {
public:
    Balplaatsing(spel::Spel& spel, TafelZicht& tafel, Richtbediening& richten,
                 const Handwerk& handwerk)
        : spel_(spel), tafel_(tafel), richten_(richten), handwerk_(handwerk) {}

    void verplaatswit(const Paar& e) { verplaats(biljart::Bal::wit, e); }
    void verplaatsgeel(const Paar& e) { verplaats(biljart::Bal::geel, e); }
    void verplaatsrood(const Paar& e) { verplaats(biljart::Bal::rood, e); }
    void geelwijs(const Paar& e);
    void roodwijs(const Paar& e);

private:
    // Places the ball at the pointer where it may lie, and moves its pictures along; nothing
    // while the hand work is off.
    void verplaats(biljart::Bal bal, const Paar& e);

    spel::Spel& spel_;
    TafelZicht& tafel_;
    Richtbediening& richten_;
    const Handwerk& handwerk_;
};
