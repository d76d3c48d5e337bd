#pragma once

#include <array>
#include <vector>

#include "ballen.h"
#include "beelden.h"
#include "canvas/canvas.h"
#include "rollen.h"

// The ghost circle field: the handle of the ghost circle, or false (no circle, no drag),
// or true (a drag from the cue ball is in progress).
class RondVeld {
public:
    static RondVeld cirkel(canvas::Handle h) { return RondVeld(Soort::Cirkel, h); }
    static RondVeld waarde(bool b) { return RondVeld(b ? Soort::Waar : Soort::Onwaar, 0); }

    bool isOnwaar() const { return soort_ == Soort::Onwaar; }
    bool isWaar() const { return soort_ == Soort::Waar; }
    // The circle's handle, or 0 when the field holds true or false.
    canvas::Handle handle() const { return soort_ == Soort::Cirkel ? handle_ : 0; }

private:
    enum class Soort { Cirkel, Onwaar, Waar };
    RondVeld(Soort s, canvas::Handle h) : soort_(s), handle_(h) {}
    Soort soort_;
    canvas::Handle handle_;
};

// The table view: the cloth with its spots, the balls with their shadows, the ghost ball and the
// aim line (or the drag line). It draws what it is given; the window hands it the model's
// positions and attaches the handlers.
class TafelZicht {
public:
    TafelZicht(canvas::Canvas& canvas, const Beelden& beelden);

    // The cloth and the five spots (the start places and two more), then the balls.
    void maak(const biljart::Stand& start);
    // The ball pictures and shadows made anew where `stand` has them.
    void tekenBallen(const biljart::Stand& stand);
    // The pictures moved from `voor` to `na`: shadows of white, yellow and red, then the balls.
    void tekenSpel(const biljart::Stand& voor, const biljart::Stand& na);
    // One ball and its shadow moved by (dx, dy).
    void verschuif(biljart::Bal bal, double dx, double dy);

    // The ghost circle in `box` and the aim line, in place of the ones shown.
    void toonSpookbal(const std::array<double, 4>& box, const std::array<double, 4>& lijn);
    void wisSpookbal();

    canvas::Handle bal(biljart::Bal b) const;

    // The handlers every new ball picture gets. A handler bound by role goes with the ball in
    // that role: `bal` names it as when white strikes (the simulation's field), and the roles
    // give the colour that has it now.
    struct Koppeling {
        biljart::Bal bal;
        canvas::ItemInput input;
        canvas::Handler handler;
        bool perRol = false;
    };
    std::vector<Koppeling> koppelingen;
    // The roles the role-bound handlers follow, the model's as last told; set before the balls
    // are redrawn.
    spel::Rollen rollen;
    // The left press on every new ghost circle and aim line.
    canvas::Handler spookDruk;

    // The balls' pictures and shadows drawn at this size: the real table's balls are smaller.
    double balSchaal = 1;

    canvas::Canvas& canvas;
    canvas::Handle laken = 0;  // the cloth picture: tracks lie just above it
    canvas::Handle witschaduw = 0, roodschaduw = 0, geelschaduw = 0;
    canvas::Handle wit = 0, geel = 0, rood = 0;
    RondVeld rond = RondVeld::waarde(false);
    canvas::Handle lijn = 0;

private:
    const Beelden& beelden_;
};
