#pragma once

class BiljartScherm;

#include <iosfwd>
#include <string>

// Adds the window's parts, each off at start and switched by its key.
void voegTrainingToe(BiljartScherm& scherm);

// Loads the drills' library from `pad` into the window. A file that is missing or bad is named
// on one line on `fouten`, and the game goes on without drills.
void laadOefeningen(BiljartScherm& scherm, const std::string& pad, std::ostream& fouten);
