#include "diamant_weergave.h"

#include <array>

#include "diamanten.h"
#include "stootmaat.h"
#include "taal.h"
#include "vrije_plek.h"

using taal::N_;

namespace {

constexpr double kDiamantStraal = 2.5;  // px, a diamond on the frame
// Mother-of-pearl on the dark frame.
const canvas::Colour kDiamantKleur{232, 226, 208};
constexpr double kLezingBoven = 16;  // px, a ball's reading above its centre
const canvas::Colour kLezingKleur{255, 236, 150};

}  // namespace

DiamantWeergave::DiamantWeergave(BiljartScherm& scherm, training::Sessie& sessie,
                                 SpoorTekening& sporen)
    : regel(scherm), scherm_(scherm), sessie_(sessie), sporen_(sporen) {
    spel::Spel& spel = scherm.spel;
    spel.begonnen.luister([this, &spel](const spel::Lancering& b) {
        if (!aan) {
            gespeeld_.reset();
            return;
        }
        // The stroke as the player set it on the panel; where the realistic stroke strayed it,
        // the tracks and the pattern show where it went, and training's rail says by how much.
        gespeeld_ = Gespeeld{opzet(), biljart::stootTekst(spel.maat(b.bedoeld))};
        patroon_.clear();
        bijwerken();
    });
    // The pattern of a shot launched while D was on, from the model's record of it.
    spel.klaar.luister([this](const spel::SchotKlaar& k) {
        patroon_ = gespeeld_ ? k.patroon : "";
        bijwerken();
    });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst&) {
        gespeeld_.reset();
        patroon_.clear();
        bijwerken();
    });
    // The line follows the aim and the ball struck, the pointer on the cue-ball picture, and
    // the rows the margins and a drill leave it.
    spel.gericht.luister([this](const spel::Richten&) { bijwerken(); });
    spel.stootbalGekozen.luister([this](biljart::Bal) { bijwerken(); });
    spel.robuustGewijzigd.luister([this](bool) { bijwerken(); });
    sessie.oefeningGewijzigd.luister([this] { bijwerken(); });
    scherm.muis.gewijzigd.luister([this] { bijwerken(); });
    scherm.toetsen.voegToe({{"d", nullptr},
                            "D",
                            N_("diamanten en stoot (Shift+D: ballen)"),
                            [this](const canvas::KeyEvent& k) { toets(k); }});
}

void DiamantWeergave::toets(const canvas::KeyEvent& k) {
    if (k.shift) {
        ballenLezen = !ballenLezen || !aan;
        aan = true;
    } else {
        aan = !aan;
        ballenLezen = ballenLezen && aan;
    }
    tekenDiamanten();
    sporen_.zetLezingen(aan);
    regel.toon(aan);
    gelezen_.reset();
    bijwerken();
}

void DiamantWeergave::tekenDiamanten() {
    canvas::Canvas& tafel = scherm_.tafel_canvas;
    for (canvas::Handle h : diamanten) tafel.remove(h);
    diamanten.clear();
    if (!aan) return;
    canvas::ShapeStyle stijl;
    stijl.fill = kDiamantKleur;
    stijl.outline = std::nullopt;
    constexpr double r = kDiamantStraal;
    for (const biljart::Punt& d : biljart::diamantStippen()) {
        diamanten.push_back(tafel.createOval({d.x - r, d.y - r, d.x + r, d.y + r}, stijl));
    }
}

DiamantWeergave::Opzet DiamantWeergave::opzet() const {
    const spel::Richten& r = scherm_.spel.richten();
    return {r.doel, r.richtpunt(), r.vaart};
}

std::string DiamantWeergave::stootNu() const {
    const spel::Spel& spel = scherm_.spel;
    if (gespeeld_ && (spel.rolt() || gespeeld_->opzet == opzet())) return gespeeld_->stoot;
    // The tip under the pointer, when it rests on the cue-ball picture; else the aim and speed.
    const std::optional<Paar>& muis = scherm_.muis.op();
    if (muis && !scherm_.anyButtonHeld()) {
        if (const auto slag = scherm_.schot.slagBijDruk(*muis)) {
            return biljart::stootTekst(spel.maat(*slag));
        }
    }
    const biljart::Slag slag = spel.slag({});
    const biljart::Stootmaat maat = spel.maat(slag);
    return biljart::raakTekst(maat.raak) + " · " + biljart::krachtTekst(maat.kracht);
}

void DiamantWeergave::tekenBalLezingen() {
    canvas::Canvas& tafel = scherm_.tafel_canvas;
    const bool tonen = aan && ballenLezen && !scherm_.spel.rolt();
    const biljart::Stand stand = scherm_.spel.stand();
    if (tonen && gelezen_ == stand) return;
    for (canvas::Handle h : balLezingen) tafel.remove(h);
    balLezingen.clear();
    gelezen_.reset();
    if (!tonen) return;
    canvas::TextStyle stijl{
        {"Sans", 7, canvas::Weight::Bold}, kLezingKleur, canvas::Anchor::Centre};
    // Above its ball, or below it, or further out, where two balls lie close.
    std::vector<canvas::Box> bezet;
    for (biljart::Bal b : biljart::kBallen) {
        const biljart::Punt p = biljart::punt(stand, b);
        const biljart::Diamanten d = biljart::inDiamanten(p);
        const std::string tekst = biljart::kwartTekst(d.x) + " · " + biljart::kwartTekst(d.y);
        const std::array<canvas::Text, 4> plekken{{{p.x, p.y - kLezingBoven, tekst, stijl},
                                                   {p.x, p.y + kLezingBoven, tekst, stijl},
                                                   {p.x, p.y - 2 * kLezingBoven, tekst, stijl},
                                                   {p.x, p.y + 2 * kLezingBoven, tekst, stijl}}};
        const canvas::Text t = vrijeplek::kies(plekken, bezet);
        balLezingen.push_back(tafel.createText(t.x, t.y, t.text, t.style));
    }
    gelezen_ = stand;
}

void DiamantWeergave::bijwerken() {
    tekenBalLezingen();
    if (!aan) return;
    regel.zet(
        stootNu(), patroon_,
        {.marge = scherm_.spel.robuust().has_value(), .oefening = sessie_.actief().has_value()});
}
