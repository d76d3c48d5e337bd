#include "hulp.h"

#include <algorithm>
#include <cmath>

#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::N_;

namespace {

using tekststijl::kLicht;
using tekststijl::kZacht;

constexpr double kKolom = 374;        // px, one column of keys: key, then what it does
constexpr double kRand = 5;           // px, left and right of the columns
constexpr double kKop = 44;           // px, above the first row: the title
constexpr double kRegel = 22;         // px, from row to row, while the rows fit
constexpr double kMinRegel = 15;      // px, the closest rows stand before a second column opens
constexpr double kTafelRand = 4;      // px, at least between the help and the table's edges
constexpr double kVoet = 52;          // px, below the last row: the language, how to close
constexpr double kTaalY = 34;         // px, above the bottom edge: the language's line
constexpr double kSluitY = 16;        // px, above the bottom edge: how to close
constexpr double kLabelX = 20;        // px, left edge of the key column, in its column
constexpr double kUitlegX = 100;      // px, left edge of the explanation column, in its column
constexpr double kLettergrootte = 9;  // points, the counters' family and weight

constexpr double kRuimte = scherm::kTafelHoogte - 2 * kTafelRand - kKop - kVoet;  // px, rows

// One column while the rows fit at kMinRegel, else two, side by side.
struct Indeling {
    std::size_t kolommen, perKolom;
    double regel, breedte, hoogte;
};

Indeling indeling(std::size_t rijen) {
    const std::size_t kolommen = rijen * kMinRegel > kRuimte ? 2 : 1;
    const std::size_t perKolom = (rijen + kolommen - 1) / kolommen;
    const double regel = std::min(
        kRegel, std::floor(kRuimte / static_cast<double>(std::max<std::size_t>(1, perKolom))));
    return {kolommen, perKolom, regel, 2 * kRand + kKolom * static_cast<double>(kolommen),
            kKop + regel * static_cast<double>(perKolom) + kVoet};
}

canvas::TextStyle letter(canvas::Colour kleur, canvas::Anchor anker) {
    return tekststijl::letter(kLettergrootte, kleur, anker);
}

// The help's canvas, sized for the keys and centred on the table view, hidden.
canvas::Canvas& voegVlakToe(BiljartScherm& scherm, std::size_t rijen) {
    const Indeling d = indeling(rijen);
    const int w = static_cast<int>(d.breedte);
    const int h = static_cast<int>(d.hoogte);
    canvas::Canvas& c = scherm.addCanvas((scherm::kBreedte - w) / 2,
                                         scherm::kPaneelHoogte + (scherm::kTafelHoogte - h) / 2, w,
                                         h, tekststijl::kGrond);
    scherm.setShown(c, false);
    return c;
}

// The keys, the mouse's heading and its rows.
std::size_t aantalRijen(std::size_t toetsen) { return toetsen + 1 + kMuisRijen.size(); }

}  // namespace

Hulp::Hulp(BiljartScherm& scherm)
    : vlak(voegVlakToe(scherm, aantalRijen(scherm.toetsen.rijen().size() + 1))), scherm_(scherm) {
    scherm.toetsen.voegToe(
        {{"F1", "question"}, "F1  ?", N_("deze hulp"), [this](const canvas::KeyEvent&) {
             toon(true);
         }});
    maak();
}

void Hulp::maak() {
    const Indeling d = indeling(aantalRijen(scherm_.toetsen.rijen().size()));
    vlak.createRectangle({3, 3, d.breedte - 3, d.hoogte - 3}, tekststijl::rand());
    vlak.createText(d.breedte / 2, kKop / 2, _("TOETSEN"), letter(kLicht, canvas::Anchor::Centre));
    // Row i of the keys and then the mouse, down the first column and on in the next.
    std::size_t i = 0;
    const auto plek = [&](std::size_t rij) {
        const double links = kRand + kKolom * static_cast<double>(rij / d.perKolom);
        const double y = kKop + d.regel / 2 + d.regel * static_cast<double>(rij % d.perKolom);
        return canvas::Point{links, y};
    };
    const auto rijMet = [&](const char* label, const char* uitleg) {
        const canvas::Point p = plek(i++);
        vlak.createText(p.x + kLabelX, p.y, _(label), letter(kLicht, canvas::Anchor::West));
        vlak.createText(p.x + kUitlegX, p.y, _(uitleg), letter(kZacht, canvas::Anchor::West));
    };
    for (const Toets& t : scherm_.toetsen.rijen()) rijMet(t.label, t.uitleg);
    const canvas::Point kop = plek(i++);
    vlak.createText(kop.x + kKolom / 2, kop.y, _("MUIS"), letter(kLicht, canvas::Anchor::Centre));
    for (const MuisRij& m : kMuisRijen) rijMet(m.label, m.uitleg);
    vlak.createText(d.breedte / 2, d.hoogte - kTaalY,
                    _("taal: die van de locale (LANGUAGE=en: Engels)"),
                    letter(kZacht, canvas::Anchor::Centre));
    vlak.createText(d.breedte / 2, d.hoogte - kSluitY, _("een toets of klik sluit de hulp"),
                    letter(kZacht, canvas::Anchor::Centre));
}

void Hulp::toon(bool open) {
    scherm_.setShown(vlak, open);
    if (open) scherm_.toetsen.openOverlay({[this] { toon(false); }, {}, {}});
}
