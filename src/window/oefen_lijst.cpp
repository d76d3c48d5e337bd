#include "oefen_lijst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::N_;

namespace {

using tekststijl::kLicht;
using tekststijl::kZacht;

// The list over the table: the families one under another in columns, never split.
constexpr double kRandLijst = 14;        // px, inside the list's edge
constexpr double kKop = 34;              // px, the title's band
constexpr double kRegel = 17;            // px, from line to line
constexpr double kVoet = 26;             // px, the keys' band at the bottom
constexpr double kInspring = 10;         // px, a position's name under its family's
constexpr double kMargeKolom = 52;       // px, from a column's right edge to its margins' right
constexpr double kVerschovenKolom = 86;  // px, from a column's right edge to the nudged tally's
constexpr double kLettergrootte = 8;     // points, as the counters
constexpr int kMaxKolommen = 4;
const canvas::Colour kMarkering{48, 72, 160};  // the marked line's ground

// The name and tally in the panel's free part, under the margins' two lines.
constexpr double kVlakX = (scherm::kBreedte - scherm::kVrijLinks) / 2.0;  // px, on its canvas
constexpr double kVlakY = 59;  // px, the third counter's row

std::string tal(int raak, int pogingen) {
    return std::to_string(raak) + "/" + std::to_string(pogingen);
}

// A nudged position's tally is marked "\u2248" (about the drill's position): the panel's part and
// a column have no room for a word.
std::string verschovenTal(const training::Turf& t) {
    return "\u2248 " + tal(t.verschovenRaak, t.verschovenPogingen);
}

struct Regel {
    const training::Familie* familie = nullptr;  // a heading,
    std::size_t oefening = 0;                    // or this position
};

// The families in the library's order, each followed by its positions (a family without any
// is left out).
std::vector<Regel> regels(const training::Bibliotheek& b) {
    std::vector<Regel> r;
    for (const training::Familie& f : b.families) {
        const std::size_t kop = r.size();
        for (std::size_t i = 0; i < b.oefeningen.size(); ++i) {
            if (b.oefeningen[i].familie != f.id) continue;
            if (r.size() == kop) r.push_back({&f});
            r.push_back({nullptr, i});
        }
    }
    return r;
}

// Where each column starts in the lines, breaking only before a heading, for `kolommen`
// columns of about even length.
std::vector<std::size_t> kolomStarts(const std::vector<Regel>& r, int kolommen) {
    const std::size_t doel = (r.size() + kolommen - 1) / kolommen;
    std::vector<std::size_t> starts{0};
    std::size_t inKolom = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].familie && inKolom >= doel && static_cast<int>(starts.size()) < kolommen) {
            starts.push_back(i);
            inKolom = 0;
        }
        ++inKolom;
    }
    return starts;
}

std::size_t langsteKolom(const std::vector<std::size_t>& starts, std::size_t n) {
    std::size_t langste = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t eind = k + 1 < starts.size() ? starts[k + 1] : n;
        langste = std::max(langste, eind - starts[k]);
    }
    return langste;
}

std::string procent(double aandeel) { return std::to_string(std::lround(100 * aandeel)) + "%"; }

}  // namespace

