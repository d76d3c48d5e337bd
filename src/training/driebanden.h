#pragma once

#include <optional>

#include "spel.h"

// Three-cushion scoring, as a player measures himself: points, innings, the average (points per
// inning), the current run and the high run. A three-cushion point adds a point and the inning
// goes on; any other shot ends it. An inning counts from its first shot, so a point after two
// misses is one point in three innings. Only the player's own shots count: the demo's and
// replays never do.
namespace training {

struct Cijfers {
    int punten = 0;
    int beurten = 0;
    int serie = 0;         // points in the inning now running
    int hoogsteSerie = 0;  // the longest run of the session
    bool inBeurt = false;  // an inning is running: its next shot does not start a new one

    // Points per inning; 0 before the first inning.
    double moyenne() const { return beurten == 0 ? 0.0 : static_cast<double>(punten) / beurten; }
    friend bool operator==(const Cijfers&, const Cijfers&) = default;
};

// The figures after one more shot that scored a point or not.
Cijfers telSchot(Cijfers cijfers, bool driebander);

// Listens to the game model. An undo that takes back a counted shot takes back its counts
// exactly, once; a reset starts a new session.
class Driebanden {
public:
    explicit Driebanden(spel::Spel& spel);
    Driebanden(const Driebanden&) = delete;
    Driebanden& operator=(const Driebanden&) = delete;

    // Off, shots are not counted (and an undo then takes nothing back); the figures stay.
    bool aan = true;

    const Cijfers& cijfers() const { return cijfers_; }
    // Called after every change of the figures.
    spel::Signaal<const Cijfers&> gewijzigd;

private:
    void zet(const Cijfers& nieuw);

    Cijfers cijfers_;
    // The figures before the last counted shot, while an undo can still take it back.
    std::optional<Cijfers> voorLaatste_;
};

}  // namespace training
