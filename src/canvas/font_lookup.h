#pragma once

#include <string>

#include "canvas/items.h"

namespace canvas {

// The fontconfig pattern for a font: its family, with ":bold" for bold weight.
std::string fontPattern(const Font& font);

// The file of the installed font that best matches a fontconfig pattern such as
// "Serif:bold"; empty when fontconfig knows no font at all. Results are cached.
std::string findFontFile(const std::string& pattern);

}  // namespace canvas
