#pragma once

#include <vector>

#include "advisors/hintgrid.h"
#include "advisors/marge.h"
#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/verstoord.h"

// The robust shot finder and best-aim search as they were before they learnt to stop counting:
// every copy of every scoring trial played and counted, the choice made over all of them. The
// searches must answer, and leave their object, exactly as these do.
namespace testpos {

struct EveryCopy {
    std::vector<int> codes;                 // each stroke's own
    std::vector<biljart::Telling> counted;  // its copies; none played for a stroke that misses
};

// What both searches do before they choose: the sound off while they run, the object laid
// still where they leave it, every stroke played once on a copy of it, then every copy of each
// stroke that scores (trial t plays copy t % n of the t / n-th of them).
inline EveryCopy playEveryCopy(Rekenen& rek, double aim, biljart::Bal doel,
                               const std::vector<biljart::Slag>& strokes,
                               const biljart::MargeOpties& opties) {
    using namespace biljart;
    controleer(opties);
    const GeluidUit stil(rek);
    legStil(rek, aim, doel);
    Rekenen werk = rek;
    EveryCopy all;
    all.codes = speelProeven(
        werk, static_cast<int>(strokes.size()), opties.werkers,
        [&strokes](Rekenen& kopie, int i) { return speelSlag(kopie, strokes[i]); }, false);
    std::vector<std::size_t> scoring;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (all.codes[i] != 0) scoring.push_back(i);
    const int n = opties.monsters;
    const auto codes = speelProeven(
        werk, static_cast<int>(scoring.size()) * n, opties.werkers,
        [&](Rekenen& kopie, int t) {
            return speelSlag(kopie, verstoord(strokes[scoring[t / n]], opties.spreiding, t % n));
        },
        false);
    all.counted.resize(strokes.size());
    for (std::size_t t = 0; t < codes.size(); ++t) {
        all.counted[scoring[t / n]].drie += codes[t] == 2;
        all.counted[scoring[t / n]].carom += codes[t] >= 1;
    }
    return all;
}

inline biljart::RobuusteRichting bestAimCountingAll(Rekenen& rek, double vaart, double aim,
                                                    biljart::Bal doel,
                                                    const biljart::MargeOpties& opties) {
    using namespace biljart;
    std::vector<Slag> tips;
    for (int p : kRichtLijst)
        for (const Tip& t : kTipGrid) tips.push_back({doel, static_cast<double>(p), vaart, t});
    const EveryCopy all = playEveryCopy(rek, aim, doel, tips, opties);
    RichtKeuze keuze;
    for (int a = 0; a < kRichtAantal; ++a) {
        int points = 0;
        int caroms = 0;
        for (int t = 0; t < kTipAantal; ++t) {
            const int i = a * kTipAantal + t;
            if (all.codes[i] == 2) points += all.counted[i].drie;
            caroms += all.counted[i].carom;
        }
        keuze.neem(kRichtLijst[a], points, caroms);
    }
    const double n = opties.monsters;
    return {keuze.uitkomst(), {keuze.besteDrie() / n, keuze.besteCarom() / n}};
}

inline biljart::RobuustSchot shotFinderCountingAll(Rekenen& rek, double aim, biljart::Bal doel,
                                                   const biljart::MargeOpties& opties) {
    using namespace biljart;
    std::vector<Slag> trials;
    for (int i = 0; i < kHintProeven; ++i) trials.push_back(hintSlag(hintProef(i, doel)));
    const EveryCopy all = playEveryCopy(rek, aim, doel, trials, opties);
    int kind = 0;
    for (int code : all.codes) kind = code > kind ? code : kind;
    if (kind == 0) return {hintSlag(kHintStandaard), {0, 0, opties.monsters, 0}};
    // Only a larger count replaces the best: among equals the earlier trial stays.
    int best = -1;
    int bestCount = -1;
    for (int i = 0; i < kHintProeven; ++i) {
        if (all.codes[i] != kind) continue;
        const int count = kind == 2 ? all.counted[i].drie : all.counted[i].carom;
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return {trials[best],
            {static_cast<double>(bestCount) / opties.monsters, bestCount, opties.monsters, kind}};
}

}  // namespace testpos
