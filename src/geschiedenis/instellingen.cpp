#include "instellingen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "geschiedenis.h"

namespace geschiedenis {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kZoomStanden[] = {1, 1.5, 2};

// What is wrong with the file's text, or nothing.
std::optional<std::string> lees(const std::string& tekst, Instellingen& uit) {
    Json j;
    try {
        j = Json::parse(tekst);
    } catch (const Json::exception&) {
        return "not JSON";
    }
    if (!j.is_object()) return "not a JSON object";
    const auto versie = j.find("version");
    if (versie == j.end() || !versie->is_number_integer()) return "no \"version\"";
    if (versie->get<long long>() != kInstellingenVersie) {
        return "version " + versie->dump() + ", this biljart reads " +
               std::to_string(kInstellingenVersie);
    }
    if (const auto t = j.find("table"); t != j.end()) {
        if (*t == biljart::naamEngels(biljart::TafelSoort::standaard)) {
            uit.tafel = biljart::TafelSoort::standaard;
        } else if (*t == biljart::naamEngels(biljart::TafelSoort::echt)) {
            uit.tafel = biljart::TafelSoort::echt;
        } else {
            return "\"table\" is not \"standard\" or \"real\"";
        }
    }
    if (const auto n = j.find("level"); n != j.end()) {
        bool bekend = false;
        for (const biljart::Niveau niveau : biljart::kNiveaus) {
            if (*n == biljart::naamEngels(niveau)) {
                uit.niveau = niveau;
                bekend = true;
            }
        }
        if (!bekend) return "\"level\" is not \"strong\", \"club\" or \"beginner\"";
    }
    if (const auto e = j.find("realistic_stroke"); e != j.end()) {
        if (!e->is_boolean()) return "\"realistic_stroke\" is not true or false";
        uit.echteStoot = e->get<bool>();
    }
    if (const auto z = j.find("zoom"); z != j.end()) {
        bool bekend = false;
        for (const double stand : kZoomStanden) {
            if (z->is_number() && z->get<double>() == stand) {
                uit.zoom = stand;
                bekend = true;
            }
        }
        if (!bekend) return "\"zoom\" is not 1, 1.5 or 2";
    }
    return std::nullopt;
}

std::string tekstVan(const Instellingen& i) {
    const Json j = {{"version", kInstellingenVersie},
                    {"table", biljart::naamEngels(i.tafel)},
                    {"level", biljart::naamEngels(i.niveau)},
                    {"realistic_stroke", i.echteStoot},
                    {"zoom", i.zoom}};
    return j.dump(2) + "\n";
}

}  // namespace

fs::path instellingenPad(const char* xdg, const char* home) {
    fs::path basis;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        basis = xdg;
    } else if (home && *home && fs::path(home).is_absolute()) {
        basis = fs::path(home) / ".config";
    } else {
        return {};
    }
    return basis / "biljart" / "instellingen.json";
}

fs::path instellingenPad() {
    return instellingenPad(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

GelezenInstellingen leesInstellingen(const fs::path& pad) {
    GelezenInstellingen uit;
    std::error_code fout;
    if (pad.empty() || (!fs::exists(pad, fout) && !fout)) return uit;
    const std::string standaard = "; using the default settings";
    const std::string kanNiet = "settings " + pad.string() + " cannot be read: ";
    if (fs::is_directory(pad, fout)) {
        uit.melding = kanNiet + std::strerror(EISDIR) + standaard;
        return uit;
    }
    errno = 0;
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        uit.melding = kanNiet + std::strerror(errno ? errno : EIO) + standaard;
        return uit;
    }
    std::stringstream inhoud;
    inhoud << in.rdbuf();
    if (in.bad()) {
        uit.melding = kanNiet + std::strerror(EIO) + standaard;
        return uit;
    }
    Instellingen gelezen;
    const std::optional<std::string> waarom = lees(inhoud.str(), gelezen);
    if (!waarom) {
        uit.instellingen = gelezen;
        return uit;
    }
    in.close();
    const fs::path naar = opzij(pad, nuMs());
    fs::rename(pad, naar, fout);
    if (fout) {
        uit.melding = "settings " + pad.string() + " are damaged (" + *waarom +
                      ") and cannot be set aside: " + fout.message() + standaard;
    } else {
        uit.melding = "settings " + pad.string() + " were damaged (" + *waarom + "): kept as " +
                      naar.filename().string() + standaard;
    }
    return uit;
}

std::string schrijfInstellingen(const fs::path& pad, const Instellingen& instellingen) {
    const std::string niet = "settings not saved: ";
    std::error_code fout;
    if (pad.empty()) return niet + "neither XDG_CONFIG_HOME nor HOME is set";
    if (!pad.parent_path().empty()) fs::create_directories(pad.parent_path(), fout);
    if (fout) return niet + "cannot make " + pad.parent_path().string() + ": " + fout.message();
    std::string sjabloon = pad.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(sjabloon.data());
    if (fd < 0)
        return niet + "cannot write in " + pad.parent_path().string() + ": " + std::strerror(errno);
    const std::string tekst = tekstVan(instellingen);
    const char* p = tekst.data();
    std::size_t over = tekst.size();
    bool goed = true;
    while (goed && over > 0) {
        const ssize_t n = ::write(fd, p, over);
        goed = n > 0;
        if (goed) {
            p += n;
            over -= static_cast<std::size_t>(n);
        }
    }
    const int fout_nr = errno;
    // On the disk before the rename, so a crash never leaves an empty file under the name.
    goed = goed && ::fsync(fd) == 0;
    goed = (::close(fd) == 0) && goed;
    if (goed) fs::rename(sjabloon, pad, fout);
    if (!goed || fout) {
        fs::remove(sjabloon, fout);
        return niet + pad.string() + ": " + (goed ? fout.message() : std::strerror(fout_nr));
    }
    return {};
}

}  // namespace geschiedenis
