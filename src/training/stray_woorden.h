#pragma once

#include <string>
#include <vector>

// The words of a stroke's stray, shared by both tables' realistic strokes: each part a phrase
// ("3 mm hoger", "0,4° links", "2 % harder"), joined into one line.
namespace training::woorden {

// "3 mm hoger" from a count and the two forms for its sign ("%s mm hoger", marked for
// translation); nothing when it rounds to 0.
void deel(std::vector<std::string>& delen, double waarde, const char* plus, const char* min);

// A turn of the cue's line by `hoek` rad (any turn, folded into -pi .. pi), in tenths of a degree
// with the decimal comma; table y runs downwards, so a turn to the player's left is negative.
void draai(std::vector<std::string>& delen, double hoek);

// The speed played against the speed meant, in percent.
void snelheid(std::vector<std::string>& delen, double bedoeld, double gespeeld);

// The parts joined with commas; "zuiver" when there are none.
std::string samen(const std::vector<std::string>& delen);

}  // namespace training::woorden
