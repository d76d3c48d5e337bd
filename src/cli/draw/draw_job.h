#pragma once

#include "jobs.h"

// The op "draw": a picture of a shot, a drag shot, a tip map or the best-aim search, written
// as a PNG file where "out" says.
//   {"op":"draw","what":"shot",  ...the shot job's fields..., "out":"shot.png"}
//   {"op":"draw","what":"drag",  ...the drag job's fields...}
//   {"op":"draw","what":"tipmap",...the tipmap job's fields...}
//   {"op":"draw","what":"atlas", ...the bestaim job's fields...}
//   {"op":"draw","what":"drill", "drill":"korte-hoek-1", "library":{...}}
//   {"op":"draw","what":"drills", "library":{...}}
//   {"op":"draw","what":"progress", "db":"geschiedenis.sqlite3", "drill":"korte-hoek-1"}
//     (the training history's plots; "drill" optional, "library" optional for the names)
// (biljart-sim puts the drills' "library" in: cli/drills.h)
// answers {"out":"shot.png","width":W,"height":H}.
namespace cli::draw {

Json drawJob(const Json& job, const JobOptions& options);

// Makes "draw" an op of runJob and of the batch.
void registerDrawOp();

}  // namespace cli::draw
