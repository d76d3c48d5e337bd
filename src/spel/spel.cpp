#include "spel.h"

#include <cmath>
#include <stdexcept>

#include "advisors/zoeken.h"
#include "echte_maten.h"
#include "maak_tafel.h"
#include "patroon.h"
#include "uitspelen.h"

namespace spel {

using biljart::Stand;

Spel::Spel(const Stand& start, std::shared_ptr<ClickSound> geluid)
    : rek(start, std::move(geluid)), startpositie(start) {
    rek.history();
    klaar.luister([this](const SchotKlaar& k) { telling.tel(k); });
}

Stand Spel::stand() const {
    if (echt_) return rollen.kleuren(echt_->stand());
    return rollen.kleuren(biljart::standVan(rek));
}

biljart::TafelSoort Spel::tafelSoort() const {
    return echt_ ? biljart::TafelSoort::echt : biljart::TafelSoort::standaard;
}

biljart::Tafel& Spel::tafel() {
    if (echt_) return *echt_;
    return standaard_;
}

const biljart::Tafel& Spel::tafel() const {
    if (echt_) return *echt_;
    return standaard_;
}

bool Spel::kiesTafel(biljart::TafelSoort soort) {
    if (rolt()) return false;
    if (soort == tafelSoort()) return true;
    Stand nu = stand();
    if (biljart::controleer(soort, nu).soort != biljart::Ligfout::Soort::geen) nu = startpositie;
    if (soort == biljart::TafelSoort::echt) {
        echt_ = biljart::maakTafel(soort, rollen.velden(nu), rek.sound1);
        echt_->zetGeluid(rek.geluid);
    } else {
        rek.geluid = echt_->geluid();
        echt_.reset();
        rek.starten(rollen.velden(nu));
    }
    // The undo's snapshot belongs to the table it was taken on.
    tafel().bewaar();
    snapshotVanSchot_ = false;
    tafelGewijzigd.meld(soort);
    geplaatst.meld({Plaatsing::hand});
    return true;
}

void Spel::zetVelden(const Stand& velden) {
    if (!echt_) {
        rek.starten(velden);
        return;
    }
    echt_->zet(velden);
    echt_->legBallenStil();
}

biljart::Ligfout Spel::ligfout(const Stand& kleuren) const {
    return biljart::controleer(tafelSoort(), kleuren);
}

void Spel::kiesStootbal(Bal kleur) {
    if (rolt() || kleur == Bal::rood || kleur == rollen.stootbal) return;
    const Stand nu = stand();
    rollen.stootbal = kleur;
    zetVelden(rollen.velden(nu));
    if (richten_.doel == kleur) richten_.doel = rollen.tweede();
    stootbalGekozen.meld(kleur);
}

void Spel::kiesDoel(Bal doel) {
    richten_.doel = doel;
    gericht.meld(richten_);
}

void Spel::schuifRicht(double ds) {
    richten_.schuif(ds);
    gericht.meld(richten_);
}

void Spel::zetVaart(double vaart) {
    richten_.vaart = vaart;
    gericht.meld(richten_);
}

void Spel::zetNiveau(biljart::Niveau niveau) {
    niveau_ = niveau;
    niveauGewijzigd.meld(niveau_);
}

std::optional<biljart::MargeOpties> Spel::robuust() const {
    if (!robuust_) return std::nullopt;
    // Both tables' deviations of the level: the searches take the one of the table they run on.
    return biljart::margeOpties(niveau_);
}

void Spel::zetRobuust(bool aan) {
    robuust_ = aan;
    robuustGewijzigd.meld(robuust_);
}

void Spel::zetHandwerk(bool aan) {
    handwerk_ = aan;
    handwerkGewijzigd.meld(handwerk_);
}

Punt Spel::bal(Bal kleur) const { return biljart::punt(stand(), kleur); }

bool Spel::plaats(Bal kleur, Punt p) {
    if (rolt() || !handwerk_) return false;
    if (echt_) {
        Stand nieuw = stand();
        biljart::zet(nieuw, kleur, p);
        if (ligfout(nieuw).soort != biljart::Ligfout::Soort::geen) return false;
        zetVelden(rollen.velden(nieuw));
        geplaatst.meld({Plaatsing::hand});
        return true;
    }
    if (!biljart::magLiggen(stand(), kleur, p)) return false;
    switch (rollen.veld(kleur)) {
        case Bal::wit:
            rek.wx = p.x;
            rek.wy = p.y;
            break;
        case Bal::geel:
            rek.gx = p.x;
            rek.gy = p.y;
            break;
        case Bal::rood:
            rek.rx = p.x;
            rek.ry = p.y;
            break;
    }
    geplaatst.meld({Plaatsing::hand});
    return true;
}

bool Spel::leg(const Stand& nieuw) {
    if (rolt() || !handwerk_ || ligfout(nieuw).soort != biljart::Ligfout::Soort::geen) return false;
    zetVelden(rollen.velden(nieuw));
    geplaatst.meld({Plaatsing::hand});
    return true;
}

std::array<double, 4> Spel::spookbal(double richtpunt) {
    if (echt_) return echt_->richt(richtpunt, rollen.veld(richten_.doel));
    return rek.plek(richtpunt, biljart::opRood(richten_.doel));
}

std::array<double, 4> Spel::richtlijn() const { return tafel().richtlijn(); }

void Spel::meetAfstanden() {
    const Stand v = echt_ ? echt_->stand() : biljart::standVan(rek);
    const Punt w = biljart::punt(v, Bal::wit);
    const Punt g = biljart::punt(v, Bal::geel);
    const Punt r = biljart::punt(v, Bal::rood);
    sleep.wg = std::sqrt((w.x - g.x) * (w.x - g.x) + (w.y - g.y) * (w.y - g.y));
    sleep.wr = std::sqrt((w.x - r.x) * (w.x - r.x) + (w.y - r.y) * (w.y - r.y));
}

Bereik Spel::sleepNaar(Punt p) {
    sleep.eind = p;
    const Stand v = echt_ ? echt_->stand() : biljart::standVan(rek);
    const double wx = biljart::punt(v, Bal::wit).x;
    const double wy = biljart::punt(v, Bal::wit).y;
    // Two balls touch at two radii of the table's balls.
    const double raak2 =
        echt_ ? 4 * biljart::echtpx::kStraal * biljart::echtpx::kStraal : biljart::kRaakAfstand2;
    const double D = std::sqrt((p.x - wx) * (p.x - wx) + (p.y - wy) * (p.y - wy));
    // A drag point on the cue ball's centre has no direction: nothing is within reach.
    if (D == 0) return {};

    // Signed distance from a ball's centre to the point of the drag ray at `afstand` from the
    // cue ball, or nothing when a ball there would not overlap it.
    auto bereik = [&](double bx, double by, double afstand, double& mis) {
        const double reachX = wx + afstand * (p.x - wx) / D;
        const double reachY = wy + afstand * (p.y - wy) / D;
        const double s = (reachX - bx) * (reachX - bx) + (reachY - by) * (reachY - by);
        if (!(s < raak2)) return false;
        mis = std::sqrt(s);
        if ((by - wy) * (p.x - wx) - (p.y - wy) * (bx - wx) > 0) mis = -mis;
        return true;
    };
    double mg = 0;
    double mr = 0;
    const Punt g = biljart::punt(v, Bal::geel);
    const Punt r = biljart::punt(v, Bal::rood);
    const bool tweede = bereik(g.x, g.y, sleep.wg, mg);
    const bool rood = bereik(r.x, r.y, sleep.wr, mr);
    if (tweede && rood) {
        return sleep.wg < sleep.wr ? Bereik{rollen.tweede(), mg} : Bereik{Bal::rood, mr};
    }
    if (tweede) return {rollen.tweede(), mg};
    if (rood) return {Bal::rood, mr};
    return {};
}

Slag Spel::naarVelden(Slag slag) const {
    slag.doel = rollen.veld(slag.doel);
    return slag;
}

void Spel::begin(Gespeeld gespeeld, Gespeeld bedoeld, const Stand& van, Bron bron) {
    const std::optional<biljart::Marge> marge = margeBijLancering(bedoeld, van, bron);
    Lopend lopend{gespeeld, bedoeld, van, bron, marge, std::nullopt, nullptr, 0};
    std::shared_ptr<const biljart::Tafel> echteToestand;
    std::shared_ptr<const biljart::Spoor> spoor;
    if (echt_) {
        lopend.echtVerloop = std::make_shared<const biljart::Spoor>(echt_->spoor());
        spoor = std::make_shared<const biljart::Spoor>(rollen.kleuren(*lopend.echtVerloop));
        echteToestand = echt_->kopie();
    } else {
        lopend.opname.emplace(rek);
        spoor = std::make_shared<const biljart::Spoor>(spoorVan(rek));
    }
    lopend_.emplace(std::move(lopend));
    snapshotVanSchot_ = true;
    begonnen.meld(Lancering{std::move(gespeeld), std::move(bedoeld), rollen.stootbal, van, bron,
                            std::move(spoor), marge, rek, ongedaan, sleep,
                            std::move(echteToestand)});
}

std::optional<biljart::Marge> Spel::margeBijLancering(const Gespeeld& bedoeld, const Stand& van,
                                                      Bron bron) const {
    const std::optional<biljart::MargeOpties> opties = robuust();
    const auto* slag = std::get_if<Slag>(&bedoeld);
    if (!opties || !slag || bron == Bron::herhaling) return std::nullopt;
    return margeVan(van, *slag, *opties);
}

void Spel::zoekSnapshot() {
    ongedaan = {richten_.richtpunt(), richten_.doel};
    snapshotVanSchot_ = false;
}

Gespeeld Spel::verstoor(const Gespeeld& bedoeld, const Stand& van, Bron bron) const {
    if ((bron != Bron::speler && bron != Bron::computer) || !verstoring) return bedoeld;
    Gespeeld gespeeld = verstoring(bedoeld, van);
    if (gespeeld.index() != bedoeld.index()) {
        throw std::logic_error("a stray must answer the kind of shot it was given");
    }
    return gespeeld;
}

void Spel::speel(const Slag& slag, Bron bron) {
    if (rolt()) return;
    const Stand van = stand();
    const Slag gespeeld = std::get<Slag>(verstoor(slag, van, bron));
    // The undo puts back the aim the player set, not the one his stroke strayed to.
    ongedaan = {slag.richtpunt, slag.doel};
    if (echt_) {
        echt_->bewaar();
        biljart::lanceer(*echt_, naarVelden(gespeeld));
    } else {
        rek.history();
        biljart::lanceer(rek, naarVelden(gespeeld));
    }
    begin(gespeeld, slag, van, bron);
}

void Spel::speelSleep(Bron bron) {
    if (rolt()) return;
    const Stand van = stand();
    biljart::Sleepschot bedoeld{sleep.eind, richten_.vaart};
    // The real table strikes the drag shot with the tip the panel shows, and the shot keeps it:
    // its record and a replay from the history play the same stroke.
    if (echt_) bedoeld.tip = sleep.tip;
    const auto schot = std::get<biljart::Sleepschot>(verstoor(bedoeld, van, bron));
    // A drag shot has no aim position: the undo puts back aim 0 with the object ball.
    ongedaan = {0, richten_.doel};
    if (echt_) {
        echt_->bewaar();
        biljart::lanceer(*echt_, schot, schot.tip);
    } else {
        rek.history();
        biljart::lanceer(rek, schot);
    }
    begin(schot, bedoeld, van, bron);
}

bool Spel::kanHerhalen(const Lancering& lancering) const {
    return !rolt() && (lancering.echteToestand != nullptr) == (echt_ != nullptr);
}

bool Spel::herhaal(const Lancering& lancering) {
    if (!kanHerhalen(lancering)) return false;
    voorHerhaling_ = VoorHerhaling{
        rek, echt_ ? echt_->kopie() : nullptr, rollen, ongedaan, sleep, snapshotVanSchot_};
    if (echt_) {
        echt_->neemOver(*lancering.echteToestand);
    } else {
        rek = lancering.toestand;
    }
    ongedaan = lancering.ongedaan;
    sleep = lancering.sleep;
    rollen.stootbal = lancering.stootbal;
    begin(lancering.gespeeld, lancering.bedoeld, lancering.van, Bron::herhaling);
    return true;
}

bool Spel::stap() {
    bool rollend = false;
    if (echt_) {
        rollend = echt_->stap();
    } else {
        rek.stapEen();
        rollend = rek.stapTwee();
    }
    if (lopend_) {
        ++lopend_->stappen;
        if (lopend_->opname) lopend_->opname->naStap(rek);
        gestapt.meld({lopend_->stappen, stand()});
    }
    return rollend;
}

Uitslag Spel::neemUitslag() {
    if (echt_) {
        const biljart::Tellers t = echt_->tellers();
        const Uitslag uitslag{t.raaktband,     t.raaktrood,        t.raaktgeel,
                              t.roodraaktgeel, echt_->carambole(), t.driebander};
        echt_->beurt();
        return uitslag;
    }
    const Uitslag uitslag{rek.raaktband,     rek.raaktrood,   rek.raaktgeel,
                          rek.roodraaktgeel, rek.carambole(), rek.driebander};
    rek.beurt();
    return uitslag;
}

Uitslag Spel::rondAf() {
    if (!lopend_) return neemUitslag();
    Lopend lopend = std::move(*lopend_);
    lopend_.reset();
    // The record reads the shot's counters, which scoring it clears.
    auto verloop =
        lopend.echtVerloop
            ? lopend.echtVerloop
            : std::make_shared<const biljart::Spoor>(std::move(*lopend.opname).klaar(rek));
    const Uitslag uitslag = neemUitslag();
    std::array<Bal, 3> kleuren{};
    for (Bal veld : biljart::kBallen) kleuren[biljart::index(veld)] = rollen.kleur(veld);
    std::string patroon = biljart::patroon(*verloop, kleuren);
    const SchotKlaar einde{lopend.gespeeld,    lopend.bedoeld, rollen.stootbal,
                           lopend.van,         stand(),        lopend.bron,
                           lopend.stappen,     uitslag,        std::move(verloop),
                           std::move(patroon), lopend.marge,   tafelSoort()};
    if (voorHerhaling_) {
        rek = voorHerhaling_->rek;
        if (echt_) echt_->neemOver(*voorHerhaling_->echt);
        rollen = voorHerhaling_->rollen;
        ongedaan = voorHerhaling_->ongedaan;
        sleep = voorHerhaling_->sleep;
        snapshotVanSchot_ = voorHerhaling_->snapshotVanSchot;
        voorHerhaling_.reset();
    }
    klaar.meld(einde);
    return uitslag;
}

void Spel::scoor() { telling.tel(neemUitslag()); }

std::optional<double> Spel::terug() {
    if (rolt() || !handwerk_) return std::nullopt;
    tafel().zetTerug();
    richten_.doel = ongedaan.doel;
    // The undo has always scored the balls it put back as a shot of their own, a turn: the turn
    // taken off first leaves every count as it was.
    telling.beurten -= 1;
    scoor();
    geplaatst.meld({Plaatsing::terug, snapshotVanSchot_});
    gericht.meld(richten_);
    return ongedaan.richtpunt;
}

bool Spel::reset() {
    if (rolt() || !handwerk_) return false;
    zetVelden(rollen.velden(startpositie));
    richten_.doel = Bal::rood;
    neemUitslag();
    geplaatst.meld({Plaatsing::reset});
    telling.wis();
    gericht.meld(richten_);
    return true;
}

Slag Spel::zoekSchot() {
    Slag slag;
    std::optional<biljart::Marge> marge;
    const Bal doel = rollen.veld(richten_.doel);
    zoekSnapshot();
    const std::optional<biljart::MargeOpties> opties = robuust();
    if (!opties) {
        slag = echt_ ? biljart::hintdoe(*echt_, doel) : biljart::hintdoe(rek, doel);
    } else {
        // The robust search switches the sound on as it ends; a caller that holds it off keeps it
        // off, as around the plain search.
        const bool geluid = tafel().geluid();
        const biljart::RobuustSchot r =
            echt_ ? biljart::robuusteHint(*echt_, richten_.richtpunt(), doel, *opties)
                  : biljart::robuusteHint(rek, richten_.richtpunt(), doel, *opties);
        tafel().zetGeluid(geluid);
        slag = r.schot;
        marge = r.marge;
    }
    slag.doel = rollen.kleur(slag.doel);
    gevonden.meld({slag, stand(), marge});
    return slag;
}

TipKaart Spel::tipKaart() {
    const Bal doel = rollen.veld(richten_.doel);
    zoekSnapshot();
    TipKaart kaart;
    const std::optional<biljart::MargeOpties> opties = robuust();
    if (!opties) {
        kaart.codes = echt_ ? biljart::effecten(*echt_, richten_.vaart, richten_.richtpunt(), doel)
                            : biljart::effecten(rek, richten_.vaart, richten_.richtpunt(), doel);
        return kaart;
    }
    const biljart::RobuusteKaart robuusteKaart =
        echt_
            ? biljart::robuusteEffecten(*echt_, richten_.vaart, richten_.richtpunt(), doel, *opties)
            : biljart::robuusteEffecten(rek, richten_.vaart, richten_.richtpunt(), doel, *opties);
    kaart.codes = robuusteKaart.codes;
    kaart.marges = robuusteKaart.marges;
    return kaart;
}

std::pair<double, double> Spel::besteRichtingen() {
    const Bal doel = rollen.veld(richten_.doel);
    zoekSnapshot();
    const std::optional<biljart::MargeOpties> opties = robuust();
    if (!opties) {
        return echt_ ? biljart::besteffect(*echt_, richten_.vaart, doel)
                     : biljart::besteffect(rek, richten_.vaart, doel);
    }
    const auto beste = echt_ ? biljart::robuustBesteffect(*echt_, richten_.vaart,
                                                          richten_.richtpunt(), doel, *opties)
                             : biljart::robuustBesteffect(rek, richten_.vaart, richten_.richtpunt(),
                                                          doel, *opties);
    // The plain search ends with three full-volume clicks, so the player hears the long search
    // end; the robust one plays none of its own.
    const std::shared_ptr<ClickSound> klank = tafel().klank();
    klank->setVolume(1.0);
    klank->play();
    klank->play();
    klank->play();
    return beste.beste;
}

biljart::Marge Spel::margeVan(const Stand& van, const Slag& slag,
                              const biljart::MargeOpties& opties) const {
    // Every margin starts from the balls at rest where they lay: a silent simulation there is the
    // same start as the game's own at that moment.
    if (echt_) {
        return biljart::margeVan(*biljart::maakTafel(biljart::TafelSoort::echt, rollen.velden(van)),
                                 naarVelden(slag), opties);
    }
    return biljart::margeVan(Rekenen(rollen.velden(van)), naarVelden(slag), opties);
}

biljart::Spoor Spel::voorspel(const Slag& slag) const {
    if (echt_) return rollen.kleuren(tafelGelanceerd(slag)->spoor());
    return spoorVan(gelanceerd(slag));
}

biljart::Stootmaat Spel::maat(const Gespeeld& schot) const {
    if (echt_) {
        if (const auto* slag = std::get_if<Slag>(&schot)) {
            return biljart::stootmaatVan(*tafelGelanceerd(*slag), naarVelden(*slag));
        }
        return biljart::stootmaatVan(*echt_, std::get<biljart::Sleepschot>(schot),
                                     std::get<biljart::Sleepschot>(schot).tip);
    }
    if (const auto* slag = std::get_if<Slag>(&schot)) {
        return biljart::stootmaatVan(gelanceerd(*slag), naarVelden(*slag));
    }
    // A launch does not move the balls: the drag shot is read from where they lie.
    return biljart::stootmaatVan(rek, std::get<biljart::Sleepschot>(schot));
}

std::unique_ptr<biljart::Tafel> Spel::tafelGelanceerd(const Slag& slag) const {
    std::unique_ptr<biljart::Tafel> kopie = tafel().kopie();
    kopie->zetGeluid(false);
    biljart::lanceer(*kopie, naarVelden(slag));
    return kopie;
}

Rekenen Spel::gelanceerd(const Slag& slag) const {
    Rekenen kopie = rek;
    biljart::lanceer(kopie, naarVelden(slag));
    return kopie;
}

biljart::Spoor Spel::spoorVan(const Rekenen& gelanceerd) const {
    return rollen.kleuren(biljart::neemSpoorOp(gelanceerd));
}

}  // namespace spel
