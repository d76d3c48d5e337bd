#pragma once

#include <array>

#include "constanten.h"

// The three balls, and the one order in which every list of positions holds them: yellow,
// white, red (the start position's order). Only the tool's JSON writes other orders, at its
// edge. In the simulation white is the cue ball; which coloured ball a player strikes is the
// game model's choice, mapped at its boundary.
namespace biljart {

enum class Bal { geel = 0, wit = 1, rood = 2 };

inline constexpr std::array<Bal, 3> kBallen = {Bal::geel, Bal::wit, Bal::rood};

constexpr int index(Bal b) { return static_cast<int>(b); }

// A point on the table, px.
struct Punt {
    double x;
    double y;
    friend bool operator==(const Punt&, const Punt&) = default;
};

// The centres of the three balls: x, y of yellow, of white, of red (px).
using Stand = std::array<double, 6>;

constexpr Punt punt(const Stand& stand, Bal b) {
    return {stand[2 * index(b)], stand[2 * index(b) + 1]};
}

constexpr void zet(Stand& stand, Bal b, Punt p) {
    stand[2 * index(b)] = p.x;
    stand[2 * index(b) + 1] = p.y;
}

// The English names the tool and its messages use.
constexpr const char* naamEngels(Bal b) {
    switch (b) {
        case Bal::geel:
            return "yellow";
        case Bal::wit:
            return "white";
        case Bal::rood:
            break;
    }
    return "red";
}

// Where a ball may lie: strictly inside the cushion lines, where the bottom one may be passed by
// up to two pixels (placing a ball by hand has always allowed that), and strictly more than
// touching distance from each other ball.
constexpr double kLiggenOnder = kOnder + 2;  // px, exclusive

constexpr bool opTafel(Punt p) {
    return kLinks < p.x && p.x < kRechts && kBoven < p.y && p.y < kLiggenOnder;
}

constexpr bool losVan(Punt a, Punt b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) > kRaakAfstand2;
}

// Whether ball `b` may be put at `p` with the other two where `stand` has them.
constexpr bool magLiggen(const Stand& stand, Bal b, Punt p) {
    if (!opTafel(p)) return false;
    for (Bal ander : kBallen) {
        if (ander != b && !losVan(p, punt(stand, ander))) return false;
    }
    return true;
}

// Why a whole position cannot be played: the first ball off the table, else the first pair of
// balls too close, in the order of the balls.
struct Ligfout {
    enum class Soort { geen, vanTafel, teDicht } soort = Soort::geen;
    Bal a = Bal::geel;
    Bal b = Bal::geel;
};

constexpr Ligfout controleer(const Stand& stand) {
    for (Bal b : kBallen) {
        if (!opTafel(punt(stand, b))) return {Ligfout::Soort::vanTafel, b, b};
    }
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (!losVan(punt(stand, kBallen[a]), punt(stand, kBallen[b]))) {
                return {Ligfout::Soort::teDicht, kBallen[a], kBallen[b]};
            }
        }
    }
    return {};
}

}  // namespace biljart
