#pragma once

#include <functional>
#include <vector>

#include "rekenen.h"
#include "tafel.h"

// Spreads the trials of a search over threads without changing its outcome.
namespace biljart {

// How many threads a search uses by default: BILJART_THREADS when it holds a positive whole
// number (1 keeps every search on the calling thread), else one per hardware thread.
int zoekWerkers();

// How a search may spread its trials. The answers, and the state a search leaves behind, are
// the same for any number of workers; only the time differs.
struct ZoekOpties {
    int werkers = zoekWerkers();  // threads playing trials, the calling one included
};

// Trial i played on `tafel`, which stands where the trials before i, played in order, left it.
// Answers 2 for a three-cushion point, 1 for a carom, else 0.
using Proef = std::function<int(Tafel& tafel, int i)>;

// A trial that was not needed because an earlier one scored a three-cushion point.
constexpr int kNietGespeeld = -1;

// Plays trials 0 .. aantal-1 on `werkers` threads of the shared worker pool (the calling one
// included), each on its own silent copy of `tafel` (Tafel::kopie); trial 0 sees `tafel` as it
// is, every later trial the state a finished trial leaves (see naProef). Trials are handed out
// in index order. With `stopBijPunt` the trials after the first one that scores a
// three-cushion point are not needed: once it is known no worker starts another, so they answer
// kNietGespeeld, except for the few that other workers had already started (never any with one
// worker), which answer their code. Afterwards `tafel` is in the state in which the last trial
// that the plain order would play leaves it (its sound untouched). Answers the code of every
// trial.
std::vector<int> speelProeven(Tafel& tafel, int aantal, int werkers, const Proef& proef,
                              bool stopBijPunt);

// The same on the game's own simulation, each trial given the copy's Rekenen.
using RekenProef = std::function<int(Rekenen& rek, int i)>;
std::vector<int> speelProeven(Rekenen& rek, int aantal, int werkers, const RekenProef& proef,
                              bool stopBijPunt);

}  // namespace biljart
