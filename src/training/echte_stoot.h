#pragma once

#include <cstdint>
#include <string>

#include "advisors/foutmodel.h"
#include "rekenen.h"
#include "slag.h"

// The realistic stroke: a player's shot played with a stray drawn from the error model, as the
// margins' near misses are made (biljart::verstoord), but from a sequence of its own per seed,
// so a session can be played again. Stray k of seed z is biljart::afwijking(z, k): the same
// numbers on every machine.
namespace training {

// The stroke as played: `slag` strayed by stray `k` of `zaad` at `spreiding`, from the balls of
// `van` (a simulation in its own fields, the cue ball in white's). A stray that gives no stroke
// (a speed at or below 0 or above kSnelsteSlag, or a launch without a slip direction) is passed
// over for the next one; `k` is left at the number after the stray used.
biljart::Slag strooi(const biljart::Slag& slag, const biljart::Spreiding& spreiding,
                     std::uint64_t zaad, std::uint64_t& k, const Rekenen& van);

// A drag shot has no aim position or tip, but a direction and a speed: its direction turns by the
// angle that the same aim stray gives a stroke at an object ball `afstand` away (the nearer one),
// its speed strays as a stroke's does.
biljart::Sleepschot strooi(const biljart::Sleepschot& schot, biljart::Punt stootbal, double afstand,
                           const biljart::Spreiding& spreiding, std::uint64_t zaad,
                           std::uint64_t& k);

// How the stroke strayed, in the player's words: "0,05 bal dunner, tip 1 mm hoger, 3 % harder";
// "zuiver" when every part rounds to nothing.
std::string beschrijf(const biljart::Slag& bedoeld, const biljart::Slag& gespeeld);
std::string beschrijf(const biljart::Sleepschot& bedoeld, const biljart::Sleepschot& gespeeld,
                      biljart::Punt stootbal);

// A session's seed: BILJART_SEED when it holds a whole number from 0 to kZaden - 1, else one
// taken from the clock. The next session's seed follows from the last.
inline constexpr std::uint64_t kZaden = 1000000;  // seeds are shown as at most six digits
std::uint64_t beginZaad();
std::uint64_t volgendZaad(std::uint64_t zaad);

}  // namespace training
