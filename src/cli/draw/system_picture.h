#pragma once

#include <memory>

#include "canvas/window.h"
#include "hoekvijf.h"

// The picture of the corner-five system: the shot picture of the system's stroke for a start
// and an aim number on the real table, with the rails' numbers as players count them for the
// system (start numbers under the start rails' diamonds, aim numbers on the first rail, arrival
// numbers above the third rail's diamonds), the system's line from the start through the aim,
// and a ring where the system says the ball arrives.
namespace cli::draw {

std::unique_ptr<canvas::Window> systemPicture(double start, double aim,
                                              biljart::hoekvijf::Hoek hoek, double vaart);

}  // namespace cli::draw
