#pragma once

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "slag.h"
#include "spel.h"

// The computer as a match opponent: it chooses its stroke as a player of its level would, with
// the robust advice at the level's error model, and plays it with a stray of that level.
namespace training {

enum class Keus {
    punt,    // a stroke that scores a three-cushion point, the most forgiving found
    carom,   // no point found: the most forgiving carom
    veilig,  // nothing found: a plain stroke that hits a ball
};

struct Zet {
    biljart::Slag slag;  // the object ball is a colour
    biljart::Marge marge;
    Keus keus = Keus::veilig;
};

struct ComputerOpties {
    int monsters = biljart::kStandaardMonsters;  // perturbed copies per candidate stroke
    int werkers = biljart::zoekWerkers();
};

// The stroke the computer at `niveau` plays from where the balls of `spel` lie, with the ball
// `spel` strikes now: the robust shot finder's answer for each object ball, the one with the
// larger margin (red among equals); when neither finds anything, a firm full hit on the nearer
// object ball with the tip in the middle, which at least moves the balls. `spel` is not changed.
// The same answer for any number of workers.
Zet bedenk(const spel::Spel& spel, biljart::Niveau niveau, const ComputerOpties& opties = {});

}  // namespace training
