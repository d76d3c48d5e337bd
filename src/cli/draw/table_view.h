#pragma once

#include "canvas/canvas.h"
#include "rekenen.h"
#include "tafel.h"
#include "uitspelen.h"

// The table as the game's table view draws it, on a canvas of its size (766 x 421, table px).
namespace cli::draw {

inline constexpr int kTableWidth = 766;   // px
inline constexpr int kTableHeight = 421;  // px

// The table picture and the spot marks, fixed where the game puts them.
void addTable(canvas::Canvas& table);

// The balls' pictures are the standard table's balls; the real table's are smaller at its
// scale (61.5 mm on the 690 px of 2840 mm).
double ballScale(biljart::TafelSoort soort);

// The three balls at a stand, with their shadows as the game draws them.
void addBalls(canvas::Canvas& table, const biljart::Stand& stand, double scale = 1);

// The three balls faint and without shadows: where they started.
void addFaintBalls(canvas::Canvas& table, const biljart::Stand& stand, bool white, bool red,
                   bool yellow, double scale = 1);

// The ghost ball and the aim line of `aim` at the object ball, as the game shows an aim on
// that table.
void addAim(canvas::Canvas& table, const biljart::Stand& pos, double aim, bool targetRed,
            biljart::TafelSoort soort = biljart::TafelSoort::standaard);

}  // namespace cli::draw
