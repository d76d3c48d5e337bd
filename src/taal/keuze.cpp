#include "keuze.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace taal {

namespace {

std::string variabele(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde ? waarde : "";
}

// "C", "POSIX", "C.UTF-8": no language, the program's own texts.
bool isC(std::string_view locale) {
    const std::string_view naam = locale.substr(0, locale.find_first_of(".@"));
    return naam == "C" || naam == "POSIX";
}

// The language a locale name asks for, when the game can show it: "nl_BE.UTF-8" the source,
// "en_GB" a catalogue "en_GB" or else "en". Nothing for a language without a catalogue.
std::optional<std::string> gevonden(std::string_view locale,
                                    const std::vector<std::string>& catalogi) {
    const std::string_view landTaal = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view taal = landTaal.substr(0, landTaal.find('_'));
    if (taal == kBron) return kBron;
    for (const std::string_view naam : {landTaal, taal}) {
        if (std::find(catalogi.begin(), catalogi.end(), naam) != catalogi.end()) {
            return std::string(naam);
        }
    }
    return std::nullopt;
}

}  // namespace

Omgeving omgeving() {
    return {variabele("LANGUAGE"), variabele("LC_ALL"), variabele("LC_MESSAGES"),
            variabele("LANG")};
}

std::string kies(const Omgeving& omgeving, const std::vector<std::string>& catalogi) {
    std::string locale = omgeving.lcAll;
    if (locale.empty()) locale = omgeving.lcMessages;
    if (locale.empty()) locale = omgeving.lang;
    // gettext reads LANGUAGE only where the locale is not plain C: LC_ALL=C speaks the
    // program's own language whatever LANGUAGE says.
    if (!locale.empty() && locale != "C" && locale != "POSIX") {
        std::string_view lijst = omgeving.language;
        while (!lijst.empty()) {
            const std::size_t einde = std::min(lijst.find(':'), lijst.size());
            if (const auto taal = gevonden(lijst.substr(0, einde), catalogi)) return *taal;
            lijst.remove_prefix(std::min(einde + 1, lijst.size()));
        }
    }
    if (locale.empty() || isC(locale)) return kBron;
    return gevonden(locale, catalogi).value_or(kTerugval);
}

}  // namespace taal
