#pragma once

#include <memory>

#include "canvas/window.h"
#include "oefeningen.h"
#include "tafel.h"

// The pictures of the drills' library: one position with its recommended stroke's paths and
// cushions (the shot picture, titled with the drill), and a sheet of all of them for printing,
// by family, each a small table with the balls, the cue ball's path up to its second ball and
// the recommended stroke.
namespace cli::draw {

// On the real table (`soort`), the library's drills and strokes are that table's
// (training::opEchteTafel), their shots played there and their balls drawn at their size.
std::unique_ptr<canvas::Window> drillPicture(
    const training::Familie& family, const training::Oefening& drill,
    biljart::TafelSoort soort = biljart::TafelSoort::standaard);

std::unique_ptr<canvas::Window> drillsSheet(
    const training::Bibliotheek& library,
    biljart::TafelSoort soort = biljart::TafelSoort::standaard);

// Where the sheet draws the i-th drill's small table (sheet px), for tests that read it there.
struct DrillCell {
    double x;
    double y;
    double scale;  // table px to sheet px
};
DrillCell drillCell(const training::Bibliotheek& library, std::size_t drill);

}  // namespace cli::draw
