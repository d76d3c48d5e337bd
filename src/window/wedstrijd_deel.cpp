#include "wedstrijd_deel.h"

#include <iostream>
#include <string_view>

#include "computer.h"
#include "echte_stoot.h"
#include "geschiedenis.h"
#include "geschiedenis_deel.h"
#include "niveau_naam.h"
#include "oefenmodus.h"
#include "strooier.h"
#include "tekststijl.h"

namespace {

using biljart::Bal;

// The keys whose parts would break a match: training mode and the realistic stroke (their
// board and history must not count match shots), the drills, and W itself.
bool breektWedstrijd(const Toets& t) {
    for (const std::string_view naam : {"o", "e", "F2", "left", "backspace", "v", "w"}) {
        if (t.namen[0] == naam) return true;
    }
    return false;
}

Bal balVan(int speler) { return speler == 0 ? Bal::wit : Bal::geel; }

std::string wieEngels(std::optional<biljart::Niveau> computer, bool eerste) {
    if (computer) return std::string("computer ") + biljart::naamEngels(*computer);
    return eerste ? "player" : "player 2";
}

canvas::Canvas& overTafel(BiljartScherm& s, int b, int h) {
    canvas::Canvas& c = s.addCanvas((scherm::kBreedte - b) / 2,
                                    scherm::kPaneelHoogte + (scherm::kTafelHoogte - h) / 2, b, h,
                                    canvas::Colour(0, 0, 0, 0));
    s.setShown(c, false);
    return c;
}

}  // namespace

