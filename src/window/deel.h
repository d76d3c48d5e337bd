#pragma once

// A part of the window: one feature that owns its items and its state, listens to the game
// model's events, the training session's and the window's, and uses what the window offers and
// what its constructor is given. Removing a feature is removing the line in training.cpp that
// adds it (tests/delen_weg.sh does that for each).
class Deel {
public:
    virtual ~Deel() = default;
};
