#pragma once

#include <array>
#include <utility>
#include <vector>

#include "advisors/foutmodel.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"
#include "tafel.h"

// How forgiving a shot is, and advice that prefers the shots a player can make. A shot's
// margin is the share of its perturbed copies (MargeOpties: the player's deviations and the
// number of copies) that score the same kind as the shot itself: a three-cushion point for a
// shot that makes one, at least a carom for a shot that caroms only; 0 for a shot that
// scores nothing. All of it is silent shots on the worker pool, the same bits for any number
// of workers. Each throws std::invalid_argument for options that controleer rejects.
namespace biljart {

struct Marge {
    double aandeel = 0;  // the margin, raak / monsters
    int raak = 0;        // perturbed copies that score the shot's kind (0 for a shot that
                         // scores nothing: its copies are not played)
    int monsters = 0;    // perturbed copies of the options
    int code = 0;        // the shot itself: 2 three-cushion point, 1 carom, 0 nothing
};

// The margin of the stroke from the balls where `tafel` has them, played on copies: `tafel` is
// not changed. The stroke is aimed and launched as a search's trial is, from the balls at rest.
Marge margeVan(const Tafel& tafel, const Slag& slag, const MargeOpties& opties = {});

// The robust searches. Every trial starts from the balls at rest where the table has them (the
// plain searches' first trial plays with whatever else the object held), and a speed above
// kSnelsteSlag scores nothing. Each leaves the table as legStil (advisors/verstoord.h) puts it for
// the aim and target handed in: the snapshot of the balls where they lay, every ball there and
// at rest, counters, flag and side spin clear, the aim values of plek(pnt, doel); the sound on,
// switched off while it runs. None plays a click, not even the best-aim search's end signal: a
// caller that wants it plays it.

// The shot finder's 660 trials; among those that score a three-cushion point (else, when none
// does, those that score a carom) the one with the largest margin, the earlier trial among
// equals. When nothing scores, the plain finder's default with margin 0.
struct RobuustSchot {
    Slag schot;
    Marge marge;
};
RobuustSchot robuusteHint(Tafel& tafel, double pnt, Bal doel, const MargeOpties& opties = {});

// The rule of the robust shot finder over any list of trials: every stroke of `proeven` played on
// `werk` (a working table, laid still, sound off), and among those that score the best kind any
// of them scores the one whose perturbed copies score that kind most often, the earlier among
// equals; `zonder` with margin 0 when nothing scores. The same answer for any number of workers.
RobuustSchot robuuststeVan(Tafel& werk, const std::vector<Slag>& proeven, const Slag& zonder,
                           const MargeOpties& opties);

// Every tip of the grid: its code as in the tip map, and its margin.
struct RobuusteKaart {
    std::array<int, kTipAantal> codes{};
    std::array<double, kTipAantal> marges{};
};
RobuusteKaart robuusteEffecten(Tafel& tafel, double vaart, double pnt, Bal doel,
                               const MargeOpties& opties = {});

// The best-aim search by margins: for the three-cushion aim the sum of the margins of the tips
// that score a point, for the carom aim the sum over the tips that score at least a carom of
// the share of their copies that score at least a carom. Same aims, tie rule and 47.5 default
// as RichtKeuze. `sommen` are the two winning sums (0 where the default stands).
struct RobuusteRichting {
    std::pair<double, double> beste;
    std::pair<double, double> sommen;
};
RobuusteRichting robuustBesteffect(Tafel& tafel, double vaart, double pnt, Bal doel,
                                   const MargeOpties& opties = {});

// The same on the game's own simulation.
Marge margeVan(const Rekenen& rek, const Slag& slag, const MargeOpties& opties = {});
RobuustSchot robuusteHint(Rekenen& rek, double pnt, Bal doel, const MargeOpties& opties = {});
RobuusteKaart robuusteEffecten(Rekenen& rek, double vaart, double pnt, Bal doel,
                               const MargeOpties& opties = {});
RobuusteRichting robuustBesteffect(Rekenen& rek, double vaart, double pnt, Bal doel,
                                   const MargeOpties& opties = {});

}  // namespace biljart
