#pragma once

#include <string>

#include "hoekvijf.h"
#include "jobs.h"

// The corner-five system on the real table as a job: the system's stroke played for start and
// aim numbers (or, for a cue ball where it lies, for the arrival wanted), and where the ball
// really arrived in the system's numbers, beside what the system said.
//
//   {"op": "system", "start": 5, "aim": 2}
//   {"op": "system", "cue": [x, y], "arrival": 3}
//   optional: "corner" ("top-right", the default, "top-left", "bottom-right", "bottom-left"),
//             "speed" (the speed setting; default the system's medium, 0.711)
//   -> {"start": 5, "aim": 2, "system": 3, "arrival": 3.08, "error": 0.08, "corner": "top-right",
//       "pos": [...6], "toward": [x, y], "speed": 0.711, "tip": [22.24, -11.12]}
//
// "arrival" in the answer is null when the cue ball's third cushion is not the third rail.
namespace cli {

Json systemJob(const Json& job);

// The README's table: for each pair of start and aim numbers players use, the arrival at the
// system's medium speed and at a firmer one, and the errors, as Markdown rows.
std::string systemSurvey();

// The corner of a job's "corner" field.
biljart::hoekvijf::Hoek corner(const Json& job);

}  // namespace cli
