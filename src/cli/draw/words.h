#pragma once

#include <string>

#include "rekenen.h"

// Numbers and positions as the pictures' captions write them.
namespace cli::draw {

// At most six significant digits, no trailing zeros: 46.5, 1, 0.49, 208.7.
std::string numberText(double x);

// "yellow 208.7, 208.7 · white 208.7, 254.7 · red 550.1, 208.7"
std::string positionText(const Rekenen::Startvector& pos);

// "red" or "yellow"
inline const char* ballName(bool red) { return red ? "red" : "yellow"; }

}  // namespace cli::draw
