#include "systeem_weergave.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "echte_tafel.h"
#include "taal.h"
#include "tekststijl.h"

namespace {

using biljart::hoekvijf::aankomstPunt;
using biljart::hoekvijf::richtPunt;
using biljart::hoekvijf::startPunt;

constexpr double kOnderVlak = 383;  // px, the bottom cushion's face
constexpr double kLetter = 7;       // points, the rail numbers
const canvas::Colour kStartKleur{255, 255, 255};
const canvas::Colour kRichtKleur{255, 236, 150};
const canvas::Colour kAankomstKleur{255, 170, 120};

std::string getal(double x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    std::string tekst = buf;
    for (char& c : tekst) {
        if (c == '.') c = ',';
    }
    return tekst;
}

}  // namespace

SysteemWeergave::SysteemWeergave(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.toetsen.voegToe({{"s", nullptr},
                            "S",
                            taal::N_("hoek-vijf systeem (Shift+S: speel)"),
                            [this](const canvas::KeyEvent& k) {
                                if (k.shift) {
                                    speel();
                                } else {
                                    schakel();
                                }
                            }});
    scherm.spel.gericht.luister([this](const spel::Richten&) {
        if (aan) teken();
    });
    scherm.spel.geplaatst.luister([this](const spel::BallenGeplaatst&) {
        if (aan) teken();
    });
    scherm.spel.tafelGewijzigd.luister([this](biljart::TafelSoort soort) {
        if (aan && soort != biljart::TafelSoort::echt) schakel();
    });
    scherm.spel.begonnen.luister([this](const spel::Lancering& l) {
        gelanceerd_ = aan && doel && l.bron == spel::Bron::speler ? l.echteToestand : nullptr;
    });
    scherm.spel.klaar.luister([this](const spel::SchotKlaar&) {
        if (!gelanceerd_) return;
        // The launch played again, silently, to where it came to the third rail.
        const std::unique_ptr<biljart::Tafel> kopie = gelanceerd_->kopie();
        gelanceerd_.reset();
        kopie->zetGeluid(false);
        kopie->speelUit();
        // Only the real table's launch is kept (Lancering::echteToestand).
        aangekomen = biljart::hoekvijf::aankomstgetal(
            static_cast<const biljart::EchteTafel&>(*kopie), kHoek);
        teken();
    });
}

double SysteemWeergave::aankomstBij(double x) {
    const double x0 = aankomstPunt(0, kHoek).x;
    const double x8 = aankomstPunt(8, kHoek).x;
    return std::round(16 * (x - x0) / (x8 - x0)) / 2;
}

void SysteemWeergave::schakel() {
    spel::Spel& spel = scherm_.spel;
    if (!aan && (spel.tafelSoort() != biljart::TafelSoort::echt || spel.rolt())) return;
    aan = !aan;
    doel.reset();
    aangekomen.reset();
    if (aan) {
        scherm_.tafel_canvas.attach(canvas::CanvasInput::LeftPress,
                                    [this](const canvas::Event& e) { klik(e); });
    } else {
        scherm_.tafel_canvas.detach(canvas::CanvasInput::LeftPress);
    }
    teken();
}

void SysteemWeergave::klik(const canvas::Event& e) {
    spel::Spel& spel = scherm_.spel;
    // Only the third rail's frame, below the bottom cushion, takes a click.
    if (spel.rolt() || e.y <= kOnderVlak) return;
    const double t = aankomstBij(e.x);
    if (t < 0 || t > 8) return;
    const biljart::Punt bal = spel.bal(spel.stootbal());
    const std::optional<double> f = biljart::hoekvijf::richtgetal(bal, t, kHoek);
    aangekomen.reset();
    if (!f) {
        doel.reset();
        teken();
        return;
    }
    doel = Doel{t, *f, richtPunt(*f, kHoek)};
    // The system's stroke: running side at medium speed, straight at the aim's diamond.
    spel.zetVaart(biljart::hoekvijf::kSysteemVaart);
    spel.sleep.eind = doel->naar;
    spel.sleep.tip = biljart::hoekvijf::systeemTip(kHoek);
    teken();
}

void SysteemWeergave::speel() {
    spel::Spel& spel = scherm_.spel;
    if (!aan || !doel || spel.rolt()) return;
    spel.sleep.eind = doel->naar;
    spel.sleep.tip = biljart::hoekvijf::systeemTip(kHoek);
    scherm_.schot.blokkeerboventafel();
    scherm_.tafel.wisSpookbal();
    spel.speelSleep(spel::Bron::speler);
    scherm_.schot.animeer = true;
    scherm_.schot.animatie();
}

void SysteemWeergave::teken() {
    canvas::Canvas& c = scherm_.tafel_canvas;
    for (canvas::Handle h : items_) c.remove(h);
    items_.clear();
    if (!aan) {
        scherm_.refresh();
        return;
    }
    const auto tekst = [&](double x, double y, const std::string& t, canvas::Colour kleur) {
        items_.push_back(c.createText(x, y, t, tekststijl::letter(kLetter, kleur)));
    };
    // Start numbers below the arrival numbers on the bottom rail, and up the left rail.
    for (int d = 2; d <= 16; ++d) {
        const biljart::Punt p = startPunt(d / 2.0, kHoek);
        if (d % 2 == 1 && d > 10) continue;  // the left rail counts whole diamonds
        const double dy = p.y > kOnderVlak ? 6 : 0;
        tekst(p.x, p.y + dy, getal(d / 2.0), kStartKleur);
    }
    for (int n = 0; n <= 8; ++n) {
        const biljart::Punt f = richtPunt(n, kHoek);
        tekst(f.x, f.y, std::to_string(n), kRichtKleur);
        const biljart::Punt t = aankomstPunt(n, kHoek);
        tekst(t.x, t.y - 7, std::to_string(n), kAankomstKleur);
    }
    spel::Spel& spel = scherm_.spel;
    const biljart::Punt bal = spel.bal(spel.stootbal());
    regel.clear();
    if (doel) {
        canvas::LineStyle lijn;
        lijn.colour = kRichtKleur;
        items_.push_back(c.createLine(bal.x, bal.y, doel->naar.x, doel->naar.y, lijn));
        const std::optional<double> d = biljart::hoekvijf::startgetal(bal, doel->naar, kHoek);
        const std::string start = d ? getal(*d) : std::string("-");
        regel = taal::vul(taal::_("Start %s - richt %s = aankomst %s"),
                          {start, getal(doel->richt), getal(doel->aankomst)});
        if (aangekomen) regel += taal::vul(taal::_("; werkelijk %s"), {getal(*aangekomen)});
    } else {
        const std::array<double, 4> l = spel.richtlijn();
        const std::optional<double> d = biljart::hoekvijf::startgetal(bal, {l[2], l[3]}, kHoek);
        regel = taal::vul(taal::_("Start %s: klik een aankomst op de onderband"),
                          {d ? getal(*d) : std::string("-")});
    }
    items_.push_back(
        c.createText(60, 365, regel, tekststijl::letter(8, kStartKleur, canvas::Anchor::West)));
    scherm_.refresh();
}
