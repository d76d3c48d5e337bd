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

constexpr double kBredeRingen[] = {0.5, 1, 1.25, 1.32};    // tips; 1.32 is 29.4 panel px
constexpr int kBreedSnelst = 102, kBreedSnelheidStap = 3;  // speed setting, hundredths
constexpr int kBreedEersteRicht = 6, kBreedLaatsteRicht = 87, kBreedRichtStap = 3;
const char* const kBredeFamilies[] = {"dwars", "tegeneffect"};

double honderdste(double x) { return std::round(100 * x) / 100; }

std::vector<biljart::Tip> tipsOpRingen(std::initializer_list<double> ringen) {
    std::vector<biljart::Tip> t = {{0, 0}};
    for (double ring : ringen) {
        const double r = ring * biljart::kTipPx;
        for (int k = 0; k < kKlokken; ++k) {
            const double hoek = 2 * std::numbers::pi * k / kKlokken;  // rad, 0 at 12
            // + 0.0 turns a -0 into 0, as the file writes it.
            t.push_back(
                {honderdste(r * std::sin(hoek)) + 0.0, honderdste(-r * std::cos(hoek)) + 0.0});
        }
    }
    return t;
}

std::vector<Slag> raster(const std::vector<biljart::Tip>& tips, int langzaamst, int snelst,
                         int snelheidStap, int eersteRicht, int laatsteRicht, int richtStap) {
    std::vector<Slag> p;
    for (const biljart::Tip& tip : tips) {
        for (Bal doel : {Bal::rood, Bal::geel}) {
            for (int v = langzaamst; v <= snelst; v += snelheidStap) {
                for (int r = eersteRicht; r <= laatsteRicht; r += richtStap) {
                    p.push_back({doel, static_cast<double>(r), 0.01 * v, tip});
                }
            }
        }
    }
    return p;
}

}  // namespace

const std::vector<biljart::Tip>& oefenTips() {
    static const std::vector<biljart::Tip> tips =
        tipsOpRingen({kTipRingen[0], kTipRingen[1], kTipRingen[2]});
    return tips;
}

const std::vector<Slag>& oefenProeven() {
    static const std::vector<Slag> proeven = raster(
        oefenTips(), kLangzaamst, kSnelst, kSnelheidStap, kEersteRicht, kLaatsteRicht, kRichtStap);
    return proeven;
}

const std::vector<Slag>& bredeProeven() {
    static const std::vector<Slag> proeven =
        raster(tipsOpRingen({kBredeRingen[0], kBredeRingen[1], kBredeRingen[2], kBredeRingen[3]}),
               kLangzaamst, kBreedSnelst, kBreedSnelheidStap, kBreedEersteRicht, kBreedLaatsteRicht,
               kBreedRichtStap);
    return proeven;
}

bool zoektBreed(const std::string& familie, biljart::TafelSoort soort) {
    if (soort != biljart::TafelSoort::echt) return false;
    for (const char* f : kBredeFamilies) {
        if (familie == f) return true;
    }
    return false;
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
    // The wide trials after the grid's own, so that among equals the grid's stroke stays.
    const std::vector<std::string>& families = familiesMetRoute();
    bool breed = false;
    for (const std::string& f : families) breed = breed || zoektBreed(f, soort);
    std::vector<Slag> proeven = oefenProeven();
    const std::size_t eigen = proeven.size();
    if (breed) proeven.insert(proeven.end(), bredeProeven().begin(), bredeProeven().end());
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
    std::vector<biljart::SomKeuze> keuzes(families.size());
    std::vector<Slag> kandidaten;
    for (std::size_t i = 0; i < proeven.size(); ++i) {
        if (codes[i] != 2) continue;
        const biljart::Spoor spoor = spoorVan(soort, stand, proeven[i]);
        if (!spoor.driebander) continue;
        bool genomen = false;
        for (std::size_t f = 0; f < families.size(); ++f) {
            if (i >= eigen && !zoektBreed(families[f], soort)) continue;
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
