#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "advisors/foutmodel.h"
#include "driebanden.h"

// A three-cushion match: two players, each with his own cue ball (white for the first, yellow for
// the second), the red shared. The first player breaks; a three-cushion point continues the
// inning, any other shot passes the turn. When the first player reaches the target the second
// gets his last inning to equalise, so both have had the same number of innings; when the second
// reaches it first he has won, as the first has had as many innings. With a limit of innings the
// match ends once both have played that many, the more points winning. A draw is possible.
// Plain rules, no simulation: the game or the tool tells it what each shot scored.
namespace training {

inline constexpr int kDoelen[] = {15, 25, 40};  // the targets a match is played to

// Who plays each ball, white's and yellow's: a person (none), or the computer at a level.
using Spelers = std::array<std::optional<biljart::Niveau>, 2>;

struct Regels {
    int doel = 15;               // points to win, at least 1
    std::optional<int> beurten;  // the innings each player has at most, at least 1
    friend bool operator==(const Regels&, const Regels&) = default;
};

// Throws std::invalid_argument for a target or a limit below 1.
void controleer(const Regels& regels);

enum class Afloop { bezig, gewonnen, gelijk };

class Wedstrijd {
public:
    explicit Wedstrijd(Regels regels = {});

    const Regels& regels() const { return regels_; }
    // 0 for the first player (white), 1 for the second (yellow): who plays the next shot.
    int aanStoot() const { return aanStoot_; }
    // Points, innings, average, current run and high run; the run is the one running or, once
    // an inning has ended, 0.
    const Cijfers& speler(int i) const { return spelers_.at(static_cast<std::size_t>(i)); }
    // The second player's last inning, to equalise, is the one now running or next.
    bool nabeurt() const { return spelers_[0].punten >= regels_.doel; }

    Afloop afloop() const { return afloop_; }
    bool voorbij() const { return afloop_ != Afloop::bezig; }
    // The winner, 0 or 1, once the match is won; none while it runs or after a draw.
    std::optional<int> winnaar() const { return winnaar_; }

    // One shot of the player at the table, a three-cushion point or not. Answers whether the
    // turn passed (or the match ended) with it. Throws std::logic_error once the match is over.
    bool schot(bool punt);

    friend bool operator==(const Wedstrijd&, const Wedstrijd&) = default;

private:
    // The inning of the player at the table has ended: the turn passes, or the match ends.
    void beurtVoorbij();

    Regels regels_;
    std::array<Cijfers, 2> spelers_{};
    int aanStoot_ = 0;
    Afloop afloop_ = Afloop::bezig;
    std::optional<int> winnaar_;
};

}  // namespace training
