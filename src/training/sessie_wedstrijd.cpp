// The session's match: who is at the table and with which strays, the shots counted, the next
// turn once a shot's end has been shown, leaving and the end.
#include "computer.h"
#include "sessie.h"
#include "strooier.h"

namespace training {

namespace {

biljart::Bal balVan(int speler) { return speler == 0 ? biljart::Bal::wit : biljart::Bal::geel; }

}  // namespace

bool Sessie::computerAanStoot() const {
    return wedstrijd_ && !wedstrijd_->voorbij() &&
           spelers_[static_cast<std::size_t>(wedstrijd_->aanStoot())].has_value();
}

bool Sessie::beginWedstrijd(const Regels& regels, std::optional<biljart::Niveau> tegenstander) {
    if (wedstrijdBezig() || spel_.rolt()) return false;
    controleer(regels);
    // The people stray as the realistic stroke did as the match began, at the level shown then.
    mensenStrooien_ = echteStoot_;
    wedstrijdNiveau_ = spel_.niveau();
    // Training mode's board and the history count no shot of a match, nor do the panel's
    // counters: the board above counts them.
    oefenenVoorWedstrijd_ = oefenen_;
    echteStootVoorWedstrijd_ = echteStoot_;
    zetModus(false, false);
    // From the start position, everything counted anew; a drill ends with it.
    spel_.reset();
    spel_.telling.telt = false;
    wedstrijdZaad_ = volgendZaad(wedstrijdZaad_);
    zaden_ = {wedstrijdZaad_, volgendZaad(wedstrijdZaad_)};
    wedstrijdZaad_ = zaden_[1];
    volgendeStrooi_ = {0, 0};
    spelers_ = {std::nullopt, tegenstander};
    geteld_ = false;
    wedstrijd_.emplace(regels);
    // No undo, reset, demo or placing by hand until the match is over.
    spel_.zetHandwerk(false);
    wedstrijdBegonnen.meld();
    wedstrijdGewijzigd.meld();
    zetBeurt(true);
    return true;
}

void Sessie::zetBeurt(bool nieuweSpeler) {
    const auto i = static_cast<std::size_t>(wedstrijd_->aanStoot());
    const std::optional<biljart::Niveau> computer = spelers_[i];
    if (computer || mensenStrooien_) {
        // The computer strays as calibrated for its level, a person as the error model says.
        const biljart::Spreiding spreiding =
            computer ? computerSpreiding(*computer) : biljart::spreidingVan(wedstrijdNiveau_);
        const biljart::EchteSpreiding echt = computer
                                                 ? computerEchteSpreiding(*computer)
                                                 : biljart::echteSpreidingVan(wedstrijdNiveau_);
        spel_.verstoring = [this, i, spreiding, echt](const spel::Gespeeld& bedoeld,
                                                      const biljart::Stand& van) {
            return training::strooi(spel_, bedoeld, van, spreiding, echt, zaden_[i],
                                    volgendeStrooi_[i]);
        };
    } else {
        spel_.verstoring = nullptr;
    }
    if (nieuweSpeler) spel_.kiesStootbal(balVan(wedstrijd_->aanStoot()));
    beurt.meld(nieuweSpeler);
}

void Sessie::telWedstrijd(const spel::SchotKlaar& k) {
    if (k.bron != spel::Bron::speler && k.bron != spel::Bron::computer) return;
    wedstrijd_->schot(k.uitslag.driebander);
    geteld_ = true;
    wedstrijdGewijzigd.meld();
}

void Sessie::volgendeBeurt() {
    if (stoptNaSchot_) {
        stoptNaSchot_ = false;
        stop();
        return;
    }
    if (!geteld_) return;
    geteld_ = false;
    naSchot();
}

void Sessie::mist() {
    if (!wedstrijd_ || wedstrijd_->voorbij()) return;
    wedstrijd_->schot(false);
    wedstrijdGewijzigd.meld();
    naSchot();
}

void Sessie::naSchot() {
    if (!wedstrijd_) return;
    if (wedstrijd_->voorbij()) {
        laatsteWedstrijd_ = wedstrijd_;
        stop();
        wedstrijdVoorbij.meld(*laatsteWedstrijd_);
        return;
    }
    zetBeurt(spel_.stootbal() != balVan(wedstrijd_->aanStoot()));
}

void Sessie::verlaatWedstrijd() {
    if (!wedstrijd_) return;
    if (spel_.rolt()) {
        // The stroke rolls on to its end, counted by no one; then the game is set back.
        wedstrijd_.reset();
        geteld_ = false;
        stoptNaSchot_ = true;
        wedstrijdGewijzigd.meld();
        return;
    }
    stop();
}

void Sessie::stop() {
    wedstrijd_.reset();
    geteld_ = false;
    spel_.verstoring = nullptr;
    spel_.zetHandwerk(true);
    spel_.telling.telt = true;
    spel_.kiesStootbal(biljart::Bal::wit);
    zetModus(oefenenVoorWedstrijd_, echteStootVoorWedstrijd_);
    wedstrijdGewijzigd.meld();
    wedstrijdGestopt.meld();
}

}  // namespace training
