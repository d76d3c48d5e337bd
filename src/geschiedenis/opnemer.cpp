#include "opnemer.h"

#include <ostream>

#include "opname.h"

namespace geschiedenis {

namespace {

std::string wieEngels(std::optional<biljart::Niveau> computer, bool eerste) {
    if (computer) return std::string("computer ") + biljart::naamEngels(*computer);
    return eerste ? "player" : "player 2";
}

}  // namespace

Opnemer::Opnemer(const spel::Spel& spel, training::Sessie& sessie) : spel_(spel), sessie_(sessie) {
    sessie.schotGeteld.luister([this](const training::GeteldSchot& g) {
        laatste_.reset();  // the undo now takes back this shot
        schrijf(g);
    });
    sessie.schotTeruggenomen.luister([this](const training::GeteldSchot&) { neemTerug(); });
    // A new session when training mode starts again, or a reset draws the next seed.
    sessie.begonnen.luister([this](std::uint64_t) { rij_ = {}; });
    sessie.geeindigd.luister([this] { rij_ = {}; });
    sessie.wedstrijdBegonnen.luister([this] { wedstrijdBegin_ = nuMs(); });
    sessie.wedstrijdVoorbij.luister([this](const training::Wedstrijd& w) { bewaarWedstrijd(w); });
}

void Opnemer::open(const std::filesystem::path& pad, std::ostream& fouten) {
    fouten_ = &fouten;
    Geopend geopend = Geschiedenis::open(pad);
    geschiedenis_ = std::move(geopend.geschiedenis);
    if (!geopend.melding.empty()) {
        fouten << "biljart: " << geopend.melding << '\n';
        gemeld.meld(geschiedenis_ ? Probleem::opzijGezet : Probleem::nietBeschikbaar);
    }
}

void Opnemer::schrijf(const training::GeteldSchot& g) {
    // Only what training mode counts: the player's own shots while it is on.
    if (!geschiedenis_ || !g.opBord) return;
    if (rij_.id == 0) {
        rij_ = {};
        rij_.begin = nuMs();
        rij_.niveau = biljart::naamEngels(spel_.niveau());
        rij_.zaad = sessie_.zaad();
        rij_.modus = sessie_.echteStoot() ? "training+stray" : "training";
    }
    Schot s = schotUit(g.klaar);
    s.tijd = nuMs();
    s.oefening = g.oefening;
    if (g.strooi) s.strooi = biljart::naamEngels(*g.strooi);
    try {
        laatste_ = geschiedenis_->schrijf(rij_, s);
    } catch (const sql::Fout& e) {
        if (fouten_) *fouten_ << "biljart: training history stops recording: " << e.what() << '\n';
        geschiedenis_.reset();
        gemeld.meld(Probleem::schrijvenMislukt);
    }
}

void Opnemer::neemTerug() {
    if (laatste_ && geschiedenis_) {
        try {
            geschiedenis_->verwijder(*laatste_);
        } catch (const sql::Fout& e) {
            if (fouten_) *fouten_ << "biljart: training history: " << e.what() << '\n';
        }
    }
    laatste_.reset();
}

void Opnemer::bewaarWedstrijd(const training::Wedstrijd& w) {
    if (!geschiedenis_) return;
    Partij p;
    p.begin = wedstrijdBegin_;
    p.eind = nuMs();
    p.doel = w.regels().doel;
    p.beurten = w.regels().beurten;
    for (std::size_t i = 0; i < 2; ++i) {
        const training::Cijfers& c = w.speler(static_cast<int>(i));
        p.spelers[i] = {wieEngels(sessie_.spelers()[i], i == 0), c.punten, c.beurten,
                        c.hoogsteSerie};
    }
    p.winnaar = w.winnaar();
    try {
        geschiedenis_->schrijf(p);
    } catch (const sql::Fout& e) {
        if (fouten_) *fouten_ << "biljart: the match was not recorded: " << e.what() << '\n';
    }
}

}  // namespace geschiedenis
