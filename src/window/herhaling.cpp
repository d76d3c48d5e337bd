#include "herhaling.h"

#include "taal.h"

using taal::N_;

Herhaling::Herhaling(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.spel.begonnen.luister([this](const spel::Lancering& b) {
        if (b.bron == spel::Bron::herhaling) return;
        laatste = b;
    });
    scherm.toetsen.voegToe({{"r", nullptr},
                            "R",
                            N_("herhaal (Shift+R: half tempo)"),
                            [this](const canvas::KeyEvent& k) { herhaal(k.shift); }});
}

void Herhaling::herhaal(bool halfTempo) {
    if (!laatste) return;
    scherm_.schot.speelOpnieuw(*laatste, halfTempo ? scherm::kHalfTempoMs : scherm::kAnimatieMs);
}
