#include "echte_stoot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "advisors/verstoord.h"
#include "constanten.h"
#include "stray_woorden.h"
#include "taal.h"

using taal::_;
using taal::N_;

namespace training {

using woorden::deel;
using woorden::samen;
using woorden::snelheid;

namespace {

constexpr double kMmPerTipPx = 30.75 / 29.5;  // mm per panel px: the ball's radius over the
                                              // picture's
constexpr int kPogingen = 64;                 // strays tried before the stroke is played exact

bool speelbaar(const biljart::Slag& slag, const Rekenen& van) {
    if (!(slag.vaart > 0 && slag.vaart <= biljart::kSnelsteSlag)) return false;
    Rekenen kopie = van;
    biljart::lanceer(kopie, slag);
    return biljart::startEindig(kopie);
}

}  // namespace

biljart::Slag strooi(const biljart::Slag& slag, const biljart::Spreiding& spreiding,
                     std::uint64_t zaad, std::uint64_t& k, const Rekenen& van) {
    for (int i = 0; i < kPogingen; ++i) {
        const biljart::Slag gespeeld =
            biljart::verstoord(slag, spreiding, biljart::afwijking(zaad, k++));
        if (speelbaar(gespeeld, van)) return gespeeld;
    }
    return slag;
}

biljart::Sleepschot strooi(const biljart::Sleepschot& schot, biljart::Punt stootbal, double afstand,
                           const biljart::Spreiding& spreiding, std::uint64_t zaad,
                           std::uint64_t& k) {
    for (int i = 0; i < kPogingen; ++i) {
        const biljart::Afwijking z = biljart::afwijking(zaad, k++);
        const double vaart = schot.vaart * (1 + spreiding.vaart * z.vaart);
        if (!(vaart > 0 && vaart <= biljart::kSnelsteSlag)) continue;
        // plek turns the aim line by kRichtHelling * asin(9 / L) / 9 per slider px at distance L.
        const double l = std::max(afstand, biljart::kRaakAfstand);
        const double hoek =
            spreiding.richt * z.richt * biljart::kRichtHelling * std::asin(9.0 / l) / 9.0;
        const double dx = schot.eind.x - stootbal.x;
        const double dy = schot.eind.y - stootbal.y;
        const biljart::Punt eind{stootbal.x + dx * std::cos(hoek) - dy * std::sin(hoek),
                                 stootbal.y + dx * std::sin(hoek) + dy * std::cos(hoek)};
        return {eind, vaart};
    }
    return schot;
}

std::string beschrijf(const biljart::Slag& bedoeld, const biljart::Slag& gespeeld) {
    std::vector<std::string> delen;
    // Thinner: further from the full-ball aim than meant.
    const double dikte = std::abs(gespeeld.richtpunt - biljart::kVolRaak) -
                         std::abs(bedoeld.richtpunt - biljart::kVolRaak);
    const double verschil = std::abs(gespeeld.richtpunt - bedoeld.richtpunt);
    if (std::lround(verschil) != 0) {
        // In a player's measure, the share of the ball: hundredths of a ball width, as the
        // ghost ball moves across the object ball's line.
        const long honderdsten =
            std::lround(100 * biljart::kRichtHelling * verschil / (2 * biljart::kBalStraal));
        const std::string rest = std::to_string(100 + honderdsten % 100).substr(1);
        // TRANSLATORS: the decimal sign in the averages, "0,750" in Dutch.
        const std::string getal =
            std::to_string(honderdsten / 100) + taal::_p("decimaalteken", ",") + rest;
        delen.push_back(taal::vul(dikte >= 0 ? _("%s bal dunner") : _("%s bal dikker"), {getal}));
    }
    std::vector<std::string> tip;
    // Panel y runs downwards: a smaller y is higher on the ball.
    deel(tip, kMmPerTipPx * (bedoeld.tip.y - gespeeld.tip.y), N_("%s mm hoger"), N_("%s mm lager"));
    deel(tip, kMmPerTipPx * (gespeeld.tip.x - bedoeld.tip.x), N_("%s mm rechts"),
         N_("%s mm links"));
    if (!tip.empty()) {
        tip.front() = taal::vul(_("tip %s"), {tip.front()});
        delen.insert(delen.end(), tip.begin(), tip.end());
    }
    snelheid(delen, bedoeld.vaart, gespeeld.vaart);
    return samen(delen);
}

std::string beschrijf(const biljart::Sleepschot& bedoeld, const biljart::Sleepschot& gespeeld,
                      biljart::Punt stootbal) {
    std::vector<std::string> delen;
    const double voor = std::atan2(bedoeld.eind.y - stootbal.y, bedoeld.eind.x - stootbal.x);
    woorden::draai(delen,
                   std::atan2(gespeeld.eind.y - stootbal.y, gespeeld.eind.x - stootbal.x) - voor);
    snelheid(delen, bedoeld.vaart, gespeeld.vaart);
    return samen(delen);
}

std::uint64_t beginZaad() {
    if (const char* tekst = std::getenv("BILJART_SEED")) {
        char* eind = nullptr;
        const unsigned long long n = std::strtoull(tekst, &eind, 10);
        if (*tekst != '\0' && *eind == '\0' && *tekst != '-' && n < kZaden) return n;
    }
    const auto nu = std::chrono::system_clock::now().time_since_epoch().count();
    return biljart::splitmix64(static_cast<std::uint64_t>(nu), 0) % kZaden;
}

std::uint64_t volgendZaad(std::uint64_t zaad) { return biljart::splitmix64(zaad, 0) % kZaden; }

}  // namespace training