OefenLijst::OefenLijst(BiljartScherm& scherm, training::Sessie& sessie, Sporen& sporen)
    : lijst(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kTafelHoogte,
                             canvas::Colour(0, 0, 0, 0))),
      vlak(scherm.addCanvas(scherm::kVrijLinks, 0, scherm::kBreedte - scherm::kVrijLinks,
                            scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      melding(scherm.addCanvas(0,
                               scherm::kPaneelHoogte + scherm::kTafelHoogte - scherm::kRailStrook,
                               scherm::kBreedte, scherm::kRailStrook, canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm),
      sessie_(sessie),
      sporen_(sporen) {
    scherm.setShown(lijst, false);
    scherm.setShown(vlak, false);
    scherm.setTakesPointer(vlak, false);
    scherm.setShown(melding, false);
    scherm.setTakesPointer(melding, false);
    gelegdOp_ = scherm.spel.tafelSoort();
    sessie.oefeningVervallen.luister([this](const training::Oefening& o) { meldVervallen(o); });
    sessie.oefeningGewijzigd.luister([this] { tekenVlak(); });
    sessie.oefeningGelegd.luister([this](const biljart::Stand& voor) { toonPositie(voor); });
    // A shot, or balls put anywhere (the position too): it no longer comes back by itself.
    spel::Spel& spel = scherm.spel;
    spel.begonnen.luister([this](const spel::Lancering&) { wachtNiet(); });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst&) { wachtNiet(); });
    // Once the shot has been drawn where it ended, the position comes back after a moment.
    scherm.schot.afgehandeld.luister([this] {
        if (!sessie_.actief()) return;
        wachtNiet();
        terugTimer = scherm_.after(kTerugMs, [this] {
            terugTimer = 0;
            zetTerug();
        });
    });
    scherm.toetsen.voegToe({{"F2", nullptr},
                            "F2",
                            N_("oefeningen: kies een positie"),
                            [this](const canvas::KeyEvent&) { openLijst(); }});
    scherm.toetsen.voegToe(
        {{"left", "right"},
         "\u2190  \u2192",
         N_("vorige, volgende oefening"),
         [this](const canvas::KeyEvent& k) { naast(k.key == "left" ? -1 : 1); }});
    scherm.toetsen.voegToe({{"backspace", nullptr},
                            "Backspace",
                            N_("de oefening terugzetten"),
                            [this](const canvas::KeyEvent&) { zetTerug(); }});
    scherm.toetsen.voegToe({{"v", nullptr},
                            "V",
                            N_("verschuif de ballen (tot een halve bal)"),
                            [this](const canvas::KeyEvent&) { verschuif(); }});
}

void OefenLijst::openLijst() {
    // Not under a rolling shot, nor in a match, which plays from its own positions.
    if (scherm_.spel.rolt() || sessie_.wedstrijdBezig()) return;
    if (sessie_.actief()) keuze = *sessie_.actief();
    if (keuze >= sessie_.bibliotheek().oefeningen.size()) keuze = 0;
    tekenLijst();
    scherm_.setShown(lijst, true);
    scherm_.toetsen.openOverlay({[this] { scherm_.setShown(lijst, false); },
                                 [this](const canvas::KeyEvent& k) { return lijstToets(k); },
                                 [this](double x, double y) { return lijstKlik(x, y); }});
}

void OefenLijst::sluitLijst() { scherm_.toetsen.sluitOverlay(); }

bool OefenLijst::lijstToets(const canvas::KeyEvent& k) {
    const training::Bibliotheek& bibliotheek = sessie_.bibliotheek();
    const std::size_t n = bibliotheek.oefeningen.size();
    if (n == 0) return false;
    if (k.key == "up" || k.key == "down") {
        if (k.key == "up" && keuze > 0) --keuze;
        if (k.key == "down" && keuze + 1 < n) ++keuze;
        tekenKeuze();
        return true;
    }
    if (k.key == "left" || k.key == "right") {
        // To the first position of the family before or after the marked one's.
        const std::vector<Regel> r = regels(bibliotheek);
        std::vector<std::size_t> eersten;
        for (std::size_t i = 0; i + 1 < r.size(); ++i) {
            if (r[i].familie && !r[i + 1].familie) eersten.push_back(r[i + 1].oefening);
        }
        std::size_t hier = 0;
        for (std::size_t f = 0; f < eersten.size(); ++f) {
            if (bibliotheek.oefeningen[eersten[f]].familie ==
                bibliotheek.oefeningen[keuze].familie) {
                hier = f;
            }
        }
        if (k.key == "left" && hier > 0) keuze = eersten[hier - 1];
        if (k.key == "right" && hier + 1 < eersten.size()) keuze = eersten[hier + 1];
        tekenKeuze();
        return true;
    }
    if (k.key == "return" || k.key == "space") {
        const std::size_t gekozen = keuze;
        sluitLijst();
        kies(gekozen);
        return true;
    }
    return false;  // escape, F2 and any other key close the list
}

bool OefenLijst::lijstKlik(double x, double y) {
    const auto plek = scherm_.placementOf(lijst);
    const double lx = x - plek.x, ly = y - plek.y;
    if (lx < vak.x0 || ly < vak.y0 || lx >= vak.x1 || ly >= vak.y1) return false;
    for (std::size_t i = 0; i < rijen_.size(); ++i) {
        const canvas::Box& b = rijen_[i];
        if (lx >= b.x0 && lx < b.x1 && ly >= b.y0 && ly < b.y1) {
            sluitLijst();
            kies(i);
            return true;
        }
    }
    return true;  // elsewhere on the list: it stays open
}

void OefenLijst::tekenLijst() {
    lijst.clear();
    markering_ = 0;
    const training::Bibliotheek& bibliotheek = sessie_.bibliotheek();
    rijen_.assign(bibliotheek.oefeningen.size(), canvas::Box{});
    const double b = lijst.width();
    const std::vector<Regel> r = regels(bibliotheek);
    int kolommen = 3;
    std::vector<std::size_t> starts = kolomStarts(r, kolommen);
    const double ruimte = lijst.height() - kKop - kVoet;
    while (kolommen < kMaxKolommen && langsteKolom(starts, r.size()) * kRegel > ruimte) {
        starts = kolomStarts(r, ++kolommen);
    }
    // The box as high as its longest column (or its one line), in the table view's middle.
    const double regels = std::max<double>(1, static_cast<double>(langsteKolom(starts, r.size())));
    const double h = std::min<double>(lijst.height(), kKop + regels * kRegel + kVoet);
    const double top = std::floor((lijst.height() - h) / 2);
    vak = {0, top, b, top + h};
    canvas::ShapeStyle grond = tekststijl::rand();
    grond.fill = tekststijl::kGrond;
    lijst.createRectangle({3, top + 3, b - 3, top + h - 3}, grond);
    lijst.createText(b / 2, top + kKop / 2, _("OEFENINGEN"), tekststijl::letter(9, kLicht));
    if (bibliotheek.oefeningen.empty()) {
        lijst.createText(
            b / 2, top + kKop + kRegel / 2,
            taal::vul(_("geen oefeningen: %s ontbreekt of is onleesbaar"), {training::kBestand}),
            tekststijl::letter(kLettergrootte, kZacht));
        return;
    }
    const double kolomB = (b - 2 * kRandLijst) / kolommen;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const double x0 = kRandLijst + k * kolomB;
        const std::size_t eind = k + 1 < starts.size() ? starts[k + 1] : r.size();
        double y = top + kKop + kRegel / 2;
        for (std::size_t i = starts[k]; i < eind; ++i, y += kRegel) {
            if (r[i].familie) {
                lijst.createText(x0 + 4, y, taal::tweetalig(r[i].familie->nl, r[i].familie->en),
                                 tekststijl::letter(kLettergrootte, kZacht, canvas::Anchor::West));
                continue;
            }
            const training::Oefening& o = bibliotheek.oefeningen[r[i].oefening];
            rijen_[r[i].oefening] = {x0, y - kRegel / 2, x0 + kolomB - 6, y + kRegel / 2};
            lijst.createText(x0 + 4 + kInspring, y, taal::tweetalig(o.nl, o.en),
                             tekststijl::letter(kLettergrootte, kLicht, canvas::Anchor::West));
            lijst.createText(x0 + kolomB - kMargeKolom, y, procent(o.marge),
                             tekststijl::letter(kLettergrootte, kZacht, canvas::Anchor::East));
            if (const auto t = sessie_.turven().find(o.id); t != sessie_.turven().end()) {
                lijst.createText(x0 + kolomB - 10, y, tal(t->second.raak, t->second.pogingen),
                                 tekststijl::letter(kLettergrootte, kLicht, canvas::Anchor::East));
                if (t->second.verschovenPogingen > 0) {
                    lijst.createText(
                        x0 + kolomB - kVerschovenKolom, y, verschovenTal(t->second),
                        tekststijl::letter(kLettergrootte, kZacht, canvas::Anchor::East));
                }
            }
        }
    }
    lijst.createText(b / 2, top + h - kVoet / 2,
                     _("\u2191 \u2193 kies   \u2190 \u2192 familie   Enter of klik: oefen   Esc: "
                       "sluit   (marge op clubniveau)"),
                     tekststijl::letter(kLettergrootte, kZacht));
    tekenKeuze();
}

