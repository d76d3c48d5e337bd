#pragma once

#include "jobs.h"

// The search jobs: the shot finder, the tip map and the best-aim search.
namespace cli {

Json hint(const Json& job);
Json tipmap(const Json& job);
Json bestaim(const Json& job);

}  // namespace cli
