#pragma once

#include <span>
#include <string>
#include <vector>

#include "canvas/items.h"

// Labels laid out so that none covers another: each takes the first of its candidate places
// whose box meets no box taken before it.
namespace vrijeplek {

// The width a text takes in `font`, px: as drawn, or the toolkit's estimate widened for bold
// letters where the font cannot be opened.
double breedte(const std::string& tekst, const canvas::Font& font);
// The box a text takes on its canvas: its width (above) and an em high, a pixel kept free around.
canvas::Box vak(const canvas::Text& tekst);
bool snijden(const canvas::Box& a, const canvas::Box& b);
// The first candidate whose box meets none of `bezet`, else the first; its box joins `bezet`.
canvas::Text kies(std::span<const canvas::Text> kandidaten, std::vector<canvas::Box>& bezet);

}  // namespace vrijeplek
