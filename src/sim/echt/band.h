#pragma once

#include <span>

#include "kogel.h"

namespace echt {

// A ball touching one cushion, or two at once in a corner (its centre on the lines kRandAfstand
// inside the noses' lines): the impact. Both cushions of a corner act together, as they do on
// the table; answers the largest normal approach speed (zero: no cushion took part). The centre is
// put exactly on the contact lines; the phase is set anew. A cushion the ball is not approaching
// takes no part.
double botsBand(Kogel& k, std::span<const Rail> rails);

// Whether the ball's centre lies on the rail's contact line (to within rounding) moving into it.
bool tegenBand(const Kogel& k, Rail rail);

}  // namespace echt
