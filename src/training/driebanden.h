#pragma once

// Three-cushion scoring, as a player measures himself: points, innings, the average (points per
// inning), the current run and the high run. A three-cushion point adds a point and the inning
// goes on; any other shot ends it. An inning counts from its first shot, so a point after two
// misses is one point in three innings. Training mode (sessie.h) counts the player's own shots
// so, and a match each player's.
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

}  // namespace training
