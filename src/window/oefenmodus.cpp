#include "oefenmodus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "echte_stoot.h"
#include "niveau_naam.h"
#include "strooier.h"
#include "tekststijl.h"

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

Oefenmodus::Oefenmodus(BiljartScherm& scherm)
    : driebanden(scherm.spel),
      zaad(training::beginZaad()),
      bord(scherm.addCanvas(kBordX, 0, kBordB, scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      strook(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                              canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    driebanden.aan = false;
    scherm.setShown(bord, false);
    scherm.setTakesPointer(bord, false);
    scherm.setShown(strook, false);
    scherm.setTakesPointer(strook, false);
    driebanden.gewijzigd.luister([this](const training::Cijfers&) { tekenBord(); });
    spel::Spel& spel = scherm.spel;
    spel.klaar.luister([this](const spel::SchotKlaar& k) {
        if (!echteStoot || k.bron != spel::Bron::speler) return;
        if (const auto* slag = std::get_if<biljart::Slag>(&k.bedoeld)) {
            afwijking = training::beschrijf(*slag, std::get<biljart::Slag>(k.gespeeld));
        } else {
            afwijking = training::beschrijf(std::get<biljart::Sleepschot>(k.bedoeld),
                                            std::get<biljart::Sleepschot>(k.gespeeld),
                                            biljart::punt(k.van, k.stootbal));
        }
        tekenStrook();
    });
    spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
        if (g.hoe != spel::Plaatsing::reset) return;
        // A new session: the figures start again (Driebanden hears the reset itself), and so
        // do the strays, from the next seed.
        zaad = training::volgendZaad(zaad);
        volgende = 0;
        afwijking.clear();
        tekenStrook();
    });
    // Shift+M changes the level while the strokes stray: the line follows.
    scherm.naElkeGebeurtenis.luister([this] {
        if (echteStoot && scherm_.spel.niveau != getoondNiveau_) tekenStrook();
    });
    scherm.toetsen.voegToe(
        {{"o", nullptr}, "O", "oefenmodus: driebanden-telling", [this](const canvas::KeyEvent&) {
             schakel(!aan, false);
         }});
    scherm.toetsen.voegToe(
        {{"e", nullptr}, "E", "echte stoot: elke stoot wijkt af", [this](const canvas::KeyEvent&) {
             schakel(true, !echteStoot);
         }});
}

std::string Oefenmodus::moyenneTekst(double moyenne) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", moyenne);
    std::string tekst = buf;
    std::replace(tekst.begin(), tekst.end(), '.', ',');  // the Dutch decimal comma
    return tekst;
}

void Oefenmodus::schakel(bool o, bool e) {
    aan = o;
    echteStoot = o && e;
    driebanden.aan = aan;
    if (echteStoot) {
        scherm_.spel.verstoring = [this](const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
            return strooi(bedoeld, van);
        };
    } else {
        scherm_.spel.verstoring = nullptr;
    }
    tekenBord();
    tekenStrook();
}

spel::Gespeeld Oefenmodus::strooi(const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
    const spel::Spel& spel = scherm_.spel;
    return training::strooi(spel, bedoeld, van, biljart::spreidingVan(spel.niveau), zaad, volgende);
}

void Oefenmodus::tekenBord() {
    while (!bord.items().empty()) bord.remove(bord.items().front().handle);
    scherm_.setShown(bord, aan);
    if (!aan) return;
    canvas::ShapeStyle grond = tekststijl::rand();
    grond.fill = tekststijl::kGrond;
    bord.createRectangle({kRand, kRand, kBordB - kRand, scherm::kPaneelHoogte - kRand}, grond);
    const training::Cijfers& c = driebanden.cijfers();
    const std::pair<const char*, std::string> rijen[] = {
        {"Punten", std::to_string(c.punten)},
        {"Beurten", std::to_string(c.beurten)},
        {"Moyenne", moyenneTekst(c.moyenne())},
        {"Serie", std::to_string(c.serie)},
        {"Hoogste serie", std::to_string(c.hoogsteSerie)}};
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

void Oefenmodus::tekenStrook() {
    while (!strook.items().empty()) strook.remove(strook.items().front().handle);
    scherm_.setShown(strook, echteStoot);
    getoondNiveau_ = scherm_.spel.niveau;
    if (!echteStoot) return;
    const double y = scherm::kRailStrook / 2.0;
    tekststijl::opRail(
        strook, kStrookRand, y,
        std::string("Echte stoot: ") + niveauNaam(getoondNiveau_) + ", zaad " +
            std::to_string(zaad),
        tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::West));
    if (!afwijking.empty()) {
        tekststijl::opRail(
            strook, scherm::kBreedte - kStrookRand, y, "Laatste stoot: " + afwijking,
            tekststijl::letter(kLettergrootte, tekststijl::kOpRail, canvas::Anchor::East));
    }
}
