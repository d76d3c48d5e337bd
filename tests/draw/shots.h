#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "advisors/zoeken.h"
#include "constanten.h"
#include "jobs.h"
#include "rekenen.h"

// The shots the picture tests draw: one of each outcome, found by the game's own searches.
namespace drawtest {

using cli::Json;

inline Json startPos() { return Json::array({208.7, 208.7, 208.7, 254.7, 550.1, 208.7}); }

inline Json shotJob(double aim, bool red, double speed, double tipX, double tipY) {
    return {{"op", "shot"}, {"pos", startPos()}, {"target_red", red},
            {"aim", aim},   {"speed", speed},    {"tip", Json::array({tipX, tipY})}};
}

struct ShotCase {
    std::string name;
    Json job;             // a shot or drag job
    std::string outcome;  // how the caption's first line starts
};

inline void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

// The start shot misses yellow; the shot finder's answer scores a point; a tip the tip map
// marks black at aim 84 scores a carom only; the drag towards the left cushion hits nothing.
inline std::vector<ShotCase> shotCases() {
    std::vector<ShotCase> cases;
    cases.push_back({"start", shotJob(46.5, true, 1, 0, 0), "No score: the cue ball hit red"});

    Rekenen finder(biljart::kStartPositie);
    const biljart::Slag found = biljart::hintdoe(finder, biljart::doelVan(true));
    cases.push_back({"threeCushion",
                     shotJob(found.richtpunt, biljart::opRood(found.doel), found.vaart, found.tip.x,
                             found.tip.y),
                     "Three-cushion point: "});

    Rekenen mapper(biljart::kStartPositie);
    const auto codes = biljart::effecten(mapper, 1.0, 84, biljart::doelVan(true));
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (codes[i] != 1) continue;
        cases.push_back({"carom",
                         shotJob(84, true, 1.0, biljart::kTipGrid[i].x, biljart::kTipGrid[i].y),
                         "Carom, no three-cushion point: "});
        break;
    }

    cases.push_back(
        {"drag",
         {{"op", "drag"}, {"pos", startPos()}, {"end", Json::array({400, 254.7})}, {"speed", 0.5}},
         "No score: the cue ball missed both object balls"});
    return cases;
}

}  // namespace drawtest
