#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "echt/constanten.h"
#include "echt/simulatie.h"

// Builders for the real table's tests: balls placed, strokes in degrees, the events read back.
namespace echttest {

using echt::Gebeurtenis;
using echt::Simulatie;
using echt::Soort;
using echt::Vec2;

constexpr double kR = echt::kBalStraal;
constexpr double kG = echt::kZwaarte;
constexpr double kDiamant = echt::kLengte / 8;  // m, one diamond's spacing

// Soft, medium and full as three-cushion players stroke them, as launch speeds of a centre hit
// (m/s). Full is the game's panel at full (820 px/s at its scale of 690 px for 2.84 m); medium
// is the speed at which a full-ball draw from one diamond comes back about a diamond.
constexpr double kZacht = 1.2;
constexpr double kMidden = 2.4;
constexpr double kVol = 3.4;

// Out of the way, at rest: a ball a test does not use.
constexpr Vec2 kHoekLinksBoven = {0.1, 0.1};
constexpr Vec2 kHoekRechtsBoven = {echt::kLengte - 0.1, 0.1};

inline double radialen(double graden) { return graden * std::numbers::pi / 180; }
inline double graden(double radialen) { return radialen * 180 / std::numbers::pi; }
inline double richtingVan(Vec2 v) { return graden(std::atan2(v.y, v.x)); }

// The white ball (1) at `wit`, red (2) at `rood`, yellow (0) out of the way.
inline Simulatie witEnRood(Vec2 wit, Vec2 rood, Vec2 geel = kHoekLinksBoven) {
    Simulatie sim;
    sim.zet({geel, wit, rood});
    return sim;
}

// Only the white ball on the table's playing area; red and yellow in the top corners.
inline Simulatie alleenWit(Vec2 wit) { return witEnRood(wit, kHoekRechtsBoven); }

inline echt::Stoot stoot(double richtingGraden, double snelheid, double zij = 0, double hoogte = 0,
                         int bal = 1) {
    return {bal, radialen(richtingGraden), snelheid, zij, hoogte};
}

// The first event of that kind for that ball after `na` (an index into the events).
inline std::optional<Gebeurtenis> eerste(const Simulatie& sim, Soort soort, int bal,
                                         std::size_t na = 0) {
    const auto g = sim.gebeurtenissen();
    for (std::size_t i = na; i < g.size(); ++i) {
        if (g[i].soort == soort && (g[i].bal == bal || g[i].ander == bal)) return g[i];
    }
    return std::nullopt;
}

inline double snelheid(const echt::Bal& b) { return std::hypot(b.vel.x, b.vel.y); }

}  // namespace echttest
