#pragma once

#include <array>
#include <utility>

#include "advisors/parallel.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"
#include "tafel.h"

// The best-aim search's whole table: the code of every tip at every aim it tries.
namespace cli::draw {

struct Atlas {
    // codes[a][t]: tip t of the grid at aim kRichtLijst[a]; 2 three-cushion point, 1 carom.
    std::array<std::array<int, biljart::kTipAantal>, biljart::kRichtAantal> codes{};
    // Per aim, as the search counts them: tips scoring a three-cushion point, and tips scoring
    // a carom of any kind (the three-cushion points among them).
    std::array<int, biljart::kRichtAantal> threeCushion{};
    std::array<int, biljart::kRichtAantal> carom{};
    // The search's answer from these counts: (best three-cushion aim, best carom aim).
    std::pair<double, double> best{};
};

// Plays the tip map at each aim of the list: the trials of the best-aim search, one aim at a
// time, and picks the best aims with the search's own rule.
Atlas playAtlas(const Rekenen::Startvector& pos, double speed, bool targetRed,
                const biljart::ZoekOpties& options = {},
                biljart::TafelSoort soort = biljart::TafelSoort::standaard);

// The index in kRichtLijst of an aim the search answered; -1 for its "nothing scores" 47.5.
int aimIndex(double aim);

}  // namespace cli::draw
