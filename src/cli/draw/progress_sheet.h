#pragma once

#include <memory>
#include <string>

#include "canvas/window.h"
#include "oefeningen.h"

// The training history's progress as the game's overlay (key G) draws it, for a coach or a
// message: every drill played in the last four weeks, or only one, and the last sessions.
namespace cli::draw {

// Reads the history at `db` without writing to it (a damaged file stays as it is). Throws
// JobError when it is missing, cannot be read, is not a history this program knows, or has
// not seen `drill` (when not empty) in the plots' weeks. `names` gives the drills' names.
std::unique_ptr<canvas::Window> progressSheet(const std::string& db, const std::string& drill,
                                              const training::Bibliotheek& names);

}  // namespace cli::draw
