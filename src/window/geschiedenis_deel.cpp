#include "geschiedenis_deel.h"

#include <ostream>

#include "marges.h"
#include "oefeningen_deel.h"
#include "oefenmodus.h"
#include "opname.h"
#include "route.h"
#include "sporen.h"
#include "tekststijl.h"

namespace {

constexpr double kLettergrootte = 8;  // points, as the rail's other line

}  // namespace

GeschiedenisDeel::GeschiedenisDeel(BiljartScherm& scherm)
    : strook(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                              canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    scherm.setShown(strook, false);
    scherm.setTakesPointer(strook, false);
    scherm.spel.klaar.luister([this](const spel::SchotKlaar& k) {
        if (k.bron == spel::Bron::herhaling) return;  // a replay is not a shot of its own
        laatste_.reset();                             // the undo now takes back this shot
        schrijf(k);
    });
    scherm.spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
        if (g.hoe == spel::Plaatsing::terug && g.schotTerug && laatste_ && geschiedenis) {
            try {
                geschiedenis->verwijder(*laatste_);
            } catch (const geschiedenis::sql::Fout& e) {
                if (fouten_) *fouten_ << "biljart: training history: " << e.what() << '\n';
            }
        }
        laatste_.reset();
    });
    // A new session when training mode starts again, or a reset draws the next seed.
    scherm.naElkeGebeurtenis.luister([this] {
        const Oefenmodus& o = scherm_.deel<Oefenmodus>();
        if (!o.aan || o.zaad != sessie.zaad) sessie = {};
    });
}

void GeschiedenisDeel::open(const std::filesystem::path& pad, std::ostream& fouten) {
    fouten_ = &fouten;
    auto geopend = geschiedenis::Geschiedenis::open(pad);
    geschiedenis = std::move(geopend.geschiedenis);
    if (!geopend.melding.empty()) {
        fouten << "biljart: " << geopend.melding << '\n';
        toon(geschiedenis ? "Geschiedenis was beschadigd: opzij gezet, nieuwe begonnen"
                          : "Geschiedenis niet beschikbaar: er wordt niets bewaard");
    }
}

void GeschiedenisDeel::toon(const std::string& tekst) {
    melding = tekst;
    while (!strook.items().empty()) strook.remove(strook.items().front().handle);
    tekststijl::opRail(
        strook, scherm::kBreedte / 2.0, scherm::kRailStrook / 2.0, tekst,
        tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::Centre));
    scherm_.setShown(strook, true);
    scherm_.after(kMeldingMs, [this] { scherm_.setShown(strook, false); });
}

void GeschiedenisDeel::schrijf(const spel::SchotKlaar& k) {
    const Oefenmodus& o = scherm_.deel<Oefenmodus>();
    // Only what training mode counts: the player's own shots while it is on.
    if (!geschiedenis || !o.aan || k.bron != spel::Bron::speler) return;
    const spel::Spel& spel = scherm_.spel;
    if (sessie.id == 0) {
        sessie = {};
        sessie.begin = geschiedenis::nuMs();
        sessie.niveau = biljart::naamEngels(spel.niveau);
        sessie.zaad = o.zaad;
        sessie.modus = o.echteStoot ? "training+stray" : "training";
    }
    geschiedenis::Schot s = geschiedenis::schotUit(k);
    s.tijd = geschiedenis::nuMs();
    const Oefeningen& oefeningen = scherm_.deel<Oefeningen>();
    if (oefeningen.actief)
        s.oefening = oefeningen.bibliotheek().oefeningen.at(*oefeningen.actief).id;
    if (o.echteStoot) s.strooi = biljart::naamEngels(spel.niveau);
    const Sporen& sporen = scherm_.deel<Sporen>();
    if (sporen.geldig && sporen.spoor)
        s.patroon = training::routeTekst(training::routeVan(*sporen.spoor));
    const Marges& marges = scherm_.deel<Marges>();
    if (const auto* slag = std::get_if<biljart::Slag>(&k.bedoeld);
        slag && marges.marge && marges.paneelSchot && marges.paneelSchot->van == k.van &&
        marges.paneelSchot->slag == *slag) {
        s.marge = marges.marge->aandeel;
    }
    try {
        laatste_ = geschiedenis->schrijf(sessie, s);
    } catch (const geschiedenis::sql::Fout& e) {
        if (fouten_) *fouten_ << "biljart: training history stops recording: " << e.what() << '\n';
        geschiedenis.reset();
        toon("Geschiedenis: schrijven mislukt, er wordt niets meer bewaard");
    }
}
