#pragma once

#include "canvas/window.h"
#include "paar.h"
#include "richt_paneel.h"
#include "spel.h"
#include "tafel_zicht.h"

// The aim: the object ball, the thickness (the aim dot on the slider), the speed, and the ghost
// ball and aim line that show them on the table. The handlers keep the names the game has
// always given them.
class Richtbediening {
public:
    Richtbediening(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel,
                   canvas::Window& venster)
        : spel_(spel), tafel_(tafel), paneel_(paneel), venster_(venster) {}

    // The aim position: the aim dot's centre, as the model holds it.
    double p() const { return spel_.richten().richtpunt(); }
    // The ghost ball and aim line for `richtpunt`.
    void reken(double richtpunt);
    // `doel` the object ball, the balls' pictures on the panel and its ghost ball on the table.
    void kiesDoel(biljart::Bal doel);
    void aanwijs(const Paar& e);
    void aanwijzen(const Paar& e);
    void verschuiven(const Paar& e);
    void schuiven(const Paar& e);
    void pasBoventafelaan(const spel::Bereik& bereik);
    void mouse_wheel(const canvas::Event& e);

private:
    // The aim dot and everything that moves with it, model and pictures alike.
    void verschuifRicht(double ds);

    spel::Spel& spel_;
    TafelZicht& tafel_;
    RichtPaneel& paneel_;
    canvas::Window& venster_;
};
