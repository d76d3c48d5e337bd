#pragma once

#include "ballen.h"
#include "constanten.h"
#include "echt/constanten.h"
#include "echt/simulatie.h"
#include "echt/staat.h"

// The real table in the game's table pixels: the cushion faces x 38 .. 728 and y 38 .. 383 are
// the bed between the cushions' noses, 2840 x 1420 mm on 690 x 345 px, both axes at one scale
// and y running down as the engine's does.
namespace biljart::echtpx {

constexpr double kVlakLinks = kBandBreedte;                    // px, the left cushion's face
constexpr double kVlakBoven = kOy;                             // px, the top cushion's face
constexpr double kVlakBreedte = kLengte - 2 * kBandBreedte;    // px, 690
constexpr double kVlakHoogte = kBreedte - kOy - kBandBreedte;  // px, 345
constexpr double kSchaal = echt::kLengte / kVlakBreedte;       // m/px
static_assert(echt::kBreedte / kVlakHoogte == kSchaal, "one scale on both axes");
static_assert(kSchaal == echt::kSpelSchaal, "the engine's own idea of the game's scale");

constexpr double kStraal = echt::kBalStraal / kSchaal;  // px, a ball's radius, about 7.47
// px, the nearest a ball's centre comes to a cushion's face (the nose touches the ball above its
// equator, so a little under the radius)
constexpr double kRand = echt::kRandAfstand / kSchaal;

constexpr echt::Vec2 naarMeter(Punt p) {
    return {(p.x - kVlakLinks) * kSchaal, (p.y - kVlakBoven) * kSchaal};
}
constexpr Punt naarPixels(echt::Vec2 m) {
    return {kVlakLinks + m.x / kSchaal, kVlakBoven + m.y / kSchaal};
}
// A velocity, m/s to px/s.
constexpr Punt snelheidPx(echt::Vec2 v) { return {v.x / kSchaal, v.y / kSchaal}; }

// Where a ball may lie on the real table: on the bed as its size lets it, and no nearer to
// another ball than touching.
constexpr bool opTafel(Punt p) { return echt::opHetBed(naarMeter(p)); }
bool losVan(Punt a, Punt b);
// The first ball off the table, else the first pair of balls overlapping, in the balls' order.
Ligfout controleer(const Stand& stand);

}  // namespace biljart::echtpx
