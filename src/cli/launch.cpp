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

biljart::Sleepschot dragShot(const Json& job) {
    const auto end = pair(job, "end");
    return {{end[0], end[1]}, speed(job)};
}

Rekenen launchedDrag(const Json& job) {
    Rekenen rek(position(job));
    const biljart::Sleepschot schot = dragShot(job);
    // The ghost point of the window's start-up aim: the first-path snap reads it.
    rek.plek(biljart::kVolRaak, true);
    biljart::lanceer(rek, schot);
    return rek;
}

void checkLaunch(const Rekenen& rek) {
    if (!biljart::startEindig(rek)) throw JobError(kNoSlipDirection);
}

}  // namespace cli
