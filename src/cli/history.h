#pragma once

#include <string>

#include "geschiedenis.h"
#include "jobs.h"

// biljart-sim history: the training history's sessions and per-drill totals as text, and every
// shot as CSV or JSON. A shot's "job" is the job that plays it again as it was played (balls
// before and the stroke as played, in the jobs' own fields).
namespace cli {

std::string historyText(geschiedenis::Geschiedenis& g);
// One object per shot, in order.
Json historyJson(geschiedenis::Geschiedenis& g);
// A header line and one row per shot, with the same columns as the JSON's fields.
std::string historyCsv(geschiedenis::Geschiedenis& g);

// "2026-12-16T16:45:01.123Z"
std::string isoTime(std::int64_t ms);

}  // namespace cli
