#include "launch.h"

#include "advisors/verstoord.h"
#include "constanten.h"
#include "job_input.h"
#include "slag.h"

namespace cli {

Rekenen launchedShot(const Json& job) {
    Rekenen rek(position(job));
    biljart::lanceer(rek, stroke(job));
    return rek;
}

Rekenen launchedDrag(const Json& job) {
    Rekenen rek(position(job));
    const auto end = pair(job, "end");
    const double s = speed(job);
    // The ghost point of the window's start-up aim: the first-path snap reads it.
    rek.plek(biljart::kVolRaak, true);
    biljart::lanceer(rek, biljart::Sleepschot{{end[0], end[1]}, s});
    return rek;
}

void checkLaunch(const Rekenen& rek) {
    if (!biljart::startEindig(rek)) throw JobError(kNoSlipDirection);
}

}  // namespace cli
