#pragma once

#include <cmath>

#include "advisors/foutmodel.h"
#include "advisors/verstoord.h"
#include "builders.h"

// The margin model written out a second time, plainly: every perturbed copy played alone on a
// fresh object, one after the other. The tests hold the pooled, shared code to it.
namespace testpos {

// One stroke alone at `pos`, launched at whatever speed it has: 2 three-cushion point, 1 carom,
// 0 nothing; 0 also for a stroke without a slip direction.
inline int launchedAlone(const Rekenen::Startvector& pos, const biljart::Slag& s) {
    Rekenen rek(pos);
    rek.plek(s.richtpunt, biljart::opRood(s.doel));
    rek.startpositie(s.vaart, s.tip.x, s.tip.y);
    if (!std::isfinite(rek.wfx) || !std::isfinite(rek.wfy)) return 0;
    playToRest(rek);
    return rek.driebander ? 2 : rek.carambole() ? 1 : 0;
}

// The same, 0 also for a stroke that is no stroke: no forward speed, faster than the fastest.
inline int strokeAlone(const Rekenen::Startvector& pos, const biljart::Slag& s) {
    if (!(s.vaart > 0 && s.vaart <= biljart::kSnelsteSlag)) return 0;
    return launchedAlone(pos, s);
}

// Copy k of a stroke: the aim position and tip moved by sample k's deviates times the
// deviations, the speed scaled.
inline biljart::Slag copyOf(const biljart::Slag& s, const biljart::Spreiding& d, int k) {
    const biljart::Afwijking z = biljart::afwijking(k);
    return {s.doel,
            s.richtpunt + d.richt * z.richt,
            s.vaart * (1 + d.vaart * z.vaart),
            {s.tip.x + d.tip * z.tipX, s.tip.y + d.tip * z.tipY}};
}

struct CopyCounts {
    int code = 0;    // the stroke itself
    int points = 0;  // copies scoring a three-cushion point
    int caroms = 0;  // copies scoring at least a carom
};

inline CopyCounts copiesAlone(const Rekenen::Startvector& pos, const biljart::Slag& s,
                              const biljart::Spreiding& d, int samples) {
    CopyCounts c;
    c.code = strokeAlone(pos, s);
    for (int k = 0; k < samples; ++k) {
        const int code = strokeAlone(pos, copyOf(s, d, k));
        c.points += code == 2;
        c.caroms += code >= 1;
    }
    return c;
}

// The share of its copies that score the stroke's own kind; 0 for a stroke that scores nothing.
inline int scoredAlone(const CopyCounts& c) {
    return c.code == 2 ? c.points : c.code == 1 ? c.caroms : 0;
}

}  // namespace testpos
