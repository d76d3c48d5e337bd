#pragma once

#include <optional>
#include <vector>

#include "advies_staat.h"
#include "canvas/window.h"
#include "paar.h"
#include "richt_paneel.h"
#include "richten.h"
#include "scherm_maten.h"
#include "signaal.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "zoekslot.h"

// Playing a shot from the window: the tip press on the cue-ball picture, the drag shot from the
// cue ball, the panel lock while the balls roll, the 20 ms animation and the end of the shot.
// While a shot is animated nothing may start another shot or move a ball under it, so one timer
// chain plays each shot at its normal pace and ends it once.
class Schotbediening {
public:
    Schotbediening(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel,
                   canvas::Window& venster, Richtbediening& richten, AdviesStaat& advies,
                   const Zoeken& zoeken)
        : spel_(spel),
          tafel_(tafel),
          paneel_(paneel),
          venster_(venster),
          richten_(richten),
          advies_(advies),
          zoeken_(zoeken) {}

    void mikken(const Paar& e) { speelOpPunt(e, spel::Bron::speler); }
    // The tip press at `e`, made by `bron` (the player, or the demo through the Hint). The
    // player's tip stays set for his drag shots (spel::Sleep::tip).
    void speelOpPunt(const Paar& e, spel::Bron bron);
    void losbander(const Paar& e);
    void loslaten(const Paar& e);
    void blokkeerboventafel();
    void deblokkeerboventafel();
    void animatie();
    // Finishes the shot being animated at once (the space bar): its remaining steps played
    // silently, the same steps as the animation would play, so it ends where it would have, bit
    // for bit, with the same counts; false when no shot is being animated.
    bool maakAf();
    // The balls drawn anew where they rest and the simulation's counters scored.
    void update_tafel();
    // Plays that launched shot again, `tikMs` between the ticks; false when the window cannot
    // now (a shot running, a search, a button held).
    bool speelOpnieuw(const spel::Lancering& lancering, double tikMs);

    // The stroke that a left press at `e` on the panel would play now, if any: a press on the
    // cue-ball picture, or on a dot of the tip map (or the Hint's target dot), within its click
    // circle. The tip is the offset from the cue-ball picture's centre.
    std::optional<biljart::Slag> slagBijDruk(const Paar& e) const;
    // The stroke that Hint's second press would play now, if it is waiting for one.
    std::optional<biljart::Slag> hintSlag() const;

    // The panel's handlers that the lock detaches while a shot runs, and the table's wheel.
    struct Koppeling {
        canvas::Handle item;
        canvas::ItemInput input;
        canvas::Handler handler;
    };
    std::vector<Koppeling> vergrendelbaar;
    canvas::Handler wiel;

    // The drag from the cue ball: the distances are measured once per drag; it has moved since
    // its press.
    bool eenmaal = true;
    bool sleepBewogen = false;
    // The shot being animated: more steps to come, and the time between ticks.
    bool animeer = false;
    double animatieTik = scherm::kAnimatieMs;
    // A shot's end has been handled: drawn, counted, the panel free again.
    spel::Signaal<> afgehandeld;

    void koppelGeblokkeerd(bool aan);

private:
    void speelAf();

    canvas::TimerId tik_ = 0;  // the animation's next tick

    spel::Spel& spel_;
    TafelZicht& tafel_;
    RichtPaneel& paneel_;
    canvas::Window& venster_;
    Richtbediening& richten_;
    AdviesStaat& advies_;
    const Zoeken& zoeken_;
};
