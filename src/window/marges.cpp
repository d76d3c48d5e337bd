#include "marges.h"

#include <cmath>
#include <string>
#include <variant>

#include "niveau_naam.h"
#include "taal.h"

using taal::_;
using taal::N_;

namespace {

// The margin's texts, in the counters' font, centred in the panel right of the buttons.
constexpr double kTekstX = (scherm::kBreedte - scherm::kVrijLinks) / 2.0;  // px, on its canvas
constexpr double kMargeY = 15;        // px, the first counter's row
constexpr double kNiveauY = 37;       // px, the second counter's row
constexpr double kLettergrootte = 8;  // points

// The dots' shades, straight from margin 0 to margin 1: a point stays red however fragile, and a
// carom, black when fragile, keeps a black rim when forgiving, so the kind reads as in the plain
// map. The same scales as the tool's robust tip-map pictures, so a shade means one margin in both.
constexpr canvas::Colour kPuntBroos{90, 0, 0};  // three-cushion point, margin 0
constexpr canvas::Colour kPuntRuim{255, 70, 70};
constexpr canvas::Colour kCaromBroos{0, 0, 0};  // carom only, margin 0
constexpr canvas::Colour kCaromRuim{190, 190, 190};

// Club, beginner, strong, and round again: from the default to the player who needs it more.
biljart::Niveau volgend(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::club:
            return biljart::Niveau::beginner;
        case biljart::Niveau::beginner:
            return biljart::Niveau::sterk;
        case biljart::Niveau::sterk:
            break;
    }
    return biljart::Niveau::club;
}

canvas::ShapeStyle stip(int code, double marge) {
    canvas::ShapeStyle stijl;
    const canvas::Colour kleur = code == 2 ? canvas::mix(kPuntBroos, kPuntRuim, marge)
                                           : canvas::mix(kCaromBroos, kCaromRuim, marge);
    stijl.fill = kleur;
    stijl.outline = code == 2 ? kleur : canvas::Colour::black();
    return stijl;
}

}  // namespace

Marges::Marges(BiljartScherm& scherm)
    : vlak(scherm.addCanvas(scherm::kVrijLinks, 0, scherm::kBreedte - scherm::kVrijLinks,
                            scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    scherm.setShown(vlak, false);
    scherm.setTakesPointer(vlak, false);
    scherm.advies.margeStip = stip;
    spel::Spel& spel = scherm.spel;
    spel.begonnen.luister([this](const spel::Lancering& b) {
        if (b.bron == spel::Bron::herhaling) return;
        if (const auto* slag = std::get_if<biljart::Slag>(&b.bedoeld)) {
            onthoud({b.van, *slag}, b.marge);
        } else {
            vergeet();  // a drag shot has no aim position or tip to stray from
        }
    });
    spel.gevonden.luister([this](const spel::Gevonden& g) { onthoud({g.van, g.slag}, g.marge); });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
        if (g.hoe != spel::Plaatsing::terug) vergeet();
    });
    scherm.toetsen.voegToe({{"m", nullptr},
                            "M",
                            N_("robuust advies, marge (Shift+M: niveau)"),
                            [this](const canvas::KeyEvent& k) { toets(k); }});
}

void Marges::onthoud(PaneelSchot schot, std::optional<biljart::Marge> bekend) {
    paneelSchot = std::move(schot);
    toon(bekend);
}

void Marges::vergeet() {
    if (!paneelSchot) return;
    paneelSchot.reset();
    toon();
}

void Marges::toon(std::optional<biljart::Marge> bekend) {
    marge.reset();
    const std::optional<biljart::MargeOpties> opties = scherm_.spel.robuust();
    if (aan && paneelSchot && opties) {
        marge =
            bekend ? *bekend : scherm_.spel.margeVan(paneelSchot->van, paneelSchot->slag, *opties);
    }
    vlak.remove(margeTekst);
    vlak.remove(niveauTekst);
    margeTekst = niveauTekst = 0;
    scherm_.setShown(vlak, aan);
    if (!aan) return;
    canvas::TextStyle stijl;
    stijl.font = {"Serif", kLettergrootte, canvas::Weight::Bold};
    stijl.colour = canvas::Colour::white();
    if (marge) {
        const long procent = std::lround(100 * marge->aandeel);
        margeTekst = vlak.createText(
            kTekstX, kMargeY, taal::vul(_("Marge: %s"), {std::to_string(procent) + "%"}), stijl);
    }
    niveauTekst = vlak.createText(
        kTekstX, kNiveauY, taal::vul(_("Niveau: %s"), {niveauNaam(scherm_.spel.niveau())}), stijl);
}

void Marges::toets(const canvas::KeyEvent& k) {
    spel::Spel& spel = scherm_.spel;
    if (k.shift) {
        // The level only means something while the margins show or the strokes stray.
        if (!aan && !spel.verstoring) return;
        spel.zetNiveau(volgend(spel.niveau()));
    } else {
        aan = !aan;
        spel.zetRobuust(aan);
    }
    toon();
}
