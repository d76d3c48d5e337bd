#include "sporen.h"

Sporen::Sporen(BiljartScherm& scherm)
    : tekening(scherm.tafel_canvas, kSchotSpoor), scherm_(scherm) {
    spel::Spel& spel = scherm.spel;
    spel.begonnen.luister([this, &spel](const spel::Lancering& b) {
        spoor = std::make_shared<const biljart::Spoor>(spel.spoorVan(b.toestand));
        stap = 0;
        geldig = true;
        if (aan) tekening.toon(spoor, 0, scherm_.tafel.laken);
    });
    spel.gestapt.luister([this](const spel::StapGezet& s) {
        stap = s.stap;
        tekening.groei(stap);
    });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst&) {
        geldig = false;
        tekening.wis();
    });
    scherm.voegToetsToe(
        {{"t", nullptr}, "T", "sporen aan/uit", [this](const canvas::KeyEvent&) { toets(); }});
}

void Sporen::toets() {
    aan = !aan;
    if (aan && spoor && geldig) {
        tekening.toon(spoor, stap, scherm_.tafel.laken);
    } else {
        tekening.wis();
    }
}
