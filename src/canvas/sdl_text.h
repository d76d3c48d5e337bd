#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "canvas/items.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace canvas::sdl {

// Draws text items with fonts found through fontconfig, keeping one open font
// per (file, size). A text whose font cannot be opened is not drawn.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const Text& text);

private:
    TTF_Font* font(const Font& font);

    SDL_Renderer* renderer_;
    bool ready_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size in points)
};

// The box, in canvas px, of the pixels that `text` colours when drawn with its font. Empty when
// it draws nothing (no text, or its font cannot be opened). For the checks that a text stays
// inside its place.
std::optional<Box> inkBox(const Text& text);

}  // namespace canvas::sdl
