/*
 * Draws the outcome code of each tip as a text grid, placing a mark by the tip's panel offsets and
 * not by its order in the list.
 */
#include "tipmap_picture.h"

namespace cli {

std::string tipmapPicture(const std::array<int, biljart::kTipAantal>& codes) {
    constexpr int kFirst = -28;  // panel px, the grid's smallest offset on both axes
    constexpr int kStep = 4;
    constexpr int kCount = 14;  // offsets per axis, -28 to 24
    std::array<std::string, kCount> rows;
    rows.fill(std::string(2 * kCount, ' '));
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        const auto& tip = biljart::kTipGrid[i];
        const char mark = codes[i] == 2 ? '#' : codes[i] == 1 ? 'o' : '.';
        // For x = -20 and y = 4 this is row 32 / 4 = 8 and column 2 * (8 / 4) = 4; doubling the
        // column leaves a space between marks.
        rows[(tip.y - kFirst) / kStep][2 * ((tip.x - kFirst) / kStep)] = mark;
    }
    std::string picture;
    for (auto& row : rows) {
        // A blank row finds npos, and npos + 1 is 0, so it is emptied whole.
        row.erase(row.find_last_not_of(' ') + 1);
        picture += "  " + row + '\n';
    }
    picture += "  # three-cushion point   o carom   . nothing\n";
    return picture;
}

}  // namespace cli
