#include "driebanden.h"

namespace training {

Cijfers telSchot(Cijfers c, bool driebander) {
    if (!c.inBeurt) ++c.beurten;
    if (driebander) {
        ++c.punten;
        ++c.serie;
        if (c.serie > c.hoogsteSerie) c.hoogsteSerie = c.serie;
        c.inBeurt = true;
    } else {
        c.serie = 0;
        c.inBeurt = false;
    }
    return c;
}

Driebanden::Driebanden(spel::Spel& spel) {
    spel.klaar.luister([this](const spel::SchotKlaar& k) {
        if (k.bron == spel::Bron::herhaling) return;
        if (k.bron != spel::Bron::speler || !aan) {
            // The undo now takes back this shot, which counted nothing.
            voorLaatste_.reset();
            return;
        }
        const Cijfers voor = cijfers_;
        zet(telSchot(cijfers_, k.uitslag.driebander));
        voorLaatste_ = voor;
    });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
        if (g.hoe == spel::Plaatsing::reset) {
            voorLaatste_.reset();
            zet({});
        } else if (g.hoe == spel::Plaatsing::terug && g.schotTerug && voorLaatste_) {
            const Cijfers voor = *voorLaatste_;
            voorLaatste_.reset();
            zet(voor);
        }
    });
}

void Driebanden::zet(const Cijfers& nieuw) {
    cijfers_ = nieuw;
    gewijzigd.meld(cijfers_);
}

}  // namespace training
