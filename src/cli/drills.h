#pragma once

#include <string>

#include "jobs.h"
#include "oefeningen.h"

// The drills' library for the tool: `biljart-sim drills` lists it, and the pictures of a drill
// and of the whole sheet are drawn from it. The file is the game's, where the install rules put
// it relative to the tool's own file (as the drawing program is found), or the one named by
// --drills.
namespace cli {

// Reads and checks the library at `path`, or beside the tool when it is empty; a missing or bad
// file is a JobError naming it.
training::Bibliotheek loadDrills(const std::string& path);

// The listing: each family with its route, then its positions with their balls, the recommended
// stroke and its margin.
std::string drillsText(const training::Bibliotheek& library);

// A draw job of a drill ("what": "drill", its id in "drill"), of the sheet ("drills") or of the
// history's progress (for the drills' names) with the library put in, for the drawing program,
// which reads no drills' file of its own; any other job as it is. With "table": "real" a drill
// and the sheet are the real table's (training::opEchteTafel).
Json withDrills(const Json& job, const JobOptions& options);

}  // namespace cli
