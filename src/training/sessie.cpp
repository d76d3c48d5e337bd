// The session's construction, training mode and the realistic stroke, and the one place where a
// shot is counted and taken back.
#include "sessie.h"

#include <variant>

#include "strooier.h"

namespace training {

Sessie::Sessie(spel::Spel& spel, std::uint64_t zaad)
    : spel_(spel), zaad_(zaad), verschuifZaad_(zaad), wedstrijdZaad_(zaad) {
    // All three listeners hold `this`, which is why a session cannot be copied. An undo reaches
    // neemTerug only when it took back a shot and laatste_ holds one, so undoing a placement
    // leaves the counts alone.
    spel.klaar.luister([this](const spel::SchotKlaar& k) { tel(k); });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
        if (g.hoe == spel::Plaatsing::reset) {
            nieuweSessie();
        } else if (g.hoe == spel::Plaatsing::terug && g.schotTerug && laatste_) {
            neemTerug();
        }
    });
    spel.tafelGewijzigd.luister([this](biljart::TafelSoort) { volgTafel(); });
}

void Sessie::schakel(bool oefenen, bool echteStoot) {
    if (wedstrijd_) return;
    zetModus(oefenen, echteStoot);
}

// The realistic stroke is dropped without training mode: (false, true) leaves both off. begonnen
// and geeindigd are sent only when training mode itself flips, so switching just the realistic
// stroke keeps the session running.
void Sessie::zetModus(bool oefenen, bool echteStoot) {
    const bool was = oefenen_;
    oefenen_ = oefenen;
    echteStoot_ = oefenen && echteStoot;
    if (echteStoot_) {
        // The hook reads level, seed and stray number at each stroke, so a new level or a reset
        // takes effect without installing it again.
        spel_.verstoring = [this](const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
            return strooi(bedoeld, van);
        };
    } else {
        spel_.verstoring = nullptr;
    }
    modusGewijzigd.meld();
    if (oefenen_ && !was) begonnen.meld(zaad_);
    if (!oefenen_ && was) geeindigd.meld();
}

spel::Gespeeld Sessie::strooi(const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
    return training::strooi(spel_, bedoeld, van, biljart::spreidingVan(spel_.niveau()),
                            biljart::echteSpreidingVan(spel_.niveau()), zaad_, volgende_);
}

void Sessie::zetCijfers(const Cijfers& cijfers) {
    cijfers_ = cijfers;
    geteld.meld(cijfers_);
}

// A replay returns before laatste_ is cleared, so the shot it shows can still be undone. A
// computer's shot does clear it and stores nothing.
void Sessie::tel(const spel::SchotKlaar& k) {
    if (k.bron == spel::Bron::herhaling) return;  // a replay shows a shot, it is not one
    laatste_.reset();
    if (wedstrijd_) telWedstrijd(k);
    // Only the player's own shots count; an undo of anyone else's takes nothing back.
    if (k.bron != spel::Bron::speler) return;
    GeteldSchot g;
    g.klaar = k;
    // Copied before telSchot changes the figures: an undo puts this copy back instead of
    // calculating backwards.
    g.bordVoor = cijfers_;
    if (oefenen_) {
        g.opBord = true;
        zetCijfers(telSchot(cijfers_, k.uitslag.driebander));
    }
    // Compared with where the shot started, so a shot played after the balls were moved elsewhere
    // stays out of the tally although the drill is still active.
    if (actief_ && k.van == positie_) {
        const Oefening& o = bibliotheek_.oefeningen[*actief_];
        g.oefening = o.id;
        g.inTurf = true;
        g.verschoven = positie_ != o.stand;
        telTurf(g, 1);
    }
    if (echteStoot_) {
        g.strooi = spel_.niveau();
        // strooi returns the same kind of stroke it was given, so the std::get on k.gespeeld
        // matches the kind found in k.bedoeld.
        if (const auto* slag = std::get_if<biljart::Slag>(&k.bedoeld)) {
            afwijking_ = beschrijf(*slag, std::get<biljart::Slag>(k.gespeeld));
        } else {
            afwijking_ = beschrijf(std::get<biljart::Sleepschot>(k.bedoeld),
                                   std::get<biljart::Sleepschot>(k.gespeeld),
                                   biljart::punt(k.van, k.stootbal));
        }
        modusGewijzigd.meld();
    }
    laatste_ = g;
    if (g.inTurf) oefeningGewijzigd.meld();
    schotGeteld.meld(*laatste_);
}

void Sessie::neemTerug() {
    // Emptied before any listener is told, so one shot cannot be taken back twice.
    const GeteldSchot g = std::move(*laatste_);
    laatste_.reset();
    if (g.opBord) zetCijfers(g.bordVoor);
    if (g.inTurf) {
        telTurf(g, -1);
        oefeningGewijzigd.meld();
    }
    schotTeruggenomen.meld(g);
}

// Counting and undoing pass the same record, so its stored `verschoven` picks the same pair both
// times. A point adds 1 to both numbers, a miss only to the attempts; with -1 the same amounts
// come off.
void Sessie::telTurf(const GeteldSchot& g, int richting) {
    Turf& t = turven_[g.oefening];
    int& pogingen = g.verschoven ? t.verschovenPogingen : t.pogingen;
    int& raak = g.verschoven ? t.verschovenRaak : t.raak;
    pogingen += richting;
    raak += richting * g.klaar.uitslag.driebander;
}

void Sessie::nieuweSessie() {
    laatste_.reset();
    zetCijfers({});
    // The strays start again from the next seed, and so do the nudges.
    zaad_ = volgendZaad(zaad_);
    volgende_ = 0;
    afwijking_.clear();
    actief_.reset();
    turven_.clear();
    andereTurven_.clear();
    verschuifZaad_ = volgendZaad(verschuifZaad_);
    verschuivingen_ = 0;
    oefeningGewijzigd.meld();
    modusGewijzigd.meld();
    // With training mode on, a reset closes the running session and opens another; by now zaad_ is
    // the new seed, which begonnen passes on.
    if (oefenen_) {
        geeindigd.meld();
        begonnen.meld(zaad_);
    }
}

}  // namespace training
