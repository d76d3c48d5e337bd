#include "taal.h"

#include <libintl.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "keuze.h"

#ifndef BILJART_TALEN
#error "BILJART_TALEN: the languages of po/LINGUAS, set by src/taal/sources.cmake's includer"
#endif

namespace taal {

namespace {

namespace fs = std::filesystem;

std::mutex slot;                      // guards gezet
std::string gezet = kBron;            // the language set
std::atomic<bool> inBron{true};       // whether that is the source language
thread_local int brontaalDiepte = 0;  // Brontaal objects alive on this thread

bool bron() { return brontaalDiepte > 0 || inBron.load(std::memory_order_relaxed); }

bool heeftCatalogus(const fs::path& map) {
    std::error_code ec;
    for (const std::string& taal : catalogi()) {
        if (fs::is_regular_file(map / taal / "LC_MESSAGES" / (std::string(kDomein) + ".mo"), ec)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<std::string>& catalogi() {
    static const std::vector<std::string> lijst = [] {
        std::vector<std::string> talen;
        std::istringstream woorden(BILJART_TALEN);
        for (std::string taal; woorden >> taal;) talen.push_back(taal);
        return talen;
    }();
    return lijst;
}

std::vector<std::string> talen() {
    std::vector<std::string> lijst{kBron};
    lijst.insert(lijst.end(), catalogi().begin(), catalogi().end());
    return lijst;
}

bool begin(std::initializer_list<std::string_view> mappen, std::string_view gevraagd) {
    std::error_code ec;
    const fs::path programma = fs::read_symlink("/proc/self/exe", ec).parent_path();
    bool gevonden = false;
    for (const std::string_view map : mappen) {
        const fs::path pad = (programma / map).lexically_normal();
        if (ec || !heeftCatalogus(pad)) continue;
        ::bindtextdomain(kDomein, pad.c_str());
        // The texts come out in UTF-8 whatever the locale's character set: the program never
        // sets LC_CTYPE, and in C that is ASCII, to which gettext would otherwise convert a
        // translation's letters beyond it.
        ::bind_textdomain_codeset(kDomein, "UTF-8");
        gevonden = true;
        break;
    }
    zet(gevraagd.empty() ? kies(omgeving(), catalogi()) : std::string(gevraagd));
    return gevonden;
}

void zet(std::string_view taal) {
    const std::vector<std::string> mogelijk = talen();
    if (std::find(mogelijk.begin(), mogelijk.end(), taal) == mogelijk.end()) {
        throw std::invalid_argument("no language \"" + std::string(taal) + "\"");
    }
    const std::lock_guard<std::mutex> lock(slot);
    // The drawing program sets each picture's language: the same one again changes nothing.
    if (gezet == taal) return;
    gezet = taal;
    if (gezet != kBron) {
        // gettext takes the catalogue's language from LANGUAGE, but only while the messages'
        // locale is not C; C.UTF-8 is built into glibc (2.35 on), so no locale of the
        // language needs to be generated. Setting the locale also drops gettext's cached
        // lookups.
        ::setenv("LANGUAGE", gezet.c_str(), 1);
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "");
    }
    inBron.store(gezet == kBron, std::memory_order_relaxed);
}

std::string huidig() {
    const std::lock_guard<std::mutex> lock(slot);
    return gezet;
}

const char* _(const char* tekst) { return bron() ? tekst : ::dgettext(kDomein, tekst); }

const char* _p(const char* context, const char* tekst) {
    if (bron()) return tekst;
    // gettext keeps a context before its text, separated by EOT.
    const std::string sleutel = std::string(context) + '\004' + tekst;
    const char* vertaald = ::dgettext(kDomein, sleutel.c_str());
    return vertaald == sleutel.c_str() ? tekst : vertaald;
}

const char* _n(const char* enkel, const char* meer, unsigned long n) {
    if (bron()) return n == 1 ? enkel : meer;
    return ::dngettext(kDomein, enkel, meer, n);
}

std::string vul(std::string_view vorm, std::initializer_list<std::string_view> waarden) {
    std::string tekst;
    auto waarde = waarden.begin();
    for (std::size_t i = 0; i < vorm.size(); ++i) {
        if (vorm.compare(i, 2, "%s") == 0 && waarde != waarden.end()) {
            tekst += *waarde++;
            ++i;
        } else {
            tekst += vorm[i];
        }
    }
    return tekst;
}

const std::string& tweetalig(const std::string& nl, const std::string& en) {
    return bron() ? nl : en;
}

Brontaal::Brontaal() { ++brontaalDiepte; }
Brontaal::~Brontaal() { --brontaalDiepte; }

}  // namespace taal