void OefenLijst::tekenKeuze() {
    lijst.remove(markering_);
    markering_ = 0;
    if (keuze >= rijen_.size()) return;
    canvas::ShapeStyle stijl;
    stijl.fill = kMarkering;
    stijl.outline = std::nullopt;
    // Under the texts: just above the list's ground and rim.
    const canvas::Handle grond = lijst.items().front().handle;
    markering_ = lijst.createAbove(grond, canvas::Rectangle{rijen_[keuze], stijl});
}

void OefenLijst::kies(std::size_t index) {
    kiest_ = true;
    if (sessie_.kies(index)) keuze = index;
    kiest_ = false;
}

void OefenLijst::zetTerug() { sessie_.zetTerug(); }

void OefenLijst::naast(int stap) {
    kiest_ = true;
    sessie_.naast(stap);
    kiest_ = false;
}

void OefenLijst::verschuif() { sessie_.verschuif(); }

void OefenLijst::toonPositie(const biljart::Stand& voor) {
    BiljartScherm& s = scherm_;
    s.adviesStaat.vergeetHints(s.paneel);
    s.adviesStaat.wisTipKaart(s.paneel);
    s.tafel.tekenSpel(voor, s.spel.stand());
    const bool andereTafel = gelegdOp_ != s.spel.tafelSoort();
    gelegdOp_ = s.spel.tafelSoort();
    if (kiest_ || andereTafel) {
        // The object ball of the recommended stroke, aimed full: the player finds the rest.
        s.richten.kiesDoel(sessie_.bibliotheek().oefeningen[*sessie_.actief()].slag.doel);
        s.richten.aanwijzen({biljart::kVolRaak, 25});
        return;
    }
    // Laid again (after a shot, or nudged): the stroke as it was played, to repeat or to change
    // by a little; its aim line from where the cue ball lies now.
    s.richten.reken(s.richten.p());
    sporen_.toonVervaagd(s.spel.stand());
}

