#pragma once

#include <map>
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

}  // namespace canvas::sdl
