#pragma once

// A part of the window: one feature that owns its items and its state, listens to the game
// model's events and to the window's, and uses what the window offers. Removing a feature is
// removing its part and the line in training.cpp that adds it.
class Deel {
public:
    virtual ~Deel() = default;
};
