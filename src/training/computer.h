#pragma once

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "slag.h"
#include "spel.h"

// The computer as a match opponent: it chooses its stroke as a player of its level would, with
// the robust advice at its level's strays, and plays it with a stray of that size.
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

// How far the computer's stroke strays at each level, calibrated so that, choosing with the
// robust advice at these sizes and straying by them, it plays the average that real players of
// the level play over its own matches from the start position (strong 0.9 to 1.3, club 0.4 to
// 0.7, beginner 0.15 to 0.3; README, "A match"). The beginner's are the error model's; the
// strong and club player's error model, which the margins and the drills are measured at, strays
// wider than the averages of those levels allow.
constexpr biljart::Spreiding kComputerSterk = {0.8, 1.2, 0.024};  // px, px, 2.4 %
constexpr biljart::Spreiding kComputerClub = {1.4, 2.1, 0.035};   // px, px, 3.5 %
constexpr biljart::Spreiding kComputerBeginner = biljart::kBeginner;

constexpr biljart::Spreiding computerSpreiding(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::sterk:
            return kComputerSterk;
        case biljart::Niveau::beginner:
            return kComputerBeginner;
        case biljart::Niveau::club:
            break;
    }
    return kComputerClub;
}

// The same on the real table, in a player's units there (degrees, mm, speed), calibrated the same
// way against the same bands over the computer's own matches there (README, "The computer's
// levels"). They are far finer than a player's (biljart::echteSpreidingVan, which the margins,
// the realistic stroke and the drills keep): at a player's strays the computer, which plays no
// position for the next stroke, stays far under the bands there (a beginner 0.04, a club player at
// half his strays 0.21).
constexpr biljart::EchteSpreiding kComputerEchtSterk = {0.006, 0.09, 0.0018};  // deg, mm, 0.18 %
constexpr biljart::EchteSpreiding kComputerEchtClub = {0.04, 0.6, 0.01};       // deg, mm, 1 %
constexpr biljart::EchteSpreiding kComputerEchtBeginner = {0.15, 1.9, 0.03};   // deg, mm, 3 %

constexpr biljart::EchteSpreiding computerEchteSpreiding(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::sterk:
            return kComputerEchtSterk;
        case biljart::Niveau::beginner:
            return kComputerEchtBeginner;
        case biljart::Niveau::club:
            break;
    }
    return kComputerEchtClub;
}

struct ComputerOpties {
    int monsters = biljart::kStandaardMonsters;  // perturbed copies per candidate stroke
    int werkers = biljart::zoekWerkers();
};

// Of the robust shot finder's answers on red and on the other object ball, the one the computer
// plays: the better kind (a point before a carom), then the more forgiving; red among equals.
const biljart::RobuustSchot& kiesDoel(const biljart::RobuustSchot& opRood,
                                      const biljart::RobuustSchot& opAndere);

// The stroke the computer at `niveau` plays from where the balls of `spel` lie, with the ball
// `spel` strikes now: the robust shot finder's answer at computerSpreiding(niveau) for each object
// ball, the one with the larger margin (red among equals); on the real table the answer of its own
// search there (zoekEchteZet) at computerEchteSpreiding(niveau). When nothing is found, a firm full
// hit on the nearer object ball with the tip in the middle, which at least moves the balls. `spel`
// is not changed. The same answer for any number of workers.
Zet bedenk(const spel::Spel& spel, biljart::Niveau niveau, const ComputerOpties& opties = {});

}  // namespace training
