#pragma once

#include "gebeurtenissen.h"
#include "geschiedenis.h"

namespace geschiedenis {

// The shot as the game model reported its end, with the model's record of it: balls before and
// after, the stroke meant and as played, the cue ball, the result, the route in words and the
// intended stroke's margin where the model knows it. Time, drill and stray are the recorder's to
// add.
Schot schotUit(const spel::SchotKlaar& klaar);

}  // namespace geschiedenis