void OefenLijst::meldVervallen(const training::Oefening& o) {
    const bool echt = scherm_.spel.tafelSoort() == biljart::TafelSoort::echt;
    const std::string naam = taal::tweetalig(o.nl, o.en);
    melding.clear();
    tekststijl::opRail(
        melding, scherm::kBreedte / 2.0, scherm::kRailStrook / 2.0,
        taal::vul(
            echt ? _("%s: geen stoot op de echte tafel, oefening gestopt (F2 kiest een andere)")
                 : _("%s: geen stoot op de standaardtafel, oefening gestopt (F2 kiest een "
                     "andere)"),
            {naam}),
        tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::Centre));
    scherm_.setShown(melding, true);
    scherm_.cancel(meldingTimer_);
    meldingTimer_ = scherm_.after(kMeldingMs, [this] {
        meldingTimer_ = 0;
        scherm_.setShown(melding, false);
    });
}

void OefenLijst::wachtNiet() {
    scherm_.cancel(terugTimer);
    terugTimer = 0;
}

void OefenLijst::tekenVlak() {
    vlak.clear();
    scherm_.setShown(vlak, sessie_.actief().has_value());
    if (!sessie_.actief()) return;
    scherm_.setShown(melding, false);  // another drill chosen: the ended one's note has served
    const training::Oefening& o = sessie_.bibliotheek().oefeningen[*sessie_.actief()];
    const training::Turf t = sessie_.turf(o.id);
    // The tally of the position laid: the drill's own, or its nudged positions'.
    const bool verschoven = sessie_.positie() != o.stand;
    const std::string naam = taal::tweetalig(o.nl, o.en);
    vlak.createText(
        kVlakX, kVlakY,
        verschoven ? naam + " " + verschovenTal(t) : naam + ": " + tal(t.raak, t.pogingen),
        tekststijl::letter(kLettergrootte, kLicht));
}
