#include "echte_tafel_stoot.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "advisors/verstoord.h"
#include "echte_tafel.h"
#include "stray_woorden.h"
#include "taal.h"

using taal::_;
using taal::N_;

namespace training {

namespace {

constexpr int kPogingen = 64;  // strays tried before the stroke is played exact

bool speelbaar(const biljart::Slag& slag, const biljart::Stand& van) {
    if (!(slag.vaart > 0 && slag.vaart <= biljart::kSnelsteSlag)) return false;
    biljart::EchteTafel tafel(van);
    biljart::lanceer(tafel, slag);
    return tafel.startEindig();
}

bool opDeBal(biljart::Tip tip) { return std::hypot(tip.x, tip.y) < biljart::kTipBalStraal; }

// The launch direction of `slag` from the balls of `van`, rad.
double richtingVan(const biljart::Slag& slag, const biljart::Stand& van) {
    biljart::EchteTafel tafel(van);
    tafel.richt(slag.richtpunt, slag.doel);
    return tafel.richting().hoek;
}

}  // namespace

biljart::Slag strooi(const biljart::Slag& slag, const biljart::EchteSpreiding& spreiding,
                     std::uint64_t zaad, std::uint64_t& k, const biljart::Stand& van) {
    for (int i = 0; i < kPogingen; ++i) {
        const biljart::Slag gespeeld =
            biljart::verstoord(van, slag, spreiding, biljart::afwijking(zaad, k++));
        if (speelbaar(gespeeld, van)) return gespeeld;
    }
    return slag;
}

EchteSleep strooi(const EchteSleep& sleep, biljart::Punt stootbal,
                  const biljart::EchteSpreiding& spreiding, std::uint64_t zaad, std::uint64_t& k) {
    for (int i = 0; i < kPogingen; ++i) {
        const biljart::Afwijking z = biljart::afwijking(zaad, k++);
        const double vaart = sleep.schot.vaart * (1 + spreiding.vaart * z.vaart);
        const double tipPx = spreiding.mm * biljart::kTipPxPerMm;
        const biljart::Tip tip{sleep.tip.x + tipPx * z.tipX, sleep.tip.y + tipPx * z.tipY};
        if (!(vaart > 0 && vaart <= biljart::kSnelsteSlag) || !opDeBal(tip)) continue;
        const double hoek = spreiding.graden * z.richt * std::numbers::pi / 180;
        const double dx = sleep.schot.eind.x - stootbal.x;
        const double dy = sleep.schot.eind.y - stootbal.y;
        const biljart::Punt eind{stootbal.x + dx * std::cos(hoek) - dy * std::sin(hoek),
                                 stootbal.y + dx * std::sin(hoek) + dy * std::cos(hoek)};
        return {{eind, vaart}, tip};
    }
    return sleep;
}

std::string beschrijfEcht(const biljart::Slag& bedoeld, const biljart::Slag& gespeeld,
                          const biljart::Stand& van) {
    std::vector<std::string> delen;
    woorden::draai(delen, richtingVan(gespeeld, van) - richtingVan(bedoeld, van));
    std::vector<std::string> tip;
    // Panel y runs downwards: a smaller y is higher on the ball.
    const double perPx = 1 / biljart::kTipPxPerMm;
    woorden::deel(tip, perPx * (bedoeld.tip.y - gespeeld.tip.y), N_("%s mm hoger"),
                  N_("%s mm lager"));
    woorden::deel(tip, perPx * (gespeeld.tip.x - bedoeld.tip.x), N_("%s mm rechts"),
                  N_("%s mm links"));
    if (!tip.empty()) {
        tip.front() = taal::vul(_("tip %s"), {tip.front()});
        delen.insert(delen.end(), tip.begin(), tip.end());
    }
    // A percentage: the forms are no printf formats.
    woorden::snelheid(delen, bedoeld.vaart, gespeeld.vaart);
    return woorden::samen(delen);
}

}  // namespace training
