#pragma once

#include <iosfwd>
#include <string>

#include "biljart_scherm.h"
#include "opnemer.h"
#include "sessie.h"

// Adds the window's parts over the session and the history's recorder, each off at start and
// switched by its key.
void voegTrainingToe(BiljartScherm& scherm, training::Sessie& sessie,
                     geschiedenis::Opnemer& opnemer);

// Loads the drills' library from `pad` into the session. A file that is missing or bad is named
// on one line on `fouten`, and the game goes on without drills.
void laadOefeningen(training::Sessie& sessie, const std::string& pad, std::ostream& fouten);
