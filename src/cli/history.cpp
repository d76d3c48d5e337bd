#include "history.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "launch.h"
#include "stoot_json.h"
#include "units_json.h"
#include "voortgang.h"

namespace cli {

namespace {

// The columns of the export, in order: the JSON's fields and the CSV's header.
// The stroke as played in a player's units (fraction to tips and speed_scale) stands beside the
// job's fields.
constexpr const char* kKolommen[] = {
    "id",       "session",    "time",      "drill",  "cue_ball",    "op",
    "pos",      "target_red", "aim",       "speed",  "tip",         "end",
    "fraction", "side",       "tip_clock", "tips",   "speed_scale", "stray",
    "intended", "cushions",   "red",       "yellow", "red_yellow",  "carom",
    "point",    "pattern",    "margin",    "after",  "job"};

// The stroke as played in a player's units, read as `shot --units` reads the job that plays it
// again; nulls where the job cannot be read so (a history written by a newer table).
Json eenheden(const Json& job) {
    try {
        const Launched l =
            job.value("op", "") == "drag" ? launchedDragOnTable(job) : launchedShotOnTable(job);
        return strokeJson(l.maat);
    } catch (const JobError&) {
        return {{"fraction", nullptr},
                {"side", nullptr},
                {"tip_clock", nullptr},
                {"tips", nullptr},
                {"speed_scale", nullptr}};
    }
}

Json rij(const geschiedenis::Schot& s) {
    Json j = {{"id", s.id},
              {"session", s.sessie},
              {"time", isoTime(s.tijd)},
              {"drill", s.oefening.empty() ? Json() : Json(s.oefening)},
              {"cue_ball", biljart::naamEngels(s.stootbal)},
              {"op", geschiedenis::opVan(s.gespeeld)},
              {"pos", geschiedenis::ballenJson(s.van)},
              {"target_red", nullptr},
              {"aim", nullptr},
              {"tip", nullptr},
              {"end", nullptr},
              {"stray", s.strooi.empty() ? Json() : Json(s.strooi)},
              {"intended", geschiedenis::stootJson(s.bedoeld)},
              {"cushions", s.banden},
              {"red", s.rood},
              {"yellow", s.geel},
              {"red_yellow", s.roodGeel},
              {"carom", s.carambole},
              {"point", s.punt},
              {"pattern", s.patroon.empty() ? Json() : Json(s.patroon)},
              {"margin", s.marge ? Json(*s.marge) : Json()},
              {"after", geschiedenis::ballenJson(s.naar)},
              {"job", geschiedenis::job(s)}};
    j.update(geschiedenis::stootJson(s.gespeeld));  // the stroke as played
    j.update(eenheden(j["job"]));
    return j;
}

// A CSV field: plain numbers and words as they are, anything with a comma, quote or line in
// quotes (RFC 4180); null is empty.
std::string veld(const Json& v) {
    if (v.is_null()) return "";
    const std::string tekst = v.is_string() ? v.get<std::string>() : v.dump();
    if (tekst.find_first_of(",\"\n\r") == std::string::npos) return tekst;
    std::string uit = "\"";
    for (char c : tekst) {
        if (c == '"') uit += '"';
        uit += c;
    }
    return uit + '"';
}

std::string procent(int raak, int van) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", van == 0 ? 0.0 : 100.0 * raak / van);
    return buf;
}

}  // namespace

std::string isoTime(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms % 1000));
    return buf;
}

Json historyJson(geschiedenis::Geschiedenis& g) {
    Json uit = Json::array();
    for (const auto& s : g.schoten()) uit.push_back(rij(s));
    return uit;
}

std::string historyCsv(geschiedenis::Geschiedenis& g) {
    std::ostringstream out;
    for (std::size_t i = 0; i < std::size(kKolommen); ++i) out << (i ? "," : "") << kKolommen[i];
    out << '\n';
    for (const auto& s : g.schoten()) {
        const Json j = rij(s);
        for (std::size_t i = 0; i < std::size(kKolommen); ++i) {
            out << (i ? "," : "") << veld(j.at(kKolommen[i]));
        }
        out << '\n';
    }
    return out.str();
}

std::string historyText(geschiedenis::Geschiedenis& g) {
    std::ostringstream out;
    const auto sessies = geschiedenis::sessieCijfers(g);
    out << "sessions: " << sessies.size() << '\n';
    out << "  id  started                   shots  points  innings  average  high run  level     "
           "seed    mode\n";
    for (const auto& c : sessies) {
        const geschiedenis::Sessie& s = c.sessie;
        char buf[200];
        std::snprintf(buf, sizeof buf, "%4lld  %-24s  %5d  %6d  %7d  %7.3f  %8d  %-8s  %6llu  %s\n",
                      static_cast<long long>(s.id), isoTime(s.begin).c_str(), c.schoten, c.punten,
                      c.beurten, c.moyenne(), c.hoogsteSerie, s.niveau.c_str(),
                      static_cast<unsigned long long>(s.zaad), s.modus.c_str());
        out << buf;
    }
    const auto totalen = g.totalen();
    out << "drills: " << totalen.size() << '\n';
    for (const auto& t : totalen) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "  %-28s %4d/%-4d %6s  last %s\n", t.oefening.c_str(),
                      t.punten, t.schoten, procent(t.punten, t.schoten).c_str(),
                      isoTime(t.laatste).substr(0, 10).c_str());
        out << buf;
    }
    const auto partijen = g.partijen();
    out << "matches: " << partijen.size() << '\n';
    for (const auto& p : partijen) {
        out << "  " << isoTime(p.begin) << "  to " << p.doel;
        if (p.beurten) out << " in " << *p.beurten << " innings";
        out << "  ";
        for (int i = 0; i < 2; ++i) {
            const auto& s = p.spelers[static_cast<std::size_t>(i)];
            char buf[200];
            std::snprintf(buf, sizeof buf, "%s%s (%s) %d in %d, average %.3f, high run %d",
                          i == 0 ? "" : " against ", i == 0 ? "white" : "yellow", s.wie.c_str(),
                          s.punten, s.beurten, s.moyenne(), s.hoogsteSerie);
            out << buf;
        }
        out << "  "
            << (p.winnaar ? std::string(*p.winnaar == 0 ? "white" : "yellow") + " won" : "a draw")
            << '\n';
    }
    return out.str();
}

}  // namespace cli
