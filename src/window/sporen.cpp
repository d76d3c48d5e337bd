#include "sporen.h"

#include "taal.h"

using taal::N_;

Sporen::Sporen(BiljartScherm& scherm)
    : tekening(scherm.tafel_canvas, kSchotSpoor),
      vervaagd(scherm.tafel_canvas, kVervaagdSpoor),
      scherm_(scherm) {
    spel::Spel& spel = scherm.spel;
    spel.begonnen.luister([this](const spel::Lancering& b) {
        spoor = b.spoor;
        stap = 0;
        geldig = true;
        vervaagd.wis();
        if (aan) tekening.toon(spoor, 0, scherm_.tafel.laken);
    });
    spel.gestapt.luister([this](const spel::StapGezet& s) {
        stap = s.stap;
        tekening.groei(stap);
    });
    // A replay puts the balls back where they stood before it: its track stays while it begins
    // there (the shot was undone) or ends there (it was not).
    spel.klaar.luister([this, &spel](const spel::SchotKlaar& k) {
        if (k.bron != spel::Bron::herhaling || !spoor) return;
        const biljart::Stand nu = spel.stand();
        if (nu != spoor->begin && nu != spoor->standen.back()) {
            geldig = false;
            tekening.wis();
        }
    });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst&) {
        geldig = false;
        tekening.wis();
        vervaagd.wis();
    });
    scherm.toetsen.voegToe(
        {{"t", nullptr}, "T", N_("sporen aan/uit"), [this](const canvas::KeyEvent&) { toets(); }});
}

void Sporen::toonVervaagd(const biljart::Stand& gelegd) {
    vervaagd.wis();
    if (aan && spoor && spoor->begin == gelegd) vervaagd.toon(spoor, stap, scherm_.tafel.laken);
}

void Sporen::toets() {
    aan = !aan;
    vervaagd.wis();
    if (aan && spoor && geldig) {
        tekening.toon(spoor, stap, scherm_.tafel.laken);
    } else {
        tekening.wis();
    }
}
