#pragma once

#include "gebeurtenissen.h"
#include "geschiedenis.h"

namespace geschiedenis {

// The shot as the game model reported its end: balls before and after, the stroke meant and
// as played, the cue ball and the result. Time, drill, stray, route and margin are the
// recorder's to add.
Schot schotUit(const spel::SchotKlaar& klaar);

}  // namespace geschiedenis
