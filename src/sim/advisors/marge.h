#pragma once

#include "advisors/foutmodel.h"
#include "rekenen.h"

// How forgiving a shot is, and advice that prefers the shots a player can make. A shot's
// margin is the share of its perturbed copies (MargeOpties: the player's deviations and the
// number of copies) that score the same kind as the shot itself: a three-cushion point for a
// shot that makes one, at least a carom for a shot that caroms only; 0 for a shot that
// scores nothing. All of it is silent shots on the worker pool, the same bits for any number
// of workers. Throws std::invalid_argument for options that controleer rejects.
namespace biljart {

struct Marge {
    double aandeel = 0;  // the margin, raak / monsters
    int raak = 0;        // perturbed copies that score the shot's kind (0 for a shot that
                         // scores nothing: its copies are not played)
    int monsters = 0;    // perturbed copies of the options
    int code = 0;        // the shot itself: 2 three-cushion point, 1 carom, 0 nothing
};

// The margin of the shot from the balls where `rek` has them, played on copies: `rek` is not
// changed. The shot is aimed and launched as a search's trial is, from the balls at rest.
Marge margeVan(const Rekenen& rek, double aim, bool rg, double vaart, double tipX, double tipY,
               const MargeOpties& opties = {});

}  // namespace biljart
