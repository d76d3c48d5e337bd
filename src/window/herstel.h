#pragma once

#include "handwerk.h"
#include "paar.h"
#include "richt_paneel.h"
#include "richten.h"
#include "schot.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "teller_zicht.h"

// Undo of the last shot (H) and reset to the start position; neither while the hand work is off.
class Herstelknoppen {
public:
    Herstelknoppen(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel, TellerZicht& tellers,
                   Richtbediening& richten, Schotbediening& schot, const Handwerk& handwerk)
        : spel_(spel),
          tafel_(tafel),
          paneel_(paneel),
          tellers_(tellers),
          richten_(richten),
          schot_(schot),
          handwerk_(handwerk) {}

    void H_knop(const Paar& e);
    void reset_knop(const Paar& e);

private:
    spel::Spel& spel_;
    TafelZicht& tafel_;
    RichtPaneel& paneel_;
    TellerZicht& tellers_;
    Richtbediening& richten_;
    Schotbediening& schot_;
    const Handwerk& handwerk_;
};
