#pragma once

#include <string_view>

#include "canvas/items.h"

namespace canvas {

// How far from a thin shape the pointer may be and still take it; a 1 px outline
// would be almost impossible to press otherwise.
inline constexpr double kCloseEnough = 1.0;  // px

// Whether a press at (x, y) lands on the shape:
// - picture: anywhere on its pixel rectangle, transparent pixels included;
// - oval, rectangle with fill: inside, or within half the outline width + kCloseEnough of it;
// - oval, rectangle without fill: within half the outline width + kCloseEnough of the outline
//   (never, when there is no outline either);
// - line, polyline: within half its width of a segment;
// - text: inside its approximate box (see approximateTextSize) around its anchor.
bool hits(const Shape& shape, double x, double y);

// Font size in pixels: the size is given in points at 96 dots per inch.
double pixelSize(const Font& font);

struct TextSize {
    double width;  // px
    double height;
};
// A font-independent estimate for hit testing: 0.6 em per character, 1.2 em per line.
TextSize approximateTextSize(std::string_view text, const Font& font);

}  // namespace canvas
