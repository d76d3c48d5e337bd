#include "richten.h"

#include <algorithm>

namespace {

constexpr double kBandBoven = 22, kBandOnder = 32;   // px, slider track band, exclusive
constexpr double kSleepMin = 5.5, kSleepMax = 87.5;  // px, aim dot drag accepted inside
constexpr double kRichtMin = 6, kRichtMax = 87;      // px, aim dot drag clamp
constexpr double kMisSchaal = 2.30555;               // aim px per px of drag miss distance
constexpr double kStipLinks = 42.0;                  // px, aim dot's left edge at 46.5
constexpr double kSnelheidMin = 0.22, kSnelheidMax = 1;
constexpr double kSnelheidStap = 0.023;  // per wheel notch

}  // namespace

void Richtbediening::reken(double richtpunt) {
    const auto box = spel_.spookbal(richtpunt);
    tafel_.toonSpookbal(box, spel_.richtlijn());
}

void Richtbediening::kiesDoel(biljart::Bal doel) {
    paneel_.toonBallen(spel_.stootbal(), doel);
    spel_.kiesDoel(doel);
    reken(p());
}

void Richtbediening::aanwijs(const Paar&) {
    kiesDoel(spel_.richten().doel == biljart::Bal::rood ? spel_.rollen.tweede()
                                                        : biljart::Bal::rood);
}

void Richtbediening::verschuifRicht(double ds) {
    spel_.schuifRicht(ds);
    paneel_.verschuifRicht(ds);
}

void Richtbediening::aanwijzen(const Paar& e) {
    if (!(kBandBoven < e.y && e.y < kBandOnder)) return;
    verschuifRicht(e.x - p());
    reken(e.x);
    venster_.refresh();
}

void Richtbediening::verschuiven(const Paar& e) {
    if (!(kSleepMin < e.x && e.x < kSleepMax)) return;
    const double x = std::clamp(e.x, kRichtMin, kRichtMax);
    verschuifRicht(x - p());
    reken(x);
}

void Richtbediening::schuiven(const Paar& e) {
    const double c = paneel_.middenHalfwit().x;
    if (c + 29 < e.x && e.x < c + 58) {
        verschuiven({0.7 * c - 112.7 - 0.5, 37});
    } else if (c - 58 < e.x && e.x < c - 29) {
        verschuiven({0.7 * c - 112.7 + 1, 37});
    }
}

void Richtbediening::pasBoventafelaan(const spel::Bereik& bereik) {
    const double links = spel_.richten().stipLinks;
    double ds = 0;
    if (!bereik.bal) {
        if (links == kStipLinks) return;
        ds = kStipLinks - links;
    } else {
        ds = kMisSchaal * bereik.mis + biljart::kVolRaak - p();
    }
    verschuifRicht(ds);
    // The object ball the drag line reaches becomes the object ball, without a new ghost ball.
    if (bereik.bal && *bereik.bal != spel_.richten().doel) {
        paneel_.toonBallen(spel_.stootbal(), *bereik.bal);
        spel_.kiesDoel(*bereik.bal);
    }
}

void Richtbediening::mouse_wheel(const canvas::Event& e) {
    if (e.button == 5 || e.delta == -120) {
        const double vaart = spel_.richten().vaart;
        if (vaart > kSnelheidMin) {
            spel_.zetVaart(vaart - kSnelheidStap);
            paneel_.tekenSnelheidVoor(spel_.richten().vaart);
        }
    }
    if (e.button == 4 || e.delta == 120) {
        const double vaart = spel_.richten().vaart;
        if (vaart < kSnelheidMax) {
            spel_.zetVaart(vaart + kSnelheidStap);
            paneel_.tekenSnelheidVoor(spel_.richten().vaart);
        }
    }
}
