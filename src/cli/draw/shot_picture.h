#pragma once

#include <memory>

#include "canvas/window.h"
#include "shot_scene.h"

// The picture of a shot: the game's table with the paths, the contacts and the numbered
// cushions, and a caption strip under it.
namespace cli::draw {

inline constexpr int kCaptionHeight = 72;  // px, under the table

// The colour of each ball's path: light enough to read on the blue cloth.
canvas::Colour pathColour(biljart::Bal ball);

std::unique_ptr<canvas::Window> shotPicture(const ShotScene& scene);

}  // namespace cli::draw
