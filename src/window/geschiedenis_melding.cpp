#include "geschiedenis_melding.h"

#include "taal.h"
#include "tekststijl.h"

using taal::_;

namespace {

constexpr double kLettergrootte = 8;  // points, as the rail's other line

}  // namespace

GeschiedenisMelding::GeschiedenisMelding(BiljartScherm& scherm, geschiedenis::Opnemer& opnemer)
    // On the bottom rail: the top one carries the table's and the match's lines, which the note
    // would cover or hide behind.
    : strook(scherm.addCanvas(0, scherm::kPaneelHoogte + scherm::kTafelHoogte - scherm::kRailStrook,
                              scherm::kBreedte, scherm::kRailStrook, canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    scherm.setShown(strook, false);
    scherm.setTakesPointer(strook, false);
    opnemer.gemeld.luister([this](geschiedenis::Opnemer::Probleem p) { toon(tekst(p)); });
}

const char* GeschiedenisMelding::tekst(geschiedenis::Opnemer::Probleem probleem) {
    switch (probleem) {
        case geschiedenis::Opnemer::Probleem::opzijGezet:
            return _("Geschiedenis was beschadigd: opzij gezet, nieuwe begonnen");
        case geschiedenis::Opnemer::Probleem::nietBeschikbaar:
            return _("Geschiedenis niet beschikbaar: er wordt niets bewaard");
        case geschiedenis::Opnemer::Probleem::schrijvenMislukt:
            break;
    }
    return _("Geschiedenis: schrijven mislukt, er wordt niets meer bewaard");
}

void GeschiedenisMelding::toon(const std::string& tekst) {
    melding = tekst;
    strook.clear();
    tekststijl::opRail(
        strook, scherm::kBreedte / 2.0, scherm::kRailStrook / 2.0, tekst,
        tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::Centre));
    scherm_.setShown(strook, true);
    scherm_.after(kMeldingMs, [this] { scherm_.setShown(strook, false); });
}
