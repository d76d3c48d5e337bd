// The aim: the object ball, the thickness (the aim dot on the slider), the speed, and the ghost
// ball and aim line that show them on the table.
#include <algorithm>

#include "biljart_scherm.h"

namespace {

constexpr double kBandBoven = 22, kBandOnder = 32;   // px, slider track band, exclusive
constexpr double kSleepMin = 5.5, kSleepMax = 87.5;  // px, aim dot drag accepted inside
constexpr double kRichtMin = 6, kRichtMax = 87;      // px, aim dot drag clamp
constexpr double kMisSchaal = 2.30555;               // aim px per px of drag miss distance
constexpr double kStipLinks = 42.0;                  // px, aim dot's left edge at 46.5
constexpr double kSnelheidMin = 0.22, kSnelheidMax = 1;
constexpr double kSnelheidStap = 0.023;  // per wheel notch

}  // namespace

void BiljartScherm::reken(double richtpunt) {
    const auto box = spel.spookbal(richtpunt);
    tafel.toonSpookbal(box, spel.richtlijn());
}

void BiljartScherm::kiesDoel(biljart::Bal doel) {
    paneel.toonDoelSet(doel == biljart::Bal::rood);
    spel.richten.doel = doel;
    reken(p());
}

void BiljartScherm::aanwijs(const Paar&) {
    kiesDoel(spel.richten.doel == biljart::Bal::rood ? spel.rollen.tweede() : biljart::Bal::rood);
}

namespace {

// The aim dot and everything that moves with it, model and pictures alike.
void verschuifRicht(BiljartScherm& s, double ds) {
    s.spel.richten.schuif(ds);
    s.paneel.verschuifRicht(ds);
}

}  // namespace

void BiljartScherm::aanwijzen(const Paar& e) {
    if (!(kBandBoven < e.y && e.y < kBandOnder)) return;
    verschuifRicht(*this, e.x - p());
    reken(e.x);
    refresh();
}

void BiljartScherm::verschuiven(const Paar& e) {
    if (!(kSleepMin < e.x && e.x < kSleepMax)) return;
    const double x = std::clamp(e.x, kRichtMin, kRichtMax);
    verschuifRicht(*this, x - p());
    reken(x);
}

void BiljartScherm::schuiven(const Paar& e) {
    const double c = paneel.middenHalfwit().x;
    if (c + 29 < e.x && e.x < c + 58) {
        verschuiven({0.7 * c - 112.7 - 0.5, 37});
    } else if (c - 58 < e.x && e.x < c - 29) {
        verschuiven({0.7 * c - 112.7 + 1, 37});
    }
}

void BiljartScherm::pasBoventafelaan(const spel::Bereik& bereik) {
    const double links = spel.richten.stipLinks;
    double ds = 0;
    if (!bereik.bal) {
        if (links == kStipLinks) return;
        ds = kStipLinks - links;
    } else {
        ds = kMisSchaal * bereik.mis + biljart::kVolRaak - p();
    }
    verschuifRicht(*this, ds);
    // The object ball the drag line reaches becomes the object ball, without a new ghost ball.
    if (bereik.bal && *bereik.bal != spel.richten.doel) {
        paneel.toonDoelSet(*bereik.bal == biljart::Bal::rood);
        spel.richten.doel = *bereik.bal;
    }
}

void BiljartScherm::mouse_wheel(const canvas::Event& e) {
    double& vaart = spel.richten.vaart;
    if (e.button == 5 || e.delta == -120) {
        if (vaart > kSnelheidMin) {
            vaart = vaart - kSnelheidStap;
            paneel.tekenSnelheidVoor(vaart);
        }
    }
    if (e.button == 4 || e.delta == 120) {
        if (vaart < kSnelheidMax) {
            vaart = vaart + kSnelheidStap;
            paneel.tekenSnelheidVoor(vaart);
        }
    }
}
