#include "schot.h"

void Schotbediening::speelOpPunt(const Paar& e, spel::Bron bron) {
    if (spel_.rolt()) return;
    advies_.vergeetHints(paneel_);
    if (!paneel_.inKlikCirkel(e)) return;
    advies_.wisTipKaart(paneel_);
    blokkeerboventafel();
    richten_.reken(richten_.p());
    tafel_.wisSpookbal();
    const Paar c = paneel_.middenHalfwit();
    const biljart::Slag slag = spel_.slag({e.x - c.x, e.y - c.y});
    // The player's tip stays the panel's: the real table strikes his next drag shot with it.
    if (bron == spel::Bron::speler) spel_.sleep.tip = slag.tip;
    spel_.speel(slag, bron);
    speelAf();
}

std::optional<biljart::Slag> Schotbediening::slagBijDruk(const Paar& e) const {
    if (!paneel_.inKlikCirkel(e)) return std::nullopt;
    // Through the cue-ball picture's own press handler, or through the panel's, which plays
    // the tip points that the tip map's dots (or the Hint's target dot) cover.
    if (paneel_.canvas.topmostAt(e.x, e.y) != paneel_.halfwit && advies_.effectindeweg == 0) {
        return std::nullopt;
    }
    const Paar c = paneel_.middenHalfwit();
    return spel_.slag({e.x - c.x, e.y - c.y});
}

std::optional<biljart::Slag> Schotbediening::hintSlag() const {
    if (!advies_.hint12 || !paneel_.inKlikCirkel(advies_.ac)) return std::nullopt;
    const Paar c = paneel_.middenHalfwit();
    return spel_.slag({advies_.ac.x - c.x, advies_.ac.y - c.y});
}

void Schotbediening::losbander(const Paar& e) {
    if (spel_.rolt()) return;
    if (!tafel_.rond.isOnwaar()) {
        if (eenmaal) {
            if (tafel_.rond.handle() != 0) tafel_.canvas.remove(tafel_.rond.handle());
            spel_.meetAfstanden();
            eenmaal = false;
        }
        tafel_.canvas.remove(tafel_.lijn);
    }
    const biljart::Punt stoot = spel_.bal(spel_.stootbal());
    tafel_.lijn = tafel_.canvas.createLine(stoot.x, stoot.y, e.x, e.y);
    richten_.pasBoventafelaan(spel_.sleepNaar({e.x, e.y}));
    tafel_.rond = RondVeld::waarde(true);
    sleepBewogen = true;
}

void Schotbediening::loslaten(const Paar&) {
    // A press and release without a drag in between aims nowhere: nothing happens.
    if (spel_.rolt() || !sleepBewogen) return;
    sleepBewogen = false;
    eenmaal = true;
    advies_.vergeetHints(paneel_);
    blokkeerboventafel();
    tafel_.canvas.remove(tafel_.lijn);
    tafel_.rond = RondVeld::waarde(false);
    spel_.speelSleep(spel::Bron::speler);
    speelAf();
}

bool Schotbediening::speelOpnieuw(const spel::Lancering& lancering, double tikMs) {
    // Never under a running shot or a search, nor in the middle of a drag or a placement.
    if (spel_.rolt() || zoeken_.zoekend > 0 || venster_.anyButtonHeld()) return false;
    // A shot of the other table is not played here.
    if (!spel_.kanHerhalen(lancering)) return false;
    advies_.vergeetHints(paneel_);
    advies_.wisTipKaart(paneel_);
    blokkeerboventafel();
    const biljart::Stand voor = spel_.stand();
    spel_.herhaal(lancering);
    tafel_.tekenSpel(voor, spel_.stand());
    tafel_.wisSpookbal();
    animatieTik = tikMs;
    speelAf();
    return true;
}

void Schotbediening::speelAf() {
    animeer = true;
    animatie();
}

void Schotbediening::koppelGeblokkeerd(bool aan) {
    for (const Koppeling& k : vergrendelbaar) {
        if (aan) {
            paneel_.canvas.attach(k.item, k.input, k.handler);
        } else {
            paneel_.canvas.detach(k.item, k.input);
        }
    }
    if (aan) {
        tafel_.canvas.attach(canvas::CanvasInput::Wheel, wiel);
    } else {
        tafel_.canvas.detach(canvas::CanvasInput::Wheel);
    }
}

void Schotbediening::blokkeerboventafel() {
    paneel_.canvas.setBackground(canvas::Colour::red());
    koppelGeblokkeerd(false);
}

void Schotbediening::deblokkeerboventafel() {
    paneel_.canvas.setBackground(canvas::Colour::blue());
    koppelGeblokkeerd(true);
}

void Schotbediening::animatie() {
    if (animeer) {
        const biljart::Stand voor = spel_.stand();
        animeer = spel_.stap();
        tafel_.tekenSpel(voor, spel_.stand());
        venster_.refresh();
        tik_ = venster_.after(static_cast<canvas::Millis>(animatieTik), [this] {
            tik_ = 0;
            animatie();
        });
        return;
    }
    // The counters count the shot (not a replay) as they hear that it ended; after a replay the
    // balls are back where they stood before it.
    spel_.rondAf();
    richten_.reken(richten_.p());
    tafel_.tekenBallen(spel_.stand());
    animatieTik = scherm::kAnimatieMs;
    deblokkeerboventafel();
    afgehandeld.meld();
}

bool Schotbediening::maakAf() {
    if (!animeer || !spel_.rolt()) return false;
    venster_.cancel(tik_);
    tik_ = 0;
    const biljart::Stand voor = spel_.stand();
    // Unheard, and heard again after as before (the sound is off until the first Hint).
    const bool geluid = spel_.rek.geluid;
    spel_.zetGeluid(false);
    while (spel_.stap()) {
    }
    spel_.zetGeluid(geluid);
    animeer = false;
    tafel_.tekenSpel(voor, spel_.stand());
    animatie();
    return true;
}

void Schotbediening::update_tafel() {
    tafel_.tekenBallen(spel_.stand());
    spel_.scoor();
}
