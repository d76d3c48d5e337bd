#pragma once

// Every fixed number of the real table, in SI units (m, s, kg, rad), each with where its value
// comes from. Sources, cited by these short names:
//   [Reglement] the international carom federation's equipment rules: balls 61–61.5 mm,
//               205–220 g; the match table's bed 2840 x 1420 mm between the cushions' noses.
//   [Coriolis]  G. Coriolis, "Théorie mathématique des effets du jeu de billard" (1835): a
//               sliding ball's constant friction, its parabola, and its rolling speed after.
//   [Han]       I. Han, "Dynamics in carom and three cushion billiards", Journal of Mechanical
//               Science and Technology 19 (2005) 976–984: the cushion's nose 37 mm above the bed.
//   [Mathavan]  S. Mathavan, M. R. Jackson, R. M. Parkin, "A theoretical analysis of billiard ball
//               dynamics under cushion impacts", Proc. IMechE C 224 (2010) 1863–1873.
//   [Marlow]    W. C. Marlow, "The Physics of Pocket Billiards" (1995).
//   [Alciatore] D. G. Alciatore, technical proofs TP A.4 (the 30-degree rule), A.14 (throw with
//               spin), A.30/A.31 (cue impact, squirt and end mass), and his measurements and
//               articles (the miscue limit, cue tests).
//   [LG]        W. Leckie, M. Greenspan, "An event-based pool physics simulator", Advances in
//               Computer Games (2006): the motion between events and the spin decay.
namespace echt {

namespace detail {
// A square root the compiler can evaluate (Newton from above; exact to the last bit or two).
constexpr double wortel(double x) {
    double r = x > 1 ? x : 1;
    for (int i = 0; i < 100; ++i) r = 0.5 * (r + x / r);
    return r;
}
}  // namespace detail

// The table and the balls [Reglement].
constexpr double kLengte = 2.840;       // m, the bed along x, between the noses' lines
constexpr double kBreedte = 1.420;      // m, the bed along y
constexpr double kBalStraal = 0.03075;  // m, ball radius (61.5 mm across)
constexpr double kBalMassa = 0.210;     // kg
constexpr double kZwaarte = 9.81;       // m/s², standard gravity

// A solid sphere's moment of inertia, (2/5) m R².
constexpr double kTraagheid = 0.4 * kBalMassa * kBalStraal * kBalStraal;  // kg m²

// The cloth. Sliding friction about 0.2 [Marlow; Alciatore's measurements; Han] (a cue ball's
// curve after a half-ball hit ends 0.13 m from the contact at 1.5 m/s); rolling resistance about
// 0.01 [Marlow]. The spin about the vertical falls at the constant rate
// 5 mu_sp g / (2R) [LG]; the friction torque of the contact patch, a few millimetres across on
// the cloth, makes that about 10 rad/s², so that side spin from a full tip at medium speed still
// works at the third cushion, as three-cushion play relies on.
constexpr double kMuGlijden = 0.20;
constexpr double kMuRollen = 0.010;
constexpr double kMuDraaien = 0.0125;
constexpr double kGlijVertraging = kMuGlijden * kZwaarte;  // m/s², the centre while sliding
constexpr double kRolVertraging = kMuRollen * kZwaarte;    // m/s², the centre while rolling
constexpr double kDraaiVertraging = 5 * kMuDraaien * kZwaarte / (2 * kBalStraal);  // rad/s²

// Below these a slip, a speed or a spin is zero: far under anything a player sees (a micrometre
// per second), far above the rounding of the closed forms.
constexpr double kSlipDrempel = 1e-6;      // m/s
constexpr double kSnelheidDrempel = 1e-6;  // m/s
constexpr double kDraaiDrempel = 1e-5;     // rad/s

// The cushion's nose touches the ball above its centre [Han]: at this height above the bed.
constexpr double kNeusHoogte = 0.037;  // m
// Sine and cosine of the angle between the horizontal and the line from the ball's centre to
// the nose.
constexpr double kNeusSin = (kNeusHoogte - kBalStraal) / kBalStraal;
constexpr double kNeusCos = detail::wortel(1 - kNeusSin * kNeusSin);
// The nearest a ball's centre comes to a cushion's nose line: R cos(theta), 30.1 mm, slightly
// less than R because the nose touches the ball above its equator.
constexpr double kRandAfstand = kBalStraal * kNeusCos;  // m

// Ball to ball: restitution 0.93 to 0.95 for phenolic balls [Alciatore; Marlow]; the friction
// between the balls falls with their sliding speed at the contact as mu = a + b exp(-c v)
// [Alciatore TP A.14, fitted to measured throw].
constexpr double kBalRestitutie = 0.94;
constexpr double kBalWrijvingA = 9.951e-3;
constexpr double kBalWrijvingB = 0.108;
constexpr double kBalWrijvingC = 1.088;  // s/m
// Impacts slower than this are elastic: restitution rises toward 1 as the impact speed falls,
// and a pair or a cushion that a spin keeps pressing together would otherwise meet ever more
// often at ever lower speeds.
constexpr double kZachtsteBots = 0.002;  // m/s

// Ball to cushion, the impulse model with the nose above the centre [Han; Mathavan]: the
// restitution of the work done by the normal impulse (Stronge's energetic coefficient, as
// [Mathavan] uses it) and the friction between ball and cushion, within the ranges those papers
// use (e 0.8 to 0.98, mu 0.14 to 0.2) and set so that a ball rolling straight in comes back with
// about four fifths of its speed and one tip of reverse side at full speed comes off at a match
// table's angles (19, 40 and 60 degrees for 30, 45 and 60 in); the corner-five system then holds
// to 0.2 diamond (tests/sim/echt). The impulse is built up in kBandStappen midpoint steps until
// the approach stops, each updating the slips at the nose and at the cloth (16 keep the
// rebound's direction within 0.1 degree of a fine integration's).
constexpr double kBandRestitutie = 0.85;
constexpr double kMuBand = 0.20;
constexpr int kBandStappen = 16;

// The cue. Its mass sets how much of a centre hit's speed an off-centre hit keeps; the end mass
// (the part of the shaft that takes part in the brief impact) sets the squirt [Alciatore TP A.30,
// A.31]: 7.5 g, within the range his cue tests found, gives 2 degrees at half a radius off
// centre, the middle of the 1 to 3 degrees measured. Past the miscue limit, about half the
// radius, a chalked tip slides off the ball [Alciatore].
constexpr double kKeuMassa = 0.50;        // kg, a carom cue (500 to 520 g)
constexpr double kKeuEindmassa = 0.0075;  // kg
constexpr double kMiskeuGrens = 0.5;      // ball radii off centre

// The event loop's tolerances: rounding, not physics.
// A contact's gap at a turning point this small is a grazing touch: for two balls, (2R)² less
// the squared distance (about 1e-13 m of distance, the rounding of the gap's coefficients); for
// a ball and a cushion line, the distance itself.
constexpr double kGraasBallen = 1e-14;  // m²
constexpr double kGraasBand = 1e-13;    // m
// A collision time is narrowed to this: at 10 m/s, 1e-12 m of travel.
constexpr double kTijdKorrel = 1e-13;  // s
// A closed gap that closes slower than this is a contact just answered, left by rounding.
constexpr double kStilSnelheid = 1e-9;  // m/s
// A centre this close to a cushion's contact line, moving into it, touches that cushion too.
constexpr double kOpDeLijn = 1e-9;  // m
// How far a caller's ball may lie past the bed's edge or into another ball and still count as
// touching it (rounding of the caller's own units).
constexpr double kPlaatsTolerantie = 1e-9;  // m
// Touches that change nothing, in a row, before the loop calls the shot a runaway.
constexpr int kMaxStilleAanrakingen = 64;

// Where a new simulation puts the balls (yellow, white, red): the game's start position, at
// its scale of 690 px for the bed's 2.840 m from its cushion faces at 38 px.
constexpr double kSpelSchaal = kLengte / 690;  // m/px
constexpr double kBeginGeelX = (208.7 - 38) * kSpelSchaal, kBeginGeelY = (208.7 - 38) * kSpelSchaal;
constexpr double kBeginWitX = (208.7 - 38) * kSpelSchaal, kBeginWitY = (254.7 - 38) * kSpelSchaal;
constexpr double kBeginRoodX = (550.1 - 38) * kSpelSchaal, kBeginRoodY = (208.7 - 38) * kSpelSchaal;

// A shot that has not come to rest after this many events is a runaway (no stroke from the
// table gives one; balls frozen together take a few dozen at most).
constexpr int kMaxGebeurtenissen = 4000;

}  // namespace echt
