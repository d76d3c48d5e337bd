// Robust advice with margins (M): the advice buttons prefer the shots a player can make at his
// level, the tip map shades each scoring dot by its margin, and the free right part of the panel
// shows the margin of the panel's last shot and the level. With M off every search is the plain
// one and nothing is drawn, so the window is as it was without this key.
#include <cmath>
#include <string>

#include "biljart_scherm.h"
#include "scherm_maten.h"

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

const char* naam(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::sterk:
            return "sterk";
        case biljart::Niveau::beginner:
            return "beginner";
        case biljart::Niveau::club:
            break;
    }
    return "club";
}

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

}  // namespace

void BiljartScherm::maakMargeVlak() {
    setShown(marge_canvas, false);
    setTakesPointer(marge_canvas, false);
}

biljart::MargeOpties BiljartScherm::margeOpties() const {
    biljart::MargeOpties opties;
    opties.spreiding = biljart::spreidingVan(niveau);
    return opties;
}

Rekenen::Schot BiljartScherm::zoekSchot(double richtpunt) {
    if (!margeAan) {
        const Rekenen::Schot gevonden = rek.hintdoe(richtpunt, gele_bal);
        onthoudSchot({rek, gevonden.richtpunt, !gevonden.geel, gevonden.vaart, gevonden.tipX,
                      gevonden.tipY});
        return gevonden;
    }
    // The robust search switches the sound on as it ends; the Hint keeps it off until it returns,
    // as around the plain search.
    const bool geluid = rek.geluid;
    const biljart::RobuustSchot r = biljart::robuusteHint(rek, richtpunt, gele_bal, margeOpties());
    rek.geluid = geluid;
    onthoudSchot({rek, r.schot.richtpunt, !r.schot.geel, r.schot.vaart, r.schot.tipX, r.schot.tipY},
                 r.marge);
    return r.schot;
}

std::pair<double, double> BiljartScherm::zoekRichtingen(double richtpunt) {
    if (!margeAan) return rek.besteffect(vaart, richtpunt, gele_bal);
    const auto beste = biljart::robuustBesteffect(rek, vaart, richtpunt, gele_bal, margeOpties());
    // The plain search ends with three full-volume clicks, so the player hears the long search
    // end; the robust one plays none of its own.
    rek.sound1->setVolume(1.0);
    rek.sound1->play();
    rek.sound1->play();
    rek.sound1->play();
    return beste.beste;
}

BiljartScherm::TipKaart BiljartScherm::zoekTipKaart() {
    TipKaart kaart{};
    if (!margeAan) {
        kaart.codes = rek.effecten(vaart, p(), gele_bal);
        for (int i = 0; i < biljart::kTipAantal; ++i) {
            kaart.stippen[i].fill =
                kaart.codes[i] == 2 ? canvas::Colour::red() : canvas::Colour::black();
        }
        return kaart;
    }
    const biljart::RobuusteKaart robuust =
        biljart::robuusteEffecten(rek, vaart, p(), gele_bal, margeOpties());
    kaart.codes = robuust.codes;
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        const canvas::Colour kleur = kaart.codes[i] == 2
                                         ? canvas::mix(kPuntBroos, kPuntRuim, robuust.marges[i])
                                         : canvas::mix(kCaromBroos, kCaromRuim, robuust.marges[i]);
        kaart.stippen[i].fill = kleur;
        kaart.stippen[i].outline = kaart.codes[i] == 2 ? kleur : canvas::Colour::black();
    }
    return kaart;
}

void BiljartScherm::onthoudSchot(PaneelSchot schot, std::optional<biljart::Marge> bekend) {
    paneelSchot = std::move(schot);
    toonMarge(bekend);
}

void BiljartScherm::vergeetMarge() {
    if (!paneelSchot) return;
    paneelSchot.reset();
    toonMarge();
}

void BiljartScherm::toonMarge(std::optional<biljart::Marge> bekend) {
    marge.reset();
    if (margeAan && paneelSchot) {
        const PaneelSchot& s = *paneelSchot;
        marge = bekend ? *bekend
                       : biljart::margeVan(s.stand, s.richtpunt, s.geleBal, s.vaart, s.tipX, s.tipY,
                                           margeOpties());
    }
    marge_canvas.remove(margeTekst);
    marge_canvas.remove(niveauTekst);
    margeTekst = niveauTekst = 0;
    setShown(marge_canvas, margeAan);
    if (!margeAan) return;
    canvas::TextStyle stijl;
    stijl.font = {"Serif", kLettergrootte, canvas::Weight::Bold};
    stijl.colour = canvas::Colour::white();
    if (marge) {
        const long procent = std::lround(100 * marge->aandeel);
        margeTekst = marge_canvas.createText(kTekstX, kMargeY,
                                             "Marge: " + std::to_string(procent) + "%", stijl);
    }
    niveauTekst =
        marge_canvas.createText(kTekstX, kNiveauY, std::string("Niveau: ") + naam(niveau), stijl);
}

void BiljartScherm::margeToets(const canvas::KeyEvent& k) {
    if (k.shift) {
        // The level only means something while the margins show.
        if (!margeAan) return;
        niveau = volgend(niveau);
    } else {
        margeAan = !margeAan;
    }
    toonMarge();
}
