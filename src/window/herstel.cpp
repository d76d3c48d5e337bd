#include "herstel.h"

void Herstelknoppen::H_knop(const Paar&) {
    if (!handwerk_.aan) return;
    const double richtpunt = spel_.terug();
    richten_.kiesDoel(spel_.richten.doel);
    richten_.reken(richtpunt);
    // The redraw below counts one turn; taking one off first leaves every count as it was.
    spel_.telling.beurten -= 1;
    schot_.update_tafel();
}

void Herstelknoppen::reset_knop(const Paar&) {
    if (!handwerk_.aan) return;
    paneel_.tekenSnelheid(scherm::kSnelheidStart);
    spel_.richten.vaart = 1;
    richten_.aanwijzen({47, 27});
    // The redraw of a reset has always drawn the turn counter once before the counts start
    // again; its item is made as it always was.
    tellers_.vervang(spel::Telling::Teller::beurten);
    spel_.reset();
    richten_.kiesDoel(spel_.richten.doel);
    richten_.reken(biljart::kVolRaak);
    tafel_.tekenBallen(spel_.stand());
}
