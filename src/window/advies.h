#pragma once

#include <array>
#include <functional>

#include "advies_staat.h"
#include "beelden.h"
#include "canvas/window.h"
#include "paar.h"
#include "richt_paneel.h"
#include "richten.h"
#include "schot.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "zoekslot.h"

// The advice buttons and the demo. The searches run inside the handlers and hold the window
// until they return; none of them starts while a shot is animated, because a search takes
// the balls where they stand and would stop the running shot.
class Adviesknoppen {
public:
    Adviesknoppen(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel, canvas::Window& venster,
                  const Beelden& beelden, Richtbediening& richten, Schotbediening& schot,
                  AdviesStaat& staat, Zoeken& zoeken);

    // The panel-wide press: with a tip map shown it plays the tip under a dot.
    void ingedrukt(const Paar& e);
    void effect_knop(const Paar& e);
    void hint_knop(const Paar& e);
    void hint_knop2(const Paar& e);
    // The demo on or off; nothing while the model's hand work is off.
    void demo_knop(const Paar& e);
    void zetDemo(bool aan);
    void demoronde();
    // The panel set to `slag` as Hint shows a found stroke: its object ball, aim, speed and the
    // target dot on its tip. Answers the panel point whose press plays it.
    Paar toonSlag(const biljart::Slag& slag);

    // The demo: on, which phase comes next, its timer, and a phase waiting for a shot's end.
    bool start = false, odd = false;
    canvas::TimerId demoTimer = 0;
    bool demoWachtOpSchot = false;
    // The dot of a tip on the tip map when the map comes with margins (robust advice).
    std::function<canvas::ShapeStyle(int code, double marge)> margeStip;

private:
    void tekenTipKaart();

    spel::Spel& spel_;
    TafelZicht& tafel_;
    RichtPaneel& paneel_;
    canvas::Window& venster_;
    const Beelden& beelden_;
    Richtbediening& richten_;
    Schotbediening& schot_;
    AdviesStaat& staat_;
    Zoeken& zoeken_;
    // Who presses the Hint button: the player, or the demo for him.
    spel::Bron hintDrukker_ = spel::Bron::speler;
};
