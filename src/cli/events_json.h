#pragma once

#include <span>

#include "echt/staat.h"
#include "jobs.h"

// The real table's events as the tool answers them, in time order:
//   {"t": s, "kind": "cue" | "ball" | "cushion" | "rolling" | "spinning" | "stop" | "miscue",
//    "balls": the balls the event concerns (for a cushion the ball and its rail: "top",
//             "bottom", "left", "right"; for two balls the cue ball first, else red),
//    "white" | "red" | "yellow": {"pos": [x, y] px, "vel": [vx, vy] px/s,
//                                 "spin": [wx, wy, wz] rad/s}}
// with every ball's state just after the event; spin on x right, y down the table as the pixels
// run, z up.
namespace cli {

Json eventsJson(std::span<const echt::Gebeurtenis> events);

}  // namespace cli
