#pragma once

#include <cstdint>
#include <string>

#include "advisors/foutmodel.h"
#include "ballen.h"
#include "slag.h"

// The realistic stroke on the real table: a player's shot strayed in his own units (degrees of
// the cue's direction, millimetres of tip, percent of speed: biljart::EchteSpreiding), from the
// same per-seed sequence of strays as on the standard table (biljart::afwijking(zaad, k)), so a
// session is played again stroke for stroke on either table.
namespace training {

// The stroke as played: `slag` strayed by stray `k` of `zaad` at `spreiding` (biljart::verstoord
// on the real table), from the balls of `van`. A stray that gives no stroke (a speed at or below
// 0 or above kSnelsteSlag, or a tip the real table refuses) is passed over for the next one; `k`
// is left at the number after the stray used.
biljart::Slag strooi(const biljart::Slag& slag, const biljart::EchteSpreiding& spreiding,
                     std::uint64_t zaad, std::uint64_t& k, const biljart::Stand& van);

// A drag shot on the real table: its direction turns by the stray's angle, its tip and speed
// stray as a stroke's do.
struct EchteSleep {
    biljart::Sleepschot schot;
    biljart::Tip tip;
};
EchteSleep strooi(const EchteSleep& sleep, biljart::Punt stootbal,
                  const biljart::EchteSpreiding& spreiding, std::uint64_t zaad, std::uint64_t& k);

// How a stroke strayed on the real table, in the player's words: "0,3° links, tip 1 mm hoger,
// 3 % harder" (the cue's line turned as the player sees it from behind the cue ball, tenths of
// a degree with the decimal comma); "zuiver" when every part rounds to nothing.
std::string beschrijfEcht(const biljart::Slag& bedoeld, const biljart::Slag& gespeeld,
                          const biljart::Stand& van);

}  // namespace training
