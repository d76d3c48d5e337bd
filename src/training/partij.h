#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "advisors/foutmodel.h"
#include "computer.h"
#include "spel.h"
#include "wedstrijd.h"

// A match between two computer players, played headless on a game model from the start
// position: each stroke chosen by training::bedenk at the player's level and strayed by that
// level from the player's own sequence of strays. The same seed plays the same match on every
// machine, with any number of workers.
namespace training {

struct PartijOpties {
    Regels regels;
    std::array<biljart::Niveau, 2> niveaus{biljart::Niveau::club, biljart::Niveau::club};
    std::uint64_t zaad = 0;  // the first player's strays are this seed's, the second's the next's
    ComputerOpties computer;
    biljart::TafelSoort tafel = biljart::TafelSoort::standaard;  // the table it is played on
};

// One shot of the match, as it was played.
struct Beurtschot {
    int speler = 0;  // 0 white, 1 yellow
    biljart::Stand van{};
    Zet zet;
    biljart::Slag gespeeld;  // the stroke as it left the cue: zet.slag strayed at his level
    spel::Uitslag uitslag;
};

// Plays the match to its end and answers it; `naElkSchot`, when given, hears every shot after the
// match has counted it.
Wedstrijd speelPartij(
    const PartijOpties& opties,
    const std::function<void(const Beurtschot&, const Wedstrijd&)>& naElkSchot = nullptr);

}  // namespace training
