// Playing a shot from the window: the tip press on the cue-ball picture, the drag shot from the
// cue ball, the panel lock while the balls roll, the 20 ms animation and the end of the shot.
// While a shot is animated nothing may start another shot or move a ball under it, so one timer
// chain plays each shot at its normal pace and ends it once.
#include "biljart_scherm.h"

void BiljartScherm::vergeetHints() {
    hint12 = false;
    hint2 = false;
    paneel.wisDoel();
}

void BiljartScherm::wisTipKaartAlsGetoond() {
    if (effectindeweg > 0) {
        paneel.wisTipKaart();
        effectindeweg = 0;
    }
}

void BiljartScherm::mikken(const Paar& e) { speelOpPunt(e, spel::Bron::speler); }

void BiljartScherm::speelOpPunt(const Paar& e, spel::Bron bron) {
    if (spel.rolt()) return;
    vergeetHints();
    if (!paneel.inKlikCirkel(e)) return;
    wisTipKaartAlsGetoond();
    blokkeerboventafel();
    const double a = p();
    reken(a);
    tafel.wisSpookbal();
    const Paar c = paneel.middenHalfwit();
    spel.speel(spel.slag({e.x - c.x, e.y - c.y}), bron);
    speelAf(bron);
}

std::optional<biljart::Slag> BiljartScherm::slagBijDruk(const Paar& e) const {
    if (!paneel.inKlikCirkel(e)) return std::nullopt;
    // Through the cue-ball picture's own press handler, or through the panel's, which plays
    // the tip points that the tip map's dots (or the Hint's target dot) cover.
    if (boventafel_canvas.topmostAt(e.x, e.y) != paneel.halfwit && effectindeweg == 0) {
        return std::nullopt;
    }
    const Paar c = paneel.middenHalfwit();
    return spel.slag({e.x - c.x, e.y - c.y});
}

std::optional<biljart::Slag> BiljartScherm::hintSlag() const {
    if (!hint12 || !paneel.inKlikCirkel(ac)) return std::nullopt;
    const Paar c = paneel.middenHalfwit();
    return spel.slag({ac.x - c.x, ac.y - c.y});
}

void BiljartScherm::losbander(const Paar& e) {
    if (spel.rolt()) return;
    if (!tafel.rond.isOnwaar()) {
        if (eenmaal) {
            if (tafel.rond.handle() != 0) tafel_canvas.remove(tafel.rond.handle());
            spel.meetAfstanden();
            eenmaal = false;
        }
        tafel_canvas.remove(tafel.lijn);
    }
    const biljart::Punt stoot = spel.bal(spel.stootbal());
    tafel.lijn = tafel_canvas.createLine(stoot.x, stoot.y, e.x, e.y);
    pasBoventafelaan(spel.sleepNaar({e.x, e.y}));
    tafel.rond = RondVeld::waarde(true);
    sleepBewogen = true;
}

void BiljartScherm::loslaten(const Paar&) {
    // A press and release without a drag in between aims nowhere: nothing happens.
    if (spel.rolt() || !sleepBewogen) return;
    sleepBewogen = false;
    eenmaal = true;
    vergeetHints();
    blokkeerboventafel();
    tafel_canvas.remove(tafel.lijn);
    tafel.rond = RondVeld::waarde(false);
    spel.speelSleep(spel::Bron::speler);
    speelAf(spel::Bron::speler);
}

bool BiljartScherm::speelOpnieuw(const spel::Lancering& lancering, double tikMs) {
    // Never under a running shot or a search, nor in the middle of a drag or a placement.
    if (spel.rolt() || zoekend > 0 || anyButtonHeld()) return false;
    vergeetHints();
    wisTipKaartAlsGetoond();
    blokkeerboventafel();
    const biljart::Stand voor = spel.stand();
    spel.herhaal(lancering);
    tafel.tekenSpel(voor, spel.stand());
    tafel.wisSpookbal();
    animatieTik = tikMs;
    speelAf(spel::Bron::herhaling);
    return true;
}

void BiljartScherm::speelAf(spel::Bron) {
    animeer = true;
    animatie();
}

void BiljartScherm::koppelGeblokkeerd(bool aan) {
    for (const Koppeling& k : vergrendelbaar_) {
        if (aan) {
            boventafel_canvas.attach(k.item, k.input, k.handler);
        } else {
            boventafel_canvas.detach(k.item, k.input);
        }
    }
    if (aan) {
        tafel_canvas.attach(canvas::CanvasInput::Wheel, wiel_);
    } else {
        tafel_canvas.detach(canvas::CanvasInput::Wheel);
    }
}

void BiljartScherm::blokkeerboventafel() {
    boventafel_canvas.setBackground(canvas::Colour::red());
    koppelGeblokkeerd(false);
}

void BiljartScherm::deblokkeerboventafel() {
    boventafel_canvas.setBackground(canvas::Colour::blue());
    koppelGeblokkeerd(true);
}

void BiljartScherm::animatie() {
    if (animeer) {
        const biljart::Stand voor = spel.stand();
        animeer = spel.stap();
        tafel.tekenSpel(voor, spel.stand());
        refresh();
        after(static_cast<canvas::Millis>(animatieTik), [this] { animatie(); });
        return;
    }
    reken(p());
    tafel.tekenBallen(spel.stand());
    // The counters count the shot (not a replay) as they hear that it ended.
    spel.rondAf();
    animatieTik = scherm::kAnimatieMs;
    deblokkeerboventafel();
    schotAfgehandeld.meld();
}

void BiljartScherm::update_tafel() {
    tafel.tekenBallen(spel.stand());
    spel.telling.tel(spel.neemUitslag());
}
