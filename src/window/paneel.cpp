// The aim panel: object ball, thickness (the aim dot on the slider), speed, and the
// panel-wide press that passes clicks on the tip-map dots on to the cue ball.
#include <algorithm>
#include <string>

#include "biljart_scherm.h"
#include "constanten.h"
#include "scherm_maten.h"

using canvas::ItemInput;

namespace {

constexpr double kBandBoven = 22, kBandOnder = 32;   // px, slider track band, exclusive
constexpr double kSleepMin = 5.5, kSleepMax = 87.5;  // px, aim dot drag accepted inside
constexpr double kRichtMin = 6, kRichtMax = 87;      // px, aim dot drag clamp
constexpr double kMisSchaal = 2.30555;               // aim px per px of drag miss distance
constexpr double kStipLinks = 42.0;                  // px, aim dot's left edge at 46.5
constexpr double kSnelheidMin = 0.22, kSnelheidMax = 1;
constexpr double kSnelheidStap = 0.023;                     // per wheel notch
constexpr double kMarkerSchaal = 83.42, kMarkerNul = 8.43;  // px per speed unit, px

}  // namespace

double BiljartScherm::p() const {
    const auto box = boventafel_canvas.coords(puntje);
    return (box[0] + box[2]) / 2;
}

Paar BiljartScherm::middenHalfwit() const {
    const auto c = boventafel_canvas.coords(halfwit);
    return {c[0], c[1]};
}

bool BiljartScherm::inKlikCirkel(const Paar& e) const {
    const Paar c = middenHalfwit();
    return (e.x - c.x) * (e.x - c.x) + (e.y - c.y) * (e.y - c.y) < scherm::kKlikCirkel2;
}

void BiljartScherm::reken(double richtpunt) {
    const auto box = rek.plek(richtpunt, gele_bal);
    if (!rond.isOnwaar()) {
        wisSpookbal();
        rond = RondVeld::waarde(false);
    }
    rond = RondVeld::cirkel(tafel_canvas.createOval({box[0], box[1], box[2], box[3]}));
    const auto l = rek.lijnplek();
    lijn = tafel_canvas.createLine(l[0], l[1], l[2], l[3]);
}

void BiljartScherm::toonDoelSet(bool opRood) {
    boventafel_canvas.setImageByTag("kleur", opRood ? balgeel : balrood);
    boventafel_canvas.setImageByTag("kleur2", opRood ? grrood : grgeel);
    boventafel_canvas.setImageByTag("kleur3", opRood ? halverode : halvegele);
}

void BiljartScherm::aanwijs(const Paar&) {
    toonDoelSet(!gele_bal);
    gele_bal = !gele_bal;
    reken(p());
}

void BiljartScherm::verschuifRicht(double ds) {
    boventafel_canvas.move(puntje, ds, 0);
    boventafel_canvas.move(cirkeltje, ds, 0);
    boventafel_canvas.move(halfrood, -scherm::kHalfSchuif * ds, 0);
    boventafel_canvas.move(halfwit, scherm::kHalfSchuif * ds, 0);
}

void BiljartScherm::aanwijzen(const Paar& e) {
    if (!(kBandBoven < e.y && e.y < kBandOnder)) return;
    verschuifRicht(e.x - p());
    reken(e.x);
    refresh();
}

void BiljartScherm::verschuiven(const Paar& e) {
    if (!(kSleepMin < e.x && e.x < kSleepMax)) return;
    const double x = std::clamp(e.x, kRichtMin, kRichtMax);
    verschuifRicht(x - p());
    reken(x);
}

void BiljartScherm::schuiven(const Paar& e) {
    const double c = middenHalfwit().x;
    if (c + 29 < e.x && e.x < c + 58) {
        verschuiven({0.7 * c - 112.7 - 0.5, 37});
    } else if (c - 58 < e.x && e.x < c - 29) {
        verschuiven({0.7 * c - 112.7 + 1, 37});
    }
}

void BiljartScherm::pasBoventafelaan(std::pair<int, double> bereik) {
    const auto [soort, mis] = bereik;
    const auto box = boventafel_canvas.coords(puntje);
    const double links = box[0];
    const double midden = (box[0] + box[2]) / 2;
    double ds = 0;
    if (soort == 0) {
        if (links == kStipLinks) return;
        ds = kStipLinks - links;
    } else {
        ds = kMisSchaal * mis + biljart::kVolRaak - midden;
    }
    verschuifRicht(ds);
    if (soort == 1 && gele_bal) {
        toonDoelSet(false);
        gele_bal = false;
    } else if (soort == 2 && !gele_bal) {
        toonDoelSet(true);
        gele_bal = true;
    }
}

void BiljartScherm::tekenSnelheidVoorVaart() { tekenSnelheid(vaart * kMarkerSchaal - kMarkerNul); }

void BiljartScherm::tekenSnelheid(double links) {
    boventafel_canvas.remove(roodvk);
    canvas::ShapeStyle rood;
    rood.fill = canvas::Colour::red();
    roodvk = boventafel_canvas.createRectangle({links, 55.5, links + 5, 70.5}, rood);
}

void BiljartScherm::mouse_wheel(const canvas::Event& e) {
    if (e.button == 5 || e.delta == -120) {
        if (vaart > kSnelheidMin) {
            vaart = vaart - kSnelheidStap;
            tekenSnelheidVoorVaart();
        }
    }
    if (e.button == 4 || e.delta == 120) {
        if (vaart < kSnelheidMax) {
            vaart = vaart + kSnelheidStap;
            tekenSnelheidVoorVaart();
        }
    }
}

void BiljartScherm::ingedrukt(const Paar& e) {
    if (effectindeweg > 0) {
        effectindeweg = effectindeweg + 1;
        if (inKlikCirkel(e)) mikken(e);
        if (effectindeweg > 3) {
            wisTipKaart();
            effectindeweg = 0;
        }
    } else {
        effectindeweg = 1;
    }
}

void BiljartScherm::wisTipKaart() {
    for (canvas::Handle h : ba) {
        if (h != 0) boventafel_canvas.remove(h);
    }
}

void BiljartScherm::koppelGeblokkeerd(bool aan) {
    auto koppel = [this, aan](canvas::Handle h, ItemInput input,
                              void (BiljartScherm::*handler)(const Paar&)) {
        if (aan) {
            boventafel_canvas.attach(h, input, paarHandler(handler));
        } else {
            boventafel_canvas.detach(h, input);
        }
    };
    koppel(canvas_bal, ItemInput::LeftPress, &BiljartScherm::aanwijs);
    koppel(puntbal, ItemInput::LeftPress, &BiljartScherm::aanwijzen);
    koppel(puntje, ItemInput::LeftMotion, &BiljartScherm::verschuiven);
    koppel(knop_H, ItemInput::LeftPress, &BiljartScherm::H_knop);
    koppel(knop_Reset, ItemInput::LeftPress, &BiljartScherm::reset_knop);
    koppel(knop_Hint, ItemInput::LeftPress, &BiljartScherm::hint_knop);
    koppel(halfwit, ItemInput::LeftMotion, &BiljartScherm::schuiven);
    koppel(halfwit, ItemInput::LeftPress, &BiljartScherm::mikken);
    if (aan) {
        tafel_canvas.attach(canvas::CanvasInput::Wheel,
                            [this](const canvas::Event& e) { mouse_wheel(e); });
    } else {
        tafel_canvas.detach(canvas::CanvasInput::Wheel);
    }
}
