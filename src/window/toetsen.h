#pragma once

#include <array>
#include <deque>
#include <functional>
#include <span>

#include "canvas/input.h"

// One key of the window: the names the toolkit gives it, how the help shows it, what it does in
// the game's language, and what it does. The parts add their keys; the help lists them all.
struct Toets {
    std::array<const char*, 2> namen;  // the second may be nullptr
    const char* label;
    const char* uitleg;
    std::function<void(const canvas::KeyEvent&)> actie;
};

// The keys in the order they were added (a deque: the bindings keep pointing at their rows).
class Toetsen {
public:
    const Toets& voegToe(Toets toets) { return rijen_.emplace_back(std::move(toets)); }
    const std::deque<Toets>& rijen() const { return rijen_; }

private:
    std::deque<Toets> rijen_;
};
