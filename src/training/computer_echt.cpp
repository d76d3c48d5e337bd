#include "computer_echt.h"

#include <memory>
#include <numbers>

#include "advisors/parallel.h"
#include "advisors/somkeuze.h"
#include "advisors/verstoord.h"
#include "stootmaat.h"

namespace training {

namespace {

using biljart::Bal;
using biljart::Slag;

constexpr int kLangzaamst = 39, kSnelst = 99, kSnelheidStap = 5;      // speed setting, hundredths
constexpr int kEersteRicht = 11, kLaatsteRicht = 81, kRichtStap = 5;  // aim position

}  // namespace

const std::vector<biljart::Tip>& echteComputerTips() {
    static const std::vector<biljart::Tip> tips = [] {
        constexpr double t = biljart::kTipPx;
        const double schuin = t / std::numbers::sqrt2;  // panel px, each way, one tip off 45 deg
        return std::vector<biljart::Tip>{{0, 0},
                                         {t, 0},
                                         {-t, 0},
                                         {0, -t},
                                         {0, t},
                                         {schuin, -schuin},
                                         {schuin, schuin},
                                         {-schuin, schuin},
                                         {-schuin, -schuin}};
    }();
    return tips;
}

const std::vector<Slag>& echteComputerProeven() {
    static const std::vector<Slag> proeven = [] {
        std::vector<Slag> p;
        for (Bal doel : {Bal::rood, Bal::geel}) {
            for (const biljart::Tip& tip : echteComputerTips()) {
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

biljart::RobuustSchot zoekEchteZet(const biljart::Tafel& tafel,
                                   const biljart::MargeOpties& opties) {
    biljart::controleer(opties);
    const std::vector<Slag>& proeven = echteComputerProeven();
    const std::unique_ptr<biljart::Tafel> kopie = tafel.kopie();
    biljart::Tafel& werk = *kopie;
    werk.zetGeluid(false);
    biljart::legStil(werk, biljart::kVolRaak, Bal::rood);
    const std::vector<int> codes = biljart::speelProeven(
        werk, static_cast<int>(proeven.size()), opties.werkers,
        [&proeven](biljart::Tafel& t, int i) { return biljart::speelSlag(t, proeven[i]); }, false);

    int soort = 0;  // the best kind that any trial scores
    for (int code : codes) soort = code > soort ? code : soort;
    if (soort == 0) return {{Bal::rood, biljart::kVolRaak, 0.6, {}}, {0, 0, opties.monsters, 0}};

    std::vector<Slag> kandidaten;
    std::vector<biljart::SomKeuze> keuzes = {{.soort = soort, .kandidaten = {}}};
    for (std::size_t i = 0; i < proeven.size(); ++i) {
        if (codes[i] != soort) continue;
        keuzes[0].kandidaten.push_back({static_cast<int>(kandidaten.size())});
        kandidaten.push_back(proeven[i]);
    }
    biljart::KopieTeller teller(werk, kandidaten, opties);
    biljart::kiesGrootste(teller, keuzes);
    const int raak = keuzes[0].som;
    return {kandidaten[static_cast<std::size_t>(keuzes[0].winnaar)],
            {static_cast<double>(raak) / opties.monsters, raak, opties.monsters, soort}};
}

}  // namespace training
