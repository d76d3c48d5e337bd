#include "voorbeeld.h"

Voorbeeld::Voorbeeld(BiljartScherm& scherm)
    : tekening(scherm.tafel_canvas, kVoorbeeldSpoor), scherm_(scherm) {
    scherm.boventafel_canvas.attach(canvas::CanvasInput::Motion, [this](const canvas::Event& e) {
        muisOpPaneel = Paar{e.x, e.y};
    });
    scherm.boventafel_canvas.attach(canvas::CanvasInput::Leave,
                                    [this](const canvas::Event&) { muisOpPaneel.reset(); });
    scherm.naElkeGebeurtenis.luister([this] { bijwerken(); });
    scherm.voegToetsToe(
        {{"p", nullptr}, "P", "voorbeeld onder de muis aan/uit", [this](const canvas::KeyEvent&) {
             aan = !aan;
             bijwerken();
         }});
}

std::optional<biljart::Slag> Voorbeeld::slag() const {
    const BiljartScherm& s = scherm_;
    if (!aan || s.spel.rolt() || s.zoekt() || s.overlayOpen() || s.anyButtonHeld()) {
        return std::nullopt;
    }
    if (muisOpPaneel) {
        if (auto slag = s.slagBijDruk(*muisOpPaneel)) return slag;
    }
    return s.hintSlag();
}

void Voorbeeld::bijwerken() {
    // A press ends hovering; the next motion starts it again.
    if (scherm_.anyButtonHeld()) muisOpPaneel.reset();
    const std::optional<biljart::Slag> s = slag();
    if (!s) {
        tekening.wis();
        getoond_.reset();
        return;
    }
    const Getoond nu{scherm_.spel.stand(), *s};
    if (getoond_ == nu) return;
    const Rekenen kopie = scherm_.spel.gelanceerd(*s);
    auto spoor = std::make_shared<const biljart::Spoor>(scherm_.spel.spoorVan(kopie));
    const long stappen = static_cast<long>(spoor->standen.size());
    tekening.toon(std::move(spoor), stappen, scherm_.tafel.laken);
    getoond_ = nu;
}
