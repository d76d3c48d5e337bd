#pragma once

#include <string>
#include <vector>

// Which language the player reads, chosen from the desktop's locale in gettext's order:
// LANGUAGE, a list in order of preference (unless the locale is C), then the locale itself, the
// first of LC_ALL, LC_MESSAGES and LANG that is set. Plain string work, no locale is loaded, so
// a language is chosen alike whether or not its locale is generated on the machine.
namespace taal {

// The game's own language: its texts are written in it, so it needs no catalogue. The C and
// POSIX locales read it too, as the game always spoke it.
inline constexpr const char* kBron = "nl";
// The language of a player whose language has no catalogue.
inline constexpr const char* kTerugval = "en";

// The variables the choice reads; empty when unset.
struct Omgeving {
    std::string language, lcAll, lcMessages, lang;
};

// This process's.
Omgeving omgeving();

// The language to show: kBron, or one of `catalogi`, the languages that have a catalogue
// ("en", or a country's own such as "pt_BR"). A locale such as "en_US.UTF-8@euro" matches a
// catalogue "en_US", else "en".
std::string kies(const Omgeving& omgeving, const std::vector<std::string>& catalogi);

}  // namespace taal
