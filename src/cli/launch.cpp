#include "launch.h"

#include <algorithm>
#include <cmath>

#include "advisors/verstoord.h"
#include "constanten.h"
#include "echte_stoot.h"
#include "echte_tafel.h"
#include "echte_tafel_stoot.h"
#include "job_input.h"
#include "standaard_tafel.h"

namespace cli {

biljart::Slag playedStroke(const Json& job) {
    const biljart::Slag meant = stroke(job);
    const auto s = stray(job);
    if (!s) return meant;
    std::uint64_t k = s->index;
    const biljart::TafelSoort soort = table(job);
    if (soort == biljart::TafelSoort::echt) {
        return training::strooi(meant, s->echt, s->seed, k, position(job, soort));
    }
    return training::strooi(meant, s->spreiding, s->seed, k, Rekenen(position(job, soort)));
}

biljart::Sleepschot playedDrag(const Json& job) {
    const auto end = pair(job, "end");
    const biljart::Sleepschot meant{{end[0], end[1]}, speed(job)};
    const auto s = stray(job);
    if (!s) return meant;
    // The cue ball is white, and the drag turns as a stroke at the nearer object ball would.
    const Rekenen::Startvector pos = position(job, table(job));
    const biljart::Punt white = biljart::punt(pos, biljart::Bal::wit);
    double nearest = 1e9;
    for (biljart::Bal b : {biljart::Bal::geel, biljart::Bal::rood}) {
        const biljart::Punt p = biljart::punt(pos, b);
        nearest = std::min(nearest, std::hypot(p.x - white.x, p.y - white.y));
    }
    std::uint64_t k = s->index;
    return training::strooi(meant, white, nearest, s->spreiding, s->seed, k);
}

PlayedRealDrag playedRealDrag(const Json& job) {
    const auto end = pair(job, "end");
    const training::EchteSleep meant{{{end[0], end[1]}, speed(job)}, realTip(optionalTip(job))};
    const auto s = stray(job);
    if (!s) return {meant.schot, meant.tip};
    const biljart::Punt white = biljart::punt(position(job, table(job)), biljart::Bal::wit);
    std::uint64_t k = s->index;
    const training::EchteSleep played = training::strooi(meant, white, s->echt, s->seed, k);
    return {played.schot, played.tip};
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

void checkLaunch(const biljart::Tafel& launched) {
    if (launched.startEindig()) return;
    if (launched.soort() == biljart::TafelSoort::echt) {
        throw JobError("the real table cannot play this stroke");
    }
    throw JobError(kNoSlipDirection);
}

namespace {

std::unique_ptr<biljart::Tafel> standard(Rekenen launched) {
    return std::make_unique<biljart::StandaardTafel>(std::make_unique<Rekenen>(launched));
}

}  // namespace

Launched launchedShotOnTable(const Json& job) {
    const biljart::TafelSoort soort = table(job);
    const biljart::Stand pos = position(job, soort);
    if (const auto punt = toward(job, soort, pos)) {
        const biljart::Sleepschot schot{*punt, speed(job)};
        const biljart::Tip tip = realTip(optionalTip(job));
        if (stray(job)) throw JobError("\"stray\" goes with a stroke at a ball, not \"toward\"");
        auto tafel = std::make_unique<biljart::EchteTafel>(pos);
        biljart::lanceer(*tafel, schot, tip);
        biljart::Stootmaat maat = biljart::stootmaatVan(*tafel, schot, tip);
        return {std::move(tafel), maat};
    }
    if (soort == biljart::TafelSoort::standaard) {
        auto tafel = standard(launchedShot(job));
        const biljart::Stootmaat maat = biljart::stootmaatVan(*tafel, playedStroke(job));
        return {std::move(tafel), maat};
    }
    realTip(tip(job));
    const biljart::Slag played = playedStroke(job);
    auto tafel = std::make_unique<biljart::EchteTafel>(pos);
    biljart::lanceer(*tafel, played);
    const biljart::Stootmaat maat = biljart::stootmaatVan(*tafel, played);
    return {std::move(tafel), maat};
}

Launched launchedDragOnTable(const Json& job) {
    const biljart::TafelSoort soort = table(job);
    if (soort == biljart::TafelSoort::standaard) {
        auto tafel = standard(launchedDrag(job));
        const biljart::Stootmaat maat = biljart::stootmaatVan(*tafel, playedDrag(job));
        return {std::move(tafel), maat};
    }
    const biljart::Stand pos = position(job, soort);
    const auto end = pair(job, "end");
    if (biljart::Punt{end[0], end[1]} == biljart::punt(pos, biljart::Bal::wit)) {
        throw JobError("\"end\" must not be the cue ball's own centre");
    }
    const PlayedRealDrag played = playedRealDrag(job);
    auto tafel = std::make_unique<biljart::EchteTafel>(pos);
    biljart::lanceer(*tafel, played.schot, played.tip);
    const biljart::Stootmaat maat = biljart::stootmaatVan(*tafel, played.schot, played.tip);
    return {std::move(tafel), maat};
}

}  // namespace cli
