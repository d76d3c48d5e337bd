#pragma once

#include <array>
#include <string>
#include <vector>

#include "canvas/items.h"
#include "spoor.h"
#include "tafel.h"

// What the picture of a shot shows, worked out from its track: plain data, no drawing.
namespace cli::draw {

// A cushion contact of the cue ball, numbered in order, with the place of its number: on the
// cushion the cue ball took, just outside its line, clear of the paths.
struct CushionMark {
    int number;            // 1, 2, 3 ...
    canvas::Point centre;  // the cue ball's centre in the step of the contact, table px
    canvas::Point label;
    std::string diamond;  // where the cue ball met the cushion, in diamonds: "2¾"
};

struct ShotScene {
    biljart::Stand begin{};
    biljart::Stand end{};
    // Every ball's centre at the launch and after every step, in the balls' order; empty for a
    // ball that never moved.
    std::array<std::vector<canvas::Point>, 3> paths;
    std::vector<canvas::Point> contacts;  // where two balls touched
    // The cue ball's cushions that count towards a point: up to its second object ball.
    std::vector<CushionMark> cushions;
    long steps = 0;
    std::string outcome;   // the caption's first line: what the shot scored and why
    std::string details;   // the second: steps and how the shot was played
    std::string pattern;   // as players write it: "rood · L · K · L · geel"
    std::string stroke;    // in a player's units, when the caller knows the stroke
    double ballScale = 1;  // the balls' size over the standard table's (table_view.h)
};

// The distance from a cushion line (where a touching ball's centre lies) to the middle of the
// cushion, where the numbers go.
inline constexpr double kCushionLabelOffset = 19;  // px

// `how` says how the shot was played, e.g. "aim 46.5 at red · speed 1 · tip 0, 0"; `stroke` the
// same in a player's units. On the real table the track's steps are frames of 20 ms.
ShotScene shotScene(const biljart::Spoor& track, const std::string& how,
                    const std::string& stroke = {},
                    biljart::TafelSoort soort = biljart::TafelSoort::standaard);

}  // namespace cli::draw
