#pragma once

#include <memory>

#include "jobs.h"
#include "rekenen.h"
#include "slag.h"
#include "stootmaat.h"
#include "tafel.h"

// The launch of a shot or drag job, as the window would launch it: the jobs play it to rest,
// the pictures record its track. Both read and check every field they need; the launch itself
// is checked by checkLaunch, which a caller runs before it plays the shot.
namespace cli {

// The job's stroke ("target_red", "aim", "speed", "tip"), strayed as the realistic stroke
// strays it when the job names a "stray" (job_input.h).
biljart::Slag playedStroke(const Json& job);
// The job's drag shot ("end", "speed"), strayed likewise.
biljart::Sleepschot playedDrag(const Json& job);
// On the real table the drag shot with its "tip", strayed in a player's units.
struct PlayedRealDrag {
    biljart::Sleepschot schot;
    biljart::Tip tip;
};
PlayedRealDrag playedRealDrag(const Json& job);

// At "pos": plek("aim", "target_red"), then startpositie("speed", "tip"), of the played stroke.
Rekenen launchedShot(const Json& job);

// At "pos": the window's start-up aim, then the played drag shot towards "end" at "speed".
Rekenen launchedDrag(const Json& job);

// Some tip offsets at some speeds leave the launch without a slip direction (a division by a
// zero slip speed): such a shot cannot be played. Throws JobError for one.
void checkLaunch(const Rekenen& launched);
void checkLaunch(const biljart::Tafel& launched);

// A shot or drag job launched on its "table", and the stroke in a player's units. On the
// standard table exactly launchedShot and launchedDrag. On the real table a shot job plays its
// stroke or, with "toward", a stroke straight at that point with its tip and speed, and a drag
// job takes a "tip".
struct Launched {
    std::unique_ptr<biljart::Tafel> tafel;
    biljart::Stootmaat maat;
};
Launched launchedShotOnTable(const Json& job);
Launched launchedDragOnTable(const Json& job);

}  // namespace cli
