#pragma once

#include <memory>

#include "ballen.h"
#include "klik.h"
#include "tafel.h"

// A table of either kind, chosen once, with the rule of where its balls may lie.
namespace biljart {

// The balls at `stand`, at rest; silent (its clicks only recorded) unless a sound is given.
std::unique_ptr<Tafel> maakTafel(TafelSoort soort, const Stand& stand,
                                 std::shared_ptr<ClickSound> klank = nullptr);

// Why the balls cannot lie at `stand` on that table: the standard table's rule of placing them
// by hand (controleer), or the real balls' size on the real bed (echtpx::controleer).
Ligfout controleer(TafelSoort soort, const Stand& stand);

}  // namespace biljart
