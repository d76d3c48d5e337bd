#include "launch.h"

#include <algorithm>
#include <cmath>

#include "advisors/verstoord.h"
#include "constanten.h"
#include "echte_stoot.h"
#include "job_input.h"

namespace cli {

biljart::Slag playedStroke(const Json& job) {
    const biljart::Slag meant = stroke(job);
    const auto s = stray(job);
    if (!s) return meant;
    std::uint64_t k = s->index;
    return training::strooi(meant, s->spreiding, s->seed, k, Rekenen(position(job)));
}

biljart::Sleepschot playedDrag(const Json& job) {
    const auto end = pair(job, "end");
    const biljart::Sleepschot meant{{end[0], end[1]}, speed(job)};
    const auto s = stray(job);
    if (!s) return meant;
    // The cue ball is white, and the drag turns as a stroke at the nearer object ball would.
    const Rekenen::Startvector pos = position(job);
    const biljart::Punt white = biljart::punt(pos, biljart::Bal::wit);
    double nearest = 1e9;
    for (biljart::Bal b : {biljart::Bal::geel, biljart::Bal::rood}) {
        const biljart::Punt p = biljart::punt(pos, b);
        nearest = std::min(nearest, std::hypot(p.x - white.x, p.y - white.y));
    }
    std::uint64_t k = s->index;
    return training::strooi(meant, white, nearest, s->spreiding, s->seed, k);
}

Rekenen launchedShot(const Json& job) {
    Rekenen rek(position(job));
    biljart::lanceer(rek, playedStroke(job));
    return rek;
}

Rekenen launchedDrag(const Json& job) {
    Rekenen rek(position(job));
    const biljart::Sleepschot played = playedDrag(job);
    // The ghost point of the window's start-up aim: the first-path snap reads it.
    rek.plek(biljart::kVolRaak, true);
    biljart::lanceer(rek, played);
    return rek;
}

void checkLaunch(const Rekenen& rek) {
    if (!biljart::startEindig(rek)) throw JobError(kNoSlipDirection);
}

}  // namespace cli
