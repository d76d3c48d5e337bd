#include "oefen_zoek.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "advisors/parallel.h"
#include "advisors/somkeuze.h"
#include "advisors/verstoord.h"
#include "maak_tafel.h"
#include "route.h"
#include "spoor.h"
#include "stootmaat.h"

namespace training {

namespace {

using biljart::Bal;
using biljart::Slag;

constexpr double kTipRingen[] = {0.5, 1, 1.25};  // tips from the centre
constexpr int kKlokken = 8;                      // directions, from 12 o'clock clockwise
constexpr int kLangzaamst = 24, kSnelst = 99, kSnelheidStap = 5;      // speed setting, hundredths
constexpr int kEersteRicht = 11, kLaatsteRicht = 81, kRichtStap = 5;  // aim position

double honderdste(double x) { return std::round(100 * x) / 100; }

}  // namespace

const std::vector<biljart::Tip>& oefenTips() {
    static const std::vector<biljart::Tip> tips = [] {
        std::vector<biljart::Tip> t = {{0, 0}};
        for (double ring : kTipRingen) {
            const double r = ring * biljart::kTipPx;
            for (int k = 0; k < kKlokken; ++k) {
                const double hoek = 2 * std::numbers::pi * k / kKlokken;  // rad, 0 at 12
                // + 0.0 turns a -0 into 0, as the file writes it.
                t.push_back(
                    {honderdste(r * std::sin(hoek)) + 0.0, honderdste(-r * std::cos(hoek)) + 0.0});
            }
        }
        return t;
    }();
    return tips;
}

const std::vector<Slag>& oefenProeven() {
    static const std::vector<Slag> proeven = [] {
        std::vector<Slag> p;
        for (const biljart::Tip& tip : oefenTips()) {
            for (Bal doel : {Bal::rood, Bal::geel}) {
                for (int v = kLangzaamst; v <= kSnelst; v += kSnelheidStap) {
                    for (int r = kEersteRicht; r <= kLaatsteRicht; r += kRichtStap) {
                        p.push_back({doel, static_cast<double>(r), 0.01 * v, tip});
                    }
                }
            }
        }
        return p;
    }();
    return proeven;
}

biljart::Spoor spoorVan(biljart::TafelSoort soort, const biljart::Stand& stand,
                        const biljart::Slag& slag) {
    const std::unique_ptr<biljart::Tafel> gelanceerd = biljart::maakTafel(soort, stand);
    biljart::lanceer(*gelanceerd, slag);
    return gelanceerd->spoor();
}

std::vector<OefenSlag> zoekOefenSlagen(const biljart::Stand& stand,
                                       const biljart::MargeOpties& opties,
                                       biljart::TafelSoort soort) {
    biljart::controleer(opties);
    const std::vector<Slag>& proeven = oefenProeven();
    const std::unique_ptr<biljart::Tafel> tafel = biljart::maakTafel(soort, stand);
    biljart::Tafel& werk = *tafel;
    werk.zetGeluid(false);
    biljart::legStil(werk, biljart::kVolRaak, Bal::rood);
    const std::vector<int> codes = biljart::speelProeven(
        werk, static_cast<int>(proeven.size()), opties.werkers,
        [&proeven](biljart::Tafel& kopie, int i) { return biljart::speelSlag(kopie, proeven[i]); },
        false);

    // The route of every trial that scores a point, played again from the balls where they
    // lie as the game plays a stroke, with its track.
    const std::vector<std::string>& families = familiesMetRoute();
    std::vector<biljart::SomKeuze> keuzes(families.size());
    std::vector<Slag> kandidaten;
    for (std::size_t i = 0; i < proeven.size(); ++i) {
        if (codes[i] != 2) continue;
        const biljart::Spoor spoor = spoorVan(soort, stand, proeven[i]);
        if (!spoor.driebander) continue;
        bool genomen = false;
        for (std::size_t f = 0; f < families.size(); ++f) {
            if (!volgtFamilie(families[f], spoor, proeven[i].doel)) continue;
            if (!genomen) {
                kandidaten.push_back(proeven[i]);
                genomen = true;
            }
            keuzes[f].kandidaten.push_back({static_cast<int>(kandidaten.size()) - 1});
        }
    }

    // The largest count of copies that score a point in each family, the earlier trial among
    // equals; a trial in two families shares its copies.
    biljart::KopieTeller teller(werk, kandidaten, opties);
    biljart::kiesGrootste(teller, keuzes);
    std::vector<OefenSlag> slagen;
    for (std::size_t f = 0; f < families.size(); ++f) {
        const biljart::SomKeuze& k = keuzes[f];
        if (k.winnaar < 0) continue;
        const int kandidaat = k.kandidaten[k.winnaar].front();
        slagen.push_back(
            {families[f],
             kandidaten[kandidaat],
             {static_cast<double>(k.som) / opties.monsters, k.som, opties.monsters, 2}});
    }
    return slagen;
}

}  // namespace training
