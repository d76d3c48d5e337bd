#include "herstel.h"

#include "scherm_maten.h"

void Herstelknoppen::H_knop(const Paar&) {
    // The model refuses while a shot runs or the hand work is off; it scores the undo itself.
    const std::optional<double> richtpunt = spel_.terug();
    if (!richtpunt) return;
    richten_.kiesDoel(spel_.richten().doel);
    richten_.reken(*richtpunt);
    tafel_.tekenBallen(spel_.stand());
}

void Herstelknoppen::reset_knop(const Paar&) {
    if (!spel_.handwerk()) return;
    paneelNaarStart();
    // The redraw of a reset has always drawn the turn counter once before the counts start
    // again; its item is made as it always was.
    tellers_.vervang(spel::Telling::Teller::beurten);
    spel_.reset();
    tafelNaarStart();
}

void Herstelknoppen::toonStart() {
    paneelNaarStart();
    tafelNaarStart();
}

void Herstelknoppen::paneelNaarStart() {
    paneel_.tekenSnelheid(scherm::kSnelheidStart);
    spel_.zetVaart(1);
    richten_.aanwijzen({47, 27});
}

void Herstelknoppen::tafelNaarStart() {
    richten_.kiesDoel(spel_.richten().doel);
    richten_.reken(biljart::kVolRaak);
    tafel_.tekenBallen(spel_.stand());
}
