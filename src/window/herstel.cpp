// Undo of the last shot and reset to the start position.
#include "biljart_scherm.h"

void BiljartScherm::H_knop(const Paar&) {
    const double richtpunt = spel.terug();
    kiesDoel(spel.richten.doel);
    reken(richtpunt);
    // The redraw below counts one turn; taking one off first leaves every count as it was.
    spel.telling.beurten -= 1;
    update_tafel();
}

void BiljartScherm::reset_knop(const Paar&) {
    paneel.tekenSnelheid(scherm::kSnelheidStart);
    spel.richten.vaart = 1;
    aanwijzen({47, 27});
    // The redraw of a reset has always drawn the turn counter once before the counts start
    // again; its item is made as it always was.
    tellers.vervang(spel::Telling::Teller::beurten);
    spel.reset();
    kiesDoel(spel.richten.doel);
    reken(biljart::kVolRaak);
    tafel.tekenBallen(spel.stand());
}
