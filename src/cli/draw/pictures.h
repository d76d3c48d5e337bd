#pragma once

#include "canvas/image.h"

// The game's own pictures, decoded from the same built-in bytes the window decodes.
namespace cli::draw {

struct Pictures {
    canvas::Image table;   // the whole table view, 766 x 421
    canvas::Image shadow;  // under each ball, offset right and down
    canvas::Image white;
    canvas::Image red;
    canvas::Image yellow;
    canvas::Image face;  // the cue-ball face of the aim panel, its cross-hair in the middle
};

// Decoded on first use.
const Pictures& pictures();

}  // namespace cli::draw
