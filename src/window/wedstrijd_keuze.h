#pragma once

#include <optional>
#include <string>

#include "advisors/foutmodel.h"
#include "canvas/input.h"
#include "wedstrijd.h"

// The match form's choices and its keys, without drawing: the opponent (a second player at the
// same computer, or the computer at a level), the target and a limit of innings. Up and Down
// choose the line, Left and Right change its value, digits type a number on the target's and
// the limit's lines (Backspace takes the last one back), Enter starts, Escape closes.
struct WedstrijdKeuze {
    enum class Regel { tegenstander, doel, beurten };
    enum class Gevolg { niets, begin, sluit };

    static constexpr int kGrootste = 999;  // the largest number that may be typed

    Regel regel = Regel::tegenstander;
    int tegenstander = 2;  // in kTegenstanders: the computer at club level
    int doel = training::kDoelen[0];
    std::optional<int> beurten;  // none: no limit
    bool typend = false;         // a digit was typed on this line: the next one appends

    // The opponents in the form's order; none: the second player.
    static constexpr std::optional<biljart::Niveau> kTegenstanders[] = {
        std::nullopt, biljart::Niveau::beginner, biljart::Niveau::club, biljart::Niveau::sterk};
    // The limits that Left and Right step through (besides none).
    static constexpr int kBeurtGrenzen[] = {20, 25, 30, 40, 50};

    std::optional<biljart::Niveau> computer() const;
    training::Regels regels() const;
    // Enter starts only with a target of at least 1.
    bool compleet() const { return doel >= 1; }

    Gevolg toets(const canvas::KeyEvent& k);
};

// How the form and the board name a player: "speler", "tweede speler", "computer (club)".
std::string wieTekst(std::optional<biljart::Niveau> computer, bool eerste);
