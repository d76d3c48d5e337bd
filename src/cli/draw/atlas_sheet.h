#pragma once

#include <memory>

#include "atlas.h"
#include "canvas/items.h"
#include "canvas/window.h"
#include "tip_face.h"

// The picture of the best-aim search: a small tip map for each of its 44 aims with the aim and
// its counts, the two best aims framed, and the table with the best three-cushion aim.
namespace cli::draw {

struct AtlasQuestion {
    Rekenen::Startvector pos{};
    bool targetRed = true;
    double speed = 1;
    biljart::TafelSoort table = biljart::TafelSoort::standaard;
};

// Where the sheet draws aim a (its index in kRichtLijst): its cell, which a frame outlines
// when the aim is chosen, and its face. Tests read the picture there.
canvas::Box atlasCell(int a);
TipFace atlasFace(int a);

inline constexpr double kFrameWidth = 3;  // px, of the frames around the chosen aims
inline constexpr canvas::Colour kThreeCushionFrame{230, 0, 0};
inline constexpr canvas::Colour kCaromFrame{0, 0, 0};

std::unique_ptr<canvas::Window> atlasSheet(const AtlasQuestion& question, const Atlas& atlas);

}  // namespace cli::draw
