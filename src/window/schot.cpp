// Playing a shot from the window: the tip click on the cue-ball picture, the drag shot from
// the white ball, the panel lock while the balls roll, the 20 ms animation and the scoring.
// While a shot is animated nothing may start another shot or move a ball under it, so one
// timer chain plays each shot at its normal pace and scores it once.
#include <string>

#include "biljart_scherm.h"
#include "scherm_maten.h"

void BiljartScherm::mikken(const Paar& e) {
    if (geblokkeerd) return;
    vergeetHints();
    if (!inKlikCirkel(e)) return;
    if (effectindeweg > 0) {
        wisTipKaart();
        effectindeweg = 0;
    }
    blokkeerboventafel();
    const double a = p();
    rek.history(a, gele_bal);
    animeer = true;
    reken(a);
    wisSpookbal();
    const Paar c = middenHalfwit();
    const double tipX = e.x - c.x, tipY = e.y - c.y;
    onthoudSchot({rek, a, gele_bal, vaart, tipX, tipY});
    rek.startpositie(vaart, tipX, tipY);
    schotGelanceerd();
    animatie();
}

void BiljartScherm::vergeetHints() {
    hint12 = false;
    hint2 = false;
    if (doel != 0) {
        boventafel_canvas.remove(doel);
        doel = 0;
    }
}

void BiljartScherm::losbander(const Paar& e) {
    if (geblokkeerd) return;
    if (!rond.isOnwaar()) {
        if (eenmaal) {
            if (rond.handle() != 0) tafel_canvas.remove(rond.handle());
            rek.wgwrafstand();
            eenmaal = false;
        }
        tafel_canvas.remove(lijn);
    }
    lijn = tafel_canvas.createLine(rek.wx, rek.wy, e.x, e.y);
    rek.eindpuntlijn(e.x, e.y);
    pasBoventafelaan(rek.binnenschootsbereik(e.x, e.y));
    rond = RondVeld::waarde(true);
    sleepBewogen = true;
}

void BiljartScherm::loslaten(const Paar&) {
    // A press and release without a drag in between aims nowhere: nothing happens.
    if (geblokkeerd || !sleepBewogen) return;
    sleepBewogen = false;
    eenmaal = true;
    vergeetHints();
    rek.history(0, gele_bal);
    vergeetMarge();  // a drag shot has no aim position or tip to stray from
    blokkeerboventafel();
    animeer = true;
    tafel_canvas.remove(lijn);
    rond = RondVeld::waarde(false);
    rek.losbandstartpositie(vaart);
    schotGelanceerd();
    animatie();
}

void BiljartScherm::blokkeerboventafel() {
    boventafel_canvas.setBackground(canvas::Colour::red());
    koppelGeblokkeerd(false);
    geblokkeerd = true;
}

void BiljartScherm::deblokkeerboventafel() {
    boventafel_canvas.setBackground(canvas::Colour::blue());
    koppelGeblokkeerd(true);
    geblokkeerd = false;
}

void BiljartScherm::animatie() {
    if (animeer) {
        const std::array<double, 6> voor{rek.wx, rek.wy, rek.gx, rek.gy, rek.rx, rek.ry};
        rek.stapEen();
        animeer = rek.stapTwee();
        tekenSpel(voor);
        volgSpoor();
        refresh();
        after(static_cast<canvas::Millis>(animatieTik), [this] { animatie(); });
        return;
    }
    reken(p());
    if (herhalingLoopt) {
        // A replay shows a shot again: the balls are redrawn, nothing is counted.
        herhalingLoopt = false;
        animatieTik = scherm::kAnimatieMs;
        tekenBallen();
        rek.beurt();
    } else {
        update_tafel();
    }
    deblokkeerboventafel();
    koppelSleepschot();
    if (demoWachtOpSchot) {
        demoWachtOpSchot = false;
        demoronde();
    }
}

void BiljartScherm::vervangTeller(canvas::Handle& tekst, const char* label, int aantal, double y) {
    boventafel_canvas.remove(tekst);
    canvas::TextStyle stijl;
    stijl.font.family = "Serif";
    stijl.font.size = 8;
    stijl.font.weight = canvas::Weight::Bold;
    stijl.colour = canvas::Colour::white();
    tekst = boventafel_canvas.createText(400, y, label + std::to_string(aantal), stijl);
}

void BiljartScherm::score() {
    if (rek.carambole()) {
        aantal_caramboles = aantal_caramboles + 1;
        vervangTeller(caramboles, scherm::kCaramboles, aantal_caramboles, 15);
    }
    if (rek.driebander) {
        aantal_driebanders = aantal_driebanders + 1;
        vervangTeller(driebanders, scherm::kDriebanders, aantal_driebanders, 37);
    }
    if (rek.beurt()) {
        aantal_beurten = aantal_beurten + 1;
        vervangTeller(beurten, scherm::kBeurten, aantal_beurten, 59);
    }
}
