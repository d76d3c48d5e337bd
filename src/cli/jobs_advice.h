#pragma once

#include "jobs.h"

// The search jobs: the shot finder, the tip map and the best-aim search.
namespace cli {

// With `run` false the job is checked but not searched.
Json hint(const Json& job, bool run);
Json tipmap(const Json& job, bool run);
Json bestaim(const Json& job, bool run);

}  // namespace cli
