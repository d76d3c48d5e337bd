#pragma once

#include <array>
#include <string>

#include "advisors/tipgrid.h"

namespace cli {

// The tip map as text, one character per tip of the cue-ball face as the player sees it:
// '#' scores a three-cushion point, 'o' only a carom, '.' nothing.
std::string tipmapPicture(const std::array<int, biljart::kTipAantal>& codes);

}  // namespace cli
