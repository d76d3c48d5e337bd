#pragma once

#include "kogel.h"

namespace echt {

// Two touching balls' impact: a normal impulse with restitution and friction at the contact
// (throw, and spin passed from one ball to the other). Answers the normal approach speed, m/s
// (zero, and nothing changed, for balls that are not approaching). Only velocities and spins
// change; the phases are set anew.
double botsBallen(Kogel& a, Kogel& b);

}  // namespace echt
