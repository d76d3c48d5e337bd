#pragma once

#include <array>
#include <string>

#include "ballen.h"
#include "constanten.h"
#include "verloop.h"

// The table in diamonds, as players read it. A long rail carries 7 diamonds that divide it in 8,
// a short rail 3 that divide it in 4, so one diamond's spacing is the same on every rail. Readings
// count from the top-left corner of the playing surface as the window shows the table: along the
// long rails from the left (0) to the right (8), along the short rails from the top (0) to the
// bottom (4). A ball's place is read the same way, (along the long rail, along the short rail).
namespace biljart {

constexpr double kVlakLinks = kLinks - kBalStraal;  // px, the left cushion's face, 38
constexpr double kVlakBoven = kBoven - kBalStraal;  // px, the top cushion's face, 38
constexpr int kLangeDelen = 8;                      // diamonds from corner to corner, long rail
constexpr int kKorteDelen = 4;                      // short rail
constexpr double kDiamant = (kRechts - kLinks + 2 * kBalStraal) / kLangeDelen;  // px, 86.25
static_assert(kDiamant * kKorteDelen == kOnder - kBoven + 2 * kBalStraal,
              "the short rail is half the long rail");

// The top and bottom rails are the long ones.
constexpr bool isLang(Kussen k) { return k == Kussen::Boven || k == Kussen::Onder; }

// A place on the table in diamonds: x along the long rails, y along the short rails.
struct Diamanten {
    double x;
    double y;
};

constexpr Diamanten inDiamanten(Punt p) {
    return {(p.x - kVlakLinks) / kDiamant, (p.y - kVlakBoven) / kDiamant};
}

// Where a ball touching cushion `k` with its centre at `p` touches it, read along that rail.
constexpr double lezing(Kussen k, Punt p) {
    const Diamanten d = inDiamanten(p);
    return isLang(k) ? d.x : d.y;
}

// To the nearest quarter (diamond, or tip).
double opKwart(double x);

// A count to the nearest quarter as players write it: "1½", "¾", "2".
std::string kwartTekst(double x);

// A share of a ball (0 to 1) to the nearest eighth as players write it: "⅛", "⅜", "½", "⅞".
std::string achtsteTekst(double x);

// Where the diamonds sit: in the middle of the frame around the cushions, on the lines that
// divide the rails. Table px, in the table view's picture.
constexpr double kLijst = 21;  // px, the frame's width from the table picture's edge
constexpr int kDiamantAantal = 2 * (kLangeDelen - 1) + 2 * (kKorteDelen - 1);
std::array<Punt, kDiamantAantal> diamantStippen();

// The cue ball's centre when it touched cushion `k` in a step that took it from `voor` to `na`:
// along the rail, as far from `voor` as the way in is of the way in and out across the rail. The
// step's rebound lies between the two, so this is where the ball met the cushion.
Punt raakpunt(Kussen k, Punt voor, Punt na);

}  // namespace biljart
