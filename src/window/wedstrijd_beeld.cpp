#include "wedstrijd_beeld.h"

#include <variant>

#include "scherm_maten.h"
#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::_n;

namespace wedstrijdbeeld {
namespace {

using tekststijl::kLicht;
using tekststijl::kZacht;

const canvas::Colour kMarkering{48, 72, 160};  // the chosen line's ground, as the drills' list
constexpr double kLetter = 8;                  // points, as the counters
constexpr double kKlein = 6;                   // points, the board's labels
constexpr double kCijfer = 7;                  // points, the board's figures
constexpr double kKopLetter = 9;               // points, titles
constexpr double kGroot = 12;                  // points, the summary's outcome

// The form.
constexpr double kKeuzeTitel = 20;          // px, the title's middle
constexpr double kKeuzeEerste = 50;         // px, the first line's middle
constexpr double kKeuzeRegel = 24;          // px, from line to line
constexpr double kKeuzeLabelX = 30;         // px, the labels' left edge
constexpr double kKeuzeWaardeX = 170;       // px, the values' left edge
constexpr double kKeuzeMarkeringRand = 16;  // px, the mark's distance from the sides

// The board: the white player's figures along its left edge, the yellow's along its right, the
// labels between them.
constexpr double kBordRand = 3;      // px, the panel's colour round the board
constexpr double kBordLinks = 7;     // px, white's left edge
constexpr double kBordRechts = 115;  // px, yellow's right edge
constexpr double kBordKop = 12;      // px, the names' middle
constexpr double kBordEerste = 25;   // px, the first figure's middle
constexpr double kBordRij = 11;      // px, from figure to figure
constexpr double kAanStootB = 36;    // px, the mark behind the name of the player at the table

// The rail.
constexpr double kStrookRand = 30;    // px, from the window's edges to the texts
constexpr double kStrookTussen = 24;  // px, at least between the rail's two texts

// The summary.
constexpr double kUitslagTitel = 30;    // px
constexpr double kUitslagOnder = 52;    // px, the line under the outcome
constexpr double kUitslagNamen = 80;    // px, the players' colours; their kinds below
constexpr double kUitslagEerste = 122;  // px, the first figure
constexpr double kUitslagRij = 18;      // px
constexpr double kUitslagLabelX = 60;   // px
constexpr double kUitslagWit = 240, kUitslagGeel = 360;  // px, the columns' middles

void wis(canvas::Canvas& c) { c.clear(); }

void grond(canvas::Canvas& c, double b, double h, double rand) {
    canvas::ShapeStyle stijl = tekststijl::rand();
    stijl.fill = tekststijl::kGrond;
    c.createRectangle({rand, rand, b - rand, h - rand}, stijl);
}

void vlak(canvas::Canvas& c, const canvas::Box& box, canvas::Colour kleur) {
    canvas::ShapeStyle stijl;
    stijl.fill = kleur;
    stijl.outline = std::nullopt;
    c.createRectangle(box, stijl);
}

canvas::TextStyle letter(double punten, canvas::Colour kleur,
                         canvas::Anchor anker = canvas::Anchor::Centre) {
    return tekststijl::letter(punten, kleur, anker);
}

std::string punten(int n) {
    return taal::vul(_n("%s punt", "%s punten", static_cast<unsigned long>(n)),
                     {std::to_string(n)});
}

// ", hoogstens 30 beurten": a match's limit after its target.
std::string beurtenGrens(int n) {
    return taal::vul(
        _n(", hoogstens %s beurten", ", hoogstens %s beurten", static_cast<unsigned long>(n)),
        {std::to_string(n)});
}

}  // namespace

const char* kleurNaam(int speler) { return speler == 0 ? _("Wit") : _("Geel"); }

std::array<std::pair<std::string, std::string>, 3> keuzeRegels(const WedstrijdKeuze& k) {
    return {{{_("Tegenstander"), wieTekst(k.computer(), false)},
             {_("Partij tot"), punten(k.doel)},
             {_("Beurten"), k.beurten ? taal::vul(_("hoogstens %s"), {std::to_string(*k.beurten)})
                                      : _("geen grens")}}};
}

void tekenKeuze(canvas::Canvas& c, const WedstrijdKeuze& keuze) {
    wis(c);
    grond(c, kKeuzeB, kKeuzeH, 3);
    c.createText(kKeuzeB / 2.0, kKeuzeTitel, _("WEDSTRIJD"), letter(kKopLetter, kLicht));
    const double gekozen = kKeuzeEerste + kKeuzeRegel * static_cast<int>(keuze.regel);
    vlak(c,
         {kKeuzeMarkeringRand, gekozen - kKeuzeRegel / 2 + 1, kKeuzeB - kKeuzeMarkeringRand,
          gekozen + kKeuzeRegel / 2 - 1},
         kMarkering);
    double y = kKeuzeEerste;
    for (const auto& [label, waarde] : keuzeRegels(keuze)) {
        c.createText(kKeuzeLabelX, y, label, letter(kLetter, kZacht, canvas::Anchor::West));
        c.createText(kKeuzeWaardeX, y, waarde, letter(kLetter, kLicht, canvas::Anchor::West));
        y += kKeuzeRegel;
    }
    c.createText(kKeuzeB / 2.0, y + 6, _("Wit (speler) begint, de tegenstander speelt met geel"),
                 letter(kLetter, kZacht));
    c.createText(kKeuzeB / 2.0, kKeuzeH - 20,
                 _("\u2191 \u2193 kies   \u2190 \u2192 wijzig   cijfers: typ   Enter: begin   "
                   "Esc: sluit"),
                 letter(kLetter, kZacht));
}

void tekenBord(canvas::Canvas& c, const training::Wedstrijd& w) {
    wis(c);
    grond(c, kBordB, scherm::kPaneelHoogte, kBordRand);
    const int aan = w.aanStoot();
    if (!w.voorbij()) {
        const double x0 = aan == 0 ? kBordLinks - 3 : kBordRechts + 3 - kAanStootB;
        vlak(c, {x0, kBordKop - 7, x0 + kAanStootB, kBordKop + 7}, kMarkering);
    }
    c.createText(kBordLinks, kBordKop, kleurNaam(0),
                 letter(kLetter, aan == 0 ? kLicht : kZacht, canvas::Anchor::West));
    c.createText(kBordRechts, kBordKop, kleurNaam(1),
                 letter(kLetter, aan == 1 ? kLicht : kZacht, canvas::Anchor::East));
    const auto rijen = [&w](int i) -> std::array<std::string, 5> {
        const training::Cijfers& s = w.speler(i);
        return {std::to_string(s.punten), std::to_string(s.beurten),
                tekststijl::moyenne(s.moyenne()), std::to_string(s.serie),
                std::to_string(s.hoogsteSerie)};
    };
    const std::array<std::string, 5> wit = rijen(0), geel = rijen(1);
    const char* labels[] = {_("Punten"), _("Beurten"), _("Moyenne"), _("Serie"),
                            _("Hoogste serie")};
    for (std::size_t r = 0; r < 5; ++r) {
        const double y = kBordEerste + kBordRij * static_cast<double>(r);
        c.createText(kBordLinks, y, wit[r], letter(kCijfer, kLicht, canvas::Anchor::West));
        c.createText(kBordB / 2.0, y, labels[r], letter(kKlein, kZacht));
        c.createText(kBordRechts, y, geel[r], letter(kCijfer, kLicht, canvas::Anchor::East));
    }
}

std::string regelsTekst(const training::Regels& regels) {
    std::string t = taal::vul(_("partij tot %s"), {punten(regels.doel)});
    if (regels.beurten) t += beurtenGrens(*regels.beurten);
    return t;
}

std::string spelersTekst(const Spelers& spelers, const training::Regels& regels) {
    return taal::vul(
        _("Wit: %s   Geel: %s   %s"),
        {wieTekst(spelers[0], true), wieTekst(spelers[1], false), regelsTekst(regels)});
}

void tekenStrook(canvas::Canvas& c, const std::string& links, const std::string& kort,
                 const std::string& rechts) {
    wis(c);
    const double y = scherm::kRailStrook / 2.0;
    const canvas::TextStyle stijl = letter(kLetter, tekststijl::kOpRail, canvas::Anchor::West);
    const double ruimte = scherm::kBreedte - 2 * kStrookRand - kStrookTussen;
    const bool past = canvas::approximateTextSize(links, stijl.font).width +
                          canvas::approximateTextSize(rechts, stijl.font).width <=
                      ruimte;
    tekststijl::opRail(c, kStrookRand, y, past ? links : kort, stijl);
    if (!rechts.empty()) {
        tekststijl::opRail(c, scherm::kBreedte - kStrookRand, y, rechts,
                           letter(kLetter, tekststijl::kOpRail, canvas::Anchor::East));
    }
}

std::string afloopTekst(const training::Wedstrijd& w) {
    if (!w.winnaar()) return _("Gelijkspel");
    return taal::vul(_("%s wint"), {kleurNaam(*w.winnaar())});
}

void tekenUitslag(canvas::Canvas& c, const training::Wedstrijd& w, const Spelers& spelers) {
    wis(c);
    grond(c, kUitslagB, kUitslagH, 3);
    c.createText(kUitslagB / 2.0, kUitslagTitel, afloopTekst(w), letter(kGroot, kLicht));
    c.createText(kUitslagB / 2.0, kUitslagOnder, regelsTekst(w.regels()), letter(kLetter, kZacht));
    const double kolommen[] = {kUitslagWit, kUitslagGeel};
    for (int i = 0; i < 2; ++i) {
        const bool winnaar = w.winnaar() == i;
        c.createText(kolommen[i], kUitslagNamen, kleurNaam(i),
                     letter(kKopLetter, winnaar ? kLicht : kZacht));
        c.createText(kolommen[i], kUitslagNamen + 16, wieTekst(spelers[i], i == 0),
                     letter(kLetter, kZacht));
    }
    const char* labels[] = {_("Punten"), _("Beurten"), _("Moyenne"), _("Hoogste serie")};
    for (std::size_t r = 0; r < 4; ++r) {
        const double y = kUitslagEerste + kUitslagRij * static_cast<double>(r);
        c.createText(kUitslagLabelX, y, labels[r], letter(kLetter, kZacht, canvas::Anchor::West));
        for (int i = 0; i < 2; ++i) {
            const training::Cijfers& s = w.speler(i);
            const std::string waarden[] = {std::to_string(s.punten), std::to_string(s.beurten),
                                           tekststijl::moyenne(s.moyenne()),
                                           std::to_string(s.hoogsteSerie)};
            c.createText(kolommen[i], y, waarden[r], letter(kLetter, kLicht));
        }
    }
    c.createText(kUitslagB / 2.0, kUitslagH - 18, _("een toets of klik sluit"),
                 letter(kLetter, kZacht));
}

std::vector<std::string> teksten(const canvas::Canvas& c) {
    std::vector<std::string> t;
    for (const canvas::Item& item : c.items()) {
        if (const auto* tekst = std::get_if<canvas::Text>(&item.shape)) t.push_back(tekst->text);
    }
    return t;
}

}  // namespace wedstrijdbeeld
