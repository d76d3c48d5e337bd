#pragma once

#include <memory>
#include <vector>

#include "advisors/foutmodel.h"
#include "rekenen.h"
#include "slag.h"
#include "standaard_tafel.h"
#include "tafel.h"

// The perturbed copies of a shot, played silently on the worker pool: what every margin and
// every robust search is made of.
namespace biljart {

// The stroke of sample k: aim and tip moved by the sample's deviates times the deviations,
// the speed scaled by (1 + deviation * deviate). With every deviation zero it is `slag` itself,
// to the bit.
Slag verstoord(const Slag& slag, const Spreiding& spreiding, int k);
// The same with the deviates given: how any stray of the error model moves a stroke.
Slag verstoord(const Slag& slag, const Spreiding& spreiding, const Afwijking& z);

// The stroke strayed on the real table from the balls of `stand`, in a player's units: the cue's
// line turned by spreiding.graden * z.richt degrees (through the aim position that turns it so,
// gedraaidRichtpunt), the tip moved by spreiding.mm times z.tipX and z.tipY (kTipPxPerMm), the
// speed scaled as on the standard table.
Slag verstoord(const Stand& stand, const Slag& slag, const EchteSpreiding& spreiding,
               const Afwijking& z);

// Sample k of a stroke as it strays on `soort` of table from the balls of `stand`: in
// opties.spreiding's units on the standard table, in opties.echt's on the real one.
Slag verstoord(TafelSoort soort, const Stand& stand, const Slag& slag, const MargeOpties& opties,
               int k);

// Plays `slag` as the searches play a trial: aim and launch (lanceer), play to rest, balls back,
// counters clear (speelProef). A stroke without forward speed, faster than kSnelsteSlag or with
// an undefined launch (Tafel::startEindig) scores nothing and is not played. Answers 2, 1 or 0,
// as speelProef.
int speelSlag(Tafel& tafel, const Slag& slag);

// Puts the table where the margins and the robust searches start and end: the snapshot taken of
// the balls where they lie, every ball at rest, counters and flag clear, what the last launch
// left forgotten (vergeetAanloop), and the aim of richt(aim, doel).
void legStil(Tafel& tafel, double aim, Bal doel);

// The same on the game's own simulation.
int speelSlag(Rekenen& rek, const Slag& slag);
void legStil(Rekenen& rek, double aim, Bal doel);

// How many of a stroke's perturbed copies scored a three-cushion point, and how many scored at
// least a carom.
struct Telling {
    int drie = 0;
    int carom = 0;
};

// Plays the first `opties.monsters` perturbed copies of every stroke, all in one run of
// trials on `opties.werkers` threads, from the state `werk` is in (see legStil), and counts
// each stroke's. `werk` is left as speelProeven leaves it.
std::vector<Telling> telKopieen(Tafel& werk, const std::vector<Slag>& slagen,
                                const MargeOpties& opties);
std::vector<Telling> telKopieen(Rekenen& werk, const std::vector<Slag>& slagen,
                                const MargeOpties& opties);

// The same count taken a few copies at a time, for a search that stops counting a stroke once
// its count can no longer change the answer. Copy k of a stroke scores the same whenever and
// wherever it is played, so the count of the copies played so far is exact for them.
class KopieTeller {
public:
    // Nothing is played yet. The trials run on `werk`, which must outlive the counter and is
    // left after each step as speelProeven leaves it.
    KopieTeller(Tafel& werk, std::vector<Slag> slagen, const MargeOpties& opties);
    // The same on the game's own simulation.
    KopieTeller(Rekenen& werk, std::vector<Slag> slagen, const MargeOpties& opties);

    // Plays the next `stuk` copies of every stroke listed (fewer where it reaches
    // opties.monsters), stroke by stroke in the order given, all in one run of trials.
    void telVerder(const std::vector<int>& welke, int stuk);

    int aantal() const { return static_cast<int>(slagen_.size()); }
    int monsters() const { return opties_.monsters; }
    int geteld(int i) const { return geteld_[i]; }  // copies of stroke i played so far
    const Telling& telling(int i) const { return tellingen_[i]; }
    const std::vector<Telling>& tellingen() const { return tellingen_; }

private:
    std::unique_ptr<Tafel> eigen_;  // the standard table over a Rekenen handed in
    Tafel& werk_;
    std::vector<Slag> slagen_;
    MargeOpties opties_;
    Stand begin_;  // the balls the copies start from
    std::vector<int> geteld_;
    std::vector<Telling> tellingen_;
};

}  // namespace biljart
