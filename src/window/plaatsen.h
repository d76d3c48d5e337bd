#pragma once

#include "paar.h"
#include "richten.h"
#include "spel.h"
#include "tafel_zicht.h"

// The table view's handlers: placing balls with the right button, and choosing the object ball
// by clicking it.
class Balplaatsing {
public:
    Balplaatsing(spel::Spel& spel, TafelZicht& tafel, Richtbediening& richten)
        : spel_(spel), tafel_(tafel), richten_(richten) {}

    void verplaatswit(const Paar& e) { verplaats(biljart::Bal::wit, e); }
    void verplaatsgeel(const Paar& e) { verplaats(biljart::Bal::geel, e); }
    void verplaatsrood(const Paar& e) { verplaats(biljart::Bal::rood, e); }
    void geelwijs(const Paar& e);
    void roodwijs(const Paar& e);

private:
    // Places the ball at the pointer where the model lets it lie, and moves its pictures along.
    void verplaats(biljart::Bal bal, const Paar& e);

    spel::Spel& spel_;
    TafelZicht& tafel_;
    Richtbediening& richten_;
};
