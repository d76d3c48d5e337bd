#pragma once

#include <filesystem>
#include <string>

#include "advisors/foutmodel.h"
#include "tafel.h"

// The settings a player expects kept between runs: the table, his level, the realistic stroke
// and the zoom, in a small JSON file beside nothing else of the game's:
//
//   {"version": 1, "table": "standard", "level": "club", "realistic_stroke": false, "zoom": 1}
//
// Reading never fails: no file gives the defaults (the standard table, as the game has always
// started); a file that cannot be read or is damaged gives the defaults and one line saying so,
// and a damaged one is kept aside under a new name (as the training history keeps a damaged
// history), never deleted. A field that is missing keeps its default. Writing is atomic: a
// temporary file in the same folder, then a rename, so a crash leaves the old file or the new.
namespace geschiedenis {

inline constexpr int kInstellingenVersie = 1;

struct Instellingen {
    biljart::TafelSoort tafel = biljart::TafelSoort::standaard;
    biljart::Niveau niveau = biljart::Niveau::club;
    bool echteStoot = false;  // the realistic stroke
    double zoom = 1;          // 1, 1.5 or 2, the window's steps
    friend bool operator==(const Instellingen&, const Instellingen&) = default;
};

// $XDG_CONFIG_HOME/biljart/instellingen.json, or ~/.config/biljart/ when that is unset or not
// absolute (a relative value is ignored, as for the history); empty when neither variable helps.
std::filesystem::path instellingenPad(const char* xdgConfigHome, const char* home);
std::filesystem::path instellingenPad();  // from the environment

struct GelezenInstellingen {
    Instellingen instellingen;
    std::string melding;  // empty, or one line: what was wrong and what was done
};

GelezenInstellingen leesInstellingen(const std::filesystem::path& pad);

// Writes the file, its folder too. Answers an empty string, or one line saying why it could not
// (the file as it was is then unchanged).
std::string schrijfInstellingen(const std::filesystem::path& pad, const Instellingen& instellingen);

}  // namespace geschiedenis
