#pragma once

#include <array>
#include <optional>

#include "advisors/tipgrid.h"
#include "canvas/canvas.h"

// The cue-ball face of the aim panel with a mark on each of the 163 tip points, as the game's
// Effect map shows it, at any size.
namespace cli::draw {

// How one tip point is marked. A map shades its dots by whatever it knows of each tip; the
// plain map by its code alone (dotForCode).
struct TipDot {
    canvas::Colour fill;
    std::optional<canvas::Colour> outline;
    double size = 1;  // fraction of the face's dot radius
};

// The Effect map's colours: red for a three-cushion point, black for a carom, and a small
// faint grey mark for nothing, so the grid still reads where nothing scores.
TipDot dotForCode(int code);

// The same colours shaded by the tip's margin (0 to 1): a fragile point is dark red, a
// forgiving one bright red; a fragile carom black, a forgiving one light grey, ringed in black
// so it still reads as a carom on the cream face.
TipDot dotForMargin(int code, double margin);

using TipDots = std::array<TipDot, biljart::kTipAantal>;
TipDots dotsForCodes(const std::array<int, biljart::kTipAantal>& codes);
TipDots dotsForMargins(const std::array<int, biljart::kTipAantal>& codes,
                       const std::array<double, biljart::kTipAantal>& margins);

// Where and how large a face is drawn.
struct TipFace {
    canvas::Point centre;  // the cross-hair's centre, canvas px
    double scale = 1;      // 1: the panel's size, tips 4 px apart
    double dotRadius = 2;  // px, of a full-size dot
};

// Where tip i of the grid lies on the face.
canvas::Point tipPoint(const TipFace& face, int i);

// The face's picture and its dots, in grid order.
void addTipFace(canvas::Canvas& canvas, const TipFace& face, const TipDots& dots);

}  // namespace cli::draw
