#include "wedstrijdleiding.h"

#include "computer.h"
#include "niveau_naam.h"
#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::N_;

namespace {

using biljart::Bal;

canvas::Canvas& overTafel(BiljartScherm& s, int b, int h) {
    canvas::Canvas& c = s.addCanvas((scherm::kBreedte - b) / 2,
                                    scherm::kPaneelHoogte + (scherm::kTafelHoogte - h) / 2, b, h,
                                    canvas::Colour(0, 0, 0, 0));
    s.setShown(c, false);
    return c;
}

}  // namespace

Wedstrijdleiding::Wedstrijdleiding(BiljartScherm& scherm, training::Sessie& sessie)
    : keuzeVlak(overTafel(scherm, wedstrijdbeeld::kKeuzeB, wedstrijdbeeld::kKeuzeH)),
      bord(scherm.addCanvas(wedstrijdbeeld::kBordX, 0, wedstrijdbeeld::kBordB,
                            scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      strook(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                              canvas::Colour(0, 0, 0, 0))),
      uitslag(overTafel(scherm, wedstrijdbeeld::kUitslagB, wedstrijdbeeld::kUitslagH)),
      scherm_(scherm),
      sessie_(sessie) {
    for (const canvas::Canvas* c : {&bord, &strook}) {
        scherm.setShown(*c, false);
        scherm.setTakesPointer(*c, false);
    }
    sessie.wedstrijdBegonnen.luister([this] { begonnen(); });
    sessie.beurt.luister([this](bool nieuweSpeler) { beurt(nieuweSpeler); });
    sessie.wedstrijdGewijzigd.luister([this] { gewijzigd(); });
    sessie.wedstrijdGestopt.luister([this] { gestopt(); });
    sessie.wedstrijdVoorbij.luister([this](const training::Wedstrijd&) { toonUitslag(); });
    // The match goes on once the window has drawn the last stroke where it ended.
    scherm.schot.afgehandeld.luister([this] { sessie_.volgendeBeurt(); });
    scherm.toetsen.voegToe({{"w", nullptr},
                            "W",
                            N_("wedstrijd; Esc tweemaal: verlaten"),
                            [this](const canvas::KeyEvent&) { openKeuze(); }});
}

void Wedstrijdleiding::openKeuze() {
    if (sessie_.wedstrijdBezig() || scherm_.spel.rolt()) return;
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

bool Wedstrijdleiding::begin(const training::Regels& regels,
                             std::optional<biljart::Niveau> tegenstander) {
    if (sessie_.wedstrijdBezig() || scherm_.spel.rolt()) return false;
    if (scherm_.toetsen.overlayOpen()) scherm_.toetsen.sluitOverlay();
    return sessie_.beginWedstrijd(regels, tegenstander);
}

void Wedstrijdleiding::begonnen() {
    BiljartScherm& s = scherm_;
    vraagtVerlaten = false;
    // The session put the balls at the start: the panel and the table as after a reset.
    s.herstel.toonStart();
    s.toetsen.voorrang = [this](const Toets*, const canvas::KeyEvent& k) { return neemToets(k); };
    s.setShown(bord, true);
    s.setShown(strook, true);
}

void Wedstrijdleiding::beurt(bool nieuweSpeler) {
    BiljartScherm& s = scherm_;
    const bool computer = sessie_.computerAanStoot();
    if (computer) {
        // Nothing the player does reaches the game until the computer's stroke has ended; set
        // before the aim below, whose redraw handles the input waiting.
        if (s.toetsen.overlayOpen()) s.toetsen.sluitOverlay();
        s.setPressCatcher([](double, double) {});
    } else {
        s.setPressCatcher({});
    }
    rekent_ = computer;
    wedstrijdbeeld::tekenBord(bord, *sessie_.wedstrijd());
    tekenStrook();
    if (nieuweSpeler) {
        // His own ball, aimed full at red at the usual speed.
        s.adviesStaat.vergeetHints(s.paneel);
        s.adviesStaat.wisTipKaart(s.paneel);
        s.richten.kiesDoel(Bal::rood);
        s.spel.zetVaart(1);
        s.paneel.tekenSnelheidVoor(s.spel.richten().vaart);
        s.richten.aanwijzen({biljart::kVolRaak, 25});
    }
    // The search runs once the window has drawn that the computer thinks.
    if (computer && sessie_.computerAanStoot()) denkTimer = s.after(kDenkMs, [this] { denk(); });
}

void Wedstrijdleiding::denk() {
    denkTimer = 0;
    BiljartScherm& s = scherm_;
    if (!sessie_.computerAanStoot() || s.spel.rolt()) return;
    const auto niveau =
        *sessie_.spelers()[static_cast<std::size_t>(sessie_.wedstrijd()->aanStoot())];
    training::Zet zet;
    {
        const ZoekSlot slot(s.zoeken, s);
        zet = training::bedenk(s.spel, niveau);
    }
    rekent_ = false;
    tekenStrook();  // no longer thinking: its stroke
    const Paar tip = s.advies.toonSlag(zet.slag);
    // Its redraw handled the keys that came meanwhile: Escape twice has left the match.
    if (!sessie_.computerAanStoot()) return;
    s.schot.speelOpPunt(tip, spel::Bron::computer);
    // Its tip outside the click circle would leave the match waiting: a miss, the turn passes.
    if (!s.spel.rolt()) sessie_.mist();
}

void Wedstrijdleiding::gewijzigd() {
    if (sessie_.wedstrijd()) {
        wedstrijdbeeld::tekenBord(bord, *sessie_.wedstrijd());
        return;
    }
    // Left or over: no more thinking, no more questions, the keys are everybody's again.
    scherm_.cancel(denkTimer);
    denkTimer = 0;
    vraagtVerlaten = false;
    scherm_.toetsen.voorrang = nullptr;
    scherm_.setShown(bord, false);
    scherm_.setShown(strook, false);
}

void Wedstrijdleiding::gestopt() {
    BiljartScherm& s = scherm_;
    s.setPressCatcher({});
    s.adviesStaat.vergeetHints(s.paneel);
    s.richten.kiesDoel(Bal::rood);
    s.richten.aanwijzen({biljart::kVolRaak, 25});
}

bool Wedstrijdleiding::neemToets(const canvas::KeyEvent& k) {
    // The space bar finishes any rolling stroke, the computer's too.
    if (k.key == "space" && scherm_.spel.rolt()) return false;
    if (k.key == "escape") {
        if (vraagtVerlaten) {
            sessie_.verlaatWedstrijd();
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
    // The computer's turn takes every key; any other key does what it does, and what would
    // break the match the session and the model refuse.
    return sessie_.computerAanStoot();
}

void Wedstrijdleiding::tekenStrook() {
    const auto& wedstrijd = sessie_.wedstrijd();
    if (!wedstrijd) return;
    const training::Spelers& spelers = sessie_.spelers();
    std::string rechts;
    if (vraagtVerlaten) {
        rechts = _("Wedstrijd verlaten? Druk nogmaals Escape");
    } else if (sessie_.computerAanStoot() && rekent_) {
        rechts = _("De computer denkt na\u2026");
    } else {
        const int aan = wedstrijd->aanStoot();
        rechts = taal::vul(_("Aan stoot: %s"), {wedstrijdbeeld::kleurNaam(aan)});
        if (const auto& computer = spelers[static_cast<std::size_t>(aan)]) {
            rechts += " \u2014 " + wieTekst(computer, false);
        }
        if (wedstrijd->nabeurt()) rechts += _(" (nabeurt)");
    }
    std::string links = wedstrijdbeeld::spelersTekst(spelers, wedstrijd->regels());
    std::string kort = wedstrijdbeeld::regelsTekst(wedstrijd->regels());
    // The question to leave is long: the rail keeps the players and leaves it the room.
    if (sessie_.mensenStrooien() && !vraagtVerlaten) {
        const std::string echt =
            taal::vul(_("   echte stoot: %s"), {niveauNaam(sessie_.wedstrijdNiveau())});
        links += echt;
        kort += echt;
    }
    wedstrijdbeeld::tekenStrook(strook, links, kort, rechts);
}

void Wedstrijdleiding::toonUitslag() {
    const auto& laatste = sessie_.laatsteWedstrijd();
    if (!laatste) return;
    wedstrijdbeeld::tekenUitslag(uitslag, *laatste, sessie_.spelers());
    scherm_.setShown(uitslag, true);
    scherm_.toetsen.openOverlay({[this] { scherm_.setShown(uitslag, false); }, {}, {}});
}
