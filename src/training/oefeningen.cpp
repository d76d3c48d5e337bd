#include "oefeningen.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "echte_maten.h"

namespace training {

namespace {

using biljart::Bal;

[[noreturn]] void fout(const std::string& waar, const std::string& wat) {
    throw BibliotheekFout(waar.empty() ? wat : waar + ": " + wat);
}

const Json& veld(const Json& object, const char* naam, const std::string& waar) {
    const auto it = object.find(naam);
    if (it == object.end()) fout(waar, std::string("missing field \"") + naam + "\"");
    return *it;
}

std::string tekst(const Json& object, const char* naam, const std::string& waar) {
    const Json& v = veld(object, naam, waar);
    if (!v.is_string() || v.get<std::string>().empty()) {
        fout(waar, std::string("\"") + naam + "\" must be a text that is not empty");
    }
    return v.get<std::string>();
}

double getal(const Json& v, const std::string& naam, const std::string& waar) {
    if (!v.is_number()) fout(waar, "\"" + naam + "\" must be a number");
    const double x = v.get<double>();
    if (!std::isfinite(x)) fout(waar, "\"" + naam + "\" must be finite");
    return x;
}

biljart::Punt paar(const Json& v, const std::string& naam, const std::string& waar) {
    if (!v.is_array() || v.size() != 2) fout(waar, "\"" + naam + "\" must be [x, y]");
    return {getal(v[0], naam, waar), getal(v[1], naam, waar)};
}

// Ids are what the tool and the player type: lower-case letters, digits and dashes.
std::string id(const Json& object, const std::string& waar) {
    const std::string s = tekst(object, "id", waar);
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            fout(waar, "\"id\" may hold only a-z, 0-9 and -");
        }
    }
    return s;
}

Familie leesFamilie(const Json& j, const std::string& waar) {
    if (!j.is_object()) fout(waar, "must be an object");
    return {id(j, waar), tekst(j, "nl", waar), tekst(j, "en", waar), tekst(j, "route_nl", waar),
            tekst(j, "route_en", waar)};
}

biljart::Stand leesBallen(const Json& j, const std::string& waar) {
    const Json& ballen = veld(j, "balls", waar);
    if (!ballen.is_object()) fout(waar, "\"balls\" must be an object");
    biljart::Stand stand{};
    for (Bal b : biljart::kBallen) {
        const char* naam = biljart::naamEngels(b);
        biljart::zet(stand, b, paar(veld(ballen, naam, waar), naam, waar));
    }
    const biljart::Ligfout f = biljart::controleer(stand);
    if (f.soort == biljart::Ligfout::Soort::vanTafel) {
        fout(waar, std::string("the ") + biljart::naamEngels(f.a) + " ball is off the cloth");
    }
    if (f.soort == biljart::Ligfout::Soort::teDicht) {
        fout(waar, std::string("the ") + biljart::naamEngels(f.a) + " and the " +
                       biljart::naamEngels(f.b) + " ball are closer than 18");
    }
    return stand;
}

biljart::Slag leesSlag(const Json& j, const std::string& waar) {
    const Json& s = veld(j, "stroke", waar);
    if (!s.is_object()) fout(waar, "\"stroke\" must be an object");
    biljart::Slag slag;
    const Json& bal = veld(s, "ball", waar);
    if (bal == "red") {
        slag.doel = Bal::rood;
    } else if (bal == "yellow") {
        slag.doel = Bal::geel;
    } else {
        fout(waar, "\"ball\" must be \"red\" or \"yellow\"");
    }
    slag.richtpunt = getal(veld(s, "aim", waar), "aim", waar);
    if (slag.richtpunt < kRichtMin || slag.richtpunt > kRichtMax) {
        fout(waar, "\"aim\" must lie from 6 to 87, on the panel's slider");
    }
    slag.vaart = getal(veld(s, "speed", waar), "speed", waar);
    if (!(slag.vaart > 0) || slag.vaart > kVaartMax) {
        fout(waar, "\"speed\" must be above 0 and at most 1.023, as the panel sets it");
    }
    const biljart::Punt tip = paar(veld(s, "tip", waar), "tip", waar);
    if (tip.x * tip.x + tip.y * tip.y >= kTipCirkel2) {
        fout(waar, "\"tip\" must lie on the cue ball, within 29.5 of its centre");
    }
    slag.tip = {tip.x, tip.y};
    return slag;
}

double marge(const Json& j, const std::string& waar) {
    const double m = getal(veld(j, "margin", waar), "margin", waar);
    if (m < 0 || m > 1) fout(waar, "\"margin\" must lie from 0 to 1");
    return m;
}

Json slagJson(const biljart::Slag& slag) {
    return {{"ball", biljart::naamEngels(slag.doel)},
            {"aim", slag.richtpunt},
            {"speed", slag.vaart},
            {"tip", Json::array({slag.tip.x, slag.tip.y})}};
}

}  // namespace

double kleinsteAfstand(const biljart::Stand& stand) {
    double kleinste = std::numeric_limits<double>::infinity();
    for (std::size_t a = 0; a < biljart::kBallen.size(); ++a) {
        for (std::size_t b = a + 1; b < biljart::kBallen.size(); ++b) {
            const biljart::Punt p = biljart::punt(stand, biljart::kBallen[a]);
            const biljart::Punt q = biljart::punt(stand, biljart::kBallen[b]);
            kleinste = std::min(kleinste, std::hypot(p.x - q.x, p.y - q.y));
        }
    }
    return kleinste;
}

