#include "oefenbord.h"

#include <cmath>
#include <variant>

#include "niveau_naam.h"
#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::N_;

namespace {

// The board lies over the counters (centred at x 400), right of where the object ball's half
// picture can slide (x 345 at the thinnest aim) and left of the buttons (x 471).
constexpr int kBordX = 346, kBordB = 122;      // px, on the panel
constexpr double kRand = 3;                    // px, the panel's colour around the board
constexpr double kEersteRij = 12;              // px, the first figure's middle
constexpr double kRij = 14;                    // px, from figure to figure
constexpr double kLabelX = 9, kWaardeX = 113;  // px, label's left and value's right edge
constexpr double kLettergrootte = 8;           // points, as the counters
// The line of the realistic stroke, on the grey frame above the top cushion.
constexpr double kStrookRand = 30;  // px, from the window's edges to the texts

}  // namespace

Oefenbord::Oefenbord(BiljartScherm& scherm, training::Sessie& sessie)
    : bord(scherm.addCanvas(kBordX, 0, kBordB, scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      strook(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                              canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm),
      sessie_(sessie) {
    scherm.setShown(bord, false);
    scherm.setTakesPointer(bord, false);
    scherm.setShown(strook, false);
    scherm.setTakesPointer(strook, false);
    sessie.geteld.luister([this](const training::Cijfers&) { tekenBord(); });
    sessie.modusGewijzigd.luister([this] {
        tekenBord();
        tekenStrook();
    });
    // Shift+M changes the level while the strokes stray: the line follows.
    scherm.spel.niveauGewijzigd.luister([this](biljart::Niveau) {
        if (sessie_.echteStoot()) tekenStrook();
    });
    scherm.toetsen.voegToe(
        {{"o", nullptr},
         "O",
         N_("oefenmodus: driebanden-telling"),
         [this](const canvas::KeyEvent&) { sessie_.schakel(!sessie_.oefenen(), false); }});
    scherm.toetsen.voegToe(
        {{"e", nullptr},
         "E",
         N_("echte stoot: elke stoot wijkt af"),
         [this](const canvas::KeyEvent&) { sessie_.schakel(true, !sessie_.echteStoot()); }});
}

void Oefenbord::tekenBord() {
    bord.clear();
    scherm_.setShown(bord, sessie_.oefenen());
    if (!sessie_.oefenen()) return;
    canvas::ShapeStyle grond = tekststijl::rand();
    grond.fill = tekststijl::kGrond;
    bord.createRectangle({kRand, kRand, kBordB - kRand, scherm::kPaneelHoogte - kRand}, grond);
    const training::Cijfers& c = sessie_.cijfers();
    const std::pair<const char*, std::string> rijen[] = {
        {_("Punten"), std::to_string(c.punten)},
        {_("Beurten"), std::to_string(c.beurten)},
        {_("Moyenne"), tekststijl::moyenne(c.moyenne())},
        {_("Serie"), std::to_string(c.serie)},
        {_("Hoogste serie"), std::to_string(c.hoogsteSerie)}};
    double y = kEersteRij;
    for (const auto& [label, waarde] : rijen) {
        bord.createText(
            kLabelX, y, label,
            tekststijl::letter(kLettergrootte, tekststijl::kZacht, canvas::Anchor::West));
        bord.createText(
            kWaardeX, y, waarde,
            tekststijl::letter(kLettergrootte, tekststijl::kLicht, canvas::Anchor::East));
        y += kRij;
    }
}

void Oefenbord::tekenStrook() {
    strook.clear();
    scherm_.setShown(strook, sessie_.echteStoot());
    if (!sessie_.echteStoot()) return;
    const double y = scherm::kRailStrook / 2.0;
    tekststijl::opRail(
        strook, kStrookRand, y,
        taal::vul(_("Echte stoot: %s, zaad %s"),
                  {niveauNaam(scherm_.spel.niveau()), std::to_string(sessie_.zaad())}),
        tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::West));
    if (!sessie_.afwijking().empty()) {
        tekststijl::opRail(
            strook, scherm::kBreedte - kStrookRand, y,
            taal::vul(_("Laatste stoot: %s"), {sessie_.afwijking()}),
            tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::East));
    }
}
