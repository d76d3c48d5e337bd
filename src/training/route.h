#pragma once

#include <string>
#include <vector>

#include "spoor.h"

// The route of a shot as coaches name it: whether the cue ball met a ball before any cushion,
// and which rails it took, in order, up to its second object ball. Each family of classic
// positions has its route (for the short angle: first ball, then long, short, long rail).
namespace training {

enum class Rail { boven, onder, links, rechts };

constexpr bool lang(Rail r) { return r == Rail::boven || r == Rail::onder; }

// The rail of a cushion contact: the cushion line that the cue ball's centre is nearest to.
Rail railVan(const biljart::BandContact& contact);

struct Route {
    bool balEerst = false;  // the cue ball met an object ball before its first cushion
    biljart::Bal eersteBal = biljart::Bal::rood;  // the object ball it met first
    long balStap = 0;                             // the step it met it in; 0: it met none
    std::vector<biljart::BandContact> banden;     // its cushions up to the second object ball
    std::vector<Rail> rails;                      // their rails
};

Route routeVan(const biljart::Spoor& spoor);

// "bal, lang, kort, lang": the route in the player's words, each cushion long or short.
std::string routeTekst(const Route& route);

// Whether the shot, aimed at `doel`, follows the route of the family with this id starting with
// that ball: the cue ball meets `doel` first, before any cushion, then takes the family's rails
// (a family with no typical route of its own asks only the first). A shot that first meets the
// ball it was not aimed at drills another pattern than the one it names.
bool volgtFamilie(const std::string& familie, const biljart::Spoor& spoor, biljart::Bal doel);

// The families whose route this code knows.
const std::vector<std::string>& familiesMetRoute();

}  // namespace training
