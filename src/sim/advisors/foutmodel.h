#pragma once

#include <cstdint>

#include "advisors/parallel.h"

// How far a player's stroke strays from the shot he means: three standard deviations, and a
// fixed set of Gaussian samples that every margin draws its perturbed copies from.
namespace biljart {

// Standard deviations of one player's stroke.
struct Spreiding {
    double richt;  // aim-position px of the slider; 1 px misses the object ball by 0.434 px
    double tip;    // panel px of the tip offset, x and y each; the picture's 29.5 px radius is
                   // the ball's, so 1 px is about 1 mm
    double vaart;  // relative: the speed becomes speed * (1 + vaart * z)
};

constexpr Spreiding kSterk = {1.0, 1.5, 0.03};     // px, px, 3 %
constexpr Spreiding kClub = {2.0, 3.0, 0.05};      // px, px, 5 %
constexpr Spreiding kBeginner = {4.0, 5.0, 0.08};  // px, px, 8 %

// The same player's strays at a match table, in the units he measures them in there. The real
// table strays by these; the standard table keeps Spreiding, to which its margins and drills are
// pinned. A stray of the cue's direction is an angle: the cue ball's line turns by it whatever
// the distance to the object ball, so a long shot misses by more than a short one. The values
// and their sources are in the README ("How forgiving a shot is").
struct EchteSpreiding {
    double graden;  // deg, the cue's direction on the bed
    double mm;      // mm, where the tip meets the ball, across and up, each
    double vaart;   // relative, as Spreiding's
};

constexpr EchteSpreiding kEchtSterk = {0.1, 1.5, 0.03};     // deg, mm, 3 %
constexpr EchteSpreiding kEchtClub = {0.2, 3.0, 0.05};      // deg, mm, 5 %
constexpr EchteSpreiding kEchtBeginner = {0.4, 5.0, 0.08};  // deg, mm, 8 %

enum class Niveau { sterk, club, beginner };

constexpr Spreiding spreidingVan(Niveau niveau) {
    switch (niveau) {
        case Niveau::sterk:
            return kSterk;
        case Niveau::beginner:
            return kBeginner;
        case Niveau::club:
            break;
    }
    return kClub;
}

constexpr EchteSpreiding echteSpreidingVan(Niveau niveau) {
    switch (niveau) {
        case Niveau::sterk:
            return kEchtSterk;
        case Niveau::beginner:
            return kEchtBeginner;
        case Niveau::club:
            break;
    }
    return kEchtClub;
}

inline constexpr Niveau kNiveaus[] = {Niveau::sterk, Niveau::club, Niveau::beginner};

// The level's name in the tool's jobs and in the training history.
constexpr const char* naamEngels(Niveau niveau) {
    switch (niveau) {
        case Niveau::sterk:
            return "strong";
        case Niveau::beginner:
            return "beginner";
        case Niveau::club:
            break;
    }
    return "club";
}

// Speed setting beyond which a perturbed copy is no stroke and scores nothing (the tool takes
// at most this; the panel stops at 1.02).
constexpr double kSnelsteSlag = 2.0;

constexpr int kStandaardMonsters = 64;  // perturbed copies per shot
constexpr int kMeesteMonsters = 4096;   // the most a margin may ask for

// How a margin is found: the player's deviations, the number of perturbed copies of each shot
// and the threads that play them. The answers are the same for any number of workers.
struct MargeOpties {
    Spreiding spreiding = kClub;        // on the standard table
    int monsters = kStandaardMonsters;  // 1 .. kMeesteMonsters
    int werkers = zoekWerkers();
    EchteSpreiding echt = kEchtClub;  // on the real table
};

// The options of a level: its deviations on both tables, the other fields the defaults.
MargeOpties margeOpties(Niveau niveau);

// Throws std::invalid_argument for a sample count outside 1 .. kMeesteMonsters or a deviation
// that is negative or not finite.
void controleer(const MargeOpties& opties);

// Sample k of the fixed set: four independent standard normal deviates, for the aim, the tip's
// x and y, and the speed. The same for every k on every run and machine with an IEEE libm,
// whatever the number of samples asked for: a margin over N copies uses samples 0 .. N-1.
struct Afwijking {
    double richt;
    double tipX;
    double tipY;
    double vaart;
};
Afwijking afwijking(int k);
// Sample k of the sequence that `zaad` starts, drawn the same way: the realistic stroke's strays,
// one sequence per seed, the same on every machine.
Afwijking afwijking(std::uint64_t zaad, std::uint64_t k);

// Output i of splitmix64 started at `zaad`, drawn directly: the generator's state after i + 1
// steps is zaad + (i + 1) * its increment, so no sequence has to be walked to reach it.
std::uint64_t splitmix64(std::uint64_t zaad, std::uint64_t i);

}  // namespace biljart
