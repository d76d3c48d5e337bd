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

constexpr double kBreedte = 400;      // px
constexpr double kKop = 44;           // px, above the first row: the title
constexpr double kRegel = 22;         // px, from row to row, while the rows fit
constexpr double kTafelRand = 4;      // px, at least between the help and the table's edges
constexpr double kVoet = 52;          // px, below the last row: the language, how to close
constexpr double kTaalY = 34;         // px, above the bottom edge: the language's line
constexpr double kSluitY = 16;        // px, above the bottom edge: how to close
constexpr double kLabelX = 24;        // px, left edge of the key column
constexpr double kUitlegX = 104;      // px, left edge of the explanation column
constexpr double kLettergrootte = 9;  // points, the counters' family and weight

// Rows closer together when that many would not fit on the table at the usual spacing.
double regel(std::size_t rijen) {
    const double ruimte = scherm::kTafelHoogte - 2 * kTafelRand - kKop - kVoet;
    return std::min(kRegel, std::floor(ruimte / static_cast<double>(rijen)));
}

double hoogte(std::size_t rijen) {
    return kKop + regel(rijen) * static_cast<double>(rijen) + kVoet;
}

canvas::TextStyle letter(canvas::Colour kleur, canvas::Anchor anker) {
    return tekststijl::letter(kLettergrootte, kleur, anker);
}

// The help's canvas, sized for the keys and centred on the table view, hidden.
canvas::Canvas& voegVlakToe(BiljartScherm& scherm, std::size_t rijen) {
    const int w = static_cast<int>(kBreedte);
    const int h = static_cast<int>(hoogte(rijen));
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
    const std::size_t rijen = aantalRijen(scherm_.toetsen.rijen().size());
    vlak.createRectangle({3, 3, kBreedte - 3, hoogte(rijen) - 3}, tekststijl::rand());
    vlak.createText(kBreedte / 2, kKop / 2, _("TOETSEN"), letter(kLicht, canvas::Anchor::Centre));
    const double stap = regel(rijen);
    double y = kKop + stap / 2;
    for (const Toets& t : scherm_.toetsen.rijen()) {
        vlak.createText(kLabelX, y, _(t.label), letter(kLicht, canvas::Anchor::West));
        vlak.createText(kUitlegX, y, _(t.uitleg), letter(kZacht, canvas::Anchor::West));
        y += stap;
    }
    vlak.createText(kBreedte / 2, y, _("MUIS"), letter(kLicht, canvas::Anchor::Centre));
    for (const MuisRij& m : kMuisRijen) {
        y += stap;
        vlak.createText(kLabelX, y, _(m.label), letter(kLicht, canvas::Anchor::West));
        vlak.createText(kUitlegX, y, _(m.uitleg), letter(kZacht, canvas::Anchor::West));
    }
    vlak.createText(kBreedte / 2, hoogte(rijen) - kTaalY,
                    _("taal: die van de locale (LANGUAGE=en: Engels)"),
                    letter(kZacht, canvas::Anchor::Centre));
    vlak.createText(kBreedte / 2, hoogte(rijen) - kSluitY, _("een toets of klik sluit de hulp"),
                    letter(kZacht, canvas::Anchor::Centre));
}

void Hulp::toon(bool open) {
    scherm_.setShown(vlak, open);
    if (open) scherm_.toetsen.openOverlay({[this] { toon(false); }, {}, {}});
}