WedstrijdDeel::WedstrijdDeel(BiljartScherm& scherm)
    : keuzeVlak(overTafel(scherm, wedstrijdbeeld::kKeuzeB, wedstrijdbeeld::kKeuzeH)),
      bord(scherm.addCanvas(wedstrijdbeeld::kBordX, 0, wedstrijdbeeld::kBordB,
                            scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      strook(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                              canvas::Colour(0, 0, 0, 0))),
      uitslag(overTafel(scherm, wedstrijdbeeld::kUitslagB, wedstrijdbeeld::kUitslagH)),
      scherm_(scherm),
      zaad_(training::beginZaad()) {
    for (const canvas::Canvas* c : {&bord, &strook}) {
        scherm.setShown(*c, false);
        scherm.setTakesPointer(*c, false);
    }
    spel::Spel& spel = scherm.spel;
    spel.klaar.luister([this](const spel::SchotKlaar& k) {
        if (!wedstrijd || k.bron != spel::Bron::speler) return;
        wedstrijd->schot(k.uitslag.driebander);
        geteld_ = true;
        wedstrijdbeeld::tekenBord(bord, *wedstrijd);
    });
    // The next stroke is set up once the window has drawn the last one where it ended.
    scherm.schot.afgehandeld.luister([this] {
        if (naSchotTerug_) {
            naSchotTerug_ = false;
            stop();
            return;
        }
        if (!geteld_) return;
        geteld_ = false;
        naSchot();
    });
    scherm.toetsen.voegToe(
        {{"w", nullptr}, "W", "wedstrijd; Esc tweemaal: verlaten", [this](const canvas::KeyEvent&) {
             openKeuze();
         }});
}

bool WedstrijdDeel::computerAan() const {
    return wedstrijd && !wedstrijd->voorbij() &&
           spelers[static_cast<std::size_t>(wedstrijd->aanStoot())].has_value();
}

void WedstrijdDeel::openKeuze() {
    if (wedstrijd || scherm_.spel.rolt() || naSchotTerug_) return;
    keuze.regel = WedstrijdKeuze::Regel::tegenstander;
    keuze.typend = false;
    wedstrijdbeeld::tekenKeuze(keuzeVlak, keuze);
    scherm_.setShown(keuzeVlak, true);
    scherm_.toetsen.openOverlay({[this] { scherm_.setShown(keuzeVlak, false); },
                                 [this](const canvas::KeyEvent& k) {
                                     switch (keuze.toets(k)) {
                                         case WedstrijdKeuze::Gevolg::sluit:
                                             return false;
                                         case WedstrijdKeuze::Gevolg::begin:
                                             // A shot (the demo's) may still roll: the form waits
                                             // for it.
                                             if (scherm_.spel.rolt()) return true;
                                             scherm_.toetsen.sluitOverlay();
                                             begin(keuze.regels(), keuze.computer());
                                             return true;
                                         case WedstrijdKeuze::Gevolg::niets:
                                             break;
                                     }
                                     wedstrijdbeeld::tekenKeuze(keuzeVlak, keuze);
                                     return true;
                                 },
                                 // A click on the form leaves it open; elsewhere it closes it.
                                 [this](double x, double y) {
                                     const auto plek = scherm_.placementOf(keuzeVlak);
                                     return x >= plek.x && y >= plek.y &&
                                            x < plek.x + keuzeVlak.width() &&
                                            y < plek.y + keuzeVlak.height();
                                 }});
}

bool WedstrijdDeel::begin(const training::Regels& regels,
                          std::optional<biljart::Niveau> tegenstander) {
    BiljartScherm& s = scherm_;
    if (wedstrijd || s.spel.rolt()) return false;
    training::controleer(regels);
    if (s.advies.start) s.advies.demo_knop({0, 0});
    Oefenmodus& modus = s.deel<Oefenmodus>();
    echteStoot = modus.echteStoot;
    modus.schakel(false, false);
    niveau = s.spel.niveau;
    if (s.toetsen.overlayOpen()) s.toetsen.sluitOverlay();
    // From the start position, everything counted anew; a drill ends with it.
    s.herstel.reset_knop({0, 0});

    zaad_ = training::volgendZaad(zaad_);
    zaden = {zaad_, training::volgendZaad(zaad_)};
    zaad_ = zaden[1];
    volgende = {0, 0};
    spelers = {std::nullopt, tegenstander};
    vraagtVerlaten = false;
    geteld_ = false;
    wedstrijd.emplace(regels);
    beginMs_ = geschiedenis::nuMs();
    s.handwerk.aan = false;
    s.toetsen.voorrang = [this](const Toets* t, const canvas::KeyEvent& k) {
        return neemToets(t, k);
    };
    s.setShown(bord, true);
    s.setShown(strook, true);
    wedstrijdbeeld::tekenBord(bord, *wedstrijd);
    beurt(true);
    return true;
}

void WedstrijdDeel::beurt(bool nieuweSpeler) {
    BiljartScherm& s = scherm_;
    const int aan = wedstrijd->aanStoot();
    const auto i = static_cast<std::size_t>(aan);
    const std::optional<biljart::Niveau> computer = spelers[i];
    if (computer) {
        // Nothing the player does reaches the game until the computer's stroke has ended; set
        // before the aim below, whose redraw handles the input waiting.
        if (s.toetsen.overlayOpen()) s.toetsen.sluitOverlay();
        s.setPressCatcher([](double, double) {});
    } else {
        s.setPressCatcher({});
    }
    if (computer || echteStoot) {
        // The computer strays as calibrated for its level, a person as the error model says.
        const biljart::Spreiding spreiding =
            computer ? training::computerSpreiding(*computer) : biljart::spreidingVan(niveau);
        s.spel.verstoring = [this, i, spreiding](const spel::Gespeeld& bedoeld,
                                                 const biljart::Stand& van) {
            return training::strooi(scherm_.spel, bedoeld, van, spreiding, zaden[i], volgende[i]);
        };
    } else {
        s.spel.verstoring = nullptr;
    }
    rekent_ = computer.has_value();
    wedstrijdbeeld::tekenBord(bord, *wedstrijd);
    tekenStrook();
    if (nieuweSpeler) {
        s.spel.kiesStootbal(balVan(aan));
        // His own ball, aimed full at red at the usual speed.
        s.adviesStaat.vergeetHints(s.paneel);
        s.adviesStaat.wisTipKaart(s.paneel);
        s.richten.kiesDoel(Bal::rood);
        s.spel.richten.vaart = 1;
        s.paneel.tekenSnelheidVoor(s.spel.richten.vaart);
        s.richten.aanwijzen({biljart::kVolRaak, 25});
    }
    // The search runs once the window has drawn that the computer thinks.
    if (computer && computerAan()) denkTimer = s.after(kDenkMs, [this] { denk(); });
}

void WedstrijdDeel::denk() {
    denkTimer = 0;
    BiljartScherm& s = scherm_;
    if (!computerAan() || s.spel.rolt()) return;
    const auto niveauVan = *spelers[static_cast<std::size_t>(wedstrijd->aanStoot())];
    training::Zet zet;
    {
        const ZoekSlot slot(s.zoeken, s);
        zet = training::bedenk(s.spel, niveauVan);
    }
    rekent_ = false;
    tekenStrook();  // no longer thinking: its stroke
    const Paar tip = s.advies.toonSlag(zet.slag);
    // Its redraw handled the keys that came meanwhile: Escape twice has left the match.
    if (!computerAan()) return;
    s.schot.speelOpPunt(tip, spel::Bron::speler);
    if (!s.spel.rolt()) {
        // Its tip outside the click circle would leave the match waiting: a miss, the turn passes.
        wedstrijd->schot(false);
        naSchot();
    }
}

void WedstrijdDeel::naSchot() {
    if (!wedstrijd) return;
    if (wedstrijd->voorbij()) {
        einde();
        return;
    }
    const bool nieuw = scherm_.spel.stootbal() != balVan(wedstrijd->aanStoot());
    beurt(nieuw);
}

void WedstrijdDeel::einde() {
    laatste = wedstrijd;
    stop();
    bewaar();
    toonUitslag();
}

void WedstrijdDeel::bewaar() {
    auto& geschiedenis = scherm_.deel<GeschiedenisDeel>().geschiedenis;
    if (!geschiedenis || !laatste) return;
    geschiedenis::Partij p;
    p.begin = beginMs_;
    p.eind = geschiedenis::nuMs();
    p.doel = laatste->regels().doel;
    p.beurten = laatste->regels().beurten;
    for (int i = 0; i < 2; ++i) {
        const training::Cijfers& c = laatste->speler(i);
        p.spelers[static_cast<std::size_t>(i)] = {
            wieEngels(spelers[static_cast<std::size_t>(i)], i == 0), c.punten, c.beurten,
            c.hoogsteSerie};
    }
    p.winnaar = laatste->winnaar();
    try {
        geschiedenis->schrijf(p);
    } catch (const geschiedenis::sql::Fout& e) {
        std::cerr << "biljart: the match was not recorded: " << e.what() << '\n';
    }
}

void WedstrijdDeel::verlaat() {
    if (!wedstrijd) return;
    if (scherm_.spel.rolt()) {
        // The stroke rolls on to its end, counted by no one; then the game is set back.
        wedstrijd.reset();
        scherm_.cancel(denkTimer);
        denkTimer = 0;
        vraagtVerlaten = false;
        scherm_.toetsen.voorrang = nullptr;
        naSchotTerug_ = true;
        scherm_.setShown(bord, false);
        scherm_.setShown(strook, false);
        return;
    }
    stop();
}

void WedstrijdDeel::stop() {
    BiljartScherm& s = scherm_;
    wedstrijd.reset();
    s.cancel(denkTimer);
    denkTimer = 0;
    vraagtVerlaten = false;
    geteld_ = false;
    s.toetsen.voorrang = nullptr;
    s.setPressCatcher({});
    s.handwerk.aan = true;
    s.spel.verstoring = nullptr;
    s.setShown(bord, false);
    s.setShown(strook, false);
    s.spel.kiesStootbal(Bal::wit);
    s.adviesStaat.vergeetHints(s.paneel);
    s.richten.kiesDoel(Bal::rood);
    s.richten.aanwijzen({biljart::kVolRaak, 25});
}

bool WedstrijdDeel::neemToets(const Toets* t, const canvas::KeyEvent& k) {
    if (k.key == "escape") {
        if (vraagtVerlaten) {
            verlaat();
        } else {
            vraagtVerlaten = true;
            tekenStrook();
        }
        return true;
    }
    if (vraagtVerlaten) {
        vraagtVerlaten = false;
        tekenStrook();
        return true;
    }
    if (computerAan()) return true;
    return t && breektWedstrijd(*t);
}

void WedstrijdDeel::tekenStrook() {
    if (!wedstrijd) return;
    std::string rechts;
    if (vraagtVerlaten) {
        rechts = "Wedstrijd verlaten? Druk nogmaals Escape";
    } else if (computerAan() && rekent_) {
        rechts = "De computer denkt na\u2026";
    } else {
        const int aan = wedstrijd->aanStoot();
        rechts = std::string("Aan stoot: ") + wedstrijdbeeld::kleurNaam(aan);
        if (const auto& computer = spelers[static_cast<std::size_t>(aan)]) {
            rechts += " \u2014 " + wieTekst(computer, false);
        }
        if (wedstrijd->nabeurt()) rechts += " (nabeurt)";
    }
    std::string links = wedstrijdbeeld::spelersTekst(spelers, wedstrijd->regels());
    if (echteStoot) links += std::string("   echte stoot: ") + niveauNaam(niveau);
    wedstrijdbeeld::tekenStrook(strook, links, rechts);
}

void WedstrijdDeel::toonUitslag() {
    if (!laatste) return;
    wedstrijdbeeld::tekenUitslag(uitslag, *laatste, spelers);
    scherm_.setShown(uitslag, true);
    scherm_.toetsen.openOverlay({[this] { scherm_.setShown(uitslag, false); }, {}, {}});
}
