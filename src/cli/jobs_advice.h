#pragma once

#include "jobs.h"

// The advice jobs: the shot finder, the tip map and the best-aim search, plain or by margins
// ("robust": true), and the margin of one shot.
namespace cli {

// With `run` false the job is checked but not searched. With `units` the hint and the margin
// also answer the stroke in the player's units.
Json hint(const Json& job, bool run, bool units = false);
Json tipmap(const Json& job, bool run);
Json bestaim(const Json& job, bool run);
// A margin plays 65 shots at the default 64 samples and 4,097 at the most: a search.
Json margin(const Json& job, bool run, bool units = false);

}  // namespace cli
