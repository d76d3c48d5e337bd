#pragma once

#include <array>
#include <string>
#include <vector>

#include "canvas/items.h"
#include "spoor.h"

// What the picture of a shot shows, worked out from its track: plain data, no drawing.
namespace cli::draw {

// A cushion contact of the cue ball, numbered in order, with the place of its number: on the
// cushion the cue ball took, just outside its line, clear of the paths.
struct CushionMark {
    int number;            // 1, 2, 3 ...
    canvas::Point centre;  // the cue ball's centre in the step of the contact, table px
    canvas::Point label;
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
    std::string outcome;  // the caption's first line: what the shot scored and why
    std::string details;  // the second: steps and how the shot was played
};

// The distance from a cushion line (where a touching ball's centre lies) to the middle of the
// cushion, where the numbers go.
inline constexpr double kCushionLabelOffset = 19;  // px

// `how` says how the shot was played, e.g. "aim 46.5 at red · speed 1 · tip 0, 0".
ShotScene shotScene(const biljart::Spoor& track, const std::string& how);

}  // namespace cli::draw
