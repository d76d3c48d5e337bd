#pragma once

#include <cstdint>

#include "advisors/foutmodel.h"
#include "spel.h"

// The realistic stroke of a game model's player, whichever ball he strikes: what his meant shot
// becomes with the next stray of his sequence.
namespace training {

// `bedoeld`, meant from the balls at `van` (in colours) by the player whose ball `spel` strikes,
// strayed at `spreiding` by stray `volgende` of `zaad` (a stroke as training::strooi strays it, on
// the simulation's fields; a drag shot by the nearer object ball's distance). `volgende` is left
// at the number after the stray used. On the real table the stray is `echteSpreiding`, the
// striker's level's there in his own units, and `spreiding` is not used.
spel::Gespeeld strooi(const spel::Spel& spel, const spel::Gespeeld& bedoeld,
                      const biljart::Stand& van, const biljart::Spreiding& spreiding,
                      const biljart::EchteSpreiding& echteSpreiding, std::uint64_t zaad,
                      std::uint64_t& volgende);

}  // namespace training
