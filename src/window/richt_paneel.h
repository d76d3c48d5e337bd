#pragma once

#include <array>
#include <functional>

#include "advisors/tipgrid.h"
#include "ballen.h"
#include "beelden.h"
#include "canvas/canvas.h"
#include "paar.h"

// The aim panel's pictures: the object ball's pictures (the small ball over the slider, the half
// ball beside the cue ball, the big ball to click), the cue-ball picture with its click circle,
// the aim dot and its circle on the slider, the speed bar with its marker, the buttons, the
// tip map's dots and the Hint's target dot. It draws what it is given; the window attaches the
// handlers.
class RichtPaneel {
public:
    RichtPaneel(canvas::Canvas& canvas, const Beelden& beelden);

    void maakKnoppen();
    void maakRichtpaneel();

    // The balls in their roles: the cue-ball close-up in the striker's colour, and the pictures
    // of `doel` as the object ball with the other object ball's icon to switch to it.
    void toonBallen(biljart::Bal stootbal, biljart::Bal doel);
    // The aim dot and its circle moved by ds, the two half balls apart or together.
    void verschuifRicht(double ds);
    // The speed marker with its left edge at `links`, or where a speed setting puts it.
    void tekenSnelheid(double links);
    void tekenSnelheidVoor(double vaart);

    Paar middenHalfwit() const;
    // Whether a press at `e` lies in the cue-ball picture's click circle.
    bool inKlikCirkel(const Paar& e) const;
    // The aim dot's box.
    std::vector<double> stip() const { return canvas.coords(puntje); }

    // The tip map's dots, each in its style (no dot for a tip that scores nothing).
    void tekenTipKaart(const std::array<int, biljart::kTipAantal>& codes,
                       const std::array<canvas::ShapeStyle, biljart::kTipAantal>& stijlen);
    void wisTipKaart();
    // The Hint's target dot at `ac`, or none.
    void tekenDoel(const Paar& ac);
    void wisDoel();

    canvas::Canvas& canvas;
    canvas::Handle knop_Demo = 0, knop_Reset = 0, knop_Hint = 0, knop_Hint2 = 0, knop_H = 0,
                   knop_Effect = 0;
    canvas::Handle halfrood = 0, halfwit = 0, roodvk = 0, puntbal = 0, canvas_bal = 0,
                   cirkeltje = 0, puntje = 0;
    std::array<canvas::Handle, biljart::kTipAantal> ba{};
    canvas::Handle doel = 0;

private:
    const Beelden& beelden_;
};
