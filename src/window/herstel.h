#pragma once

#include "paar.h"
#include "richt_paneel.h"
#include "richten.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "teller_zicht.h"

// Undo of the last shot (H) and reset to the start position; neither while the model's hand work
// is off.
class Herstelknoppen {
public:
    Herstelknoppen(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel, TellerZicht& tellers,
                   Richtbediening& richten)
        : spel_(spel), tafel_(tafel), paneel_(paneel), tellers_(tellers), richten_(richten) {}

    void H_knop(const Paar& e);
    void reset_knop(const Paar& e);
    // The panel and the table as a reset leaves them, for a game the model has just put at the
    // start position (a match begins so).
    void toonStart();

private:
    spel::Spel& spel_;
    TafelZicht& tafel_;
    RichtPaneel& paneel_;
    TellerZicht& tellers_;
    Richtbediening& richten_;

    void paneelNaarStart();
    void tafelNaarStart();
};
