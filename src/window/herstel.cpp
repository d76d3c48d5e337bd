// Undo of the last shot and reset to the start position.
#include "biljart_scherm.h"
#include "scherm_maten.h"

void BiljartScherm::H_knop(const Paar& e) {
    vergeetSporen();
    const auto [richtpunt, opRood] = rek.terugzetten();
    gele_bal = !opRood;
    aanwijs(e);
    reken(richtpunt);
    // The redraw below counts one turn; taking one off first leaves every count as it was.
    aantal_beurten = aantal_beurten - 1;
    update_tafel();
    koppelSleepschot();
}

void BiljartScherm::reset_knop(const Paar& e) {
    vergeetSporen();
    vergeetMarge();
    tekenSnelheid(scherm::kSnelheidStart);
    vaart = 1;
    aanwijzen({47, 27});
    const auto [richtpunt, opRood] = rek.starten(startpositie);
    gele_bal = !opRood;
    aanwijs(e);
    reken(richtpunt);
    update_tafel();
    // Only now: the redraw above has counted a turn that a reset does not keep.
    aantal_caramboles = 0;
    aantal_driebanders = 0;
    aantal_beurten = 0;
    tekenTellers();
    koppelSleepschot();
}
