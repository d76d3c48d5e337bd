#include "launch.h"

#include "advisors/verstoord.h"
#include "constanten.h"
#include "job_input.h"

namespace cli {

Rekenen launchedShot(const Json& job) {
    Rekenen rek(position(job));
    const bool targetRed = flag(job, "target_red");
    const double aim = number(job, "aim");
    const double s = speed(job);
    const auto tip = pair(job, "tip");
    rek.plek(aim, targetRed);
    rek.startpositie(s, tip[0], tip[1]);
    return rek;
}

Rekenen launchedDrag(const Json& job) {
    Rekenen rek(position(job));
    const auto end = pair(job, "end");
    const double s = speed(job);
    // The ghost point of the window's start-up aim: the first-path snap reads it.
    rek.plek(biljart::kVolRaak, true);
    rek.eindpuntlijn(end[0], end[1]);
    rek.losbandstartpositie(s);
    return rek;
}

void checkLaunch(const Rekenen& rek) {
    if (!biljart::startEindig(rek)) throw JobError(kNoSlipDirection);
}

}  // namespace cli
