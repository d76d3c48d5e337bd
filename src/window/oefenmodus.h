#pragma once

#include <cstdint>
#include <string>

#include "biljart_scherm.h"
#include "deel.h"
#include "driebanden.h"

// Training mode (O) and the realistic stroke (E). While O is on, the panel's three counters are
// covered by the three-cushion figures: points, innings, average, run and high run, counted from
// the player's own shots only (training::Driebanden); the counters go on counting underneath and
// show again with O off. E, which switches O on with it, plays each of the player's shots with a
// stray drawn from the error model at the level shown (Shift+M changes it), from the session's
// seed; the top rail of the table then shows the level, the seed and how the last stroke strayed.
// A reset starts a new session: figures at 0, the next seed. O off switches E off.
class Oefenmodus : public Deel {
public:
    explicit Oefenmodus(BiljartScherm& scherm);

    bool aan = false;         // O
    bool echteStoot = false;  // E
    training::Driebanden driebanden;
    std::uint64_t zaad;          // the session's seed
    std::uint64_t volgende = 0;  // the number of the session's next stray
    std::string afwijking;       // how the last stroke strayed; empty before the first
    canvas::Canvas& bord;        // the figures, over the counters
    canvas::Canvas& strook;      // the realistic stroke's line, over the table's top rail

    // The figures as the board shows them, in its order: label and value.
    static std::string moyenneTekst(double moyenne);

    // O and E as the keys leave them (E only with O); a match switches both off.
    void schakel(bool o, bool e);

private:
    void tekenBord();
    void tekenStrook();
    spel::Gespeeld strooi(const spel::Gespeeld& bedoeld, const biljart::Stand& van);

    BiljartScherm& scherm_;
    biljart::Niveau getoondNiveau_ = biljart::Niveau::club;
};
