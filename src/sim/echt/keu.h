#pragma once

#include "kogel.h"

namespace echt {

struct Aanstoot {
    Kogel bal;            // the struck ball just after the cue left it
    bool miskeu = false;  // the tip slid off
    double snelheid = 0;  // m/s, the launch speed
};

// The cue's impact on the ball `k`.
Aanstoot keuStoot(const Kogel& k, const Stoot& s);

}  // namespace echt
