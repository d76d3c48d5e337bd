#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "klik.h"

// Thrown when the audio output cannot be opened or the click cannot be loaded.
class SoundStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the audio output and loads `file` (relative names are read from the working
// directory). Throws SoundStartError naming the file, the folder and the reason.
std::shared_ptr<ClickSound> openMixerClick(const std::string& file = "ballhit7.wav");
