#pragma once

#include <array>
#include <memory>

#include "advisors/tipgrid.h"
#include "canvas/window.h"
#include "rekenen.h"
#include "tip_face.h"

// The picture of a tip map: the cue-ball face large, every tip point marked, the table with
// the aim beside it, and a legend.
namespace cli::draw {

struct TipmapQuestion {
    Rekenen::Startvector pos{};
    double aim = 0;
    bool targetRed = true;
    double speed = 1;
};

// Where the sheet draws the face: tests read the dots' colours there.
TipFace tipmapFace();

std::unique_ptr<canvas::Window> tipmapSheet(const TipmapQuestion& question,
                                            const std::array<int, biljart::kTipAantal>& codes);

}  // namespace cli::draw
