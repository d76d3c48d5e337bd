#pragma once

#include <array>
#include <memory>
#include <string>

#include "advisors/tipgrid.h"
#include "canvas/window.h"
#include "rekenen.h"
#include "tafel.h"
#include "tip_face.h"

// The picture of a tip map: the cue-ball face large, every tip point marked, the table with
// the aim beside it, and a legend.
namespace cli::draw {

struct TipmapQuestion {
    Rekenen::Startvector pos{};
    double aim = 0;
    bool targetRed = true;
    double speed = 1;
    biljart::TafelSoort table = biljart::TafelSoort::standaard;
};

// A robust tip map's margins, and how they were found as the sheet says it ("64 near misses of
// each as a club player strays").
struct TipmapMargins {
    std::array<double, biljart::kTipAantal> margins{};
    std::string model;
};

// Where the sheet draws the face: tests read the dots' colours there.
TipFace tipmapFace();

// With margins the dots are shaded by them (dotForMargin), else coloured by their codes.
std::unique_ptr<canvas::Window> tipmapSheet(const TipmapQuestion& question,
                                            const std::array<int, biljart::kTipAantal>& codes,
                                            const TipmapMargins* byMargin = nullptr);

}  // namespace cli::draw
