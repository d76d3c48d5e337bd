#pragma once

#include <ostream>

#include "builders.h"

// The positions every search is run on by the tests that hold one search to another (on one
// thread against many, pruned against counted in full), each with the state a call finds.
namespace testpos {

struct SearchCase {
    const char* name;
    Rekenen::Startvector pos;
    bool red;
    double aim;
    double speed;
    // Leftovers at the call that no launch clears: the first trial plays with them, the
    // later ones without.
    bool leftovers;
    // The three-cushion flag already set at the call: the shot finder plays no trial at all.
    bool flagSet = false;
};

inline void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// A fresh object at the case's position, as a search finds it.
inline Rekenen atCall(const SearchCase& c) {
    Rekenen rek(c.pos);
    rek.history();  // an older snapshot, replaced by the search
    if (c.leftovers) {
        rek.rvy = 40;  // red still rolling
        rek.rvry = 40;
        rek.gvx = -0.5;
        rek.raaktband = 2;
        rek.raaktgeel = 1;
        rek.hr = 7;
        rek.eerstepad = true;
    }
    rek.driebander = c.flagSet;
    return rek;
}

inline constexpr SearchCase kSearchCases[] = {
    {"firstTrialScores", kFirstTrialScores, true, 11, 0.49, false},
    {"firstTrialScoresLeftovers", kFirstTrialScores, true, 11, 0.49, true},
    {"nothingScores", kNothingScores, true, 46.5, 0.49, false},
    {"nothingScoresYellow", kNothingScores, false, 30, 0.8, false},
    {"onlyCaroms", kOnlyCaroms, true, 11, 0.49, false},
    {"caromThenPoint", kCaromThenPoint, true, 33, 0.7, false},
    {"caromThenPointLeftovers", kCaromThenPoint, true, 33, 0.7, true},
    {"startOnYellow", kStart, false, 46.5, 1.0, false},
    {"startOnRed", kStart, true, 46.5, 1.0, false},
    {"startOnRedLeftovers", kStart, true, 46.5, 1.0, true},
    {"startOnRedFlagSet", kStart, true, 46.5, 1.0, false, true},
};

}  // namespace testpos
