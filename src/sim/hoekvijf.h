#pragma once

#include <optional>
#include <span>

#include "ballen.h"
#include "echte_tafel.h"
#include "slag.h"

// The corner-five system, the diamond system three-cushion players learn first: from the cue
// ball's start number D through the first-rail diamond F, with running side at medium speed,
// the cue ball comes to the third rail at T = D - F. Numbers as players count them for it
// (Alciatore TP 7.2, the traditional numbering; Jewett, "Hidden Treasures"), seen with the first
// rail at the top, the second on the right and the third at the bottom, where the ball starts:
//   - start numbers (D) on the start rails: 5 at the bottom-left corner, half a number less for
//     each diamond along the bottom rail to the right (4.5, 4, ... 1 at the eighth diamond), one
//     more for each diamond up the left rail (6, 7, 8);
//   - aim numbers (F) on the first rail and arrival numbers (T) on the third: diamonds counted
//     from the corner of the second rail (0 at the right-hand end, 8 at the left).
// Lines run through the diamonds on the frame, outside the cushions, not through the cushions'
// noses: a shot "through 2" is aimed at the second diamond itself. The system holds for a cue
// ball anywhere on the line from D to F; mirrored, it runs to each of the four corners.
//
// All in table pixels on the real table's bed (38 .. 728 x 38 .. 383).
namespace biljart::hoekvijf {

// The corner between the first and the second rail, where the system runs to.
enum class Hoek { rechtsBoven, linksBoven, rechtsOnder, linksOnder };

constexpr double kDiamantLijn = 27.5;  // px, from a cushion's face out to its diamonds
constexpr double kDiamant = 86.25;     // px, one diamond's spacing (690 / 8)

// The points on the diamonds' lines: of a start number, an aim number, an arrival number.
Punt startPunt(double d, Hoek hoek);
Punt richtPunt(double f, Hoek hoek);
Punt aankomstPunt(double t, Hoek hoek);

// The start number of the cue ball at `bal` aimed at `naar` (a point ahead of it): where the
// line through both, followed back from the ball, crosses the start rails' diamonds. None when
// it does not cross them (the line runs away from the start rails).
std::optional<double> startgetal(Punt bal, Punt naar, Hoek hoek);

// The aim number the system gives the cue ball at `bal` for the arrival `t`: the F whose line
// from the ball has start number D with D - F = t (the start number changes with the line, so it
// is solved for). None when no first-rail diamond from 0 to 8 gives it.
std::optional<double> richtgetal(Punt bal, double t, Hoek hoek);

// The stroke the system asks for, on the panel's terms: running side (one tip, on the side that
// turns the ball the way it runs round the corner) with half a tip of follow, at medium speed:
// kracht 7, a launch of 2.4 m/s (0.71 of the panel's full speed), the speed at which a
// full-ball draw from one diamond comes back about a diamond.
constexpr double kSysteemVaart = 2.4 / 3.375;  // speed setting: 2.4 m/s of the full 3.375
Tip systeemTip(Hoek hoek);

// Where a shot played on the real table came to the third rail, in the system's arrival numbers:
// where the cue ball's line just before its third cushion crosses the third rail's diamonds.
// None when its third cushion is another rail, or it took fewer than three.
std::optional<double> aankomstgetal(const EchteTafel& gespeeld, Hoek hoek);

// A system shot set up on the real table: the cue ball on the line from D's diamond to F's,
// 0.3 m (73 px) inside both start rails' cushions; red and yellow out of the way by the rail
// behind the first rail's far end; the system's stroke straight at F's diamond.
struct Opzet {
    Stand stand{};
    Punt naar{};  // F's diamond
    double vaart = kSysteemVaart;
    Tip tip{};
};
Opzet zetOp(double d, double f, Hoek hoek, double vaart = kSysteemVaart);

// Plays it on a silent real table and answers where it arrived (aankomstgetal).
std::optional<double> speel(const Opzet& opzet, Hoek hoek);

}  // namespace biljart::hoekvijf
