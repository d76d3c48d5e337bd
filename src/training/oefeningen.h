#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "ballen.h"
#include "slag.h"

// The library of classic positions to drill: families (natural angle, short angle, ...) and in
// each a few positions with the stroke a coach would recommend and its margin at club level.
// It is a data file installed with the game (JSON, with a schema version); the white ball is the
// cue ball in every position.
//
//   {"schema": 2,
//    "families": [{"id": "korte-hoek", "nl": "Korte hoek", "en": "Short angle",
//                  "route_nl": "bal, lang, kort, lang", "route_en": "ball, long, short, long"}],
//    "drills": [{"id": "korte-hoek-1", "family": "korte-hoek", "nl": "Korte hoek 1",
//                "en": "Short angle 1",
//                "balls": {"yellow": [x, y], "white": [x, y], "red": [x, y]},
//                "stroke": {"ball": "red", "aim": 16, "speed": 0.79, "tip": [14.75, 0]},
//                "margin": 0.52,
//                "real": {"stroke": {...}, "margin": 0.41}}]}
//
// "stroke" and "margin" are the standard table's; "real", where a drill has it, the stroke the
// drill search found on the real table and its margin there (in a player's units). A drill has
// either or both: one without "real" is not offered on the real table, one without "stroke" not
// on the standard table.
namespace training {

using Json = nlohmann::ordered_json;

inline constexpr int kSchema = 2;
inline constexpr const char* kBestand = "oefeningen.json";  // the file's name where it is installed

// What the panel can set, so that the player can play every recommended stroke from it: the aim
// dot's range on the slider, the speed marker's (the wheel stops at 1 and one notch more) and
// the cue-ball picture's click circle.
inline constexpr double kRichtMin = 6, kRichtMax = 87;  // aim position
inline constexpr double kVaartMax = 1.023;              // speed setting
inline constexpr double kTipCirkel2 = 870.5;            // panel px², tip offset inside this

// Two balls of a drill lie at least this far apart, centre to centre, and a nudge keeps them so:
// a position meant to drill a route is never a kiss or a frozen ball by accident.
inline constexpr double kRuimte = 4 * biljart::kBalStraal;  // px, two ball widths

// The centre distance of the two balls of `stand` that lie closest together (px).
double kleinsteAfstand(const biljart::Stand& stand);

struct Familie {
    std::string id, nl, en;
    std::string routeNl, routeEn;  // its typical route, in words
};

struct Oefening {
    std::string id, familie, nl, en;
    biljart::Stand stand{};
    biljart::Slag slag;  // the recommended stroke; its object ball is red or yellow
    double marge = 0;    // its margin at club level over 64 near misses
};

// A file that cannot be used: the message names the file and says what is wrong, on one line.
class BibliotheekFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Bibliotheek {
    std::vector<Familie> families;
    std::vector<Oefening> oefeningen;  // on the standard table, in the file's order
    // On the real table, in the file's order, each with its stroke and margin there. A drill of
    // both tables is in both lists under one id, with one position.
    std::vector<Oefening> echteOefeningen;

    const Familie* familie(const std::string& id) const;
    const Oefening* oefening(const std::string& id) const;
};

// The library as the real table offers it: its drills there as `oefeningen`, and the families
// that have one.
Bibliotheek opEchteTafel(const Bibliotheek& bibliotheek);

// Checks everything: the schema version, every field's type and range, unique ids, a known
// family for each position, balls on the cloth and apart, a stroke the panel can set. Throws
// BibliotheekFout naming the first field that is wrong.
Bibliotheek leesBibliotheek(const Json& json);
// Reads and checks the file; the message of a missing, unreadable or bad file starts with its
// path.
Bibliotheek laadBibliotheek(const std::string& pad);

Json naarJson(const Bibliotheek& bibliotheek);
Json naarJson(const Oefening& oefening);

}  // namespace training
