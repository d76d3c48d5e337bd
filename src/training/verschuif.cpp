#include "verschuif.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "advisors/foutmodel.h"
#include "oefeningen.h"

namespace training {

namespace {

constexpr int kPogingen = 100;
constexpr double kEenheid = 0x1p-53;  // one unit of a 53-bit fraction

double uniform(std::uint64_t zaad, std::uint64_t i) {
    return static_cast<double>(biljart::splitmix64(zaad, i) >> 11) * kEenheid;
}

double afstand(const biljart::Stand& stand, biljart::Bal a, biljart::Bal b) {
    const biljart::Punt p = biljart::punt(stand, a), q = biljart::punt(stand, b);
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Every two balls of `nieuw` at least kRuimte apart, or no closer than they lay in `oud`.
bool houdtRuimte(const biljart::Stand& oud, const biljart::Stand& nieuw) {
    for (std::size_t a = 0; a < biljart::kBallen.size(); ++a) {
        for (std::size_t b = a + 1; b < biljart::kBallen.size(); ++b) {
            const biljart::Bal p = biljart::kBallen[a], q = biljart::kBallen[b];
            if (afstand(nieuw, p, q) < std::min(kRuimte, afstand(oud, p, q))) return false;
        }
    }
    return true;
}

}  // namespace

biljart::Stand verschuif(const biljart::Stand& stand, biljart::Bal stootbal, std::uint64_t zaad,
                         std::uint64_t k) {
    // Draw i of nudge k takes the uniforms 4 (kPogingen k + i) .. 4 (kPogingen k + i) + 3 of a
    // stream of its own (`zaad` turned, so it never repeats a stray's numbers).
    const std::uint64_t stroom = biljart::splitmix64(zaad, 0x766572736368756CULL);
    std::uint64_t n = 4 * kPogingen * k;
    for (int poging = 0; poging < kPogingen; ++poging) {
        biljart::Stand nieuw = stand;
        bool past = true;
        for (biljart::Bal bal : biljart::kBallen) {
            if (bal == stootbal) continue;
            // Uniform over the disc: the radius as the root of a uniform draw.
            const double r = kVerschuifMax * std::sqrt(uniform(stroom, n++));
            const double hoek = 2 * std::numbers::pi * uniform(stroom, n++);
            const biljart::Punt oud = biljart::punt(stand, bal);
            const biljart::Punt p{oud.x + r * std::cos(hoek), oud.y + r * std::sin(hoek)};
            if (!biljart::magLiggen(nieuw, bal, p)) past = false;
            biljart::zet(nieuw, bal, p);
        }
        if (past && biljart::controleer(nieuw).soort == biljart::Ligfout::Soort::geen &&
            houdtRuimte(stand, nieuw)) {
            return nieuw;
        }
    }
    return stand;
}

}  // namespace training
