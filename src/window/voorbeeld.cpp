#include "voorbeeld.h"

#include "taal.h"

using taal::N_;

Voorbeeld::Voorbeeld(BiljartScherm& scherm)
    : tekening(scherm.tafel_canvas, kVoorbeeldSpoor), scherm_(scherm) {
    scherm.naElkeGebeurtenis.luister([this] { bijwerken(); });
    scherm.toetsen.voegToe({{"p", nullptr},
                            "P",
                            N_("voorbeeld onder de muis aan/uit"),
                            [this](const canvas::KeyEvent&) {
                                aan = !aan;
                                bijwerken();
                            }});
}

std::optional<biljart::Slag> Voorbeeld::slag() const {
    const BiljartScherm& s = scherm_;
    if (!aan || s.spel.rolt() || s.zoeken.zoekend > 0 || s.toetsen.overlayOpen() ||
        s.anyButtonHeld()) {
        return std::nullopt;
    }
    if (const std::optional<Paar>& muis = s.muis.op()) {
        if (auto slag = s.schot.slagBijDruk(*muis)) return slag;
    }
    return s.schot.hintSlag();
}

void Voorbeeld::bijwerken() {
    const std::optional<biljart::Slag> s = slag();
    if (!s) {
        tekening.wis();
        getoond_.reset();
        return;
    }
    const Getoond nu{scherm_.spel.stand(), *s};
    if (getoond_ == nu) return;
    auto spoor = std::make_shared<const biljart::Spoor>(scherm_.spel.voorspel(*s));
    const long stappen = static_cast<long>(spoor->standen.size());
    tekening.toon(std::move(spoor), stappen, scherm_.tafel.laken);
    getoond_ = nu;
}
