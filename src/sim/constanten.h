#pragma once

#include <array>

// Fixed numbers of the table and of the ball motion. Distances in table pixels,
// times in seconds, velocities in px/s.
namespace biljart {

constexpr double kLengte = 766;        // px, table view extent in x
constexpr double kBreedte = 421;       // px, table view extent in y
constexpr double kBandBreedte = 38;    // px, left, right and bottom edge to the cushion
constexpr double kOy = 38;             // px, top edge to the top cushion
constexpr double kBalStraal = 9;       // px, ball radius
constexpr double kRaakAfstand = 18;    // px, centre distance of two touching balls
constexpr double kRaakAfstand2 = 324;  // px², its square
constexpr double kDt = 0.02;           // s, one full time step
constexpr double kGeenContact = 1.02;  // s, "no contact in this step" (dt + 1)

// Cushion lines that a ball's centre reaches.
constexpr double kLinks = 47;    // px, bandBreedte + balStraal
constexpr double kRechts = 719;  // px, lengte - bandBreedte - balStraal
constexpr double kBoven = 47;    // px, Oy + balStraal
constexpr double kOnder = 374;   // px, breedte - bandBreedte - balStraal

constexpr double kRolVertraging = -15.45;  // px/s², rolling deceleration `a`
constexpr double kAlpha = 100.0;           // px/s², sliding friction
constexpr double kRolWinst = 2.5;          // roll velocity change per velocity change while sliding
constexpr double kZijEffectVerval = 50;    // px/s per second and moving ball (alpha / 2)
constexpr double kBeweegDrempel = 0.001;   // (px/s)², squared speed at or below: not updated
constexpr double kRolMarge = 0.0001;       // px/s, per component, rolling test
constexpr double kSnapTerm = 3;            // px/s, 1.5 * alpha * dt with the full step
constexpr double kEerstePadFactor = 2.0;   // capture: |P-G|² < 2 |V|² h²
constexpr double kKortsteStap = 0.0001;    // s, a shorter step moves nothing
constexpr double kScheiding = 19;          // px, balls this close or closer are pushed apart
constexpr double kRustDrempel = 2.0;       // px/s, sum of the six absolute velocity components

constexpr double kBandTerug = -0.85;  // velocity across a cushion after the rebound
constexpr double kBandRol = 2.5;      // roll velocity divisor at a cushion
constexpr double kLangeBandDemping = 1.49;
// The roots of 5 and 2 cut off after these digits, as the game has always used them: the
// exact roots differ in the last bits, and any side-spin shot would then end elsewhere.
constexpr double kWortel5 = 2.2360679775;
constexpr double kWortel2 = 1.41421356237;
constexpr double kSlipMinimum = 0.01;  // px/s, slower slip has no direction
constexpr double kKlikSchaal = 780.0;  // px/s impact measure that plays at full volume

// Where the game starts and every reset puts the balls: yellow x, y, white x, y, red x, y (px).
inline constexpr std::array<double, 6> kStartPositie = {208.7, 208.7, 208.7, 254.7, 550.1, 208.7};

constexpr double kVolRaak = 46.5;  // aim position of a full-ball hit, the start aim

constexpr double kMaxSnelheid = 820;  // px/s, launch speed at speed setting 1
constexpr double kBalHoogte = 118;    // panel px, diameter of the cue-ball picture

// Aim position -> lateral offset: 36/83 and kVolRaak * 36/83, as the panel has always used them.
constexpr double kRichtHelling = 0.43373494;
constexpr double kRichtNul = 20.168674699;

}  // namespace biljart
