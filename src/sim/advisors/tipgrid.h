#pragma once

#include <array>

#include "slag.h"

// The tip offsets that the tip map and the best-aim search try, in panel pixels from the
// centre of the cue-ball picture (x right, y down): every pair of multiples of 4 from -28 to
// 24 within a radius of sqrt(832), ordered by x, then y. Index i means the same tip for the
// searches and for the dots the window draws.
namespace biljart {

constexpr int kTipAantal = 163;

constexpr std::array<Tip, kTipAantal> maakTipGrid() {
    std::array<Tip, kTipAantal> grid{};
    int i = 0;
    for (int x = -28; x <= 24; x += 4) {
        for (int y = -28; y <= 24; y += 4) {
            if (x * x + y * y <= 832) grid[i++] = {static_cast<double>(x), static_cast<double>(y)};
        }
    }
    return grid;
}

inline constexpr std::array<Tip, kTipAantal> kTipGrid = maakTipGrid();

static_assert(kTipGrid.front().x == -28 && kTipGrid.front().y == -4);
static_assert(kTipGrid.back().x == 24 && kTipGrid.back().y == 16);

}  // namespace biljart
