#include "computer_echt.h"

#include <memory>
#include <numbers>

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
    const std::unique_ptr<biljart::Tafel> werk = tafel.kopie();
    werk->zetGeluid(false);
    biljart::legStil(*werk, biljart::kVolRaak, Bal::rood);
    return biljart::robuuststeVan(*werk, echteComputerProeven(),
                                  {Bal::rood, biljart::kVolRaak, 0.6, {}}, opties);
}

}  // namespace training