const Familie* Bibliotheek::familie(const std::string& id) const {
    for (const Familie& f : families) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

const Oefening* Bibliotheek::oefening(const std::string& id) const {
    for (const Oefening& o : oefeningen) {
        if (o.id == id) return &o;
    }
    return nullptr;
}

Bibliotheek opEchteTafel(const Bibliotheek& bibliotheek) {
    Bibliotheek echt;
    echt.oefeningen = bibliotheek.echteOefeningen;
    for (const Familie& f : bibliotheek.families) {
        for (const Oefening& o : echt.oefeningen) {
            if (o.familie != f.id) continue;
            echt.families.push_back(f);
            break;
        }
    }
    return echt;
}

Bibliotheek leesBibliotheek(const Json& json) {
    if (!json.is_object()) fout("", "the library must be a JSON object");
    const Json& schema = veld(json, "schema", "");
    if (!schema.is_number_integer()) fout("", "\"schema\" must be a whole number");
    // An older file is refused as a newer one is: its fields may mean something else.
    if (const auto versie = schema.get<std::int64_t>(); versie != kSchema) {
        fout("", "\"schema\" is " + std::to_string(versie) + "; this game reads schema " +
                     std::to_string(kSchema));
    }
    Bibliotheek b;
    const Json& families = veld(json, "families", "");
    if (!families.is_array() || families.empty())
        fout("", "\"families\" must be a list, not empty");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < families.size(); ++i) {
        Familie f = leesFamilie(families[i], "family " + std::to_string(i + 1));
        if (!ids.insert(f.id).second) fout("family \"" + f.id + "\"", "the id is used twice");
        b.families.push_back(std::move(f));
    }
    const Json& drills = veld(json, "drills", "");
    if (!drills.is_array()) fout("", "\"drills\" must be a list");
    ids.clear();
    for (std::size_t i = 0; i < drills.size(); ++i) {
        const Json& j = drills[i];
        std::string waar = "drill " + std::to_string(i + 1);
        if (!j.is_object()) fout(waar, "must be an object");
        Oefening o;
        o.id = id(j, waar);
        waar = "drill \"" + o.id + "\"";
        if (!ids.insert(o.id).second) fout(waar, "the id is used twice");
        o.familie = tekst(j, "family", waar);
        if (!b.familie(o.familie)) fout(waar, "no family \"" + o.familie + "\"");
        o.nl = tekst(j, "nl", waar);
        o.en = tekst(j, "en", waar);
        o.stand = leesBallen(j, waar);
        const auto echt = j.find("real");
        if (echt == j.end() || j.contains("stroke") || j.contains("margin")) {
            o.slag = leesSlag(j, waar);
            o.marge = marge(j, waar);
            b.oefeningen.push_back(o);
        }
        if (echt != j.end()) {
            const std::string daar = waar + ", \"real\"";
            if (!echt->is_object()) fout(daar, "must be an object");
            o.slag = leesSlag(*echt, daar);
            o.marge = marge(*echt, daar);
            const biljart::Ligfout f = biljart::echtpx::controleer(o.stand);
            if (f.soort != biljart::Ligfout::Soort::geen) {
                fout(daar, "the balls cannot lie there on the real table");
            }
            b.echteOefeningen.push_back(std::move(o));
        }
    }
    return b;
}

Bibliotheek laadBibliotheek(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) fout(pad, std::strerror(errno));
    std::stringstream inhoud;
    inhoud << in.rdbuf();
    if (in.bad()) fout(pad, "cannot be read");
    Json json;
    try {
        json = Json::parse(inhoud.str());
    } catch (const Json::exception& e) {
        // nlohmann's messages run over one line only.
        fout(pad, std::string("not JSON: ") + e.what());
    }
    try {
        return leesBibliotheek(json);
    } catch (const BibliotheekFout& e) {
        fout(pad, e.what());
    }
}

namespace {

Json zonderSlag(const Oefening& o) {
    Json ballen = Json::object();
    for (Bal b : biljart::kBallen) {
        const biljart::Punt p = biljart::punt(o.stand, b);
        ballen[biljart::naamEngels(b)] = Json::array({p.x, p.y});
    }
    return {{"id", o.id}, {"family", o.familie}, {"nl", o.nl}, {"en", o.en}, {"balls", ballen}};
}

}  // namespace

Json naarJson(const Oefening& o) {
    Json j = zonderSlag(o);
    j["stroke"] = slagJson(o.slag);
    j["margin"] = o.marge;
    return j;
}

Json naarJson(const Bibliotheek& b) {
    Json families = Json::array();
    for (const Familie& f : b.families) {
        families.push_back({{"id", f.id},
                            {"nl", f.nl},
                            {"en", f.en},
                            {"route_nl", f.routeNl},
                            {"route_en", f.routeEn}});
    }
    // The standard table's drills in their order, each with its real stroke where it has one,
    // then the drills of the real table alone.
    Json drills = Json::array();
    std::set<std::string> geschreven;
    const auto echt = [&b](const std::string& id) -> const Oefening* {
        for (const Oefening& o : b.echteOefeningen) {
            if (o.id == id) return &o;
        }
        return nullptr;
    };
    for (const Oefening& o : b.oefeningen) {
        Json j = naarJson(o);
        if (const Oefening* e = echt(o.id)) {
            j["real"] = {{"stroke", slagJson(e->slag)}, {"margin", e->marge}};
        }
        drills.push_back(std::move(j));
        geschreven.insert(o.id);
    }
    for (const Oefening& o : b.echteOefeningen) {
        if (geschreven.count(o.id)) continue;
        Json j = zonderSlag(o);
        j["real"] = {{"stroke", slagJson(o.slag)}, {"margin", o.marge}};
        drills.push_back(std::move(j));
    }
    return {{"schema", kSchema}, {"families", families}, {"drills", drills}};
}

}  // namespace training
