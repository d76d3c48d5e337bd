// The preview: with P on and no shot rolling, the table shows the track of the shot that a
// press would play now: at the tip point under the pointer on the cue-ball picture, or else at
// the Hint's found tip after its first press. It is played silently on a copy of the
// simulation, launched exactly as mikken launches, so the press then plays the same shot.
// Worked out anew after any event or timer that changed what it depends on.
#include "biljart_scherm.h"

bool BiljartScherm::drukSpeelt(const Paar& e) const {
    if (!inKlikCirkel(e)) return false;
    // Through the cue-ball picture's own press handler, or through the panel's, which plays
    // the tip points that the tip map's dots (or the Hint's target dot) cover.
    return boventafel_canvas.topmostAt(e.x, e.y) == halfwit || effectindeweg > 0;
}

std::optional<Paar> BiljartScherm::voorbeeldTip() const {
    if (!voorbeeldAan || geblokkeerd || zoekend > 0 || hulpOpen || anyButtonHeld()) {
        return std::nullopt;
    }
    if (muisOpPaneel && drukSpeelt(*muisOpPaneel)) return muisOpPaneel;
    if (hint12 && inKlikCirkel(ac)) return ac;
    return std::nullopt;
}

void BiljartScherm::voorbeeldBijwerken() {
    // A press ends hovering; the next motion starts it again.
    if (anyButtonHeld()) muisOpPaneel.reset();
    const std::optional<Paar> tip = voorbeeldTip();
    if (!tip) {
        voorbeeld.wis();
        voorbeeldVan.reset();
        return;
    }
    const Paar c = middenHalfwit();
    const VoorbeeldSchot schot{biljart::standVan(rek), p(),         gele_bal, vaart,
                               tip->x - c.x,           tip->y - c.y};
    if (voorbeeldVan == schot) return;
    Rekenen kopie = rek;
    kopie.plek(schot.richtpunt, schot.geleBal);
    kopie.startpositie(schot.vaart, schot.tipX, schot.tipY);
    auto spoor = std::make_shared<const biljart::Spoor>(biljart::neemSpoorOp(kopie));
    const long stappen = static_cast<long>(spoor->standen.size());
    voorbeeld.toon(std::move(spoor), stappen, laken);
    voorbeeldVan = schot;
}

void BiljartScherm::voorbeeldToets(const canvas::KeyEvent&) {
    voorbeeldAan = !voorbeeldAan;
    voorbeeldBijwerken();
}
