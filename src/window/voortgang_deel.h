#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// Progress (G, "geschiedenis"): an overlay over the table, from the training history. Left, each
// drill played in the last four weeks with its totals and its success rate per day as a small
// line plot; right, the last sessions of training mode with their average and high run, and the
// averages as a line. Any key or click closes it. Without a history it says so.
class Voortgang : public Deel {
public:
    explicit Voortgang(BiljartScherm& scherm);

    static constexpr int kDagen = 28;      // days the plots span
    static constexpr int kOefeningen = 6;  // drills shown, the most recently played
    static constexpr int kSessies = 10;    // sessions shown, the last ones

    canvas::Canvas& vlak;
    bool open() const { return scherm_.shown(vlak); }
    void toon(bool open);

private:
    void teken();
    void stip(canvas::Point p);

    BiljartScherm& scherm_;
};
