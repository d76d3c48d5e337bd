#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "voortgang.h"  // the history's progress (src/geschiedenis)

// The progress plots, drawn on any canvas: the overlay (key G) draws them over the table and
// biljart-sim draw progress into a picture. Left, each drill with its totals and its success
// rate per day as a small plot with its axes (the dates under it, 0 and 100 % beside it) and
// the shots behind each point, a single day as a bar with its value, and under them the last
// matches; right, the last sessions of
// training mode with their average and high run, and the averages as a line.
namespace voortgang {

inline constexpr int kDagen = 28;      // days the plots span
inline constexpr int kSessies = 10;    // sessions shown, the last ones
inline constexpr int kBreedte = 720;   // px, the plots' width
inline constexpr int kHoogte = 400;    // px, their height with up to kOefeningen drills
inline constexpr int kOefeningen = 6;  // drills that fit in kHoogte
inline constexpr int kPartijen = 4;    // matches listed, where the drills leave room

struct Cijfers {
    std::vector<geschiedenis::Verloop> verloop;        // the drills, the most recently played first
    std::vector<geschiedenis::SessieCijfers> sessies;  // the last kSessies
    int vandaag = 0;                                   // the day's number (Dag::nummer)
    std::int64_t nu = 0;                               // ms, when they were read
    std::vector<geschiedenis::Partij> partijen;        // the last kPartijen matches, the last first
};

// The figures of the last kDagen days up to `nu` (ms): every drill, or only `oefening`; every
// table's shots, or only those of `tafel`.
Cijfers lees(geschiedenis::Geschiedenis& g, std::int64_t nu, const std::string& oefening = "",
             std::optional<biljart::TafelSoort> tafel = std::nullopt);

// The height that shows `oefeningen` drills.
int hoogte(std::size_t oefeningen);

// Draws the frame, the title and the plots on `vlak`, which is kBreedte wide and `hoogte` high;
// `naam` names a drill by its id.
void teken(canvas::Canvas& vlak, const Cijfers& c, int hoogte,
           const std::function<std::string(const std::string&)>& naam);

}  // namespace voortgang
