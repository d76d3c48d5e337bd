#pragma once

#include <cstdint>

#include "ballen.h"

// Moving a position's object balls a little, as coaches do once a position is scored reliably.
namespace training {

inline constexpr double kVerschuifMax = biljart::kBalStraal;  // px: at most half a ball

// The position with each ball but the cue ball moved by a random amount up to kVerschuifMax in a
// random direction, drawn from `zaad` and `k` (the same numbers on every machine), never onto
// another ball or off the cloth (biljart::magLiggen), and never bringing two balls closer than a
// drill's kRuimte (two ball widths; a pair that lay closer comes no closer than it lay): a nudge
// changes the position a little, never into a kiss. When no draw of many fits, the position as
// it was.
biljart::Stand verschuif(const biljart::Stand& stand, biljart::Bal stootbal, std::uint64_t zaad,
                         std::uint64_t k);

}  // namespace training
